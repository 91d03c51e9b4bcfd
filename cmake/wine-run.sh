#!/bin/sh
# Runs a Windows program under Wine in a prefix of the build's own (created on first use),
# quietly and without offering to install Mono or Gecko, which no test needs.
# Usage: wine-run.sh WINE PREFIX PROGRAM [ARGUMENTS...]
wine=$1
export WINEPREFIX="$2"
shift 2
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec "$wine" "$@"
