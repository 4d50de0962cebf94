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
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "CalController.h"
#include "Dates.h"
#include "FormKit.h"
#include "NumberField.h"
#include "UseKeys.h"
#include "NumberText.h"

namespace cambist {

namespace {

bool commaLocale() { return QLocale().decimalPoint() == QLatin1String(","); }

QString refusalText(DatedRefusal why) {
    switch (why) {
        case DatedRefusal::None: break;
        case DatedRefusal::NotADate: return DatedCashFlowsSheet::tr("not a date (YYYY-MM-DD)");
        case DatedRefusal::NotAnAmount: return DatedCashFlowsSheet::tr("not an amount");
        case DatedRefusal::PointAndComma: return DatedCashFlowsSheet::tr("both a point and a comma");
        case DatedRefusal::TooManyFields: return DatedCashFlowsSheet::tr("more than a date and an amount");
        case DatedRefusal::TooManyRows: return DatedCashFlowsSheet::tr("more than %1 rows").arg(kMaxDatedRows);
        case DatedRefusal::NoRows: return DatedCashFlowsSheet::tr("no rows");
    }
    return {};
}

QString amountText(double x) {
    QString text = shownNumber(x);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

}  // namespace

DatedCashFlowsSheet::DatedCashFlowsSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("datedCashFlows"));
    setAccessibleName(tr("Dated cash flows"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Cash flows at dates (YYYY-MM-DD), valued on a 365-day year from the earliest date, "
                                "as the spreadsheets' XNPV and XIRR. Rows on one date add up. Type in the table, "
                                "or paste date and amount columns from a spreadsheet."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    table_ = new QTableWidget(0, 2);
    table_->setObjectName(QStringLiteral("datedRows"));
    table_->setAccessibleName(tr("Dated cash flows"));
    table_->setHorizontalHeaderLabels({tr("Date"), tr("Amount")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Tab moves on to the buttons rather than through every cell.
    table_->setTabKeyNavigation(false);
    layout->addWidget(table_, 1);
    connect(table_, &QTableWidget::cellChanged, this, [this] {
        if (!filling_) readTable();
    });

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
            [this] { pasteText(QGuiApplication::clipboard()->text()); });
    layout->addLayout(buttons);
    // Ctrl+C and Ctrl+V anywhere in the sheet copy and paste the rows.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(copyText()); });
    table_->addAction(copy);
    auto* paste = new QAction(this);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(paste, &QAction::triggered, this, [this] { pasteText(QGuiApplication::clipboard()->text()); });
    table_->addAction(paste);

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("datedStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* grid = new QGridLayout;
    rate_ = new NumberField(tr("Rate, percent a year"));
    rate_->setObjectName(QStringLiteral("datedRate"));
    rate_->setText(QStringLiteral("10"));
    auto* rateLabel = new QLabel(tr("R&ate % a year"));
    rateLabel->setBuddy(rate_);
    connect(rate_, &QLineEdit::textChanged, this, &DatedCashFlowsSheet::recompute);
    grid->addWidget(rateLabel, 0, 0);
    grid->addWidget(rate_, 0, 1);
    const auto valueLabel = [](const char* name) { return resultLine(name, QString()); };
    xnpv_ = valueLabel("xnpv");
    xirr_ = valueLabel("xirr");
    rates_ = valueLabel("xirrRates");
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
    grid->addWidget(rates_, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Profile")), 4, 0);
    grid->addWidget(profile_, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    const auto typed = [](double x) { return QString::fromStdString(useKeys(x)); };
    connect(useXnpv_, &QPushButton::clicked, this, [this, typed] { if (result_.xnpv) emit useValue(typed(*result_.xnpv)); });
    connect(useXirr_, &QPushButton::clicked, this, [this, typed] {
        if (result_.xirr) emit useValue(typed(*result_.xirr));
    });
    recompute();
}

void DatedCashFlowsSheet::follow(const CalController& /*controller*/) {}

void DatedCashFlowsSheet::fillTable(const std::vector<DatedFlow>& rows) {
    filling_ = true;
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const DatedFlow& row = rows[static_cast<std::size_t>(r)];
        table_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(isoFromDays(row.day))));
        auto* amount = new QTableWidgetItem(amountText(row.amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(r, 1, amount);
    }
    filling_ = false;
    readTable();
}

void DatedCashFlowsSheet::addRow() {
    // The next row a year after the last, or today.
    const int r = table_->rowCount();
    QString date = QDate::currentDate().toString(Qt::ISODate);
    if (!rows_.empty()) date = QString::fromStdString(isoFromDays(rows_.back().day + 365));
    filling_ = true;
    table_->insertRow(r);
    table_->setItem(r, 0, new QTableWidgetItem(date));
    auto* amount = new QTableWidgetItem(QStringLiteral("0"));
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(r, 1, amount);
    filling_ = false;
    table_->setCurrentCell(r, 1);
    readTable();
}

void DatedCashFlowsSheet::removeRows() {
    QList<int> selected;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        if (!selected.contains(index.row())) selected << index.row();
    }
    if (selected.isEmpty() && table_->currentRow() >= 0) selected << table_->currentRow();
    std::sort(selected.begin(), selected.end(), std::greater<>());
    for (const int r : selected) table_->removeRow(r);
    readTable();
}

void DatedCashFlowsSheet::readTable() {
    rows_.clear();
    QStringList problems;
    const bool comma = commaLocale();
    for (int r = 0; r < table_->rowCount(); ++r) {
        QTableWidgetItem* dateItem = table_->item(r, 0);
        QTableWidgetItem* amountItem = table_->item(r, 1);
        const QString dateText = dateItem ? dateItem->text().trimmed() : QString();
        const QString amountText = amountItem ? amountItem->text().trimmed() : QString();
        if (dateText.isEmpty() && amountText.isEmpty()) continue;
        const auto day = daysFromIso(dateText.toStdString());
        DatedRefusal why = DatedRefusal::None;
        const auto amount = readAmount(amountText.toStdString(), comma, &why);
        const auto mark = [](QTableWidgetItem* item, bool bad, const QString& problem) {
            if (!item) return;
            item->setData(Qt::ForegroundRole, bad ? QVariant(QColor(Qt::red)) : QVariant());
            item->setToolTip(bad ? problem : QString());
        };
        const QString dateProblem = tr("Row %1: %2").arg(r + 1).arg(refusalText(DatedRefusal::NotADate));
        const QString amountProblem = tr("Row %1: %2").arg(r + 1).arg(refusalText(why));
        filling_ = true;
        mark(dateItem, !day, dateProblem);
        mark(amountItem, !amount, amountProblem);
        filling_ = false;
        if (!day) problems << dateProblem;
        if (!amount) problems << amountProblem;
        if (day && amount) rows_.push_back({*day, *amount});
    }
    const QString text = problems.isEmpty()
                             ? tr("Rows in use: %1.").arg(rows_.size())
                             : tr("Left out: %1").arg(problems.join(QStringLiteral("; ")));
    status_->setText(text);
    status_->setAccessibleName(text);
    recompute();
}

void DatedCashFlowsSheet::recompute() {
    const double rate = rate_->value().value_or(0);
    result_ = computeDated(rows_, rate);
    const bool any = !rows_.empty();
    QString xnpv = tr("no rows");
    if (any && result_.xnpv) {
        xnpv = tr("%1 at %2 % a year").arg(shownNumber(*result_.xnpv), shownNumber(rate));
    } else if (any) {
        xnpv = tr("no value: a rate at or below −100 % a year discounts nothing");
    }
    QString xirr;
    if (!any) {
        xirr = tr("no rows");
    } else if (result_.oneDate) {
        xirr = tr("no solution: every row is on one date, so no rate changes XNPV");
    } else if (!result_.bothSigns) {
        xirr = tr("no solution: the amounts need a positive and a negative one");
    } else if (!result_.xirr) {
        xirr = tr("no solution: no rate above −100 % zeroes XNPV");
    } else {
        xirr = tr("%1 %").arg(shownNumber(*result_.xirr));
        if (result_.rates.size() > 1) xirr += QLatin1Char(' ') + tr("(the spreadsheets' answer, nearest 10 %)");
    }
    QStringList rates;
    for (const double r : result_.rates) rates << tr("%1 %").arg(shownNumber(r));
    QString ratesText;
    if (result_.rates.empty()) {
        ratesText = tr("none");
    } else if (result_.rates.size() == 1) {
        ratesText = tr("one rate: %1").arg(rates.join(QString()));
    } else {
        ratesText = tr("%1 rates: %2. The spreadsheets show only one of them.").arg(result_.rates.size()).arg(rates.join(QStringLiteral(", ")));
    }
    QStringList samples;
    for (std::size_t k = 0; k < result_.sampleRates.size(); ++k) {
        samples << tr("%1 % \u2192 %2").arg(shownNumber(result_.sampleRates[k]), shownNumber(result_.sampleValues[k]));
    }
    const auto show = [](QLabel* label, const QString& name, const QString& text) { showResult(label, name, text); };
    show(xnpv_, tr("XNPV"), xnpv);
    show(xirr_, tr("XIRR"), xirr);
    show(rates_, tr("Every rate where XNPV is zero"), ratesText);
    show(profile_, tr("XNPV profile"), any ? samples.join(QStringLiteral(";  ")) : tr("no rows"));
    useXnpv_->setEnabled(result_.xnpv && !useKeys(*result_.xnpv).empty());
    useXirr_->setEnabled(result_.xirr && !useKeys(*result_.xirr).empty());
}

bool DatedCashFlowsSheet::pasteText(const QString& text) {
    const ReadDatedRows read = readDatedRows(text.toStdString(), commaLocale());
    if (!read.ok()) {
        QString message = refusalText(read.refusal);
        if (read.line > 0) message = tr("line %1: %2").arg(read.line).arg(message);
        message = tr("Paste refused, rows unchanged: %1").arg(message);
        status_->setText(message);
        status_->setAccessibleName(message);
        QApplication::beep();
        emit statusChanged(message);
        return false;
    }
    fillTable(read.rows);
    emit statusChanged(tr("Rows pasted: %1").arg(read.rows.size()));
    return true;
}

QString DatedCashFlowsSheet::copyText() const {
    return QString::fromStdString(datedRowsText(rows_, tr("Date").toStdString(), tr("Amount").toStdString(),
                                                QLocale().decimalPoint().at(0).toLatin1()));
}

QString DatedCashFlowsSheet::xnpvText() const { return xnpv_->text(); }
QString DatedCashFlowsSheet::xirrText() const { return xirr_->text(); }
QString DatedCashFlowsSheet::ratesText() const { return rates_->text(); }
QString DatedCashFlowsSheet::statusText() const { return status_->text(); }

}  // namespace cambist
