// The key actions: what each is called, what it runs, which mode key
// sends it and the rules that the tape, the screen reader and the error
// state know it by. Code asks an action's Action or its traits; names are
// read only where keys come in as text (the key driver, the tests, the fuzz
// corpus) and the key syntax of the driver, the tests and paste ("12.5",
// "+", "setPV").
//
// Both window bindings (the Qt window and the recording window behind the key
// driver) dispatch through this table, so a key means the same everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CalController.h"

namespace cambist {

// Every action, in the table's order.
enum class Action : std::uint8_t {
    Digit, Thousand, Dot, Del, Negate, Clear,
    Plus, Minus, Multiply, Divide, Power, Equal, OpenBracket, CloseBracket, AllClear,
    Sqrt, Percent, MemoryIn, MemoryAdd, MemorySub, MemoryLoad, AnswerLoad, MemoryClear,
    SetPV, SetN, SetPMT, SetFV, SetIY, CalcPV, CalcFV, CalcIY, ClearFinance,
    AddCashFlow, DelCashFlow, SetY, ToggleMode,
    CalcN, CalcPMT, ToggleBGN, SetPY, SetCY,
    // Beyond the specified keys.
    Ln, Exp, Square, Reciprocal, Factorial, Combinations, Permutations, Round, BusinessPercent, DeltaPercent,
    // The ten memories, each named by its tag.
    MemoryStoreTo, MemoryRecallFrom, MemoryAddTo, MemorySubtractFrom, MemoryMultiplyBy, MemoryDivideBy,
    MemoryClearOne, MemoryClearAll,
};
inline constexpr std::size_t kActionCount = 59;

// The seven keys that sync enables by mode, in the order sync sets them.
enum class ModeKey : std::uint8_t { PV, FV, FVQ, PMT, CFY, NCFY, Y };
inline constexpr std::size_t kModeKeyCount = 7;
inline constexpr std::array<std::string_view, kModeKeyCount> kModeKeyNames = {
    "buttonPV", "buttonFV", "buttonFVQ", "buttonPMT", "buttonCFY", "buttonNCFY", "buttonY"};

using KeyHandler = void (CalController::*)(const Control&);

// What the history and the window need to know of an action beyond what it
// changes.
struct KeyTraits {
    // Finishes or reduces the pending expression, so it may meet a division
    // by zero; the tape then says which expression failed.
    bool evaluates = false;
    // Does its work in the error state instead of beeping.
    bool worksInError = false;
    // Completes even when it leaves everything as it was (recalling the
    // value already shown), so it still leaves a tape line.
    bool mayChangeNothing = false;
    // The user asked for a value: the main display is spoken after it even
    // when its text did not change.
    bool asksForValue = false;
    // Solves the registers, so cash-flow mode, where N counts repeats and
    // the list takes their place, sends nothing.
    bool simpleModeOnly = false;
};

struct KeyAction {
    Action id;
    std::string_view name;          // the action's name, as the key driver spells it
    KeyHandler handler;
    std::optional<ModeKey> modeKey;  // set when the action is sent by a mode key
    KeyTraits traits;
};

namespace detail {
using C = CalController;
inline constexpr KeyTraits kPlain{};
inline constexpr KeyTraits kEvaluates{.evaluates = true};
inline constexpr KeyTraits kAsks{.asksForValue = true};
inline constexpr KeyTraits kRecalls{.mayChangeNothing = true, .asksForValue = true};
inline constexpr KeyTraits kUngated{.worksInError = true};
inline constexpr KeyTraits kSolves{.asksForValue = true, .simpleModeOnly = true};
}  // namespace detail

inline constexpr std::array<KeyAction, kActionCount> kKeyActions = {{
    {Action::Digit, "digitPressed", &detail::C::digitPressed, std::nullopt, detail::kPlain},
    {Action::Thousand, "thousandPressed", &detail::C::thousandPressed, std::nullopt, detail::kPlain},
    {Action::Dot, "dotPressed", &detail::C::dotPressed, std::nullopt, detail::kPlain},
    {Action::Del, "delPressed", &detail::C::delPressed, std::nullopt, detail::kAsks},
    {Action::Negate, "negatePressed", &detail::C::negatePressed, std::nullopt, detail::kPlain},
    {Action::Clear, "clearPressed", &detail::C::clearPressed, std::nullopt, detail::kPlain},
    {Action::Plus, "plusPressed", &detail::C::plusPressed, std::nullopt, detail::kEvaluates},
    {Action::Minus, "minusPressed", &detail::C::minusPressed, std::nullopt, detail::kEvaluates},
    {Action::Multiply, "multiplyPressed", &detail::C::multiplyPressed, std::nullopt, detail::kEvaluates},
    {Action::Divide, "dividePressed", &detail::C::dividePressed, std::nullopt, detail::kEvaluates},
    {Action::Power, "powerPressed", &detail::C::powerPressed, std::nullopt, detail::kEvaluates},
    {Action::Equal, "equalPressed", &detail::C::equalPressed, std::nullopt,
     {.evaluates = true, .mayChangeNothing = true, .asksForValue = true}},
    {Action::OpenBracket, "openBracketPressed", &detail::C::openBracketPressed, std::nullopt, detail::kPlain},
    {Action::CloseBracket, "closeBracketPressed", &detail::C::closeBracketPressed, std::nullopt, detail::kEvaluates},
    {Action::AllClear, "allClearPressed", &detail::C::allClearPressed, std::nullopt, detail::kUngated},
    {Action::Sqrt, "sqrtPressed", &detail::C::sqrtPressed, std::nullopt, detail::kAsks},
    {Action::Percent, "percentPressed", &detail::C::percentPressed, std::nullopt, detail::kAsks},
    {Action::MemoryIn, "memoryIn", &detail::C::memoryIn, std::nullopt, detail::kEvaluates},
    {Action::MemoryAdd, "memoryAdd", &detail::C::memoryAdd, std::nullopt, detail::kEvaluates},
    {Action::MemorySub, "memorySub", &detail::C::memorySub, std::nullopt, detail::kEvaluates},
    {Action::MemoryLoad, "memoryLoad", &detail::C::memoryLoad, std::nullopt, detail::kRecalls},
    {Action::AnswerLoad, "answerLoad", &detail::C::answerLoad, std::nullopt, detail::kRecalls},
    {Action::MemoryClear, "memoryClear", &detail::C::memoryClear, std::nullopt,
     {.worksInError = true, .mayChangeNothing = true}},
    {Action::SetPV, "setPV", &detail::C::setPV, ModeKey::PV, detail::kEvaluates},
    {Action::SetN, "setN", &detail::C::setN, std::nullopt, detail::kEvaluates},
    {Action::SetPMT, "setPMT", &detail::C::setPMT, ModeKey::PMT, detail::kEvaluates},
    {Action::SetFV, "setFV", &detail::C::setFV, ModeKey::FV, detail::kEvaluates},
    {Action::SetIY, "setIY", &detail::C::setIY, std::nullopt, detail::kEvaluates},
    {Action::CalcPV, "calcPV", &detail::C::calcPV, std::nullopt, detail::kAsks},
    {Action::CalcFV, "calcFV", &detail::C::calcFV, ModeKey::FVQ, detail::kAsks},
    {Action::CalcIY, "calcIY", &detail::C::calcIY, std::nullopt, detail::kAsks},
    {Action::ClearFinance, "clearFinancePressed", &detail::C::clearFinancePressed, std::nullopt,
     {.worksInError = true, .mayChangeNothing = true}},
    {Action::AddCashFlow, "addCashFlow", &detail::C::addCashFlow, ModeKey::CFY, detail::kEvaluates},
    {Action::DelCashFlow, "delCashFlow", &detail::C::delCashFlow, ModeKey::NCFY, detail::kUngated},
    {Action::SetY, "setY", &detail::C::setY, ModeKey::Y, detail::kEvaluates},
    {Action::ToggleMode, "toggleSimpleComplex", &detail::C::toggleSimpleComplex, std::nullopt, detail::kUngated},
    {Action::CalcN, "calcN", &detail::C::calcN, std::nullopt, detail::kSolves},
    {Action::CalcPMT, "calcPMT", &detail::C::calcPMT, std::nullopt, detail::kSolves},
    {Action::ToggleBGN, "toggleBGN", &detail::C::toggleBGN, std::nullopt, detail::kUngated},
    {Action::SetPY, "setPY", &detail::C::setPY, std::nullopt, detail::kEvaluates},
    {Action::SetCY, "setCY", &detail::C::setCY, std::nullopt, detail::kEvaluates},
    {Action::Ln, "lnPressed", &detail::C::lnPressed, std::nullopt, detail::kAsks},
    {Action::Exp, "expPressed", &detail::C::expPressed, std::nullopt, detail::kAsks},
    {Action::Square, "squarePressed", &detail::C::squarePressed, std::nullopt, detail::kAsks},
    {Action::Reciprocal, "reciprocalPressed", &detail::C::reciprocalPressed, std::nullopt, detail::kAsks},
    {Action::Factorial, "factorialPressed", &detail::C::factorialPressed, std::nullopt, detail::kAsks},
    {Action::Combinations, "nCrPressed", &detail::C::nCrPressed, std::nullopt, detail::kEvaluates},
    {Action::Permutations, "nPrPressed", &detail::C::nPrPressed, std::nullopt, detail::kEvaluates},
    {Action::Round, "roundPressed", &detail::C::roundPressed, std::nullopt, detail::kRecalls},
    {Action::BusinessPercent, "businessPercentPressed", &detail::C::businessPercentPressed, std::nullopt, detail::kAsks},
    {Action::DeltaPercent, "deltaPercentPressed", &detail::C::deltaPercentPressed, std::nullopt, detail::kAsks},
    {Action::MemoryStoreTo, "memoryStore", &detail::C::memoryStoreTo, std::nullopt, detail::kEvaluates},
    {Action::MemoryRecallFrom, "memoryRecall", &detail::C::memoryRecallFrom, std::nullopt, detail::kRecalls},
    {Action::MemoryAddTo, "memoryAddTo", &detail::C::memoryAddTo, std::nullopt, detail::kEvaluates},
    {Action::MemorySubtractFrom, "memorySubtractFrom", &detail::C::memorySubtractFrom, std::nullopt, detail::kEvaluates},
    {Action::MemoryMultiplyBy, "memoryMultiplyBy", &detail::C::memoryMultiplyBy, std::nullopt, detail::kEvaluates},
    {Action::MemoryDivideBy, "memoryDivideBy", &detail::C::memoryDivideBy, std::nullopt, detail::kEvaluates},
    {Action::MemoryClearOne, "memoryClearOne", &detail::C::memoryClearOne, std::nullopt,
     {.worksInError = true, .mayChangeNothing = true}},
    {Action::MemoryClearAll, "memoryClearAll", &detail::C::memoryClearAll, std::nullopt,
     {.worksInError = true, .mayChangeNothing = true}},
}};

// The table is indexed by Action.
constexpr bool actionsInOrder() {
    for (std::size_t i = 0; i < kKeyActions.size(); ++i) {
        if (static_cast<std::size_t>(kKeyActions[i].id) != i) return false;
    }
    return true;
}
static_assert(actionsInOrder(), "kKeyActions must list every Action in the enum's order");

constexpr const KeyAction& keyAction(Action id) { return kKeyActions[static_cast<std::size_t>(id)]; }

// The action called name, or null.
const KeyAction* findKeyAction(std::string_view name);

constexpr std::size_t modeKeyIndex(ModeKey key) { return static_cast<std::size_t>(key); }

// Whether a mode key is enabled: the first four in simple mode, the last
// three in cash-flow mode. sync sets the buttons by this rule.
constexpr bool isModeKeyEnabled(ModeKey key, bool cashFlowMode) {
    return (key >= ModeKey::CFY) == cashFlowMode;
}

// One key press, as a window delivers it: an action and, for a digit, its tag.
struct KeyPress {
    const KeyAction* action;
    std::int32_t tag;
    std::string label;  // how the press was typed, for traces
};

// The key presses a token stands for, or an empty list for a token that is
// no key. A token of digits and points presses each character in turn;
// + - * / ^ ( ) = are the operator, bracket and equals keys; any other token
// names an action, with or without its "Pressed" ending.
std::vector<KeyPress> parseKeyToken(std::string_view token);

// The presses of white-space separated tokens; unknownToken names the first
// token that is no key (and the presses are then empty).
struct ParsedKeys {
    std::vector<KeyPress> presses;
    std::string unknownToken;
    bool ok() const { return unknownToken.empty(); }
};
ParsedKeys parseKeys(std::string_view keys);

// Whether the action's key can be pressed in the current mode: a mode key
// by the rule above, a key that solves the registers in simple mode only.
bool isActionEnabled(const KeyAction& action, bool cashFlowMode);

// The one way a key reaches the controller, for every window and tool: the
// action is sent with sender, unless the current mode disables its key,
// which sends nothing (no beep, no change). Answers whether the action was
// sent.
bool pressKey(CalController& controller, const KeyAction& action, const Control& sender);
// The same for a parsed press; a digit carries its tag.
bool pressKey(CalController& controller, const KeyPress& press);

}  // namespace cambist
