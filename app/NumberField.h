// A line edit for a number the user types into a worksheet: read and shown
// in the user's locale, and with the point as well, so that "2.5" is two
// and a half in a German window too, never 25.
#pragma once

#include <QLineEdit>

#include <optional>

namespace cambist {

// The number text holds, read as a spreadsheet in the user's locale reads
// it (readLocaleNumber), or in the locale's own digits; none for anything
// else, never a part of it.
std::optional<double> readNumber(const QString& text);
// x as the locale writes it, with up to twelve significant digits.
QString writtenNumber(double x);
// x as the sheets show it: formatFloat's six decimals with the locale's
// decimal sign; a value that is no number, or too large for one, in words.
QString shownNumber(double x);

class NumberField final : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberField(const QString& accessibleName, QWidget* parent = nullptr);
    std::optional<double> value() const { return readNumber(text()); }
    // Shows x without telling the listeners: a value that follows another.
    void showValue(double x);
    // The same, or an empty field for no value: a value a failed solve no
    // longer supports is not left standing.
    void showValue(std::optional<double> x);
};

}  // namespace cambist
