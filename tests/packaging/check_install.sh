#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts every file where the desktop
# looks for it, and the installed tool runs.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
id=org.cylinderlab.CylinderLab
for file in bin/cylinder-lab bin/cylinder-lab-readings \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
    [[ -f "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
version="$("$prefix/bin/cylinder-lab-readings" --version)"
[[ "$version" == "cylinder-lab-readings 1.0.0.0" ]] || { echo "version: $version"; exit 1; }
echo "installed files complete"
