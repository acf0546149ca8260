#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts every file where the desktop
# looks for it, and the installed tool runs.
#
#   check_install.sh BUILD_DIR VERSION APP_ID "ICON SIZES"
set -euo pipefail
build="$1"
version="$2"
id="$3"
read -r -a sizes <<< "$4"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
icons=()
for size in "${sizes[@]}"; do
    icons+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in bin/cylinder-lab bin/cylinder-lab-readings \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/doc/cylinder-lab/copyright share/doc/cylinder-lab/changelog.gz \
    "${icons[@]}"; do
    [[ -f "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
shown="$("$prefix/bin/cylinder-lab-readings" --version)"
[[ "$shown" == "cylinder-lab-readings $version" ]] || { echo "version: $shown"; exit 1; }
zcat "$prefix/share/doc/cylinder-lab/changelog.gz" | head -n1 | grep -qF "cylinder-lab ($version)" ||
    { echo "changelog does not start with this version"; exit 1; }
echo "installed files complete"
