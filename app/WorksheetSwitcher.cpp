/*
 * Runs a modal dialog that lists every registry worksheet's translated title, narrows the list as
 * the user types into a field above it, and returns the kind chosen. Rows are added in registry
 * order and are only ever hidden, never removed, so a row's index maps straight back into
 * worksheetKinds. Up and Down typed in the filter are forwarded to the list, so a sheet is chosen
 * without moving the focus. Open, Cancel and activating a row end the dialog.
 */
#include "WorksheetSwitcher.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "WorksheetRegistry.h"

namespace cambist {

namespace {

// Up and Down in the filter move through the list, so the hands stay on
// the keys that type.
class FilterField final : public QLineEdit {
public:
    FilterField(QListWidget* list, QWidget* parent) : QLineEdit(parent), list_(list) {}

protected:
    // The same event object goes to the list and the line edit never sees it; every other key
    // edits the text as usual.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
            QCoreApplication::sendEvent(list_, event);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    QListWidget* list_;
};

}  // namespace

const WorksheetKind* chooseWorksheet(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("worksheetSwitcher"));
    dialog.setWindowTitle(QCoreApplication::translate("cambist::WorksheetSwitcher", "Find a worksheet"));
    // The list gets its parent when the layout puts it into the dialog, and the dialog on the
    // stack deletes it on return, after its current row has been read.
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("worksheetList"));
    list->setAccessibleName(QCoreApplication::translate("cambist::WorksheetSwitcher", "Worksheets"));
    auto* filter = new FilterField(list, &dialog);
    filter->setObjectName(QStringLiteral("worksheetFilter"));
    filter->setAccessibleName(QCoreApplication::translate("cambist::WorksheetSwitcher", "Part of the worksheet's name"));
    filter->setPlaceholderText(QCoreApplication::translate("cambist::WorksheetSwitcher", "Type part of a name"));
    auto* label = new QLabel(QCoreApplication::translate("cambist::WorksheetSwitcher", "&Worksheet"));
    label->setBuddy(filter);
    const auto kinds = worksheetKinds();
    for (const WorksheetKind& kind : kinds) list->addItem(kind.translatedTitle());
    list->setCurrentRow(0);
    // Shows the sheets whose name holds the text, the first of them chosen.
    QObject::connect(filter, &QLineEdit::textChanged, list, [list](const QString& text) {
        // Typing "dat" hides every title without "dat" in any case and makes the first shown row
        // current; when nothing matches, first stays -1 and no row is current.
        int first = -1;
        for (int row = 0; row < list->count(); ++row) {
            const bool shown = list->item(row)->text().contains(text.trimmed(), Qt::CaseInsensitive);
            list->item(row)->setHidden(!shown);
            if (shown && first < 0) first = row;
        }
        list->setCurrentRow(first);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(filter);
    layout->addWidget(list);
    layout->addWidget(buttons);
    filter->setFocus();
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    const int row = list->currentRow();
    // A cancelled dialog, no current row, or a current row that is hidden gives null, so Open with
    // nothing matching opens nothing.
    if (row < 0 || list->item(row)->isHidden()) return nullptr;
    // Valid because a row's index is always its registry index.
    return &kinds[static_cast<std::size_t>(row)];
}

}  // namespace cambist
