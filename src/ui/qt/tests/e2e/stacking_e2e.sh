#!/usr/bin/env bash
# The About window stacks like any other window of the program under the window managers of
# today's X11 desktops: it opens on top with its frame centred, a click on the main window brings
# it above the About window with the keyboard, and after a paste failure message the keyboard
# goes back to the main window. A second start brings the main window up with the keyboard from
# under another program's window (also after callers that say nothing), and from its icon.
# Usage: stacking_e2e.sh PROGRAM X11_HELPER WINDOW_MANAGER...
set -euo pipefail

program=$1
helper=$2
shift 2
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"

fail() {
    echo "FAIL: $wm: $*" >&2
    exit 1
}
ok() { echo "ok: $wm: $*"; }

program_home "$program"

wait_window() { # title; prints the id once the window shows
    local _
    for _ in $(seq 100); do
        window_named "$1" && return 0
        sleep 0.1
    done
    return 1
}
frame_of() { # window; prints the ancestor just below the root, in decimal
    local id=$1 tree _
    for _ in $(seq 10); do
        tree=$(xwininfo -id "$id" -tree 2>/dev/null) || return 1
        grep -q 'Parent window id: .*(the root window)' <<<"$tree" && break
        id=$(awk '/Parent window id:/ {print $4}' <<<"$tree")
    done
    echo $((id))
}
# The root's children, topmost first, as decimal ids.
stacking() { local id; for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do echo $((id)); done; }
above() { # window1 window2: whether the frame of the first lies above that of the second
    local top bottom id
    top=$(frame_of "$1") || fail "window $1 is gone"
    bottom=$(frame_of "$2") || fail "window $2 is gone"
    for id in $(stacking); do
        ((id == top)) && return 0
        ((id == bottom)) && return 1
    done
    return 1
}
display_text() {
    xdotool key --window "$main" ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}
keys() { xdotool key --delay 30 "$@"; sleep 0.3; }
click_main() { # clicks the display panel of the main window, away from its keys
    local x y
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --sync $((X + 140)) $((Y + HEIGHT - 152 + 14)) click 1
    sleep 0.5
}
start_wm() {
    case $wm in
    twm)
        # twm gives the focus to the window under the pointer; a click raises it here, as the
        # other two do.
        printf 'RandomPlacement\nUsePPosition "on"\nNoGrabServer\nButton1 = : window : f.raise\n' \
            >"$work/twmrc"
        # twm reads its fonts' names in the C locale.
        LC_ALL=C twm -f "$work/twmrc" >"$work/wm.log" 2>&1 &
        ;;
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    # Without a session, xfwm4 keeps its default settings: click to focus and raise on click.
    # Its settings come from xfconf, started on a session bus of its own.
    xfwm4) dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
    esac
    pids+=($!)
    sleep 1.5
    kill -0 "${pids[-1]}" 2>/dev/null || fail "did not start: $(cat "$work/wm.log")"
}

for wm in "$@"; do
    if ! command -v "$wm" >/dev/null; then
        echo "SKIP: the window manager $wm is not installed (scripts/install-deps installs it)" >&2
        exit 77
    fi
done
display=91
for wm in "$@"; do
    start_x_server "$display" || fail "no X display could be started"
    display=$((${DISPLAY#:} + 1))
    start_wm

    "$work/bin/mirtaz" >"$work/out.log" 2>&1 &
    app=$!
    pids+=("$app")
    main=$(wait_window "ミルタズ") || fail "no main window"
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    keys alt+h a
    about=$(wait_window "ミルタズ バージョン情報") || fail "no About window"
    sleep 0.5
    above "$about" "$main" || fail "the About window opened below the main window"
    ok "the About window opens on top"
    # Its frame, as the window manager drew it, is centred on the screen (within 3 pixels: the
    # measure and Qt round halves differently).
    read -r fx fy fwidth fheight < <(xwininfo -id "$(frame_of "$about")" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    dx=$((fx + fwidth / 2 - 512))
    dy=$((fy + fheight / 2 - 384))
    ((dx * dx <= 9 && dy * dy <= 9)) ||
        fail "the About frame's centre is off the screen's by $dx, $dy: frame $fx $fy $fwidth $fheight"
    ok "the About frame is centred ($dx, $dy)"

    click_main
    above "$main" "$about" || fail "a click on the main window left it below the About window"
    keys Escape 7
    wait_for 5 display_shows 7 || fail "keys typed after the click did not reach the main window"
    ok "a click brings the main window up with the keyboard"

    # A paste that fails: an owner that never answers. The message closes with Enter.
    "$helper" hold-clipboard >"$work/holder.out" &
    holder=$!
    pids+=("$holder")
    wait_for 10 grep -qx ready "$work/holder.out" || fail "could not take the clipboard"
    xdotool key --window "$main" ctrl+v
    message=$(wait_window "Mirtaz") || fail "the failed paste showed no message"
    xdotool windowactivate --sync "$message" 2>/dev/null || xdotool windowfocus --sync "$message"
    keys Return
    kill "$holder"
    wait "$holder" 2>/dev/null || true
    unset 'pids[-1]'
    sleep 0.5
    keys 8
    above "$main" "$about" || fail "the About window rose above the main window after the message"
    wait_for 5 display_shows 78 ||
        fail "after the message the keys did not reach the main window: $(display_text); open: $(xdotool search --onlyvisible --pid "$app" --name "" getwindowname %@ 2>/dev/null | tr "\n" ,) focus: $(xdotool getwindowfocus getwindowname)"
    ok "after a paste failure message the main window keeps the keyboard"

    # Another program's window over the main window, with the keyboard; then a second start, as
    # from a terminal or a launcher without a startup id.
    "$helper" window Other >"$work/other.out" &
    pids+=($!)
    wait_for 10 grep -qx ready "$work/other.out" || fail "another program's window did not show"
    other=$(xdotool search --name '^Other$' | head -1)
    xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowfocus --sync "$other"
    wait_for 5 above "$other" "$main" || fail "the other window did not come over the main window"
    timeout 10 "$work/bin/mirtaz" || fail "the second start ended with status $?"
    wait_for 5 above "$main" "$other" || fail "a second start left the main window below the other"
    keys Escape 9
    wait_for 5 display_shows 9 ||
        fail "keys typed after a second start did not reach the main window: focus on $(xdotool getwindowfocus getwindowname)"
    ok "a second start brings the main window up with the keyboard"

    # Callers that connect and say nothing (copies that hang as they start) take every call the
    # running copy reads at a time: a second start after them is still answered.
    xdotool windowraise "$other"
    xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowfocus --sync "$other"
    wait_for 5 above "$other" "$main" || fail "the other window did not come over the main window"
    python3 -c '
import os, socket, sys, time
calls = []
for _ in range(8):
    call = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    call.connect("\0mirtaz/instance/%d" % os.geteuid())
    calls.append(call)
print("ready", flush=True)
time.sleep(30)
' >"$work/silent.out" &
    pids+=($!)
    wait_for 5 grep -qx ready "$work/silent.out" || fail "the silent callers did not connect"
    timeout 10 "$work/bin/mirtaz" || fail "the second start ended with status $?"
    wait_for 5 above "$main" "$other" ||
        fail "a second start after silent callers left the main window below the other"
    ok "a second start after eight silent callers brings the main window up"
    kill "${pids[-1]}"

    xdotool windowminimize --sync "$main"
    timeout 10 "$work/bin/mirtaz" || fail "the second start ended with status $?"
    wait_for 5 eval 'xwininfo -id "$main" | grep -q IsViewable' ||
        fail "a second start left the main window minimised"
    keys Escape 6
    wait_for 5 display_shows 6 || fail "keys typed after a second start did not reach the main window"
    ok "a second start brings the minimised main window back with the keyboard"

    kill "$app"
    wait "$app" 2>/dev/null || true
done
