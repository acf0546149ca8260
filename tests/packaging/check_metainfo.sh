#!/usr/bin/env bash
# Validates the AppStream metadata. The project has no web site, so the
# metadata names no homepage: newer appstreamcli warn about that, and that
# one warning is allowed. Every other warning or error fails.
#
#   check_metainfo.sh METAINFO_FILE
set -uo pipefail
output="$(appstreamcli validate --no-net --explain "$1" 2>&1)"
status=$?
echo "$output"
((status == 0)) && exit 0
problems="$(grep -E '^[EW]: ' <<< "$output" | grep -vE ':~: url-homepage-missing$')"
if [[ -n "$problems" ]] || ! grep -qE '^[EW]: ' <<< "$output"; then
    exit 1
fi
echo "(only the missing homepage, which is allowed)"
