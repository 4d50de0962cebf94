#include "HelpDialog.h"

#include "FormKit.h"

#include <algorithm>

#include <QAction>

#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "KeyBindings.h"

namespace cambist {

QString HelpDialog::guideHtml() {
    // The guide follows the loaded translation: each translation names its
    // own guide file in place of the English one.
    QFile file(QStringLiteral(":/help/") + tr("guide.html", "the file of the translated guide, beside guide.html"));
    if (!file.open(QIODevice::ReadOnly)) file.setFileName(QStringLiteral(":/help/guide.html"));
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

HelpDialog::HelpDialog(Page page, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Cambist help"));
    auto* layout = new QVBoxLayout(this);
    setModal(false);
    // Ctrl+W closes it, as it closes a worksheet; Escape does too.
    auto* close = new QAction(this);
    close->setShortcuts(closeKeys());
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QDialog::close);
    addAction(close);
    auto* tabs = new QTabWidget(this);
    tabs_ = tabs;

    auto* guide = new QTextBrowser;
    guide->setObjectName(QStringLiteral("guide"));
    guide->setAccessibleName(tr("Guide"));
    guide->setHtml(guideHtml());
    tabs->addTab(guide, tr("Guide"));

    const auto specs = keySpecs();
    const auto menus = menuShortcuts();
    auto* table = new QTableWidget(static_cast<int>(specs.size() + menus.size()), 3);
    table->setAccessibleName(tr("Keyboard shortcuts"));
    table->setHorizontalHeaderLabels({tr("Key"), tr("Does"), tr("Keyboard")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    int row = 0;
    for (const KeySpec& spec : specs) {
        table->setItem(row, 0, new QTableWidgetItem(keyCaption(spec)));
        table->setItem(row, 1, new QTableWidgetItem(keySpokenName(spec)));
        table->setItem(row, 2, new QTableWidgetItem(strokesText(spec)));
        ++row;
    }
    for (const MenuShortcut& shortcut : menus) {
        table->setItem(row, 0, new QTableWidgetItem(tr("Menu")));
        table->setItem(row, 1, new QTableWidgetItem(shortcut.translatedCommand()));
        table->setItem(row, 2, new QTableWidgetItem(shortcut.stroke.label()));
        ++row;
    }
    // The key and its keystrokes are shown whole; what the key does takes
    // the width left and wraps, so no column is cut at any window size.
    table->setWordWrap(true);
    table->resizeColumnsToContents();
    const int whole = table->columnWidth(0) + table->columnWidth(2);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabs->addTab(table, tr("Keyboard shortcuts"));
    tabs->setCurrentIndex(page == Page::Guide ? 0 : 1);

    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Narrowed by hand, the window still shows both columns whole beside
    // a readable width of descriptions.
    const int descriptions = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 16;
    setMinimumWidth(whole + descriptions + table->verticalScrollBar()->sizeHint().width() + 4 * table->frameWidth() +
                    layout->contentsMargins().left() + layout->contentsMargins().right() + 24);
    resize(std::max(560, minimumWidth()), 480);
}

void HelpDialog::showPage(Page page) {
    tabs_->setCurrentIndex(page == Page::Guide ? 0 : 1);
    show();
    raise();
    activateWindow();
}

}  // namespace cambist
