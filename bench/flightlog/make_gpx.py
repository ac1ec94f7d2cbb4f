#!/usr/bin/env python3
"""Writes the benchmarks' synthetic flight as a GPX track (one track segment
per run of points), for timing other IGC writers on the same data.

usage: make_gpx.py [points] > pts.gpx
"""
import sys
import time

FLIGHT_START = 1773446400  # 2026-03-14 00:00:00 UTC
POINTS_PER_RUN = 10000


def main():
    points = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    out = sys.stdout
    out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
              '<gpx version="1.1" creator="make_gpx" xmlns="http://www.topografix.com/GPX/1/1">\n'
              '<trk><name>synthetic</name>\n')
    for i in range(points):
        if i % POINTS_PER_RUN == 0:
            if i:
                out.write('</trkseg>\n')
            out.write('<trkseg>\n')
        t = FLIGHT_START + i + 60 * (i // POINTS_PER_RUN)
        lat = 45.0 + (i % 100000) * 1e-5
        lon = 6.0 + (i % 50000) * 2e-5
        alt = 500.0 + (i % 3000)
        stamp = time.strftime('%Y-%m-%dT%H:%M:%SZ', time.gmtime(t))
        out.write(f'<trkpt lat="{lat:.7f}" lon="{lon:.7f}"><ele>{alt:.1f}</ele>'
                  f'<time>{stamp}</time></trkpt>\n')
    out.write('</trkseg>\n</trk>\n</gpx>\n')


if __name__ == '__main__':
    main()
