/*
 * Shows the depreciation worksheet. A method choice, five number fields and a year spin box feed
 * computeDepreciation, whose DepreciationSheetResult is kept in shown_ and drives the result line,
 * the schedule table and the use button. Each edit of a field, the method or the year runs
 * recompute, so after the constructor's first call shown_ follows the latest inputs. The schedule
 * sits in a RowsModel filled through a per-cell callback, and the copy button puts that model's
 * tab-separated text on the clipboard. refusalText maps a missing input or a model refusal to the
 * message used both by sayRefusal and by the result line.
 */
#include "DepreciationSheet.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "FormKit.h"
#include "NumberField.h"

namespace cambist {

QString DepreciationSheet::refusalText(const DepreciationSheetResult& r) {
    // A missing input is checked before the refusal code, so it wins over whatever refusal the
    // model set.
    if (r.missing) return tr("Type the cost, salvage, life, starting month and factor.");
    switch (r.refusal) {
        case DepreciationRefusal::None: break;
        case DepreciationRefusal::NotFinite: return tr("Type the cost, salvage, life, starting month and factor.");
        case DepreciationRefusal::Life:
            // The upper bound is kMaxDepreciationLife, written in the current locale with no
            // decimals.
            return tr("The life must be above 0 and at most %1 years.").arg(QLocale().toString(kMaxDepreciationLife, 'f', 0));
        // The bound excludes 13 itself, matching the field's "1 to 12.99" name.
        case DepreciationRefusal::StartMonth: return tr("The starting month must be from 1 to below 13.");
        case DepreciationRefusal::NegativeCost: return tr("The cost cannot be below 0.");
        case DepreciationRefusal::NegativeSalvage: return tr("The salvage value cannot be below 0.");
        case DepreciationRefusal::SalvageAboveCost: return tr("The salvage value cannot be above the cost.");
        case DepreciationRefusal::Factor: return tr("The declining balance factor must be above 0 %.");
    }
    return {};
}

DepreciationSheet::DepreciationSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("depreciationSheet"));
    setAccessibleName(tr("Depreciation"));
    // The item order must match DepreciationMethod, because recompute casts the index straight to
    // that enum; index 2, declining balance, is the default.
    method_ = choice("method", tr("Method"),
                     {tr("Straight line"), tr("Sum of the years' digits"), tr("Declining balance"),
                      tr("Declining balance, then straight line")},
                     2);
    factor_ = numberField(tr("Declining balance factor, percent"), "factor", QStringLiteral("200"));
    cost_ = numberField(tr("Cost"), "cost", QStringLiteral("10000"));
    salvage_ = numberField(tr("Salvage value"), "salvage", QStringLiteral("500"));
    life_ = numberField(tr("Life in years"), "life", QStringLiteral("5"));
    month_ = numberField(tr("Starting month, 1 to 12.99"), "startMonth", QStringLiteral("1"));
    year_ = new QSpinBox;
    year_->setObjectName(QStringLiteral("year"));
    year_->setAccessibleName(tr("Year"));
    // The range allows one year more than kMaxDepreciationLife; the chosen year is passed to the
    // model, and the result names r.chosen.
    year_->setRange(1, static_cast<int>(kMaxDepreciationLife) + 1);
    result_ = resultLine("depreciationResult", tr("Depreciation"));
    useDepreciation_ = button(tr("Use the depreciation"), "useDepreciation");
    QPushButton* copy = button(tr("Copy schedule"), "copyDepreciation");
    // The four headers fix the column count that the cell callback in recompute serves.
    schedule_ = new RowsModel({tr("Year"), tr("Depreciation"), tr("Book value"), tr("Depreciable value")}, this);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(grid)
        .add(0, 0, tr("&Method"), method_)
        .add(0, 1, tr("&Factor %"), factor_)
        .add(1, 0, tr("&Cost"), cost_)
        .add(1, 1, tr("&Salvage"), salvage_)
        .add(2, 0, tr("&Life"), life_)
        .add(2, 1, tr("Start &month"), month_)
        .add(3, 0, tr("&Year"), year_);
    layout->addLayout(grid);
    layout->addWidget(result_);
    layout->addLayout(buttonRow({useDepreciation_, copy}));
    // Stretch factor 1 gives the schedule the spare height.
    layout->addWidget(rowsView(schedule_, "depreciationSchedule", tr("Depreciation schedule")), 1);

    for (NumberField* field : {factor_, cost_, salvage_, life_, month_}) {
        connect(field, &QLineEdit::textChanged, this, &DepreciationSheet::recompute);
    }
    connect(method_, &QComboBox::currentIndexChanged, this, &DepreciationSheet::recompute);
    connect(year_, &QSpinBox::valueChanged, this, &DepreciationSheet::recompute);
    // Sends the typed text from the last recompute; the button is enabled only when that text
    // exists and the result was ok.
    connect(useDepreciation_, &QPushButton::clicked, this, [this] { emit useValue(QString::fromStdString(shown_.typed)); });
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(schedule_->tabSeparated()); });
    recompute();
}

void DepreciationSheet::follow(const CalController& /*controller*/) {}

void DepreciationSheet::recompute() {
    const auto method = static_cast<DepreciationMethod>(method_->currentIndex());
    // The factor stays in the input even when disabled; only the enabled state follows usesFactor.
    factor_->setEnabled(usesFactor(method));
    shown_ = computeDepreciation({method, cost_->value(), salvage_->value(), life_->value(), month_->value(),
                                  factor_->value(), year_->value()});
    const DepreciationSheetResult& r = shown_;
    useDepreciation_->setEnabled(r.ok() && !r.typed.empty());
    sayRefusal(r.ok() ? QString() : refusalText(r));
    if (!r.ok()) {
        // Zero rows and no callback empty the table on refusal.
        schedule_->show(0, {});
        showResult(result_, tr("Depreciation"), refusalText(r));
        return;
    }
    // r.chosen is read only after ok(); it is the model's index into years for the selected year.
    const DepreciationYear& chosen = r.years[static_cast<std::size_t>(r.chosen)];
    showResult(result_, tr("Depreciation"),
               tr("Year %1: depreciation %2, remaining book value %3, remaining depreciable value %4.")
                   .arg(chosen.year)
                   .arg(shownNumber(chosen.depreciation), shownNumber(chosen.bookValue), shownNumber(chosen.depreciable)));
    // The init-capture copies the years vector, so the table's cell callback keeps its own rows
    // after shown_ is replaced.
    schedule_->show(static_cast<int>(r.years.size()), [years = r.years](int row, int column) {
        const DepreciationYear& y = years[static_cast<std::size_t>(row)];
        switch (column) {
            case 0: return QString::number(y.year);
            case 1: return shownNumber(y.depreciation);
            case 2: return shownNumber(y.bookValue);
            default: return shownNumber(y.depreciable);
        }
    });
}

QString DepreciationSheet::resultText() const { return result_->text(); }
// The schedule's current row count, zero after a refusal.
int DepreciationSheet::scheduleRows() const { return schedule_->rowCount(); }

}  // namespace cambist
