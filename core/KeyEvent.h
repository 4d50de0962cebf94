// What one key did, recorded once, and its two renderings: the tape's line
// and what a screen reader is told. Both are Phrases, so a window only
// translates and shows or speaks them.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalController.h"
#include "Displays.h"
#include "KeyCatalogue.h"
#include "Phrase.h"

namespace cambist {

// What the controller shows of itself, before and after a key.
struct Snapshot {
    std::int32_t state;
    double number;
    std::int32_t integerDigits;
    std::int32_t decimalDigits;
    std::vector<std::string> operators;
    std::vector<double> operands;
    double memory;
    std::array<double, CalController::kMemoryCount> memories;
    TvmRegisters registers;
    std::int32_t year;
    std::size_t rows;
    std::optional<std::int32_t> newestYear;  // the year of the list's last row
    bool cashFlows;
    CalController::Failure failure;
    std::array<std::string, kDisplayCount> shown;  // each display's text

    static Snapshot of(const CalController& controller);
    const std::string& text(Display display) const { return shown[displayIndex(display)]; }
};

struct KeyEvent {
    enum class Outcome : std::uint8_t {
        NotSent,  // a mode key that its mode disables: nothing happened
        Refused,  // it beeped and changed nothing
        Done,
        Failed,   // it put the calculator into the error state
    };

    const KeyAction* action;
    Outcome outcome;
    Snapshot before;
    Snapshot after;
    std::bitset<kDisplayCount> changed;  // the displays whose text changed
    std::ptrdiff_t rowsAdded;            // negative when rows were removed
    bool modeChanged;
    bool expressionChanged;              // the stacks, the entry or the state
    std::int32_t tag = 0;                // the key's tag: a digit's value, a memory's number

    // The event of action, sent or not, from what was shown before and after.
    static KeyEvent between(const KeyAction& action, bool sent, Snapshot before, Snapshot after, std::int32_t tag = 0);
    Action id() const { return action->id; }
    bool displayChanged(Display display) const { return changed[displayIndex(display)]; }
};

// The settings that make the registers read otherwise than per period at
// the end of each period, as tape lines and the window show them:
// "BGN, P/Y 12, C/Y 2" (C/Y ∞ for continuous compounding); empty under
// the defaults.
std::string settingsTag(const TvmRegisters& registers);

// The tape's line for an event, or none for a key that leaves no line
// (entry keys, operators, refusals).
std::optional<Phrase> tapeLine(const KeyEvent& event);

// What a screen reader is told after an event: phrases joined by separator
// (", "), or, when the tape is on show and the key added lines to it, those
// lines joined by ". ".
struct Speech {
    std::vector<Phrase> phrases;
    const char* separator;
};
Speech speechFor(const KeyEvent& event, const std::vector<Phrase>& newTapeLines);

// The pending expression of a snapshot, in the keys' symbols; with the entry
// at its end when withEntry is set.
std::string pendingExpression(const Snapshot& snapshot, bool withEntry);
// The expression a complete evaluation took: what was pending, the entry,
// and the brackets it closed.
std::string evaluatedExpression(const Snapshot& before);

}  // namespace cambist
