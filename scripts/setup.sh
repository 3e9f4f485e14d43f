#!/usr/bin/env bash
# Installs the packages that are missing: `setup.sh play` for building the game, `setup.sh test` for the tests
# too, `setup.sh fuzz` for the fuzzers as well.
set -euo pipefail

play_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev libbox2d-dev libsqlite3-dev
    nlohmann-json3-dev libcurl4-openssl-dev ca-certificates libnotify-dev libcli11-dev libfmt-dev
    libstb-dev libfreetype-dev libpng-dev fonts-lato fonts-dseg fonts-liberation2 help2man xdg-utils
)
test_packages=(
    libgtest-dev libgmock-dev libx11-dev ccache mold
    clang-format clang-tidy shellcheck desktop-file-utils appstream dpkg-dev file lintian
    nginx dunst dbus xvfb xauth xdotool libgl1 libgl1-mesa-dri
)
fuzz_packages=(clang libclang-rt-dev llvm)

case "${1:-test}" in
    play) wanted=("${play_packages[@]}") ;;
    test) wanted=("${play_packages[@]}" "${test_packages[@]}") ;;
    fuzz) wanted=("${play_packages[@]}" "${test_packages[@]}" "${fuzz_packages[@]}") ;;
    *)
        echo "usage: $0 [play|test|fuzz]" >&2
        exit 2
        ;;
esac

if ! command -v apt-get >/dev/null; then
    echo "Quorvel needs this system's equivalents of these Debian packages: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat '${db:Status-Status} ' "$package" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "Please run as root: apt-get install ${missing[*]}" >&2
    exit 1
fi

# The tests start their own web server and message bus. Debian would start both for the whole machine as it
# installs them, unless this file says no; an administrator's own policy is left alone.
policy=/usr/sbin/policy-rc.d
if [[ ! -e $policy ]]; then
    trap 'as_root rm -f "$policy"' EXIT
    printf '#!/bin/sh\nexit 101\n' | as_root install -m 755 /dev/stdin "$policy"
fi

had_web_server=$([[ -e /usr/sbin/nginx ]] && echo true || echo false)

echo "Installing ${missing[*]}"
as_root apt-get update -qq || echo "Going on with the package lists as they are." >&2
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

# Nor should the web server come up at the next boot, if it is here only for the tests.
if ! $had_web_server && [[ -e /usr/sbin/nginx ]]; then
    as_root update-rc.d nginx disable
fi
