#!/usr/bin/env bash
# The quick checks of the sources: formatting, the direction of includes, and these scripts.
set -euo pipefail
cd "$(dirname "$0")/.."

# The first folder in each line may include the others, and whatever those may include.
layers_used() {
    tr '\n' ' ' <src/CMakeLists.txt | grep -oP 'quorvel_layer\(\K\w+( +USES( +[a-z]\S*?(?=[ )]))+)?' | sed 's/USES//'
}

check_layers() {
    local -A reach
    local layer used other status=0
    while read -r layer used; do
        reach[$layer]=$layer
        for other in $used; do reach[$layer]+=${reach[$other]:+|${reach[$other]}}; done
        [[ -d src/$layer ]] || continue
        if grep -rnP "^#include \"(?!(${reach[$layer]})/)" "src/$layer"; then
            echo "error: $layer includes from a layer that it does not use" >&2
            status=1
        fi
    done < <(layers_used)
    return $status
}

find cmake src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror
check_layers
shellcheck scripts/*.sh .ci/run
