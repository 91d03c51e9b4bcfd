#!/usr/bin/env bash
# The real program under KWin (KDE Plasma's compositor) on a virtual output, with Xwayland, as a
# Plasma session starts it: the native window named by the application id, KWin's own title bar
# and its maximise command, keys and the clipboard, a second start, and the X11 window under
# Xwayland with KWin's maximise and full-screen commands. KWin is read and driven through its
# scripting interface on a session bus of the test's own; keys and clicks come through its fake
# input, which KWin offers to the test helper because the helper's desktop entry asks for it.
# Usage: kde_e2e.sh PROGRAM WAYLAND_HELPER|none APP_ID DESKTOP_ENTRY
# Exits 77 (skipped) when KWin or a tool is missing or does not start.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../../testsupport/Sway.sh" # skip
source "$here/../../../../../testsupport/XServer.sh"
source "$here/../../../../../testsupport/DesktopBuses.sh"

program=$1
helper=$2
app_id=$3
desktop_entry=$4

for tool in kwin_wayland dbus-daemon dbus-send wl-copy wl-paste; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[[ -x "$helper" ]] || skip "the Wayland test helper was not built (wayland-client, xkbcommon)"

go_on_after_failures

program_home "$program"
export XDG_DATA_HOME=$work/home/.local/share LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY

start_desktop_buses

# The desktop entries: the program's as the package installs it, starting the test's copy, and
# the helper's, which asks for the fake input.
mkdir -p "$XDG_DATA_HOME/applications"
sed "s|^Exec=.*|Exec=$work/bin/mirtaz|" "$desktop_entry" \
    >"$XDG_DATA_HOME/applications/$app_id.desktop"
cat >"$XDG_DATA_HOME/applications/mirtaz-test-input.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Mirtaz test input
Exec=$(readlink -f "$helper") fake-input
NoDisplay=true
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
ENTRY

# A copy of KWin: the installed file carries a capability (CAP_SYS_RESOURCE) that a container may
# not grant, and then cannot be started at all; the copy carries none. KWin starts the script
# given to it with the session's environment, Xwayland's display included.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
printf '#!/bin/sh\nenv >"%s/session.env.tmp" && mv "%s/session.env.tmp" "%s/session.env"\n' \
    "$work" "$work" "$work" >"$work/session.sh"
chmod +x "$work/session.sh"
QT_LOGGING_RULES="kwin_scripting.debug=true" "$work/kwin_wayland" --virtual --xwayland \
    --no-lockscreen --socket wayland-mirtaz --width 1024 --height 768 "$work/session.sh" \
    >"$work/kwin.log" 2>&1 &
pids+=($!)
wait_for 60 test -f "$work/session.env" || {
    tail -20 "$work/kwin.log" >&2
    skip "KWin did not start on a virtual output"
}
export WAYLAND_DISPLAY=wayland-mirtaz XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
x_display=$(sed -n 's/^DISPLAY=//p' "$work/session.env")
echo "KWin $("$work/kwin_wayland" --version | grep -o '[0-9.]*$'), Xwayland on $x_display"

# Runs JavaScript in KWin and prints the value of its last statement, "return ...". KWin's
# scripts print to its log; each script has a name of its own, counted in a file since callers
# run this in subshells.
kwin() {
    local scripts name id
    scripts=$(($(cat "$work/scripts" 2>/dev/null || echo 0) + 1))
    echo "$scripts" >"$work/scripts"
    name=mirtaz$scripts
    cat >"$work/$name.js" <<SCRIPT
function mirtazWindow(pid) {
    const clients = workspace.clientList();
    for (let i = 0; i < clients.length; i++) {
        if (clients[i].pid === pid && clients[i].caption === 'ミルタズ') {
            return clients[i];
        }
    }
    return null;
}
function mirtazValue() {
    $1
}
print('$name ' + mirtazValue());
SCRIPT
    id=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$work/$name.js" "string:$name" |
        grep -o '[0-9]*$') || return 1
    dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run \
        >/dev/null || return 1
    wait_for 5 grep -q "^js: $name " "$work/kwin.log"
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.unloadScript "string:$name" >/dev/null
    sed -n "s/^js: $name //p" "$work/kwin.log"
}
wait_for 20 eval '[[ "$(kwin "return 1;")" == 1 ]]' || skip "KWin's scripting did not answer"

# "class desktop_file x y width height client_width client_height no_border maximizable
# full_screen active" of the program's window: the frame with KWin's title bar, the client
# (buffer) without it.
window() {
    kwin "const c = mirtazWindow($app);
    if (!c) return 'none';
    const f = c.frameGeometry, b = c.bufferGeometry;
    return [c.resourceClass, c.desktopFileName || '-', f.x, f.y, f.width, f.height, b.width,
        b.height, c.noBorder, c.maximizable, c.fullScreen, c.active].join(' ');"
}
window_fields() { window | cut -d' ' -f"$1"; }
active_title() { kwin "return workspace.activeClient ? workspace.activeClient.caption : 'none';"; }

coproc input { "$helper" fake-input 2>&1; }
pids+=("$input_PID")
read -r -t 10 answer <&"${input[0]}" && [[ "$answer" == ready ]] ||
    skip "KWin offers the helper no fake input: $answer"
send_input() {
    echo "$*" >&"${input[1]}"
    read -r -t 20 answer <&"${input[0]}"
    sleep 0.3
}
keys() { send_input keys "$@"; }
display_text() {
    keys ctrl+46
    timeout 5 wl-paste -n 2>/dev/null
}
start_program() { # environment assignments...
    env "$@" "$work/bin/mirtaz" >>"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
    wait_for 20 eval '[[ "$(window)" != none ]]'
}

# As a session starts it: Wayland and an X display both there.
start_program DISPLAY="$x_display" || {
    tail -20 "$work/program.log" >&2
    fail "no window appeared"
    exit 1
}
read -r class desktop_file x y width height client_width client_height no_border maximizable _ \
    < <(window)
check "native Wayland window named by the application id" "$app_id $app_id" \
    "$class $desktop_file"
check "KWin's title bar over the window, none of Qt's own" "264 171 false" \
    "$client_width $client_height $no_border"
title_height=$((height - client_height))
((title_height > 0)) && ok "title bar height $title_height" || fail "no title bar: frame height $height"
check "not maximisable: KWin's title bar has no maximise button" false "$maximizable"
place="$x $y $width $height"

# Keys by evdev code on the us layout: Esc, 1, pad +, 2, Enter; the display read back through
# the clipboard (Ctrl+C).
keys 1 2 78 3 28
check_display "keys: 1+2=" "3"
# Second mode (Esc, F4): "1:30" from wl-copy reads as 1'30.
keys 1 62
wl-copy "1:30"
sleep 0.3
keys ctrl+47
check_display "paste from wl-copy" "1'30"

# A double click on the title bar (KWin maximises by it), KWin's maximise command and its
# full-screen command leave the window normal, at its size and place.
send_input double-click $((x + width / 2)) $((y + 10))
sleep 1
check_soon "after a double click on the title bar" "$place" window_fields 3-6
kwin "mirtazWindow($app).setMaximize(true, true);" >/dev/null
sleep 1
check_soon "after KWin's maximise command" "$place" window_fields 3-6
kwin "mirtazWindow($app).fullScreen = true;" >/dev/null
sleep 1
check_soon "after KWin's full-screen command" "$place false" window_fields 3-6,11

# A second start while another program has the focus: it ends and no second window shows. KWin
# grants an activation token only to the active window: a start without a token (the running
# window's own is refused) leaves the focus where it is and marks the window as asking for
# attention; a start from a launcher (a terminal, a menu) that hands its token on brings the
# window to the front with the focus.
coproc launcher { "$helper" launcher Launcher 2>&1; }
pids+=("$launcher_PID")
read -r -t 10 answer <&"${launcher[0]}" && [[ "$answer" == ready ]] ||
    fail "the launcher did not take the focus: $answer"
wait_for 10 eval '[[ "$(active_title)" == Launcher ]]' || fail "the launcher is not the active window"
attention_and_active() {
    kwin "return mirtazWindow($app).demandsAttention + ' ' +
        (workspace.activeClient ? workspace.activeClient.caption : 'none');"
}
DISPLAY="$x_display" timeout 20 "$work/bin/mirtaz" >/dev/null 2>&1
check "second copy ends at once" 0 $?
check "one window after a second start" 1 \
    "$(kwin "return workspace.clientList().filter(c => c.pid === $app).length;")"
check_soon "a second start without a token: the window asks for attention, the focus kept" \
    "true Launcher" attention_and_active
echo token >&"${launcher[1]}"
read -r -t 10 _ token <&"${launcher[0]}"
DISPLAY="$x_display" XDG_ACTIVATION_TOKEN="$token" timeout 20 "$work/bin/mirtaz" >/dev/null 2>&1
check "second copy from the launcher ends at once" 0 $?
check_soon "a second start from the launcher: the window active" "false ミルタズ" \
    attention_and_active
exec {launcher[1]}>&-

# Back to the window by a click on its display; the window closes as KWin closes it, and the
# program ends with its settings saved (F7: base 12).
send_input click $((x + width / 2)) $((y + title_height + 40))
wait_for 5 eval '[[ "$(active_title)" == "ミルタズ" ]]' || fail "a click gave no focus"
keys 65
kwin "mirtazWindow($app).closeWindow();" >/dev/null
wait_for 10 eval '! kill -0 $app 2>/dev/null' || fail "the program did not end on close"
settings=$(cat "$work/bin/Mirtaz.ini" "$XDG_CONFIG_HOME/Mirtaz/Mirtaz.ini" 2>/dev/null | tr -d '\r')
grep -qx "DisplaySystem=12" <<<"$settings" && ok "settings saved at close" ||
    fail "settings not saved: $settings"

# Under Xwayland (a program told to use X11): KWin's maximise and full-screen commands leave
# the window at its size and place.
start_program DISPLAY="$x_display" QT_QPA_PLATFORM=xcb || fail "no X11 window appeared"
read -r class _ x y width height _ < <(window)
check "X11 window under Xwayland, its class the program's name" mirtaz "$class"
place="$x $y $width $height"
kwin "mirtazWindow($app).setMaximize(true, true);" >/dev/null
sleep 1
check_soon "X11 window after KWin's maximise command" "$place" window_fields 3-6
kwin "mirtazWindow($app).fullScreen = true;" >/dev/null
sleep 1
check_soon "X11 window after KWin's full-screen command" "$place false" window_fields 3-6,11
kwin "mirtazWindow($app).closeWindow();" >/dev/null
wait_for 10 eval '! kill -0 $app 2>/dev/null' || fail "the X11 program did not end on close"

if ((failures > 0)); then
    tail -20 "$work/program.log" >&2
    exit 1
fi
echo "all KDE checks passed"
