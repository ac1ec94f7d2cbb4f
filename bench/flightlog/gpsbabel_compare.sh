#!/usr/bin/env bash
# Times gpsbabel writing the benchmarks' synthetic flight as IGC, from GPX.
# usage: gpsbabel_compare.sh [points] [work folder]   (defaults: 1000000, .)
# The GPX parse is part of gpsbabel's time; compare with BM_SaveDownloadCopy
# of flightlog_bench, which writes the same points from memory.
set -euo pipefail
points=${1:-1000000}
work=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
cd "$work"
[ -s pts.gpx ] || python3 "$here/make_gpx.py" "$points" > pts.gpx
/usr/bin/time -f "gpsbabel: %e s wall, %U s user, %S s system, %M KiB max RSS" \
  gpsbabel -i gpx -f pts.gpx -o igc -F out.igc
ls -l out.igc
