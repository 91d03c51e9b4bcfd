#!/usr/bin/env bash
# The About window and the help of Mirtaz.exe under Wine: the About window's texts from the
# program file's own version information, one window however often it is asked for, Enter, Esc
# and the OK button closing it; F1 starting the help viewer "hh" (a stand-in beside the program
# that records its command line) on the quoted path of Mirtaz.chm without waiting for it, and
# closing the About window.
# Usage: about_help_e2e.sh MIRTAZ_EXE HELP_VIEWER_STAND_IN PYTHON3 (an interpreter with pefile)
set -uo pipefail
here=$(dirname "$0")
source "$here/../../../../testsupport/XServer.sh"
source "$here/../../../../testsupport/Wine.sh"
source "$here/Program.sh"
about_caption="ミルタズ バージョン情報"

start_x_server || fail "no X server could be started"
start_wine
go_on_after_failures
help_stand_in=$2
python=$3
# A folder name with a blank, which the viewer's command line must quote.
install_program "$1" "$work/ミルタズ フォルダ"
# The viewer stays open a while, as a real one does: a program that waited for it would hang.
export MIRTAZ_HH_LINGER=8
start_program || fail "no window captioned ミルタズ within 60 s"

open_about() {
    wine_probe command "$main_caption" "${command_ids[mnuAbout]}"
    wine_probe wait "$about_caption" 10
}
about_windows() { xdotool search --name "^$about_caption\$" 2>/dev/null | wc -l; }
# A click on the main window's display, as a user gives it the keyboard back.
click_main() {
    local left top
    read -r left top _ _ < <(wine_probe client "$main_caption")
    xdotool mousemove --sync $((left + 130)) $((top + 14)) click 1
}
viewer_starts() { tr -d '\r' <"$program_folder/hh-command-line.txt" 2>/dev/null | wc -l; }
viewer_open() { pgrep -f 'Mirtaz\.chm' >/dev/null; }
help_path=$(unix_to_windows "$program_folder/Mirtaz.chm")

# F1 with the About window closed starts the viewer on the quoted path, opens no window of the
# program's, and the calculator goes on while the viewer is open. The viewer then has the
# keyboard until the user clicks the calculator again.
xdotool key F1
wait_for 10 test -s "$program_folder/hh-command-line.txt" || fail "F1 started no viewer"
check "the viewer's command line" "hh \"$help_path\"" \
    "$(tr -d '\r' <"$program_folder/hh-command-line.txt" | sed -E 's/^"?[^ ]*\\hh\.exe"? /hh /')"
wine_probe command "$main_caption" "${command_ids[mnu12]}"
check_soon "the calculator goes on while the viewer is open" "12" label_text lblMode
viewer_open && ok "the viewer is still open" ||
    fail "the viewer ended before the check: nothing showed that the program does not wait"
check "F1 opened no About window" 0 "$(about_windows)"
wait_for 20 eval '! viewer_open' || fail "the viewer's stand-in did not end"
click_main
check_soon "a click gives the calculator the keyboard back" "$main_caption" wine_probe foreground

open_about || fail "no About window"
# The comment's first two lines are the file's copyright and company fields.
read -r -d '' fields < <("$python" -c '
import sys, pefile
pe = pefile.PE(sys.argv[1])
strings = {k.decode(): v.decode() for info in pe.FileInfo[0] if info.Key == b"StringFileInfo"
           for table in info.StringTable for k, v in table.entries.items()}
print(strings["LegalCopyright"]); print(strings["CompanyName"])' "$1")
texts=$(wine_probe texts "$about_caption" | tr -d '\r')
check "the About window's texts" "$about_caption
1	Button	OK
101	Static	ミルタズ
102	Static	Mirtaz
103	Static	
104	Edit	$fields

このアプリケーションはフリーソフトウェアですが、作者は著作権を放棄していません。

連絡先
ミルタズ開発チーム mirtaz@example.org
105	Static	Ver. 3.13.38 - 2008/01/21" "$texts"
check "the comment holds six line breaks" 6 \
    "$(wine_probe texts "$about_caption" | awk '/^104\t/,/^105\t/' | grep -c $'\r$')"
check "the About window's icon" $'big\t32\t32\nsmall\t16\t16' "$(wine_probe icons "$about_caption")"
open_about
check "asked for again, it is still one window" 1 "$(about_windows)"

# Enter, Esc and the OK button close it, each in a freshly opened window that has the keyboard.
while IFS='|' read -r -u 3 name action; do
    wine_probe closed "$about_caption" 0 && open_about
    check_soon "$name: the About window has the keyboard" "$about_caption" wine_probe foreground
    if [[ $action == click ]]; then
        read -r left top _ _ < <(wine_probe client "$about_caption")
        read -r x y width height < <(wine_probe places "$about_caption" |
            awk '$1 == 1 { print $2, $3, $4, $5 }')
        xdotool mousemove --sync $((left + x + width / 2)) $((top + y + height / 2)) click 1
    else
        xdotool key "$action"
    fi
    wine_probe closed "$about_caption" 5 && ok "$name closes the About window" ||
        fail "$name left the About window open"
done 3<<'CLOSERS'
Enter|Return
Esc|Escape
the OK button|click
CLOSERS

# F1 with the About window open starts the viewer and closes the About window; so does the
# menu's help command.
open_about
click_main
check_soon "the main window has the keyboard" "$main_caption" wine_probe foreground
xdotool key F1
wait_for 10 eval '(($(viewer_starts) == 2))' || fail "F1 started no viewer"
wine_probe closed "$about_caption" 5 && ok "F1 closed the About window" ||
    fail "the About window outlived F1"
open_about
wine_probe command "$main_caption" "${command_ids[mnuHelp]}"
wait_for 10 eval '(($(viewer_starts) == 3))' || fail "the help command started no viewer"
wine_probe closed "$about_caption" 5 && ok "the help command closed the About window" ||
    fail "the About window outlived the help command"
check "each start on the same command line" 1 \
    "$(tr -d '\r' <"$program_folder/hh-command-line.txt" | sort -u | wc -l)"

# The viewer holds the keyboard after F1: the program is closed as its close button does.
close_program || fail "the program did not end on close"
exit "$failures"
