#!/usr/bin/env python3
"""The spreadsheet functions that the worksheets meet, as LibreOffice Calc
computes them (run headless): DAYS360 with both methods, PRICE, YIELD,
MDURATION, SLN, SYD, DDB, VDB, XNPV, XIRR and MIRR. Run once with
LibreOffice installed (apt-get install libreoffice-calc-nogui); it prints
the values that tests/DatesBondsDepreciationTest.cpp,
tests/DatedCashFlowsTest.cpp and tests/CashFlowMeasuresTest.cpp hold."""
import csv
import datetime
import os
import subprocess
import tempfile

ROWS = [
    # DAYS360, US (FALSE) and European (TRUE)
    ('days360', '"2008-02-29"', '"2008-08-31"'),
    ('days360', '"2011-02-28"', '"2011-03-31"'),
    ('days360', '"2004-06-03"', '"2005-10-14"'),
    ('days360', '"2010-01-31"', '"2010-02-28"'),
    ('days360', '"2012-02-29"', '"2013-02-28"'),
    ('days360', '"2019-07-31"', '"2023-12-31"'),
    # bonds: settlement, maturity, coupon, yield, redemption, frequency, basis (1 ACT/ACT)
    ('bond', '"2025-05-20"', '"2031-08-31"', 0.0425, 0.061, 102, 2, 1),
    ('bond', '"2024-02-15"', '"2034-11-15"', 0.05, 0.045, 100, 2, 1),
    ('bond', '"2026-12-12"', '"2029-06-30"', 0.03, 0.07, 100, 1, 1),
    ('bond', '"2023-03-01"', '"2027-09-15"', 0.065, 0.05, 100, 2, 0),
    # month-end redemptions under 30/360 US: the end-of-month coupon dates,
    # and a period that starts on the last day of February
    ('bond', '"2024-05-15"', '"2031-02-28"', 0.05, 0.055, 100, 2, 0),
    ('bond', '"2023-08-30"', '"2025-08-31"', 0.07, 0.06, 100, 2, 0),
    ('bond', '"2024-03-10"', '"2030-02-28"', 0.04, 0.045, 100, 1, 0),
    # depreciation: cost, salvage, life
    ('dep', 10000, 500, 5),
    ('dep', 24000, 3000, 8),
    # declining balance over a first half year, then whole years: VDB over
    # periods 0-0.5, 0.5-1.5, 1.5-2.5 (factor 2, no switch); DDB of a long life
    ('vdbmid', 10000, 500, 5),
    ('ddb', 2400, 300, 3650, 1),
    # dated flows: XNPV at a rate and XIRR
    ('dated', 9, [('2008-01-01', -10000), ('2008-03-01', 2750), ('2008-10-30', 4250), ('2009-02-15', 3250), ('2009-04-01', 2750)]),
    ('dated', -2.638, [('2001-12-09', -78706.22), ('2007-09-05', 8059.94), ('2005-11-01', 39873.0)]),
    ('dated', 26.398, [('2006-08-26', -59904.96), ('2009-07-28', 16533.47), ('2009-08-28', 33396.91)]),
    # MIRR: finance rate, reinvestment rate, flows a period apart
    ('mirr', 0.10, 0.12, [-120000, 39000, 30000, 21000, 37000, 46000]),
    ('mirr', 0.20, 0.20, [-7000, 3000, 4000, 5000, 5000, 5000, 5000]),
    ('mirr', 0.05, 0.08, [-500, 120, -80, 300, 260, 90]),
]


def formulas(row):
    kind = row[0]
    if kind == 'days360':
        a, b = row[1], row[2]
        return [f'=DAYS360(DATEVALUE({a});DATEVALUE({b});0)', f'=DAYS360(DATEVALUE({a});DATEVALUE({b});1)']
    if kind == 'bond':
        s, m, c, y, r, f, b = row[1:]
        return [f'=PRICE(DATEVALUE({s});DATEVALUE({m});{c};{y};{r};{f};{b})',
                f'=YIELD(DATEVALUE({s});DATEVALUE({m});{c};PRICE(DATEVALUE({s});DATEVALUE({m});{c};{y};{r};{f};{b});{r};{f};{b})',
                f'=MDURATION(DATEVALUE({s});DATEVALUE({m});{c};{y};{f};{b})']
    if kind == 'dated':
        rate, rows = row[1], row[2]
        values = ';'.join(str(a) for _, a in rows)
        # Inline arrays hold constants: the dates as the spreadsheet's serial
        # numbers, days since 1899-12-30.
        dates = ';'.join(str((datetime.date.fromisoformat(d) - datetime.date(1899, 12, 30)).days) for d, _ in rows)
        return [f'=XNPV({rate / 100};{{{values}}};{{{dates}}})', f'=XIRR({{{values}}};{{{dates}}})']
    if kind == 'mirr':
        finance, reinvest, flows = row[1], row[2], row[3]
        return [f'=MIRR({{{";".join(str(v) for v in flows)}}};{finance};{reinvest})']
    if kind == 'vdbmid':
        cost, salvage, life = row[1:]
        return [f'=VDB({cost};{salvage};{life};{a};{b};2;1)' for a, b in ((0, 0.5), (0.5, 1.5), (1.5, 2.5))]
    if kind == 'ddb':
        return [f'=DDB({row[1]};{row[2]};{row[3]};{row[4]})']
    cost, salvage, life = row[1:]
    out = [f'=SLN({cost};{salvage};{life})']
    out += [f'=SYD({cost};{salvage};{life};{p})' for p in range(1, life + 1)]
    out += [f'=DDB({cost};{salvage};{life};{p})' for p in range(1, life + 1)]
    out += [f'=VDB({cost};{salvage};{life};{p - 1};{p};2;0)' for p in range(1, life + 1)]
    return out


def main():
    with tempfile.TemporaryDirectory() as scratch:
        lines = []
        for row in ROWS:
            cells = ''.join('<table:table-cell table:formula="' + f.replace('"', '&quot;') + '"/>' for f in formulas(row))
            lines.append(f'<table:table-row>{cells}</table:table-row>')
        body = ''.join(lines)
        fods = os.path.join(scratch, 'reference.fods')
        with open(fods, 'w') as out:
            out.write('<?xml version="1.0"?><office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
                      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.2" '
                      'office:mimetype="application/vnd.oasis.opendocument.spreadsheet"><office:body><office:spreadsheet>'
                      f'<table:table table:name="r">{body}</table:table></office:spreadsheet></office:body></office:document>')
        subprocess.run(['soffice', '--headless', '--calc', '--convert-to', 'csv',
                        '--outdir', scratch, fods], check=True, capture_output=True, env={**os.environ, 'HOME': scratch})
        with open(os.path.join(scratch, 'reference.csv')) as result:
            for row, values in zip(ROWS, csv.reader(result)):
                print(row, values)


main()
