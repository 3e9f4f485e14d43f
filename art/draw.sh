#!/usr/bin/env bash
# Redraws every picture, or only those named, and installs what that needs.
# Usage: art/draw.sh [--draft] [--out DIR] [--sheet FILE] [--keep] [--list] [NAME or GLOB ...]
set -euo pipefail

art=$(cd "$(dirname "$0")" && pwd)
source "$art/packages.sh"
install_missing blender python3-numpy python3-scipy python3-pil python3-cairo fonts-lato

# With a fixed number of threads, sums are taken in the same order on every run.
export OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1
start="import sys; sys.dont_write_bytecode = True; sys.path.insert(0, sys.argv[sys.argv.index('--') + 1])
from pictures.runner import main; main(sys.argv[sys.argv.index('--') + 2:])"

# Blender chatters on standard output, so the runner reports on standard error.
exec nice -n 15 blender --background --factory-startup --threads 3 --python-exit-code 1 \
    --python-expr "$start" -- "$art" "$@" >/dev/null
