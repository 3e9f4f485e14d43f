#!/usr/bin/env bash
# Installs what is missing, then runs all the fuzzers side by side: `fuzz.sh [seconds]`, ten minutes by default.
# A finding is left in build/fuzz; once it is mended, it belongs among the seeds in tests/fuzz/seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}

scripts/setup.sh fuzz
cmake --preset fuzz -DBUILD_TESTING=ON
cmake --build --preset fuzz

declare -A runs
for seeds in tests/fuzz/seeds/*; do
    target=$(basename "$seeds")
    mkdir -p "build/fuzz/corpus/$target"
    "build/fuzz/fuzz-$target" -max_total_time="$seconds" -timeout=30 -dict=tests/fuzz/json.dict \
        -artifact_prefix="build/fuzz/$target-" "build/fuzz/corpus/$target" "$seeds" 2>"build/fuzz/$target.log" &
    runs[$target]=$!
done

status=0
for target in "${!runs[@]}"; do
    if wait "${runs[$target]}"; then
        echo "$target: no finding. $(tail -n 1 "build/fuzz/$target.log")"
    else
        tail -n 60 "build/fuzz/$target.log" >&2
        status=1
    fi
done
exit $status
