// The interest conversion sheet: a nominal annual rate and the effective
// rate it gives, for a number of compoundings a year or continuously.
#pragma once

#include "InterestConversionModel.h"
#include "Worksheets.h"

class QCheckBox;

namespace cambist {

class NumberField;

class InterestConversionSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit InterestConversionSheet(QWidget* parent = nullptr);
    // The sheet owns its inputs: the calculator's registers are read only
    // when the user asks for them.
    void follow(const CalController& controller) override;
    void showAgain() override { showModel(); }
    const InterestConversionModel& model() const { return model_; }
    QString statement() const;

private:
    void takeNominal();
    void takeEffective();
    void takeCompoundings();
    // Shows the model in every field but the one being typed in.
    void showModel(const NumberField* typing = nullptr);

    InterestConversionModel model_;
    const CalController* controller_ = nullptr;
    NumberField* nominal_;
    NumberField* effective_;
    NumberField* compoundings_;
    QCheckBox* continuous_;
    QPushButton* useNominal_;
    QPushButton* useEffective_;
    QLabel* statement_;
};

}  // namespace cambist
