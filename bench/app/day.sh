#!/usr/bin/env bash
# A competition day at one desk: N loggers of POINTS points each, one after
# another on one port, into one window session, as an operator swaps them on
# one cable. After each completed download it prints the window's resident
# memory, its CPU time so far and for that logger, and the longest time one
# event has kept its event loop busy so far.
#   bench/app/day.sh [N] [POINTS] [--realtime]
# Without --realtime the simulator writes as fast as the pseudo-terminal
# takes it (the memory run); with it the line is paced as a real one.
# QT_QPA_PLATFORM decides the display (offscreen by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${QUORVEL_BIN:-$root/build/bin}"
loggers="${1:-20}"
points="${2:-10800}"
realtime=""
[ "${3:-}" = "--realtime" ] && realtime="--realtime"
w="$(mktemp -d /tmp/quorvel-day.XXXXXX)"
sim="" win=""
trap 'kill $win $sim 2>/dev/null || true; rm -rf "$w"' EXIT
mkdir -p "$w/data"
: >"$w/data/tasks.tsv"; : >"$w/data/loggers.tsv"

"$bin/quorvel-sim" --link "$w/port" --points "$points" --events 50 --loggers "$loggers" \
    --swap-ms 1500 $realtime >/dev/null 2>"$w/sim.err" &
sim=$!
for _ in $(seq 100); do [ -e "$w/port" ] && break; sleep 0.05; done
cd "$w/data"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUORVEL_LOOP_PROBE="$w/probe" \
    "$bin/quorvel" --port "$w/port" . 2>/dev/null &
win=$!
tick=$(getconf CLK_TCK)
cpu() { awk -v t="$tick" '{ printf "%.2f", ($14 + $15) / t }' "/proc/$win/stat"; }
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$win/status"; }
longest() { sed -n 's/.*longest-event-ms=\([0-9.]*\) longest-event-cpu-ms=\([0-9.]*\).*/\1 cpu \2/p' "$w/probe" 2>/dev/null || true; }

# Fast-mode bytes of one track, as bench/cli/download.sh counts them.
bytes=$(( 13 + points * 18 + (points + 15) / 16 * 10 + 11 ))
wire=$(echo "scale=3; $bytes * 10 / 38400" | bc)
echo "loggers=$loggers points=$points track-wire-s=$wire ${realtime:-unpaced}"
done_count=0
last_cpu=$(cpu)
started=$(date +%s)
while [ "$done_count" -lt "$loggers" ]; do
  kill -0 "$win" 2>/dev/null || { echo "the window has gone"; exit 1; }
  count=$(find . -maxdepth 1 -name 'MLR-*.igc' | wc -l)
  if [ "$count" -gt "$done_count" ]; then
    done_count=$count
    now_cpu=$(cpu)
    echo "logger=$done_count rss-kB=$(rss) cpu-s=$now_cpu" \
         "logger-cpu-s=$(echo "scale=2; $now_cpu - $last_cpu" | bc)" \
         "longest-event-ms=$(longest) elapsed-s=$(( $(date +%s) - started ))"
    last_cpu=$now_cpu
  fi
  sleep 0.1
done
