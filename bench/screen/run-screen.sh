#!/usr/bin/env bash
# The two end-to-end measurements on an X server of their own (Xvfb, no window manager):
# start-up against the toolkit's floor window, and key to screen.
# Usage: run-screen.sh BUILD_FOLDER   (STARTUP_LAUNCHES, default 15; KEY_PRESSES, default 200)
set -euo pipefail
build=${1:-build}
launches=${STARTUP_LAUNCHES:-15}
presses=${KEY_PRESSES:-200}
for program in mirtaz screen_startup screen_key_to_screen screen_floor_window; do
    [[ -x $build/bin/$program ]] || { echo "run-screen: $build/bin/$program is missing" >&2; exit 1; }
done

work=$(mktemp -d)
runtime=
xvfb_pid=
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work" "$runtime"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"

# Both programs start as on a first run: no settings, and a private runtime folder for the
# single-instance lock on a memory file system, as a desktop session's runtime folder is (on a
# disk the lock file's flush alone can cost more than the rest of the start-up).
runtime="$work/runtime"
if [[ -d /dev/shm && -w /dev/shm ]]; then
    runtime=$(mktemp -d /dev/shm/mirtaz-bench.XXXXXX)
fi
mkdir -p "$work/home" "$runtime"
chmod 700 "$runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORM

"$build/bin/screen_startup" "$launches" "$build/bin/mirtaz" "$build/bin/screen_floor_window"
"$build/bin/screen_key_to_screen" "$presses" "$build/bin/mirtaz"
