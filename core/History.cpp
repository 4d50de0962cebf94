/*
 * Each press sends its key through pressKey between two snapshots of the controller and keeps the
 * result as a KeyEvent in last_. Only a sent key is passed to record, which rewrites the
 * expression line and may append one tape line. append caps the tape at kMaxTapeLines by dropping
 * the oldest line, while appended_ keeps counting every line ever added, so linesSince can still
 * tell a follower which lines are new.
 */
#include "History.h"

#include <algorithm>

namespace cambist {

namespace {

bool isOperator(Action id) {
    return id == Action::Plus || id == Action::Minus || id == Action::Multiply || id == Action::Divide ||
           id == Action::Power;
}

}  // namespace

bool History::press(CalController& controller, const KeyAction& action, const Control& sender) {
    Snapshot before = Snapshot::of(controller);
    const bool sent = pressKey(controller, action, sender);
    // An unsent key still becomes last_, with identical before and after snapshots, but it is
    // never recorded.
    if (!sent) {
        Snapshot same = before;
        last_ = KeyEvent::between(action, false, std::move(before), std::move(same), sender.tag());
        return false;
    }
    last_ = KeyEvent::between(action, true, std::move(before), Snapshot::of(controller), sender.tag());
    record(*last_);
    return true;
}

bool History::press(CalController& controller, const KeyPress& key) {
    return press(controller, *key.action, TaggedControl(key.tag));
}

std::vector<TapeLine> History::linesSince(std::size_t since) const {
    // since comes from an earlier appended(); for example, appended_ 1000 and since 998 give the
    // last 2 lines, and lines already dropped are not returned.
    const std::size_t fresh = std::min(appended_ - since, tape_.size());
    return {tape_.end() - static_cast<std::ptrdiff_t>(fresh), tape_.end()};
}

void History::append(TapeLine line) {
    if (tape_.size() == kMaxTapeLines) tape_.pop_front();
    tape_.push_back(std::move(line));
    ++appended_;
}

void History::record(const KeyEvent& event) {
    // Refused and unsent keys leave both the expression line and the tape as they were.
    if (event.outcome == KeyEvent::Outcome::Refused || event.outcome == KeyEvent::Outcome::NotSent) return;
    const Snapshot& before = event.before;
    const Snapshot& after = event.after;

    // The expression line.
    if (event.id() == Action::AllClear) {
        expression_.clear();
    } else if (event.id() == Action::Equal) {
        expression_ = evaluatedExpression(before) + " =";
    } else if (event.expressionChanged) {
        const bool entryIsOperand = !isOperator(event.id()) && event.id() != Action::OpenBracket;
        const bool closed = event.id() == Action::CloseBracket;
        // With nothing pending the line is empty, except after a close bracket, which keeps the
        // line even when no operator remains.
        expression_ = after.operators.empty() && !closed ? std::string()
                                                          : pendingExpression(after, entryIsOperand);
    }

    if (std::optional<Phrase> line = tapeLine(event)) append(std::move(*line));
}

}  // namespace cambist
