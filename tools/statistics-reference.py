#!/usr/bin/env python3
"""Reference values of tests/StatisticsTest.cpp, computed once with mpmath at
40 significant digits from the exact doubles of each data set: mean, S, σ,
and for each regression (LIN, LN, EXP, PWR) a, b and r. Printed as C++
initialisers (17 significant digits, the nearest double)."""
import mpmath

mpmath.mp.dps = 40

SETS = {
    'nearMillions': [(1999999.0, 1.0), (2000000.0, 2.0), (2000001.0, 4.0)],
    'nearBillion': [(1e9 - 1, 3.0), (1e9, 5.0), (1e9 + 1, 4.0)],
    'guidebook': [(1.0, 2.5), (2.0, 3.7), (3.0, 5.5), (4.0, 7.9), (5.0, 11.8), (6.0, 17.0)],
    'wideRange': [(1e-300, 1.0), (1e-100, 2.0), (1.0, 3.0), (1e100, 5.0), (1e300, 8.0)],
    'nearlyCollinear': [(1.0, 3.0), (2.0, 5.000000001), (3.0, 7.0), (4.0, 9.000000001), (5.0, 11.0)],
}


def spread(values):
    n = len(values)
    mean = mpmath.fsum(values) / n
    ss = mpmath.fsum((v - mean) ** 2 for v in values)
    return mean, mpmath.sqrt(ss / (n - 1)), mpmath.sqrt(ss / n)


def fit(us, vs):
    n = len(us)
    mu, mv = mpmath.fsum(us) / n, mpmath.fsum(vs) / n
    suu = mpmath.fsum((u - mu) ** 2 for u in us)
    svv = mpmath.fsum((v - mv) ** 2 for v in vs)
    suv = mpmath.fsum((u - mu) * (v - mv) for u, v in zip(us, vs))
    b = suv / suu
    return mv - b * mu, b, suv / mpmath.sqrt(suu * svv)


def g(x):
    return mpmath.nstr(x, 17, min_fixed=-5, max_fixed=20)


for name, rows in SETS.items():
    xs = [mpmath.mpf(x) for x, _ in rows]
    ys = [mpmath.mpf(y) for _, y in rows]
    mx, sx, px = spread(xs)
    my, sy, py = spread(ys)
    print(f'// {name}')
    print(f'x: mean {g(mx)}, S {g(sx)}, sigma {g(px)}; y: mean {g(my)}, S {g(sy)}, sigma {g(py)}')
    lin = fit(xs, ys)
    ln = fit([mpmath.log(x) for x in xs], ys)
    ex = fit(xs, [mpmath.log(y) for y in ys])
    pw = fit([mpmath.log(x) for x in xs], [mpmath.log(y) for y in ys])
    print(f'LIN a {g(lin[0])} b {g(lin[1])} r {g(lin[2])}')
    print(f'LN  a {g(ln[0])} b {g(ln[1])} r {g(ln[2])}')
    print(f'EXP a {g(mpmath.exp(ex[0]))} b {g(mpmath.exp(ex[1]))} r {g(ex[2])}')
    print(f'PWR a {g(mpmath.exp(pw[0]))} b {g(pw[1])} r {g(pw[2])}')
