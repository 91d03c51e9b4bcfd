#!/usr/bin/env bash
# The real program on a headless Wayland compositor (sway), as a Wayland session starts it: the
# native window and its application id, keys from a keyboard with a real layout and from a
# virtual keyboard with a keymap of its own (wtype), the clipboard with wl-copy and wl-paste (an
# empty text included), a clipboard owner that never delivers, the stored position kept at exit,
# a single instance; and the X11 window under sway's Xwayland, full screen and back.
# Usage: wayland_e2e.sh PROGRAM WAYLAND_HELPER|none APP_ID
# Exits 77 (skipped) when the compositor or a tool is missing or does not start.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../../testsupport/Sway.sh"
run_unprivileged "$0" "$@"
source "$here/../../../../../testsupport/XServer.sh"

program=$1
helper=$2
app_id=$3

for tool in sway swaymsg wtype wl-copy wl-paste grim jq Xwayland; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[[ -x "$helper" ]] || skip "the Wayland test helper was not built (wayland-client, xkbcommon)"
[[ -x "$program" && -r "$program" ]] || skip "$(id -un) cannot run $program"

go_on_after_failures

start_sway || { cat "$work/sway.log" >&2; skip "sway did not start on the headless backend"; }

# The program in a folder of its own, where it keeps its settings, with a home of its own.
mkdir -p "$work/bin" "$work/home"
cp "$program" "$work/bin/mirtaz"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM
# A position from an X11 session on a wider desktop: beyond this compositor's one screen.
printf '[Window]\nTop=15000\nLeft=30000\n[Mode]\nDisplaySystem=60\nPointPosition=0\n' \
    >"$work/bin/Mirtaz.ini"

# The program's windows as sway lists them: "app_id shell width height title" per line.
windows() {
    swaymsg -t get_tree | jq -r '.. | objects | select(.pid? != null and .app_id? != null)
        | "\(.app_id) \(.shell) \(.window_rect.width) \(.window_rect.height) \(.name)"'
}
window_titled() { windows | grep -q " $1\$"; }
focused_is() {
    [[ "$(swaymsg -t get_tree | jq -r '.. | objects | select(.focused? == true) | .name')" == "$1" ]]
}
# One keyboard with the us keymap for the whole test; keys by evdev code, Esc is 1.
coproc keyboard { "$helper" keyboard us 2>&1; }
pids+=("$keyboard_PID")
read -r -t 10 answer <&"${keyboard[0]}" && [[ "$answer" == ready ]] ||
    skip "the compositor offers no virtual keyboard: $answer"
keys() {
    echo "$*" >&"${keyboard[1]}"
    read -r -t 20 answer <&"${keyboard[0]}"
    sleep 0.3
}
# KEY_C and KEY_V with Ctrl; the display is read back through the clipboard.
display_text() {
    keys ctrl+46
    timeout 5 wl-paste -n 2>/dev/null
}

"$work/bin/mirtaz" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
wait_for 20 window_titled "ミルタズ" || {
    cat "$work/program.log" >&2
    fail "no window appeared"
    exit 1
}
read -r id shell width height _ < <(windows | grep " ミルタズ\$")
check "native Wayland window" "xdg_shell" "$shell"
check "application id is the desktop entry's name" "$app_id" "$id"
check "width" 264 "$width"
# MIRTAZ_E2E_SCREENSHOT=file.png keeps a picture of the screen, to look at.
[[ -z "${MIRTAZ_E2E_SCREENSHOT:-}" ]] || grim "$MIRTAZ_E2E_SCREENSHOT"

# By evdev code on the us layout: Esc, then 1, pad +, 2, Enter.
keys 1 2 78 3 28
check_display "keys under a real keymap: 1+2=" "3"

# Copy and paste round trip, second mode (Esc, F4): "1:30" reads as 1'30.
keys 1 62
wl-copy "1:30"
sleep 0.3
keys ctrl+47
check_display "paste from wl-copy" "1'30"

# An owner that offers text and never writes it: the paste message, the display kept (Esc, 5).
keys 1 6
"$helper" hold-clipboard >"$work/holder.out" 2>&1 &
pids+=($!)
wait_for 5 grep -q ready "$work/holder.out" || fail "the clipboard holder did not start"
echo ctrl+47 >&"${keyboard[1]}"
read -r -t 20 answer <&"${keyboard[0]}"
started=$(date +%s%3N)
if wait_for 10 window_titled "Mirtaz"; then
    waited=$(($(date +%s%3N) - started))
    echo "ok: paste from a silent owner: message after $waited ms"
    ((waited <= 2000)) || fail "the paste message took $waited ms"
    # Enter once the message holds the keyboard.
    wait_for 5 focused_is "Mirtaz" && sleep 0.5
    keys 28
    wait_for 5 eval '! window_titled Mirtaz' || fail "the paste message did not close"
    # Qt keeps the empty text it read from that offer: a second paste fails the same way.
    keys ctrl+47
    if wait_for 5 window_titled "Mirtaz"; then
        ok "a second paste from the silent owner: the message again"
        wait_for 5 focused_is "Mirtaz" && sleep 0.5
        keys 28
        wait_for 5 eval '! window_titled Mirtaz' || fail "the paste message did not close"
    else
        fail "a second paste from the silent owner gave no message"
    fi
else
    fail "a silent clipboard owner gave no paste message"
fi
kill "${pids[-1]}" 2>/dev/null
wl-copy --clear
check_display "the display after a failed paste" "5"
# Nothing to paste is not a failure: an empty paste, 0, no message.
wl-copy --clear
keys ctrl+47
window_titled "Mirtaz" && fail "an empty clipboard gave the paste message"
check_display "paste from an empty clipboard" "0"
# An empty text (a source that sends nothing and closes at once) is an empty paste too.
keys 1 6
printf '' | wl-copy
sleep 0.3
keys ctrl+47
if wait_for 3 window_titled "Mirtaz"; then
    fail "an empty text on the clipboard gave the paste message"
    wait_for 5 focused_is "Mirtaz" && sleep 0.5
    keys 28
fi
check_display "paste of an empty text" "0"

# The compositor's full-screen command, like a title bar's maximise button, leaves the window
# normal and at its size.
swaymsg "[pid=$app] fullscreen enable" >/dev/null
sleep 1
check "after a full-screen request: mode and size" "0 264" \
    "$(swaymsg -t get_tree | jq -r ".. | objects | select(.pid? == $app and .name == \"ミルタズ\")
        | \"\(.fullscreen_mode) \(.window_rect.width)\"")"
swaymsg "[pid=$app] fullscreen disable" >/dev/null

# A virtual keyboard that brings a keymap of its own, as on-screen keyboards do.
keys 1 # Esc
wtype -d 30 "1+2="
sleep 0.3
check_display "keys from a virtual keyboard with its own keymap: 1+2=" "3"

# A second copy ends at once and shows no window.
timeout 20 "$work/bin/mirtaz" >/dev/null 2>&1
check "second copy ends at once" 0 $?
check "one window" 1 "$(windows | grep -c " ミルタズ\$")"

# The compositor placed the window and told no position: the stored one is kept at exit, while
# the base chosen during the run (F7: 12) is saved.
keys 65
swaymsg "[pid=$app] kill" >/dev/null
wait_for 10 eval '! kill -0 $app 2>/dev/null' || fail "the program did not end on close"
settings=$(tr -d '\r' <"$work/bin/Mirtaz.ini")
echo "$settings" | grep -qx "DisplaySystem=12" || fail "settings not saved: $settings"
echo "$settings" | grep -qx "Top=15000" && echo "$settings" | grep -qx "Left=30000" &&
    echo "ok: stored position kept" || fail "stored position overwritten: $settings"

# Under sway's Xwayland (a program told to use X11): sway's full-screen command, eight times (the
# window once stayed at the screen's size after one of the first few), leaves the window at its
# size and place.
swaymsg "exec echo \$DISPLAY >$work/x-display" >/dev/null
wait_for 10 test -s "$work/x-display"
x_display=$(cat "$work/x-display" 2>/dev/null)
if [[ -n "$x_display" ]]; then
    DISPLAY=$x_display QT_QPA_PLATFORM=xcb "$work/bin/mirtaz" >"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    # "shell full-screen x y width height" of the program's window
    x11_window() {
        swaymsg -t get_tree | jq -r ".. | objects | select(.pid? == $app and .name? == \"ミルタズ\")
            | \"\(.shell) \(.fullscreen_mode) \(.rect.x) \(.rect.y) \(.window_rect.width) \(.window_rect.height)\""
    }
    if wait_for 20 eval '[[ -n "$(x11_window)" ]]'; then
        sleep 0.5
        placed=$(x11_window)
        check "X11 window under Xwayland: shell, size" "xwayland 264" "$(cut -d' ' -f1,5 <<<"$placed")"
        for round in $(seq 8); do
            swaymsg "[pid=$app] fullscreen enable" >/dev/null
            sleep 0.5
            check_soon "X11 window after full-screen request $round: state, place, size" \
                "$placed" x11_window
        done
        swaymsg "[pid=$app] kill" >/dev/null
        wait_for 10 eval '! kill -0 $app 2>/dev/null' || fail "the X11 program did not end on close"
    else
        fail "no X11 window appeared under Xwayland"
    fi
else
    fail "sway started no Xwayland"
fi

if ((failures > 0)); then
    grep -v 'wl_keyboard.leave' "$work/program.log" | tail -20 >&2
    exit 1
fi
echo "all Wayland checks passed"
