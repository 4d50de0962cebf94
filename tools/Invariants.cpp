/*
 * Checks a calculator after a key press and describes the first rule it breaks. brokenInvariant
 * reads the controller's entry state, digit counters, mode flag, payment registers, operator stack
 * and cash-flow list in a fixed order, and hands the stack rules to brokenStackInvariant. Last, it
 * compares a snapshot of the window taken before asking the controller to sync with one taken
 * after, which is why it needs a non-const calculator.
 */
#include "Invariants.h"

#include <array>
#include <cmath>
#include <sstream>

namespace cambist {

namespace {

// Accepts eight texts: the bracket, the five arithmetic signs, C and P. Any other text on the
// stack is reported as broken.
bool isOperatorSymbol(const std::string& op) {
    return op == "(" || op == "+" || op == "-" || op == "*" || op == "/" || op == "^" || op == "C" || op == "P";
}

// What the window shows, short of the cell texts (the table asks for those
// lazily, from the same list whose size is compared).
struct Shown {
    std::array<std::string, 9> texts;
    std::int32_t rows;
    std::int32_t scrolledTo;
    std::int32_t selected;
    std::array<bool, kModeKeyCount> enabled;

    bool operator==(const Shown&) const = default;
};

// Reads each of the nine display texts by casting its index to Display. The row count comes from
// the controller, as the recording table keeps no count of its own.
Shown shown(const RecordedCalculator& calculator) {
    Shown s{};
    for (std::size_t i = 0; i < s.texts.size(); ++i) s.texts[i] = calculator.text(static_cast<Display>(i));
    s.rows = calculator.controller().numberOfRowsInTableView(calculator.table());
    s.scrolledTo = calculator.table().scrolledTo;
    s.selected = calculator.table().selected;
    for (std::size_t i = 0; i < kModeKeyCount; ++i) s.enabled[i] = calculator.modeKeyEnabled(static_cast<ModeKey>(i));
    return s;
}

}  // namespace

std::optional<std::string> brokenStackInvariant(const CalController& controller) {
    std::size_t binaryOperators = 0;
    std::int32_t lastLevel = 0;  // a bracket, or the bottom, has level 0
    // Walks the stack from its first entry to its last. A level of 0 (a bracket) restarts the
    // comparison, so each stretch between brackets must have strictly rising levels: levels 1 then
    // 2 pass, while 2 then 2, or 2 then 1, fail.
    for (const std::string& op : controller.pendingOperators()) {
        if (!isOperatorSymbol(op)) return "operator stack holds '" + op + "'";
        const std::int32_t level = priorityLevel(op);
        if (level == 0) {
            lastLevel = 0;
            continue;
        }
        ++binaryOperators;
        if (level <= lastLevel) return "operator precedence does not increase towards the top";
        lastLevel = level;
    }
    // Each binary operator needs exactly one pending operand, and brackets count for none.
    if (binaryOperators != controller.pendingOperands().size()) {
        std::ostringstream out;
        out << controller.pendingOperands().size() << " operands for " << binaryOperators << " binary operators";
        return out.str();
    }
    return std::nullopt;
}

std::optional<std::string> brokenInvariant(RecordedCalculator& calculator) {
    const CalController& controller = calculator.controller();
    const std::int32_t state = controller.entryState();
    const std::int32_t integers = controller.integerDigits();
    const std::int32_t decimals = controller.decimalDigits();
    // The checks run in this order, and only the first failure is returned.
    if (state < STATE_ERROR || state > STATE_RESULT) return "state " + std::to_string(state);
    if (integers < 0 || decimals < 0 || integers + decimals > MAX_DIGITS) {
        return "digit counters " + std::to_string(integers) + " and " + std::to_string(decimals);
    }
    if (state == STATE_INTEGER && decimals != 0) return "decimals counted while typing the integer part";
    if (state == STATE_RESULT && (integers != 0 || decimals != 0)) return "digits counted on a result";
    if (controller.modeFlag() > 1) return "mode flag " + std::to_string(controller.modeFlag());
    const TvmRegisters settings = controller.registers();
    if (settings.timing != PaymentTiming::End && settings.timing != PaymentTiming::Begin) return "payment timing";
    if (!(std::isfinite(settings.py) && settings.py > 0)) return "payments per year " + std::to_string(settings.py);
    if (!(std::isfinite(settings.cy) && settings.cy >= 0)) return "compoundings per year " + std::to_string(settings.cy);
    if (auto broken = brokenStackInvariant(controller)) return broken;
    if (controller.pendingOperators().size() > MAX_PENDING_OPERATORS) {
        return std::to_string(controller.pendingOperators().size()) + " operators pending";
    }
    if (controller.cashFlows().size() > static_cast<std::size_t>(MAX_CASH_FLOW_ROWS)) {
        return "cash-flow list of " + std::to_string(controller.cashFlows().size()) + " rows";
    }

    // The snapshot must be taken before sync so that any display the controller left out of date
    // shows up as a difference. Sync runs on the live controller, so this check itself refreshes
    // the window.
    const Shown before = shown(calculator);
    calculator.controller().sync();
    if (!(shown(calculator) == before)) return "the window does not show what a refresh shows";
    return std::nullopt;
}

}  // namespace cambist
