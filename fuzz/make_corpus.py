#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into corpus/<target>/.

The seeds are the worked examples of the wire formats and the list files, a
whole download as the driver sees it, and a few near misses of each. Run it
again after changing it; the files it writes are committed, next to the
inputs that long fuzz runs added (scripts/fuzz merge).
"""
import hashlib
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "corpus"

CRLF = b"\r\n"


def nmea(body: str) -> bytes:
    check = 0
    for c in body.encode():
        check ^= c
    return b"$" + body.encode() + b"*%02X" % check + CRLF


def frame(seq: int, body: bytes) -> bytes:
    head = bytes([0x8B, seq]) + body
    total = sum(head) & 0xFFFF
    return head + bytes([total >> 8, total & 0xFF]) + CRLF


TRACK_RECORD = bytes.fromhex("0001339D41C020000000E000000000 03E801".replace(" ", ""))
WAY_RECORD = bytes.fromhex("414243000000339D41C020000000E00000000003E800")
TRACK_PACKET = bytes.fromhex("8B0154010001") + TRACK_RECORD + bytes.fromhex("04A00D0A")
WAY_PACKET = bytes.fromhex("8B0757010001") + WAY_RECORD + bytes.fromhex("056D0D0A")
TRACK_END = bytes.fromhex("8B025401460000012 80D0A".replace(" ", ""))

ZDA = nmea("GPZDA,120000.00,15,06,2007,00,00")
IDENT = nmea("PMLR,IDGPS,01,Q20,1,12345,2.14,B")


def escape(data: bytes) -> bytes:
    """The driver target reads 0xFE as the start of a control escape."""
    return data.replace(b"\xfe", b"\xfe\x00")


TIMEOUT, MODE, BUTTON, FAIL_WRITES, REFUSE_BAUD = (b"\xfe" + bytes([n]) for n in range(1, 6))


def track_points(count: int) -> bytes:
    out = b""
    for n in range(count):
        rec = bytearray(TRACK_RECORD)
        rec[0:2] = (n + 1).to_bytes(2, "big")
        rec[2:6] = (0x339D41C0 + 60 * n).to_bytes(4, "big")
        rec[17] = 1 if n == 0 else 0
        out += bytes(rec)
    return out


def download(points: int = 3, per: int = 2) -> bytes:
    """A whole download: time, identification, events, track, done."""
    s = escape(ZDA) + escape(IDENT) + TIMEOUT + MODE
    s += escape(frame(1, b"W\x01D" + bytes(4)))
    s += escape(frame(2, b"W\x01\x00\x01" + WAY_RECORD))
    s += escape(frame(3, b"W\x01F" + bytes(2)))
    s += TIMEOUT + MODE
    recs = track_points(points)
    seq = 1
    s += escape(frame(seq, b"T\x01D" + bytes(4)))
    for first in range(0, points, per):
        chunk = recs[first * 18:(first + per) * 18]
        seq += 1
        s += escape(frame(seq, b"T\x01\x00" + bytes([len(chunk) // 18]) + chunk))
    seq += 1
    s += escape(frame(seq, b"T\x01F" + bytes(2)))
    s += escape(ZDA) + escape(IDENT) + TIMEOUT
    return s


def journal_line(fields: list) -> bytes:
    """A journal line as a station writes it: CSV, a comma, the check."""
    def quoted(f: str) -> str:
        if any(c in f for c in ',"\r\n'):
            return '"' + f.replace('"', '""') + '"'
        return f
    text = ",".join(quoted(f) for f in fields).encode()
    return text + b"," + hashlib.sha256(text).hexdigest()[:8].encode() + CRLF


COPY = ["2026-06-15T10:15:02Z", "desk-1", "quorvel-download", "/dev/ttyUSB0", "012345", "MLR Q20 B",
        "2.14", "", "", "copy", "", "", "MLR-012345-20260615-101502.igc", "81234", "a" * 64, "2000",
        "2026-06-15T09:00:00Z", "2026-06-15T10:06:38Z", "b" * 64, "", "", ""]
SAVE = ["2026-06-15T10:16:40Z", "desk-1", "quorvel", "/dev/ttyUSB0", "012345", "MLR Q20 B", "2.14",
        "007", "Jos\u00e9 \"Pepe\", M\u00fcller", "save", "03", "2", "007T03V2_Jos\u00e9_M\u00fcller.igc",
        "81500", "c" * 64, "2000", "2026-06-15T09:00:00Z", "2026-06-15T10:06:38Z", "b" * 64,
        "MLR-012345-20260615-101502.igc", "gap of 4 min at 09:31:05 in segment 2;only 40 fixes", ""]
MARK = ["2026-06-15T17:00:00Z", "desk-2", "quorvel", "", "", "", "", "011", "Ann", "mark", "03", "", "",
        "", "", "", "", "", "", "", "", "absent by Ann Judge"]

SEEDS = {
    "nmea": {
        "checksum_ok": b"$AB,C*6C\r\n",
        "checksum_bad": b"$AB,C*00\r\n",
        "lower_case": b"$AB,c*4C\r\n$AB,c*4c\r\n",
        "no_checksum": b"$AB,C\r\n$X,,Y\r\n$X,\r\n",
        "cr_without_lf": b"$AB,C*6C\r$AB,C*6C\r\n",
        "dollar_inside": b"noise$AB,$C*48\r\n$NOCOMMA\r\n$X,Y\r\n",
        "zda_ident": ZDA + IDENT,
        "star_cr": b"$*\r\n$A,*\r\n",
    },
    "mlr": {
        "track_packet": TRACK_PACKET,
        "track_bad_sum": TRACK_PACKET[:-4] + bytes.fromhex("04A10D0A"),
        "way_packet": WAY_PACKET,
        "track_end": TRACK_END,
        "bad_fields": bytes.fromhex("8B015801") + bytes.fromhex("8B01540200") + bytes.fromhex("8B01570200")
        + bytes.fromhex("8B01540145"),
        "three_records": frame(5, b"T\x01\x00\x03" + track_points(3)),
        "count_zero": frame(6, b"T\x01\x00\x00" + track_points(2)),
        "transfer": frame(1, b"W\x02D" + bytes(4)) + frame(2, b"W\x02\x00\x01" + WAY_RECORD)
        + frame(3, b"W\x02F" + bytes(2)) + frame(9, b"T\x01D" + bytes(4)),
    },
    "driver": {
        "download": download(),
        "download_many": download(points=40, per=7),
        "cancel_midway": escape(ZDA) + escape(IDENT) + TIMEOUT + MODE
        + escape(frame(1, b"W\x01D" + bytes(4))) + BUTTON + TIMEOUT + escape(ZDA),
        "write_failures": FAIL_WRITES + escape(ZDA) + escape(IDENT) + TIMEOUT + FAIL_WRITES
        + REFUSE_BAUD + TIMEOUT + MODE + escape(TRACK_PACKET) + REFUSE_BAUD,
        "force": escape(ZDA) + BUTTON + TIMEOUT + escape(IDENT) + b"\xfe\x3c" + TIMEOUT,
    },
    "lists": {
        "tasks": b"1\t2007/06/15\t10:00:00\t16:30:00\r\n2\t2007/06/16\t  :  :  \t  :  :  \r\n",
        "loggers": b"12345\t42\tAnn Example\r\n00017\t7\t\r\n\t\t\r\n",
        "ragged": b"a\r\nb\tc\td\te\tf\ng\t\t",
        "cr_inside": b"a\rb\tc\r\r\n\r",
        "cells": b"x\x00y\x00z\x01a\tb\x00c\rd\x00e\nf",
    },
    "journal": {
        "day": journal_line(COPY) + journal_line(SAVE) + journal_line(MARK),
        "torn": journal_line(COPY) + journal_line(SAVE)[:57] + CRLF + journal_line(MARK)[:30],
        "lf_only": journal_line(MARK)[:-2] + b"\n" + b"\n" + journal_line(COPY),
        "fields": b"\x02" + "\x00".join(SAVE).encode(),
        "controls": b"\x03" + b"a\r\nb\x00\xe9\x85\x00\"x\"\x00,\x7f",
    },
    "filenames": {
        "plain": b"\x00\x00\x00\x00\x00\x00\x00\x0012345",
        "parts": b"42\x003\x00Ann Example",
        "unsafe": b"../x\x00/etc\x00a:b*c?\"<>|\\\x07",
        "dots": b"..",
        "dot": b".",
        "time_far": b"\xff\xff\xff\xff\xff\xff\xff\x7f\x00SN",
    },
}


# A download copy as the writer gives it (the golden copy of the sample
# flight), a partial one, one of three track points, and near misses.
COPY_NAME = b"MLR-012345-20260315-080709.igc"
COPY = (HERE.parent / "tests" / "data" / "igc" / "full.igc").read_bytes()


def copy_header(flight_date: bytes, transfer_date: bytes, transfer_time: bytes) -> bytes:
    lines = [
        b"AXXXXXXMLR Q20 B,12345", b"HFDTE" + flight_date, b"HSFXA020", b"HSPLTPILOT:",
        b"HFDTM100GPSDATUM:WGS84", b"HFRFWFIRMWAREVERSION:2.14", b"HSRHWHARDWAREVERSION:UNKNOWN",
        b"HFFTYFRTYPE:MLR Q20 B,12345", b"HSFTYFRTYPE:MLR Q20 B,12,99999", b"HFPRS:NOTFITTED",
        b"HSDFSFILESPECIFICATION:VASK,2007", b"HPCIDCOMPETITIONID:",
        b"LVSKSTSNDATATRANSFERSOFTWARENAME:QUORVEL", b"LVSKSTSVDATATRANSFERSOFTWAREVERSION:0.30",
        b"LVSKSTSDDATATRANSFERDATE:" + transfer_date, b"LVSKSTSTDATATRANSFERTIME:" + transfer_time,
        b"LVSKOTSKTASKNUMBER:00", b"LVSKSPRSPRESSALTFILL:GNSSALT", b"LVSKSTZNTIMEZONEOFFSET:+0000",
    ]
    return CRLF.join(lines) + CRLF


SMALL_COPY = copy_header(b"311299", b"010100", b"000510") + CRLF.join([
    b"E235959PEV", b"B2359591234567N12345678WA0000100001",
    b"E235959GCN", b"B2359591234567N12345678WA0000200002",
    b"LVSKFDTETRACKDATE:010100", b"E000001GDC", b"B0000011234567N12345678WA9999999999",
    b"G_THIS_WILL_BE_THE_SECURITY_RECORD...",
]) + CRLF
SMALL_NAME = b"MLR-12345-20000101-000510.igc"


def copy_seed(name: bytes, text: bytes) -> bytes:
    return name + b"\n" + text


SEEDS["igccopy"] = {
    "copy": copy_seed(COPY_NAME, COPY),
    "partial": copy_seed(COPY_NAME.replace(b".igc", b"-partial.igc"), COPY),
    "small": copy_seed(SMALL_NAME, SMALL_COPY),
    "cut": copy_seed(COPY_NAME, COPY[: len(COPY) // 2]),
    "bad_fix": copy_seed(COPY_NAME, COPY.replace(b"B0000044637500N", b"B0000044637500X")),
    "lf_only": copy_seed(COPY_NAME, COPY.replace(CRLF, b"\n")),
    "renamed": copy_seed(b"flight.igc", COPY),
    "other_program": copy_seed(COPY_NAME, COPY.replace(b"QUORVEL", b"ELSEWARE")),
}

def main() -> None:
    for target, seeds in SEEDS.items():
        folder = CORPUS / target
        # Inputs that scripts/fuzz merged in stay beside the seeds.
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
