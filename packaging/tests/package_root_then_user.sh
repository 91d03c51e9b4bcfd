#!/usr/bin/env bash
# The installed package started once as root ("sudo mirtaz", HOME still the user's), then twice
# as an ordinary user: root's run leaves nothing beside the program and nothing in the user's
# folders, the user's own settings file is still the one read, and what the user chose
# survives a restart.
# Usage: package_root_then_user.sh CPACK CPACK_CONFIG SOURCE_DIR X11_HELPER
set -euo pipefail

skip() {
    echo "SKIP: $*"
    exit 77
}
[[ $(id -u) -eq 0 ]] || skip "needs root to run the program as root and as another user"
# Root's own home is covered by an empty one for the test, so root's run leaves the machine's
# alone; the script runs again in a mount namespace of its own for that.
if [[ -z "${MIRTAZ_OWN_MOUNTS:-}" ]]; then
    unshare --mount --propagation private true 2>/dev/null || skip "cannot make a mount namespace"
    MIRTAZ_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi

cpack=$1
config=$2
source_dir=$3
helper=$4
source "$source_dir/testsupport/XServer.sh"

# The package and the helper first: the clone may sit in root's home, which is covered next.
"$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
cp "$helper" "$work/x11-helper"
helper=$work/x11-helper

root_home=$(getent passwd 0 | cut -d: -f6)
[[ -d "$root_home" && "$root_home" != / ]] || skip "root has no home folder of its own"
mount -t tmpfs none "$root_home" || skip "cannot cover root's home folder"
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "no single .deb"
# Installed as dpkg installs it: root's files, folders of mode 0755.
chmod 755 "$work"
dpkg-deb -x "${debs[0]}" "$work/root"
bin=$work/root/usr/bin
[[ "$(stat -c '%u %a' "$bin")" == "0 755" ]] || fail "the program folder is $(stat -c '%u %a' "$bin")"

# The user (nobody, with a home of the test's) has chosen base 12 before.
user=65534
home=$work/user
user_file=$home/.config/Mirtaz/Mirtaz.ini
mkdir -p "$(dirname "$user_file")"
printf '[Mode]\r\nDisplaySystem=12\r\n' >"$user_file"
chown -R "$user:$user" "$home"
chmod 700 "$home"

start_x_server 190 || fail "no X display could be started"

program=
window=
shown_window() {
    window=$(xdotool search --onlyvisible --name '^ミルタズ$' 2>/dev/null | head -1) && [[ -n "$window" ]]
}
# Starts the installed program as root or as the user, with HOME the user's either way.
start() {
    local as=()
    [[ $1 == user ]] && as=(setpriv --reuid="$user" --regid="$user" --clear-groups --)
    env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        "${as[@]}" "$bin/mirtaz" >"$work/program.log" 2>&1 &
    program=$!
    pids+=("$program")
    wait_for 30 shown_window || fail "$1: no window: $(cat "$work/program.log")"
    xdotool windowfocus --sync "$window"
}
keys() {
    xdotool key --delay 50 "$@"
    sleep 0.3
}
display_text() {
    keys ctrl+c
    xclip -o -selection clipboard
}
close_window() {
    "$helper" close "$window"
    wait_for 10 eval '! kill -0 "$program" 2>/dev/null' || fail "the program did not end on close"
    wait "$program" || fail "the program ended with an error"
}

start root
keys F6 F2 # base 10, degree
close_window
[[ "$(ls -A "$bin")" == mirtaz ]] || fail "root's run left $(ls -A "$bin" | tr '\n' ' ') beside the program"
[[ -z "$(find "$home" ! -uid "$user")" ]] || fail "root's run left $(find "$home" ! -uid "$user") in the user's home"
grep -q '^DisplaySystem=10' "$root_home/.config/Mirtaz/Mirtaz.ini" ||
    fail "root's settings are not in root's own home"
ok "root's run saved in root's home alone"

start user
keys F2 # degree; the base stays the user's 12
close_window
tr -d '\r' <"$user_file" | grep -qx 'DisplaySystem=12' || fail "the user's file was not the one read"
tr -d '\r' <"$user_file" | grep -qx 'PointPosition=2' || fail "the user's choice was not saved"
ok "the user's own file is read and saved"

start user
wait_for 5 display_shows "0'00'00" || fail "the restarted program is not in degree mode"
# MIRTAZ_SCREENSHOT=file.xwd keeps a picture of the screen at this point, to look at.
if [[ -n "${MIRTAZ_SCREENSHOT:-}" ]]; then
    xwd -root -silent >"$MIRTAZ_SCREENSHOT" || true
fi
close_window
[[ "$(ls -A "$bin")" == mirtaz ]] || fail "the user's runs left something beside the program"
ok "the user's choices survive a restart"
