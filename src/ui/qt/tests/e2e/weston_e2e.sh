#!/usr/bin/env bash
# The real program on weston, a compositor without server-side decorations: the title bar is the
# one Qt draws, with a maximise button. Clicked again and again, the button leaves the window
# normal, at its size and place, and the program running; the close button then ends it with its
# settings saved. weston runs nested in an X server of the test's own, which gives it a pointer
# that xdotool moves; weston-debug reads weston's scene graph (each window's title, application
# id and place).
# Usage: weston_e2e.sh PROGRAM APP_ID
# Exits 77 (skipped) when weston or a tool is missing or does not start.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../../testsupport/Sway.sh" # skip
source "$here/../../../../../testsupport/XServer.sh"

program=$1
app_id=$2

for tool in weston weston-debug Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

go_on_after_failures

# weston's output, 1024x768, is a window at the top-left corner of the X screen, so that X
# coordinates are weston's.
X_SCREEN=1280x900x24 start_x_server 230 || skip "no X display could be started"
program_home "$program"
export XDG_RUNTIME_DIR=$work/runtime
# A key held until the program has answered it is not repeated by the program meanwhile.
printf '[keyboard]\nrepeat-delay=60000\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=x11-backend.so --width=1024 --height=768 --socket=wayland-mirtaz \
    --idle-time=0 --debug >"$work/weston.log" 2>&1 &
pids+=($!)
export WAYLAND_DISPLAY=wayland-mirtaz
scene() { timeout 5 weston-debug scene-graph 2>/dev/null; }
wait_for 15 eval 'scene | grep -q "^Output 0"' ||
    { cat "$work/weston.log" >&2; skip "weston did not start nested in Xvfb"; }
x_display=$DISPLAY
unset DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland LC_ALL=C.UTF-8

# A window of the program in weston's scene graph, by its title: "app_id x1 y1 x2 y2", the
# surface with Qt's title bar and its 3-pixel border.
window() { # title
    scene | grep -A1 -m1 "role xdg_toplevel, PID $app, .*top-level window '$1' of" | sed -n \
        -e "s/.*top-level window '.*' of \([^,]*\),.*/\1/p" \
        -e 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p' |
        paste -sd' '
}
window_place() { window "$1" | cut -d' ' -f2-5; }
# Qt's title bar: close, maximise and minimise buttons at its right end, 18 pixels wide, 5
# apart, 8 from the surface's edge, centred in its 30 pixels.
click_title_button() { # title, position from the right: 1 close, 2 maximise
    local x1 y1 x2
    read -r _ x1 y1 x2 _ < <(window "$1")
    DISPLAY=$x_display xdotool mousemove $((x2 - 8 - 9 - ($2 - 1) * 23)) $((y1 + 15)) sleep 0.3 \
        click 1
}
requests() { grep -c "xdg_toplevel@[0-9]*\.set_maximized()" "$work/program.log"; }
# Each click is a maximise request (the button works) that leaves the window as it was.
click_maximise_again_and_again() { # title
    local place click asked
    place=$(window_place "$1")
    for click in 1 2 3; do
        asked=$(($(requests) + 1))
        click_title_button "$1" 2
        wait_for 5 eval '(($(requests) >= asked))' || fail "$1, click $click: no maximise request"
        sleep 1
        kill -0 "$app" 2>/dev/null || {
            grep -v -E 'wl_pointer|wl_callback|wl_buffer|wl_surface' "$work/program.log" |
                tail -5 >&2
            fail "$1: click $click on the maximise button ended the program"
            exit 1
        }
        check_soon "$1 after maximise click $click: place and size" "$place" window_place "$1"
    done
}

# The requests the program sends are in its log.
WAYLAND_DEBUG=client "$work/bin/mirtaz" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
wait_for 20 eval '[[ -n "$(window ミルタズ)" ]]' || {
    tail -20 "$work/program.log" >&2
    fail "no window appeared"
    exit 1
}
read -r id x1 y1 x2 y2 < <(window ミルタズ)
check "application id" "$app_id" "$id"
check "size with Qt's title bar and border" "270 204" "$((x2 - x1)) $((y2 - y1))"
# MIRTAZ_E2E_SCREENSHOT=file.png keeps a picture of the screen, to look at.
if [[ -n "${MIRTAZ_E2E_SCREENSHOT:-}" ]]; then
    (cd "$work" && weston-screenshooter) && mv "$work"/wayland-screenshot-*.png "$MIRTAZ_E2E_SCREENSHOT"
fi
click_maximise_again_and_again ミルタズ

# The About window has the same title bar. It opens from the Help menu: a click on the menu bar's
# first title, under Qt's title bar, opens the Edit menu; Left goes round to the Help menu, the
# last, and A chooses its About item.
# A menu by its place: the surface ID of a menu that has closed passes on to the next one.
menu() {
    scene | grep -A1 "role xdg_popup, PID $app," | sed -n 's/.*position: \(.*\)/\1/p' | head -1
}
DISPLAY=$x_display xdotool mousemove $((x1 + 20)) $((y1 + 38)) click 1
wait_for 10 eval '[[ -n "$(menu)" ]]' || fail "the Edit menu did not open"
edit_menu=$(menu)
# weston grants a menu's grab only with the serial of the latest key event, so Left is held until
# the Help menu shows: released at once, its release may reach weston before the program's
# request for the menu, which weston then refuses (popup_done), as it would a slow program's.
DISPLAY=$x_display xdotool keydown Left
wait_for 10 eval '[[ -n "$(menu)" && "$(menu)" != "$edit_menu" ]]' ||
    fail "the Help menu did not open"
DISPLAY=$x_display xdotool keyup Left
DISPLAY=$x_display xdotool key a
about="ミルタズ バージョン情報"
wait_for 10 eval '[[ -n "$(window "$about")" ]]' || fail "the About window did not open"
click_maximise_again_and_again "$about"
click_title_button "$about" 1
wait_for 10 eval '[[ -z "$(window "$about")" ]]' || fail "the About window did not close"

# The keyboard still reaches the window (F7: base 12), and the close button ends the program as
# closing does, with the settings saved.
DISPLAY=$x_display xdotool mousemove $((x1 + 130)) $((y1 + 70)) click 1 sleep 0.5 key F7
sleep 0.5
click_title_button ミルタズ 1
wait_for 10 eval '! kill -0 $app 2>/dev/null' || fail "the close button did not end the program"
wait "$app"
check "exit status" 0 $?
# In the program's folder, or (as root, outside root's home) in the configuration folder.
settings=$(cat "$work/bin/Mirtaz.ini" "$XDG_CONFIG_HOME/Mirtaz/Mirtaz.ini" 2>/dev/null | tr -d '\r')
grep -qx "DisplaySystem=12" <<<"$settings" && ok "settings saved at close" ||
    fail "settings not saved: $settings"

if ((failures > 0)); then
    exit 1
fi
echo "all weston checks passed"
