#!/usr/bin/env python3
"""Reads and works the running calculator through the accessibility bus, as a screen reader does.

Usage: accessibility_probe.py tree | walk | display | orca LOG PREFS
  tree     checks the roles, names, descriptions, actions and texts against the key table
  walk     presses every key through its press action and checks the panel after each press
  display  prints the display's text
  orca     runs the screen reader with its debug output written to LOG line by line (it
           buffers it otherwise, so that what it said shows late) and its settings in PREFS
Prints "ok: ..." and exits 0, or prints "FAIL: ..." and exits 1 at the first difference; exits 2
when the program does not show on the bus.
"""
import builtins
import runpy
import shutil
import sys
import time

import pyatspi

APP = "mirtaz"

# The key table in index order: the function that the tooltip names, and the face where it says
# more than the name.
KEYS = [
    ("10進数に変換", "10"), ("メモリー消去", "CM"), ("7", ""), ("8", ""), ("9", ""),
    ("符号入替", "+/-"), ("除算", "÷"), ("修正", "→"), ("メモリー呼出", "RM"), ("4", ""),
    ("5", ""), ("6", ""), ("乗算", "×"), ("減算", "−"), ("消去", "C"),
    ("メモリーから減算", "M−"), ("1", ""), ("2", ""), ("3", ""), ("加算", "+"),
    ("計算/60進数に変換", "="), ("リセット", "AC"), ("メモリーへ加算", "M+"), ("0", ""),
    ("度分秒", ":"), ("小数点", "•"),
]
# The panel's labels by accessible name, with their texts after start-up with no settings file.
PANEL = {"表示": "0", "エラー": "", "進数": "60", "小数点位置": "秒", "メモリー": "",
         "演算": ""}
# Every key pressed once or more in base 60, unit second: the button, then the display, memory
# mark, operator mark and error mark after the press.
WALK = """
リセット|0|||
7|7|||
8|78|||
9|789|||
修正|78|||
消去|0|||
4|4|||
5|45|||
6|456|||
除算|7'36||÷|
3|3||÷|
計算/60進数に変換|2'32|||
メモリーへ加算|2'32|Ｍ||
1|1|Ｍ||
度分秒|1'|Ｍ||
2|1'2|Ｍ||
小数点|1'2.|Ｍ||
5|1'2.5|Ｍ||
乗算|1'02.5|Ｍ|×|
2|2|Ｍ|×|
計算/60進数に変換|2'05|Ｍ||
減算|2'05|Ｍ|－|
メモリー呼出|2'32|Ｍ|－|
計算/60進数に変換|-27|Ｍ||
符号入替|27|Ｍ||
メモリーから減算|27|Ｍ||
メモリー呼出|2'05|Ｍ||
10進数に変換|125|Ｍ||
加算|2'05|Ｍ|＋|
0|0|Ｍ|＋|
計算/60進数に変換|2'05|Ｍ||
メモリー消去|2'05|||
除算|2'05||÷|
0|0||÷|
計算/60進数に変換|0||÷|E
1|0||÷|E
リセット|0|||
"""


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.1)
    print("the program does not show on the accessibility bus")
    sys.exit(2)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text(node):
    return node.queryText().getText(0, -1)


def buttons(app):
    return [n for n in descendants(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]


def labels(app):
    return {n.name: n for n in descendants(app) if n.getRole() == pyatspi.ROLE_LABEL}


def check_tree(app):
    found = buttons(app)
    got = [(b.name, b.description) for b in found]
    if got != KEYS:
        fail("push buttons: expected %s, got %s" % (KEYS, got))
    for button in found:
        if actions(button) != ["Press"]:
            fail("%s: actions %s" % (button.name, actions(button)))
    panel = labels(app)
    for name, value in PANEL.items():
        if name not in panel:
            fail("no label named %s among %s" % (name, sorted(panel)))
        if text(panel[name]) != value:
            fail("%s: expected the text %r, got %r" % (name, value, text(panel[name])))
    print("ok: %d push buttons with a press action, %d named panel labels" % (len(found), len(PANEL)))


def walk(app):
    by_name = {b.name: b for b in buttons(app)}
    panel = labels(app)
    for row in WALK.split():
        name, *expected = row.split("|")
        by_name[name].queryAction().doAction(0)
        got = [text(panel[label]) for label in ("表示", "メモリー", "演算", "エラー")]
        if got != expected:
            fail("after %s: expected %s, got %s" % (name, "|".join(expected), "|".join(got)))
    print("ok: every key's press action works the calculator")


def run_orca(log, prefs):
    real_open = builtins.open

    def open_log_by_line(file, mode="r", *args, **kwargs):
        if file == log:
            return real_open(file, mode, buffering=1, encoding="utf-8")
        return real_open(file, mode, *args, **kwargs)

    builtins.open = open_log_by_line
    sys.argv = ["orca", "--debug-file", log, "-u", prefs]
    runpy.run_path(shutil.which("orca"), run_name="__main__")


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "orca":
        run_orca(sys.argv[2], sys.argv[3])
        return
    app = application()
    if command == "tree":
        check_tree(app)
    elif command == "walk":
        walk(app)
    elif command == "display":
        print(text(labels(app)["表示"]))
    else:
        fail("unknown command " + command)


if __name__ == "__main__":
    main()
