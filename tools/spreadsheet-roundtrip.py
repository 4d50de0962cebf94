#!/usr/bin/env python3
"""Spreadsheet -> Cambist -> spreadsheet, with LibreOffice Calc (headless)
under German and US English formats.

For each locale a sheet of dated flows and a column of amounts is written
with that locale's formats (dates 15.01.24 or 01/15/24, amounts -25.000,00
or -25,000.00). LibreOffice saves it as text the way it copies cells to the
clipboard (tab-separated, as shown); Cambist pastes that text into the
dated sheet and into the cash-flow list (cambist-screenshot, offscreen) and
copies the rows back; LibreOffice reads Cambist's text as a spreadsheet
pasted under that locale would. Every date must come back a date and every
amount a number, equal to the first.

Needs LibreOffice (apt-get install libreoffice-calc-nogui) and a build:
    tools/spreadsheet-roundtrip.py
"""
import datetime
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHOT = os.path.join(ROOT, 'build/default/tools/cambist-screenshot')

ROWS = [(datetime.date(2024, 1, 15), -25000.0), (datetime.date(2024, 7, 15), 2750.5),
        (datetime.date(2025, 2, 28), 4250.25), (datetime.date(2025, 12, 31), 13250.0),
        (datetime.date(2026, 6, 1), 12750.75)]

LOCALES = {
    # name: (LC_ALL, LibreOffice language id, date format, grouping, decimal)
    'German': ('de_DE.UTF-8', 1031, ('de', 'DE'), 'DD.MM.YY'),
    'US English': ('en_US.UTF-8', 1033, ('en', 'US'), 'MM/DD/YY'),
}

NS = {
    'office': 'urn:oasis:names:tc:opendocument:xmlns:office:1.0',
    'table': 'urn:oasis:names:tc:opendocument:xmlns:table:1.0',
    'text': 'urn:oasis:names:tc:opendocument:xmlns:text:1.0',
    'number': 'urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0',
    'style': 'urn:oasis:names:tc:opendocument:xmlns:style:1.0',
}


def fods(language, date_format):
    """A flat ODS: Date and Amount columns, the locale's date and #,##0.00."""
    lang, country = language
    day, month, year = 'number:day number:style="long"', 'number:month number:style="long"', 'number:year'
    parts = {'DD': f'<{day}/>', 'MM': f'<{month}/>', 'YY': f'<{year}/>'}
    sep = '.' if '.' in date_format else '/'
    date_xml = f'<number:text>{sep}</number:text>'.join(parts[p] for p in date_format.split(sep))
    rows = ''.join(
        f'<table:table-row><table:table-cell table:style-name="date" office:value-type="date" '
        f'office:date-value="{d.isoformat()}"/><table:table-cell table:style-name="money" '
        f'office:value-type="float" office:value="{a!r}"/></table:table-row>' for d, a in ROWS)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="{NS['office']}" xmlns:table="{NS['table']}" xmlns:text="{NS['text']}"
 xmlns:number="{NS['number']}" xmlns:style="{NS['style']}" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <number:date-style style:name="N1" number:language="{lang}" number:country="{country}">{date_xml}</number:date-style>
 <number:number-style style:name="N2" number:language="{lang}" number:country="{country}">
  <number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1" number:grouping="true"/>
 </number:number-style>
 <style:style style:name="date" style:family="table-cell" style:data-style-name="N1"/>
 <style:style style:name="money" style:family="table-cell" style:data-style-name="N2"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Flows">
<table:table-row><table:table-cell office:value-type="string"><text:p>Date</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Amount</text:p></table:table-cell></table:table-row>
{rows}
</table:table></office:spreadsheet></office:body></office:document>
'''


def soffice(args, cwd):
    subprocess.run(['soffice', '--headless', '--norestore'] + args, cwd=cwd, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)


def copied_by_spreadsheet(work, language_id, document):
    """What Calc copies of the cells: tab-separated, each cell as shown."""
    path = os.path.join(work, 'sheet.fods')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(document)
    # Tab, no text delimiter, UTF-8, first line, ..., language, ..., as shown.
    soffice(['--convert-to', f'csv:Text - txt - csv (StarCalc):9,,76,1,,{language_id},false,false,true',
             'sheet.fods'], work)
    with open(os.path.join(work, 'sheet.csv'), encoding='utf-8') as f:
        return f.read()


def cambist(env_locale, args):
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', LC_ALL=env_locale, LANG=env_locale,
               CAMBIST_PLUGIN_DIR=os.path.join(ROOT, 'build/default/app'))
    out = subprocess.run([SHOT, os.devnull + '.png'] + args, env=env, check=False, capture_output=True, text=True,
                         timeout=60)
    return out.stdout


def read_by_spreadsheet(work, language_id, text):
    """Cells as Calc reads a pasted text: (value-type, value) per cell."""
    with open(os.path.join(work, 'back.csv'), 'w', encoding='utf-8') as f:
        f.write(text)
    # Tab, UTF-8, from line 1, standard columns, language, detect special numbers.
    soffice(['--infilter=Text - txt - csv (StarCalc):9,,76,1,,%d,false,true' % language_id,
             '--convert-to', 'fods', 'back.csv'], work)
    tree = ET.parse(os.path.join(work, 'back.fods'))
    cells = []
    for row in tree.iter(f'{{{NS["table"]}}}table-row'):
        line = []
        for cell in row.iter(f'{{{NS["table"]}}}table-cell'):
            kind = cell.get(f'{{{NS["office"]}}}value-type')
            value = cell.get(f'{{{NS["office"]}}}date-value') or cell.get(f'{{{NS["office"]}}}value')
            if kind is None:
                continue
            line.append((kind, value if kind != 'string' else ''.join(cell.itertext())))
        if line:
            cells.append(line)
    return cells


def main():
    if not os.path.exists(SHOT):
        sys.exit('build first: cmake --build --preset default --target cambist-screenshot')
    failures = 0
    for name, (env_locale, language_id, language, date_format) in LOCALES.items():
        with tempfile.TemporaryDirectory() as work:
            copied = copied_by_spreadsheet(work, language_id, fods(language, date_format))
            print(f'== {name}: Calc copies\n{copied.strip()}')
            dated = cambist(env_locale, ['--sheet', 'dated', '--clipboard', copied.replace('\t', '\\t').replace('\n', '\\n'),
                                         '--set', 'pasteDatedRows=', '--set', 'copyDatedRows=', '--print-clipboard'])
            amounts = '\n'.join(line.split('\t')[1] for line in copied.strip().split('\n')[1:])
            column = cambist(env_locale, ['--clipboard', amounts.replace('\n', '\\n'), '--paste', '--copy-cash-flows',
                                          '--print-clipboard', 'toggleSimpleComplex'])
            print(f'-- Cambist copies the dated rows\n{dated.strip()}\n-- and the cash-flow list\n{column.strip()}')
            back = read_by_spreadsheet(work, language_id, dated)[1:]
            got = [(datetime.date.fromisoformat(d[1][:10]) if d[0] == 'date' else d, float(a[1]) if a[0] == 'float' else a)
                   for d, a in back]
            if got != ROWS:
                failures += 1
                print(f'FAIL {name} dated rows: Calc read back {back}')
            list_back = read_by_spreadsheet(work, language_id, column)[1:]
            amounts_back = [float(a[1]) if a[0] == 'float' and y[0] == 'float' else (y, a) for y, a in list_back]
            if amounts_back != [a for _, a in ROWS]:
                failures += 1
                print(f'FAIL {name} cash-flow list: Calc read back {list_back}')
            else:
                print(f'ok: {name}, every date a date and every amount the same number')
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
