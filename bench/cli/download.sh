#!/usr/bin/env bash
# Whole-process cost of a download by quorvel-download from quorvel-sim over a
# pseudo-terminal.
#   bench/cli/download.sh [POINTS] [--realtime]
# Without --realtime: CPU time and peak memory of the downloader for an
# unpaced download, against the wire time of the same bytes at 38400 baud.
# With --realtime: the time from the simulator's first time sentence to the
# download copy on disk, against the paced wire time.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${QUORVEL_BIN:-$root/build/bin}"
points="${1:-65536}"
realtime=""
[ "${2:-}" = "--realtime" ] && realtime="--realtime"
work="$(mktemp -d /tmp/quorvel-bench.XXXXXX)"
trap 'kill $sim 2>/dev/null || true; rm -rf "$work"' EXIT

"$bin/quorvel-sim" --link "$work/port" --points "$points" --events 50 $realtime \
    >/dev/null 2>"$work/sim.err" &
sim=$!
for _ in $(seq 100); do [ -e "$work/port" ] && break; sleep 0.05; done
/usr/bin/time -f "%e %U %S %M" -o "$work/time" \
    "$bin/quorvel-download" --port "$work/port" --data "$work/data" --once --quiet \
    --timeout-s 3600 --log "$work/serial.log" >"$work/report"
copy="$(ls "$work"/data/MLR-*.igc)"
read -r wall user sys maxrss <"$work/time"
# Fast-mode bytes on the wire, from the packet layout: per transfer a start
# packet (13 bytes), record packets (10 bytes of framing each, 16 records
# per packet as the simulator sends them by default) and an end packet (11).
transfer() { local n=$1 size=$2; echo $(( 13 + n * size + (n + 15) / 16 * 10 + 11 )); }
bytes=$(( $(transfer "$points" 18) + $(transfer 50 22) ))
wire=$(echo "scale=3; $bytes * 10 / 38400" | bc)
cpu=$(echo "scale=3; $user + $sys" | bc)
echo "points=$points fast-mode-bytes=$bytes wire-time-s=$wire"
echo "downloader: wall-s=$wall cpu-s=$cpu (user $user, sys $sys) peak-rss-kB=$maxrss"
echo "cpu/wire=$(echo "scale=5; $cpu / $wire * 100" | bc)%"
echo "igc-bytes=$(stat -c %s "$copy") dialogue-lines=$(wc -l <"$work/serial.log")"
if [ -n "$realtime" ]; then
  # The downloader starts as the simulator does: its wall time runs from
  # before the first time sentence to the copy on disk.
  echo "realtime: start-to-copy-s=$wall protocol-overhead-s=$(echo "scale=3; $wall - $wire" | bc)"
fi
