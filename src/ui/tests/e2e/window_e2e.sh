#!/usr/bin/env bash
# The real program on a real X server: caption, size and position, the keyboard under the us and
# jp layouts, the single instance, and the settings written at close.
# Usage: window_e2e.sh PROGRAM X11_HELPER
set -euo pipefail

program=$1
helper=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
check() { # name expected got
    [[ "$2" == "$3" ]] || fail "$1: expected '$2', got '$3'"
    echo "ok: $1"
}

# A display number that no other server holds.
display=
for n in $(seq 90 150); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
        display=:$n
        break
    fi
done
[[ -n "$display" ]] || fail "no free display number"
Xvfb "$display" -noreset -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# The program in a folder of its own, with a home of its own.
mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/bin/mirtaz"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
export TMPDIR=$work LANG=C.UTF-8

start() {
    "$work/bin/mirtaz" >"$work/out.log" 2>&1 &
    app=$!
    pids+=("$app")
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --name '^ミルタズ$' 2>/dev/null | head -1) && [[ -n "$window" ]] && break
        sleep 0.1
    done
    [[ -n "$window" ]] || fail "no window"
    xdotool windowfocus --sync "$window"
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
read -r x y width height < <(geometry)
check "position on first start" "0 0" "$x $y"
check "width" 264 "$width"
(( height > 152 && height < 200 )) || fail "height $height is not the client area and a menu bar"
echo "ok: height $height"

"$work/bin/mirtaz"
check "second copy ends at once" 0 $?
check "one window" 1 "$(xdotool search --name '^ミルタズ$' | wc -l)"

for layout in us jp; do
    setxkbmap "$layout"
    keys Escape
    # 1, Shift + the 7 key (JIS apostrophe), 3, 0, the JIS colon key, 1, 5
    keys 10 shift+16 12 19 48 10 14
    check "$layout: entry" "1'30'15" "$(display_text)"
    # the JIS minus key, pad 1 with Num Lock on, pad Enter
    keys 20 87 104
    check "$layout: subtraction" "1'30'14" "$(display_text)"
    # Shift + the JIS colon key (asterisk) multiplies the result by 2
    keys shift+48 11 104
    check "$layout: multiplication" "3'00'28" "$(display_text)"
done

keys ctrl+11 # Ctrl+2: base 12
check "base 12" "75'02'04" "$(display_text)"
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
check "restored base" "0" "$(display_text)"
close_window
[[ ! -s "$work/out.log" ]] || fail "the program wrote: $(cat "$work/out.log")"
echo "ok: nothing printed"
