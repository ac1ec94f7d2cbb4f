#!/usr/bin/env bash
# The costs of one more download at the end of a day, on a data folder that
# bench/ledger/make_day wrote: the window's longest event-loop stall for a
# completed download with its automatic save (the simulator's logger 20001,
# unpaced, saved for task 99), and the downloader's time and peak memory
# from opening a copy to its exit (--from-copy, saved for task 99, after one
# run of it for another pilot as the day's previous download). Each run
# starts from a fresh copy of the day (IGC files hard-linked, the ledger's and
# the lists' files copied). The machine may be loaded: the window's figure
# is given in wall time and in its thread's CPU time.
#   bench/ledger/day_figures.sh DAY [RUNS] [--sshfs] [--cables N]
# --sshfs: the copy is reached through sshfs from an sshd on 127.0.0.1.
# --cables N: the window alone, with N cables whose loggers (20001 to
# 20000+N, listed, saved for task 99) start together on lines paced as real
# ones, so that their downloads finish together: the window's longest
# event-loop stall over the whole run and the time until every save is in
# downloads.csv.
# QUORVEL_BIN: the programs measured (default build/bin).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${QUORVEL_BIN:-$root/build/bin}"
day="$(cd "$1" && pwd)"
shift
runs=3
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then runs="$1"; shift; fi
sshfs="" cables=1
while [ $# -gt 0 ]; do
  case "$1" in
    --sshfs) sshfs="--sshfs" ;;
    --cables) cables="$2"; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
w="$(mktemp -d /tmp/quorvel-dayfig.XXXXXX)"
pids=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  mountpoint -q "$w/mnt" 2>/dev/null && fusermount3 -u "$w/mnt" 2>/dev/null || fusermount -u "$w/mnt" 2>/dev/null || true
  [ -f "$w/ssh/sshd.pid" ] && kill "$(cat "$w/ssh/sshd.pid")" 2>/dev/null || true
  rm -rf "$w"
}
trap cleanup EXIT
export TZ=UTC
# What the programs keep between runs (the downloader's index of the
# export) in a cache of the bench's own, gone with it.
export XDG_CACHE_HOME="$w/cache"

base="$w"
if [ "$sshfs" = "--sshfs" ]; then
  mkdir -p "$w/ssh" "$w/mnt" /run/sshd
  chmod 700 "$w/ssh"
  ssh-keygen -q -t ed25519 -N "" -f "$w/ssh/host_key"
  ssh-keygen -q -t ed25519 -N "" -f "$w/ssh/user_key"
  cp "$w/ssh/user_key.pub" "$w/ssh/authorized_keys"
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  cat >"$w/ssh/sshd_config" <<CONF
Port $port
ListenAddress 127.0.0.1
HostKey $w/ssh/host_key
AuthorizedKeysFile $w/ssh/authorized_keys
PasswordAuthentication no
KbdInteractiveAuthentication no
PubkeyAuthentication yes
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
PidFile $w/ssh/sshd.pid
Subsystem sftp internal-sftp
CONF
  "$(command -v sshd || echo /usr/sbin/sshd)" -f "$w/ssh/sshd_config"
  sleep 0.5
  sshfs -p "$port" -o "IdentityFile=$w/ssh/user_key,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes" \
      "$(id -un)@127.0.0.1:$w" "$w/mnt"
  base="$w/mnt"
fi

copies=0
fresh() {  # a fresh copy of the day as $w/$name (a new name each time: sshfs remembers names)
  [ -n "${name:-}" ] && rm -rf "${w:?}/$name"
  copies=$(( copies + 1 )); name="data$copies"
  cp -al "$day" "$w/$name"
  for f in "$day"/*.journal "$day"/downloads.csv "$day"/*.tsv; do
    [ -e "$f" ] && cp --remove-destination "$f" "$w/$name/"
  done
  sync
}

records=$(( $(wc -l <"$day/downloads.csv") - 1 ))
echo "day=$day records=$records runs=$runs ${sshfs:-local} cables=$cables"

# Every cable's save of task 99 is in the folder, the window's journal and
# downloads.csv.
all_saved() {
  local c id
  for c in $(seq "$cables"); do
    id=$(printf '%03d' "$c")
    ls "$w/$name"/${id}T99V1_*.igc >/dev/null 2>&1 || return 1
    grep -qs "${id}T99V1_" "$w/$name"/downloads-*quorvel.journal || return 1
    grep -qs "${id}T99V1_" "$w/$name/downloads.csv" || return 1
  done
}

if [ "$cables" -gt 1 ]; then
  for run in $(seq "$runs"); do
    fresh
    data="$base/$name"
    rm -f "$w"/port* "$w/probe"
    ports=()
    for c in $(seq "$cables"); do ports+=("$w/port$c"); done
    list=$(IFS=,; echo "${ports[*]}")
    (cd "$data" && QT_QPA_PLATFORM=offscreen QUORVEL_LOOP_PROBE="$w/probe" \
        exec "$bin/quorvel" --port "$list" --save-automatically --task 99 . 2>/dev/null) &
    win=$!; pids+=($win)
    sleep 2.5
    sims=()
    for c in $(seq "$cables"); do
      "$bin/quorvel-sim" --link "$w/port$c" --serial $(( 20000 + c )) --seed "$c" --points 10800 --events 50 \
          --realtime --once >/dev/null 2>"$w/sim$c.err" &
      sims+=($!); pids+=($!)
    done
    started=$(date +%s.%N)
    for _ in $(seq 3000); do all_saved && break; sleep 0.1; done
    ended=$(date +%s.%N)
    sleep 0.5
    stall=$(sed -n 's/.*longest-event-ms=\([0-9.]*\) longest-event-cpu-ms=\([0-9.]*\).*/\1 \2/p' "$w/probe")
    all_saved || echo "  (not every save is in downloads.csv)"
    kill $win "${sims[@]}" 2>/dev/null || true; wait $win "${sims[@]}" 2>/dev/null || true
    echo "run=$run window cables=$cables longest-event-ms/cpu-ms=$stall to-all-saves-in-ledger-s=$(echo "$ended - $started" | bc)"
  done
  exit 0
fi

for run in $(seq "$runs"); do
  # The window: one more logger downloaded and saved automatically.
  fresh
  data="$base/$name"
  rm -f "$w/port" "$w/probe"
  # The window first: its first two seconds (building, first painting) are
  # not counted, and it opens the port when the logger is there.
  (cd "$data" && QT_QPA_PLATFORM=offscreen QUORVEL_LOOP_PROBE="$w/probe" \
      exec "$bin/quorvel" --port "$w/port" --save-automatically --task 99 . 2>/dev/null) &
  win=$!; pids+=($win)
  sleep 2.5
  "$bin/quorvel-sim" --link "$w/port" --serial 20001 --points 10800 --events 50 --once >/dev/null 2>"$w/sim.err" &
  sim=$!; pids+=($sim)
  started=$(date +%s.%N)
  for _ in $(seq 1200); do
    if ls "$w/$name"/001T99V1_*.igc >/dev/null 2>&1 && grep -qs "001T99V1_" "$w/$name"/downloads-*quorvel.journal \
        && grep -qs "001T99V1_" "$w/$name/downloads.csv"; then break; fi
    sleep 0.05
  done
  ended=$(date +%s.%N)
  sleep 0.5
  stall=$(sed -n 's/.*longest-event-ms=\([0-9.]*\) longest-event-cpu-ms=\([0-9.]*\).*/\1 \2/p' "$w/probe")
  kill $win $sim 2>/dev/null || true; wait $win $sim 2>/dev/null || true
  echo "run=$run window longest-event-ms/cpu-ms=$stall to-save-in-ledger-s=$(echo "$ended - $started" | bc)"

  # The downloader: a save from the copy of task 99, after another one
  # (pilot 2's) has left what the downloader keeps between runs.
  fresh
  "$bin/quorvel-download" --from-copy "$base/$name/MLR-20002-20260620-170000.igc" --save-task 99 \
      --data "$base/$name" --quiet >/dev/null 2>&1 || true
  t0=$(date +%s%N)
  /usr/bin/time -f "%e %U %S %M" -o "$w/time" "$bin/quorvel-download" \
      --from-copy "$base/$name/MLR-20001-20260620-170000.igc" --save-task 99 --data "$base/$name" --quiet \
      >"$w/report" 2>&1 || true
  t1=$(date +%s%N)
  read -r wall user sys maxrss <"$w/time"
  wall=$(( (t1 - t0) / 1000000 ))
  grep -qs "001T99V1_" "$w/$name/downloads.csv" || { echo "  (the save is not in downloads.csv)"; sed "s/^/  /" "$w/report"; }
  echo "run=$run downloader wall-ms=$wall user-s=$user sys-s=$sys peak-kB=$maxrss"
done
