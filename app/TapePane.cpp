#include "TapePane.h"

#include "ShownDecimals.h"
#include "Translations.h"

#include <algorithm>
#include <climits>

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace cambist {

TapePane::TapePane(const History& history, QWidget* parent)
    : QDockWidget(tr("Tape"), parent), history_(history) {
    setObjectName(QStringLiteral("tapePane"));
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("tape"));
    list_->setAccessibleName(tr("Tape"));
    list_->setFocusPolicy(Qt::TabFocus);
    // Lines wrap rather than end in "…"; each keeps its whole text as a
    // tooltip too.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 26);
    layout->addWidget(list_, 1);
    auto* clearButton = new QPushButton(tr("Clear tape"));
    clearButton->setObjectName(QStringLiteral("clearTape"));
    clearButton->setFocusPolicy(Qt::TabFocus);
    connect(clearButton, &QPushButton::clicked, this, &TapePane::clearRequested);
    layout->addWidget(clearButton);
    setWidget(pane);
    setFeatures(QDockWidget::DockWidgetClosable);
    for (const TapeLine& line : history_.tape()) addLine(translated(line));
    followed_ = history_.appended();
    // Opened the first time on a long tape: the newest line in view, once
    // the pane has its size.
    list_->scrollToBottom();
    QTimer::singleShot(0, list_, [list = list_] { list->scrollToBottom(); });
}

QString TapePane::shownLine(const QString& text) {
    if (text.size() <= kLongestShownLine) return text;
    // A line of a thousand 300-digit operands is 300,000 characters: laid
    // out and wrapped whole it would hold the keys for seconds. Its start
    // and its end (the result) are shown; Copy tape gives all of it.
    const qsizetype tail = kLongestShownLine / 4;
    const qsizetype head = kLongestShownLine - tail;
    return text.left(head) + QStringLiteral(" \u2026 ") + text.right(tail) + QLatin1Char(' ') +
           tr("(%n characters; Copy tape gives the whole line)", nullptr, static_cast<int>(std::min<qsizetype>(text.size(), INT_MAX)));
}

void TapePane::refill() {
    list_->clear();
    for (const TapeLine& line : history_.tape()) addLine(translated(line));
    followed_ = history_.appended();
    list_->scrollToBottom();
}

void TapePane::addLine(const QString& text) {
    const QString shown = shownLine(numbersWithChosenDecimals(text));
    auto* item = new QListWidgetItem(shown);
    item->setToolTip(shown);
    list_->addItem(item);
}

void TapePane::follow() {
    const std::vector<TapeLine> fresh = history_.linesSince(followed_);
    for (const TapeLine& line : fresh) addLine(translated(line));
    // The oldest lines go as the tape drops them.
    while (static_cast<std::size_t>(list_->count()) > history_.tape().size()) delete list_->takeItem(0);
    followed_ = history_.appended();
    if (!fresh.empty()) list_->scrollToBottom();
}

void TapePane::clear() {
    list_->clear();
    followed_ = history_.appended();
}

}  // namespace cambist
