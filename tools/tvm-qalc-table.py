#!/usr/bin/env python3
"""A random table of PV, FV, PMT and N computed by Qalculate (qalc, 30
digits, its pv/fv/pmt/nper functions with type 0 and 1), for the
independent check in tests/TvmSettingsTest.cpp. Run once: it prints the
C++ rows."""
import random
import subprocess
from decimal import Decimal

random.seed(18)


def exact(x):
    """The decimal value of the double the test holds for x."""
    return str(Decimal(float(x)))


def qalc(expression):
    out = subprocess.run(["qalc", "-set", "precision 30", "-t", expression], capture_output=True, text=True).stdout
    return out.strip().replace("\u2212", "-")


for _ in range(16):
    n = random.choice([12, 36, 60, 120, 240, 360, 480])
    iy = round(random.uniform(0.05, 3.0), 4)
    pv = round(random.uniform(1000, 500000), 2)
    fv = round(random.choice([0, 0, -random.uniform(0, 50000)]), 2)
    kind = random.choice([0, 1])
    # The registers as the doubles the test types, digit for digit: a
    # payment that nearly covers the interest makes FV hang on the last bit
    # of I/Y.
    rate = f"{exact(iy)}/100"
    pmt = qalc(f"pmt({rate}; {n}; {exact(pv)}; {exact(fv)}; {kind})")
    # With the payment rounded to the cent the other registers no longer
    # balance exactly: PV, FV and N then each say something of their own.
    cents = f"{float(pmt):.2f}"
    pv_c = qalc(f"pv({rate}; {n}; {exact(cents)}; {exact(fv)}; {kind})")
    fv_c = qalc(f"fv({rate}; {n}; {exact(cents)}; {exact(pv)}; {kind})")
    n_c = qalc(f"nper({rate}; {exact(cents)}; {exact(pv)}; {exact(fv)}; {kind})")
    print(f'    {{{n}, {iy}, {pv}, {fv}, {cents}, {"true" if kind else "false"}, "{pmt}", "{pv_c}", "{fv_c}", "{n_c}"}},')
