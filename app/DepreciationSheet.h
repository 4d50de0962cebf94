// The depreciation sheet's view: binds its fields to
// worksheets/DepreciationModel.
#pragma once

#include "DepreciationModel.h"
#include "Worksheets.h"

// Forward declarations are enough because the header holds only pointers to these types.
class QComboBox;

namespace cambist {

class NumberField;
class RowsModel;

class DepreciationSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit DepreciationSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    void showAgain() override { recompute(); }
    QString resultText() const;
    int scheduleRows() const;
    // Takes the whole result rather than the refusal code, because a missing input is reported
    // ahead of any refusal.
    static QString refusalText(const DepreciationSheetResult& result);

private:
    void recompute();
    QComboBox* method_;
    NumberField* factor_;
    NumberField* cost_;
    NumberField* salvage_;
    NumberField* life_;
    NumberField* month_;
    // The year whose row the result line describes; its value goes to the model with the other
    // inputs.
    QSpinBox* year_;
    QLabel* result_;
    RowsModel* schedule_;
    QPushButton* useDepreciation_;
    // The result of the last recompute; the use button emits its typed text.
    DepreciationSheetResult shown_;
};

}  // namespace cambist
