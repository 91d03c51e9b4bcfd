#!/usr/bin/env bash
# The Windows program under Wine on an X server of the test's own: its window, caption and icon.
# Usage: program_e2e.sh MIRTAZ_EXE
set -uo pipefail
here=$(dirname "$0")
source "$here/../../../../testsupport/XServer.sh"
source "$here/../../../../testsupport/Wine.sh"

start_x_server || fail "no X server could be started"
start_wine
go_on_after_failures
mkdir -p "$work/ミルタズ"
cp "$1" "$work/ミルタズ/Mirtaz.exe"
wine_start "$work/ミルタズ/Mirtaz.exe"
wine_probe wait "ミルタズ" 60 || fail "no window captioned ミルタズ within 60 s"
check "icons from the program's resources" $'big\t32\t32\nsmall\t16\t16' "$(wine_probe icons "ミルタズ")"
[[ -n $(xdotool search --name '^ミルタズ$' 2>/dev/null) ]] && ok "the window is on the X server" ||
    fail "no window named ミルタズ on the X server"
wine_probe close "ミルタズ" && wine_probe closed "ミルタズ" 10 && ok "closed by WM_CLOSE" ||
    fail "the window did not close"
exit "$failures"
