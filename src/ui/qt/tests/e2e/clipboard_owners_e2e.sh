#!/usr/bin/env bash
# Pasting on X11 from clipboard owners that misbehave, and from well-behaved ones that Qt's own
# reader could not follow: each paste either shows what the owner sent, or the paste message
# within 2 s of the owner's last sign of life with the display kept.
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
    "incr-big 100|42|"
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
if ((failures > 0)); then
    tail -20 "$work/program.log" >&2
    exit 1
fi
echo "all clipboard owner checks passed"
