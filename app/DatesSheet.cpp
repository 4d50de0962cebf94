/*
 * Shows the dates worksheet, where a compute choice decides whether date 1, date 2 or the day
 * count is the answer. The field holding the answer turns read-only, and the other two are inputs.
 * Each text change in the three fields and each change of the choice runs recompute. Recompute
 * hands all inputs to computeDates, keeps the DatesResult in shown_, writes the answer back into
 * the read-only field and fills the result and conventions labels. The use button emits the typed
 * day count stored in shown_ by the last recompute. A refusal is turned into text by refusalText,
 * both for sayRefusal and for the result line.
 */
#include "DatesSheet.h"

#include <algorithm>
#include <limits>

#include <QComboBox>
#include <QFormLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dates.h"
#include "DayCounts.h"
#include "FormKit.h"
#include "NumberField.h"

namespace cambist {

namespace {

// Days between two dates the sheet takes, for a plural form: they fit an int.
int dayCount(std::int64_t days) {
    // Clamping keeps the %n plural count from wrapping when the 64-bit count is narrowed: a value
    // above INT_MAX becomes INT_MAX, and values already in range pass through unchanged.
    return static_cast<int>(std::clamp<std::int64_t>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Formats a day number with isoFromDays for the messages below.
QString iso(std::int32_t day) { return QString::fromStdString(isoFromDays(day)); }
// The locale's own name of the day: Monday is 1 to QLocale.
QString weekdayName(std::int32_t day) { return QLocale().dayName(weekday(day) + 1); }

}  // namespace

// None breaks out to the empty string after the switch, so a result with no refusal gives no text.
// The two not-a-date cases share one translatable text and differ only in the number put into %1.
QString DatesSheet::refusalText(DatesRefusal refusal) {
    switch (refusal) {
        case DatesRefusal::None: break;
        case DatesRefusal::FirstNotADate: return tr("Date %1 is no date: type it as YYYY-MM-DD.").arg(1);
        case DatesRefusal::SecondNotADate: return tr("Date %1 is no date: type it as YYYY-MM-DD.").arg(2);
        case DatesRefusal::DaysNotWhole: return tr("The days must be a whole number.");
        case DatesRefusal::OutOfRange:
            // The bounds come from kEarliestDay and kLatestDay through iso, so the message follows
            // whatever range those constants set.
            return tr("The date would fall outside %1 to %2, the dates this sheet counts.").arg(iso(kEarliestDay), iso(kLatestDay));
    }
    return {};
}

// Builds the widgets, lays them out and wires every input to recompute. It then runs recompute
// once, so the sheet opens with an answer computed from the default texts.
DatesSheet::DatesSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("datesSheet"));
    setAccessibleName(tr("Dates"));
    // Item order must be the DatesCompute order, because recompute casts the current index
    // straight to that enum; index 0, days between, is the default.
    compute_ = choice("datesCompute", tr("Compute"),
                      {tr("Days between the dates"), tr("Date 2: date 1 plus the days"), tr("Date 1: date 2 less the days")}, 0);
    first_ = new DateField(tr("Date 1"), QStringLiteral("2004-06-03"));
    first_->setObjectName(QStringLiteral("date1"));
    second_ = new DateField(tr("Date 2"), QStringLiteral("2005-10-14"));
    second_->setObjectName(QStringLiteral("date2"));
    days_ = numberField(tr("Days"), "days", QStringLiteral("120"));
    result_ = resultLine("datesResult", tr("Result"));
    conventions_ = resultLine("conventions", tr("Every convention"));
    // Plain text makes the newline-joined convention lines show as separate lines and keeps their
    // text from being read as markup.
    conventions_->setTextFormat(Qt::PlainText);
    useDays_ = button(tr("Use the days"), "useDays");

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("&Compute"), compute_);
    form->addRow(tr("Date &1"), first_);
    form->addRow(tr("Date &2"), second_);
    form->addRow(tr("&Days (ACT)"), days_);
    layout->addLayout(form);
    layout->addWidget(result_);
    layout->addWidget(useDays_, 0, Qt::AlignLeft);
    layout->addWidget(conventions_);
    layout->addStretch(1);

    // textChanged, unlike textEdited, also fires when code sets the text.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(first_), static_cast<QLineEdit*>(second_), static_cast<QLineEdit*>(days_)}) {
        connect(edit, &QLineEdit::textChanged, this, &DatesSheet::recompute);
    }
    connect(compute_, &QComboBox::currentIndexChanged, this, &DatesSheet::recompute);
    // Sends the day-count text from the last recompute; the button is enabled only when that
    // result was ok and the text was non-empty.
    connect(useDays_, &QPushButton::clicked, this, [this] { emit useValue(QString::fromStdString(shown_.typedDays)); });
    recompute();
}

// Ignores the controller: nothing on this sheet reads it.
void DatesSheet::follow(const CalController& /*controller*/) {}

void DatesSheet::recompute() {
    const auto compute = static_cast<DatesCompute>(compute_->currentIndex());
    // Exactly one field is read-only, the one whose value the chosen mode computes.
    first_->setReadOnly(compute == DatesCompute::FirstDate);
    second_->setReadOnly(compute == DatesCompute::SecondDate);
    days_->setReadOnly(compute == DatesCompute::DaysBetween);
    // All three inputs go to the model, even the one being computed; a date that does not parse
    // reaches it as an empty optional.
    shown_ = computeDates({compute, first_->day(), second_->day(), days_->value()});
    const DatesResult& r = shown_;
    useDays_->setEnabled(r.ok() && !r.typedDays.empty());
    // The field the sheet computes shows the answer, or nothing.
    switch (compute) {
        case DatesCompute::DaysBetween: days_->showValue(r.ok() ? std::optional<double>(static_cast<double>(r.actualDays)) : std::nullopt); break;
        case DatesCompute::SecondDate: second_->showDay(r.ok() ? std::optional(r.second) : std::nullopt); break;
        case DatesCompute::FirstDate: first_->showDay(r.ok() ? std::optional(r.first) : std::nullopt); break;
    }
    // An empty text when the result is ok clears any earlier refusal.
    sayRefusal(r.ok() ? QString() : refusalText(r.refusal));
    // On refusal, the result line repeats the reason and the conventions label is emptied before
    // returning, so no stale counts remain.
    if (!r.ok()) {
        showResult(result_, tr("Result"), refusalText(r.refusal));
        showResult(conventions_, tr("Every convention"), QString());
        return;
    }
    if (compute == DatesCompute::DaysBetween) {
        showResult(result_, tr("Result"),
                   tr("%n days from %1, a %2, to %3, a %4.", nullptr, dayCount(r.actualDays))
                       .arg(iso(r.first), weekdayName(r.first), iso(r.second), weekdayName(r.second)));
    } else {
        // SecondDate names date 2 and FirstDate names date 1; for example, the FirstDate mode
        // gives "Date 1 is …" with the day from r.first.
        const int which = compute == DatesCompute::SecondDate ? 2 : 1;
        const std::int32_t day = which == 2 ? r.second : r.first;
        showResult(result_, tr("Result"), tr("Date %1 is %2, a %3.").arg(which).arg(iso(day), weekdayName(day)));
    }
    // One year gets the singular text; any other count goes through shownNumber with the plural
    // text.
    const auto line = [](const QString& name, const ConventionCount& count, const QString& basis) {
        const QString days = tr("%n days", nullptr, dayCount(count.days));
        const QString years = count.years == 1 ? tr("1 year") : tr("%1 years").arg(shownNumber(count.years));
        return tr("%1: %2, %3 (%4)").arg(name, days, years, basis);
    };
    // The ACT line pairs the actual days with the ACT/365 fraction, and the second line carries
    // only the ACT/360 and ACT/ACT fractions. The three 30/360 lines take their day and year
    // counts from the model's calculator, US and European results.
    const QStringList lines = {
        line(tr("ACT"), {r.actualDays, r.actual365}, QStringLiteral("ACT/365")),
        tr("ACT year fractions: %1 (ACT/360), %2 (ACT/ACT)").arg(shownNumber(r.actual360), shownNumber(r.actualActual)),
        line(tr("30/360, calculators"), r.calculator, QStringLiteral("/360")),
        line(tr("30/360 US (NASD), DAYS360 method FALSE"), r.us, QStringLiteral("/360")),
        line(tr("30E/360, DAYS360 method TRUE"), r.european, QStringLiteral("/360")),
    };
    showResult(conventions_, tr("Every convention"), lines.join(QLatin1Char('\n')));
}

// Joins both labels with a newline, giving the answer line followed by the convention lines.
QString DatesSheet::resultText() const { return result_->text() + QLatin1Char('\n') + conventions_->text(); }

}  // namespace cambist
