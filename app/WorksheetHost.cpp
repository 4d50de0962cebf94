#include "WorksheetHost.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <QMenu>
#include <QWidget>

#include "FormKit.h"
#include "WorksheetRegistry.h"
#include "WorksheetSwitcher.h"
#include "Worksheets.h"

namespace cambist {

WorksheetHost::WorksheetHost(QWidget* window, const CalController& controller)
    : QObject(window), window_(window), controller_(controller) {}

void WorksheetHost::addMenuEntries(QMenu* menu) {
    for (const WorksheetKind& kind : worksheetKinds()) {
        QAction* action = menu->addAction(QCoreApplication::translate("cambist::Worksheets", kind.menuText), this, [this, &kind] { open(kind); });
        if (kind.shortcutKey != Qt::Key_unknown) {
            action->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, kind.shortcutKey)));
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
    }
    // Ten sheets take Ctrl with a digit; every sheet, those after them too,
    // is found by name.
    menu->addSeparator();
    QAction* find = menu->addAction(QCoreApplication::translate("cambist::Worksheets", "&Find a worksheet\u2026"), this, [this] {
        if (const WorksheetKind* kind = chooseWorksheet(window_)) open(*kind);
    });
    find->setObjectName(QStringLiteral("findWorksheet"));
    find->setShortcut(QKeySequence(kFindWorksheetShortcut));
    find->setShortcutContext(Qt::ApplicationShortcut);
}

void WorksheetHost::placeBesideTheCalculator(QWidget* sheet) const {
    // Right of the calculator where there is room, else left of it, and
    // always inside the screen it is on, title bar and all.
    const QScreen* screen = window_->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect calculator = window_->frameGeometry();
    const int frame = std::max(0, window_->frameGeometry().height() - window_->geometry().height());
    QSize size = sheet->size().boundedTo(QSize(room.width(), std::max(1, room.height() - frame)));
    sheet->resize(size);
    int x = calculator.right() + 1;
    if (x + size.width() > room.right()) x = calculator.left() - size.width();
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() - size.width()));
    const int y = std::clamp(calculator.top(), room.top(), std::max(room.top(), room.bottom() - size.height() - frame));
    sheet->move(x, y);
}

void WorksheetHost::open(const WorksheetKind& kind) {
    Worksheet*& sheet = sheets_[&kind];
    if (!sheet) {
        sheet = kind.make(window_);
        // What a sheet computes reaches the calculator as typed keys.
        connect(sheet, &Worksheet::useValue, this, &WorksheetHost::useValue);
        connect(sheet, &Worksheet::pressKeys, this, &WorksheetHost::pressKeys);
        connect(sheet, &Worksheet::statusChanged, this, &WorksheetHost::statusChanged);
        sheet->setWindowFlag(Qt::Window);
        sheet->setWindowIcon(window_->windowIcon());
        sheet->resize(kind.size);
        placeBesideTheCalculator(sheet);
        // Escape and Ctrl+W close a sheet, as they close a dialog.
        auto* close = new QAction(sheet);
        close->setShortcuts(QList<QKeySequence>{QKeySequence(Qt::Key_Escape)} + closeKeys());
        close->setShortcutContext(Qt::WindowShortcut);
        connect(close, &QAction::triggered, sheet, &QWidget::close);
        sheet->addAction(close);
        // Return and Enter press the focused button, as Space does.
        sheet->installEventFilter(this);
    }
    sheet->setWindowTitle(kind.translatedTitle());
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
    sheet->follow(controller_);
}

bool WorksheetHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        for (const auto& [kind, sheet] : sheets_) {
            if (sheet == watched) emit sheetClosed(kind->translatedTitle());
        }
    }
    // A button leaves Return to its window outside a dialog: here it
    // arrives at the sheet, and presses the button that has the focus.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* sheet = qobject_cast<QWidget*>(watched);
        auto* button = sheet ? qobject_cast<QPushButton*>(sheet->focusWidget()) : nullptr;
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (button && enter && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WorksheetHost::follow() {
    for (const auto& [kind, sheet] : sheets_) {
        if (sheet->isVisible()) sheet->follow(controller_);
    }
}

void WorksheetHost::refreshShown() {
    for (const auto& [kind, sheet] : sheets_) sheet->showAgain();
}

Worksheet* WorksheetHost::sheet(std::string_view id) const {
    const WorksheetKind* kind = findWorksheetKind(id);
    const auto it = kind ? sheets_.find(kind) : sheets_.end();
    return it == sheets_.end() ? nullptr : it->second;
}

}  // namespace cambist
