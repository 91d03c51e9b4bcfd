#!/usr/bin/env python3
"""Reads and works the running calculator through the accessibility bus, as a screen reader does.

Usage: accessibility_probe.py tree | press NAME... | display
  tree     checks the roles, names, descriptions, actions and texts against the key table
  press    presses the named buttons through their press action, printing the display after each
  display  prints the display's text
Exits 1 with a message on the first difference, 2 when the program is not on the bus.
"""
import sys
import time

import pyatspi

APP = "mirtaz"

# The key table: index order, the function that the tooltip names, and the face where it differs.
KEYS = [
    ("10進数に変換", "10"), ("メモリー消去", "CM"), ("7", ""), ("8", ""), ("9", ""),
    ("符号入替", "+/-"), ("除算", "÷"), ("修正", "→"), ("メモリー呼出", "RM"), ("4", ""),
    ("5", ""), ("6", ""), ("乗算", "×"), ("減算", "−"), ("消去", "C"),
    ("メモリーから減算", "M−"), ("1", ""), ("2", ""), ("3", ""), ("加算", "+"),
    ("計算/60進数に変換", "="), ("リセット", "AC"), ("メモリーへ加算", "M+"), ("0", ""),
    ("度分秒", ":"), ("小数点", "•"),
]
# The panel: accessible name and the text it holds once started with the default settings.
PANEL = {"表示": "0", "エラー": "", "進数": "60", "小数点位置": "秒", "メモリー": "",
         "演算": ""}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.1)
    print("the program is not on the accessibility bus")
    sys.exit(2)


def descendants(node):
    for child in node:
        if child is None:
            continue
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
        if actions(button) != ["press"]:
            fail("%s: actions %s" % (button.name, actions(button)))
    panel = labels(app)
    for name, value in PANEL.items():
        if name not in panel:
            fail("no label named %s among %s" % (name, sorted(panel)))
        if text(panel[name]) != value:
            fail("%s: expected text %r, got %r" % (name, value, text(panel[name])))
    focused = [n for n in descendants(app) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    if len(focused) != 1 or focused[0].description != PANEL["表示"]:
        fail("one focused element carrying the display: %s"
             % [(n.getRoleName(), n.name, n.description) for n in focused])
    print("ok: %d push buttons with a press action, %d named panel labels, the focus on %s"
          % (len(found), len(PANEL), focused[0].name))


def press(app, names):
    by_name = {b.name: b for b in buttons(app)}
    display = labels(app)["表示"]
    for name in names:
        if name not in by_name:
            fail("no button named " + name)
        by_name[name].queryAction().doAction(0)
        time.sleep(0.05)
        print(text(display))


def main():
    app = application()
    command = sys.argv[1]
    if command == "tree":
        check_tree(app)
    elif command == "press":
        press(app, sys.argv[2:])
    elif command == "display":
        print(text(labels(app)["表示"]))
    else:
        fail("unknown command " + command)


if __name__ == "__main__":
    main()
