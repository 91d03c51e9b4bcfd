#!/bin/bash
# End to end on a virtual X display: keys typed with xdotool, the clipboard read and written
# with xclip, F1 with a stand-in help viewer that records its arguments; then, with a second
# display, the clipboard read is that of the display the window is on.
# Usage: clipboard_e2e.sh <path of the mirtaz program>
set -u

program=$(readlink -f "$1")
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"
trap 'exit 1' INT TERM

go_on_after_failures
start_x_server 97 || { echo "no X display could be started" >&2; exit 1; }

# The stand-in help viewer, first on PATH under both platform names.
mkdir -p "$work/viewer" "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/viewer/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$#" "\$@" > "$work/viewer.tmp" && mv "$work/viewer.tmp" "$work/viewer.args"
SCRIPT
chmod +x "$work/viewer/xdg-open"

HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    PATH="$work/viewer:$PATH" QT_QPA_PLATFORM=xcb LC_ALL=ja_JP.UTF-8 \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

# xdotool's own name patterns do not match Japanese titles reliably: window_named compares them.
app=$program_pid
no_window_named() { ! window_named "$1" >/dev/null; }

main=""
wait_for 20 window_named "ミルタズ" >/dev/null && main=$(window_named "ミルタズ")
[[ -n "$main" ]] || { echo "the main window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }

focus_main() { timeout 10 xdotool windowfocus --sync "$main"; }
keys() { focus_main && xdotool key --delay 30 "$@" && sleep 0.3; }
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
offer() { # puts $1 on the clipboard from another client, as a browser would
    printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.3
}

# Copy: degree mode, 1'30 entered and committed, Ctrl+C.
keys F2 1 comma 3 0 Return ctrl+c
check "copy in degree mode" "1'30'00" "$(clipboard)"

# Paste forms from other programs, then copy back what the display shows.
paste_case() { # mode-key text expected
    offer "$2"
    keys "$1" ctrl+v ctrl+c
    check "paste \"$2\"" "$3" "$(clipboard)"
}
paste_case F2 "12°34′56.5″" "12'34'56.5"
paste_case F4 "1:30" "1'30"
paste_case F2 "１：３０" "1'30'00"
paste_case F6 "12,5" "125"
paste_case F8 "no digits" "0'00'00"

# After a paste the operator completes the pending operation: 5 + (paste 3) * 2 = is 16.
offer "3"
keys F8 F4 Escape 5 KP_Add
keys ctrl+v KP_Multiply 2 Return ctrl+c
check "pasted operand" "16" "$(clipboard)"

# F1 starts the viewer with the help file beside the program as its one argument.
rm -f "$work/viewer.args"
keys F1
if wait_for 10 test -e "$work/viewer.args"; then
    check "help viewer arguments" "1"$'\n'"$(dirname "$program")/Mirtaz.html" \
        "$(cat "$work/viewer.args")"
else
    fail "F1 did not start the help viewer"
fi

# About from the Help menu, then F1 in the main window closes it.
keys alt+h a
if wait_for 10 window_named "ミルタズ バージョン情報" >/dev/null; then
    echo "ok: About window opened"
    rm -f "$work/viewer.args"
    keys F1
    wait_for 10 test -e "$work/viewer.args" || fail "F1 with the About window open started no viewer"
    if wait_for 5 no_window_named "ミルタズ バージョン情報"; then
        echo "ok: F1 closed the About window"
    else
        fail "the About window stayed open after F1"
    fi
else
    fail "the About window did not open"
fi

kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the test"

# The window on another display than $DISPLAY names (-display), or with no $DISPLAY at all:
# Ctrl+V reads the clipboard of the display the window is on.
kill "$program_pid"
wait "$program_pid" 2>/dev/null
first=$DISPLAY
start_x_server $((${DISPLAY#:} + 1)) || { echo "no second X display could be started" >&2; exit 1; }
second=$DISPLAY
DISPLAY=$first offer "first display"
DISPLAY=$second offer "22"
for environment in "DISPLAY=$first" "-u DISPLAY"; do
    # shellcheck disable=SC2086 # the environment change is two words or one
    env $environment HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        "$program" -display "$second" >"$work/program.log" 2>&1 &
    program_pid=$!
    app=$program_pid
    pids+=($program_pid)
    main=""
    wait_for 20 window_named "ミルタズ" >/dev/null && main=$(window_named "ミルタズ")
    if [[ -z "$main" ]]; then
        fail "env $environment, -display $second: no window on $second"
        continue
    fi
    keys F4 Escape ctrl+v
    window_named "Mirtaz" >/dev/null && fail "env $environment, -display $second: a paste message"
    keys ctrl+c
    check "env $environment, -display $second: paste" "22" "$(clipboard)"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null
    DISPLAY=$second offer "22"
done

if ((failures > 0)); then
    cat "$work/program.log" >&2
    exit 1
fi
echo "all end-to-end checks passed"
