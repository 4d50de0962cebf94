/*
 * Holds the widget code for a date field, for the dates, bond, depreciation and business
 * percentage worksheets, and for the SolveForm those percentages use. Each sheet builds its fields
 * in its constructor, connects edits to a recompute method and runs that method once. Recompute
 * reads the fields, calls the calculation functions, writes the computed value back into the
 * read-only field and fills a result label and, for some sheets, a table. Refusals go to the
 * result label through small local helpers. The use buttons emit the text the last recompute
 * stored, and the tables are QTableWidgets copied out as tab-separated text.
 */
#include "DeskSheets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "Bonds.h"
#include "BusinessPercent.h"
#include "CalController.h"
#include "Dates.h"
#include "DayCounts.h"
#include "Depreciation.h"
#include "NumberField.h"
#include "NumberText.h"
#include "Translations.h"

namespace cambist {

namespace {

// Infinite or NaN values give an empty string, and so does a value typeableText cannot render in
// MAX_DIGITS. The use buttons test for emptiness, so such values leave them disabled.
QString typedText(double x) {
    if (!std::isfinite(x)) return {};
    return QString::fromStdString(typeableText(x, MAX_DIGITS).value_or(std::string()));
}

// Selectable text and tab focus let keyboard users reach and copy a result. The Ignored horizontal
// policy lets word wrap follow the layout width instead of widening the window.
QLabel* resultLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::TabFocus);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

void showResult(QLabel* label, const QString& name, const QString& text) {
    label->setText(text);
    // The accessible name joins the topic and the text through one translatable "%1: %2" in the
    // cambist::Worksheets context, so a screen reader announces both.
    label->setAccessibleName(QCoreApplication::translate("cambist::Worksheets", "%1: %2").arg(name, text));
}

QString weekdayName(std::int32_t day) {
    // The locale's own name of the day: Monday is 1 to QLocale.
    return QLocale().dayName(weekday(day) + 1);
}

QTableWidget* copyableTable(const QStringList& headers, const char* name) {
    // The table starts with zero rows; each recompute sets the row count and fills it with setRow.
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    // Cells are read-only, and disabling tab navigation lets Tab leave the table instead of
    // walking through its cells.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    return table;
}

// The table as tab-separated text with the locale's decimal sign.
QString tableText(const QTableWidget* table) {
    QStringList lines;
    QStringList header;
    // Each header item is read directly, so every column must have a header label, as
    // copyableTable sets.
    for (int c = 0; c < table->columnCount(); ++c) header << table->horizontalHeaderItem(c)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        // Every cell item is dereferenced, so each cell must have been filled by setRow;
        // withLocaleDecimals converts each number to the locale's decimal sign.
        for (int c = 0; c < table->columnCount(); ++c) cells << withLocaleDecimals(table->item(r, c)->text());
        lines << cells.join(QLatin1Char('\t'));
    }
    // The text ends with a newline after the last row.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Only the first cells.size() columns are set; the table takes ownership of each new item, and the
// old item in that place is replaced.
void setRow(QTableWidget* table, int row, const QStringList& cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, c, item);
    }
}

}  // namespace

// ---- A date field -------------------------------------------------------------

DateField::DateField(const QString& accessibleName, const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setAccessibleName(accessibleName);
    setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    // Ten characters is the length of the YYYY-MM-DD form.
    setMaxLength(10);
    // Turns the text red whenever it does not parse as a date, except that an empty field keeps
    // the application's normal text color.
    connect(this, &QLineEdit::textChanged, this, [this] {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Text, day() || this->text().isEmpty() ? QApplication::palette().color(QPalette::Text)
                                                                  : QColor(Qt::red));
        setPalette(palette);
    });
}

// Surrounding spaces are trimmed before parsing, so " 2004-06-03 " still reads as a date.
std::optional<std::int32_t> DateField::day() const { return daysFromIso(text().trimmed().toStdString()); }

// ---- Dates -------------------------------------------------------------------------

DatesSheet::DatesSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("datesSheet"));
    setAccessibleName(tr("Dates"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    compute_ = new QComboBox;
    compute_->setObjectName(QStringLiteral("datesCompute"));
    compute_->setAccessibleName(tr("Compute"));
    compute_->addItems({tr("Days between the dates"), tr("Date 2: date 1 plus the days"), tr("Date 1: date 2 less the days")});
    first_ = new DateField(tr("Date 1"), QStringLiteral("2004-06-03"));
    first_->setObjectName(QStringLiteral("date1"));
    second_ = new DateField(tr("Date 2"), QStringLiteral("2005-10-14"));
    second_->setObjectName(QStringLiteral("date2"));
    days_ = new NumberField(tr("Days"));
    days_->setObjectName(QStringLiteral("days"));
    days_->setText(QStringLiteral("120"));
    form->addRow(tr("&Compute"), compute_);
    form->addRow(tr("Date &1"), first_);
    form->addRow(tr("Date &2"), second_);
    form->addRow(tr("&Days (ACT)"), days_);
    layout->addLayout(form);
    result_ = resultLabel("datesResult");
    layout->addWidget(result_);
    useDays_ = new QPushButton(tr("Use the days"));
    useDays_->setObjectName(QStringLiteral("useDays"));
    connect(useDays_, &QPushButton::clicked, this, [this] { emit useValue(typedDays_); });
    layout->addWidget(useDays_, 0, Qt::AlignLeft);
    conventions_ = resultLabel("conventions");
    conventions_->setTextFormat(Qt::PlainText);
    layout->addWidget(conventions_);
    layout->addStretch(1);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(first_), static_cast<QLineEdit*>(second_), static_cast<QLineEdit*>(days_)}) {
        connect(edit, &QLineEdit::textChanged, this, &DatesSheet::recompute);
    }
    connect(compute_, &QComboBox::currentIndexChanged, this, &DatesSheet::recompute);
    recompute();
}

void DatesSheet::follow(const CalController& /*controller*/) {}

// Mode 0 computes the days, mode 1 computes date 2 from date 1 plus the days, and mode 2 computes
// date 1 from date 2 less the days. The order follows the items added to compute_.
void DatesSheet::recompute() {
    const int mode = compute_->currentIndex();
    first_->setReadOnly(mode == 2);
    second_->setReadOnly(mode == 1);
    days_->setReadOnly(mode == 0);
    // Cleared first, so a refusal leaves the use button nothing to send.
    typedDays_.clear();
    // refuse returns void, so "return refuse(…)" both shows the reason and ends recompute.
    const auto refuse = [this](const QString& why) {
        showResult(result_, tr("Result"), why);
        conventions_->clear();
        useDays_->setEnabled(false);
    };
    std::optional<std::int32_t> a = first_->day();
    std::optional<std::int32_t> b = second_->day();
    // Modes 1 and 2 first compute the missing date, then fall through to the day count and
    // convention lines below.
    if (mode == 1 || mode == 2) {
        const auto days = days_->value();
        // Mode 1 starts from date 1 and mode 2 from date 2.
        const std::optional<std::int32_t> known = mode == 1 ? a : b;
        if (!known) return refuse(tr("Date %1 is no date: type it as YYYY-MM-DD.").arg(mode == 1 ? 1 : 2));
        // Refuses an empty field, a magnitude above 3e6 or a fractional count before the value is
        // cast to an integer.
        if (!days || std::fabs(*days) > 3e6 || *days != std::floor(*days)) return refuse(tr("The days must be a whole number."));
        // Mode 2 negates the days; for example, date 2 2005-10-14 with 120 days calls addDays with
        // −120 and gives date 1 as 2005-06-16.
        const auto moved = addDays(*known, static_cast<std::int64_t>(mode == 1 ? *days : -*days));
        // An empty result from addDays means the moved date fell outside the range the message
        // names.
        if (!moved) return refuse(tr("The date would leave 1000-01-01 to 9999-12-31."));
        const std::int32_t result = *moved;
        const QString iso = QString::fromStdString(isoFromDays(result));
        (mode == 1 ? static_cast<QLineEdit*>(second_) : static_cast<QLineEdit*>(first_))->setText(iso);
        (mode == 1 ? b : a) = result;
        showResult(result_, tr("Result"), tr("Date %1 is %2, a %3.").arg(mode == 1 ? 2 : 1).arg(iso, weekdayName(result)));
    }
    // The dates are checked here for mode 0, and in modes 1 and 2 for the date the mode did not
    // compute.
    if (!a) return refuse(tr("Date 1 is no date: type it as YYYY-MM-DD."));
    if (!b) return refuse(tr("Date 2 is no date: type it as YYYY-MM-DD."));
    const std::int64_t actual = daysBetween(*a, *b, DayCount::Actual);
    // Only mode 0 writes the count into the days field; the other modes leave the typed days in
    // place.
    if (mode == 0) {
        days_->showValue(static_cast<double>(actual));
        showResult(result_, tr("Result"),
                   tr("%1 days from %2, a %3, to %4, a %5.")
                       .arg(actual)
                       .arg(first_->text(), weekdayName(*a), second_->text(), weekdayName(*b)));
    }
    // Set in every mode that gets this far, so in modes 1 and 2 the use button sends the ACT count
    // between the two dates.
    typedDays_ = QString::number(actual);
    // The use button is enabled only when the count's magnitude is below 10^12.
    useDays_->setEnabled(std::llabs(actual) < 1000000000000LL);
    const auto line = [](const QString& name, std::int64_t days, double fraction, const QString& basis) {
        return tr("%1: %2 days, %3 years (%4)").arg(name).arg(days).arg(shownNumber(fraction), basis);
    };
    // The ACT line pairs the actual days with the ACT/365 fraction. Each 30/360 line gets its day
    // count and year fraction from the same DayCount value.
    const QStringList lines = {
        line(tr("ACT"), actual, yearFractionActual365(*a, *b), QStringLiteral("ACT/365")),
        tr("ACT year fractions: %1 (ACT/360), %2 (ACT/ACT)")
            .arg(shownNumber(yearFractionActual360(*a, *b)), shownNumber(yearFractionActualActual(*a, *b))),
        line(tr("30/360, calculators"), daysBetween(*a, *b, DayCount::Calculator360),
             yearFraction360(*a, *b, DayCount::Calculator360), QStringLiteral("/360")),
        line(tr("30/360 US (NASD), DAYS360 method FALSE"), daysBetween(*a, *b, DayCount::Us360),
             yearFraction360(*a, *b, DayCount::Us360), QStringLiteral("/360")),
        line(tr("30E/360, DAYS360 method TRUE"), daysBetween(*a, *b, DayCount::European360),
             yearFraction360(*a, *b, DayCount::European360), QStringLiteral("/360")),
    };
    showResult(conventions_, tr("Every convention"), lines.join(QLatin1Char('\n')));
}

QString DatesSheet::resultText() const { return result_->text() + QLatin1Char('\n') + conventions_->text(); }

// ---- Bonds -------------------------------------------------------------------------

BondSheet::BondSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("bondSheet"));
    setAccessibleName(tr("Bond"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    settlement_ = new DateField(tr("Settlement date"), QStringLiteral("1996-06-12"));
    settlement_->setObjectName(QStringLiteral("settlement"));
    redemption_ = new DateField(tr("Redemption date"), QStringLiteral("1997-12-31"));
    redemption_->setObjectName(QStringLiteral("redemption"));
    coupon_ = new NumberField(tr("Coupon, percent a year"));
    coupon_->setObjectName(QStringLiteral("coupon"));
    coupon_->setText(QStringLiteral("7"));
    redemptionValue_ = new NumberField(tr("Redemption value per 100"));
    redemptionValue_->setObjectName(QStringLiteral("redemptionValue"));
    redemptionValue_->setText(QStringLiteral("100"));
    basis_ = new QComboBox;
    basis_->setObjectName(QStringLiteral("basis"));
    basis_->setAccessibleName(tr("Day count"));
    basis_->addItems({QStringLiteral("ACT/ACT"), QStringLiteral("30/360")});
    // Index 1, 30/360, is the default basis; recompute maps index 0 to ACT/ACT and any other index
    // to 30/360.
    basis_->setCurrentIndex(1);
    frequency_ = new QComboBox;
    frequency_->setObjectName(QStringLiteral("frequency"));
    frequency_->setAccessibleName(tr("Coupons a year"));
    frequency_->addItems({tr("1 a year"), tr("2 a year")});
    // Index 1 is the default; recompute adds 1 to the index, so this means two coupons a year.
    frequency_->setCurrentIndex(1);
    compute_ = new QComboBox;
    compute_->setObjectName(QStringLiteral("bondCompute"));
    compute_->setAccessibleName(tr("Compute"));
    compute_->addItems({tr("Price from yield"), tr("Yield from price")});
    yield_ = new NumberField(tr("Yield, percent a year"));
    yield_->setObjectName(QStringLiteral("yield"));
    yield_->setText(QStringLiteral("8"));
    price_ = new NumberField(tr("Clean price per 100"));
    price_->setObjectName(QStringLiteral("price"));
    // Puts the label in the even column and the field in the odd one beside it; the buddy makes
    // the label's & mnemonic move focus to the field.
    const auto add = [form](int row, int column, const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        form->addWidget(label, row, column * 2);
        form->addWidget(field, row, column * 2 + 1);
    };
    add(0, 0, tr("&Settlement"), settlement_);
    add(0, 1, tr("&Redemption"), redemption_);
    add(1, 0, tr("C&oupon %"), coupon_);
    add(1, 1, tr("Redemption &value"), redemptionValue_);
    add(2, 0, tr("Day coun&t"), basis_);
    add(2, 1, tr("Coupons"), frequency_);
    add(3, 0, tr("&Compute"), compute_);
    add(4, 0, tr("&Yield %"), yield_);
    add(4, 1, tr("&Price"), price_);
    layout->addLayout(form);
    result_ = resultLabel("bondResult");
    layout->addWidget(result_);
    auto* buttons = new QHBoxLayout;
    useComputed_ = new QPushButton(tr("Use"));
    useComputed_->setObjectName(QStringLiteral("useBond"));
    connect(useComputed_, &QPushButton::clicked, this, [this] { emit useValue(typed_); });
    auto* copy = new QPushButton(tr("Copy coupons"));
    copy->setObjectName(QStringLiteral("copyCoupons"));
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(tableText(coupons_)); });
    buttons->addWidget(useComputed_);
    buttons->addWidget(copy);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // Starts with no rows; the copy button above reads it through tableText.
    coupons_ = copyableTable({tr("Date"), tr("Amount"), tr("Discount factor"), tr("Present value")}, "coupons");
    coupons_->setAccessibleName(tr("Coupons to come"));
    layout->addWidget(coupons_, 1);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(settlement_), static_cast<QLineEdit*>(redemption_),
                            static_cast<QLineEdit*>(coupon_), static_cast<QLineEdit*>(redemptionValue_),
                            static_cast<QLineEdit*>(yield_), static_cast<QLineEdit*>(price_)}) {
        // textEdited fires only on user edits, not when code sets the text, so writing the
        // computed yield or price does not start another recompute.
        connect(edit, &QLineEdit::textEdited, this, &BondSheet::recompute);
    }
    for (QComboBox* box : {basis_, frequency_, compute_}) connect(box, &QComboBox::currentIndexChanged, this, &BondSheet::recompute);
    recompute();
}

void BondSheet::follow(const CalController& /*controller*/) {}

void BondSheet::recompute() {
    // Index 0 makes the yield the input and the price the answer; index 1 does the reverse.
    const bool priceFromYield = compute_->currentIndex() == 0;
    yield_->setReadOnly(!priceFromYield);
    price_->setReadOnly(priceFromYield);
    // The table and the use button are cleared before any check, so every refusal leaves both
    // empty.
    coupons_->setRowCount(0);
    useComputed_->setEnabled(false);
    // Unlike the dates sheet, refuse here only sets the result label.
    const auto refuse = [this](const QString& why) { showResult(result_, tr("Bond"), why); };
    const auto settlement = settlement_->day();
    const auto redemption = redemption_->day();
    if (!settlement || !redemption) return refuse(tr("Type both dates as YYYY-MM-DD."));
    // Equal dates are refused as well: the settlement must be strictly earlier.
    if (*settlement >= *redemption) return refuse(tr("The settlement must come before the redemption."));
    const auto coupon = coupon_->value();
    const auto value = redemptionValue_->value();
    if (!coupon || !value) return refuse(tr("Type the coupon and the redemption value."));
    // The frequency index plus 1 gives 1 or 2 coupons a year.
    const BondTerms terms{*settlement, *redemption, *coupon, *value, frequency_->currentIndex() + 1,
                          basis_->currentIndex() == 0 ? BondBasis::ActualActual : BondBasis::Thirty360};
    double yield = 0;
    if (priceFromYield) {
        const auto typed = yield_->value();
        if (!typed) return refuse(tr("Type the yield."));
        yield = *typed;
    } else {
        const auto price = price_->value();
        if (!price) return refuse(tr("Type the clean price."));
        // In yield-from-price mode, the solved yield is shown in the yield field and then priced
        // again below like a typed yield.
        const auto found = bondYield(terms, *price);
        if (!found) return refuse(tr("No yield between −99 % and 10000 % gives that price."));
        yield = *found;
        yield_->showValue(yield);
    }
    // Both modes end here, so the result line and the coupons table always come from bondValue at
    // the yield in use.
    const auto bond = bondValue(terms, yield);
    if (!bond) return refuse(tr("No price at that yield."));
    if (priceFromYield) price_->showValue(bond->cleanPrice);
    // The use button sends the price in price-from-yield mode and the yield otherwise; its label
    // below says which.
    typed_ = typedText(priceFromYield ? bond->cleanPrice : yield);
    useComputed_->setEnabled(!typed_.isEmpty());
    useComputed_->setText(priceFromYield ? tr("Use the price") : tr("Use the yield"));
    showResult(result_, tr("Bond"),
               tr("Yield %1 %: clean price %2, accrued interest %3, dirty price %4 per 100. Duration %5 years "
                  "(Macaulay), %6 (modified).")
                   .arg(shownNumber(yield), shownNumber(bond->cleanPrice), shownNumber(bond->accruedInterest), shownNumber(bond->dirtyPrice),
                        shownNumber(bond->macaulayDuration), shownNumber(bond->modifiedDuration)));
    // One row per coupon returned for the bond, with the date in YYYY-MM-DD form and three
    // numbers.
    coupons_->setRowCount(static_cast<int>(bond->coupons.size()));
    for (int r = 0; r < static_cast<int>(bond->coupons.size()); ++r) {
        const CouponPayment& c = bond->coupons[static_cast<std::size_t>(r)];
        setRow(coupons_, r, {QString::fromStdString(isoFromDays(c.date)), shownNumber(c.amount), shownNumber(c.discountFactor), shownNumber(c.presentValue)});
    }
}

QString BondSheet::resultText() const { return result_->text(); }
// The coupon table's current row count, zero after a refusal.
int BondSheet::couponRows() const { return coupons_->rowCount(); }

// ---- Depreciation ------------------------------------------------------------------

DepreciationSheet::DepreciationSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("depreciationSheet"));
    setAccessibleName(tr("Depreciation"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    method_ = new QComboBox;
    method_->setObjectName(QStringLiteral("method"));
    method_->setAccessibleName(tr("Method"));
    method_->addItems({tr("Straight line"), tr("Sum of the years' digits"), tr("Declining balance"),
                       tr("Declining balance, then straight line")});
    method_->setCurrentIndex(2);
    // Makes a NumberField with its accessible name, object name and starting text.
    const auto number = [](const QString& name, const char* object, const QString& text) {
        auto* field = new NumberField(name);
        field->setObjectName(QLatin1String(object));
        field->setText(text);
        return field;
    };
    factor_ = number(tr("Declining balance factor, percent"), "factor", QStringLiteral("200"));
    cost_ = number(tr("Cost"), "cost", QStringLiteral("10000"));
    salvage_ = number(tr("Salvage value"), "salvage", QStringLiteral("500"));
    life_ = number(tr("Life in years"), "life", QStringLiteral("5"));
    month_ = number(tr("Starting month, 1 to 12.99"), "startMonth", QStringLiteral("1"));
    year_ = new QSpinBox;
    year_->setObjectName(QStringLiteral("year"));
    year_->setAccessibleName(tr("Year"));
    // Allows years 1 to 1001; recompute lowers the maximum to the schedule length once a schedule
    // exists.
    year_->setRange(1, 1001);
    const auto add = [form](int row, int column, const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        form->addWidget(label, row, column * 2);
        form->addWidget(field, row, column * 2 + 1);
    };
    add(0, 0, tr("&Method"), method_);
    add(0, 1, tr("&Factor %"), factor_);
    add(1, 0, tr("&Cost"), cost_);
    add(1, 1, tr("&Salvage"), salvage_);
    add(2, 0, tr("&Life"), life_);
    add(2, 1, tr("Start &month"), month_);
    add(3, 0, tr("&Year"), year_);
    layout->addLayout(form);
    result_ = resultLabel("depreciationResult");
    layout->addWidget(result_);
    auto* buttons = new QHBoxLayout;
    useDepreciation_ = new QPushButton(tr("Use the depreciation"));
    useDepreciation_->setObjectName(QStringLiteral("useDepreciation"));
    connect(useDepreciation_, &QPushButton::clicked, this, [this] { emit useValue(typed_); });
    auto* copy = new QPushButton(tr("Copy schedule"));
    copy->setObjectName(QStringLiteral("copyDepreciation"));
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(tableText(schedule_)); });
    buttons->addWidget(useDepreciation_);
    buttons->addWidget(copy);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    schedule_ = copyableTable({tr("Year"), tr("Depreciation"), tr("Book value"), tr("Depreciable value")}, "depreciationSchedule");
    schedule_->setAccessibleName(tr("Depreciation schedule"));
    layout->addWidget(schedule_, 1);
    // textChanged also fires when code sets the text.
    for (NumberField* field : {factor_, cost_, salvage_, life_, month_}) connect(field, &QLineEdit::textChanged, this, &DepreciationSheet::recompute);
    connect(method_, &QComboBox::currentIndexChanged, this, &DepreciationSheet::recompute);
    connect(year_, &QSpinBox::valueChanged, this, &DepreciationSheet::recompute);
    recompute();
}

void DepreciationSheet::follow(const CalController& /*controller*/) {}

void DepreciationSheet::recompute() {
    DepreciationInput input;
    input.method = static_cast<DepreciationMethod>(method_->currentIndex());
    // Only the two declining balance methods use the factor, so it is enabled just for them.
    factor_->setEnabled(input.method == DepreciationMethod::DecliningBalance ||
                        input.method == DepreciationMethod::DecliningToStraight);
    const auto factor = factor_->value();
    const auto cost = cost_->value();
    const auto salvage = salvage_->value();
    const auto life = life_->value();
    const auto month = month_->value();
    // The table and the use button are cleared first, so both refusals below leave them empty.
    schedule_->setRowCount(0);
    useDepreciation_->setEnabled(false);
    // The factor must parse even when it is disabled.
    if (!cost || !salvage || !life || !month || !factor) {
        showResult(result_, tr("Depreciation"), tr("Type the cost, salvage, life, starting month and factor."));
        return;
    }
    input.cost = *cost;
    input.salvage = *salvage;
    input.life = *life;
    input.startMonth = *month;
    input.factor = *factor;
    const std::vector<DepreciationYear> years = depreciationSchedule(input);
    // An empty schedule is this sheet's only sign that depreciationSchedule refused the life or
    // the starting month.
    if (years.empty()) {
        showResult(result_, tr("Depreciation"), tr("The life must be above 0 years, and the starting month from 1 to below 13."));
        return;
    }
    year_->setMaximum(static_cast<int>(years.size()));
    // The spin box counts years from 1, so 1 is subtracted to get the index. The min keeps the
    // index inside the schedule: for example, with 5 rows and year 7 it reads index 4.
    const DepreciationYear& chosen = years[static_cast<std::size_t>(std::min<int>(year_->value(), static_cast<int>(years.size())) - 1)];
    typed_ = typedText(chosen.depreciation);
    useDepreciation_->setEnabled(!typed_.isEmpty());
    showResult(result_, tr("Depreciation"),
               tr("Year %1: depreciation %2, remaining book value %3, remaining depreciable value %4.")
                   .arg(chosen.year)
                   .arg(shownNumber(chosen.depreciation), shownNumber(chosen.bookValue), shownNumber(chosen.depreciable)));
    // The table holds every year of the schedule; the result line describes only the chosen one.
    schedule_->setRowCount(static_cast<int>(years.size()));
    for (int r = 0; r < static_cast<int>(years.size()); ++r) {
        const DepreciationYear& y = years[static_cast<std::size_t>(r)];
        setRow(schedule_, r, {QString::number(y.year), shownNumber(y.depreciation), shownNumber(y.bookValue), shownNumber(y.depreciable)});
    }
}

QString DepreciationSheet::resultText() const { return result_->text(); }
int DepreciationSheet::scheduleRows() const { return schedule_->rowCount(); }

// ---- A value solved from the others --------------------------------------------------

SolveForm::SolveForm(const QStringList& names, const std::vector<double>& initial, int unknown, Solver solver, QWidget* parent)
    : QWidget(parent), names_(names), solver_(std::move(solver)) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    unknown_ = new QComboBox;
    unknown_->setAccessibleName(tr("Compute"));
    unknown_->addItems(names);
    form->addRow(tr("&Compute"), unknown_);
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        auto* field = new NumberField(names[k]);
        field->showValue(initial[static_cast<std::size_t>(k)]);
        // textEdited ignores the showValue writes recompute makes, so only user edits recompute.
        connect(field, &QLineEdit::textEdited, this, &SolveForm::recompute);
        fields_.push_back(field);
        form->addRow(names[k], field);
    }
    layout->addLayout(form);
    result_ = resultLabel("solved");
    layout->addWidget(result_);
    use_ = new QPushButton(tr("Use"));
    use_->setObjectName(QStringLiteral("useSolved"));
    connect(use_, &QPushButton::clicked, this, [this] { emit useValue(typed_); });
    layout->addWidget(use_, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(unknown_, &QComboBox::currentIndexChanged, this, &SolveForm::recompute);
    // Connected before the index is set, so a starting unknown other than 0 recomputes here; the
    // call below covers index 0, where the index does not change.
    unknown_->setCurrentIndex(unknown);
    recompute();
}

// Changing the index runs recompute through the currentIndexChanged connection, as long as k
// differs from the current index.
void SolveForm::setUnknown(int k) { unknown_->setCurrentIndex(k); }

void SolveForm::recompute() {
    const int unknown = unknown_->currentIndex();
    std::vector<double> values;
    bool complete = true;
    for (int k = 0; k < static_cast<int>(fields_.size()); ++k) {
        // Only the unknown's field is read-only; choosing another unknown makes the old one
        // editable again.
        fields_[static_cast<std::size_t>(k)]->setReadOnly(k == unknown);
        const auto value = fields_[static_cast<std::size_t>(k)]->value();
        // An empty field counts as 0 so the vector keeps one value per name. complete ignores only
        // the unknown's own field, which may be empty.
        values.push_back(value.value_or(0));
        complete = complete && (k == unknown || value.has_value());
    }
    typed_.clear();
    // The solver runs only when every other field holds a number; it returns no value when no
    // answer exists.
    std::optional<double> solved = complete ? solver_(values, unknown) : std::nullopt;
    if (solved) {
        fields_[static_cast<std::size_t>(unknown)]->showValue(*solved);
        typed_ = typedText(*solved);
        showResult(result_, names_[unknown], tr("%1 = %2").arg(names_[unknown], shownNumber(*solved)));
    } else {
        // A complete set the solver cannot meet gets "No … gives these values"; otherwise the user
        // is asked for the missing values.
        showResult(result_, names_[unknown],
                   complete ? tr("No %1 gives these values.").arg(names_[unknown]) : tr("Type the other values."));
    }
    use_->setEnabled(!typed_.isEmpty());
}

QString SolveForm::resultText() const { return result_->text(); }

// ---- Business percentages -------------------------------------------------------------

PercentSheet::PercentSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("percentSheet"));
    setAccessibleName(tr("Business percentages"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    // The fields go to solveChange in order, and the unknown index is cast to ChangeUnknown, so
    // the names' order must match that enum; change % starts as the unknown.
    change_ = new SolveForm({tr("Old value"), tr("New value"), tr("Change %"), tr("Periods")}, {658, 700, 0, 1}, 2,
                            [](const std::vector<double>& v, int unknown) {
                                return solveChange({v[0], v[1], v[2], v[3]}, static_cast<ChangeUnknown>(unknown));
                            });
    margin_ = new SolveForm({tr("Cost"), tr("Selling price"), tr("Margin %"), tr("Markup %")}, {100, 125, 0, 0}, 2,
                            [](const std::vector<double>& v, int unknown) -> std::optional<double> {
                                // Cost and price give both percentages; either
                                // percentage with the cost gives the price.
                                switch (unknown) {
                                    // Cost from the price and the margin is price × (1 −
                                    // margin/100), refused from a margin of 100 up. For example,
                                    // price 125 with margin 20 gives cost 100; this case does not
                                    // read the markup.
                                    case 0: return v[2] < 100 ? std::optional<double>(v[1] * (1 - v[2] / 100)) : std::nullopt;
                                    case 1: return priceFromMargin(v[0], v[2]);
                                    // The margin is refused at a zero price and the markup at a
                                    // zero cost; a refusal leaves the form showing its no-answer
                                    // message.
                                    case 2: return v[1] != 0 ? std::optional<double>(marginPercent(v[0], v[1])) : std::nullopt;
                                    default: return v[0] != 0 ? std::optional<double>(markupPercent(v[0], v[1])) : std::nullopt;
                                }
                            });
    // As with the change form, the names' order must match BreakevenUnknown for the cast below;
    // quantity, index 3, starts as the unknown.
    breakeven_ = new SolveForm({tr("Fixed cost"), tr("Variable cost per unit"), tr("Price per unit"), tr("Quantity"),
                                tr("Profit")},
                               {3000, 15, 20, 0, 0}, 3, [](const std::vector<double>& v, int unknown) {
                                   return solveBreakeven({v[0], v[1], v[2], v[3], v[4]}, static_cast<BreakevenUnknown>(unknown));
                               });
    tabs->addTab(change_, tr("Change and growth"));
    tabs->addTab(margin_, tr("Margin and markup"));
    tabs->addTab(breakeven_, tr("Breakeven"));
    layout->addWidget(tabs);
    // Each form's useValue signal is forwarded straight to the sheet's own signal.
    for (SolveForm* form : {change_, margin_, breakeven_}) connect(form, &SolveForm::useValue, this, &Worksheet::useValue);
}

// Ignores the controller: none of the forms reads it.
void PercentSheet::follow(const CalController& /*controller*/) {}

}  // namespace cambist
