#!/usr/bin/env python3
# Reference values for the NPV profile's precision test
# (tests/WorksheetSolversTest.cpp, NpvProfile.AgreesWithFiftyDigitArithmetic),
# computed once with mpmath at 40 significant digits:
#   python3 tools/npv-reference.py
# The lists are built here exactly as the test builds them, from the same
# doubles.
import mpmath

mpmath.mp.dps = 40

def npv(flows, rate_percent, base):
    # flows are in rising years; v^t by repeated multiplication, exact far
    # beyond the digits compared.
    v = 1 / (1 + mpmath.mpf(rate_percent) / 100)
    total = mpmath.mpf(0)
    power, at = mpmath.mpf(1), base
    for y, a in flows:
        power *= v ** (y - at)
        at = y
        total += mpmath.mpf(a) * power
    return total

# 1000 lent, repaid by 59,999 yearly amounts of 2000 / 59999 (a double).
share = 2000.0 / 59999.0
long_list = [(0, -1000.0)] + [(y, share) for y in range(1, 60000)]
# The same kind of list at calendar years, with a gap of 7 years in it.
calendar = [(2024, -1000.0)] + [(y, 150.0) for y in range(2025, 2035)] + [(2042, 300.0)]

for name, flows, base in (("long", long_list, 0), ("calendar", calendar, 2024)):
    for rate in ("1e-9", "0.001", "5", "50", "1000", "-0.001", "-60"):
        if name == "long" and rate == "-60":
            continue  # 2.5^59999: past the doubles, where the profile has no sample
        value = npv(flows, float(rate), base)
        print(f"{name} {rate}: {mpmath.nstr(value, 20)}")
    bracket = (0.001, 5) if name == "long" else (1, 50)
    root = mpmath.findroot(lambda r: npv(flows, r, base), bracket, solver="anderson")
    print(f"{name} root: {mpmath.nstr(root, 20)}")
