#!/usr/bin/env python3
"""XNPV and XIRR of random dated cash flows in 40-digit arithmetic, for the
table in tests/DatedCashFlowsTest.cpp. Each list is an outlay followed by
returns on random dates (so it has one rate); the rate is found by
bisection in mpmath. Run once: it prints the C++ rows."""
import datetime
import random

from mpmath import mp, mpf, log1p, exp

mp.dps = 40
random.seed(19)
EPOCH = datetime.date(1970, 1, 1)


def xnpv(rows, rate):
    first = min(d for d, _ in rows)
    x = log1p(mpf(rate) / 100)
    return sum(mpf(a) * exp(-mpf((d - first).days) / 365 * x) for d, a in rows)


def xirr(rows):
    lo, hi = mpf(-99), mpf(10) ** 12
    f_lo = xnpv(rows, lo)
    for _ in range(400):
        mid = (lo + hi) / 2
        f_mid = xnpv(rows, mid)
        if (f_mid < 0) == (f_lo < 0):
            lo, f_lo = mid, f_mid
        else:
            hi = mid
    return (lo + hi) / 2


for _ in range(10):
    start = datetime.date(2000, 1, 1) + datetime.timedelta(days=random.randint(0, 9000))
    rows = [(start, -round(random.uniform(1000, 100000), 2))]
    for _ in range(random.randint(1, 8)):
        rows.append((start + datetime.timedelta(days=random.randint(1, 3000)), round(random.uniform(100, 40000), 2)))
    rate = round(random.uniform(-20, 40), 3)
    flows = ", ".join(f'{{"{d.isoformat()}", {a}}}' for d, a in rows)
    print(f'    {{{{{flows}}}, {rate}, "{mp.nstr(xnpv(rows, rate), 25)}", "{mp.nstr(xirr(rows), 25)}"}},')
