#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack, unpacked into a root of its own, its
# files and their validity checked, and the installed program started on an X server of its own
# until its window is shown; F1 then opens the installed help document.
# Usage: package_test.sh CPACK CPACK_CONFIG SOURCE_DIR APP_ID
set -euo pipefail

cpack=$1
config=$2
source_dir=$3
app_id=$4
source "$source_dir/testsupport/XServer.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
ok() { echo "ok: $*"; }

"$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "no single .deb in $(ls "$work/out")"
deb=${debs[0]}
ok "built $(basename "$deb")"

[[ "$(dpkg-deb -f "$deb" Package)" == mirtaz ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
ok "depends on $depends"

root=$work/root
dpkg-deb -x "$deb" "$root"

# Exactly these files, nothing more and nothing less.
expected=(
    usr/bin/mirtaz
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/mirtaz/Mirtaz.html
)
while IFS= read -r icon; do
    expected+=("usr/share/icons/${icon#"$source_dir"/resources/icon/}")
done < <(find "$source_dir/resources/icon/hicolor" -name '*.png')
[[ ${#expected[@]} -gt 4 ]] || fail "no icons in the source tree"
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
grep -q '<image>.*/mirtaz.png</image>' "$metainfo" || fail "no screenshot in the metainfo"
grep -q '<p xml:lang="ja">' "$metainfo" || fail "no Japanese description in the metainfo"
ok "desktop entry and metainfo"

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
