// The function keys beyond the specified ones: ln, e^x, x², 1/x, n!, RND,
// the business percent and the percent change. Each acts on the value on the
// display, as the square root does, and passes the same error gate; a value
// with no answer shows "- E -" and keeps the reason for the tape and speech.
#include <cmath>
#include <optional>

#include "CalController.h"
#include "Combinatorics.h"
#include "NumberText.h"
#include "RateSearch.h"

namespace cambist {

namespace {

// A result, or none when it is past a double's range. A NaN (the memory
// after the square root of a negative) stays NaN, as it does in arithmetic.
std::optional<double> held(double x) { return std::isinf(x) ? std::nullopt : std::optional<double>(x); }

}  // namespace

void CalController::showFunctionResult(std::optional<double> result, Failure why) {
    if (result) {
        number = *result;
        enterResultState();
    } else {
        fail(why);
    }
    sync();
}

void CalController::lnPressed(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    // NaN is no value above 0 either.
    if (!(number > 0)) {
        showFunctionResult(std::nullopt, Failure::LogOfNonPositive);
        return;
    }
    showFunctionResult(held(std::log(number)), Failure::TooLarge);
}

void CalController::expPressed(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    showFunctionResult(held(std::exp(number)), Failure::TooLarge);
}

void CalController::squarePressed(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    showFunctionResult(held(number * number), Failure::TooLarge);
}

void CalController::reciprocalPressed(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    // Guarded as the division is: a value within 1e-10 of zero has none.
    const bool nearZero = number > -EPSILON && number < EPSILON;
    showFunctionResult(nearZero ? std::nullopt : std::optional<double>(1 / number), Failure::ReciprocalOfZero);
}

void CalController::factorialPressed(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    showFunctionResult(factorial(number), Failure::FactorialDomain);
}

void CalController::roundPressed(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    showFunctionResult(roundedHalfAwayFromZero(number, round_decimals), Failure::None);
}

void CalController::setRoundDecimals(std::int32_t decimals) {
    if (decimals >= 0 && decimals <= kMaxRoundDecimals) round_decimals = decimals;
}

void CalController::businessPercentPressed(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    const bool ofPendingOperand = !operator_stack.empty() && !operand_stack.empty() &&
                                  (operator_stack.back() == "+" || operator_stack.back() == "-");
    const double percent = number / 100;
    showFunctionResult(held(ofPendingOperand ? operand_stack.back().value() * percent : percent), Failure::TooLarge);
}

void CalController::deltaPercentPressed(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    if (operator_stack.empty() || operator_stack.back() == "(" || operand_stack.empty()) {
        fail(Failure::NoOldValue);
        sync();
        return;
    }
    const double old = operand_stack.back().value();
    if (old == 0) {
        fail(Failure::ChangeFromZero);
        sync();
        return;
    }
    // The old value and its operator give way to the change.
    const double change = (number - old) / old * 100;
    operator_stack.pop_back();
    operand_stack.pop_back();
    showFunctionResult(held(change), Failure::TooLarge);
}

}  // namespace cambist
