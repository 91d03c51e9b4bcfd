#!/usr/bin/env bash
# The clipboard of Mirtaz.exe under Wine, both ways through xclip on the X server: Ctrl+C puts the
# display's text there for X programs, Ctrl+V reads what an X program put there in the ways
# people write angles and times; a clipboard that another program keeps open is reported with
# the command's message and changes nothing.
# Usage: clipboard_e2e.sh MIRTAZ_EXE
set -uo pipefail
here=$(dirname "$0")
source "$here/../../../../testsupport/XServer.sh"
source "$here/../../../../testsupport/Wine.sh"
source "$here/Program.sh"
message_caption="Mirtaz"

start_x_server || fail "no X server could be started"
command -v xclip >/dev/null || skip "xclip is not installed"
start_wine
go_on_after_failures
install_program "$1" "$work/ミルタズ"
start_program || fail "no window captioned ミルタズ within 60 s"

x_clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# xclip serves the text until another owner takes the clipboard.
to_x_clipboard() { printf '%s' "$1" | xclip -i -selection clipboard -loops 0 2>/dev/null & }

# Copy, in degree mode: the display's text exactly.
keys F2 Escape 1 comma 3 0 Return ctrl+c
check_soon "Ctrl+C: the display's text on the X clipboard" "1'30'00" x_clipboard
keys F3 F4 Escape 1 2 3 4 5 6 7 8 9 period 1 2 3 4 5 6 7 ctrl+c
check_soon "a long entry is copied as the display shows it, cut" "123456789.12345" x_clipboard

# Paste: the notation, then what an X program offers, then what the display shows.
while IFS='|' read -r -u 3 notation text expected; do
    keys $notation Escape
    to_x_clipboard "$text"
    sleep 0.3
    keys ctrl+v
    check_display "pasted [$text] ($notation)" "$expected"
done 3<<'CASES'
F8 F2|12°34′56.5″|12'34'56.5
F8 F2|1時30分|1'30'00
F8 F2|１：３０|1'30'00
F8 F4|1:30|1'30
F8 F4|12,5|12'05
F6|１２．５|12.5
F6|1:30|130
F8 F2|no number here|0'00'00
CASES
keys F8 F4 Escape 5 KP_Add
to_x_clipboard 3
sleep 0.3
keys ctrl+v Return
check_display "5 + pasted 3 = 8" "8"

# Another program keeps the clipboard open: each command tries a moment, then says so.
message_text() { wine_probe texts "$message_caption" | awk -F'\t' '$2 == "Static" && $3 != "" { print $3 }'; }
while IFS='|' read -r -u 3 name shortcut message; do
    keys Escape 4 2
    # Read first: while the probe holds the clipboard, X programs wait for it too.
    before=$(x_clipboard)
    # Long enough for a loaded machine to get through the command; waited for below.
    wine_probe hold-clipboard 10 >"$work/holder" &
    holder=$!
    wait_for 20 grep -q ready "$work/holder" || fail "$name: the probe did not get the clipboard"
    keys "$shortcut"
    wine_probe wait "$message_caption" 10 || fail "$name: no message"
    check "$name: the message" "$message" "$(message_text)"
    check "$name: the display is unchanged" "42" "$(display_text)"
    xdotool key Return
    wine_probe closed "$message_caption" 5 && ok "$name: Enter closes the message" ||
        fail "$name: the message stayed"
    wait "$holder"
    check "$name: the clipboard is unchanged" "$before" "$(x_clipboard)"
done 3<<'HELD'
copy|ctrl+c|クリップボードの書込に失敗しました。
paste|ctrl+v|クリップボードの取得に失敗しました。
HELD

close_program || fail "the program did not end on close"
exit "$failures"
