#!/usr/bin/env bash
# The About window stacks like any other window of the program under the window managers of
# today's X11 desktops: a click on the main window brings it above the About window with the
# keyboard, and after a paste failure message the keyboard goes back to the main window.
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

    kill "$app"
    wait "$app" 2>/dev/null || true
done
