#!/usr/bin/env bash
# Makes afresh the Wine prefix that the end-to-end scripts of one test run copy (the ctest
# fixture "wine_prefix"); skipped where Wine cannot make one.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../Wine.sh"
[[ -x $wine_program ]] || skip "Wine is not installed (Debian: wine64)"
start=$SECONDS
make_wine_template "${MIRTAZ_WINE_TEMPLATE:?the template folder is not named}" fresh ||
    skip "Wine could not make a prefix: $(tail -3 "$MIRTAZ_WINE_TEMPLATE.log" 2>/dev/null)"
echo "ok: Wine prefix made in $((SECONDS - start)) s"
