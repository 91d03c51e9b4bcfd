#!/usr/bin/env bash
# The two end-to-end measurements on an X server of their own (Xvfb, no window manager):
# start-up (map and first frame) against the toolkit's floor window, and key to screen.
# Usage: run-screen.sh BUILD_FOLDER   (STARTUP_LAUNCHES, default 31; KEY_PRESSES, default 200)
set -euo pipefail

# The program admits one copy per user, by a name among the network namespace's abstract
# sockets: a copy running elsewhere (a test, the user's own) would end each measured launch at
# once. Where this user may make a network namespace, the measurement runs in one of its own.
if [[ -z ${MIRTAZ_SCREEN_OWN_NAMESPACE:-} ]] && unshare --net true 2>/dev/null; then
    MIRTAZ_SCREEN_OWN_NAMESPACE=1 exec unshare --net "$0" "$@"
fi

build=${1:-build}
launches=${STARTUP_LAUNCHES:-31}
presses=${KEY_PRESSES:-200}
for program in mirtaz screen_startup screen_key_to_screen screen_floor_window; do
    [[ -x $build/bin/$program ]] || { echo "run-screen: $build/bin/$program is missing" >&2; exit 1; }
done

source "$(dirname "$0")/../../testsupport/XServer.sh"
runtime=
trap 'cleanup; rm -rf "$runtime"' EXIT
X_SCREEN=1280x1024x24 start_x_server || { echo "run-screen: no X display could be started" >&2; exit 1; }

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
