# Sourced by the end-to-end scripts: a work folder removed at exit, the processes the script
# starts (add them to `pids`) ended at exit, `wait_for`, and an X server of the script's own.

work=$(mktemp -d)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        { kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null; } || true
    done
    rm -rf "$work"
    return 0
}
trap cleanup EXIT

# A failed check ends the script (but see go_on_after_failures); a script may define its own after
# sourcing.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
check() { # name expected got
    [[ "$2" == "$3" ]] || fail "$1: expected '$2', got '$3'"
    echo "ok: $1"
}
ok() { echo "ok: $*"; }

# For a script that reports every failed check instead of ending at the first: `failures` counts
# them, for the script to end with.
go_on_after_failures() {
    failures=0
    fail() {
        echo "FAIL: $*" >&2
        failures=$((failures + 1))
    }
    check() { # name expected got
        if [[ "$2" == "$3" ]]; then
            echo "ok: $1"
        else
            fail "$1: expected [$2], got [$3]"
        fi
    }
}

# Checks that the display shows $2 (read by the script's own `display_text`), giving the program
# a few seconds to get there: keys and reads are asynchronous, and a loaded machine is slow.
check_display() { # name expected
    local got _
    for _ in $(seq 20); do
        got=$(display_text)
        [[ "$got" == "$2" ]] && break
        sleep 0.1
    done
    check "$1" "$2" "$got"
}
display_shows() { [[ "$(display_text)" == "$1" ]]; }
# Checks that `command` prints `expected` within five seconds: a compositor answers a request in
# its own time.
check_soon() { # name expected command...
    local name=$1 expected=$2 got _
    shift 2
    for _ in $(seq 50); do
        got=$("$@")
        [[ "$got" == "$expected" ]] && break
        sleep 0.1
    done
    check "$name" "$expected" "$got"
}

wait_for() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.1
    done
}

# Starts Xvfb on the first free display from $1 (default 90) and exports DISPLAY. The screen is
# ${X_SCREEN:-1024x768x24}. Fails when no server could be started.
# The display is claimed by its lock file, which Xvfb takes before anything else: tests that run
# side by side in network namespaces of their own (abstract sockets apart) would otherwise all be
# given the same display, and share its socket path and compiled keymaps. A server that answers
# before its lock file names it is another test's, reached through that socket path.
start_x_server() {
    local number=${1:-90} last pid deadline
    last=$((number + 200))
    for ((; number < last; number++)); do
        [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
        Xvfb ":$number" -screen 0 "${X_SCREEN:-1024x768x24}" -noreset -nolisten tcp \
            >"$work/xvfb.log" 2>&1 &
        pid=$!
        deadline=$((SECONDS + 10))
        while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
            if [[ "$({ tr -d ' ' <"/tmp/.X$number-lock"; } 2>/dev/null)" == "$pid" ]] &&
                xdpyinfo -display ":$number" >/dev/null 2>&1; then
                pids+=("$pid")
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.05
        done
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    return 1
}

# The program $1 copied into a folder of its own (bin/mirtaz), with a home, a configuration and
# a runtime folder of its own, in the work folder.
program_home() {
    mkdir -p "$work/bin" "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    cp "$1" "$work/bin/mirtaz"
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
    export TMPDIR=$work LANG=C.UTF-8
}

# Starts the program that program_home copied ($app) and waits for its main window ($window,
# focused). Fails when none shows within 10 seconds.
start_program() {
    "$work/bin/mirtaz" >"$work/out.log" 2>&1 &
    app=$!
    pids+=("$app")
    window=
    wait_for 10 window_named "ミルタズ" >/dev/null || return 1
    window=$(window_named "ミルタズ")
    xdotool windowfocus --sync "$window"
}

# Prints the id of the visible window of process $app whose title is exactly $1.
window_named() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" --name '' 2>/dev/null); do
        if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
