#include "Amortization.h"

#include <algorithm>
#include <cmath>

#include "TvmRates.h"

namespace cambist {

namespace {

// ((1 + i)^k - 1) / i, with its digits for small i and long horizons
// (extended precision), and k periods at i = 0.
long double accumulation(double k, long double i) {
    if (i == 0) return k;
    if (!(i > -1)) return (std::pow(1 + i, static_cast<long double>(k)) - 1) / i;
    return std::expm1(k * std::log1p(i)) / i;
}

// The balance after k payments. At the end of each period it is
// PV + (PV i + PMT) S(k); in advance, PV + PMT + (PV i + PMT (1 + i)) S(k - 1),
// the balance just after the k-th payment. The first factor is what each
// period's payment leaves of the interest: zero for an interest-only loan,
// which then keeps its balance exactly however long it runs.
double balanceAfter(const TvmRegisters& r, long double i, double k) {
    if (k <= 0) return r.pv;
    const long double pv = r.pv;
    if (r.inAdvance()) {
        return static_cast<double>(pv + r.pmt + (pv * i + r.pmt * (1 + i)) * accumulation(k - 1, i));
    }
    return static_cast<double>(pv + (pv * i + r.pmt) * accumulation(k, i));
}

double toCents(double x) { return std::round(x * 100) / 100; }

}  // namespace

Amortization amortize(const TvmRegisters& r, double first, double last) {
    if (r.inAdvance() && first == 1 && last == 1) {
        // Paid at the start: no interest has run yet.
        return {r.pmt, 0, -r.pmt, r.pv + r.pmt};
    }
    const long double i = extendedPeriodicRate(r);
    const double count = last - first + 1;
    const double before = balanceAfter(r, i, first - 1);
    const double after = balanceAfter(r, i, last);
    const double principal = before - after;
    // Each payment repays principal and interest: -pmt = principal + interest.
    return {r.pmt * count, -r.pmt * count - principal, principal, after};
}

bool StatementOptions::hasExtras() const {
    return extraPerPeriod != 0 || std::any_of(lumpSums.begin(), lumpSums.end(), [](const auto& lump) {
               return lump.second != 0;
           });
}

std::vector<Amortization> statement(const TvmRegisters& r, int periods, const StatementOptions& options) {
    std::vector<Amortization> rows;
    if (periods <= 0) return rows;
    rows.reserve(static_cast<std::size_t>(periods));
    const double i = periodicRate(r);
    const auto money = [&options](double x) { return options.roundToCents ? toCents(x) : x; };
    const double payment = money(r.pmt);
    // Extras are paid in the payment's direction; a loan with no payment
    // is repaid against its balance.
    const double direction = payment != 0 ? std::copysign(1.0, payment) : (r.pv > 0 ? -1.0 : 1.0);
    // Where the balance ends: what FV leaves owing after the last payment.
    const double target = money(r.inAdvance() ? -r.fv / (1 + i) : -r.fv);
    double balance = money(r.pv);
    for (int k = 1; k <= periods; ++k) {
        const double interest = r.inAdvance() && k == 1 ? 0.0 : money(balance * i);
        double extra = k >= options.extraFrom ? options.extraPerPeriod : 0.0;
        for (const auto& [period, amount] : options.lumpSums) {
            if (period == k) extra += amount;
        }
        double paid = money(payment + direction * extra);
        double principal = money(-paid - interest);
        double next = money(balance - principal);
        // The payment that lands on the target ends the statement: in the
        // last period, or earlier once extras carry the balance past it.
        const bool passes = (balance - target) * (next - target) <= 0 && next != balance;
        if (k == periods || (options.hasExtras() && passes)) {
            if (k == periods && !options.roundToCents && !passes) {
                // Exact without reaching the target: the balance is what it is.
            } else {
                principal = money(balance - target);
                paid = money(-(principal + interest));
                next = target;
            }
        }
        rows.push_back({paid, interest, principal, next});
        balance = next;
        if (next == target && options.hasExtras() && k < periods) break;
    }
    return rows;
}

}  // namespace cambist
