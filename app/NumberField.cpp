#include "NumberField.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <cmath>

#include "NumberText.h"

namespace cambist {

std::optional<double> readNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // Digits with at most one separator, either "." or ",": the separator
    // is the decimal point whatever the locale.
    static const QRegularExpression plain(QStringLiteral("^[+\\-\\x{2212}]?[0-9]*([.,][0-9]*)?$"));
    if (plain.match(trimmed).hasMatch()) {
        QString c = trimmed;
        c.replace(QLatin1Char(','), QLatin1Char('.')).replace(QChar(0x2212), QLatin1Char('-'));
        bool ok = false;
        const double x = c.toDouble(&ok);
        if (ok && std::isfinite(x)) return x;
        return std::nullopt;
    }
    bool ok = false;
    const double x = QLocale().toDouble(trimmed, &ok);
    if (ok && std::isfinite(x)) return x;
    return std::nullopt;
}

QString writtenNumber(double x) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(x, 'g', 12);
}

QString shownNumber(double x) { return QString::fromStdString(formatFloat(x)); }

NumberField::NumberField(const QString& accessibleName, QWidget* parent) : QLineEdit(parent) {
    setAccessibleName(accessibleName);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
}

void NumberField::showValue(double x) {
    const QSignalBlocker blocker(this);
    setText(std::isfinite(x) ? writtenNumber(x) : QString());
}

}  // namespace cambist
