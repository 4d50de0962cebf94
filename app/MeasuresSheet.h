// The cash-flow measures sheet: NPV, NFV, payback, discounted payback, IRR
// and MIRR of the calculator's list, with a reinvestment rate of its own.
#pragma once

#include <array>

#include "CashFlowMeasuresModel.h"
#include "Worksheets.h"

namespace cambist {

class NumberField;

class CashFlowMeasuresSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit CashFlowMeasuresSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    // Row r's text as shown: 0 NPV, 1 NFV, 2 payback, 3 discounted payback,
    // 4 IRR, 5 MIRR.
    QString valueText(int row) const;
    static constexpr int kRows = 6;

private:
    void recompute();
    void show();
    QString irrText(const CashFlowMeasuresResult& result);
    struct Row {
        QString name;
        QLabel* value;
        QPushButton* use;
        std::string typed;
    };
    CashFlowMeasuresModel model_;
    CashFlowMeasuresInput input_;
    std::array<Row, kRows> rows_;
    QLabel* intro_;
    NumberField* reinvest_;
};

}  // namespace cambist
