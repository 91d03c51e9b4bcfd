#!/usr/bin/env bash
# The keypad read back from a real X server at every scale a desktop offers.
# Usage: key_scales_e2e.sh KEY_SCALES_TEST
set -euo pipefail

test_program=$1
source "$(dirname "$0")/../../../../../testsupport/XServer.sh"

start_x_server 170 || { echo "FAIL: no X display could be started" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb TMPDIR=$work LANG=C.UTF-8 XDG_RUNTIME_DIR=$work
for scale in 1 1.25 1.5 1.75 2 2.5 3; do
    echo "scale $scale"
    QT_SCALE_FACTOR=$scale "$test_program" --gtest_brief=1 ||
        { echo "FAIL: the keys at scale $scale" >&2; exit 1; }
done
