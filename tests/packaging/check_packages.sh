#!/usr/bin/env bash
# Builds the packages with CPack and checks what a user's package manager
# would see: name, version, dependencies and files; the .deb is unpacked into
# a scratch root and its tool run.
#
#   check_packages.sh BUILD_DIR VERSION APP_ID XLSX_LIBRARY
set -euo pipefail
build="$1"
version="$2"
id="$3"
# The xlsx library the tool was linked to: the packages must require it by
# the name the dynamic loader looks for (its SONAME), and the .deb the
# package this machine has it from, as dpkg-shlibdeps and rpm find them.
xlsx_library="$4"
xlsx_soname="$(objdump -p "$xlsx_library" | awk '$1 == "SONAME" { print $2 }')"
[[ -n "$xlsx_soname" ]] || { echo "$xlsx_library names no SONAME"; exit 1; }
xlsx_package="$(dpkg-query --search "$(realpath "$xlsx_library")" | cut -d: -f1)" ||
    { echo "no package owns $xlsx_library"; exit 1; }
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }

fail() { echo "$*"; exit 1; }

deb="$(ls "$work"/*.deb)"
[[ "$(dpkg-deb -f "$deb" Package)" == cylinder-lab ]] || fail "deb package name"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "deb version"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libjpeg62-turbo qt6-qpa-plugins \
    fonts-liberation fonts-dejavu-core fonts-urw-base35 "$xlsx_package"; do
    [[ "$depends" == *"$needed"* ]] || fail "deb does not depend on $needed: $depends"
done
files="$(dpkg-deb -c "$deb")"
for file in usr/bin/cylinder-lab usr/bin/cylinder-lab-readings \
    usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/48x48/apps/$id.png usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/doc/cylinder-lab/copyright usr/share/doc/cylinder-lab/changelog.gz \
    usr/share/man/man1/cylinder-lab-readings.1.gz \
    usr/share/man/ru/man1/cylinder-lab-readings.1.gz \
    usr/share/locale/ru/LC_MESSAGES/cylinder-lab-readings.mo \
    usr/share/bash-completion/completions/cylinder-lab-readings; do
    [[ "$files" == *"./$file"* ]] || fail "deb lacks $file"
done
dpkg-deb -x "$deb" "$work/unpacked"
[[ "$("$work/unpacked/usr/bin/cylinder-lab-readings" --version)" == "cylinder-lab-readings $version" ]] ||
    fail "unpacked tool"
"$work/unpacked/usr/bin/cylinder-lab-readings" --format=xlsx --output="$work/class.xlsx" "Петров Николай" ||
    fail "the unpacked tool writes no workbook"
[[ "$(head -c 2 "$work/class.xlsx")" == PK ]] || fail "the workbook is no zip archive"
grep -q '^License: Expat' "$work/unpacked/usr/share/doc/cylinder-lab/copyright" || fail "copyright"
"$here/check_hardening.sh" "$work/unpacked/usr/bin/cylinder-lab" "$work/unpacked/usr/bin/cylinder-lab-readings" ||
    fail "the packaged programs are not hardened"
echo "deb: $(basename "$deb"), depends: $depends"

if command -v rpmbuild > /dev/null; then
    rpm="$(ls "$work"/*.rpm)"
    [[ "$(rpm -qp --queryformat '%{VERSION}' "$rpm" 2>/dev/null)" == "$version" ]] || fail "rpm version"
    # Captured first: grep -q closing the pipe early would fail the pipeline.
    rpm_files="$(rpm -qpl "$rpm" 2>/dev/null)"
    rpm_requires="$(rpm -qp --requires "$rpm" 2>/dev/null)"
    grep -qx /usr/bin/cylinder-lab <<< "$rpm_files" || fail "rpm lacks the program"
    grep -q 'libQt6Widgets.so.6' <<< "$rpm_requires" || fail "rpm does not require Qt Widgets"
    grep -qF "$xlsx_soname" <<< "$rpm_requires" || fail "rpm does not require $xlsx_soname"
    echo "rpm: $(basename "$rpm")"
fi
