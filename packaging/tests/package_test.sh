#!/usr/bin/env bash
# The Debian package as a user and a distribution's reviewer get it: built with CPack, checked by
# lintian, unpacked into a root of its own, its files and their validity checked (desktop entry,
# AppStream file, manual pages, copyright file, changelog, the program's hardening), and the
# installed program started on an X server of its own until its window is shown; F1 then opens
# the installed help document.
# Usage: package_test.sh CPACK CPACK_CONFIG SOURCE_DIR APP_ID
set -euo pipefail

cpack=$1
config=$2
source_dir=$3
app_id=$4
source "$source_dir/testsupport/XServer.sh"

"$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "no single .deb in $(ls "$work/out")"
deb=${debs[0]}
ok "built $(basename "$deb")"

[[ "$(dpkg-deb -f "$deb" Package)" == mirtaz ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins qt6-wayland \
    "qt6-base-abi (= $(dpkg-query -W -f='${Version}' libqt6core6 | sed 's/[+-].*//'))"; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# The package named for Wayland is the one that brings Qt's Wayland platform.
dpkg-query -L qt6-wayland 2>/dev/null | grep -q '/platforms/libqwayland-generic\.so$' ||
    fail "qt6-wayland does not hold Qt's Wayland platform plugin"
ok "depends on $depends"

# No error and no warning. The notes left are judged one by one; a new one fails until it is.
judged_notes=(
    # F1 opens the help from /usr/share/mirtaz, beside the program's other data.
    package-contains-documentation-outside-usr-share-doc
    # Built fortified (checked below), but no call has a buffer whose size the compiler knows
    # without also proving it safe, so no checked variant is linked for lintian to see.
    hardening-no-fortify-functions
)
lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.log")"
grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/lintian: /' || true
unexpected=$(grep -E '^[EWI]: ' "$work/lintian.log" |
    grep -v -E "^I: mirtaz: ($(IFS='|' && echo "${judged_notes[*]}")) " || true)
[[ -z "$unexpected" ]] || fail "lintian reports: $unexpected"
ok "lintian: no error, no warning, no note not judged"

root=$work/root
dpkg-deb -x "$deb" "$root"

# Exactly these files, nothing more and nothing less.
expected=(
    usr/bin/mirtaz
    usr/share/applications/$app_id.desktop
    usr/share/doc/mirtaz/changelog.gz
    usr/share/doc/mirtaz/copyright
    usr/share/man/ja/man1/mirtaz.1.gz
    usr/share/man/man1/mirtaz.1.gz
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/mirtaz/Mirtaz.html
)
while IFS= read -r icon; do
    expected+=("usr/share/icons/${icon#"$source_dir"/resources/icon/}")
done < <(find "$source_dir/resources/icon/hicolor" -name '*.png')
[[ ${#expected[@]} -gt 8 ]] || fail "no icons in the source tree"
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
    fail "the package's files differ from the expected list (< expected, > packaged)"
[[ -x "$root/usr/bin/mirtaz" ]] || fail "the program is not executable"
cmp -s "$source_dir/docs/help/Mirtaz.html" "$root/usr/share/mirtaz/Mirtaz.html" ||
    fail "the installed help document differs from docs/help/Mirtaz.html"
ok "files"

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
key() { sed -n "s/^$1=//p" "$desktop"; }
[[ "$(key Name)" == Mirtaz && "$(key 'Name\[ja\]')" == ミルタズ ]] || fail "names"
[[ "$(key Categories)" == "Utility;Calculator;" ]] || fail "categories: $(key Categories)"
[[ -x "$root/usr/bin/$(key Exec)" ]] || fail "Exec=$(key Exec) is not the installed program"
icon=$(key Icon)
for size in 16 32 48 64 128 256; do
    [[ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ]] ||
        fail "no ${size}x${size} icon named $icon"
done
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"
! grep -E 'https?://([^/<]*\.)?example\.(org|com|net)' "$metainfo" ||
    fail "the metainfo points at a placeholder address"
grep -q '<p xml:lang="ja">' "$metainfo" || fail "no Japanese description in the metainfo"
ok "desktop entry and metainfo"

# Each page renders without a complaint from man or groff, says what the program is, names the
# installed help document and the settings file, and carries the package's version.
version=$(dpkg-deb -f "$deb" Version)
check_page() { # page locale words...
    local page=$1 locale=$2 text
    shift 2
    text=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$root/$page" 2>"$work/man.err") ||
        fail "man $page: $(cat "$work/man.err")"
    [[ ! -s "$work/man.err" ]] || fail "man $page under $locale complains: $(cat "$work/man.err")"
    for word in "$@" /usr/share/mirtaz/Mirtaz.html Mirtaz.ini "Mirtaz $version"; do
        [[ "$text" == *"$word"* ]] || fail "man $page under $locale lacks \"$word\""
    done
}
check_page usr/share/man/man1/mirtaz.1.gz C.UTF-8 NAME "calculator for degrees" F1
check_page usr/share/man/ja/man1/mirtaz.1.gz ja_JP.UTF-8 名前 度・分・秒 F1
ok "manual pages"

doc=$root/usr/share/doc/mirtaz
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[[ "$(head -1 "$doc/copyright")" == "Format: $format" ]] ||
    fail "the copyright file is not machine-readable"
zcat "$doc/changelog.gz" >"$work/changelog"
[[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" == "$version" ]] ||
    fail "the changelog's version is not the package's $version"
ok "copyright file and changelog"

# Fortified calls, stack protector, a position-independent executable, full RELRO. Whether the
# C library calls are fortified shows only in how the program's sources were compiled: file by
# file, or in batches (the program's own and its libraries').
commands=$(dirname "$config")/compile_commands.json
grep -q -E -- '-D_FORTIFY_SOURCE=2 .*(/src/ui/qt/main\.cpp|/mirtaz\.dir/Unity/unity_[0-9]+_cxx\.cxx)' \
    "$commands" || fail "main.cpp is not fortified"
product='(/src/[a-z/]*/[A-Za-z0-9]*\.cpp|/mirtaz(_(qt|ui|engine|notation|settings|text))?\.dir/Unity/unity_[0-9]+_cxx\.cxx)"'
unfortified=$(grep '"command":' "$commands" | grep -E -- " -c [^\"]*$product" |
    grep -v -- '-D_FORTIFY_SOURCE=2' || true)
[[ -z "$unfortified" ]] || fail "compiled without fortification: $unfortified"
binary=$root/usr/bin/mirtaz
readelf -d "$binary" >"$work/dynamic"
readelf -lW "$binary" >"$work/segments"
readelf --dyn-syms -W "$binary" >"$work/symbols"
grep -q 'FLAGS_1.*\bNOW\b.*\bPIE\b' "$work/dynamic" ||
    fail "not a PIE bound at once: $(grep FLAGS "$work/dynamic")"
grep -q GNU_RELRO "$work/segments" || fail "no RELRO segment"
grep -q '__stack_chk_fail' "$work/symbols" || fail "no stack protector"
ok "hardened"

start_x_server 170 || fail "no X display could be started"

# A stand-in for the desktop's opener records what F1 asks it to open.
mkdir -p "$work/viewer" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/viewer/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" > "$work/viewer.tmp" && mv "$work/viewer.tmp" "$work/viewer.args"
SCRIPT
chmod +x "$work/viewer/xdg-open"

HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime \
    PATH="$work/viewer:$PATH" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    "$root/usr/bin/mirtaz" >"$work/program.log" 2>&1 &
program=$!
pids+=($program)

shown_window() { # the id of the program's mapped window titled ミルタズ
    local id
    for id in $(xdotool search --onlyvisible --pid "$program" --name '' 2>/dev/null); do
        if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == ミルタズ ]]; then
            window=$id
            return 0
        fi
    done
    return 1
}
window=
wait_for 30 shown_window || fail "the installed program showed no window: $(cat "$work/program.log")"
ok "the installed program shows its window"

xdotool windowfocus --sync "$window"
xdotool key F1
wait_for 10 test -f "$work/viewer.args" || fail "F1 opened nothing"
[[ "$(cat "$work/viewer.args")" == "$root/usr/share/mirtaz/Mirtaz.html" ]] ||
    fail "F1 opened $(cat "$work/viewer.args")"
ok "F1 opens the installed help document"
