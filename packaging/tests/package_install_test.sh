#!/usr/bin/env bash
# The Debian package installed for real through apt-get and removed again: dpkg lists the
# copyright file, the changelog and the manual pages, man finds the pages in English and in
# Japanese, and the removal leaves nothing of the package behind, its folders included.
# Installing needs root; without it, or with mirtaz already on the system (whose state the test
# would change), the test is skipped (exit 77). The system is left as it was found.
# Usage: package_install_test.sh CPACK CPACK_CONFIG SOURCE_DIR
set -euo pipefail

cpack=$1
config=$2
source_dir=$3
source "$source_dir/testsupport/XServer.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}
ok() { echo "ok: $*"; }

status() { dpkg-query -W -f='${db:Status-Status}' mirtaz 2>/dev/null || echo not-installed; }
[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
[[ "$(status)" == not-installed ]] || skip "mirtaz is already on this system ($(status))"

restore() {
    [[ "$(status)" == not-installed ]] || dpkg --purge mirtaz >"$work/purge.log" 2>&1 || true
    cleanup
}
trap restore EXIT

apt() { # waits for another package manager rather than failing on its lock
    DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "$@"
}

"$cpack" --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "no single .deb in $(ls "$work/out")"
deb=${debs[0]}

# What the package brings that the system did not have, folders included.
new_paths=()
while IFS= read -r path; do
    path=/${path#./}
    path=${path%/}
    [[ -e "$path" ]] || new_paths+=("$path")
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t)
[[ ${#new_paths[@]} -gt 0 ]] || fail "the package brings nothing new"

apt install "$deb" >"$work/install.log" 2>&1 || fail "apt-get install: $(cat "$work/install.log")"
[[ "$(status)" == installed ]] || fail "not installed: $(status)"
ok "installed $(basename "$deb")"

listed=$(dpkg -L mirtaz)
for file in /usr/bin/mirtaz /usr/share/doc/mirtaz/copyright /usr/share/doc/mirtaz/changelog.gz \
    /usr/share/man/man1/mirtaz.1.gz /usr/share/man/ja/man1/mirtaz.1.gz; do
    grep -qx "$file" <<<"$listed" || fail "dpkg -L does not list $file"
    [[ -f "$file" ]] || fail "$file is listed but not installed"
done
ok "dpkg -L lists the program, copyright file, changelog and manual pages"

# The pages as a user asks for them, found through the system's manual path in each language.
page_for() { # locale
    env -u MANPATH LC_ALL="$1" LANG="$1" man -w mirtaz 2>&1
}
[[ "$(page_for C.UTF-8)" == /usr/share/man/man1/mirtaz.1.gz ]] ||
    fail "man -w mirtaz under C.UTF-8: $(page_for C.UTF-8)"
[[ "$(page_for ja_JP.UTF-8)" == /usr/share/man/ja/man1/mirtaz.1.gz ]] ||
    fail "man -w mirtaz under ja_JP.UTF-8: $(page_for ja_JP.UTF-8)"
for pair in C.UTF-8:NAME ja_JP.UTF-8:名前; do
    locale=${pair%%:*}
    text=$(env -u MANPATH LC_ALL="$locale" LANG="$locale" MANWIDTH=80 man mirtaz \
        2>"$work/man.err") ||
        fail "man mirtaz under $locale: $(cat "$work/man.err")"
    [[ ! -s "$work/man.err" && "$text" == *"${pair#*:}"* ]] ||
        fail "man mirtaz under $locale: $(cat "$work/man.err") $text"
done
ok "man mirtaz shows the English and the Japanese page"

apt remove mirtaz >"$work/remove.log" 2>&1 || fail "apt-get remove: $(cat "$work/remove.log")"
[[ "$(status)" == not-installed ]] || fail "after apt-get remove the package is $(status)"
left=()
for path in "${new_paths[@]}"; do
    [[ -e "$path" || -L "$path" ]] && left+=("$path")
done
[[ ${#left[@]} -eq 0 ]] || fail "apt-get remove left behind: ${left[*]}"
ok "apt-get remove leaves nothing behind (${#new_paths[@]} paths checked)"
