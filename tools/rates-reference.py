#!/usr/bin/env python3
"""Rates and cash-flow measures in 40-digit arithmetic at extreme inputs,
for tests/TvmSettingsTest.cpp and tests/CashFlowMeasuresTest.cpp: the rate
per payment under P/Y and C/Y, effective rates, and NFV and MIRR of the
BA II PLUS PROFESSIONAL list at tiny and huge rates. Run once with mpmath;
it prints the C++ rows."""
from mpmath import mp, mpf, exp, expm1, log1p, log

mp.dps = 40
RATES = ["1e-10", "0.0001", "5.5", "1000"]


def periodic(iy, py, cy):
    nominal = mpf(iy) / 100
    if cy == 0:
        return expm1(nominal / py)
    return expm1(mpf(cy) / py * log1p(nominal / cy))


print("// periodic rates: iy, py, cy (0 continuous), percent per payment")
for iy in RATES:
    for py, cy in ((12, 2), (1, 365), (12, 0), (52, 12)):
        print(f'    {{{iy}, {py}, {cy}, "{mp.nstr(100 * periodic(iy, py, cy), 25)}"}},')

print("// effective rates: nominal, cy, effective percent")
for iy in RATES:
    for cy in (2, 12, 365, 0):
        print(f'    {{{iy}, {cy}, "{mp.nstr(100 * periodic(iy, 1, cy), 25)}"}},')

FLOWS = [-7000, 3000, 4000, 5000, 5000, 5000, 5000]
print("// NFV and MIRR of the guidebook list: rate (both rates), NFV, MIRR percent")
for rate in ("1e-9", "0.001", "20", "500"):
    r = mpf(rate) / 100
    n = len(FLOWS) - 1
    npv = sum(mpf(a) / (1 + r) ** t for t, a in enumerate(FLOWS))
    nfv = npv * (1 + r) ** n
    grown = sum(mpf(a) * (1 + r) ** (n - t) for t, a in enumerate(FLOWS) if a > 0)
    financed = -sum(mpf(a) / (1 + r) ** t for t, a in enumerate(FLOWS) if a < 0)
    mirr = 100 * ((grown / financed) ** (mpf(1) / n) - 1)
    print(f'    {{{rate}, "{mp.nstr(nfv, 25)}", "{mp.nstr(mirr, 25)}"}},')
