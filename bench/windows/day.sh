#!/usr/bin/env bash
# A day at one desk on Windows, under Wine: N loggers of POINTS points in
# turn on one paced line (quorvel-sim --realtime on a pseudo-terminal mapped
# to COM5), served by the installed quorvel.exe (window, under Xvfb) or
# quorvel-download.exe. After each download copy it prints the program's
# resident memory, its CPU time and wineserver's (Wine's own cost counts:
# this guards against a busy loop on the port or a timer that spins, it is
# not a figure for Windows itself), against the paced line time so far.
#   bench/windows/day.sh quorvel|quorvel-download [N] [POINTS]
# Needs scripts/build (the simulator) and scripts/windows (the setup).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${1:?quorvel or quorvel-download}"
loggers="${2:-20}"
points="${3:-3000}"
setup=$(ls "${QUORVEL_WINDOWS_BUILD_DIR:-$root/build-windows}"/package/quorvel-*-setup.exe)
sim_bin="${QUORVEL_BIN:-$root/build/bin}/quorvel-sim"
w="$(mktemp -d /tmp/quorvel-winday.XXXXXX)"
export TZ=UTC WINEDEBUG=-all WINEPREFIX="$w/wine"
sim=""
cleanup() {
  [ -n "$sim" ] && kill "$sim" 2>/dev/null || true
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$w"
}
trap cleanup EXIT
mkdir -p "$w/data" "$WINEPREFIX"
: >"$w/data/tasks.tsv"
: >"$w/data/loggers.tsv"
wineserver -p >/dev/null 2>&1
wineboot -i >/dev/null 2>&1
wine "$setup" /S
installed="C:\\Program Files\\Quorvel"

"$sim_bin" --link "$w/port" --points "$points" --events 50 --loggers "$loggers" --swap-ms 1500 --realtime \
  >/dev/null 2>"$w/sim.err" &
sim=$!
for _ in $(seq 100); do [ -e "$w/port" ] && break; sleep 0.05; done
ln -sfn "$(readlink -f "$w/port")" "$WINEPREFIX/dosdevices/com5"

if [ "$program" = quorvel ]; then
  (cd "$w/data" && exec xvfb-run -a -s "-screen 0 1280x900x24" wine "$installed\\quorvel.exe" --port COM5 . \
    >/dev/null 2>&1) &
else
  wine "$installed\\quorvel-download.exe" --port COM5 --data "Z:$w/data" --quiet >/dev/null 2>&1 &
fi
pid=""
for _ in $(seq 200); do
  pid=$(pgrep -f "Quorvel.$program\\.exe" | head -n1 || true)
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "$program.exe did not start" >&2; exit 1; }
server=$(pgrep -x wineserver | head -n1)
tick=$(getconf CLK_TCK)
cpu() { awk -v t="$tick" '{ printf "%.2f", ($14 + $15) / t }' "/proc/$1/stat"; }
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"; }

# Line time of one logger: the fast-mode track at 3840 bytes a second, its
# events, and the quiet swap between two loggers (the slow-mode exchange of
# identification and headers is left out, which makes the share larger).
bytes=$(( 13 + points * 18 + (points + 15) / 16 * 10 + 11 + 13 + 50 * 22 + 4 * 10 + 11 ))
line=$(echo "scale=3; $bytes / 3840" | bc)
echo "program=$program.exe loggers=$loggers points=$points line-s-per-logger=$line"
start_cpu=$(cpu "$pid")
start_server=$(cpu "$server")
done_count=0
while [ "$done_count" -lt "$loggers" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "$program.exe has gone" >&2; exit 1; }
  count=$(find "$w/data" -maxdepth 1 -name 'MLR-*.igc' | wc -l)
  if [ "$count" -gt "$done_count" ]; then
    done_count=$count
    own=$(echo "$(cpu "$pid") - $start_cpu" | bc)
    wine_cost=$(echo "$(cpu "$server") - $start_server" | bc)
    total_line=$(echo "$line * $done_count" | bc)
    echo "logger=$done_count rss-kB=$(rss) cpu-s=$own wineserver-cpu-s=$wine_cost line-s=$total_line" \
      "share=$(echo "scale=2; ($own + $wine_cost) * 100 / $total_line" | bc)%"
  fi
  sleep 0.2
done
