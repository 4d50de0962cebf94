#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the sources (Qt
# Linguist's lupdate). Translate the new entries with Qt Linguist or by hand;
# the build compiles the .ts files with lrelease.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
lupdate=$(command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)
# Tape lines and speech are written in core/, which knows no Qt; CAMBIST_TR
# marks them there as QT_TRANSLATE_NOOP does.
"$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=CAMBIST_TR \
    app core worksheets -ts translations/cambist_de.ts
# English is the sources' language: its file holds only the plural forms
# ("1 payment", "2 payments") of the texts that count with %n.
"$lupdate" -silent -locations none -no-obsolete -pluralonly -tr-function-alias QT_TRANSLATE_NOOP+=CAMBIST_TR \
    app core worksheets -ts translations/cambist_en.ts
