// The financial keys: the time-value-of-money registers, the mode switch and
// the cash-flow list. The arithmetic itself is in finance/.
#include <cmath>

#include "CalController.h"
#include "CashFlows.h"
#include "Tvm.h"
#include "YearCounter.h"

namespace cambist {

CalController::Registers CalController::registersWith(double n, double iy, double pv, double pmt, double fv) const {
    return {n, iy, pv, pmt, fv, fin_timing, fin_py, fin_cy};
}

void CalController::fail(Failure why) {
    state = STATE_ERROR;
    failure = why;
}

double CalController::pvForN(double n, double pmt, double fv, double iy) const {
    return solvePV(registersWith(n, iy, 0, pmt, fv));
}

double CalController::fvForPv(double pv, double n, double pmt, double iy) const {
    return solveFV(registersWith(n, iy, pv, pmt, 0));
}

double CalController::iyForPv(double pv, double n, double pmt, double fv) {
    if (const auto rate = solveIY(registersWith(n, 0, pv, pmt, fv))) {
        return *rate;
    }
    fail(Failure::NoRate);
    return 0.0;
}

double CalController::pvForIrrStack(std::span<const CashFlowEntry> list, double iy) const {
    return netPresentValue(list, iy);
}

double CalController::iyForIrrStack(std::span<const CashFlowEntry> list) {
    if (const auto rate = internalRate(list)) {
        return *rate;
    }
    fail(Failure::NoRate);
    return 0.0;
}

void CalController::storeEvaluated(double CalController::*reg) {
    if (!passesErrorGate()) return;
    const double x = evalAll();
    this->*reg = x;
    number = x;
    sync();
}

void CalController::setPV(const Control& /*sender*/) { storeEvaluated(&CalController::fin_pv); }
void CalController::setN(const Control& /*sender*/) { storeEvaluated(&CalController::fin_n); }
void CalController::setPMT(const Control& /*sender*/) { storeEvaluated(&CalController::fin_pmt); }
void CalController::setFV(const Control& /*sender*/) { storeEvaluated(&CalController::fin_fv); }
void CalController::setIY(const Control& /*sender*/) { storeEvaluated(&CalController::fin_iy); }

// The calc keys leave a pending expression pending; they enter STATE_RESULT
// before solving so that a failed rate search can still set STATE_ERROR.
void CalController::calcPV(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    enterResultState();
    const double x = using_complex ? pvForIrrStack(irr_stack, fin_iy)
                                   : pvForN(fin_n, fin_pmt, fin_fv, fin_iy);
    fin_pv = x;
    number = x;
    sync();
}

void CalController::calcFV(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    enterResultState();
    const double x = fvForPv(fin_pv, fin_n, fin_pmt, fin_iy);
    fin_fv = x;
    number = x;
    sync();
}

void CalController::calcIY(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    enterResultState();
    const double x = using_complex ? iyForIrrStack(irr_stack)
                                   : iyForPv(fin_pv, fin_n, fin_pmt, fin_fv);
    fin_iy = x;
    number = x;
    sync();
}

// CPT N and CPT PMT keep the register they solve for when no value
// balances: the error state says so, and all-clear leaves it.
void CalController::calcN(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    enterResultState();
    // A negative count would place the payments before the start: no
    // number of periods, as the TVM solver sheet explains.
    if (const auto n = solveN(registers()); n && *n >= 0) {
        fin_n = *n;
        number = *n;
    } else {
        fail(Failure::NoPeriods);
        number = 0.0;
    }
    sync();
}

void CalController::calcPMT(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    enterResultState();
    if (const auto pmt = solvePMT(registers())) {
        fin_pmt = *pmt;
        number = *pmt;
    } else {
        fail(Failure::NoPayment);
        number = 0.0;
    }
    sync();
}

void CalController::toggleBGN(const Control& /*sender*/) {
    fin_timing = fin_timing == PaymentTiming::End ? PaymentTiming::Begin : PaymentTiming::End;
    sync();
}

// The settings keys finish the pending expression as the register keys do;
// a value out of the setting's range fails with its reason and leaves the
// setting as it was.
std::optional<double> CalController::evaluatedSetting(bool (*inRange)(double), Failure outOfRange) {
    failure = Failure::None;
    const double x = evalAll();
    number = x;
    if (state == STATE_ERROR) return std::nullopt;  // the division guard already failed
    if (!inRange(x)) {
        fail(outOfRange);
        return std::nullopt;
    }
    return x;
}

// P/Y sets C/Y to the same value, as a loan's payments and compoundings
// usually go together; C/Y can differ after it.
void CalController::setPY(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    const auto above0 = [](double x) { return std::isfinite(x) && x > 0; };
    if (const auto x = evaluatedSetting(above0, Failure::PaymentsPerYear)) fin_py = fin_cy = *x;
    sync();
}

void CalController::setCY(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    const auto zeroOrAbove = [](double x) { return std::isfinite(x) && x >= 0; };
    if (const auto x = evaluatedSetting(zeroOrAbove, Failure::CompoundingsPerYear)) {
        fin_cy = *x == 0 ? kContinuousCompounding : *x;
    }
    sync();
}

void CalController::clearFinancePressed(const Control& /*sender*/) {
    fin_year = 0;
    fin_pv = fin_iy = fin_fv = fin_pmt = fin_n = +0.0;
    irr_stack.clear();
    sync();
}

void CalController::toggleSimpleComplex(const Control& /*sender*/) {
    using_complex = using_complex ? 0 : 1;
    sync();
}

void CalController::setY(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    const double x = evalAll();
    number = x;
    fin_n = 1;
    fin_year = yearFromValue(x);
    sync();
}

void CalController::addCashFlow(const Control& /*sender*/) {
    if (!passesErrorGate()) return;
    // The repeat count, rounded half up; 0 means one row, and a negative or
    // NaN count appends none.
    const double rounded = std::floor(fin_n + 0.5);
    const double count = rounded == 0 ? 1.0 : rounded;
    const double room = static_cast<double>(MAX_CASH_FLOW_ROWS) - static_cast<double>(irr_stack.size());
    if (count > room) {
        beep();  // the list would pass its bound: refused like any other key
        return;
    }
    fin_n = count;
    const double x = evalAll();
    number = x;
    for (std::int32_t k = 0; static_cast<double>(k) < fin_n; ++k) {
        irr_stack.push_back(CashFlowEntry::withYear(fin_year, number));
        fin_year = nextYear(fin_year);
    }
    fin_n = 1;
    sync();
}

void CalController::delCashFlow(const Control& /*sender*/) {
    if (irr_stack.empty()) {
        beep();
        return;
    }
    irr_stack.pop_back();
    sync();
}

}  // namespace cambist
