// Every worksheet, one row each: the menu, the shortcuts, the window that
// opens and follows them, the Use wiring and the screenshot tool are all
// built from this table. A new sheet is its finance functions, its model in
// worksheets/, its view, its tests, one row here and its translations.
#pragma once

#include <QKeySequence>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <span>
#include <string_view>

class QWidget;

namespace cambist {

class Worksheet;

struct WorksheetKind {
    const char* id;        // how the screenshot tool and the tests name it
    const char* title;     // its window title, translated in "cambist::Worksheets"
    const char* menuText;  // its menu entry, with its accelerator
    Qt::Key shortcutKey;   // opened by Ctrl with this key, from any Cambist window; Qt::Key_unknown for none
    const char* modelTests;  // the test suite of its model (the tests check every sheet has one)
    QSize size;            // its window's first size
    Worksheet* (*make)(QWidget* parent);

    QString translatedTitle() const;
};

std::span<const WorksheetKind> worksheetKinds();

// Opens the switcher that finds any sheet by name.
inline constexpr QKeyCombination kFindWorksheetShortcut{Qt::ControlModifier, Qt::Key_K};

// The kind called id, or null.
const WorksheetKind* findWorksheetKind(std::string_view id);

}  // namespace cambist
