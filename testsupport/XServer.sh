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

wait_for() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS >= deadline)) && return 1
        sleep 0.1
    done
}

# Starts Xvfb on the first free display from number $1 on and exports DISPLAY; Xvfb itself
# settles a race with another starter. Fails when no server could be started.
start_x_server() {
    local n
    for n in $(seq "$1" $(($1 + 60))); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
        pids+=($!)
        if wait_for 10 xdpyinfo -display ":$n" >/dev/null 2>&1; then
            export DISPLAY=":$n"
            return 0
        fi
        kill "${pids[-1]}" 2>/dev/null
        unset 'pids[-1]'
    done
    return 1
}
