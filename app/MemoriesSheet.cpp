/*
 * Lists the memories and acts on the selected one. follow copies the controller's memories when
 * they differ, and showAgain rebuilds the lines and the table from that copy. The buttons act on
 * the current row: Use emits its typed text, while Clear and Clear all send keys to the
 * calculator.
 */
#include "MemoriesSheet.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "CalController.h"
#include "FormKit.h"
#include "NumberField.h"

namespace cambist {

MemoriesSheet::MemoriesSheet(QWidget* parent) : Worksheet(parent) {
    setObjectName(QStringLiteral("memories"));
    setAccessibleName(tr("Memories"));
    auto* layout = new QVBoxLayout(this);
    rows_ = new RowsModel({tr("Memory"), tr("Value")}, this);
    view_ = rowsView(rows_, "memoryRows", tr("Memories M0 to M9"));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(view_, 1);
    use_ = button(tr("&Use"), "useMemory");
    clear_ = button(tr("&Clear"), "clearMemory");
    QPushButton* clearAll = button(tr("Clear &all"), "clearAllMemories");
    layout->addLayout(buttonRow({use_, clear_, clearAll}));
    connect(use_, &QPushButton::clicked, this, [this] {
        const int k = selected();
        // With no selection, or a memory with nothing a key could type, Use does nothing.
        if (k >= 0 && !lines_[static_cast<std::size_t>(k)].typed.empty()) {
            emit useValue(QString::fromStdString(lines_[static_cast<std::size_t>(k)].typed));
        }
    });
    // Activating a row, by double click or Enter, works as Use.
    connect(view_, &QAbstractItemView::activated, use_, &QPushButton::click);
    // Clearing is the calculator's work: the sheet sends its keys.
    connect(clear_, &QPushButton::clicked, this, [this] {
        const int k = selected();
        if (k >= 0) emit pressKeys(QString::fromStdString(lines_[static_cast<std::size_t>(k)].clear));
    });
    connect(clearAll, &QPushButton::clicked, this, [this] { emit pressKeys(QLatin1String(kClearAllMemoriesKeys)); });
    // memories_ starts at all zeros, so the table has its rows before the first one is selected.
    showAgain();
    selectMemory(0);
}

void MemoriesSheet::follow(const CalController& controller) {
    // Unchanged memories leave the table and the selection as they are.
    if (controller.memories() == memories_) return;
    memories_ = controller.memories();
    // The current row is read before the rows are rebuilt and selected again afterwards, so the
    // same memory stays selected.
    const int keep = selected();
    showAgain();
    if (keep >= 0) selectMemory(keep);
}

void MemoriesSheet::showAgain() {
    lines_ = memoryLines(memories_);
    rows_->show(static_cast<int>(lines_.size()), [this](int row, int column) {
        const MemoryLine& line = lines_[static_cast<std::size_t>(row)];
        return column == 0 ? QString::fromStdString(line.name) : shownNumber(line.value);
    });
}

// -1 means no row is current.
int MemoriesSheet::selected() const { return view_->currentIndex().isValid() ? view_->currentIndex().row() : -1; }

void MemoriesSheet::selectMemory(int memory) { view_->setCurrentIndex(rows_->index(memory, 0)); }

QString MemoriesSheet::valueText(int memory) const {
    // at() throws for a memory outside the lines.
    return shownNumber(lines_.at(static_cast<std::size_t>(memory)).value);
}

}  // namespace cambist
