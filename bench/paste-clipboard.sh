#!/usr/bin/env bash
# Ctrl+V against hostile clipboards, under a virtual X server: 100 MB and
# 1 GB of text offered by xclip, and an owner that never answers, each
# pasted into the calculator, the dated sheet's rows and a sheet's field.
# For each, cambist_paste_bench prints how long the paste held the GUI thread, the
# longest stall of its event loop, its peak memory and what it announced.
#
#   bench/paste-clipboard.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --bench
cmake --preset default >/dev/null
cmake --build --preset default --target cambist_paste_bench hung-clipboard-owner >/dev/null

scratch=$(mktemp -d)
owner=
# The X server picks a free display and writes its number.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb $owner 2>/dev/null || true; pkill -f "xclip -selection clipboard" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$scratch/display")
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bench=build/default/bench/cambist_paste_bench

for size in 100 1024; do
    head -c $((size * 1024 * 1024)) /dev/zero | tr '\0' '7' >"$scratch/text"
    for target in main dated field; do
        xclip -selection clipboard -i "$scratch/text"
        printf '%5s MB clipboard, %-5s: ' "$size" "$target"
        "$bench" "$target"
        pkill -f "xclip -selection clipboard" || true
    done
    rm -f "$scratch/text"
done

build/default/bench/hung-clipboard-owner >/dev/null &
owner=$!
sleep 0.5
for target in main dated field; do
    printf 'owner never answers, %-5s: ' "$target"
    "$bench" "$target"
done
