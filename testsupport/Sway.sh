# Sourced by the end-to-end scripts that need Wayland: a headless sway compositor of the script's
# own, started with XServer.sh's work folder, pids and wait_for. sway refuses to run as root, so
# a script run as root calls `run_unprivileged "$0" "$@"` before it sources XServer.sh (whose
# work folder would be left behind): it starts again as the account nobody, which every Linux
# system has.

# Exit code that ctest counts as skipped.
skipped=77

skip() {
    echo "SKIPPED: $*"
    exit "$skipped"
}

# Starts the script again as nobody when it runs as root; returns when it is not root. The clone
# may sit in a folder that nobody cannot enter (a home folder: 0700 on Debian 12), so the script,
# the support scripts and every file among its arguments run from copies in a folder of their own
# that nobody can read, removed when the script ends.
run_unprivileged() { # script arguments...
    [[ $(id -u) -eq 0 ]] || return 0
    command -v setpriv >/dev/null || skip "running as root and setpriv is missing"
    local root script arg copy args=() n=0
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    script=$(realpath --relative-to="$root" "$1")
    shift
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    chmod 755 "$stage"
    mkdir -p "$stage/testsupport" "$stage/$(dirname "$script")"
    cp "$root"/testsupport/*.sh "$stage/testsupport/"
    cp "$root/$script" "$stage/$script"
    for arg in "$@"; do
        if [[ -f "$arg" ]]; then
            copy=$stage/arguments/$((n += 1))/$(basename "$arg")
            mkdir -p "$(dirname "$copy")"
            cp "$arg" "$copy"
            arg=$copy
        fi
        args+=("$arg")
    done
    chmod -R a+rX "$stage"
    setpriv --reuid=65534 --regid=65534 --clear-groups -- test -r "$stage/$script" ||
        skip "nobody cannot reach the temporary folder $(dirname "$stage")"
    setpriv --reuid=65534 --regid=65534 --clear-groups -- "$stage/$script" "${args[@]}"
    exit
}

# Starts sway with the headless backend and the software renderer, and exports
# XDG_RUNTIME_DIR, WAYLAND_DISPLAY and SWAYSOCK; the X display is unset, so that programs
# started afterwards talk Wayland only. Fails when the compositor did not come up.
start_sway() {
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
    cat >"$work/sway.config" <<'CONFIG'
output HEADLESS-1 resolution 1024x768 position 0 0 bg #336699 solid_color
CONFIG
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$work/sway.config" >"$work/sway.log" 2>&1 &
    pids+=($!)
    local socket
    sway_ready() {
        socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
        [[ -n "$socket" && -S "$XDG_RUNTIME_DIR/wayland-1" ]] &&
            SWAYSOCK=$socket swaymsg -t get_version >/dev/null 2>&1
    }
    wait_for 15 sway_ready || return 1
    export SWAYSOCK=$socket WAYLAND_DISPLAY=wayland-1 XDG_SESSION_TYPE=wayland
}
