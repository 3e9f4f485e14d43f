#!/usr/bin/env bash
# Runs clang-tidy on the game and its tools, or on the sources whose paths match the patterns given.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
# clang-tidy cannot read GCC's precompiled headers, so it gets compile commands of its own.
cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING
run-clang-tidy -quiet -p build/tidy -j "${JOBS:-$(nproc)}" "${@:-$PWD/(src|tools)/}" 2>&1 |
    sed -E '/^clang-tidy| generated\.$/d'
