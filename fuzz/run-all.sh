#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for FUZZ_SECONDS seconds each (default 60), starting
# from its committed seeds, and prints the executions per target. New inputs are kept in the
# build folder; an input that breaks a target is saved there and named at the end.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
failed=0
# The settings target saves a file on every run; on a memory file system its flushes cost nothing.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
shopt -s nullglob
targets=("$build"/fuzz-targets/*)
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "run-all: no fuzz targets in $build/fuzz-targets" >&2
    exit 1
fi
printf '%-28s %14s %10s  %s\n' target executions "exec/s" result
for target in "${targets[@]}"; do
    name=$(basename "$target")
    work="$build/fuzz-work/$name"
    mkdir -p "$work/corpus" "$work/artifacts"
    log="$work/log.txt"
    "$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/artifacts/" "$work/corpus" "$root/fuzz/corpus/$name" >"$log" 2>&1
    status=$?
    runs=$(awk '/stat::number_of_executed_units:/ {print $2}' "$log")
    rate=$(awk '/stat::average_exec_per_sec:/ {print $2}' "$log")
    result=ok
    if [[ $status -ne 0 ]]; then
        result="FAILED (see $log)"
        failed=1
    fi
    printf '%-28s %14s %10s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "$result"
done
exit $failed
