// Find a worksheet by typing part of its name: every sheet of the registry,
// with or without a shortcut of its own, is two keys and a few letters away.
#pragma once

class QWidget;

namespace cambist {

struct WorksheetKind;

// The sheet chosen, or null when the user cancelled.
const WorksheetKind* chooseWorksheet(QWidget* parent);

}  // namespace cambist
