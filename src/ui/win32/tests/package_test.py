#!/usr/bin/env python3
"""The package a user unpacks: Mirtaz-<version>-win64.zip holding a folder Mirtaz with the
program and help that the build made and a read-me in Japanese that Notepad reads (code page
932, CR LF) and that says what the program is, how to start it and where its settings live.

Usage: package_test.py ZIP MIRTAZ_EXE MIRTAZ_CHM
"""
import os
import sys
import zipfile

package, program, help_file = sys.argv[1:4]
failures = 0


def check(name, expected, got):
    global failures
    if expected == got:
        print(f"ok: {name}")
    else:
        print(f"FAIL: {name}: expected {expected!r}, got {got!r}")
        failures += 1


check("file name", "Mirtaz-3.13.0.38-win64.zip", os.path.basename(package))
with zipfile.ZipFile(package) as z:
    names = sorted(name for name in z.namelist() if not name.endswith("/"))
    check("contents", ["Mirtaz/Mirtaz.chm", "Mirtaz/Mirtaz.exe", "Mirtaz/Readme.txt"], names)
    for name, built in (("Mirtaz/Mirtaz.exe", program), ("Mirtaz/Mirtaz.chm", help_file)):
        with open(built, "rb") as f:
            check(f"{name} as built", True, z.read(name) == f.read())
    readme = z.read("Mirtaz/Readme.txt")

check("read-me lines end with CR LF", readme.count(b"\n"), readme.count(b"\r\n"))
try:
    text = readme.decode("cp932")
except UnicodeDecodeError as error:
    text = ""
    check("read-me in code page 932", None, str(error))
for name, words in (("what it is", ["ミルタズ", "電卓", "3.13.0.38"]),
                    ("how to start it", ["Mirtaz.exe", "ダブルクリック"]),
                    ("where the settings live", ["Mirtaz.ini", "%APPDATA%\\Mirtaz"])):
    check(f"the read-me says {name}", [], [word for word in words if word not in text])
sys.exit(1 if failures else 0)
