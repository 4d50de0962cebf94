// The cash-flow measures sheet: NPV, NFV, payback, discounted payback, IRR
// and MIRR of the calculator's list, with a reinvestment rate of its own.
#pragma once

#include <array>
#include <memory>

#include "BackgroundCompute.h"
#include "CashFlowMeasuresModel.h"
#include "Worksheets.h"

namespace cambist {

class NumberField;

class CashFlowMeasuresSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit CashFlowMeasuresSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    void showAgain() override { recompute(); }
    // Row r's text as shown: 0 NPV, 1 NFV, 2 payback, 3 discounted payback,
    // 4 IRR, 5 MIRR.
    QString valueText(int row) const;
    static constexpr int kRows = 6;
    // Whether a long list's measures are being computed away from the keys.
    bool isComputing() const { return computing_; }

private:
    void recompute();
    void show(const CashFlowMeasuresInput& input, const CashFlowMeasuresResult& result);
    QString irrText(const CashFlowMeasuresInput& input, const CashFlowMeasuresResult& result);
    struct Row {
        QString name;
        QLabel* value;
        QPushButton* use;
        std::string typed;
    };
    CashFlowMeasuresInput input_;           // the newest input
    std::optional<CashFlowMeasuresInput> requested_;  // the input last sent to be computed
    bool computing_ = false;
    std::unique_ptr<BackgroundCompute<CashFlowMeasuresInput, CashFlowMeasuresResult>> compute_;
    std::array<Row, kRows> rows_;
    QLabel* intro_;
    NumberField* discount_;
    NumberField* reinvest_;
    double calculatorIy_ = 0;
    bool rateTaken_ = false;
};

}  // namespace cambist
