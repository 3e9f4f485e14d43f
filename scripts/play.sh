#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the flags given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release

"$root/scripts/setup.sh" play
[[ -f $build/build.ninja ]] || cmake -S "$root" --preset release -DBUILD_TESTING=OFF
cmake --build "$build" --target quorvel
exec "$build/quorvel" "$@"
