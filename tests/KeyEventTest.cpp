// Every action's tape line and what a screen reader hears of it, rendered in
// core from the one record of the key. The table must name every action of
// the catalogue, so a new action cannot arrive without both.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "KeySequence.h"

namespace cambist {
namespace {

using testing::type;

// The separator goes only between phrases. One phrase has none, and no phrases give "". With ", "
// between them, an error phrase and its reason read "- E -, error. Escape clears it., no interest
// rate…".
std::string spoken(const Speech& speech) {
    std::string text;
    for (const Phrase& phrase : speech.phrases) {
        if (!text.empty()) text += speech.separator;
        text += phrase.text();
    }
    return text;
}

// What one key produced, as text, so a table row can state both results.
struct Rendered {
    std::string tape;    // the key's tape line, or "" for none
    std::string speech;  // with the tape pane closed
};

// The tape count is taken after the setup, so only lines the key itself adds count. If the key
// adds several, the last one is kept. The speech gets an empty line list, which makes it the
// speech heard with the tape pane closed.
Rendered renderLastKey(std::string_view setup, std::string_view key) {
    RecordedCalculator calculator;
    type(calculator, setup);
    const std::size_t before = calculator.history().appended();
    type(calculator, key);
    const auto lines = calculator.history().linesSince(before);
    // The event is the last press of `key`. For "300 addCashFlow" it is the CF+ press, not the
    // digits before it.
    const KeyEvent& event = *calculator.history().lastEvent();
    return {lines.empty() ? std::string() : lines.back().text(), spoken(speechFor(event, {}))};
}

// One row per action: the setup keys, then the key whose tape line and speech are checked. A blank
// tape means the key adds no line, and blank speech means nothing is heard.
TEST(KeyEvent, EveryActionHasItsTapeLineAndItsSpeech) {
    struct Case {
        const char* action;
        const char* setup;
        const char* key;
        const char* tape;
        const char* speech;
    };
    const Case cases[] = {
        {"digitPressed", "1", "2", "", "12"},
        {"thousandPressed", "4", "thousand", "", "4000"},
        {"dotPressed", "4", ".", "", "4."},
        {"delPressed", "1 2", "del", "", "1"},
        {"negatePressed", "7", "negate", "", "-7"},
        {"clearPressed", "7", "clear", "", "0"},
        {"plusPressed", "2 + 3", "+", "", "5"},
        {"minusPressed", "2 * 3", "-", "", "6"},
        {"multiplyPressed", "2", "*", "", ""},
        {"dividePressed", "5 / 0", "/", "5 ÷ 0 → Error", "- E -, error. Escape clears it."},
        {"powerPressed", "2", "^", "", ""},
        {"equalPressed", "2 + 3", "=", "2 + 3 = 5", "5"},
        {"openBracketPressed", "2 *", "(", "", "0"},
        {"closeBracketPressed", "( 2 + 3", ")", "", "5"},
        {"allClearPressed", "5 / 0 =", "allClear", "", "0"},
        {"sqrtPressed", "9", "sqrt", "√9 = 3", "3"},
        {"percentPressed", "50", "percent", "50 % = 0.5", "0.5"},
        {"memoryIn", "5", "memoryIn", "MS 5 → M = 5", "Memory 5"},
        {"memoryAdd", "5 memoryIn 2", "memoryAdd", "M+ 2 → M = 7", "Memory 7"},
        {"memorySub", "5 memoryIn 2", "memorySub", "M− 2 → M = 3", "Memory 3"},
        {"memoryLoad", "7 memoryIn allClear", "memoryLoad", "MR = 7", "7"},
        {"answerLoad", "4 = 1", "answerLoad", "ANS = 4", "4"},
        {"memoryClear", "7 memoryIn", "memoryClear", "MC → M = 0", "Memory 0"},
        {"setPV", "2 + 3", "setPV", "2 + 3 → PV = 5", "PV 5"},
        {"setN", "360", "setN", "N = 360", "N 360"},
        {"setPMT", "100 negate", "setPMT", "PMT = -100", "PMT -100"},
        {"setFV", "250", "setFV", "FV = 250", "FV 250"},
        {"setIY", "5", "setIY", "I/Y = 5", "I/Y 5"},
        {"calcPV", "10 setN 5 setIY 100 negate setPMT", "calcPV", "CPT PV = 772.173493", "PV 772.173493"},
        {"calcFV", "10 setN 5 setIY 1000 negate setPV", "calcFV", "CPT FV = 1628.894627", "FV 1628.894627"},
        {"calcIY", "100 setPV 1 setN 300 negate setFV", "calcIY", "CPT I/Y → Error: no interest rate between 0 and 100 % balances the registers",
         "- E -, error. Escape clears it., no interest rate between 0 and 100 % balances the registers"},
        {"clearFinancePressed", "5 setPV", "clearFinance", "CLR TVM", "TVM registers, year and cash flows cleared"},
        {"addCashFlow", "toggleSimpleComplex 3 setN", "300 addCashFlow", "CF+ 300 × 3, years 0–2",
         "3 cash flows added, years 0 to 2, 3 rows, N 1, next year 3"},
        {"delCashFlow", "toggleSimpleComplex 1 addCashFlow 2 addCashFlow", "delCashFlow", "CF−, 1 row left",
         "Newest cash flow removed, 1 row"},
        {"setY", "toggleSimpleComplex 2024", "setY", "Year = 2024", "N 1, Year 2024"},
        {"toggleSimpleComplex", "", "toggleSimpleComplex", "Mode: Cash flows", "Cash flows mode"},
        {"calcN", "1200 setPV 100 negate setPMT", "calcN", "CPT N = 12", "N 12"},
        {"calcPMT", "10 setN 1000 setPV", "calcPMT", "CPT PMT = -100", "PMT -100"},
        {"toggleBGN", "", "toggleBGN", "BGN: payments at the start of each period",
         "BGN, payments at the start of each period"},
        {"setPY", "", "12 setPY", "P/Y = 12, C/Y = 12", "Payments per year 12, compoundings per year 12"},
        {"setCY", "12 setPY", "0 setCY", "P/Y = 12, C/Y = ∞", "Payments per year 12, compounded continuously"},
        // The function keys; their examples are the BA II PLUS guidebook's.
        {"lnPressed", "203.45", "lnPressed", "ln 203.45 = 5.31542", "5.31542"},
        {"expPressed", "0.69315", "expPressed", "e^0.69315 = 2.000006", "2.000006"},
        {"squarePressed", "12.5 negate", "squarePressed", "-12.5² = 156.25", "156.25"},
        {"reciprocalPressed", "8", "reciprocalPressed", "1/8 = 0.125", "0.125"},
        {"factorialPressed", "20", "factorialPressed", "20! = 2432902008176640000", "2432902008176640000"},
        {"nCrPressed", "52 nCrPressed 5", "=", "52 nCr 5 = 2598960", "2598960"},
        {"nPrPressed", "8 nPrPressed 3", "=", "8 nPr 3 = 336", "336"},
        {"roundPressed", "2 / 3 =", "roundPressed", "RND 0.666667 = 0.67", "0.67"},
        {"businessPercentPressed", "498 + 7", "businessPercentPressed", "7 % of 498 = 34.86", "34.86"},
        {"deltaPercentPressed", "58.5 - 53.25", "deltaPercentPressed", "58.5 → 53.25 Δ% = -8.974359", "-8.974359"},
        // The ten memories, each named after a colon.
        {"memoryStore", "2 + 3", "memoryStore:3", "2 + 3 → STO M3 = 5", "5, Memory 3: 5"},
        {"memoryRecall", "7 memoryStore:4 allClear", "memoryRecall:4", "RCL M4 = 7", "7"},
        {"memoryAddTo", "7 memoryStore:4 5", "memoryAddTo:4", "M4 + 5 → M4 = 12", "Memory 4: 12"},
        {"memorySubtractFrom", "7 memoryStore:4 5", "memorySubtractFrom:4", "M4 − 5 → M4 = 2", "Memory 4: 2"},
        {"memoryMultiplyBy", "7 memoryStore:4 5", "memoryMultiplyBy:4", "M4 × 5 → M4 = 35", "Memory 4: 35"},
        {"memoryDivideBy", "7 memoryStore:4 0", "memoryDivideBy:4", "0 → Error: a memory divided by a value within 1e-10 of zero has no value",
         "- E -, error. Escape clears it., a memory divided by a value within 1e-10 of zero has no value"},
        {"memoryClearOne", "7 memoryStore:4", "memoryClearOne:4", "CLR M4 (was 7)", "Memory 4 cleared"},
        {"memoryClearAll", "7 memoryStore:4", "memoryClearAll", "CLR M0–M9", "Memories 0 to 9 cleared"},
    };
    // This count and the set size at the end together require each action exactly once. A missing
    // row fails here, and a repeated name fails the final check.
    ASSERT_EQ(std::size(cases), kActionCount) << "every action needs a row";
    std::set<std::string_view> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The row's name must be in the catalogue; a misspelt name stops the row here.
        const KeyAction* action = findKeyAction(c.action);
        ASSERT_NE(action, nullptr);
        covered.insert(action->name);
        const Rendered rendered = renderLastKey(c.setup, c.key);
        EXPECT_EQ(rendered.tape, c.tape);
        EXPECT_EQ(rendered.speech, c.speech);
    }
    EXPECT_EQ(covered.size(), kActionCount) << "no action twice";
}

// Each rule an action carries, shown where it makes a difference.
TEST(KeyEvent, TheTraitsDecideTapeAndSpeech) {
    struct Case {
        const char* what;
        const char* setup;
        const char* key;
        const char* tape;
        const char* speech;
    };
    // The rows pair keys that differ by one rule. MR and ANS on an unchanged display still write a
    // line and are heard, while MC writes a line but says nothing. A second "=" writes "5 = 5" and
    // says 5. A key refused at the digit limit is silent.
    const Case cases[] = {
        // CF+ finishes the expression; a division by zero there is its error.
        {"CF+ evaluates", "toggleSimpleComplex 2 + 5 / 0", "addCashFlow", "2 + 5 ÷ 0 → Error",
         "- E -, error. Escape clears it., 1 cash flow added at year 0, 1 row, N 1, next year 1"},
        // The mode key works under "- E -" and says so on the tape.
        {"the mode key works in error", "5 / 0 =", "toggleSimpleComplex", "Mode: Cash flows", "Cash flows mode"},
        {"CLR TVM works in error", "5 setPV 5 / 0 =", "clearFinance", "CLR TVM",
         "TVM registers, year and cash flows cleared"},
        {"a gated key in error leaves no line", "5 / 0 =", "7", "", ""},
        // Recalling the value already shown changes nothing and still counts.
        {"MR may change nothing", "", "memoryLoad", "MR = 0", "0"},
        {"ANS may change nothing", "", "answerLoad", "ANS = 0", "0"},
        {"MC may change nothing", "", "memoryClear", "MC → M = 0", ""},
        // A value asked for is heard even when the display keeps its text.
        {"a second = is spoken", "2 + 3 =", "=", "5 = 5", "5"},
        {"= in error is spoken", "5 / 0 =", "=", "", "- E -, error. Escape clears it."},
        {"a refused key is silent", "1 2 3 4 5 6 7 8 9 0 1 2", "3", "", ""},
        // The keys beyond the specified ones: in the error state, and when
        // they leave everything as it was.
        {"BGN works in error", "5 / 0 =", "toggleBGN", "BGN: payments at the start of each period",
         "BGN, payments at the start of each period"},
        {"P/Y is gated in error", "5 / 0 =", "12 setPY", "", ""},
        // A computing key asks for a value: gated, it says the error shown.
        {"CPT N is gated in error", "5 / 0 =", "calcN", "", "- E -, error. Escape clears it."},
        // Pressed again, a computing key changes nothing, as CPT PV does:
        // no new line, but the value asked for is said.
        {"CPT PMT again says its value", "10 setN 1000 setPV calcPMT", "calcPMT", "", "-100"},
        {"CPT N again says its value", "1200 setPV 100 negate setPMT calcN", "calcN", "", "12"},
        {"CPT PV again says its value", "10 setN 5 setIY 100 negate setPMT calcPV", "calcPV", "", "772.173493"},
        {"I/Y stored again", "5 setIY", "5 setIY", "I/Y = 5", "I/Y 5"},
        // A failed rate search says why on the tape, as it does in speech.
        {"IRR failure names its reason", "toggleSimpleComplex 100 negate addCashFlow 230 addCashFlow 132 negate addCashFlow",
         "calcIY", "IRR → Error: no rate between 0 and 100 % makes the NPV zero",
         "- E -, error. Escape clears it., no rate between 0 and 100 % makes the NPV zero"},
        {"P/Y stored again", "12 setPY", "12 setPY", "P/Y = 12, C/Y = 12", "Payments per year 12, compoundings per year 12"},
    };
    // Each row runs on a fresh calculator inside renderLastKey, so no row sees another's state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rendered rendered = renderLastKey(c.setup, c.key);
        EXPECT_EQ(rendered.tape, c.tape);
        EXPECT_EQ(rendered.speech, c.speech);
    }
}

// With the new lines passed, as with the tape pane open, those lines are spoken in place of the
// short speech. So "M+ 1 → M = 6" is heard rather than "Memory 6".
TEST(KeyEvent, WithTheTapeShownItsNewLinesAreSpoken) {
    RecordedCalculator calculator;
    type(calculator, "5 memoryIn");
    const std::size_t before = calculator.history().appended();
    type(calculator, "1 memoryAdd");
    const Speech speech = speechFor(*calculator.history().lastEvent(), calculator.history().linesSince(before));
    EXPECT_EQ(spoken(speech), "M+ 1 → M = 6");
}

// A fresh calculator is in TVM mode, where CF+ is disabled. The press returns false and is
// recorded as NotSent, with no tape line and no speech. The KeyPress gives the action, tag 0, and
// a third field.
TEST(KeyEvent, AModeKeyItsModeDisablesIsNotSent) {
    RecordedCalculator calculator;
    EXPECT_FALSE(calculator.press({&keyAction(Action::AddCashFlow), 0, "addCashFlow"}));
    const KeyEvent& event = *calculator.history().lastEvent();
    EXPECT_EQ(event.outcome, KeyEvent::Outcome::NotSent);
    EXPECT_FALSE(tapeLine(event).has_value());
    EXPECT_EQ(spoken(speechFor(event, {})), "");
}

}  // namespace
}  // namespace cambist
