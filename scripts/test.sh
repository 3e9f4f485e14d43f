#!/usr/bin/env bash
# Installs what is missing, checks the sources, then builds and runs every test, optimised and under the
# sanitizers. Flags go to CTest: `test.sh -R engine` runs the engine's tests alone.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
scripts/check.sh

for preset in release sanitize; do
    cmake --preset "$preset" -DBUILD_TESTING=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
done
