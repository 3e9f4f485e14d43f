#!/usr/bin/env bash
# Checks the Debian package given: lintian finds no error or warning in it, no missing hardening at any level
# and none of the faults below, every manual page in it has a FILES section, and every path that its documents
# name is where they say.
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
# A path in backquotes, outside the player's own folders, names an installed file in full.
# shellcheck disable=SC2016 # the $ is a letter here, not an expansion
named_path='`\K[^`$~\s]*/[^`\s]*(?=`)'
for document in "$contents"/usr/share/doc/quorvel/*.md; do
    while read -r path; do
        if [[ $path != /* || ! -e $contents$path ]]; then
            echo "error: ${document#"$contents"} names $path, which the package does not install" >&2
            status=1
        fi
    done < <(grep -oP "$named_path" "$document" | grep -v '://' | sort -u)
done
exit "$status"
