#!/usr/bin/env python3
"""LibreOffice Calc's STDEV, STDEVP, SLOPE, INTERCEPT, RSQ, LOGEST,
FORECAST and LINEST of a random data set (fixed seed), for tests/StatisticsTest.cpp.
Run once with LibreOffice installed (apt-get install libreoffice-calc-nogui);
prints the data and the values, each to 15 significant digits."""
import os
import random
import subprocess
import tempfile

random.seed(20261213)
XS = [round(random.uniform(0.5, 40), 3) for _ in range(24)]
YS = [round(3.2 * 1.09 ** x * random.uniform(0.9, 1.1), 3) for x in XS]
X0 = 17.5

FORMULAS = [
    ('STDEV x', 'STDEV({x})'), ('STDEVP x', 'STDEVP({x})'), ('STDEV y', 'STDEV({y})'),
    ('SLOPE', 'SLOPE({y};{x})'), ('INTERCEPT', 'INTERCEPT({y};{x})'), ('RSQ', 'RSQ({y};{x})'),
    ('LOGEST b', 'INDEX(LOGEST({y};{x});1;1)'), ('LOGEST a', 'INDEX(LOGEST({y};{x});1;2)'),
    ('FORECAST', 'FORECAST(%s;{y};{x})' % X0),
    ('LINEST m', 'INDEX(LINEST({y};{x});1;1)'), ('LINEST b', 'INDEX(LINEST({y};{x});1;2)'),
]


def main():
    x = '{' + ';'.join(map(str, XS)) + '}'
    y = '{' + ';'.join(map(str, YS)) + '}'
    cells = ''.join('<table:table-row><table:table-cell table:formula="=TEXT(%s;&quot;0.00000000000000E+00&quot;)"/></table:table-row>'
                    % f.format(x=x, y=y) for _, f in FORMULAS)
    with tempfile.TemporaryDirectory() as scratch:
        fods = os.path.join(scratch, 'stats.fods')
        with open(fods, 'w') as out:
            out.write('<?xml version="1.0"?><office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
                      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.2" '
                      'office:mimetype="application/vnd.oasis.opendocument.spreadsheet"><office:body><office:spreadsheet>'
                      f'<table:table table:name="s">{cells}</table:table></office:spreadsheet></office:body></office:document>')
        subprocess.run(['soffice', '--headless', '--calc', '--convert-to', 'csv', '--outdir', scratch, fods],
                       check=True, capture_output=True, env={**os.environ, 'HOME': scratch})
        with open(os.path.join(scratch, 'stats.csv')) as result:
            values = [line.strip().strip('"') for line in result]
    print('rows:', ', '.join('{%s, %s}' % (a, b) for a, b in zip(XS, YS)))
    for (name, _), value in zip(FORMULAS, values):
        print(f'{name}: {value}')


main()
