#!/usr/bin/env bash
# Installs what is missing, checks the sources, then builds and runs every test, optimised and under the
# sanitizers, and checks the Debian package. Flags go to CTest: `test.sh -R engine` runs the engine's tests alone.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
scripts/check.sh

for preset in release sanitize; do
    cmake --preset "$preset" -DBUILD_TESTING=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
done

# The package is made from the optimised build.
rm -f build/release/quorvel_*.deb
cmake --build --preset release --target package
scripts/check-package.sh build/release/quorvel_*.deb
appstreamcli validate --no-net packaging/games.quorvel.Quorvel.metainfo.xml
