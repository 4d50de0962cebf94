// The dates sheet's view: binds its fields to worksheets/DatesModel.
#pragma once

#include "DatesModel.h"
#include "Worksheets.h"

class QComboBox;

namespace cambist {

class DateField;
class NumberField;

class DatesSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit DatesSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    void showAgain() override { recompute(); }
    QString resultText() const;
    // Why the model gives no answer, in the user's language.
    static QString refusalText(DatesRefusal refusal);

private:
    void recompute();
    DateField* first_;
    DateField* second_;
    NumberField* days_;
    QComboBox* compute_;
    QLabel* result_;
    QLabel* conventions_;
    QPushButton* useDays_;
    DatesResult shown_;
};

}  // namespace cambist
