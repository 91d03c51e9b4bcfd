#!/usr/bin/env bash
# Mirtaz.exe under Wine on an X server of the test's own, as a user meets it: the window, its
# caption, size and icon, the menus' captions, shortcuts, check marks and commands, the keys of
# the Linux end-to-end suite typed under the us and jp layouts, the keypad clicked with the
# mouse, the tooltips, what a screen reader is told, a second start, and the settings kept at
# the close and at the end of the Windows session.
# Usage: window_e2e.sh MIRTAZ_EXE
set -uo pipefail
here=$(dirname "$0")
source "$here/../../../../testsupport/XServer.sh"
source "$here/../../../../testsupport/Wine.sh"
source "$here/Program.sh"
fatal() {
    echo "FAIL: $*" >&2
    exit 1
}

start_x_server || fatal "no X server could be started"
start_wine
go_on_after_failures
install_program "$1" "$work/ミルタズ"
# A position saved before, 1350 and 2250 twips: 90 and 150 pixels at 96 dots per inch.
printf '[Window]\r\nTop=1350\r\nLeft=2250\r\n' >"$program_folder/Mirtaz.ini"
start_program || fatal "no window captioned ミルタズ within 60 s"

check "client area" "264 152" "$(wine_probe size "$main_caption")"
check "placed where it was left" "150 90" "$(wine_probe frame "$main_caption" | cut -d' ' -f1-2)"
check "icons from the program's resources" $'big\t32\t32\nsmall\t16\t16' \
    "$(wine_probe icons "$main_caption")"
[[ -n $(main_window_id) ]] && ok "the window is on the X server" || fail "no X window"
check "started: display, base, unit, marks" "0|60|秒||" \
    "$(display_text)|$(label_text lblMode)|$(label_text lblPosition)|$(label_text lblMemory)|$(label_text lblStatus)"
check "the menus as designed, base 60 and second checked" $'1\t0\t-\t編集(&E)
1.1\t1001\t-\tコピー(&C)\tCtrl+C
1.2\t1002\t-\t貼り付け(&P)\tCtrl+V
2\t0\t-\t動作モード(&M)
2.1\t0\t-\t進数
2.1.1\t1005\tchecked\t60進数(&S)\tF8
2.1.2\t1006\t-\t12進数(&T)\tF7
2.1.3\t1007\t-\t10進数(&D)\tF6
2.2\t0\t-\t小数点位置
2.2.1\t1009\t-\t10進1=1度(&D)\tF2
2.2.2\t1010\t-\t10進1=1分(&M)\tF3
2.2.3\t1011\tchecked\t10進1=1秒(&S)\tF4
3\t0\t-\tヘルプ(&H)
3.1\t1013\t-\tヘルプ(&H)\tF1
3.2\t1014\t-\tバージョン情報(&A)' "$(wine_probe menu "$main_caption")"
checked() { wine_probe menu "$main_caption" | awk -F'\t' '$3 == "checked" { print $4 }' | xargs; }

# The keys of the Linux suite. The map takes the virtual-key codes as Windows gives them: under
# the jp layout the colon key is VK_OEM_1, under us that code is the semicolon key's (the us
# apostrophe key, X key code 48, is VK_OEM_7, which nothing binds).
numlock_on() { xset q 2>/dev/null | grep -q 'Num Lock: *on'; }
numlock_on || xdotool key Num_Lock
for layout in us jp; do
    setxkbmap "$layout"
    colon=$([[ $layout == jp ]] && echo 48 || echo 47)
    keys Escape
    # 1, Shift + the 7 key (JIS apostrophe), 3, 0, the colon key, 1, 5
    keys 10 shift+16 12 19 "$colon" 10 14
    check_display "$layout: entry" "1'30'15"
    # the minus key, pad 1 with Num Lock on, pad Enter
    keys 20 87 104
    check_display "$layout: subtraction" "1'30'14"
    # Shift + the colon key (asterisk) multiplies the result by 2
    keys "shift+$colon" 11 104
    check_display "$layout: multiplication" "3'00'28"
done
setxkbmap us
keys Escape 1 48 2
check_display "us: the apostrophe key is bound to nothing" "12"
keys ctrl+11
check_display "Ctrl+2: 12 seconds in base 12" "1'00"
check "Ctrl+2 ticks base 12" "12進数(&T) 10進1=1秒(&S)" "$(checked)"
# Table: keys, then what the display shows, from base 60, second mode and Esc. A change of unit
# keeps the number: 90 seconds become 90 minutes.
while IFS='|' read -r name sequence expected; do
    keys ctrl+15 F4 Escape
    # shellcheck disable=SC2086
    keys $sequence
    check_display "$name" "$expected"
done <<'CASES'
pad minus subtracts|5 KP_Subtract 3 Return|2
Ctrl + pad minus changes the sign|5 ctrl+KP_Subtract|-5
Shift + pad minus subtracts from memory, Shift+Enter recalls|5 shift+KP_Subtract Escape shift+Return|-5
Ctrl+Enter shows the decimal view|F2 1 comma 3 0 ctrl+Return|1.5
Up in second mode goes to minutes|9 0 Up|1'30'00
Down in base 10 does nothing|F6 9 0 Down|90
Shift+8, F9, Ctrl+. and Alt+7 do nothing|4 shift+17 F9 ctrl+period alt+16|4
a division by zero shows E; only Esc is let through|1 slash 0 Return Delete BackSpace 7|0
Esc after a division by zero resets|1 slash 0 Return Escape 8|8
Backspace takes the last character|1 2 3 BackSpace|12
CASES
# The error mark (lblErr) lies over the indicators; a screen reader sees it shown or hidden.
shown() { # window id: "shown" or "hidden"
    local state
    state=$(wine_probe accessible "$main_caption" | awk -F'\t' -v id="$1" '$1 == id { print $3 }')
    (((0x${state:-8000} & 0x8000) == 0)) && echo shown || echo hidden
}
keys ctrl+15 F4 Escape 1 slash 0 Return
check "a division by zero shows the error mark" "E shown" "$(label_text lblErr) $(shown "${label_ids[lblErr]}")"
keys Escape
check "the reset hides it" "hidden" "$(shown "${label_ids[lblErr]}")"

# The menu commands, from the menus, the shortcuts and the probe's posted commands.
wine_probe command "$main_caption" "${command_ids[mnu12]}"
check_soon "mnu12 moves the tick and the base indicator" "12進数(&T) 10進1=1秒(&S)|12" \
    eval 'echo "$(checked)|$(label_text lblMode)"'
keys F2
check_soon "F2: degree mode" "12進数(&T) 10進1=1度(&D)|度" \
    eval 'echo "$(checked)|$(label_text lblPosition)"'
keys F6 F3
check_soon "F6, F3" "10進数(&D) 10進1=1分(&M)|10" eval 'echo "$(checked)|$(label_text lblMode)"'
keys F8 F4 Escape 5 KP_Add 3 F8
check_display "F8 completes the pending addition" "8"
# The menus from the keyboard: Alt+M, Enter on 進数, down to 12進数, Enter.
keys alt+m Return Down Return
check_soon "12進数 chosen from the keyboard" "12" label_text lblMode
# Once a route through the menus has ended, every key reaches the calculator again.
esc_resets_after() { # route name, then the keys of the route
    local name=$1
    shift
    keys Escape 7 "$@"
    keys 1 2 Escape 4 5
    check_display "digits reach the display after $name" "45"
}
esc_resets_after "Alt, Alt" alt alt
esc_resets_after "Alt+E, Esc, Esc" alt+e Escape Escape
esc_resets_after "Alt+E, C (copy)" alt+e c
keys F8 F4 Escape

# The mouse: any button presses a key, a double-click presses it twice, the release comes to the
# key the press began on.
click_key 2
click_key 3
check_display "clicks on 7 and 8" "78"
read -r x y < <(key_centre 2)
xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 60 1
check_display "a double-click on 7 enters it twice" "7877"
click_key 3 3
click_key 4 2
check_display "the right and middle buttons press too" "787789"
pressed() { wine_probe accessible "$main_caption" | awk -F'\t' -v id="$1" '$1 == id { print $3 }'; }
read -r x y < <(key_centre 9)
xdotool mousemove --sync "$x" "$y" mousedown 1
check_soon "a held key shows pressed" 8 pressed $((first_key_id + 9))
xdotool mousemove --sync 700 700 mouseup 1
check_soon "released off the key, it shows released" 0 pressed $((first_key_id + 9))
check_display "one press, made when the button went down" "7877894"

# Tooltips: a key's, and the display's full text.
read -r x y < <(key_centre 24)
xdotool mousemove --sync "$x" "$y" sleep 0.2 mousemove --sync $((x + 1)) "$y"
check_soon "key 24's tooltip" "度分秒 [ , ] or [ : ] or [ ' ] or [CTRL]+[ . ] or [→]" wine_probe tooltip
xdotool mousemove --sync 700 700
keys F6 Escape 1 KP_Divide 3 Return
read -r left top _ _ < <(wine_probe client "$main_caption")
# lblDisp lies 480 to 3420 twips across and 30 to 390 down.
xdotool mousemove --sync $((left + 130)) $((top + 14)) sleep 0.2 mousemove --sync $((left + 131)) $((top + 15))
check_soon "the display's tooltip holds its text" "0.3333333333333" wine_probe tooltip
xdotool mousemove --sync 700 700
keys F8 Escape

# What a screen reader is told: each key a push button (role 43) named by its function, with
# its face as description and "押す" as its action; the display static text (41) with its value.
accessible=$(wine_probe accessible "$main_caption")
check "the keys' roles and names" "$(printf '43 %s\n' 10進数に変換 メモリー消去 7 8 9 符号入替 除算 \
    修正 メモリー呼出 4 5 6 乗算 減算 消去 メモリーから減算 1 2 3 加算 計算/60進数に変換 リセット \
    メモリーへ加算 0 度分秒 小数点)" \
    "$(awk -F'\t' '$1 >= 200 && $1 < 226 { print $2, $4 }' <<<"$accessible")"
check "the reset key" $'43\tリセット\tAC\t押す' \
    "$(awk -F'\t' -v OFS='\t' '$1 == 221 { print $2, $4, $6, $7 }' <<<"$accessible")"
check "the display" $'41\t表示\t0' \
    "$(awk -F'\t' -v OFS='\t' '$1 == 102 { print $2, $4, $5 }' <<<"$accessible")"
wine_probe events "$main_caption" 8 >"$work/events" &
events=$!
wait_for 10 grep -q listening "$work/events"
# Typed characters are the screen reader's own echo; a result, a press through the screen
# reader and a new base are announced, each once.
keys 1 2 KP_Add 3 Return
wine_probe action "$main_caption" $((first_key_id + 2)) || fail "the 7 key's action could not be done"
check_display "a screen reader's press on 7" "7"
keys F6
wait "$events"
check "the display's changes are announced" $'15\n7\n進数 10' \
    "$(awk -F'\t' '$1 == "alert" { print $2 }' "$work/events")"
grep -q $'^value\t表示\t15$' "$work/events" && ok "the display's value change is told" ||
    fail "no value change of the display: $(cat "$work/events")"

# A second start brings the first window to the front and ends; it writes no settings.
keys F6 F2
wine_probe command "$main_caption" "${command_ids[mnuAbout]}"
wine_probe wait "ミルタズ バージョン情報" 10 || fail "no About window"
check_soon "the About window is in front" "ミルタズ バージョン情報" wine_probe foreground
began=$SECONDS
wine_run "$program_folder/Mirtaz.exe"
check "the second copy ends at once, without error" "0 yes" "$? $([[ $((SECONDS - began)) -lt 10 ]] && echo yes)"
check_soon "the first copy's window is brought to the front" "$main_caption" wine_probe foreground
check "one main window" 1 "$(xdotool search --name "^$main_caption\$" | wc -l)"
check "the second copy wrote no settings" "1350 2250" \
    "$(settings | awk -F= '/^Top=/ { t = $2 } /^Left=/ { l = $2 } END { print t, l }')"

# The close saves the position and the notation, and closes the About window.
close_program || fail "the program did not end on close"
wine_probe closed "ミルタズ バージョン情報" 5 && ok "the close closed the About window" ||
    fail "the About window outlived the close"
check "the settings saved at the close" $'[Window]\nTop=1350\nLeft=2250\n[Mode]\nDisplaySystem=10\nPointPosition=2' \
    "$(settings)"

# The end of the Windows session saves as the close does.
start_program || fatal "no window at the second start"
check_soon "the notation restored" "10|度" eval 'echo "$(label_text lblMode)|$(label_text lblPosition)"'
keys F7 F3
"${wine_command[@]}" wineboot --end-session >>"$work/wine.log" 2>&1
wait_for 20 program_ended && ok "the program ended with the session" ||
    fail "the program outlived the session's end"
check "the settings saved at the session's end" "12 1" \
    "$(settings | awk -F= '/^DisplaySystem=/ { d = $2 } /^PointPosition=/ { p = $2 } END { print d, p }')"
exit "$failures"
