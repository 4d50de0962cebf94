// The bond sheet's view: binds its fields to worksheets/BondModel.
#pragma once

#include "BondModel.h"
#include "Worksheets.h"

class QComboBox;

namespace cambist {

class DateField;
class NumberField;
class RowsModel;

// A worksheet whose fields stay bound to the bond model, and which recomputes its result after
// every edit.
class BondSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit BondSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    // Recomputes from the fields as they stand, for example after the chosen decimals change.
    void showAgain() override { recompute(); }
    QString resultText() const;
    int couponRows() const;
    // Static, so the refusal text can be produced without a sheet.
    static QString refusalText(const BondSheetResult& result);

private:
    void recompute();
    DateField* settlement_;
    DateField* redemption_;
    NumberField* coupon_;
    NumberField* redemptionValue_;
    QComboBox* basis_;
    QComboBox* frequency_;
    QComboBox* compute_;
    NumberField* yield_;
    NumberField* price_;
    QLabel* result_;
    RowsModel* coupons_;
    QPushButton* useComputed_;
    // The last computed result, which the Use button reads.
    BondSheetResult shown_;
};

}  // namespace cambist
