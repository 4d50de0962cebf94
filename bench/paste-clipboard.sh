#!/usr/bin/env bash
# Ctrl+V against hostile clipboards, under a virtual X server: 100 MB and
# 1 GB of text offered by xclip, and an owner that never answers. For each,
# cambist_paste_bench prints how long the paste held the GUI thread, the
# longest stall of its event loop, its peak memory and what it announced.
#
#   bench/paste-clipboard.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --bench
cmake --preset default >/dev/null
cmake --build --preset default --target cambist_paste_bench hung-clipboard-owner >/dev/null

display=:96
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
owner=
trap 'kill $xvfb $owner 2>/dev/null || true; pkill -f "xclip -selection clipboard" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
bench=build/default/bench/cambist_paste_bench

for size in 100 1024; do
    head -c $((size * 1024 * 1024)) /dev/zero | tr '\0' '7' >"$scratch/text"
    xclip -selection clipboard -i "$scratch/text"
    rm -f "$scratch/text"
    printf '%5s MB clipboard: ' "$size"
    "$bench"
    pkill -f "xclip -selection clipboard" || true
done

build/default/bench/hung-clipboard-owner >/dev/null &
owner=$!
sleep 0.5
printf 'owner never answers: '
"$bench"
