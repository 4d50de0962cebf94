// The business percentages sheet's view: three forms bound to
// worksheets/PercentModel.
#pragma once

#include <vector>

#include "PercentModel.h"
#include "Worksheets.h"

class QComboBox;

namespace cambist {

class NumberField;

// One value computed from the others: the fields, a choice of which is
// computed, and a Use for it.
class SolveForm final : public QWidget {
    Q_OBJECT
public:
    SolveForm(PercentForm form, const QStringList& names, const std::vector<double>& initial, int unknown,
              QWidget* parent = nullptr);
    QString resultText() const;
    NumberField* field(int k) const { return fields_[static_cast<std::size_t>(k)]; }
    void setUnknown(int k);
    // Solves and shows again.
    void recompute();

signals:
    void useValue(const QString& text);
    // Why the form has no answer; empty when it has one.
    void refusal(const QString& why);

private:
    PercentForm form_;
    QStringList names_;
    std::vector<NumberField*> fields_;
    QComboBox* unknown_;
    QLabel* result_;
    QPushButton* use_;
    int givenPercent_ = kMarginField;
    PercentResult shown_;
};

class PercentSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit PercentSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    void showAgain() override {
        for (SolveForm* form : {change_, margin_, breakeven_}) form->recompute();
    }
    SolveForm* change() const { return change_; }
    SolveForm* margin() const { return margin_; }
    SolveForm* breakeven() const { return breakeven_; }

private:
    SolveForm* change_;
    SolveForm* margin_;
    SolveForm* breakeven_;
};

}  // namespace cambist
