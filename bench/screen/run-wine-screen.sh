#!/usr/bin/env bash
# Start-up of the Windows program under Wine against the Win32 floor window, on an X server of
# their own, interleaved (screen_startup): launch to the main window's map. Each starts from a
# folder of its own, as on a first run, with the Wine server of their prefix running throughout.
# The program measured is the one users get: the package's, optimised and stripped, when named.
# Usage: run-wine-screen.sh BUILD_FOLDER WINDOWS_BUILD_FOLDER [MIRTAZ_EXE]
#        (STARTUP_LAUNCHES, default 15; MIRTAZ_EXE defaults to WINDOWS_BUILD_FOLDER/bin/Mirtaz.exe)
set -euo pipefail
build=${1:-build}
windows=${2:-build-windows}
program=${3:-$windows/bin/Mirtaz.exe}
launches=${STARTUP_LAUNCHES:-15}
for file in "$build/bin/screen_startup" "$program" \
    "$windows/bin/screen_floor_window_win32.exe"; do
    [[ -e $file ]] || { echo "run-wine-screen: $file is missing" >&2; exit 1; }
done

here=$(dirname "$0")
source "$here/../../testsupport/XServer.sh"
source "$here/../../testsupport/Wine.sh"
X_SCREEN=1280x1024x24 start_x_server || { echo "run-wine-screen: no X display" >&2; exit 1; }
start_wine

for name in Mirtaz screen_floor_window_win32; do
    mkdir -p "$work/$name"
    [[ $name == Mirtaz ]] && source=$program || source=$windows/bin/$name.exe
    cp "$source" "$work/$name/$name.exe"
    {
        echo '#!/bin/sh'
        printf 'exec'
        printf ' %q' env "WINEPREFIX=$WINEPREFIX" "${wine_command[@]:1}" "$work/$name/$name.exe"
        echo
    } >"$work/$name.sh"
    chmod +x "$work/$name.sh"
done
"$build/bin/screen_startup" "$launches" "$work/Mirtaz.sh" "$work/screen_floor_window_win32.sh"
