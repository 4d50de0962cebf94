#include "NumberField.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalBlocker>

#include <cmath>

#include "FormKit.h"
#include "NumberText.h"
#include "ShownDecimals.h"
#include "Translations.h"

namespace cambist {

std::optional<double> readNumber(const QString& text) {
    // As a spreadsheet in the user's locale reads it: "1,000" is a thousand
    // under English, "2,5" two and a half in every locale.
    const char decimal = QLocale().decimalPoint() == QLatin1String(",") ? ',' : '.';
    if (const auto x = readLocaleNumber(text.toStdString(), decimal)) return x;
    // Digits of the locale's own script ("٤٫٥").
    bool ascii = true;
    for (const QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii) return std::nullopt;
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
    // The decimals chosen in View ▸ Decimals, when chosen.
    if (const auto chosen = withChosenDecimals(x)) return *chosen;
    // One decimal sign in a sheet's window: the locale's, as its fields,
    // tables, copies and speech have it (the displays keep the point).
    return withLocaleDecimals(QString::fromStdString(formatFloat(x)));
}

NumberField::NumberField(const QString& accessibleName, QWidget* parent) : QLineEdit(parent) {
    setAccessibleName(accessibleName);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
    typeOverOnFocus(this);
    pasteWithBound(this);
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
