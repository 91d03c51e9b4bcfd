#!/usr/bin/env bash
# The real program under the real screen reader: an X server, a session bus with the
# accessibility bus, the program with accessibility on, and Orca writing what it says to its debug
# file. The accessible tree is read and the keys pressed through their actions by a probe; keys are
# typed with xdotool and Orca's "SPEECH OUTPUT" lines checked.
# Usage: accessibility_e2e.sh PROGRAM X11_HELPER PROBE
# Exits 77 (skipped) when the screen reader or the accessibility bus cannot be started.
set -euo pipefail

program=$1
helper=$2
probe_script=$3
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"

fail() {
    echo "FAIL: $*" >&2
    [[ -f "${work}/orca.log" ]] && grep -a "SPEECH OUTPUT" "$work/orca.log" | tail -20 >&2
    exit 1
}
skip() {
    echo "SKIP: $*" >&2
    exit 77
}

# pyatspi belongs to the system's Python, which a Python of the user's own may hide.
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n "$python" ]] || skip "no python3 with pyatspi (python3-pyatspi)"
command -v orca >/dev/null || skip "no orca"
command -v dbus-daemon >/dev/null || skip "no dbus-daemon"
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x "$launcher" ]] || skip "no $launcher (at-spi2-core)"
probe() { "$python" "$probe_script" "$@"; }

start_x_server || skip "no X display could be started"
program_home "$program"
mkdir -p "$work/orca"

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid" ||
    skip "no session bus could be started"
pids+=("$(cat "$work/bus.pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

orca_pid=
start_orca() {
    : >"$work/orca.log"
    "$python" "$probe_script" orca "$work/orca.log" "$work/orca" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    # Orca refuses to start beside another Orca of the same user, and says so.
    wait_for 120 bash -c '! kill -0 "$1" 2>/dev/null || grep -aq "$2" "$3"' _ "$orca_pid" \
        "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" || true
    grep -aq "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" ||
        skip "Orca did not start: $(tail -5 "$work/orca.out")"
}
# Orca takes its time to end on TERM, and may not.
stop_orca() {
    [[ -n "$orca_pid" ]] || return 0
    kill "$orca_pid" 2>/dev/null || true
    wait_for 10 bash -c '! kill -0 "$1" 2>/dev/null' _ "$orca_pid" || kill -KILL "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    orca_pid=
}
trap 'stop_orca; cleanup' EXIT
start_orca

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/bin/mirtaz" >"$work/out.log" 2>&1 &
app=$!
pids+=("$app")
wait_for 20 window_named "ミルタズ" >/dev/null || fail "no window"
window=$(window_named "ミルタズ")
xdotool windowfocus --sync "$window"

probe tree || fail "the accessible tree"
probe walk || fail "the press actions"

spoken=0
# Waits until Orca has said exactly $2 since the last mark; $1 names the case.
says() {
    local line="SPEECH OUTPUT: '$2'"
    wait_for 30 bash -c 'tail -n +"$1" "$2" | grep -aqF -- "$3"' _ "$((spoken + 1))" "$work/orca.log" \
        "$line" || fail "$1: Orca did not say '$2'"
    echo "ok: $1: Orca said '$2', in all:"
    tail -n +"$((spoken + 1))" "$work/orca.log" | grep -a "SPEECH OUTPUT" | sed "s/^.*SPEECH OUTPUT: /    /"
}
mark() { spoken=$(wc -l <"$work/orca.log"); }
# Physical keys by X key code (evdev + 8), as the keyboard map binds them, or by key name.
keys() {
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 "$@"
}

# "1 + 2 =" from the main keyboard: Shift and the key right of L is the JIS plus.
keys Escape
sleep 1
mark
keys 1 shift+47 2 Return
says "1 + 2 =" "notification 3."

keys Escape 7 ctrl+p Escape
sleep 1
mark
keys ctrl+r
says "memory recall" "notification 7."

keys Escape 9 0
sleep 1
mark
keys F2
says "F2 on 90 in second mode" "notification 90'00'00."
keys F4

mark
keys Escape 5 slash 0 Return
says "division by zero" "notification エラー E."
keys Escape

# A clipboard owner that never answers: the paste failure's message box is spoken.
"$helper" hold-clipboard >"$work/holder.out" &
holder=$!
pids+=("$holder")
wait_for 10 grep -q ready "$work/holder.out" || fail "could not take the clipboard"
mark
keys ctrl+v
says "paste failure" "alert Mirtaz."
says "paste failure" "クリップボードの取得に失敗しました。"
kill "$holder"
message=$(window_named "Mirtaz") || fail "no message box"
xdotool windowfocus --sync "$message" key Return

# Orca's desktop layout keeps Insert and the pad's plus for itself; the help document names the
# keys that do the same work, and they reach the calculator under Orca.
keys Escape 1 comma 3 0 Return ctrl+Return
sleep 1
[[ "$(probe display)" == 90 ]] || fail "Ctrl+Enter under Orca's desktop layout: $(probe display)"
echo "ok: Ctrl+Enter shows the decimal view under Orca's desktop layout"

# Under Orca's laptop layout Insert and the numeric pad are the calculator's.
stop_orca
"$python" - "$work/orca/user-settings.conf" <<'PY'
import json, sys
path = sys.argv[1]
with open(path) as f:
    prefs = json.load(f)
for settings in [prefs["general"], *prefs["profiles"].values()]:
    settings["keyboardLayout"] = 2
    settings["orcaModifierKeys"] = ["Caps_Lock", "Shift_Lock"]
with open(path, "w") as f:
    json.dump(prefs, f)
PY
start_orca
"$helper" numlock
keys Escape 1 comma 3 0 Return Insert
sleep 1
[[ "$(probe display)" == 90 ]] || fail "Insert under Orca's laptop layout: $(probe display)"
echo "ok: Insert shows the decimal view under Orca's laptop layout"
keys Escape
sleep 1
mark
keys KP_1 KP_Add KP_2 KP_Enter
says "1 + 2 = on the numeric pad under Orca's laptop layout" "notification 3."
