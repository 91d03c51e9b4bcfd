#!/usr/bin/env bash
# Pasting on X11 from clipboard owners that misbehave, and from well-behaved ones that Qt's own
# reader could not follow: each paste either shows what the owner sent, or the paste message
# within 2 s of the owner's last sign of life with the display kept. A paste that trickles is
# the user's to stop (Esc, the close box); a transfer too large is refused as it is announced;
# a 100 MB text takes memory of a small multiple of its size.
# Usage: clipboard_owners_e2e.sh PROGRAM X11_CLIPBOARD_OWNER
# Exits 77 (skipped) when the X server or a tool is missing.
set -uo pipefail

program=$1
owner=$2
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"

for tool in Xvfb xdotool xclip xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
start_x_server 70 || { echo "SKIPPED: no X display could be started"; exit 77; }

go_on_after_failures

mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/bin/mirtaz"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime \
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$work/bin/mirtaz" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")

wait_for 20 window_named "ミルタズ" >/dev/null || { cat "$work/program.log" >&2; exit 1; }
main=$(window_named "ミルタズ")
keys() { xdotool windowfocus --sync "$main" && xdotool key --delay 30 "$@"; }
now_ms() { date +%s%3N; }
message_shown() { [[ -n "$(xdotool search --onlyvisible --name '^Mirtaz$' 2>/dev/null)" ]]; }
# Waits for the paste message; prints the milliseconds from the owner's last sign of life (or
# the paste, when the owner sent nothing after it) to the message.
message_delay() { # time of the paste
    local from=$1 shown last
    for _ in $(seq 200); do
        if message_shown; then
            shown=$(now_ms)
            last=$(awk '/^sent/ {t = $2} END {printf "%.0f\n", t}' "$work/owner.out")
            ((last > from)) && from=$last
            echo $((shown - from))
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# The owner takes the clipboard; Ctrl+V, then whatever the paste brings; Ctrl+C takes the
# clipboard back, which ends the owner, and the display is read from the program.
started_owner=
take_clipboard() { # owner arguments...
    "$owner" "$@" >"$work/owner.out" 2>&1 &
    started_owner=$!
    pids+=("$started_owner")
    wait_for 10 grep -q ready "$work/owner.out" || fail "$1: the owner did not take the clipboard"
}
display_after_paste() {
    keys ctrl+c
    wait_for 30 eval '! kill -0 $started_owner 2>/dev/null' || kill "$started_owner" 2>/dev/null
    timeout 5 xclip -o -selection clipboard 2>/dev/null
}

# mode and its arguments | what the display shows after the paste ("message": the paste
# message was shown and the display kept 5) | for a text, the most milliseconds from the paste
# to the text copied back
rows=(
    "silent|message"
    "list-then-silent|message"
    "list-then-exit|message"
    "refuse|message"
    "other-property 7|message"
    "wrong-type 12|message"
    "incr-die 1234|message"
    "incr-stall 1234|message"
    "no-text|0|"
    "many-targets 100000 7|7|3000"
    "incr-drip 123456|34'17'36|"
)
for row in "${rows[@]}"; do
    IFS='|' read -r mode expected most <<<"$row"
    keys Escape 5
    read -ra arguments <<<"$mode"
    take_clipboard "${arguments[@]}"
    xdotool windowfocus --sync "$main"
    xdotool key ctrl+v
    began=$(now_ms)
    if [[ "$expected" == message ]]; then
        if waited=$(message_delay "$began"); then
            echo "ok: $mode: paste message $waited ms after the owner's last sign of life"
            ((waited <= 2000)) || fail "$mode: the message took $waited ms"
            xdotool windowfocus --sync "$(window_named "Mirtaz")" && xdotool key Return
            wait_for 5 eval '! window_named Mirtaz >/dev/null' || fail "$mode: message stayed"
        else
            fail "$mode: no paste message"
        fi
        check "$mode: display kept" "5" "$(display_after_paste)"
    else
        window_named "Mirtaz" >/dev/null && fail "$mode: a paste message"
        check "$mode: pasted" "$expected" "$(display_after_paste)"
        took=$(($(now_ms) - began))
        echo "ok: $mode: read and copied back in $took ms"
        [[ -z "$most" ]] || ((took <= most)) || fail "$mode: the paste took $took ms"
    fi
done

# 100 MB in 64 KiB chunks: pasted, with the program's peak memory growing by at most three times
# the text's size (the text is held once, as UTF-16).
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$app/status"; }
keys Escape 5
before=$(peak_kb)
take_clipboard incr-big 100
xdotool windowfocus --sync "$main"
xdotool key ctrl+v
began=$(now_ms)
check "incr-big 100: pasted" "42" "$(display_after_paste)"
grown=$((($(peak_kb) - before) / 1024))
echo "ok: 100 MB read and copied back in $(($(now_ms) - began)) ms; peak memory grew by $grown MB"
((grown <= 300)) || fail "pasting 100 MB grew the peak memory by $grown MB"

# A transfer larger than the program can hold is refused as soon as the owner announces it.
keys Escape 5
take_clipboard incr-endless
xdotool windowfocus --sync "$main"
xdotool key ctrl+v
began=$(now_ms)
if wait_for 10 window_named "Mirtaz" >/dev/null; then
    waited=$(($(now_ms) - began))
    echo "ok: a gigabyte announced: paste message after $waited ms"
    ((waited <= 2000)) || fail "a gigabyte announced: the message took $waited ms"
    xdotool windowfocus --sync "$(window_named "Mirtaz")" && xdotool key Return
    wait_for 5 eval '! window_named Mirtaz >/dev/null' || fail "incr-endless: message stayed"
else
    fail "a gigabyte announced: no paste message within 10 s"
fi
check "a gigabyte announced: display kept" "5" "$(display_after_paste)"

# A paste that trickles (one character a second, for ten minutes) is the user's to stop: a key
# typed meanwhile waits for the paste, and Esc cancels it with no message and the display as it
# was; then the key acts. The pointer over the window shows it busy while the paste waits.
trickle=$(printf '%0600d' 0)
keys Escape 5
take_clipboard incr-drip "$trickle"
xdotool windowfocus --sync "$main" mousemove --window "$main" 150 100
idle_pointer=$("$owner" pointer)
xdotool key ctrl+v
sleep 1
busy_pointer=$("$owner" pointer)
[[ "$busy_pointer" != "$idle_pointer" ]] && echo "ok: the pointer shows a paste under way" ||
    fail "the pointer looked the same during a paste ($busy_pointer)"
xdotool key 3
sleep 0.5
xdotool key Escape
stopped=$(now_ms)
check "a trickling paste stopped with Esc, a key typed meanwhile" "53" "$(display_after_paste)"
echo "ok: the display read back $(($(now_ms) - stopped)) ms after the Esc"
check_soon "the pointer after the paste" "$idle_pointer" "$owner" pointer
window_named "Mirtaz" >/dev/null && fail "a trickling paste stopped with Esc: a message"

# While the paste waits, the window is drawn again as soon as it is uncovered.
keys Escape 5
take_clipboard silent
read -r x y width height < <(xdotool getwindowgeometry --shell "$main" |
    awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}')
keys ctrl+v
check "uncovered during a paste: redrawn" "redrawn" "$("$owner" cover "$x" "$y" "$width" "$height")"
wait_for 10 window_named "Mirtaz" >/dev/null && xdotool windowfocus --sync \
    "$(window_named "Mirtaz")" && xdotool key Return

kill -0 "$app" 2>/dev/null || fail "the program ended during the test"

# The close box during a trickling paste: the paste is cancelled, the window closes and the
# program ends at once, its settings saved as at any close (F7: base 12).
keys F7
take_clipboard incr-drip "$trickle"
xdotool windowfocus --sync "$main"
xdotool key ctrl+v
sleep 1
"$owner" close "$main"
closed=$(now_ms)
if wait_for 5 eval '! kill -0 $app 2>/dev/null'; then
    echo "ok: the close box during a trickling paste ended the program in $(($(now_ms) - closed)) ms"
    wait "$app" || fail "the program ended with status $? on close"
    settings=$(cat "$work/bin/Mirtaz.ini" "$work/home/.config/Mirtaz/Mirtaz.ini" 2>/dev/null)
    grep -q "^DisplaySystem=12" <<<"$settings" && ok "settings saved at the close" ||
        fail "settings not saved at a close during a paste: $settings"
else
    fail "the close box during a trickling paste did not end the program within 5 s"
fi

if ((failures > 0)); then
    tail -20 "$work/program.log" >&2
    exit 1
fi
echo "all clipboard owner checks passed"
