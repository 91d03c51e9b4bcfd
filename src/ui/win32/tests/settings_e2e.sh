#!/usr/bin/env bash
# Where Mirtaz.exe keeps its settings under Wine when its folder is not the user's to write (as
# Program Files or a read-only share is): in the user's %APPDATA%\Mirtaz, read back at the next
# start, with nothing left beside the program. (window_e2e.sh covers the folder of the user's own.)
# Usage: settings_e2e.sh MIRTAZ_EXE
set -uo pipefail
here=$(dirname "$0")
source "$here/../../../../testsupport/XServer.sh"
source "$here/../../../../testsupport/Wine.sh"
source "$here/Program.sh"

start_x_server || fail "no X server could be started"
start_wine
go_on_after_failures
install_program "$1" "$work/プログラム/ミルタズ"
# Root writes any folder: there the folder goes to another user, as Program Files belongs to
# the system; another user's own folder is made read-only.
if ((EUID == 0)); then
    chown -R nobody "$program_folder"
    chmod -R a+rX "$program_folder"
    how="another user's folder"
else
    chmod a-w "$program_folder"
    how="a read-only folder"
fi

start_program || fail "no window captioned ミルタズ within 60 s"
check "$how: started with the defaults" "60|秒" "$(label_text lblMode)|$(label_text lblPosition)"
keys F6 F2
close_program || fail "the program did not end on close"
check "$how: nothing written beside the program" "" "$(ls "$program_folder" | grep -iv '^mirtaz.exe$')"
user_file=$(find "$WINEPREFIX/drive_c/users" -ipath '*/AppData/Roaming/Mirtaz/Mirtaz.ini' | head -1)
check "$how: the settings in %APPDATA%\\Mirtaz" "10 2" \
    "$(tr -d '\r' <"${user_file:-/dev/null}" |
        awk -F= '/^DisplaySystem=/ { d = $2 } /^PointPosition=/ { p = $2 } END { print d, p }')"

start_program || fail "no window at the second start"
check "$how: read back at the next start" "10|度" "$(label_text lblMode)|$(label_text lblPosition)"
keys F8
close_program || fail "the program did not end on the second close"
check "$how: saved there again" "60 2" \
    "$(tr -d '\r' <"${user_file:-/dev/null}" |
        awk -F= '/^DisplaySystem=/ { d = $2 } /^PointPosition=/ { p = $2 } END { print d, p }')"
chmod -R u+w "$work" 2>/dev/null
exit "$failures"
