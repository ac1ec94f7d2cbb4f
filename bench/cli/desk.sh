#!/usr/bin/env bash
# A download desk: PORTS simulated lines, each with LOGGERS loggers of POINTS
# points presented in turn (an operator swapping them on the cable, SWAP_MS
# of quiet line between two), all served by one quorvel-download saving task
# 01's window of every logger into one data folder.
#   bench/cli/desk.sh [LOGGERS] [POINTS] [PORTS]
# Defaults: 3 loggers a port, 10800 points (a 3-hour flight at a point a
# second), 4 ports; SWAP_MS (default 4000) sets the operator's swap gap.
# The lines are paced as real ones (quorvel-sim --realtime). Reports the
# pilots an hour the desk handled (all saves, from the start to the last
# one), the downloader's CPU time (user + sys from /proc) against the summed
# fast-mode wire time of all lines, and checks every saved file and every
# download copy against an unpaced single-port run of the same loggers: the
# same bytes, apart from the two records holding the transfer time.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${QUORVEL_BIN:-$root/build/bin}"
loggers="${1:-3}"
points="${2:-10800}"
ports="${3:-4}"
swap_ms="${SWAP_MS:-4000}"
events=50
export TZ=UTC
w="$(mktemp -d /tmp/quorvel-desk.XXXXXX)"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$w"' EXIT

# Line p's loggers have serials p001, p002, ... and the flights of seeds
# 10p, 10p+1, ...; logger p00n is competitor p0n. Task 01 takes the whole day
# every simulated flight is on.
lists() {
  local p n
  mkdir -p "$1"
  printf '01\t2026/06/20\t00:00:00\t23:59:59\r\n' >"$1/tasks.tsv"
  : >"$1/loggers.tsv"
  for p in $(seq "$ports"); do
    for n in $(seq "$loggers"); do
      printf '%d%03d\t%d%02d\tPilot %d %d\r\n' "$p" "$n" "$p" "$n" "$p" "$n" >>"$1/loggers.tsv"
    done
  done
}
sim() {  # sim PORT LINK [options...]
  local p=$1 link=$2
  shift 2
  "$bin/quorvel-sim" --link "$link" --serial "${p}001" --seed "$((10 * p))" --points "$points" \
      --events "$events" --loggers "$loggers" "$@" >/dev/null 2>>"$w/sim.err" &
  last_sim=$!
  pids+=("$last_sim")
  for _ in $(seq 100); do [ -e "$link" ] && break; sleep 0.05; done
}
saves() { find "$1" -maxdepth 1 -name '*T01V*.igc' | wc -l; }
# run_desk DATA WANT PORT-OPTIONS...: runs one downloader on the ports into
# DATA until WANT tasks are saved (fails when it ends before); leaves the seconds from its start to the
# last save in $w/elapsed and its CPU seconds (user sys) in $w/cpu.
run_desk() {
  local data=$1 want=$2
  shift 2
  local start dl tick
  tick=$(getconf CLK_TCK)
  start=$(date +%s.%N)
  "$bin/quorvel-download" "$@" --data "$data" --save-task 01 --quiet --stall-s 60 \
      >"$data.out" 2>"$data.err" &
  dl=$!
  pids+=("$dl")
  while [ "$(saves "$data")" -lt "$want" ]; do
    kill -0 "$dl" 2>/dev/null || { echo "the downloader has gone:"; cat "$data.err"; return 1; }
    sleep 0.1
  done
  echo "$(date +%s.%N) - $start" | bc >"$w/elapsed"
  awk -v t="$tick" '{ printf "%.2f %.2f\n", $14 / t, $15 / t }' "/proc/$dl/stat" >"$w/cpu"
  kill -TERM "$dl"
  wait "$dl" || { echo "the downloader ended with $?"; cat "$data.err"; exit 1; }
}
# The file without the two records that hold the transfer date and time.
body() { grep -av '^LVSKSTS[DT]DATATRANSFER' "$1"; }

# The reference: each line unpaced, downloaded by a downloader of its own.
# An unpaced line drops what its reader leaves unread for two seconds, which
# a heavily loaded machine can bring about: such a run is made once more.
for p in $(seq "$ports"); do
  for try in 1 2; do
    rm -rf "$w/ref$p"
    lists "$w/ref$p"
    sim "$p" "$w/refport$p" --swap-ms 300
    ok=0
    run_desk "$w/ref$p" "$loggers" --port "$w/refport$p" && ok=1
    kill "$last_sim"
    wait "$last_sim" 2>/dev/null || true
    [ "$ok" -eq 1 ] && break
    [ "$try" -eq 2 ] && exit 1
    echo "reference run of line $p made again"
  done
done

# The desk: every line paced, one downloader for all.
lists "$w/desk"
args=()
for p in $(seq "$ports"); do
  sim "$p" "$w/port$p" --realtime --swap-ms "$swap_ms"
  args+=(--port "$w/port$p")
done
run_desk "$w/desk" "$((ports * loggers))" "${args[@]}" || exit 1
elapsed=$(cat "$w/elapsed")
read -r user sys <"$w/cpu"

# Every save and download copy as the reference has it.
checked=0 bad=0
for p in $(seq "$ports"); do
  for n in $(seq "$loggers"); do
    serial=$(printf '%d%03d' "$p" "$n")
    save=$(printf '%d%02dT01V1_Pilot_%d_%d.igc' "$p" "$n" "$p" "$n")
    copy=$(cd "$w/desk" && ls MLR-"$serial"-*.igc)
    ref=$(cd "$w/ref$p" && ls MLR-"$serial"-*.igc)
    for pair in "$w/desk/$save $w/ref$p/$save" "$w/desk/$copy $w/ref$p/$ref"; do
      set -- $pair
      if [ -s "$1" ] && cmp -s <(body "$1") <(body "$2") && [ "$(wc -l <"$1")" -eq "$(wc -l <"$2")" ]; then
        checked=$((checked + 1))
      else
        echo "differs: $1 from $2"; bad=$((bad + 1))
      fi
    done
  done
done
[ "$(find "$w/desk" -maxdepth 1 -name '*.igc' | wc -l)" -eq $((2 * ports * loggers)) ] ||
  { echo "unexpected files:"; ls "$w/desk"; bad=$((bad + 1)); }

# Fast-mode bytes of one logger, as bench/cli/download.sh counts them.
transfer() { local n=$1 size=$2; echo $(( 13 + n * size + (n + 15) / 16 * 10 + 11 )); }
bytes=$(( $(transfer "$points" 18) + $(transfer "$events" 22) ))
pilots=$((ports * loggers))
calc() { awk "BEGIN { printf \"%.${1}f\", $2 }"; }
wire=$(calc 1 "$bytes * 10 / 38400 * $pilots")
cpu=$(calc 2 "$user + $sys")
echo "ports=$ports loggers-per-port=$loggers points=$points swap-ms=$swap_ms"
echo "pilots=$pilots elapsed-s=$(calc 1 "$elapsed") per-logger-per-port-s=$(calc 1 "$elapsed / $loggers")" \
     "pilots-per-hour=$(calc 0 "$pilots * 3600 / $elapsed")"
echo "downloader: cpu-s=$cpu (user $user, sys $sys) summed-wire-s=$wire" \
     "cpu/wire=$(calc 3 "$cpu / $wire * 100")%"
echo "files: $checked of $((2 * pilots)) match the single-port reference, $bad wrong"
[ "$bad" -eq 0 ]
