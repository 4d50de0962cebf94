// The dated cash flows sheet: its own list of (date, amount) rows, edited in
// place, copied and pasted as tab-separated text; XNPV at a rate, XIRR, and
// every rate where XNPV is zero.
#pragma once

#include <vector>

#include "DatedCashFlowsModel.h"
#include "Worksheets.h"

class QTableWidget;

namespace cambist {

class NumberField;

class DatedCashFlowsSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit DatedCashFlowsSheet(QWidget* parent = nullptr);
    // The sheet owns its rows; the calculator is not read.
    void follow(const CalController& controller) override;

    // Replaces the rows by a tab-separated text; a refused text changes
    // nothing and says which line and why (also to a screen reader).
    bool pasteText(const QString& text);
    QString copyText() const;
    const std::vector<DatedFlow>& rows() const { return rows_; }
    QString xnpvText() const;
    QString xirrText() const;
    QString ratesText() const;
    QString statusText() const;

private:
    void addRow();
    void removeRows();
    void readTable();
    void recompute();
    void fillTable(const std::vector<DatedFlow>& rows);

    std::vector<DatedFlow> rows_;
    DatedResult result_;
    QTableWidget* table_;
    QLabel* status_;
    NumberField* rate_;
    QLabel* xnpv_;
    QLabel* xirr_;
    QLabel* rates_;
    QLabel* profile_;
    QPushButton* useXnpv_;
    QPushButton* useXirr_;
    bool filling_ = false;
};

}  // namespace cambist
