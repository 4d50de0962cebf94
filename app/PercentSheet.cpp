/*
 * Lays out the business-percentages sheet: three SolveForms on tabs, each a column of number
 * fields, a choice of which one is computed, a result line and a Use button. Each edit to a field,
 * each change of the computed field, and construction itself call recompute. recompute reads every
 * field into a PercentInput, solves it with solvePercentForm, writes back the fields the solve
 * changed, and reports either the answer or a refusal. PercentSheet forwards each form's useValue
 * and refusal signals to the Worksheet's own.
 */
#include "PercentSheet.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FormKit.h"
#include "NumberField.h"

namespace cambist {

SolveForm::SolveForm(PercentForm form, const QStringList& names, const std::vector<double>& initial, int unknown,
                     QWidget* parent)
    : QWidget(parent), form_(form), names_(names) {
    unknown_ = choice("unknown", tr("Compute"), names, unknown);
    result_ = resultLine("solved", QString());
    use_ = new QPushButton(tr("Use"));
    use_->setObjectName(QStringLiteral("useSolved"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(tr("&Compute"), unknown_);
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        auto* field = new NumberField(names[k]);
        // initial is indexed like names, so it needs at least one value per name.
        field->showValue(initial[static_cast<std::size_t>(k)]);
        connect(field, &QLineEdit::textChanged, this, [this, k] {
            // The percentage typed last is the one a cost or price follows.
            if (form_ == PercentForm::Margin && (k == kMarginField || k == kMarkupField)) givenPercent_ = k;
            recompute();
        });
        fields_.push_back(field);
        fields->addRow(names[k], field);
    }
    layout->addLayout(fields);
    layout->addWidget(result_);
    layout->addWidget(use_, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(unknown_, &QComboBox::currentIndexChanged, this, &SolveForm::recompute);
    connect(use_, &QPushButton::clicked, this, [this] { emit useValue(QString::fromStdString(shown_.typed)); });
    // Solves once at construction, so the starting values already show a result before any edit.
    recompute();
}

void SolveForm::setUnknown(int k) { unknown_->setCurrentIndex(k); }

void SolveForm::recompute() {
    const int unknown = unknown_->currentIndex();
    PercentInput input;
    input.unknown = unknown;
    input.givenPercent = givenPercent_;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        // Only the computed field is read-only; the others turn editable again when the choice
        // moves.
        fields_[k]->setReadOnly(static_cast<int>(k) == unknown);
        input.values.push_back(fields_[k]->value());
    }
    shown_ = solvePercentForm(form_, input);
    // Every field the solve wrote shows its value, or nothing: no number a
    // failed solve no longer supports is left standing.
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        // showValue does not emit textChanged, so writing the solved values back does not start
        // another recompute.
        if (shown_.changed[k]) fields_[k]->showValue(shown_.shown[k]);
    }
    const QString name = names_[unknown];
    switch (shown_.refusal) {
        case PercentResult::Refusal::None:
            showResult(result_, name, tr("%1 = %2").arg(name, shownNumber(*shown_.shown[static_cast<std::size_t>(unknown)])));
            break;
        case PercentResult::Refusal::Missing: showResult(result_, name, tr("Type the other values.")); break;
        case PercentResult::Refusal::NoSolution: showResult(result_, name, tr("No %1 gives these values.").arg(name)); break;
    }
    // Sends the result line's own words, so the sheet says exactly what the form shows; an empty
    // string means an answer was found.
    emit refusal(shown_.refusal == PercentResult::Refusal::None ? QString() : result_->text());
    // Use stays disabled unless the solve produced a text to hand on.
    use_->setEnabled(!shown_.typed.empty());
}

QString SolveForm::resultText() const { return result_->text(); }

PercentSheet::PercentSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("percentSheet"));
    setAccessibleName(tr("Business percentages"));
    change_ = new SolveForm(PercentForm::Change, {tr("Old value"), tr("New value"), tr("Change %"), tr("Periods")},
                            {658, 700, 0, 1}, 2);
    margin_ = new SolveForm(PercentForm::Margin, {tr("Cost"), tr("Selling price"), tr("Margin %"), tr("Markup %")},
                            {100, 125, 0, 0}, 2);
    breakeven_ = new SolveForm(PercentForm::Breakeven,
                               {tr("Fixed cost"), tr("Variable cost per unit"), tr("Price per unit"), tr("Quantity"), tr("Profit")},
                               {3000, 15, 20, 0, 0}, 3);
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    // All three pages in view at once: scroll arrows would hide the third
    // behind two more Tab stops. The sheet is as wide as its tabs need.
    tabs->setUsesScrollButtons(false);
    tabs->tabBar()->setExpanding(false);
    tabs->addTab(change_, tr("Change and growth"));
    tabs->addTab(margin_, tr("Margin and markup"));
    tabs->addTab(breakeven_, tr("Breakeven"));
    layout->addWidget(tabs);
    for (SolveForm* form : {change_, margin_, breakeven_}) {
        connect(form, &SolveForm::useValue, this, &Worksheet::useValue);
        connect(form, &SolveForm::refusal, this, &Worksheet::sayRefusal);
    }
}

// The forms depend only on their own fields, so the controller's state is not read.
void PercentSheet::follow(const CalController& /*controller*/) {}

}  // namespace cambist
