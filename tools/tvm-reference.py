#!/usr/bin/env python3
"""Time value of money in 40-digit arithmetic, for the table in
tests/TvmPrecisionTest.cpp: PV, FV, PMT and N at rates from 1e-12 % to
1000 % per period, at the end and at the start of each period.

Run once with mpmath installed (python3 -m pip install mpmath); it prints
the C++ rows that the test holds."""
from mpmath import mp, mpf, log, exp, expm1, log1p

mp.dps = 40

RATES = ["1e-12", "1e-9", "0.000001", "0.0001", "0.0366", "0.5", "5", "50", "1000"]
CASES = [  # N, PV, PMT, FV
    ("360", "255000", "-1500", "0"),
    ("20000", "200000", "-100", "-5000"),
    ("12.5", "-1000", "-50", "0"),
]


def factors(n, i, bgn):
    k = (1 + i) if bgn else 1
    annuity = -expm1(-n * log1p(i)) / i
    return k, annuity, exp(-n * log1p(i)), exp(n * log1p(i)), expm1(n * log1p(i)) / i


def row(n, iy, pv, pmt, fv, bgn):
    n, iy, pv, pmt, fv = map(mpf, (n, iy, pv, pmt, fv))
    i = iy / 100
    k, annuity, discount, growth, accumulation = factors(n, i, bgn)
    solved_pv = -(pmt * k * annuity + fv * discount)
    solved_fv = -(pv * growth + pmt * k * accumulation)
    solved_pmt = -(pv + fv * discount) / (k * annuity)
    return solved_pv, solved_fv, solved_pmt


for n, pv, pmt, fv in CASES:
    for iy in RATES:
        for bgn in (False, True):
            values = row(n, iy, pv, pmt, fv, bgn)
            shown = ", ".join('"' + mp.nstr(v, 25, min_fixed=-30, max_fixed=30) + '"' for v in values)
            print(f'    {{{n}, {iy}, {pv}, {pmt}, {fv}, {"true" if bgn else "false"}, {shown}}},')
