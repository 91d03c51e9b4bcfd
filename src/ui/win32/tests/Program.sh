# Sourced by the Windows program's end-to-end scripts after XServer.sh and Wine.sh: Mirtaz.exe
# unpacked into a folder as a user does, started under Wine, typed on and clicked as a user does,
# and read back through the window probe.
#
#   install_program EXE FOLDER    copies the program into FOLDER (made as needed), with the help
#                                 viewer's stand-in beside it as hh.exe when $help_stand_in is set
#   start_program                 starts $program_folder/Mirtaz.exe, waits for its window and
#                                 gives it the keyboard; fails when no window shows
#   close_program                 closes the main window as its close button does and waits for
#                                 the program to end
#   display_text                  the display's caption (lblDisp)
#   label_text NAME               a panel label's caption, by its design name
#   keys KEY...                   xdotool keys to the main window, one at a time
#   click_key INDEX [BUTTON]      a click on key INDEX (0..25) of the keypad
#   key_centre INDEX              "X Y": the key's centre on the screen
#   settings                      the settings file beside the program, without CR

main_caption="ミルタズ"
# The panel labels' window ids, as the program numbers them: 100 + the label's place in the
# window layer's table (lblMode, lblPosition, lblDisp, lblMemory, lblStatus, lblErr).
declare -A label_ids=([lblMode]=100 [lblPosition]=101 [lblDisp]=102 [lblMemory]=103
    [lblStatus]=104 [lblErr]=105)
# Keys are 200 + their index.
first_key_id=200
# The menu commands: 1000 + the item's place in the menu table.
declare -A command_ids=([mnuCopy]=1001 [mnuPaste]=1002 [mnu60]=1005 [mnu12]=1006 [mnu10]=1007
    [mnuDeg]=1009 [mnuMin]=1010 [mnuSec]=1011 [mnuHelp]=1013 [mnuAbout]=1014)

install_program() { # exe folder
    program_folder=$2
    mkdir -p "$program_folder"
    cp "$1" "$program_folder/Mirtaz.exe"
    if [[ -n ${help_stand_in:-} ]]; then
        cp "$help_stand_in" "$program_folder/hh.exe"
    fi
}

main_window_id() { xdotool search --name "^$main_caption\$" 2>/dev/null | head -1; }

focus_main() {
    local id
    id=$(main_window_id)
    [[ -n $id ]] && xdotool windowfocus --sync "$id" 2>/dev/null
}

start_program() {
    wine_start "$program_folder/Mirtaz.exe"
    program_pid=$!
    wine_probe wait "$main_caption" 60 || return 1
    focus_main
}

close_program() {
    wine_probe close "$main_caption" || return 1
    wait_for 20 program_ended
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

label_text() { # design name
    wine_probe texts "$main_caption" | awk -F'\t' -v id="${label_ids[$1]}" '$1 == id { print $3 }'
}
display_text() { label_text lblDisp; }

# One key at a time: a Japanese input context under Wine loses keys typed faster.
keys() {
    local key
    focus_main
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.15
    done
    sleep 0.2
}

key_centre() { # index
    local left top x y width height
    read -r left top _ _ < <(wine_probe client "$main_caption")
    read -r x y width height < <(wine_probe places "$main_caption" |
        awk -v id=$((first_key_id + $1)) '$1 == id { print $2, $3, $4, $5 }')
    echo "$((left + x + width / 2))" "$((top + y + height / 2))"
}

click_key() { # index [button]
    local x y
    read -r x y < <(key_centre "$1")
    xdotool mousemove --sync "$x" "$y" click "${2:-1}"
    sleep 0.2
}

settings() { tr -d '\r' <"$program_folder/Mirtaz.ini" 2>/dev/null; }
