#!/usr/bin/env bash
# The real program under GNOME Shell (GNOME's compositor, mutter, with the shell around it),
# headless on a virtual monitor, as a GNOME session starts it (Wayland and Xwayland both there):
# the native window, the desktop entry the shell shows it under, the title bar that Qt draws
# (GNOME draws none) and its maximise button, keys and the clipboard, a second start through the
# shell, and the X11 window under Xwayland with the shell's maximise and full-screen commands.
# The test drives the shell through an extension of its own (gnome_shell_probe.js) on a session
# bus of its own; the shell also wants a system bus, which it is given empty.
# Usage: gnome_e2e.sh PROGRAM APP_ID PROBE_EXTENSION DESKTOP_ENTRY
# Exits 77 (skipped) when the shell or a tool is missing or does not start.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../../testsupport/Sway.sh" # skip
source "$here/../../../../../testsupport/XServer.sh"
source "$here/../../../../../testsupport/DesktopBuses.sh"

program=$1
app_id=$2
probe_extension=$3
desktop_entry=$4

for tool in gnome-shell dbus-daemon dbus-send weston-flower; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

go_on_after_failures

program_home "$program"
export XDG_DATA_HOME=$work/home/.local/share LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY

start_desktop_buses

# The probe, enabled through settings kept in a file; the desktop entry as the package installs
# it, starting the test's copy of the program.
extension=$XDG_DATA_HOME/gnome-shell/extensions/probe@mirtaz.test
mkdir -p "$extension" "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME/glib-2.0/settings"
cp "$probe_extension" "$extension/extension.js"
printf '{"uuid": "probe@mirtaz.test", "name": "probe", "description": "test", "shell-version": ["%s"]}\n' \
    "$(gnome-shell --version | grep -o '[0-9]*' | head -1)" >"$extension/metadata.json"
printf "[org/gnome/shell]\nenabled-extensions=['probe@mirtaz.test']\n" \
    >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
export GSETTINGS_BACKEND=keyfile
sed "s|^Exec=.*|Exec=$work/bin/mirtaz|" "$desktop_entry" \
    >"$XDG_DATA_HOME/applications/$app_id.desktop"

gnome-shell --headless --wayland --virtual-monitor 1024x768 --wayland-display=wayland-mirtaz \
    >"$work/shell.log" 2>&1 &
pids+=($!)
export WAYLAND_DISPLAY=wayland-mirtaz XDG_SESSION_TYPE=wayland

# Evaluates JavaScript in the shell and prints its value, a text; fails when the shell does not
# answer or the code throws. The value travels URI-encoded, which no quoting changes.
shell() {
    local reply
    reply=$(dbus-send --session --print-reply=literal --dest=org.gnome.Shell /org/gnome/Shell \
        org.gnome.Shell.Eval "string:encodeURIComponent(String($1))" 2>/dev/null) || return 1
    [[ "$reply" =~ ^[[:space:]]*boolean\ true[[:space:]]+\"(.*)\"$ ]] || return 1
    local value=${BASH_REMATCH[1]}
    printf '%b' "${value//%/\\x}"
}
probe() { shell "global.mirtazProbe.$1"; }
wait_for 60 eval '[[ "$(probe "ready()")" == true ]]' || {
    tail -20 "$work/shell.log" >&2
    skip "GNOME Shell did not start headless"
}
# The shell's Xwayland, as a session gives it to programs.
x_display=$(probe 'environment("DISPLAY")')
x_authority=$(probe 'environment("XAUTHORITY")')
echo "GNOME Shell $(gnome-shell --version | grep -o '[0-9.]*$'), Xwayland on $x_display"

window() { probe "describe($app)"; }
geometry_and_states() { window | cut -d' ' -f"$1"; } # fields of the description
keys() { # evdev codes, "29+47" for Ctrl+V
    probe "keys('$*')" >/dev/null
    sleep 0.3
}
display_text() {
    keys 29+46
    probe "readClipboard()" >/dev/null
    wait_for 5 eval '[[ "$(probe "clipboard !== null")" == true ]]'
    probe "clipboard"
}
start_program() { # environment assignments...
    env "$@" "$work/bin/mirtaz" >>"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    # Mapped, with its size.
    wait_for 20 eval '[[ "$(window)" != none && "$(window | cut -d" " -f6)" != 0 ]]'
}
requests() { grep -c "xdg_toplevel@[0-9]*\.set_maximized()" "$work/program.log"; }

# As a session starts it: Wayland and an X display both there. The requests it sends are in its
# log.
start_program DISPLAY="$x_display" XAUTHORITY="$x_authority" WAYLAND_DEBUG=client || {
    tail -20 "$work/program.log" >&2
    fail "no window appeared"
    exit 1
}
read -r client entry title x y width height decorated _ < <(window)
check "native Wayland window" wayland "$client"
check "shown under the desktop entry" "$app_id.desktop" "$entry"
check "title" "ミルタズ" "$title"
check "the title bar is the program's own: the size with it, no frame from GNOME" \
    "270 204 false" "$width $height $decorated"
# MIRTAZ_E2E_SCREENSHOT=file.png keeps a picture of the screen, to look at.
[[ -z "${MIRTAZ_E2E_SCREENSHOT:-}" ]] ||
    dbus-send --session --print-reply --dest=org.gnome.Shell.Screenshot \
        /org/gnome/Shell/Screenshot org.gnome.Shell.Screenshot.Screenshot boolean:false \
        boolean:false "string:$MIRTAZ_E2E_SCREENSHOT" >/dev/null

# Keys on the us layout by evdev code: Esc, 1, pad +, 2, Enter; the display read back through
# the clipboard (Ctrl+C).
keys 1 2 78 3 28
check_display "keys: 1+2=" "3"
# Second mode (Esc, F4): "1:30" put on the clipboard by the shell reads as 1'30.
keys 1 62
probe "setClipboard('1:30')" >/dev/null
keys 29+47
check_display "paste from the shell's clipboard" "1'30"

# Qt's maximise button, 40 pixels left of the window's right edge, clicked again and again:
# each click asks (the button works) and leaves the window as it was, where it was.
probe "move($app, 300, 200)" >/dev/null
wait_for 5 eval '[[ "$(window | cut -d" " -f4,5)" == "300 200" ]]' || fail "the window did not move"
for click in 1 2 3; do
    probe "click(300 + 270 - 40, 200 + 15)" >/dev/null
    wait_for 5 eval '(($(requests) >= click))' || fail "click $click: no maximise request"
    sleep 1
    kill -0 "$app" 2>/dev/null || {
        fail "click $click on the maximise button ended the program"
        exit 1
    }
    check_soon "after maximise click $click: place, size, maximised" "300 200 270 204 false" \
        geometry_and_states 4-7,9
done

# A second start through the shell, as from its launcher, while another program has the focus:
# it ends, no second window shows, and the running window comes to the front.
weston-flower >"$work/flower.log" 2>&1 &
other=$!
pids+=("$other")
wait_for 10 eval '[[ "$(probe "focusTitle()")" == Flower ]]' || fail "no other window took the focus"
# Started without a token (from a terminal that hands none on): the shell refuses the running
# window's own token, tied to no recent input there, and marks the window as asking for attention
# (which it does only for a window that another one covers).
probe "moveTitled('Flower', 300, 200)" >/dev/null
attention_and_focus() { probe "window($app).demands_attention + ' ' + global.mirtazProbe.focusTitle()"; }
DISPLAY="$x_display" XAUTHORITY="$x_authority" timeout 20 "$work/bin/mirtaz" >/dev/null 2>&1
check "second copy without a token ends at once" 0 $?
check_soon "a second start without a token: the window asks for attention, the focus kept" \
    "true Flower" attention_and_focus
# The shell has started the second copy when it answers.
probe "launch('$app_id.desktop')" >/dev/null
wait_for 20 eval '(($(pgrep -c -f "^$work/bin/mirtaz") == 1))' || fail "the second start did not end"
check "one window after a second start" 1 "$(probe "windowCount($app)")"
# The shell gives the second start a startup id, which the running copy hands on as its
# activation token.
check_soon "the running window has the focus after a second start" "ミルタズ" probe "focusTitle()"
kill "$other"

# Back to the window by a click on its display; the window closes as the shell closes it, and
# the program ends with its settings saved (F7: base 12).
probe "click(300 + 150, 200 + 70)" >/dev/null
wait_for 5 eval '[[ "$(probe "focusTitle()")" == "ミルタズ" ]]' || fail "a click gave no focus"
keys 65
probe "close($app)" >/dev/null
wait_for 10 eval '! kill -0 $app 2>/dev/null' || fail "the program did not end on close"
settings=$(cat "$work/bin/Mirtaz.ini" "$XDG_CONFIG_HOME/Mirtaz/Mirtaz.ini" 2>/dev/null | tr -d '\r')
grep -qx "DisplaySystem=12" <<<"$settings" && ok "settings saved at close" ||
    fail "settings not saved: $settings"

# Under Xwayland (a program told to use X11): the shell's maximise and full-screen commands
# leave the window at its size and place.
start_program DISPLAY="$x_display" XAUTHORITY="$x_authority" QT_QPA_PLATFORM=xcb ||
    fail "no X11 window appeared"
read -r client _ < <(window)
check "X11 window under Xwayland" x11 "$client"
probe "move($app, 300, 200)" >/dev/null
wait_for 5 eval '[[ "$(window | cut -d" " -f4,5)" == "300 200" ]]' || fail "the window did not move"
place=$(window | cut -d' ' -f4-7)
for command in maximize fullscreen; do
    probe "$command($app)" >/dev/null
    sleep 1
    check_soon "X11 window after the shell's $command: place, size, maximised, full screen" \
        "$place false false" geometry_and_states 4-7,9,10
done
probe "close($app)" >/dev/null
wait_for 10 eval '! kill -0 $app 2>/dev/null' || fail "the X11 program did not end on close"

if ((failures > 0)); then
    grep -v -E 'wl_pointer|wl_keyboard|wl_callback|wl_buffer|wl_surface|wl_display' \
        "$work/program.log" | tail -20 >&2
    exit 1
fi
echo "all GNOME checks passed"
