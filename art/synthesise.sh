#!/usr/bin/env bash
# Remakes assets/audio (every sound, or only those named) and checks the result.
# Usage: art/synthesise.sh [--spectrograms DIR] [NAME ...]
set -euo pipefail

art=$(cd "$(dirname "$0")" && pwd)
source "$art/packages.sh"
install_missing python3-numpy python3-scipy python3-pil vorbis-tools

# With one thread, sums are taken in the same order on every run.
export OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1
exec /usr/bin/python3 -B "$art/sounds/synthesise.py" "$@"
