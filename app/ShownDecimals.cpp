#include "ShownDecimals.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

#include "NumberText.h"

namespace cambist {

namespace {

// One setting for the process: the menu sets it, every sheet, the tape and
// Copy read it.
std::optional<int> chosen;

}  // namespace

std::optional<int> shownDecimals() { return chosen; }

void setShownDecimals(std::optional<int> decimals) {
    if (decimals && (*decimals < 0 || *decimals > kMostShownDecimals)) return;
    chosen = decimals;
}

std::optional<QString> withChosenDecimals(double x) {
    if (!chosen || !std::isfinite(x)) return std::nullopt;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(roundedHalfAwayFromZero(x, *chosen), 'f', *chosen);
}

QString numbersWithChosenDecimals(const QString& text) {
    if (!chosen) return text;
    static const QRegularExpression number(QStringLiteral("-?\\d+\\.\\d+"));
    QString result;
    qsizetype from = 0;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(from, match.capturedStart() - from);
        bool ok = false;
        const double x = QLocale::c().toDouble(match.captured(), &ok);
        const auto shown = ok ? withChosenDecimals(x) : std::nullopt;
        // The tape writes the point; the locale's sign comes later, as for every tape line.
        result += shown ? QString(*shown).replace(QLocale().decimalPoint(), QStringLiteral(".")) : match.captured();
        from = match.capturedEnd();
    }
    result += text.mid(from);
    return result;
}

}  // namespace cambist
