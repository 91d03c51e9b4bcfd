#!/usr/bin/env bash
# No state that the user cannot see, on a real X server without and then with a window manager:
# the menu bar shows when it holds the keyboard, and a tooltip on the screen tells what the display
# holds now.
# Usage: shown_state_e2e.sh PROGRAM X11_HELPER
set -euo pipefail

program=$1
helper=$2
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"

geometry() { # prints "x y width height" of the main window's client area
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
display_text() {
    xdotool key --window "$window" ctrl+c
    sleep 0.3
    xclip -o -selection clipboard
}
keys() { xdotool key --delay 30 "$@"; sleep 0.3; }

# After each way into and out of the menus from the keyboard, either the menu bar shows a title
# highlighted (its keyboard mode, where Enter opens that title's menu), or it looks as it did
# before and Enter is "=".
menu_bar() { # grabs the menu bar, above the client area's 152 pixels, into the file $1
    local x y width height
    read -r x y width height < <(geometry)
    "$helper" grab "$window" 0 0 "$width" $((height - 152)) "$1"
}
menu_bar_looks() { # prints "idle" when the menu bar looks as in idle.ppm, else "highlighted"
    menu_bar "$work/now.ppm"
    if cmp -s "$work/idle.ppm" "$work/now.ppm"; then echo idle; else echo highlighted; fi
}
menu_modes_shown() { # $1 names the desktop
    local route expected shown
    xdotool windowfocus --sync "$window"
    keys Escape
    menu_bar "$work/idle.ppm"
    while read -r expected route; do
        xdotool windowfocus --sync "$window"
        keys Escape 5 KP_Add 3 $route
        shown=$(menu_bar_looks)
        check "$1: the menu bar after $route" "$expected" "$shown"
        keys Return
        if [[ "$shown" == idle ]]; then
            check_display "$1: Enter after $route, looking idle, is =" 8
        else
            # Enter opened the menu: one Esc closes it, one more leaves the menu bar.
            keys Escape Escape
            check "$1: the menu bar after $route, Enter, Esc, Esc" idle "$(menu_bar_looks)"
            check_display "$1: Enter after $route, highlighted, went to the menu" 3
        fi
    done <<'ROUTES'
highlighted alt
idle alt alt
idle alt Escape
highlighted alt+e Escape
idle alt+e Escape Escape
highlighted alt+m Right Escape Escape
idle alt+m Right Escape Escape Escape
ROUTES
}

# The display's tooltip shows the full text when the mouse rests on it, and one on the screen
# follows the display: after a key it shows what a tooltip shown afresh would.
tooltip() { # prints the id of the program's visible window other than the main one
    local id
    # xdotool's --pid also lists windows that name no process (the root, a window manager's).
    for id in $(xdotool search --onlyvisible --pid "$app" --name '' 2>/dev/null); do
        [[ "$id" != "$window" && "$(xprop -id "$id" _NET_WM_PID 2>/dev/null)" == *" = $app" ]] &&
            echo "$id" && return 0
    done
    return 1
}
no_tooltip() { ! tooltip >/dev/null; }
hover_display() { # moves the mouse away, then onto the display; fails when no tooltip shows
    local x y width height
    read -r x y width height < <(geometry)
    xdotool mousemove --sync 0 0
    wait_for 5 no_tooltip || fail "a tooltip stayed with the mouse away"
    # lblDisp lies 480 to 3420 twips across and 30 to 390 down the client area. The mouse comes
    # to rest as a hand moves it, in more than one step: Qt waits for a move inside the label.
    xdotool mousemove --sync $((x + 125)) $((y + height - 152 + 14))
    sleep 0.1
    xdotool mousemove --sync $((x + 130)) $((y + height - 152 + 14))
    wait_for 5 tooltip >/dev/null
}
grab_tooltip() { # file
    local WINDOW X Y WIDTH HEIGHT SCREEN id
    id=$(tooltip) || fail "no tooltip to read"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    "$helper" grab "$id" 0 0 "$WIDTH" "$HEIGHT" "$1"
}
tooltip_follows() { # $1 names the desktop
    xdotool windowfocus --sync "$window"
    keys F6 Escape 2 KP_Divide 3 Return
    hover_display || fail "$1: the display's tooltip did not appear on hover"
    ok "$1: the display's tooltip appears on hover"
    keys 5
    grab_tooltip "$work/tip-after-key.ppm"
    hover_display || fail "$1: the display's tooltip did not appear again"
    grab_tooltip "$work/tip-afresh.ppm"
    cmp -s "$work/tip-after-key.ppm" "$work/tip-afresh.ppm" ||
        fail "$1: the tooltip shown over 2 / 3 = still told of the result after 5 was typed"
    ok "$1: the shown tooltip follows the display"
    xdotool mousemove --sync 0 0
}

start_x_server 90 || fail "no X display could be started"
program_home "$program"
setxkbmap us
start_program || fail "no window"
menu_modes_shown "no window manager"
tooltip_follows "no window manager"
kill "$app"
wait "$app" 2>/dev/null || true

printf 'RandomPlacement\nUsePPosition "on"\nNoGrabServer\n' >"$work/twmrc"
# twm reads its fonts' names in the C locale.
LC_ALL=C twm -f "$work/twmrc" >"$work/twm.log" 2>&1 &
pids+=($!)
sleep 1
kill -0 "${pids[-1]}" 2>/dev/null || fail "the window manager did not start: $(cat "$work/twm.log")"
start_program || fail "no window under the window manager"
menu_modes_shown twm
tooltip_follows twm
