// The help window: the guide, read from a resource in the user's language,
// and the table of every key's and menu command's keystrokes.
#pragma once

#include <QDialog>

class QTabWidget;

namespace cambist {

class HelpDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Page { Guide, Shortcuts };
    HelpDialog(Page page, QWidget* parent);
    // Turns to a page; the window stays beside the calculator (not modal),
    // so its examples can be followed on the keys.
    void showPage(Page page);

    // The guide's HTML in the language of the loaded translation.
    static QString guideHtml();

private:
    QTabWidget* tabs_;
};

}  // namespace cambist
