#!/usr/bin/env bash
# The window downloading one logger from the simulator: CPU, memory and the
# longest time one event kept its event loop busy.
#   bench/app/window_download.sh [POINTS] [--realtime]
# Without --realtime the simulator writes as fast as the pseudo-terminal
# takes it; with it, the line is paced as a real one (3840 bytes/s in fast
# mode, in 10 ms slices), and the CPU spent during the track transfer is
# given against its wire time. QT_QPA_PLATFORM decides the display
# (offscreen by default; run under xvfb-run with QT_QPA_PLATFORM=xcb to
# include real painting).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${QUORVEL_BIN:-$root/build/bin}"
points="${1:-65536}"
realtime=""
[ "${2:-}" = "--realtime" ] && realtime="--realtime"
w="$(mktemp -d /tmp/wbench.XXXXXX)"
sim="" win=""
trap 'kill $win $sim 2>/dev/null || true; rm -rf "$w"' EXIT
mkdir -p "$w/data"
: >"$w/data/tasks.tsv"; : >"$w/data/loggers.tsv"

"$bin/quorvel-sim" --link "$w/port" --points "$points" --events 50 $realtime >/dev/null 2>"$w/sim.err" &
sim=$!
for _ in $(seq 100); do [ -e "$w/port" ] && break; sleep 0.05; done
cd "$w/data"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUORVEL_LOOP_PROBE="$w/probe" \
    "$bin/quorvel" --port "$w/port" . 2>/dev/null &
win=$!
tick=$(getconf CLK_TCK)
cpu() { awk -v t="$tick" '{ printf "%.2f", ($14 + $15) / t }' "/proc/$win/stat"; }
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$win/status"; }

started=$(date +%s.%N)
cpu_start="" rss_start=""
for _ in $(seq 12000); do
  if [ -z "$cpu_start" ] && grep -q "streaming track" "$w/sim.err"; then
    cpu_start=$(cpu); rss_start=$(rss); t_start=$(date +%s.%N)
  fi
  ls MLR-*.igc >/dev/null 2>&1 && break
  sleep 0.05
done
copy="$(ls MLR-*.igc)"
cpu_end=$(cpu); rss_end=$(rss); t_end=$(date +%s.%N)
[ -n "$cpu_start" ] || { cpu_start=0; t_start=$started; }

transfer() { local n=$1 size=$2; echo $(( 13 + n * size + (n + 15) / 16 * 10 + 11 )); }
bytes=$(transfer "$points" 18)
wire=$(echo "scale=3; $bytes * 10 / 38400" | bc)
track_cpu=$(echo "scale=3; $cpu_end - $cpu_start" | bc)
echo "points=$points track-bytes=$bytes track-wire-s=$wire ${realtime:-unpaced}"
echo "whole run to copy: wall-s=$(echo "scale=2; $t_end - $started" | bc) cpu-s=$cpu_end rss-kB=$rss_end"
echo "track transfer: wall-s=$(echo "scale=2; $t_end - $t_start" | bc) cpu-s=$track_cpu" \
     "rss-kB=$rss_start->$rss_end"
echo "cpu/track-wire=$(echo "scale=3; $track_cpu * 100 / $wire" | bc)%"
echo "loop: $(cat "$w/probe" 2>/dev/null || echo 'no probe output')"
echo "copy B records=$(grep -c '^B' "$copy")"
