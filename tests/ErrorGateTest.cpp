// The error state, over every action: a gated key beeps and changes
// nothing, the few ungated ones do their work and keep "- E -" (all-clear
// alone leaves it).
#include <gtest/gtest.h>

#include <string>

#include "KeySequence.h"

namespace cambist {
namespace {

using testing::type;

// The report without its beep count.
std::string shownWithoutBeeps(const RecordedCalculator& calculator) {
    // Searches from the end for the "beeps:" entry and erases it up to, but not including, the
    // next newline, so a report taken before a gated key and one taken after compare equal even
    // though the beep count rose by one.
    std::string report = calculator.report();
    const std::size_t beeps = report.rfind("beeps:");
    return report.erase(beeps, report.find('\n', beeps) - beeps);
}

// One row per key action: the name that findKeyAction looks up, the mode the setup must leave the
// calculator in, whether the error state stops the key and, for a key that gets through, which
// display to read and the text expected on it.
struct GateCase {
    const char* action;
    bool cashFlowMode;  // the mode in which the key is enabled
    // For a key that passes the gate: a display and what it shows after.
    bool gated;
    // Gated rows carry Main and an empty text, and neither is read, because such rows stop after
    // the beep and unchanged-report checks.
    Display display;
    const char* shows;
};

TEST(ErrorGate, EveryActionInTheErrorState) {
    // Only allClear, memoryClear, clearFinance, delCashFlow, the two mode toggles and the two
    // memory-clear keys pass the gate; the toggles and memory-clear keys leave Main at "- E -",
    // while the others show their cleared or shortened register.
    const GateCase cases[] = {
        {"digitPressed", false, true, Display::Main, ""},
        {"thousandPressed", false, true, Display::Main, ""},
        {"dotPressed", false, true, Display::Main, ""},
        {"delPressed", false, true, Display::Main, ""},
        {"negatePressed", false, true, Display::Main, ""},
        {"clearPressed", false, true, Display::Main, ""},
        {"plusPressed", false, true, Display::Main, ""},
        {"minusPressed", false, true, Display::Main, ""},
        {"multiplyPressed", false, true, Display::Main, ""},
        {"dividePressed", false, true, Display::Main, ""},
        {"powerPressed", false, true, Display::Main, ""},
        {"equalPressed", false, true, Display::Main, ""},
        {"openBracketPressed", false, true, Display::Main, ""},
        {"closeBracketPressed", false, true, Display::Main, ""},
        {"allClearPressed", false, false, Display::Main, "0"},
        {"sqrtPressed", false, true, Display::Main, ""},
        {"percentPressed", false, true, Display::Main, ""},
        {"memoryIn", false, true, Display::Main, ""},
        {"memoryAdd", false, true, Display::Main, ""},
        {"memorySub", false, true, Display::Main, ""},
        {"memoryLoad", false, true, Display::Main, ""},
        {"answerLoad", false, true, Display::Main, ""},
        {"memoryClear", false, false, Display::Memory, "0"},
        {"setPV", false, true, Display::Main, ""},
        {"setN", false, true, Display::Main, ""},
        {"setPMT", false, true, Display::Main, ""},
        {"setFV", false, true, Display::Main, ""},
        {"setIY", false, true, Display::Main, ""},
        {"calcPV", false, true, Display::Main, ""},
        {"calcFV", false, true, Display::Main, ""},
        {"calcIY", false, true, Display::Main, ""},
        {"clearFinancePressed", false, false, Display::PV, "0"},
        {"addCashFlow", true, true, Display::Main, ""},
        {"delCashFlow", true, false, Display::Year, "2"},
        {"setY", true, true, Display::Main, ""},
        {"toggleSimpleComplex", false, false, Display::Main, "- E -"},
        {"calcN", false, true, Display::Main, ""},
        {"calcPMT", false, true, Display::Main, ""},
        {"toggleBGN", false, false, Display::Main, "- E -"},
        {"setPY", false, true, Display::Main, ""},
        {"setCY", false, true, Display::Main, ""},
        {"lnPressed", false, true, Display::Main, ""},
        {"expPressed", false, true, Display::Main, ""},
        {"squarePressed", false, true, Display::Main, ""},
        {"reciprocalPressed", false, true, Display::Main, ""},
        {"factorialPressed", false, true, Display::Main, ""},
        {"nCrPressed", false, true, Display::Main, ""},
        {"nPrPressed", false, true, Display::Main, ""},
        {"roundPressed", false, true, Display::Main, ""},
        {"businessPercentPressed", false, true, Display::Main, ""},
        {"deltaPercentPressed", false, true, Display::Main, ""},
        {"memoryStore", false, true, Display::Main, ""},
        {"memoryRecall", false, true, Display::Main, ""},
        {"memoryAddTo", false, true, Display::Main, ""},
        {"memorySubtractFrom", false, true, Display::Main, ""},
        {"memoryMultiplyBy", false, true, Display::Main, ""},
        {"memoryDivideBy", false, true, Display::Main, ""},
        {"memoryClearOne", false, false, Display::Main, "- E -"},
        {"memoryClearAll", false, false, Display::Main, "- E -"},
    };
    // Ties the table to kKeyActions, so a key action added without a row here fails the test
    // instead of going unchecked.
    ASSERT_EQ(std::size(cases), kKeyActions.size());
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.action);
        // A name that findKeyAction does not know returns null, and the assertion ends this case
        // before the pointer is used.
        const KeyAction* action = findKeyAction(c.action);
        ASSERT_NE(action, nullptr);
        // A fresh calculator for each row keeps one key's effects out of the next row's
        // before-and-after comparison.
        RecordedCalculator calculator;
        // Memory 3, answer 2, PV 4, two rows, then a division by zero.
        type(calculator, "3 memoryIn memoryStore:5 4 setPV toggleSimpleComplex 7 addCashFlow 8 addCashFlow");
        // The setup's first toggle enters the mode where addCashFlow appends rows, so rows whose
        // key works in the other mode toggle back; the cash-flow rows stay put.
        if (!c.cashFlowMode) type(calculator, "toggleSimpleComplex");
        // "1 + 1 =" leaves 2 as the answer, then "5 / 0 =" divides by zero, which puts the
        // calculator in the error state the assertion below requires.
        type(calculator, "1 + 1 = 5 / 0 =");
        ASSERT_EQ(calculator.text(Display::Main), "- E -");
        const std::string before = shownWithoutBeeps(calculator);
        const long beeps = calculator.beeps();

        // The 5 is the key's tag, which memoryClearOne reads as the memory index checked further
        // down; press returns true for gated and ungated keys alike.
        EXPECT_TRUE(calculator.press({action, 5, c.action}));
        if (c.gated) {
            EXPECT_EQ(calculator.beeps(), beeps + 1) << "a gated key beeps";
            EXPECT_EQ(shownWithoutBeeps(calculator), before) << "and changes nothing";
            continue;
        }
        // An ungated key neither beeps nor needs to: it does its work silently.
        EXPECT_EQ(calculator.beeps(), beeps);
        if (action->id == Action::MemoryClearOne || action->id == Action::MemoryClearAll) {
            // The ten memories are shown on their sheet, not on a display.
            EXPECT_EQ(calculator.controller().memories()[5], 0.0) << "memory 5, the key's tag, cleared";
        } else {
            // For the remaining ungated keys, some part of the report other than the beep count
            // must differ from the snapshot.
            EXPECT_NE(shownWithoutBeeps(calculator), before) << "an ungated key does its work";
        }
        // For example, delCashFlow removes the second of the two rows, so Year reads 2, and
        // clearFinancePressed sets PV from 4 to 0.
        EXPECT_EQ(calculator.text(c.display), c.shows);
        // Of all the rows, only allClear leaves the error state; every other ungated key must
        // still be in STATE_ERROR afterwards.
        const bool leavesError = action->name == "allClearPressed";
        EXPECT_EQ(calculator.controller().entryState() == STATE_ERROR, !leavesError);
    }
}

// Checks that allClear ends the error without clearing memory (3 is still shown) and that the next
// expression evaluates normally, 4 + 1 giving 5.
TEST(ErrorGate, AfterAllClearTheCalculatorGoesOn) {
    RecordedCalculator calculator;
    type(calculator, "3 memoryIn 2 + 5 / 0 = allClear");
    EXPECT_EQ(calculator.text(Display::Main), "0");
    EXPECT_EQ(calculator.text(Display::Memory), "3");
    type(calculator, "4 + 1 =");
    EXPECT_EQ(calculator.text(Display::Main), "5");
}

}  // namespace
}  // namespace cambist
