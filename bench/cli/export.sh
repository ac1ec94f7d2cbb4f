#!/usr/bin/env bash
# A task handed to the scorer at the end of a day: N competitors, each with
# one save of POINTS fixes (a 5 h flight at one fix a second is 18000), the
# saves without ledger lines (so that the day reads every file too). Prints
# the wall time and the peak memory of --export-task for FS and for AirScore,
# the second run (everything already there) included.
#   bench/cli/export.sh [N] [POINTS]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${QUORVEL_BIN:-$root/build/bin}"
competitors="${1:-150}"
points="${2:-18000}"
w="$(mktemp -d /tmp/quorvel-export.XXXXXX)"
trap 'rm -rf "$w"' EXIT
mkdir -p "$w/data"
python3 - "$w/data" "$competitors" "$points" <<'PY'
import sys
folder, n, points = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(f"{folder}/loggers.tsv", "wb") as lst:
    for c in range(1, n + 1):
        serial = 1000 + c
        lst.write(f"{serial}\t{c:03d}\tPilot {c}\r\n".encode())
        lines = [f"AXXXXXXMLR,{serial}", "HFDTE150626"]
        for i in range(points):
            t = 36000 + i
            lines.append("B%02d%02d%02d%07dN%08dEA%05d%05d" % (t // 3600, t // 60 % 60, t % 60,
                                                             4500000 + i, 700000 + i, 1000, 1000))
        lines.append("G")
        with open(f"{folder}/{c:03d}T03V1_Pilot_{c}.igc", "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode())
with open(f"{folder}/tasks.tsv", "wb") as t:
    t.write(b"03\t2026/06/15\t10:00:00\t18:00:00\r\n")
PY
echo "competitors=$competitors points=$points save-bytes=$(stat -c %s "$w/data/001T03V1_Pilot_1.igc")"
run() {
    /usr/bin/time -f "%e s wall, %M kB peak" "$bin/quorvel-download" --data "$w/data" --export-task 03 "$@" \
        >/dev/null 2>"$w/time" || true
    tail -1 "$w/time"
}
echo "fs:             $(run --for fs --to "$w/fs")"
echo "fs again:       $(run --for fs --to "$w/fs")"
echo "airscore:       $(run --for airscore --to "$w/as")"
echo "airscore again: $(run --for airscore --to "$w/as")"
