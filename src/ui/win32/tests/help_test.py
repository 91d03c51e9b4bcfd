#!/usr/bin/env python3
"""The compiled help as the help viewer reads it: it holds the help document byte for byte as its
default topic, in Japanese, under the document's own title written in code page 932 (the
viewer shows the title in the system's code page).

Usage: help_test.py MIRTAZ_CHM HELP_DOCUMENT
"""
import html
import os
import re
import struct
import subprocess
import sys
import tempfile

chm, document = sys.argv[1], sys.argv[2]
failures = 0


def check(name, expected, got):
    global failures
    if expected == got:
        print(f"ok: {name}")
    else:
        print(f"FAIL: {name}: expected {expected!r}, got {got!r}")
        failures += 1


def extract(name, folder):
    out = os.path.join(folder, "extracted")
    if os.path.exists(out):
        os.remove(out)
    subprocess.run(["chmls", "extract", chm, name, out], check=True, capture_output=True)
    with open(out, "rb") as f:
        return f.read()


with open(document, "rb") as f:
    source = f.read()
title = html.unescape(re.search(rb"<title>(.*?)</title>", source).group(1).decode("utf-8"))

with tempfile.TemporaryDirectory() as folder:
    check("the document, byte for byte", source, extract("/Mirtaz.html", folder))
    system = extract("/#SYSTEM", folder)

# #SYSTEM: a version, then records of a code, a length and the data.
records = {}
at = 4
while at + 4 <= len(system):
    code, length = struct.unpack_from("<HH", system, at)
    records[code] = system[at + 4:at + 4 + length]
    at += 4 + length
check("default topic", b"Mirtaz.html", records.get(2, b"").rstrip(b"\0"))
check("title in code page 932", title.encode("cp932"), records.get(3, b"").rstrip(b"\0"))
check("language Japanese", 0x0411, struct.unpack_from("<I", records.get(4, b"\0" * 4))[0])
sys.exit(1 if failures else 0)
