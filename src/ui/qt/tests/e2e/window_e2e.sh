#!/usr/bin/env bash
# The real program on a real X server: caption, size and position, the keyboard under the us and
# jp layouts, the single instance (a second start on another display too), and the settings
# written at close.
# Usage: window_e2e.sh PROGRAM X11_HELPER
set -euo pipefail

program=$1
helper=$2
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"


start_x_server 90 || fail "no X display could be started"

# The program in a folder of its own, with a home of its own.
program_home "$program"

start() {
    start_program || fail "no window"
}
geometry() { # prints "x y width height" of the window
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
display_text() {
    xdotool key --window "$window" ctrl+c
    sleep 0.3
    xclip -o -selection clipboard
}
# Physical keys by X key code (evdev + 8), the same whatever the layout.
keys() { xdotool key --delay 30 "$@"; sleep 0.3; }
close_window() {
    "$helper" close "$window"
    for _ in $(seq 100); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && fail "the program did not end on close"
    wait "$app" || fail "the program ended with an error"
}

setxkbmap us
"$helper" numlock

start
check "caption" "ミルタズ" "$(xwininfo -id "$window" | sed -n 's/.*"\(.*\)".*/\1/p' | head -1)"
# The window offers its icon at the sizes a window manager draws one (title bar, task list,
# switcher), from the moment it is mapped; docks and overviews take the larger installed ones.
icon_sizes() { # the sizes in _NET_WM_ICON, smallest first
    xprop -len 100000000 -id "$window" -notype 32c _NET_WM_ICON 2>/dev/null | tr -d , |
        awk '{ for (i = 3; i + 1 <= NF; i += 2 + $i * $(i + 1)) print $i "x" $(i + 1) }' |
        sort -n | xargs
}
check "icon sizes" "16x16 32x32 48x48 64x64" "$(icon_sizes)"
read -r x y width height < <(geometry)
check "position on first start" "0 0" "$x $y"
check "width" 264 "$width"
(( height > 152 && height < 200 )) || fail "height $height is not the client area and a menu bar"
echo "ok: height $height"

"$work/bin/mirtaz"
check "second copy ends at once" 0 $?
check "one window" 1 "$(xdotool search --name '^ミルタズ$' | wc -l)"

# A second start from a launcher that shows launch feedback (a busy pointer, a "starting" entry):
# the running copy ends that feedback for the launcher's startup id, as a new window would.
"$helper" startup-messages >"$work/startup.out" &
pids+=($!)
wait_for 5 grep -qx ready "$work/startup.out" || fail "the startup message listener did not start"
DESKTOP_STARTUP_ID=launcher-42_TIME0 "$work/bin/mirtaz"
wait_for 5 grep -qx 'remove: ID=launcher-42_TIME0' "$work/startup.out" &&
    ok "a second start ends the launcher's feedback" ||
    fail "no end of the launch feedback: $(tail -3 "$work/startup.out")"

# A second start on another display of the same user's (a second seat, a remote session): the
# running copy stays where it is, and the second one says where it runs and ends with status 1.
here=$DISPLAY
start_x_server 91 || fail "no second X display could be started"
there=$DISPLAY
export DISPLAY=$here
status=0
DISPLAY=$there timeout 20 "$work/bin/mirtaz" 2>"$work/elsewhere.err" || status=$?
check "a second start on another display: its status" 1 "$status"
check "a second start on another display: what it says" \
    "mirtaz: すでに別のディスプレイ（$here）で起動しています。" "$(cat "$work/elsewhere.err")"
kill -0 "$app" 2>/dev/null || fail "the running copy ended"
check "the running copy's window stays" 1 "$(xdotool search --name '^ミルタズ$' | wc -l)"
check "no window on the other display" 0 \
    "$(DISPLAY=$there xdotool search --name '^ミルタズ$' 2>/dev/null | wc -l)"

for layout in us jp; do
    setxkbmap "$layout"
    keys Escape
    # 1, Shift + the 7 key (JIS apostrophe), 3, 0, the JIS colon key, 1, 5
    keys 10 shift+16 12 19 48 10 14
    check_display "$layout: entry" "1'30'15"
    # the JIS minus key, pad 1 with Num Lock on, pad Enter
    keys 20 87 104
    check_display "$layout: subtraction" "1'30'14"
    # Shift + the JIS colon key (asterisk) multiplies the result by 2
    keys shift+48 11 104
    check_display "$layout: multiplication" "3'00'28"
done

keys ctrl+11 # Ctrl+2: base 12
check_display "base 12" "75'02'04"
xdotool windowmove "$window" 150 90
sleep 0.3
close_window
settings=$(cat "$work"/bin/Mirtaz.ini "$HOME"/.config/Mirtaz/Mirtaz.ini 2>/dev/null | tr -d "\r" || true)
echo "$settings" | grep -qx "Top=1350" || fail "Top not saved: $settings"
echo "$settings" | grep -qx "Left=2250" || fail "Left not saved: $settings"
echo "$settings" | grep -qx "DisplaySystem=12" || fail "base not saved: $settings"
echo "$settings" | grep -qx "PointPosition=0" || fail "unit not saved: $settings"
echo "ok: settings saved"

start
read -r x y width height < <(geometry)
check "restored position" "150 90" "$x $y"
check_display "restored base" "0"

# Once a route through the menus has ended, every key reaches the calculator again: Esc resets
# after each way of using the menus from the keyboard. A lone Alt follows the style's convention:
# where it puts the menu bar in its keyboard mode, the route ends with a second Alt or with Esc;
# a menu closed with Esc leaves the bar highlighted, and one more Esc leaves the bar.
setxkbmap us
wait_window() { # title seconds; prints the id once the window shows
    for _ in $(seq $(($2 * 10))); do
        window_named "$1" && return 0
        sleep 0.1
    done
    return 1
}
esc_resets_after() { # route name, then the keys of the route
    local name=$1
    shift
    xdotool windowfocus --sync "$window"
    keys Escape 7 "$@"
    xdotool windowfocus --sync "$window"
    keys 1 2 Escape
    check_display "Esc resets after $name" "0"
    keys 4 5
    check_display "digits reach the display after $name" "45"
}
esc_resets_after "Alt, Alt" alt alt
esc_resets_after "Alt, Esc" alt Escape
esc_resets_after "Alt+E, Esc, Esc" alt+e Escape Escape
esc_resets_after "Alt+E, C" alt+e c
about=
esc_resets_after "Alt+H, A" alt+h a
about=$(wait_window "ミルタズ バージョン情報" 10) || fail "Alt+H, A opened no About window"
xdotool windowfocus --sync "$about"
keys Escape
esc_resets_after "the About window" 
xdotool windowfocus --sync "$window"
# The habit of leaving the menus with Esc until nothing is highlighted keeps a pending
# calculation: the last Esc leaves the menu bar, it does not reset.
keys Escape 5 KP_Add 3 alt+m Right Escape Escape Escape Return
check_display "Enter is = after the menus left with Esc, Esc, Esc" "8"
keys Escape 1 e m h Escape
check_display "plain E, M and H open no menu" "0"

# The display's tooltip shows the full text when the mouse rests on it.
tooltips() { # how many windows of the program are visible
    xdotool search --onlyvisible --pid "$app" --name '' 2>/dev/null | wc -l
}
keys F6 Escape 1 KP_Divide 3 Return
read -r x y width height < <(geometry)
xdotool mousemove --sync 0 0
sleep 0.5
before=$(tooltips)
# lblDisp lies 480 to 3420 twips across and 30 to 390 down the client area, below the menu bar.
xdotool mousemove --sync $((x + 130)) $((y + height - 152 + 14))
tooltip_shown=no
for _ in $(seq 30); do
    (($(tooltips) > before)) && tooltip_shown=yes && break
    sleep 0.1
done
check "the display's tooltip appears on hover" yes "$tooltip_shown"
xdotool mousemove --sync 0 0

# In minute mode the display read back after a paste keeps its value.
offer() { # puts $1 on the clipboard from another client, as a browser would
    printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.3
}
keys F8 F3 Escape
offer 45
keys ctrl+v Return
check_display "minute mode: paste 45, =" "0'45'00"
keys 7
offer 0:30
keys ctrl+v Return
check_display "minute mode: 7, paste 0:30, =" "0'30'00"

# A clipboard owner that never answers: the paste reports the failure and keeps the display.
keys F4 Escape 7
"$helper" hold-clipboard >"$work/holder.out" &
holder=$!
pids+=("$holder")
for _ in $(seq 100); do
    [[ "$(cat "$work/holder.out")" == ready ]] && break
    sleep 0.1
done
[[ "$(cat "$work/holder.out")" == ready ]] || fail "could not take the clipboard"
began=$(date +%s%3N)
xdotool key ctrl+v
message=$(wait_window "Mirtaz" 30) || fail "an unanswered paste showed no message"
waited=$(($(date +%s%3N) - began))
echo "ok: paste failure reported after ${waited} ms"
# One wait for the owner (Qt's 5 s clipboard timeout), not one for each question asked of it.
((waited < 9500)) || fail "the user waited ${waited} ms for an unanswered clipboard"
xdotool windowfocus --sync "$message"
keys Return
kill "$holder"
xdotool windowfocus --sync "$window"
check_display "an unanswered paste keeps the display" "7"

# Under a window manager, running before the program as on a desktop, the About window's frame
# is centred on the screen.
close_window
cat >"$work/twmrc" <<'TWMRC'
RandomPlacement
UsePPosition "on"
DecorateTransients
NoGrabServer
TWMRC
# twm reads its fonts' names in the C locale.
LC_ALL=C twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
wm=$!
pids+=("$wm")
sleep 1
kill -0 "$wm" 2>/dev/null || fail "the window manager did not start: $(cat "$work/twm.log")"
start
keys alt+h a
about=$(wait_window "ミルタズ バージョン情報" 10) || fail "no About window under the window manager"
sleep 1
# The frame is the window's ancestor just below the root.
frame=$about
while ! xwininfo -id "$frame" -tree | grep -q 'Parent window id: .*(the root window)'; do
    frame=$(xwininfo -id "$frame" -tree | awk '/Parent window id:/ {print $4}')
done
[[ "$frame" != "$about" ]] || fail "the window manager put no frame around the About window"
read -r fx fy fwidth fheight < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4}
    /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
dx=$((fx + fwidth / 2 - 512))
dy=$((fy + fheight / 2 - 384))
# Within 3 pixels: the measure and Qt round halves differently; the fault was 10 pixels.
((dx * dx <= 9 && dy * dy <= 9)) ||
    fail "the About frame's centre is off the screen's by $dx, $dy: frame $fx $fy $fwidth $fheight"
echo "ok: About frame centred ($dx, $dy): frame $fx $fy $fwidth $fheight"
xdotool windowfocus --sync "$about"
keys Escape
close_window
[[ ! -s "$work/out.log" ]] || fail "the program wrote: $(cat "$work/out.log")"
echo "ok: nothing printed"
