// The memories sheet: M0-M9 with their values, Use for the selected one,
// and keys that clear one or all (sent to the calculator as its keys).
#pragma once

#include <array>

#include "MemoriesModel.h"
#include "Worksheets.h"

class QTableView;

namespace cambist {

class RowsModel;

class MemoriesSheet final : public Worksheet {
    Q_OBJECT
public:
    explicit MemoriesSheet(QWidget* parent = nullptr);
    void follow(const CalController& controller) override;
    void showAgain() override;
    // A memory's value as shown ("M3" → "5").
    QString valueText(int memory) const;
    void selectMemory(int memory);

private:
    int selected() const;
    std::array<double, 10> memories_{};
    std::vector<MemoryLine> lines_;
    RowsModel* rows_;
    QTableView* view_;
    QPushButton* use_;
    QPushButton* clear_;
};

}  // namespace cambist
