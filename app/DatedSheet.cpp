/*
 * Shows a table of dated cash flows and computes XNPV at the typed rate, XIRR, and every rate
 * where XNPV is zero. DatedRowsModel keeps each row as typed, along with its parsed day and
 * amount, and emits edited after every change. The sheet answers each edited signal in takeRows:
 * it copies the usable rows into rows_, rewrites the status line and hands the list to two
 * BackgroundCompute runners. Their results return through showRates and showValues, which drop any
 * answer computed for an older list. Pastes, whether typed or from the clipboard, are parsed whole
 * before the model is touched, so a refused text leaves the rows unchanged.
 */
#include "DatedSheet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "CalController.h"
#include "ClipboardReader.h"
#include "PastedColumn.h"
#include "Dates.h"
#include "FormKit.h"
#include "NumberField.h"
#include "UseKeys.h"
#include "NumberText.h"

namespace cambist {

namespace {

// Only a comma as the locale's decimal point counts as a comma locale; readAmount and
// readDatedRows take this flag to decide which mark separates the decimals.
bool commaLocale() { return QLocale().decimalPoint() == QLatin1String(","); }

// How the locale writes a short date with slashes: month first (US) or day.
SlashOrder slashOrder() {
    // Only the first letter of the locale's trimmed short date format decides the order: a format
    // such as "M/d/yy" gives month first, and anything else, including a format that starts with
    // the year, gives day first.
    return QLocale().dateFormat(QLocale::ShortFormat).trimmed().startsWith(QLatin1Char('M')) ? SlashOrder::MonthDayYear
                                                                                            : SlashOrder::DayMonthYear;
}

// Maps a refusal to the words shown after "Row N:" or "line N:". None maps to an empty string, so
// callers only pass real refusals.
QString refusalText(DatedRefusal why) {
    switch (why) {
        case DatedRefusal::None: break;
        case DatedRefusal::NotADate: return DatedCashFlowsSheet::tr("not a date (YYYY-MM-DD)");
        case DatedRefusal::NotAnAmount: return DatedCashFlowsSheet::tr("not an amount");
        case DatedRefusal::PointAndComma: return DatedCashFlowsSheet::tr("both a point and a comma");
        case DatedRefusal::TooManyFields: return DatedCashFlowsSheet::tr("more than a date and an amount");
        // The limit is put into the text so the message matches the constant that readDatedRows
        // and placePasted check against.
        case DatedRefusal::TooManyRows: return DatedCashFlowsSheet::tr("more than %1 rows").arg(kMaxDatedRows);
        case DatedRefusal::NoRows: return DatedCashFlowsSheet::tr("no rows");
    }
    return {};
}

}  // namespace

// Builds the table, its buttons and shortcuts, the status line and the results grid. The
// constructor ends with takeRows so the first view already shows the status and "no rows" results
// for an empty list.
DatedCashFlowsSheet::DatedCashFlowsSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("datedCashFlows"));
    setAccessibleName(tr("Dated cash flows"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Cash flows at dates (YYYY-MM-DD), valued on a 365-day year from the earliest date, "
                                "as the spreadsheets' XNPV and XIRR. Rows on one date add up. Type in the table, "
                                "or paste date and amount columns from a spreadsheet."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    model_ = new DatedRowsModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("datedRows"));
    table_->setAccessibleName(tr("Dated cash flows"));
    table_->setModel(model_);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Row height follows the font, with 8 pixels of padding, so that editors fit inside the cells.
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Tab moves on to the buttons rather than through every cell.
    table_->setTabKeyNavigation(false);
    layout->addWidget(table_, 1);
    // Every change to the model (an edit, paste, add or remove) goes through edited to takeRows,
    // which is the only place rows_ is refreshed.
    connect(model_, &DatedRowsModel::edited, this, &DatedCashFlowsSheet::takeRows);

    auto* buttons = new QHBoxLayout;
    const auto button = [&buttons](const QString& text, const char* name) {
        auto* b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    connect(button(tr("&Add row"), "addDatedRow"), &QPushButton::clicked, this, &DatedCashFlowsSheet::addRow);
    connect(button(tr("&Remove row"), "removeDatedRow"), &QPushButton::clicked, this, &DatedCashFlowsSheet::removeRows);
    connect(button(tr("&Copy rows"), "copyDatedRows"), &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(copyText()); });
    connect(button(tr("&Paste rows"), "pasteDatedRows"), &QPushButton::clicked, this,
            [this] { pasteClipboard(); });
    layout->addLayout(buttons);
    // Ctrl+C and Ctrl+V anywhere in the sheet copy and paste the rows.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(copyText()); });
    // Both actions are added to the table with WidgetWithChildrenShortcut, so Ctrl+C and Ctrl+V
    // act on the whole row list instead of on a single cell.
    table_->addAction(copy);
    auto* paste = new QAction(this);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QAction::triggered, this, [this] { pasteClipboard(); });
    table_->addAction(paste);

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("datedStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* grid = new QGridLayout;
    rateField_ = new NumberField(tr("Rate, percent a year"));
    rateField_->setObjectName(QStringLiteral("datedRate"));
    // The rate starts at 10 per cent. Its textChanged signal recomputes only the values, because
    // XIRR does not depend on the rate.
    rateField_->setText(QStringLiteral("10"));
    auto* rateLabel = new QLabel(tr("R&ate % a year"));
    rateLabel->setBuddy(rateField_);
    connect(rateField_, &QLineEdit::textChanged, this, &DatedCashFlowsSheet::recomputeValues);
    grid->addWidget(rateLabel, 0, 0);
    grid->addWidget(rateField_, 0, 1);
    const auto valueLabel = [](const char* name) {
        QLabel* label = resultLine(name, QString());
        // A Preferred size policy lets long texts, such as a list of many rates, wrap inside the
        // grid column instead of widening the window.
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);  // wraps inside the grid's column
        return label;
    };
    xnpv_ = valueLabel("xnpv");
    xirr_ = valueLabel("xirr");
    ratesLine_ = valueLabel("xirrRates");
    profile_ = valueLabel("datedProfile");
    useXnpv_ = new QPushButton(tr("Use"));
    useXnpv_->setAccessibleName(tr("Use XNPV"));
    useXirr_ = new QPushButton(tr("Use"));
    useXirr_->setAccessibleName(tr("Use XIRR"));
    useXnpv_->setObjectName(QStringLiteral("useXnpv"));
    useXirr_->setObjectName(QStringLiteral("useXirr"));
    grid->addWidget(new QLabel(tr("XNPV")), 1, 0);
    grid->addWidget(xnpv_, 1, 1);
    grid->addWidget(useXnpv_, 1, 2);
    grid->addWidget(new QLabel(tr("XIRR")), 2, 0);
    grid->addWidget(xirr_, 2, 1);
    grid->addWidget(useXirr_, 2, 2);
    grid->addWidget(new QLabel(tr("Every rate")), 3, 0);
    grid->addWidget(ratesLine_, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Profile")), 4, 0);
    grid->addWidget(profile_, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    // Converts a number to the text that useKeys produces for it; the result is sent out as
    // useValue.
    const auto typed = [](double x) { return QString::fromStdString(useKeys(x)); };
    connect(useXnpv_, &QPushButton::clicked, this, [this, typed] {
        // The button does nothing while no XNPV exists. showValues also disables it when the value
        // has no key text.
        if (values_.xnpv) emit useValue(typed(*values_.xnpv));
    });
    connect(useXirr_, &QPushButton::clicked, this, [this, typed] {
        if (rates_.xirr) emit useValue(typed(*rates_.xirr));
    });
    // Rates and values run through separate runners. Changing only the rate therefore never
    // restarts the XIRR root search over the rows.
    ratesCompute_ = std::make_unique<BackgroundCompute<std::vector<DatedFlow>, DatedRates>>(
        this, &computeDatedRates,
        [this](const std::vector<DatedFlow>& rows, const DatedRates& rates) { showRates(rows, rates); });
    // ValuesInput carries the rows together with the rate, so showValues can tell whether a result
    // still matches the current list.
    valuesCompute_ = std::make_unique<BackgroundCompute<ValuesInput, DatedValues>>(
        this, [](const ValuesInput& input) { return computeDatedValues(input.rows, input.rate); },
        [this](const ValuesInput& input, const DatedValues& values) { showValues(input, values); });
    takeRows();
}

void DatedCashFlowsSheet::follow(const CalController& /*controller*/) {}

// ---- The rows ----------------------------------------------------------------

DatedRowsModel::Row DatedRowsModel::read(QString date, QString amount) {
    // Builds a row from the raw texts. Surrounding spaces are trimmed before parsing, but the
    // texts are kept as typed for display and editing.
    Row row{std::move(date), std::move(amount), std::nullopt, std::nullopt, DatedRefusal::None};
    row.day = readSpreadsheetDate(row.date.trimmed().toStdString(), slashOrder());
    // The generic reason is set before readAmount so that it stands if readAmount reports nothing
    // more specific. It is cleared only when an amount was read.
    row.amountFault = DatedRefusal::NotAnAmount;
    row.value = readAmount(row.amount.trimmed().toStdString(), commaLocale(), &row.amountFault);
    if (row.value) row.amountFault = DatedRefusal::None;
    return row;
}

int DatedRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }
int DatedRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// Gives the reason why one cell is left out, numbered from 1 for the user: row index 2 becomes
// "Row 3: not an amount". A row whose two cells are both blank is never reported.
QString DatedRowsModel::problem(int r, int column) const {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    if (blank(row)) return {};
    if (column == 0 && !row.day) return DatedCashFlowsSheet::tr("Row %1: %2").arg(r + 1).arg(refusalText(DatedRefusal::NotADate));
    if (column == 1 && !row.value) return DatedCashFlowsSheet::tr("Row %1: %2").arg(r + 1).arg(refusalText(row.amountFault));
    return {};
}

QVariant DatedRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const QString& text = index.column() == 0 ? row.date : row.amount;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return text;
        // A screen reader hears the column name before the cell text, for example "Amount 250".
        case Qt::AccessibleTextRole: return headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() + QLatin1Char(' ') + text;
        case Qt::TextAlignmentRole:
            return index.column() == 1 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
        // Cells that problem() rejects are drawn in red, and their tooltip shows the same reason.
        case Qt::ForegroundRole: return problem(index.row(), index.column()).isEmpty() ? QVariant() : QVariant(QColor(Qt::red));
        case Qt::ToolTipRole: {
            const QString why = problem(index.row(), index.column());
            return why.isEmpty() ? QVariant() : QVariant(why);
        }
        default: return {};
    }
}

QVariant DatedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? DatedCashFlowsSheet::tr("Date") : DatedCashFlowsSheet::tr("Amount");
}

Qt::ItemFlags DatedRowsModel::flags(const QModelIndex& index) const {
    // Every cell is editable. There is no separate read-only display.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool DatedRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    Row& row = rows_[static_cast<std::size_t>(index.row())];
    const QString text = value.toString();
    // When the text is unchanged, the edit ends without emitting anything, so confirming an editor
    // without changes triggers no recomputation.
    if ((index.column() == 0 ? row.date : row.amount) == text) return false;
    // The whole row is read again with the other cell's text kept, so the parsed day, value and
    // amountFault always match both texts.
    row = index.column() == 0 ? read(text, row.amount) : read(row.date, text);
    // Both cells of the row are announced as changed.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 1));
    emit edited();
    return true;
}

// A reset is used instead of per-row signals because the whole list is swapped.
void DatedRowsModel::replace(const std::vector<DatedFlow>& flows) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(flows.size());
    addRows(flows);
    endResetModel();
    emit edited();
}

void DatedRowsModel::append(const std::vector<DatedFlow>& flows) {
    // An empty list changes nothing, and no edited signal is sent.
    if (flows.empty()) return;
    const int first = static_cast<int>(rows_.size());
    // The new rows take indices from the old count onward: with 3 rows held and 2 appended, rows 3
    // and 4 are inserted.
    beginInsertRows({}, first, first + static_cast<int>(flows.size()) - 1);
    addRows(flows);
    endInsertRows();
    emit edited();
}

void DatedRowsModel::addRows(const std::vector<DatedFlow>& flows) {
    const QString decimal = QLocale().decimalPoint();
    for (const DatedFlow& flow : flows) {
        // The amount's text has any point replaced by the locale's decimal mark; in a comma locale
        // 1234.5 becomes "1234,5". This is needed because a later edit of the date re-reads this
        // text through read with commaLocale.
        QString amount = QString::fromStdString(formatFloat(flow.amount));
        amount.replace(QLatin1Char('.'), decimal);
        // Pasted rows are stored already parsed, so they are never flagged. Their date text is
        // written back as ISO.
        rows_.push_back({QString::fromStdString(isoFromDays(flow.day)), amount, flow.day, flow.amount, DatedRefusal::None});
    }
}

void DatedRowsModel::appendRow(const QString& date, const QString& amount) {
    const int r = static_cast<int>(rows_.size());
    beginInsertRows({}, r, r);
    rows_.push_back(read(date, amount));
    endInsertRows();
    emit edited();
}

void DatedRowsModel::removeRowsAt(std::vector<int> rows) {
    // Indices are removed from the highest down so that each erase leaves the lower indices still
    // valid. Duplicates are dropped because a selection holds one index per cell: both cells of
    // row 4 give {4, 4}, which becomes {4}.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int r : rows) {
        // Indices outside the current rows are skipped.
        if (r < 0 || r >= static_cast<int>(rows_.size())) continue;
        beginRemoveRows({}, r, r);
        rows_.erase(rows_.begin() + r);
        endRemoveRows();
    }
    // edited is sent even when nothing was removed. The sheet then simply recomputes the same
    // list.
    emit edited();
}

std::vector<DatedFlow> DatedRowsModel::flows() const {
    std::vector<DatedFlow> flows;
    flows.reserve(rows_.size());
    for (const Row& row : rows_) {
        // A row counts only when it holds both a date and an amount. Blank and half-filled rows
        // stay in the table but are left out of every computation.
        if (row.day && row.value) flows.push_back({*row.day, *row.value});
    }
    return flows;
}

int DatedRowsModel::problemCount() const {
    int count = 0;
    for (const Row& row : rows_) {
        // Cells are counted, not rows: a non-blank row with a bad date and a bad amount adds 2.
        if (!blank(row)) count += (row.day ? 0 : 1) + (row.value ? 0 : 1);
    }
    return count;
}

QStringList DatedRowsModel::problems(int most) const {
    QStringList found;
    // The loop stops as soon as most reasons have been collected, so a long faulty list is not
    // scanned to its end.
    for (int r = 0; r < static_cast<int>(rows_.size()) && found.size() < most; ++r) {
        for (const int column : {0, 1}) {
            const QString why = problem(r, column);
            if (!why.isEmpty() && found.size() < most) found << why;
        }
    }
    return found;
}

// ---- The sheet -----------------------------------------------------------------

void DatedCashFlowsSheet::addRow() {
    // The next row a year after the last, or today.
    QString date = QDate::currentDate().toString(Qt::ISODate);
    // The new date is 365 days after the last usable row in table order, not after the latest
    // date. Table rows that do not parse are ignored here.
    if (!rows_.empty()) date = QString::fromStdString(isoFromDays(rows_.back().day + 365));
    model_->appendRow(date, QStringLiteral("0"));
    // The cursor is placed on the new row's amount cell, which is the one usually changed next.
    table_->setCurrentIndex(model_->index(model_->rowCount() - 1, 1));
}

void DatedCashFlowsSheet::removeRows() {
    std::vector<int> selected;
    // selectedIndexes yields one entry per cell, so a row can appear twice; removeRowsAt drops the
    // repeat.
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) selected.push_back(index.row());
    // When nothing is selected, the current cell's row is removed.
    if (selected.empty() && table_->currentIndex().isValid()) selected.push_back(table_->currentIndex().row());
    model_->removeRowsAt(std::move(selected));
}

void DatedCashFlowsSheet::takeRows() {
    rows_ = model_->flows();
    constexpr int kProblemsListed = 5;
    const int problems = model_->problemCount();
    QString text = tr("Rows in use: %1.").arg(rows_.size());
    if (problems > 0) {
        // At most five reasons are listed and the rest are counted: eight problems give five
        // reasons plus "and 3 more". The "Left out" text replaces the row count.
        QStringList listed = model_->problems(kProblemsListed);
        if (problems > kProblemsListed) listed << tr("and %1 more").arg(problems - kProblemsListed);
        text = tr("Left out: %1").arg(listed.join(QStringLiteral("; ")));
    }
    status_->setText(text);
    status_->setAccessibleName(text);
    // run gets a flag that is true for lists no longer than kDatedRatesRowsComputedAtOnce. A false
    // answer means the result will come later, so the XIRR lines show a computing note. The check
    // on computingRates_ keeps a second quick edit from announcing the note again.
    if (!ratesCompute_->run(rows_, rows_.size() <= kDatedRatesRowsComputedAtOnce) && !computingRates_) {
        computingRates_ = true;
        const QString computing = tr("Computing every rate of %1 rows\u2026").arg(rows_.size());
        showResult(xirr_, tr("XIRR"), computing);
        showResult(ratesLine_, tr("Every rate where XNPV is zero"), computing);
        useXirr_->setEnabled(false);
        emit statusChanged(computing);
    }
    recomputeValues();
}

void DatedCashFlowsSheet::recomputeValues() {
    // A rate field that does not read as a number is computed at 0 per cent.
    ValuesInput input{rows_, rateField_->value().value_or(0)};
    const bool atOnce = input.rows.size() <= kDatedValuesRowsComputedAtOnce;
    if (!valuesCompute_->run(std::move(input), atOnce) && !computingValues_) {
        computingValues_ = true;
        showResult(xnpv_, tr("XNPV"), tr("Computing\u2026"));
        useXnpv_->setEnabled(false);
    }
}

void DatedCashFlowsSheet::showRates(const std::vector<DatedFlow>& rows, const DatedRates& rates) {
    // A result whose row list differs from rows_ belongs to an older list and is ignored.
    if (rows != rows_) return;  // a newer list is on its way
    // A result is announced through statusChanged only when it ends a wait that was announced
    // earlier; results computed at once stay silent.
    const bool announce = computingRates_;
    computingRates_ = false;
    rates_ = rates;
    const bool any = !rows_.empty();
    QString xirr;
    // The reasons for having no XIRR are checked in order: no rows, all rows on one date, amounts
    // of only one sign, then no root found.
    if (!any) {
        xirr = tr("no rows");
    } else if (rates.oneDate) {
        xirr = tr("no solution: every row is on one date, so no rate changes XNPV");
    } else if (!rates.bothSigns) {
        xirr = tr("no solution: the amounts need a positive and a negative one");
    } else if (!rates.xirr) {
        xirr = tr("no solution: no rate above −100 % zeroes XNPV");
    } else {
        xirr = tr("%1 %").arg(shownNumber(*rates.xirr));
        // When more than one rate zeroes XNPV, the note states that the XIRR shown is the
        // spreadsheets' pick.
        if (rates.rates.size() > 1) xirr += QLatin1Char(' ') + tr("(the spreadsheets' answer, nearest 10 %)");
    }
    QStringList list;
    for (const double r : rates.rates) list << tr("%1 %").arg(shownNumber(r));
    QString ratesText;
    if (rates.rates.empty()) {
        ratesText = tr("none");
    } else if (rates.rates.size() == 1) {
        ratesText = tr("one rate: %1").arg(list.join(QString()));
    } else {
        ratesText = tr("%1 rates: %2. The spreadsheets show only one of them.").arg(rates.rates.size()).arg(list.join(QStringLiteral(", ")));
    }
    showResult(xirr_, tr("XIRR"), xirr);
    showResult(ratesLine_, tr("Every rate where XNPV is zero"), ratesText);
    // XIRR can be used only when it exists and useKeys gives text for it.
    useXirr_->setEnabled(rates.xirr && !useKeys(*rates.xirr).empty());
    if (announce) emit statusChanged(tr("XIRR: %1").arg(xirr));
}

void DatedCashFlowsSheet::showValues(const ValuesInput& input, const DatedValues& values) {
    // Same staleness check as showRates. Only the rows are compared, not the rate.
    if (input.rows != rows_) return;  // a newer list is on its way
    computingValues_ = false;
    values_ = values;
    rate_ = input.rate;
    const bool any = !rows_.empty();
    QString xnpv = tr("no rows");
    // An XNPV without a value on a non-empty list means the rate was at or below −100 per cent.
    if (any && values.xnpv) {
        xnpv = tr("%1 at %2 % a year").arg(shownNumber(*values.xnpv), shownNumber(input.rate));
    } else if (any) {
        xnpv = tr("no value: a rate at or below −100 % a year discounts nothing");
    }
    QStringList samples;
    // Each sample rate is paired by index with its value to build the profile line.
    for (std::size_t k = 0; k < values.sampleRates.size(); ++k) {
        samples << tr("%1 % \u2192 %2").arg(shownNumber(values.sampleRates[k]), shownNumber(values.sampleValues[k]));
    }
    showResult(xnpv_, tr("XNPV"), xnpv);
    showResult(profile_, tr("XNPV profile"), any ? samples.join(QStringLiteral(";  ")) : tr("no rows"));
    useXnpv_->setEnabled(values.xnpv && !useKeys(*values.xnpv).empty());
}

void DatedCashFlowsSheet::pasteClipboard() {
    // Read with the bound and deadline of every paste: a clipboard of a
    // gigabyte, or an owner that never answers, is refused, not waited for.
    if (!clipboard_) clipboard_ = new ClipboardReader(this);
    clipboard_->read(static_cast<qsizetype>(kMaxPastedColumnLength), [this](const ClipboardText& read) {
        QString why;
        switch (read.outcome) {
            // Only text goes on to parsing; every other outcome ends in a refusal message below.
            case ClipboardText::Outcome::Text: offerPaste(read.text); return;
            case ClipboardText::Outcome::NoText: why = tr("the clipboard holds no text"); break;
            case ClipboardText::Outcome::TooLong: why = tr("the text is longer than %1 characters").arg(kMaxPastedColumnLength); break;
            case ClipboardText::Outcome::Unreadable: why = tr("the clipboard could not be read"); break;
            case ClipboardText::Outcome::NoAnswer:
                // Integer division turns the deadline in milliseconds into whole seconds: 1000 ms
                // gives 1 s.
                why = tr("the program holding the clipboard did not answer within %1 s").arg(ClipboardReader::kDeadlineMs / 1000);
                break;
        }
        const QString message = tr("Paste refused, rows unchanged: %1").arg(why);
        status_->setText(message);
        status_->setAccessibleName(message);
        // Besides the beep, the message goes to the status label's accessible name and to
        // statusChanged, so a refusal is also announced.
        QApplication::beep();
        emit statusChanged(message);
    });
}

void DatedCashFlowsSheet::refusePaste(const QString& why) {
    const QString message = tr("Paste refused, rows unchanged: %1").arg(why);
    status_->setText(message);
    status_->setAccessibleName(message);
    QApplication::beep();
    emit statusChanged(message);
}

std::optional<std::vector<DatedFlow>> DatedCashFlowsSheet::readPaste(const QString& text) {
    // The whole text is parsed before anything changes. A single bad line refuses the paste.
    ReadDatedRows read = readDatedRows(text.toStdString(), commaLocale(), slashOrder());
    if (!read.ok()) {
        QString message = refusalText(read.refusal);
        // The line number is added only when the refusal names one; a line of 0 gives the reason
        // alone.
        if (read.line > 0) message = tr("line %1: %2").arg(read.line).arg(message);
        refusePaste(message);
        return std::nullopt;
    }
    return std::move(read.rows);
}

void DatedCashFlowsSheet::offerPaste(const QString& text) {
    auto read = readPaste(text);
    if (!read) return;
    const int held = model_->rowCount();
    // An empty table is replaced without asking.
    if (held == 0) {
        placePasted(text, *read, PasteInto::Replace);
        return;
    }
    // Rows typed or pasted before are not thrown away unasked.
    askReplaceOrAppend(this,
                       tr("The table holds %n rows. Replace them with the %1 pasted rows, or add these after them?", nullptr, held)
                           .arg(read->size()),
                       "pasteChoice", [this, text, rows = std::move(*read)](bool append) {
                           // The lambda holds copies of the text and the parsed rows, so the
                           // user's later choice places exactly what was parsed.
                           placePasted(text, rows, append ? PasteInto::Append : PasteInto::Replace);
                       });
}

// Parses and places the text with the given mode and never asks the user. It returns false when
// the text or the resulting row count is refused.
bool DatedCashFlowsSheet::pasteText(const QString& text, PasteInto into) {
    const auto read = readPaste(text);
    return read && placePasted(text, *read, into);
}

bool DatedCashFlowsSheet::placePasted(const QString& text, const std::vector<DatedFlow>& rows, PasteInto into) {
    // Only appending can push the total over kMaxDatedRows: the rows held plus the rows pasted are
    // checked together.
    if (into == PasteInto::Append && static_cast<std::size_t>(model_->rowCount()) + rows.size() > kMaxDatedRows) {
        refusePaste(tr("with the rows already there, more than %1 rows").arg(kMaxDatedRows));
        return false;
    }
    if (into == PasteInto::Replace) {
        // replace and append both emit edited, which runs takeRows at once. The status already
        // reads "Rows in use: N" when the message below is added to it.
        model_->replace(rows);
    } else {
        model_->append(rows);
    }
    QString message = into == PasteInto::Replace ? tr("Rows pasted: %1").arg(rows.size())
                                                 : tr("Rows pasted after the others: %1").arg(rows.size());
    // A date such as 01/02/24 reads two ways: say which way it was read.
    if (text.contains(QLatin1Char('/'))) {
        message += QLatin1Char(' ') + (slashOrder() == SlashOrder::MonthDayYear
                                           ? tr("Dates with slashes read as month/day/year.")
                                           : tr("Dates with slashes read as day/month/year."));
    }
    // Matches a whole field such as "1/2/24" or "01.02.24": one or two digits, twice, then exactly
    // two digits, beginning a line or after a tab and ending at a tab or line end. "01/02/2024"
    // does not match.
    if (QRegularExpression(QStringLiteral("(^|[\\t\\n])\\d{1,2}[./]\\d{1,2}[./]\\d{2}(\\t|$)"),
                           QRegularExpression::MultilineOption).match(text).hasMatch()) {
        // The range shown runs from 1900 plus the pivot to 1999 plus the pivot.
        message += QLatin1Char(' ') + tr("Two-digit years read as %1 to %2.").arg(2000 - 100 + kTwoDigitYearPivot).arg(2000 + kTwoDigitYearPivot - 1);
    }
    status_->setText(status_->text() + QLatin1Char(' ') + message);
    status_->setAccessibleName(status_->text());
    emit statusChanged(message);
    return true;
}

QString DatedCashFlowsSheet::copyText() const {
    // Copies only the usable rows, in table order, with the localized headers. The amounts use the
    // first character of the locale's decimal point.
    return QString::fromStdString(datedRowsText(rows_, tr("Date").toStdString(), tr("Amount").toStdString(),
                                                QLocale().decimalPoint().at(0).toLatin1()));
}

// These accessors return the label texts exactly as shown.
QString DatedCashFlowsSheet::xnpvText() const { return xnpv_->text(); }
QString DatedCashFlowsSheet::xirrText() const { return xirr_->text(); }
QString DatedCashFlowsSheet::ratesText() const { return ratesLine_->text(); }
QString DatedCashFlowsSheet::statusText() const { return status_->text(); }

}  // namespace cambist
