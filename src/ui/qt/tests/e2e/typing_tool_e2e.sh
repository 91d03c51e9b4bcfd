#!/usr/bin/env bash
# A tool that types with a keymap of its own (on-screen keyboards, remote desktops, input tools)
# puts its characters on key codes that are other keys on the user's keyboard: the calculator
# computes what the tool typed, under the us and the jp layout alike.
# Usage: typing_tool_e2e.sh PROGRAM X11_HELPER
set -euo pipefail

program=$1
helper=$2
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"

start_x_server 150 || fail "no X display could be started"
program_home "$program"

for layout in us jp; do
    # The layout the user set up, before the program starts, as a desktop session does.
    setxkbmap "$layout"
    start_program || fail "no window"
    display_text() {
        xdotool key --window "$window" ctrl+c
        sleep 0.3
        xclip -o -selection clipboard
    }

    # "1+2=" arrives on the codes of the Esc, 1, 2 and 3 keys.
    "$helper" type-own-keymap "1+2="
    check_display "$layout: 1+2=" 3
    "$helper" type-own-keymap "1'30'00*2="
    check_display "$layout: 1'30'00*2=" "3'00'00"
    # The user's own keys still work by their place: Esc, then 4 and 5 of the main keyboard.
    xdotool key --delay 30 Escape 13 14
    sleep 0.3
    check_display "$layout: real keys after the tool" 45

    kill "$app"
    wait "$app" 2>/dev/null || true
done
