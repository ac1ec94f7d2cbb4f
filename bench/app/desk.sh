#!/usr/bin/env bash
# A competition day at a desk of CABLES cables in one window: on each cable
# N loggers of POINTS points in turn, every one listed and saved
# automatically for task 01, the line paced as a real one (3,840 bytes/s in
# fast mode). Prints, each time every cable has brought one more logger, the
# window's resident memory and CPU time, and at the end the window's CPU time
# after start-up against the summed line time of all the tracks.
#   bench/app/desk.sh [CABLES] [N] [POINTS] [--unpaced]
# QT_QPA_PLATFORM decides the display (offscreen by default).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${QUORVEL_BIN:-$root/build/bin}"
cables="${1:-16}"
loggers="${2:-20}"
points="${3:-10800}"
realtime="--realtime"
[ "${4:-}" = "--unpaced" ] && realtime=""
w="$(mktemp -d /tmp/quorvel-desk.XXXXXX)"
sims=() win=""
cleanup() { kill $win "${sims[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$w"; }
trap cleanup EXIT
mkdir -p "$w/data"
# The simulated flights are on 2026-06-20 (UTC); the window shows UTC here.
export TZ=UTC
printf '01\t2026/06/20\t00:00:00\t23:59:59\r\n' >"$w/data/tasks.tsv"
: >"$w/data/loggers.tsv"
ports=()
for c in $(seq "$cables"); do
  base=$(( 10000 + c * 100 ))
  for l in $(seq 0 $(( loggers - 1 ))); do
    printf '%d\t%d\tPilot %d-%d\r\n' $(( base + l )) $(( (c - 1) * loggers + l + 1 )) "$c" "$l" >>"$w/data/loggers.tsv"
  done
  "$bin/quorvel-sim" --link "$w/port$c" --serial "$base" --seed "$c" --points "$points" --events 50 \
      --loggers "$loggers" --swap-ms 1500 $realtime >/dev/null 2>"$w/sim$c.err" &
  sims+=($!)
  ports+=("$w/port$c")
done
for c in $(seq "$cables"); do
  for _ in $(seq 100); do [ -e "$w/port$c" ] && break; sleep 0.05; done
done
list=$(IFS=,; echo "${ports[*]}")
cd "$w/data"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUORVEL_LOOP_PROBE="$w/probe" \
    "$bin/quorvel" --port "$list" --save-automatically --task 01 . 2>/dev/null &
win=$!
tick=$(getconf CLK_TCK)
cpu() { awk -v t="$tick" '{ printf "%.2f", ($14 + $15) / t }' "/proc/$win/stat"; }
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$win/status"; }
longest() { sed -n 's/.*longest-event-ms=\([0-9.]*\).*/\1/p' "$w/probe" 2>/dev/null || true; }

# Fast-mode bytes of one track, as bench/cli/download.sh counts them.
bytes=$(( 13 + points * 18 + (points + 15) / 16 * 10 + 11 ))
wire=$(echo "scale=3; $bytes * 10 / 38400" | bc)
total=$(( cables * loggers ))
echo "cables=$cables loggers-per-cable=$loggers points=$points track-wire-s=$wire ${realtime:-unpaced}"
sleep 2
start_cpu=$(cpu)
started=$(date +%s)
round=0
while [ "$round" -lt "$loggers" ]; do
  kill -0 "$win" 2>/dev/null || { echo "the window has gone"; exit 1; }
  copies=$(find . -maxdepth 1 -name 'MLR-*.igc' | wc -l)
  if [ "$copies" -ge $(( (round + 1) * cables )) ]; then
    round=$(( round + 1 ))
    echo "round=$round copies=$copies saves=$(find . -maxdepth 1 -name '*T01V*.igc' | wc -l)" \
         "rss-kB=$(rss) cpu-s=$(cpu) longest-event-ms=$(longest) elapsed-s=$(( $(date +%s) - started ))"
  fi
  sleep 0.2
done
# The last saves follow their copies within the same event.
sleep 1
used=$(echo "scale=2; $(cpu) - $start_cpu" | bc)
line=$(echo "scale=1; $wire * $total" | bc)
echo "saves=$(find . -maxdepth 1 -name '*T01V*.igc' | wc -l) of $total"
echo "window-cpu-s=$used summed-line-s=$line share=$(echo "scale=3; 100 * $used / $line" | bc)%"
