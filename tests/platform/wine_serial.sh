#!/usr/bin/env bash
# Runs a Windows test program under Wine against two simulated loggers on
# COM ports of a throwaway Wine prefix:
#   COM5  a logger that keeps running
#   COM6  a logger that is unplugged after 300 track records
# The program gets --port=COM5 --unplug-port=COM6 after its own arguments.
#   tests/platform/wine_serial.sh QUORVEL_SIM PROGRAM.exe [ARGS...]
# QUORVEL_SIM is the Linux build's quorvel-sim. QUORVEL_WINE_DLL_DIRS, a
# colon-separated list of folders, is where the program finds its DLLs (Qt's
# bin folder); the MinGW runtime's folders are added here. Exits 77
# (skipped) when Wine or the simulator is missing, else with the program's
# status.
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 QUORVEL_SIM PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
sim=$1
program=$2
shift 2

if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
  echo "skipped: Wine is not installed (apt-get install wine wine64)" >&2
  exit 77
fi
if [ ! -x "$sim" ]; then
  echo "skipped: no simulator at $sim (build the Linux tree: scripts/build)" >&2
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-wine-serial.XXXXXX")
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko prompts in a fresh prefix
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  wineserver -k >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The program's DLLs, and the MinGW runtime.
winepath=""
IFS=: read -r -a dll_dirs <<<"${QUORVEL_WINE_DLL_DIRS:-}"
for dir in "${dll_dirs[@]}"; do
  [ -n "$dir" ] && winepath+="Z:$(realpath "$dir" | tr / '\\');"
done
for dll in libstdc++-6.dll libwinpthread-1.dll; do
  for cxx in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++; do
    command -v "$cxx" >/dev/null || continue
    found=$("$cxx" -print-file-name="$dll")
    if [ -f "$found" ]; then
      winepath+="Z:$(dirname "$found" | tr / '\\');"
      break
    fi
  done
done
export WINEPATH="$winepath${WINEPATH:-}"

if ! wineboot -i >"$work/wineboot.log" 2>&1; then
  echo "wineboot failed:" >&2
  cat "$work/wineboot.log" >&2
  exit 1
fi

"$sim" --link "$work/live" >"$work/sim-live.log" 2>&1 &
pids+=($!)
"$sim" --link "$work/unplug" --unplug-after 300 >"$work/sim-unplug.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -e "$work/live" ] && [ -e "$work/unplug" ] && break
  sleep 0.1
done
if [ ! -e "$work/live" ] || [ ! -e "$work/unplug" ]; then
  echo "the simulators did not start:" >&2
  cat "$work"/sim-*.log >&2
  exit 1
fi

# Wine's own table of ports: the device manager reads it when Wine starts
# and lists the ports in HKLM\HARDWARE\DEVICEMAP\SERIALCOMM, as Windows does.
wine reg add 'HKLM\Software\Wine\Ports' /v COM5 /t REG_SZ /d "$work/live" /f >/dev/null 2>&1 &&
  wine reg add 'HKLM\Software\Wine\Ports' /v COM6 /t REG_SZ /d "$work/unplug" /f >/dev/null 2>&1
wineserver -k >/dev/null 2>&1
wineserver -w >/dev/null 2>&1
# Started apart, so that what it says when it is stopped stays in its log.
wineserver -p >"$work/wineserver.log" 2>&1
# The device links themselves, should the device manager not make them.
[ -e "$WINEPREFIX/dosdevices/com5" ] || ln -s "$work/live" "$WINEPREFIX/dosdevices/com5"
[ -e "$WINEPREFIX/dosdevices/com6" ] || ln -s "$work/unplug" "$WINEPREFIX/dosdevices/com6"

wine "$program" "$@" --port=COM5 --unplug-port=COM6
status=$?
if [ $status -ne 0 ]; then
  echo "--- simulators ---" >&2
  cat "$work"/sim-*.log >&2
fi
exit $status
