// The function keys through the controller: the published examples, the
// values with no answer (an error with its reason, then AC), the business
// percent and the percent change beside the pending expression, and nCr and
// nPr as operators.
#include <gtest/gtest.h>

#include <cmath>

#include "KeySequence.h"

namespace cambist {
namespace {

using testing::DisplayCase;
using testing::type;

TEST(FunctionKeys, PublishedExamplesAndTheirNeighbours) {
    // The BA II PLUS guidebook: 3^1.25 = 3.95, 52 nCr 5, 8 nPr 3, ln 203.45
    // = 5.32, e^0.69315 = 2.00 (to its two decimals), and the business
    // calculators' percent: 498 + 7 % = 532.86, 69.99 - 10 % = 62.99 (to
    // the cent), 453 x 4 % = 18.12, 14 / 25 % = 56.
    const DisplayCase cases[] = {
        {"3 ^ 1.25 = roundPressed", Display::Main, "3.95"},
        {"52 nCrPressed 5 =", Display::Main, "2598960"},
        {"8 nPrPressed 3 =", Display::Main, "336"},
        {"203.45 lnPressed roundPressed", Display::Main, "5.32"},
        {"0.69315 expPressed roundPressed", Display::Main, "2"},
        {"498 + 7 businessPercentPressed =", Display::Main, "532.86"},
        {"69.99 - 10 businessPercentPressed = roundPressed", Display::Main, "62.99"},
        {"453 * 4 businessPercentPressed =", Display::Main, "18.12"},
        {"14 / 25 businessPercentPressed =", Display::Main, "56"},
        {"7 businessPercentPressed", Display::Main, "0.07"},
        {"58.5 - 53.25 deltaPercentPressed", Display::Main, "-8.974359"},
        {"100 * ( 58.5 - 53.25 deltaPercentPressed ) =", Display::Main, "-897.435897"},
        {"2 * 3 nCrPressed 2 =", Display::Main, "6"},  // nCr binds as tightly as ^
        {"12.5 negate squarePressed", Display::Main, "156.25"},
        {"8 reciprocalPressed", Display::Main, "0.125"},
        {"20 factorialPressed", Display::Main, "2432902008176640000"},
        {"0 factorialPressed", Display::Main, "1"},
        {"0.125 negate roundPressed", Display::Main, "-0.13"},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.keys);
        RecordedCalculator calculator;
        type(calculator, c.keys);
        EXPECT_EQ(calculator.text(c.display), c.text);
        EXPECT_EQ(calculator.beeps(), 0);
    }
}

TEST(FunctionKeysErrors, NoAnswerIsAnErrorWithItsReasonUntilAllClear) {
    using F = CalController::Failure;
    const struct {
        const char* keys;
        F why;
    } cases[] = {
        {"0 lnPressed", F::LogOfNonPositive},
        {"5 negate lnPressed", F::LogOfNonPositive},
        {"710 expPressed", F::TooLarge},
        {"1 0 ^ 2 0 0 = squarePressed", F::TooLarge},
        {"0.00000000001 reciprocalPressed", F::ReciprocalOfZero},
        {"171 factorialPressed", F::FactorialDomain},
        {"2.5 factorialPressed", F::FactorialDomain},
        {"3 negate factorialPressed", F::FactorialDomain},
        {"3 nCrPressed 5 =", F::CountRBeyondN},
        {"5.5 nPrPressed 2 =", F::CountNotWhole},
        {"1030 nCrPressed 515 =", F::TooLarge},
        {"200 nPrPressed 171 =", F::TooLarge},
        {"5 deltaPercentPressed", F::NoOldValue},
        {"( 5 deltaPercentPressed", F::NoOldValue},
        {"0 + 5 deltaPercentPressed", F::ChangeFromZero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        RecordedCalculator calculator;
        type(calculator, c.keys);
        EXPECT_EQ(calculator.text(Display::Main), "- E -");
        EXPECT_EQ(calculator.controller().lastFailure(), c.why);
        // Under "- E -" the keys beep until AC.
        const long beeps = calculator.beeps();
        type(calculator, "lnPressed");
        EXPECT_EQ(calculator.beeps(), beeps + 1);
        type(calculator, "allClear 4 squarePressed");
        EXPECT_EQ(calculator.text(Display::Main), "16");
    }
}

TEST(FunctionKeys, RoundTakesTheSetDecimals) {
    RecordedCalculator calculator;
    type(calculator, "2 / 3 =");
    calculator.controller().setRoundDecimals(4);
    type(calculator, "roundPressed");
    EXPECT_EQ(calculator.text(Display::Main), "0.6667");
    calculator.controller().setRoundDecimals(10);  // out of range: kept at 4
    EXPECT_EQ(calculator.controller().roundDecimals(), 4);
    calculator.controller().setRoundDecimals(0);
    type(calculator, "2.5 roundPressed");
    EXPECT_EQ(calculator.text(Display::Main), "3");
}

}  // namespace
}  // namespace cambist

namespace cambist {
namespace {

// Against 40-digit values (mpmath) of the same doubles: ln near 1, where
// log(x) - a naive 1 + ... loses digits, and e^x at the edge of overflow.
TEST(FunctionKeys, ExtremeInputsAgainstFortyDigits) {
    const struct {
        const char* keys;
        double want;
    } cases[] = {
        {"1.0000000001 lnPressed", 1.000000082690371e-10},
        {"0.9999999999 lnPressed", -1.000000082790371e-10},
        {"709.78125 expPressed", 1.7950652241141494e+308},  // exact in binary, 0.2 % below overflow
        {"709 expPressed", 8.218407461554972e+307},
        {"745 negate expPressed", 5e-324},
        {"170 factorialPressed", 7.257415615307999e+306},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        RecordedCalculator calculator;
        type(calculator, c.keys);
        EXPECT_NEAR(calculator.controller().displayedNumber(), c.want, std::fabs(c.want) * 2e-16);
    }
    RecordedCalculator over;
    type(over, "709.79 expPressed");
    EXPECT_EQ(over.controller().lastFailure(), CalController::Failure::TooLarge);
}

}  // namespace
}  // namespace cambist
