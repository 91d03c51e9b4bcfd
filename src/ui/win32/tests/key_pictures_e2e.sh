#!/usr/bin/env bash
# The keypad of Mirtaz.exe under Wine read back from the screen at 96 and 192 dots per inch
# (Wine's LogPixels): the window's client area at the design size times the scale, and every key
# showing the generated picture of that scale pixel for pixel, a held key its pressed picture.
# Usage: key_pictures_e2e.sh MIRTAZ_EXE KEY_FOLDER
set -uo pipefail
here=$(dirname "$0")
source "$here/../../../../testsupport/XServer.sh"
source "$here/../../../../testsupport/Wine.sh"
source "$here/Program.sh"
key_folder=$2

start_x_server || fail "no X server could be started"
start_wine
go_on_after_failures
install_program "$1" "$work/ミルタズ"

while read -r -u 3 dpi scale suffix; do
    wine_dpi "$dpi"
    # The pointer away from the window, where no tooltip can show over the keys.
    xdotool mousemove --sync 1000 740
    start_program || fail "$dpi dpi: no window captioned ミルタズ within 60 s"
    check "$dpi dpi: client area" "$((264 * scale)) $((152 * scale))" \
        "$(wine_probe size "$main_caption")"
    wine_probe places "$main_caption" >"$work/places"
    released=()
    for key in $(seq -w 0 25); do released+=("off_$key"); done
    # The first frame is drawn: the probe has answered, and the display shows its text.
    check_display "$dpi dpi: started" "0"
    wine_probe capture "$main_caption" "$work/keys.bmp" || fail "$dpi dpi: no capture"
    python3 "$here/key_pictures_check.py" "$work/keys.bmp" "$work/places" "$key_folder" \
        "$suffix" "${released[@]}" && ok "$dpi dpi: the 26 keys as drawn" ||
        fail "$dpi dpi: keys differ from their pictures"
    read -r x y < <(key_centre 9)
    xdotool mousemove --sync "$x" "$y" mousedown 1
    sleep 0.5
    wine_probe capture "$main_caption" "$work/held.bmp"
    xdotool mouseup 1 mousemove --sync 1000 740
    python3 "$here/key_pictures_check.py" "$work/held.bmp" "$work/places" "$key_folder" \
        "$suffix" on_09 off_08 && ok "$dpi dpi: a held key shows its pressed picture" ||
        fail "$dpi dpi: the held key differs from its picture"
    close_program || fail "$dpi dpi: the program did not end on close"
done 3<<'SCALES'
96 1
192 2 @2x
SCALES
exit "$failures"
