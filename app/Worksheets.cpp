/*
 * Builds the shared worksheet pieces and three sheets: a TVM solver showing the value of each
 * register that balances the others, an amortization statement with its options and range sums,
 * and an NPV profile drawn by a chart loaded from a plugin. Each sheet is fed through follow with
 * the calculator's controller and redrawn by showAgain when only the number format changed. Values
 * reach the calculator solely as text emitted by useValue, and screen-reader messages go out
 * through statusChanged. Long statements, schedule copies and large profiles go through a
 * BackgroundCompute, whose finishing callback checks that its input is still the one wanted before
 * anything is shown.
 */
#include "Worksheets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "CalController.h"
#include "FormKit.h"
#include "NumberField.h"
#include "NumberText.h"
#include "Translations.h"
#include "TvmRates.h"
#include "RateSearch.h"
#include "npvchart/NpvChartApi.h"

namespace cambist {

namespace {

// A value beside its name, aligned as a number.
QLabel* valueLabel(const QString& accessibleName) {
    // Starts from resultLine's label and undoes its wrapping so that a number stays on one line,
    // right-aligned; sheets that show sentences in it set wrapping and left alignment back.
    QLabel* label = resultLine(nullptr, accessibleName);
    label->setWordWrap(false);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

// The suffix and the spaces are stripped before readNumber, so "12.5 %" reads as 12.5; text that
// readNumber rejects keeps the box's current value.
double RateSpinBox::valueFromText(const QString& text) const {
    QString number = text;
    number.remove(suffix()).remove(QLatin1Char(' '));
    return readNumber(number).value_or(value());
}

// The shown text follows writtenNumber rather than the spin box's own locale formatting, so it is
// the form valueFromText reads back.
QString RateSpinBox::textFromValue(double value) const { return writtenNumber(value); }

// Empty text or a lone minus is Intermediate so typing can go on; a readable number outside the
// range, such as 20000 in a box that goes up to 10000, is Intermediate as well, while unreadable
// text is refused outright.
QValidator::State RateSpinBox::validate(QString& text, int& /*position*/) const {
    QString number = text;
    number.remove(suffix()).remove(QLatin1Char(' '));
    if (number.isEmpty() || number == QLatin1String("-")) return QValidator::Intermediate;
    const auto x = readNumber(number);
    if (!x) return QValidator::Invalid;
    return *x >= minimum() && *x <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// A refusal is spoken only once the user has paused for kPauseMs, and only once per distinct text:
// setting the same refusal again restarts the timer, but the timeout skips it because it equals
// refusalSaid_. An empty why cancels any pending announcement and forgets the last one said, so
// the same refusal can be spoken again later.
void Worksheet::sayRefusal(const QString& why) {
    // Past this pause after the last change, a refusal is said.
    constexpr int kPauseMs = 900;
    refusal_ = why;
    if (why.isEmpty()) {
        refusalSaid_.clear();
        if (refusalPause_) refusalPause_->stop();
        return;
    }
    // The timer is made on the first refusal and is owned by the sheet.
    if (!refusalPause_) {
        refusalPause_ = new QTimer(this);
        refusalPause_->setSingleShot(true);
        refusalPause_->setInterval(kPauseMs);
        connect(refusalPause_, &QTimer::timeout, this, [this] {
            // A sheet that is hidden by the time the pause ends stays silent.
            if (refusal_.isEmpty() || refusal_ == refusalSaid_ || !isVisible()) return;
            refusalSaid_ = refusal_;
            emit statusChanged(refusal_);
        });
    }
    refusalPause_->start();
}

// Typed letters and digits do not jump to a row that starts with them: a
// digit typed here is meant for the calculator.
void ScheduleView::keyboardSearch(const QString& /*search*/) {}

// ---- TVM solver -------------------------------------------------------------

TvmSolverSheet::TvmSolverSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("tvmSolver"));
    setAccessibleName(tr("TVM solver"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("The value of each register that balances the other four. "
                                "Use types it into the display; then store it with the register's key."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    rate_ = valueLabel(tr("Rate"));
    rate_->setObjectName(QStringLiteral("rateReading"));
    rate_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rate_->setWordWrap(true);
    layout->addWidget(rate_);
    auto* grid = new QGridLayout;
    // Six names for six rows: the five registers, then a row for a second rate. The loop below
    // indexes this array by row, so rows_ may hold at most kTvmRegisterCount + 1 rows.
    const std::array<const char*, kTvmRegisterCount + 1> names = {
        QT_TR_NOOP("N"), QT_TR_NOOP("I/Y"), QT_TR_NOOP("PV"), QT_TR_NOOP("PMT"), QT_TR_NOOP("FV"), QT_TR_NOOP("or I/Y")};
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        Row& row = rows_[static_cast<std::size_t>(r)];
        // QT_TR_NOOP only marks the text for the translation tools; the actual lookup happens
        // here.
        const QString name = tr(names[static_cast<std::size_t>(r)]);
        row.name = tr("%1 that balances").arg(name);
        row.title = new QLabel(name);
        row.value = valueLabel(row.name);
        row.value->setWordWrap(true);
        row.use = new QPushButton(tr("Use"));
        row.use->setObjectName(QStringLiteral("use%1").arg(r));
        row.use->setAccessibleName(tr("Use %1").arg(name));
        // Rows before kTvmRegisterCount use their register's solution. The last row uses the
        // second rate, and showAgain shows that row only while otherRate holds a value.
        connect(row.use, &QPushButton::clicked, this, [this, r] {
            const SolvedRegister& solved = r < static_cast<int>(kTvmRegisterCount)
                                               ? model_.solved(static_cast<TvmRegister>(r))
                                               : *model_.otherRate();
            // What is emitted is the text the keys would type, not the number shown in the label.
            emit useValue(QString::fromStdString(solved.typed));
        });
        grid->addWidget(row.title, r, 0);
        grid->addWidget(row.value, r, 1);
        grid->addWidget(row.use, r, 2);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
}

// The row's text is chosen by the failure kind; only None and BeforeTheStart read the value, since
// they are the two cases that carry one.
void TvmSolverSheet::show(Row& row, const SolvedRegister& solved) {
    switch (solved.failure) {
        case SolvedRegister::Failure::None: showResult(row.value, row.name, shownNumber(*solved.value)); break;
        case SolvedRegister::Failure::NoRate:
            showResult(row.value, row.name, tr("no rate above −100 % per period balances"));
            break;
        case SolvedRegister::Failure::NoSolution: showResult(row.value, row.name, tr("no solution")); break;
        case SolvedRegister::Failure::AnyValue:
            showResult(row.value, row.name, tr("any value balances the others as they are"));
            break;
        case SolvedRegister::Failure::BeforeTheStart:
            showResult(row.value, row.name,
                      tr("none: only N = %1 balances, a time before the start").arg(shownNumber(*solved.value)));
            break;
    }
    const QString typed = QString::fromStdString(solved.typed);
    // An empty typed text disables Use, and its tooltip then says why.
    row.use->setEnabled(!typed.isEmpty());
    row.use->setToolTip(typed.isEmpty() ? tr("Nothing a key could type") : tr("Types %1").arg(typed));
}

void TvmSolverSheet::follow(const CalController& controller) {
    // The sheet is redrawn only when the model reports that the registers changed; inAdvance_ is
    // taken at that point too, so the timing sentence matches the solutions shown.
    if (!model_.follow(controller.registers())) return;
    inAdvance_ = controller.registers().inAdvance();
    showAgain();
}

void TvmSolverSheet::showAgain() {
    for (std::size_t i = 0; i < kTvmRegisterCount; ++i) show(rows_[i], model_.solved(static_cast<TvmRegister>(i)));
    Row& other = rows_[kTvmRegisterCount];
    // Without a second rate, the row's three widgets are hidden and its value label is cleared, so
    // it holds no earlier text.
    const bool twoRates = model_.otherRate().has_value();
    if (twoRates) show(other, *model_.otherRate());
    for (QWidget* widget : {static_cast<QWidget*>(other.title), static_cast<QWidget*>(other.value),
                            static_cast<QWidget*>(other.use)}) {
        widget->setVisible(twoRates);
    }
    if (!twoRates) other.value->clear();

    const RateReading rate = model_.rateReading();
    const QString quoted = shownNumber(rate.quoted);
    const QString perPayment = shownNumber(rate.perPayment);
    const QString timing = inAdvance_ ? tr("Payments at the start of each period (BGN).")
                                                              : tr("Payments at the end of each period (END).");
    QString reading;
    // Three readings are possible: I/Y as the rate per period, a yearly rate compounded
    // continuously, or a yearly rate compounded a given number of times. Each is followed by
    // whether payments fall at the start or at the end of a period.
    if (rate.perPeriod) {
        reading = tr("I/Y %1 % is the rate per period.").arg(quoted);
    } else if (rate.compoundingsPerYear == kContinuousCompounding) {
        reading = tr("%1 % a year, compounded continuously, paid %2 times a year: %3 % per payment.")
                      .arg(quoted, shownNumber(rate.paymentsPerYear), perPayment);
    } else {
        reading = tr("%1 % a year, compounded %2 times a year, paid %3 times a year: %4 % per payment.")
                      .arg(quoted, shownNumber(rate.compoundingsPerYear), shownNumber(rate.paymentsPerYear), perPayment);
    }
    showResult(rate_, tr("Rate"), reading + QLatin1Char(' ') + timing);
}

// Answers what the row's label shows now, in the shown number format, not the model's value.
QString TvmSolverSheet::solvedText(int row) const { return rows_[static_cast<std::size_t>(row)].value->text(); }

QString TvmSolverSheet::rateText() const { return rate_->text(); }

// ---- Amortization -------------------------------------------------------------

bool AmortizationModel::follow(const TvmRegisters& registers) {
    // The work is done on a copy, so a follow that changes nothing resets nothing, and the views
    // keep their selection and scroll.
    AmortizationSchedule next = schedule_;
    if (!next.follow(registers)) return false;
    beginResetModel();
    schedule_ = next;
    endResetModel();
    return true;
}

int AmortizationModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : schedule_.rowCount();
}

// Five columns, period, payment, interest, principal and balance, matching headerData and cell.
int AmortizationModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 5; }

// Takes a schedule built elsewhere whole, as the background statement delivers it.
void AmortizationModel::replace(AmortizationSchedule schedule) {
    beginResetModel();
    schedule_ = std::move(schedule);
    endResetModel();
}

bool AmortizationModel::setOptions(const StatementOptions& options) {
    AmortizationSchedule next = schedule_;
    if (!next.setOptions(options)) return false;
    beginResetModel();
    schedule_ = std::move(next);
    endResetModel();
    return true;
}

QString AmortizationModel::cell(const AmortizationSchedule& schedule, int row, int column) {
    // The totals row shows "Total" in the first column and leaves the balance empty.
    const bool total = schedule.isTotalsRow(row);
    const Amortization a = schedule.row(row);
    // A statement in cents shows every amount with its two decimals, so
    // the column lines up as on a bank's statement.
    const bool cents = schedule.options().roundToCents;
    const auto money = [cents](double x) {
        // Adding 0.0 turns a negative zero into positive zero before it is formatted.
        return cents ? withLocaleDecimals(QString::number(x + 0.0, 'f', 2)) : shownNumber(x);
    };
    switch (column) {
        // Periods are counted from 1, so model row r is period r + 1.
        case 0: return total ? tr("Total") : QString::number(row + 1);
        case 1: return money(a.payment);
        case 2: return money(a.interest);
        case 3: return money(a.principal);
        default: return total ? QString() : money(a.balance);
    }
}

QVariant AmortizationModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Every cell, the period numbers included, is right-aligned.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const QString text = cell(index.row(), index.column());
    // A screen reader hears an amount together with its column's header, for example "Interest
    // 41.67" instead of a bare number; the period column and empty cells are read as they are.
    if (role == Qt::AccessibleTextRole && index.column() > 0 && !text.isEmpty()) {
        return headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() + QLatin1Char(' ') + text;
    }
    return text;
}

QVariant AmortizationModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case 0: return tr("Period");
        case 1: return tr("Payment");
        case 2: return tr("Interest");
        case 3: return tr("Principal");
        default: return tr("Balance");
    }
}

QString AmortizationModel::tabSeparated(const AmortizationSchedule& schedule) {
    // One string grown in place: a million periods make 32 MB of text, and
    // a list of lines would hold it twice over.
    QString text;
    const int rows = schedule.rowCount();
    // 64 characters are reserved per line, one line for the headers and one per row, so most
    // schedules grow without reallocating; squeeze then hands back whatever went unused.
    text.reserve(static_cast<qsizetype>(rows + 1) * 64);
    // A model made only to read the header texts, because this function is static.
    const AmortizationModel headers;
    for (int c = 0; c < 5; ++c) {
        if (c > 0) text += QLatin1Char('\t');
        text += headers.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    text += QLatin1Char('\n');
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (c > 0) text += QLatin1Char('\t');
            // Numbers with the locale's decimal sign, for a spreadsheet there.
            text += withLocaleDecimals(cell(schedule, r, c));
        }
        text += QLatin1Char('\n');
    }
    text.squeeze();
    return text;
}

AmortizationSheet::AmortizationSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("amortization"));
    setAccessibleName(tr("Amortization schedule"));
    auto* layout = new QVBoxLayout(this);
    status_ = valueLabel(tr("Amortization schedule"));
    status_->setObjectName(QStringLiteral("scheduleStatus"));
    status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status_->setWordWrap(true);
    // The Ignored width lets the long status sentence wrap rather than set the window's width.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(status_);

    // The statement's options: a bank's rounding and payments beyond PMT.
    auto* options = new QHBoxLayout;
    cents_ = new QCheckBox(tr("Rounded to the &cent"));
    cents_->setObjectName(QStringLiteral("roundToCents"));
    cents_->setToolTip(tr("The payment and each period's interest rounded to the cent, as a bank does; "
                          "the last payment pays what is left"));
    extra_ = new NumberField(tr("Extra payment each period"));
    extra_->setObjectName(QStringLiteral("extraPerPeriod"));
    extra_->setPlaceholderText(QStringLiteral("0"));
    extraFrom_ = new QSpinBox;
    extraFrom_->setObjectName(QStringLiteral("extraFrom"));
    extraFrom_->setAccessibleName(tr("Extra payments from period"));
    // Extra payments may start at any period from 1 up to the schedule's limit.
    extraFrom_->setRange(1, AmortizationSchedule::kMaxPeriods);
    lumpSums_ = new QLineEdit;
    lumpSums_->setObjectName(QStringLiteral("lumpSums"));
    lumpSums_->setAccessibleName(tr("Lump sums, as period: amount; period: amount"));
    lumpSums_->setPlaceholderText(tr("24: 10000; 36: 5000"));
    lumpSums_->setToolTip(tr("One-off extra payments: the period, a colon and the amount, separated by semicolons"));
    typeOverOnFocus(lumpSums_);
    pasteWithBound(lumpSums_);
    // Makes a label whose mnemonic moves the focus to the given field.
    const auto buddy = [](const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        return label;
    };
    options->addWidget(cents_);
    options->addWidget(buddy(tr("&Extra"), extra_));
    options->addWidget(extra_, 1);
    options->addWidget(buddy(tr("f&rom"), extraFrom_));
    options->addWidget(extraFrom_);
    layout->addLayout(options);
    // The lump sums on a line of their own, wide enough for a few of them.
    auto* lumps = new QHBoxLayout;
    lumps->addWidget(buddy(tr("&Lump sums"), lumpSums_));
    lumps->addWidget(lumpSums_, 1);
    layout->addLayout(lumps);
    // Every option change rebuilds the whole set of options in takeOptions and requests a
    // schedule; request drops the call when nothing differs.
    connect(cents_, &QCheckBox::toggled, this, &AmortizationSheet::takeOptions);
    connect(extra_, &QLineEdit::textChanged, this, &AmortizationSheet::takeOptions);
    connect(extraFrom_, &QSpinBox::valueChanged, this, &AmortizationSheet::takeOptions);
    connect(lumpSums_, &QLineEdit::textChanged, this, &AmortizationSheet::takeOptions);

    table_ = new ScheduleView;
    table_->setObjectName(QStringLiteral("schedule"));
    // Tab moves on to the period boxes rather than through every cell.
    table_->setTabKeyNavigation(false);
    table_->setAccessibleName(tr("Schedule"));
    table_->setModel(&model_);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Widths are set by fitAmountColumns; the balance takes what is left.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(table_, 1);

    auto* rangeRow = new QHBoxLayout;
    first_ = new QSpinBox;
    last_ = new QSpinBox;
    first_->setAccessibleName(tr("First period"));
    last_->setAccessibleName(tr("Last period"));
    // No periods until a schedule is shown.
    first_->setRange(0, 0);
    last_->setRange(0, 0);
    range_ = valueLabel(tr("Sum over the periods"));
    range_->setObjectName(QStringLiteral("rangeSum"));
    // A long sum wraps instead of widening the window.
    range_->setWordWrap(true);
    range_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rangeRow->addWidget(new QLabel(tr("Periods")));
    rangeRow->addWidget(first_);
    rangeRow->addWidget(new QLabel(tr("to")));
    rangeRow->addWidget(last_);
    rangeRow->addWidget(range_, 1);
    layout->addLayout(rangeRow);
    connect(first_, &QSpinBox::valueChanged, this, &AmortizationSheet::showRange);
    connect(last_, &QSpinBox::valueChanged, this, &AmortizationSheet::showRange);

    auto* copy = new QPushButton(tr("Copy schedule"));
    copy->setObjectName(QStringLiteral("copySchedule"));
    connect(copy, &QPushButton::clicked, this, &AmortizationSheet::copySchedule);
    layout->addWidget(copy);
    // The work function touches only the schedule it is passed, and the second callback receives
    // the finished text together with that schedule.
    copy_ = std::make_unique<BackgroundCompute<AmortizationSchedule, std::shared_ptr<QString>>>(
        this,
        [](const AmortizationSchedule& schedule) {
            return std::make_shared<QString>(AmortizationModel::tabSeparated(schedule));
        },
        [this](const AmortizationSchedule& schedule, std::shared_ptr<QString> text) {
            // Moved out, so the finished computation holds no second copy.
            const QString copied = std::move(*text);
            QGuiApplication::clipboard()->setText(copied);
            // The text now lives in the clipboard; the room it was built in
            // goes back to the system.
            returnFreeMemory();
            // Only a copy that was announced as under way is announced as done.
            if (copying_) {
                copying_ = false;
                // rowCount includes the totals row, so the number of periods is one fewer.
                emit statusChanged(tr("Schedule copied: %n periods", nullptr, schedule.rowCount() - 1));
            }
        });
}

void AmortizationSheet::copySchedule() {
    // Past this many periods the text is written away from the keys.
    constexpr int kPeriodsCopiedAtOnce = 20'000;
    // Schedules of up to 20,000 periods may be copied at once. When run answers false and no copy
    // is under way, the copy is announced as started; a second press while copying announces
    // nothing new.
    if (copy_->run(model_.schedule(), model_.schedule().rowCount() <= kPeriodsCopiedAtOnce) || copying_) return;
    copying_ = true;
    emit statusChanged(tr("Copying %1 periods\u2026").arg(model_.schedule().rowCount() - 1));
}

void AmortizationSheet::follow(const CalController& controller) {
    registers_ = controller.registers();
    // The options come from the request in flight, or else from the shown schedule, so new
    // registers do not undo options that have not been shown yet.
    request({registers_, requested_ ? requested_->options : model_.schedule().options()});
}

void AmortizationSheet::showAgain() {
    showStatus();
    table_->viewport()->update();
    showRange();
}

void AmortizationSheet::setOptions(const StatementOptions& options) { request({registers_, options}); }

void AmortizationSheet::showSchedule(const std::function<bool()>& change) {
    // The new schedule keeps the row the user was on and where the view was;
    // a request that changes nothing leaves everything as it is.
    const int selected = table_->currentIndex().isValid() ? table_->currentIndex().row() : -1;
    const int scrolled = table_->verticalScrollBar()->value();
    if (!change()) return;
    // A row beyond the new schedule's end is not selected again; the scroll position is restored
    // either way, and the scroll bar clamps it to its new range.
    if (selected >= 0 && selected < model_.schedule().rowCount()) table_->selectRow(selected);
    table_->verticalScrollBar()->setValue(scrolled);
    fitAmountColumns();
    showStatus();
}

// -123456789012,123456 and a little more.
constexpr int kWidestAmountDigits = 22;

void AmortizationSheet::fitAmountColumns() {
    // No amount is cut short: each amount column is as wide as the widest
    // of the first row, the last period and the total (the balance is
    // widest at the start, the sums at the end), and the table is never
    // narrower than all of them.
    const int rows = model_.rowCount();
    const QFontMetrics metrics = table_->fontMetrics();
    // Headers get twice this padding and amounts get it once.
    const int padding = 2 * table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 12;
    const auto headerWidth = [this, &metrics, padding](int column) {
        return metrics.horizontalAdvance(model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()) + 2 * padding;
    };
    int widest = 0;
    // rows - 2 is the last period and rows - 1 is the totals row; with one row or none, the
    // negative indexes are skipped.
    for (const int row : {0, rows - 2, rows - 1}) {
        if (row < 0 || row >= rows) continue;
        for (int column = 1; column < model_.columnCount(); ++column) {
            widest = std::max(widest, metrics.horizontalAdvance(model_.data(model_.index(row, column), Qt::DisplayRole).toString()));
        }
    }
    // Amounts of more digits than a loan has (1e300) are cut, not the window widened for them.
    widest = std::min(widest, metrics.horizontalAdvance(QString(kWidestAmountDigits, QLatin1Char('0'))));
    QHeaderView* header = table_->horizontalHeader();
    // The period column fits the last period's number, such as "360"; with fewer than two rows it
    // measures row 0.
    const QString lastPeriod = model_.data(model_.index(std::max(0, rows - 2), 0), Qt::DisplayRole).toString();
    int total = std::max(headerWidth(0), metrics.horizontalAdvance(lastPeriod) + padding);
    header->resizeSection(0, total);
    for (int column = 1; column < model_.columnCount(); ++column) {
        const int width = std::max(headerWidth(column), widest + padding);
        header->resizeSection(column, width);
        total += width;
    }
    // The minimum width is the sum of all the sections, plus a vertical scroll bar and both
    // frames.
    table_->setMinimumWidth(total + table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth());
}

void AmortizationSheet::request(const StatementRequest& wanted) {
    // Past this many periods a statement (rounded or with extras), computed
    // period by period, is made away from the keys.
    constexpr double kStatementPeriodsAtOnce = 100'000;
    // A request equal to the last one, whether already shown or still computing, is dropped.
    if (requested_ && *requested_ == wanted) return;
    requested_ = wanted;
    // A request is heavy only when its options are not exact and it has more than 100,000 whole
    // periods: an N of 120000.7 floors to 120000 and goes to the background, while an exact
    // schedule is always made here.
    const bool heavy = !wanted.options.exact() && std::floor(wanted.registers.n) > kStatementPeriodsAtOnce;
    // While a statement is computing, even a light request takes the background route, so the
    // newest request arrives through the same callback.
    if (!heavy && !computing_) {
        showSchedule([this, &wanted] {
            const bool followed = model_.follow(wanted.registers);
            const bool optioned = model_.setOptions(wanted.options);
            // Both steps run even if the first one changed something; the view is reset when
            // either of them did.
            return followed || optioned;
        });
        return;
    }
    if (!statement_) {
        statement_ = std::make_unique<BackgroundCompute<StatementRequest, std::shared_ptr<AmortizationSchedule>>>(
            this,
            [](const StatementRequest& r) {
                auto schedule = std::make_shared<AmortizationSchedule>();
                schedule->follow(r.registers);
                schedule->setOptions(r.options);
                return schedule;
            },
            [this](const StatementRequest& r, std::shared_ptr<AmortizationSchedule> schedule) {
                if (!(requested_ && *requested_ == r)) return;  // a newer request is on its way
                computing_ = false;
                showSchedule([this, &schedule] {
                    model_.replace(std::move(*schedule));
                    return true;
                });
                emit statusChanged(tr("Amortization schedule ready: %1 periods").arg(model_.schedule().shownPeriods()));
            });
    }
    // run is told not to compute at once; if it answers false and nothing is computing yet, the
    // status says the work has started.
    if (statement_->run(wanted, false) || computing_) return;
    computing_ = true;
    // The count shown is the floor of N, the same number the heavy test used.
    const QString text = tr("Computing the statement of %1 periods\u2026").arg(static_cast<qint64>(std::floor(wanted.registers.n)));
    showResult(status_, tr("Amortization schedule"), text);
    emit statusChanged(text);
}

void AmortizationSheet::takeOptions() {
    StatementOptions options;
    options.roundToCents = cents_->isChecked();
    // Extras count as amounts paid, so a negative entry is taken as positive; a field without a
    // number gives 0.
    options.extraPerPeriod = std::fabs(extra_->value().value_or(0));
    options.extraFrom = extraFrom_->value();
    // "24: 10000; 36: 5000"; an entry that is not a period and an amount
    // is left out, and the field says so by its colour.
    bool allRead = true;
    for (const QString& entry : lumpSums_->text().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        bool periodRead = false;
        // An entry counts only if it splits into exactly two parts at one colon and has a whole
        // period from 1 upward. An entry such as "24" or "0: 5" is left out and marks the field,
        // while entries that are empty or only blanks between semicolons are skipped without a
        // mark.
        const int period = parts.size() == 2 ? parts[0].trimmed().toInt(&periodRead) : 0;
        const auto amount = parts.size() == 2 ? readNumber(parts[1]) : std::nullopt;
        if (periodRead && period >= 1 && amount) {
            options.lumpSums.emplace_back(period, std::fabs(*amount));
        } else if (!entry.trimmed().isEmpty()) {
            allRead = false;
        }
    }
    QPalette palette = lumpSums_->palette();
    // Red text marks the field for the eye, and the accessible description carries the same fact
    // to a screen reader.
    palette.setColor(QPalette::Text, allRead ? QApplication::palette().color(QPalette::Text) : QColor(Qt::red));
    lumpSums_->setPalette(palette);
    lumpSums_->setAccessibleDescription(allRead ? QString() : tr("An entry is not a period and an amount"));
    setOptions(options);
}

void AmortizationSheet::showStatus() {
    const TvmRegisters& registers = registers_;
    const AmortizationSchedule& schedule = model_.schedule();
    const int periods = schedule.periods();
    // The shown periods are 0 when N is unusable or the balance overflows, and the range boxes
    // below then become 0 to 0.
    const int shownPeriods = periods > 0 && !schedule.overflowPeriod() ? schedule.shownPeriods() : 0;
    const bool overflows = schedule.overflowPeriod().has_value();
    if (periods == 0) {
        showResult(status_, tr("Amortization schedule"),
                  tr("N must be a whole number of periods from 1 to %1.").arg(AmortizationSchedule::kMaxPeriods));
    } else if (overflows) {
        showResult(status_, tr("Amortization schedule"),
                  tr("No statement: in period %1 the balance grows past what a number can hold, because the "
                     "payment does not cover the interest.")
                      .arg(*schedule.overflowPeriod()));
    } else {
        const Amortization all = schedule.row(shownPeriods);
        QString text = tr("PV %1 repaid by %n payments of %2 at %3 % per period; balance after the last: %4 (FV %5).",
                          nullptr, periods)
                           .arg(shownNumber(registers.pv), shownNumber(registers.pmt), shownNumber(100 * periodicRate(registers)),
                                shownNumber(all.balance), shownNumber(registers.fv));
        // Before PMT is stored or computed the schedule pays nothing, and
        // the balance only grows: the sheet says what is missing.
        if (registers.pmt == 0 && registers.pv != 0) {
            text = tr("PMT is 0: no payment repays PV %1, and the balance grows by the interest. Store PMT, or compute it "
                      "with CPT PMT.")
                       .arg(shownNumber(registers.pv));
        }
        if (registers.inAdvance()) text += QLatin1Char(' ') + tr("Payments at the start of each period.");
        // savings is present only with extra payments; its interest is always written with two
        // decimals, whatever the options are.
        if (const auto saved = schedule.savings()) {
            text += QLatin1Char(' ') + tr("The extra payments repay it in %n periods:", nullptr, shownPeriods) + QLatin1Char(' ') +
                    tr("%n periods and %1 of interest saved.", nullptr, saved->periods)
                        .arg(withLocaleDecimals(QString::number(saved->interest, 'f', 2)));
        }
        showResult(status_, tr("Amortization schedule"), text);
    }
    // The first schedule shows its first year of months; later ones keep
    // the range the user chose, within their periods.
    const bool firstSchedule = last_->maximum() == 0;
    for (QSpinBox* box : {first_, last_}) {
        // The boxes' signals are blocked while their ranges change, so showRange runs once at the
        // end instead of once for each clamped value.
        const QSignalBlocker blocker(box);
        box->setRange(shownPeriods > 0 ? 1 : 0, shownPeriods);
    }
    if (firstSchedule && shownPeriods > 0) {
        const QSignalBlocker blocker(last_);
        // A first schedule of 360 periods shows periods 1 to 12, and one of 5 periods shows 1 to
        // 5; first_ has already been clamped from 0 up to 1 by its new range.
        last_->setValue(std::min(12, shownPeriods));
    }
    showRange();
}

void AmortizationSheet::setRange(int first, int last) {
    first_->setValue(first);
    last_->setValue(last);
}

void AmortizationSheet::showRange() {
    const int first = first_->value();
    const int last = last_->value();
    // The line's accessible name carries the range, so a screen reader hears which periods are
    // being summed.
    const QString name = tr("Periods %1 to %2").arg(first).arg(last);
    const std::optional<Amortization> a = model_.schedule().range(first, last);
    if (!a) {
        showResult(range_, name, tr("no periods"));
        return;
    }
    const bool cents = model_.schedule().options().roundToCents;
    const auto money = [cents](double x) {
        return cents ? withLocaleDecimals(QString::number(x + 0.0, 'f', 2)) : shownNumber(x);
    };
    showResult(range_, name,
              tr("payments %1, interest %2, principal %3, balance %4")
                  .arg(money(a->payment), money(a->interest), money(a->principal), money(a->balance)));
}

QString AmortizationSheet::rangeText() const { return range_->text(); }

// ---- NPV profile ---------------------------------------------------------------

// Where the chart plugin is: beside the program while it is being built, or
// where the package installs it.
QString chartPluginPath() {
    // Directories are tried in order: the CAMBIST_PLUGIN_DIR environment variable when it is set,
    // the program's directory, then the build-time CAMBIST_PLUGIN_DIR taken relative to it (QDir
    // leaves an absolute path as it is). The first directory holding the library wins, and none
    // gives an empty path.
    const QString fromEnvironment = qEnvironmentVariable("CAMBIST_PLUGIN_DIR");
    QStringList dirs;
    if (!fromEnvironment.isEmpty()) dirs << fromEnvironment;
    const QDir program(QCoreApplication::applicationDirPath());
    dirs << program.path() << program.filePath(QStringLiteral(CAMBIST_PLUGIN_DIR));
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).filePath(QStringLiteral("libcambist_npv_chart.so"));
        if (QFile::exists(path)) return path;
    }
    return {};
}

NpvProfileSheet::NpvProfileSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("npvProfile"));
    setAccessibleName(tr("NPV profile"));
    // The callback drops any result whose input differs from input_ and computes again with the
    // current range and list.
    compute_ = std::make_unique<BackgroundCompute<NpvProfileInput, NpvProfileResult>>(
        this, &computeNpvProfile, [this](const NpvProfileInput& input, const NpvProfileResult& result) {
            if (!(input == input_)) {
                recompute();  // the range or the list changed meanwhile
                return;
            }
            // Only a computation that was announced as running announces its end.
            const bool announce = computing_;
            computing_ = false;
            show(input, result);
            if (announce) emit statusChanged(tr("NPV profile ready: %1").arg(verdict()));
        });
    auto* layout = new QVBoxLayout(this);
    auto* rangeRow = new QHBoxLayout;
    from_ = new RateSpinBox;
    to_ = new RateSpinBox;
    for (QDoubleSpinBox* box : {from_, to_}) {
        // Rates from −99 % to 10,000 % with one decimal; the " %" suffix is stripped again when
        // RateSpinBox reads the text.
        box->setRange(-99, 10000);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" %"));
    }
    from_->setAccessibleName(tr("Lowest rate"));
    to_->setAccessibleName(tr("Highest rate"));
    // These values are set before the connects below, so no recompute runs while the sheet is
    // being built.
    from_->setValue(input_.lowestRate);
    to_->setValue(input_.highestRate);
    rangeRow->addWidget(new QLabel(tr("Rates from")));
    rangeRow->addWidget(from_);
    rangeRow->addWidget(new QLabel(tr("to")));
    rangeRow->addWidget(to_);
    rangeRow->addStretch(1);
    layout->addLayout(rangeRow);
    connect(from_, &QDoubleSpinBox::valueChanged, this, &NpvProfileSheet::recompute);
    connect(to_, &QDoubleSpinBox::valueChanged, this, &NpvProfileSheet::recompute);

    plugin_ = new QLibrary(chartPluginPath(), this);
    if (plugin_->load()) {
        // The plugin creates the chart widget with this sheet as its parent. If the library or its
        // create symbol is missing, chart_ stays null, the loader's error text is shown instead,
        // and show skips drawing.
        if (auto create = reinterpret_cast<CreateNpvChart>(plugin_->resolve(kCreateNpvChartSymbol))) {
            chart_ = create(this);
            chart_->setAccessibleName(tr("NPV against the rate"));
            layout->addWidget(chart_, 1);
        }
    }
    if (!chart_) layout->addWidget(new QLabel(tr("The chart could not be loaded: %1").arg(plugin_->errorString())));

    verdict_ = valueLabel(tr("NPV profile"));
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verdict_->setWordWrap(true);
    layout->addWidget(verdict_);
    roots_ = new QListWidget;
    roots_->setObjectName(QStringLiteral("roots"));
    roots_->setAccessibleName(tr("Rates where the NPV is zero"));
    roots_->setMaximumHeight(fontMetrics().height() * 5);
    layout->addWidget(roots_);

}

NpvProfileSheet::~NpvProfileSheet() {
    compute_.reset();  // a result still computing is waited for, and dropped
    // The chart's code lives in the plugin: the chart goes before it.
    delete chart_;
}

void NpvProfileSheet::follow(const CalController& controller) {
    const auto list = controller.cashFlows();
    // The first follow always computes, even for an empty list; later ones compute only when the
    // flows differ.
    if (followed_ && sameFlows(list, input_.flows)) return;
    followed_ = true;
    input_.flows.assign(list.begin(), list.end());
    recompute();
}

void NpvProfileSheet::setRange(double lo, double hi) {
    from_->setValue(lo);
    to_->setValue(hi);
}

void NpvProfileSheet::recompute() {
    input_.lowestRate = from_->value();
    input_.highestRate = to_->value();
    // Lists of up to kNpvProfileRowsComputedAtOnce flows may be computed at once. Otherwise the
    // old roots are cleared and the verdict says the work is running, once per computation.
    if (compute_->run(input_, input_.flows.size() <= kNpvProfileRowsComputedAtOnce) || computing_) return;
    computing_ = true;
    roots_->clear();
    showResult(verdict_, tr("NPV profile"),
               tr("Computing the profile of %1 cash flows\u2026").arg(input_.flows.size()));
    emit statusChanged(verdict());
}

void NpvProfileSheet::show(const NpvProfileInput& input, const NpvProfileResult& result) {
    const std::vector<double>& roots = result.profile.roots;
    roots_->clear();
    for (std::size_t k = 0; k < roots.size(); ++k) {
        // The root the IRR key would return is marked in the list and is passed to the chart by
        // its index, or -1 when there is none.
        roots_->addItem(result.irrRoot == k ? tr("%1 % (the IRR key's answer)").arg(shownNumber(roots[k]))
                                            : tr("%1 %").arg(shownNumber(roots[k])));
    }
    QStringList words;
    // The sentences add up in turn: an empty list, no root or several roots, a root outside the
    // IRR key's search range, then what the IRR key gives; a single root inside the range adds no
    // sentence of its own.
    if (result.emptyList) {
        words << tr("The cash-flow list is empty.");
    } else if (roots.empty()) {
        words << tr("The NPV is zero at no rate from %1 % to %2 %.").arg(shownNumber(input.lowestRate), shownNumber(input.highestRate));
    } else if (roots.size() > 1) {
        words << tr("The NPV is zero at %1 rates: the list has more than one internal rate of return, "
                    "and the IRR key finds at most one of them.").arg(roots.size());
    }
    if (result.rootOutsideKeyRange) {
        words << tr("A rate lies outside %1 to %2 %, where the IRR key does not search.")
                     .arg(shownNumber(kRateSearchLowest), shownNumber(kRateSearchHighest));
    }
    if (!result.emptyList) {
        words << (result.irr ? tr("The IRR key gives %1 %.").arg(shownNumber(*result.irr)) : tr("The IRR key fails."));
    }
    showResult(verdict_, tr("NPV profile"), words.join(QLatin1Char(' ')));

    if (!chart_) return;
    QList<QPointF> curve;
    curve.reserve(static_cast<qsizetype>(result.profile.rates.size()));
    for (std::size_t k = 0; k < result.profile.rates.size(); ++k) {
        curve.append(QPointF(result.profile.rates[k], result.profile.values[k]));
    }
    const QList<double> marks(roots.begin(), roots.end());
    // The draw function is looked up on every show; a plugin without it leaves the chart as it
    // was.
    if (auto draw = reinterpret_cast<ShowNpvCurve>(plugin_->resolve(kShowNpvCurveSymbol))) {
        draw(chart_, &curve, &marks, result.irrRoot ? static_cast<int>(*result.irrRoot) : -1);
    }
}

QStringList NpvProfileSheet::roots() const {
    QStringList texts;
    // The texts exactly as listed, the IRR key's mark included.
    for (int i = 0; i < roots_->count(); ++i) texts << roots_->item(i)->text();
    return texts;
}

QString NpvProfileSheet::verdict() const { return verdict_->text(); }

}  // namespace cambist
