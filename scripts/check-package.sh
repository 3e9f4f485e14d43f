#!/usr/bin/env bash
# Checks the Debian package given: lintian finds no error in it and none of the faults below, and every manual
# page in it has a FILES section.
set -euo pipefail

package=$1
# lintian reports these only as information, but Debian's own programs have none of them.
refused_tags=(hardening-no-bindnow hardening-no-fortify-functions binary-has-unneeded-section)

status=0
report=$(lintian --fail-on error --display-info "$package") || status=1
printf '%s\n' "$report"
for tag in "${refused_tags[@]}"; do
    if grep -qE ": $tag( |$)" <<<"$report"; then
        echo "error: the package has $tag" >&2
        status=1
    fi
done

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb --extract "$package" "$contents"
for page in "$contents"/usr/share/man/man*/*; do
    if ! zcat "$page" | grep -q '^\.SH "\?FILES"\?$'; then
        echo "error: the manual page ${page#"$contents"} has no FILES section" >&2
        status=1
    fi
done
exit "$status"
