#!/usr/bin/env bash
# Checks the Debian package given: lintian finds no error or warning in it, no missing hardening at any level
# and none of the faults below, and every manual page in it has a FILES section.
set -euo pipefail

package=$1
# Any missing hardening, whatever level lintian gives it, and what lintian only mentions but Debian's own
# programs never have.
refused_tags='hardening-\S+|binary-has-unneeded-section'

status=0
# Every level is shown, overridden tags too, so that the refused ones are there to be found.
report=$(lintian --fail-on error,warning --display-info --pedantic --display-experimental --show-overrides \
    "$package") || {
    echo "error: lintian finds an error or a warning in the package" >&2
    status=1
}
printf '%s\n' "$report"
while read -r tag; do
    echo "error: the package has $tag" >&2
    status=1
done < <(grep -oP "^\w: \S+: \K($refused_tags)(?= |$)" <<<"$report" | sort -u)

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
