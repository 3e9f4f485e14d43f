#!/usr/bin/env bash
# Remakes assets/audio (every sound, or only those named) and checks the result.
# Usage: art/synthesise.sh [--spectrograms DIR] [NAME ...]
set -euo pipefail

missing=()
for package in python3-numpy python3-scipy python3-pil vorbis-tools; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y "${missing[@]}"
fi

# With one thread, sums are taken in the same order on every run.
export OMP_NUM_THREADS=1 OPENBLAS_NUM_THREADS=1
exec /usr/bin/python3 -B "$(dirname "$0")/sounds/synthesise.py" "$@"
