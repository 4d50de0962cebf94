#include "NumberField.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalBlocker>

#include <cmath>

#include "FormKit.h"
#include "NumberText.h"

namespace cambist {

std::optional<double> readNumber(const QString& text) {
    // Digits with one "." or one "," as the decimal sign, whatever the
    // locale; otherwise the locale's own form ("1.234,5" under German).
    if (const auto plain = readTypedNumber(text.toStdString(), true)) return plain;
    bool ok = false;
    const double x = QLocale().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(x)) return x;
    return std::nullopt;
}

QString writtenNumber(double x) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(x, 'g', 12);
}

QString shownNumber(double x) {
    // A sheet never shows the library's "nan" or "inf": it says what they mean.
    if (std::isnan(x)) return QCoreApplication::translate("cambist::Worksheets", "no value");
    if (std::isinf(x)) {
        return x > 0 ? QCoreApplication::translate("cambist::Worksheets", "too large to hold")
                     : QCoreApplication::translate("cambist::Worksheets", "too far below zero to hold");
    }
    return QString::fromStdString(formatFloat(x));
}

NumberField::NumberField(const QString& accessibleName, QWidget* parent) : QLineEdit(parent) {
    setAccessibleName(accessibleName);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
    selectTextOnFocus(this);
}

void NumberField::showValue(double x) {
    const QSignalBlocker blocker(this);
    setText(std::isfinite(x) ? writtenNumber(x) : QString());
}

void NumberField::showValue(std::optional<double> x) {
    if (x) {
        showValue(*x);
    } else {
        const QSignalBlocker blocker(this);
        clear();
    }
}

}  // namespace cambist
