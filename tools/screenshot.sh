#!/usr/bin/env bash
# Regenerates the README's pictures from the real window (offscreen platform):
# docs/screenshot.png, with the tape open, the cash-flow example (an outlay of
# 1000, four returns of 300, the NPV at 5 % and the IRR), then 2 + 3 × 4 being
# typed; the window under BGN and P/Y 12, docs/tvm-settings.png; and one
# picture of each worksheet, docs/worksheet-*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target cambist-screenshot cambist_npv_chart >/dev/null
mkdir -p docs
# The README's pictures are of the English window.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export CAMBIST_PLUGIN_DIR=$PWD/build/default/app
shot=build/default/tools/cambist-screenshot
loan="360 setN 0.5 setIY 200000 setPV 0 setFV 1199.10105034 negate setPMT"
"$shot" docs/screenshot.png --tape \
    toggleSimpleComplex 1000 negate addCashFlow 4 setN 300 addCashFlow 5 setIY calcPV calcIY \
    2 + 3 '*' 4 2>/dev/null
"$shot" docs/worksheet-tvm.png --sheet tvm $loan 2>/dev/null
"$shot" docs/worksheet-amortization.png --sheet amortization $loan 2>/dev/null
"$shot" docs/tvm-settings.png \
    toggleBGN 12 setPY 360 setN 5.5 setIY 75000 setPV 0 setFV calcPMT 2>/dev/null
"$shot" docs/worksheet-statement.png --sheet amortization --set roundToCents=1 --set extraPerPeriod=200 \
    --set extraFrom=13 --set "lumpSums=24: 10000" 12 setPY 360 setN 6 setIY 200000 setPV 0 setFV calcPMT 2>/dev/null
"$shot" docs/worksheet-interest.png --sheet interest --set compoundings=2 --set nominal=12 2>/dev/null
"$shot" docs/worksheet-measures.png --sheet measures --set reinvestRate=20 toggleSimpleComplex \
    7000 negate addCashFlow 3000 addCashFlow 4000 addCashFlow 4 setN 5000 addCashFlow 20 setIY 2>/dev/null
"$shot" docs/worksheet-dated.png \
    --clipboard 'Date\tAmount\n2008-01-01\t-10000\n2008-03-01\t2750\n2008-10-30\t4250\n2009-02-15\t3250\n2009-04-01\t2750' \
    --sheet dated --set pasteDatedRows=click --set datedRate=9 2>/dev/null
for sheet in dates bond depreciation percent; do
    "$shot" "docs/worksheet-$sheet.png" --sheet "$sheet" 2>/dev/null
done
"$shot" docs/worksheet-npv.png --sheet npv \
    toggleSimpleComplex 100 negate addCashFlow 270 addCashFlow 176 negate addCashFlow 2>/dev/null
"$shot" docs/worksheet-statistics.png \
    --clipboard 'x\ty\n1\t2.5\n2\t3.7\n3\t5.5\n4\t7.9\n5\t11.8\n6\t17' \
    --sheet statistics --set pasteStatisticsRows=click --set statisticsPages=1 2>/dev/null
echo "wrote docs/screenshot.png and docs/worksheet-*.png"
