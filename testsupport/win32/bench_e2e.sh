#!/usr/bin/env bash
# The test bench under Wine, proven on the benchmark's floor window: a Win32 program started
# under Wine on the test's own X server, seen there, and read back and driven by the window
# probe; and the help viewer's stand-in recording its command line.
# Usage: bench_e2e.sh FLOOR_PROGRAM HELP_VIEWER_STAND_IN
set -uo pipefail
here=$(dirname "$0")
source "$here/../XServer.sh"
source "$here/../Wine.sh"
floor=$1
standIn=$2

start_x_server || fail "no X server could be started"
start_wine
go_on_after_failures

wine_start "$floor" 300 200
wine_probe wait floor 60 || fail "the floor window did not show within 60 s"
check "client area" "300 200" "$(wine_probe size floor)"
check "caption and label" $'floor\n100\tStatic\t0\'00\'00 秒' "$(wine_probe texts floor | head -2)"
check "menu bar" $'1\t0\t-\t編集(&E)
1.1\t1\t-\t項目
2\t0\t-\t動作モード(&M)
2.1\t0\t-\t進数
2.1.1\t1060\tchecked\t60進数(&S)\tF8
3\t0\t-\tヘルプ(&H)
3.1\t2\t-\t項目' "$(wine_probe menu floor)"
check "no icon of its own" $'big\tnone\nsmall\tnone' "$(wine_probe icons floor)"

# The window Wine made on the X server, of the same size.
x_window=$(xdotool search --name '^floor$' 2>/dev/null | head -1)
[[ -n $x_window ]] || fail "no window named floor on the X server"
if [[ -n $x_window ]]; then
    eval "$(xdotool getwindowgeometry --shell "$x_window")"
    check "X window width" 300 "$WIDTH"
fi

label_shows() { wine_probe texts floor | grep -q $'^100\tStatic\t'"$1"'$'; }
wine_probe command floor 1060 || fail "the command could not be posted"
wait_for 10 label_shows 1060 && ok "a posted command reaches the window" ||
    fail "the command did not reach the window"
wine_probe close floor || fail "WM_CLOSE could not be posted"
wine_probe closed floor 10 && ok "closed by WM_CLOSE" || fail "the window did not close"

mkdir -p "$work/bin"
cp "$standIn" "$work/bin/hh.exe"
# Wine quotes an argument with a blank in it.
wine_run "$work/bin/hh.exe" 'C:\ヘルプ フォルダ\Mirtaz.chm' || fail "the stand-in failed"
check "the viewer's command line" 'hh.exe "C:\ヘルプ フォルダ\Mirtaz.chm"' \
    "$(tr -d '\r' <"$work/bin/hh-command-line.txt" | sed -E 's/^"?[^ ]*\\hh\.exe"? /hh.exe /')"
exit "$failures"
