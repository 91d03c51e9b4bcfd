# Sourced by the end-to-end scripts of the Windows program, after XServer.sh: Windows programs
# under Wine on the script's own X server, in a Wine prefix of the script's own.
#
# Making a prefix takes half a minute, so one is made per test run (the ctest fixture
# "wine_prefix" runs make-wine-prefix.sh first) in $MIRTAZ_WINE_TEMPLATE, and each script takes a
# copy of it: the programs of two scripts then share no Wine server, no window list and no named
# object, as two Windows sessions share none. The copy links the template's program files (which
# nothing writes) and copies everything else. Run by hand, a script makes the template itself
# when there is none, and scripts that start at once wait for the one that makes it.
#
#   start_wine                  the script's prefix; exits 77 (skipped) with the reason where Wine
#                               cannot run a program here
#   wine_start PROGRAM ARGS...  starts a Windows program in the background ($! is in pids)
#   wine_run PROGRAM ARGS...    runs one and waits for it
#   wine_probe ARGS...          the window probe (see testsupport/win32/WindowProbe.cpp), given a
#                               minute at most
#   wine_dpi DPI                the screen's dots per inch, for programs started afterwards
#   unix_to_windows PATH        a file's Windows name

wine_program=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver_program=$(command -v wineserver || echo /usr/lib/wine/wineserver)
wine_template=${MIRTAZ_WINE_TEMPLATE:-${TMPDIR:-/tmp}/mirtaz-wine-template-$(id -u)}
# Every Wine command: quiet, without offering to install Mono or Gecko (which Debian does not
# package), and in a Japanese locale, the only one in which menus draw their Japanese captions
# (C.UTF-8 draws boxes). The script's own tools keep the script's locale.
wine_command=(env LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 WINEDEBUG=-all
    "WINEDLLOVERRIDES=mscoree,mshtml=" "$wine_program")

# The prefix in $WINEPREFIX says it is Windows 10 and finds the Japanese faces that a Japanese
# Windows has under the names of the faces installed here.
configure_wine_prefix() {
    local fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' face
    "${wine_command[@]}" wineboot -u || return 1
    "${wine_command[@]}" reg add 'HKCU\Software\Wine' /v Version /d win10 /f || return 1
    for face in "ＭＳ ゴシック=IPAGothic" "MS Gothic=IPAGothic" "ＭＳ Ｐゴシック=IPAPGothic" \
        "MS PGothic=IPAPGothic" "MS UI Gothic=IPAPGothic"; do
        "${wine_command[@]}" reg add "$fonts" /v "${face%%=*}" /d "${face#*=}" /f || return 1
    done
}

# Makes the template prefix in $1 when it has none ("fresh": always), under a lock that other
# scripts wait on.
make_wine_template() { # folder [fresh]
    local template=$1 fresh=${2:-} lock status=0
    mkdir -p "$(dirname "$template")"
    exec {lock}>"$template.lock"
    flock "$lock"
    [[ $fresh == fresh ]] && rm -rf "$template" "$template".copy.*
    if [[ ! -e $template/.mirtaz-ready ]]; then
        rm -rf "$template" "$template.new"
        (
            export WINEPREFIX=$template.new
            configure_wine_prefix
            status=$?
            "$wineserver_program" -w
            exit $status
        ) >"$template.log" 2>&1 && touch "$template.new/.mirtaz-ready" &&
            mv "$template.new" "$template" || status=1
    fi
    flock -u "$lock"
    exec {lock}>&-
    return $status
}

# A copy of the template: its program files linked, everything else (the registry above all,
# which Wine rewrites) copied.
copy_wine_prefix() { # template copy
    cp -al "$1" "$2" &&
        find "$2" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.nls' -o -iname '*.sys' \
            -o -iname '*.drv' -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.tlb' \
            -o -iname '*.ds' -o -iname '*.ax' -o -iname '*.com' -o -iname '*.msstyles' \) \
            -exec sh -c 'for f; do cp -p "$f" "$f.copy" && mv -f "$f.copy" "$f"; done' sh {} +
}

skip() {
    echo "SKIP: $*"
    exit 77
}

start_wine() {
    [[ -x $wine_program ]] || skip "Wine is not installed (Debian: wine64)"
    [[ -n ${DISPLAY:-} ]] || skip "no X server for Wine"
    make_wine_template "$wine_template" ||
        skip "Wine could not make a prefix: $(tail -3 "$wine_template.log" 2>/dev/null)"
    # Beside the template: links do not cross file systems.
    wine_copies=$(mktemp -d "$wine_template.copy.XXXXXX") || skip "no room beside $wine_template"
    export WINEPREFIX=$wine_copies/prefix
    # The Wine server of this prefix stays up between the script's programs (it would otherwise
    # end seconds after the last one, and each start would begin Wine anew); it, and every
    # program it runs, end with the script, and the prefix with them.
    trap 'WINEPREFIX="$WINEPREFIX" "$wineserver_program" -k 2>/dev/null; rm -rf "$wine_copies"; cleanup' EXIT
    copy_wine_prefix "$wine_template" "$WINEPREFIX" || skip "the Wine prefix could not be copied"
    "$wineserver_program" -p
    "${wine_command[@]}" cmd /c exit 0 >"$work/wine.log" 2>&1 ||
        skip "Wine cannot start a program: $(tail -3 "$work/wine.log")"
}

wine_start() {
    "${wine_command[@]}" "$@" >>"$work/wine.log" 2>&1 &
    pids+=("$!")
}

wine_run() {
    "${wine_command[@]}" "$@"
}

wine_probe() {
    timeout 60 "${wine_command[@]}" "${MIRTAZ_WINDOW_PROBE:?the window probe is not named}" "$@"
}

wine_dpi() {
    "${wine_command[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >>"$work/wine.log" 2>&1
}

unix_to_windows() {
    "${wine_command[@]}" winepath -w "$1" 2>/dev/null
}
