#!/usr/bin/env bash
# Usage: bench/app/window_download.sh [POINTS]  (prints: wall-s user-s sys-s peak-rss-kB, the files, B records)
# The window downloading from the simulator offscreen: CPU and memory.
set -u
bin="${QUORVEL_BIN:-$(cd "$(dirname "$0")/../.." && pwd)/build/bin}"
w=$(mktemp -d /tmp/wbench.XXXXXX)
mkdir -p "$w/data"
"$bin/quorvel-sim" --link "$w/port" --points "${1:-65536}" --events 50 >/dev/null 2>"$w/sim.err" &
sim=$!
for i in $(seq 100); do [ -e "$w/port" ] && break; sleep 0.1; done
cd "$w/data"; : > tasks.tsv; : > loggers.tsv
QT_QPA_PLATFORM=offscreen /usr/bin/time -f "%e %U %S %M" -o "$w/time" "$bin/quorvel" --port "$w/port" 2>/dev/null &
tp=$!
for i in $(seq 240); do ls MLR-*.igc >/dev/null 2>&1 && break; sleep 0.25; done
sleep 0.5
pkill -TERM -P $tp
wait $tp
kill $sim
cat "$w/time"; ls "$w/data"; grep -c '^B' "$w"/data/MLR-*.igc
