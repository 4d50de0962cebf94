// The help window: the guide, read from a resource in the user's language,
// and the table of every key's and menu command's keystrokes.
#pragma once

#include <QDialog>

namespace cambist {

class HelpDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Page { Guide, Shortcuts };
    HelpDialog(Page page, QWidget* parent);

    // The guide's HTML in the language of the loaded translation.
    static QString guideHtml();
};

}  // namespace cambist
