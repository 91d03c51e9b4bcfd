#!/usr/bin/env bash
# The ends of a session that do not pass through the close box, on a real X server: SIGTERM (the
# session's end, `systemctl --user stop`), SIGHUP (the terminal closed), SIGTERM while the paste
# message is open, and a session manager speaking XSMP (a checkpoint, then the logout). Each
# saves the settings as closing does; each but the checkpoint then ends the program.
# Usage: session_end_e2e.sh PROGRAM SESSION_MANAGER|none X11_CLIPBOARD_OWNER
# Exits 77 (skipped) when the X server, a tool or the session manager is missing.
set -uo pipefail

program=$1
manager=$2
owner=$3
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"

for tool in Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
[[ -x "$manager" ]] ||
    { echo "SKIPPED: the test session manager was not built (libsm-dev, libice-dev)"; exit 77; }
start_x_server 110 || { echo "SKIPPED: no X display could be started"; exit 77; }

go_on_after_failures
program_home "$program"

settings() { cat "$work/bin/Mirtaz.ini" "$XDG_CONFIG_HOME/Mirtaz/Mirtaz.ini" 2>/dev/null | tr -d '\r'; }
forget_settings() { rm -f "$work/bin/Mirtaz.ini" "$XDG_CONFIG_HOME/Mirtaz/Mirtaz.ini"; }
saved() { # name, then the lines the settings must hold
    local name=$1 line missing=
    shift
    for line in "$@"; do
        grep -qx "$line" <<<"$(settings)" || missing+=" $line"
    done
    [[ -z "$missing" ]] && ok "$name: settings saved" ||
        fail "$name: settings lack$missing: $(settings | tr '\n' ' ')"
}
keys() { xdotool windowfocus --sync "$window" && xdotool key --delay 30 "$@" && sleep 0.3; }
# Waits for the program to end; fails unless it ends within 5 s with status 0.
ended() { # name
    if wait_for 5 eval '! kill -0 $app 2>/dev/null'; then
        wait "$app"
        check "$1: the program ended with status" 0 $?
    else
        fail "$1: the program did not end"
        kill -KILL "$app" 2>/dev/null
    fi
}

# SIGTERM and SIGHUP: the base chosen and the place moved to are saved, as at a close.
for row in "TERM F7 12 150 90 1350 2250" "HUP F6 10 300 60 900 4500"; do
    read -r signal key base x y top left <<<"$row"
    forget_settings
    start_program || { fail "SIG$signal: no window"; continue; }
    keys "$key"
    xdotool windowmove --sync "$window" "$x" "$y"
    sleep 0.3
    kill "-$signal" "$app"
    ended "SIG$signal"
    saved "SIG$signal" "DisplaySystem=$base" "Top=$top" "Left=$left"
done

# SIGTERM while the paste message waits for its OK: saved, and the program ends all the same.
forget_settings
start_program || fail "paste message: no window"
keys F8
"$owner" silent >"$work/owner.out" 2>&1 &
pids+=($!)
wait_for 10 grep -q ready "$work/owner.out" || fail "the clipboard owner did not start"
keys ctrl+v
if wait_for 10 window_named "Mirtaz" >/dev/null; then
    kill -TERM "$app"
    ended "SIGTERM with the paste message open"
    saved "SIGTERM with the paste message open" "DisplaySystem=60"
else
    fail "no paste message"
fi
kill "${pids[-1]}" 2>/dev/null

# A session manager: a checkpoint saves and the program runs on; the logout saves and ends it.
forget_settings
coproc session { "$manager" 2>&1; }
pids+=("$session_PID")
# Its own copies of the pipes: bash forgets a co-process's when it ends.
exec {from_session}<&"${session[0]}" {to_session}>&"${session[1]}"
read -r -t 10 address <&"$from_session"
SESSION_MANAGER=$address start_program || fail "session manager: no window"
read -r -t 20 answer <&"$from_session"
check "the program registered with the session manager" registered "$answer"
keys F7
echo checkpoint >&"$to_session"
read -r -t 30 answer <&"$from_session"
check "checkpoint: the program answered" saved "$answer"
sleep 1
kill -0 "$app" 2>/dev/null && ok "checkpoint: the program runs on" ||
    fail "checkpoint: the program ended"
saved "checkpoint" "DisplaySystem=12"
keys F6
echo logout >&"$to_session"
read -r -t 30 answer <&"$from_session"
check "logout: the program answered" saved "$answer"
saved "logout, before the session manager's Die" "DisplaySystem=10"
read -r -t 30 answer <&"$from_session"
check "logout: the session manager told the program to die" died "$answer"
ended "logout"

if ((failures > 0)); then
    tail -20 "$work/out.log" >&2
    exit 1
fi
echo "all session end checks passed"
