// The tape pane: the history's tape lines in the user's language, following
// the history as keys add lines, with a button that clears it.
#pragma once

#include <QDockWidget>

#include <cstddef>

#include "History.h"

class QListWidget;

namespace cambist {

class TapePane final : public QDockWidget {
    Q_OBJECT
public:
    TapePane(const History& history, QWidget* parent);
    // Adds the lines appended since it last caught up, and drops the lines
    // the history dropped.
    void follow();
    // Forgets the lines shown, after the history's tape was cleared.
    void clear();
    // Shows every line again, after the decimals shown changed.
    void refill();
    // A line as the pane shows it and a screen reader hears it: whole up
    // to kLongestShownLine characters, its start and end past that.
    static constexpr qsizetype kLongestShownLine = 2000;
    static QString shownLine(const QString& text);

signals:
    void clearRequested();

private:
    void addLine(const QString& text);
    const History& history_;
    QListWidget* list_;
    std::size_t followed_ = 0;  // History::appended() when the pane last caught up
};

}  // namespace cambist
