// What the user sees pending and what was done: the expression line and the
// tape. Both only read the controller; keys still reach it through the one
// dispatcher, which History::press calls.
//
// Every key is recorded once, as a KeyEvent; the tape line and what a screen
// reader hears are renderings of it (KeyEvent.h).
//
// The expression line is the pending expression in the keys' own symbols
// ("2 + 3 ×", "2 × ( 3 +"), built from the two stacks and the entry; after
// "=" it is the whole expression that was evaluated ("2 + 3 × 4 ="). The
// tape has one line per completed action ("2 + 3 × 4 = 14", "PV = 100",
// "M+ 5 → M = 10", "5 ÷ 0 → Error"), kept in memory only, the oldest lines
// dropped past kMaxTapeLines.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "KeyEvent.h"

namespace cambist {

using TapeLine = Phrase;

class History {
public:
    static constexpr std::size_t kMaxTapeLines = 1000;

    // Presses the key through pressKey and records what it did. Answers
    // whether the action was sent.
    bool press(CalController& controller, const KeyAction& action, const Control& sender);
    bool press(CalController& controller, const KeyPress& key);

    // The record of the last key pressed through press.
    const std::optional<KeyEvent>& lastEvent() const { return last_; }

    const std::string& expression() const { return expression_; }
    const std::deque<TapeLine>& tape() const { return tape_; }
    // How many lines were ever appended, for a view that follows the tape.
    std::size_t appended() const { return appended_; }
    // The lines appended since appended() read since.
    std::vector<TapeLine> linesSince(std::size_t since) const;
    void clearTape() { tape_.clear(); }

private:
    void record(const KeyEvent& event);
    void append(TapeLine line);

    std::string expression_;
    std::deque<TapeLine> tape_;
    std::size_t appended_ = 0;
    std::optional<KeyEvent> last_;
};

}  // namespace cambist
