#!/usr/bin/env bash
# Sets up a Debian 12 (bookworm) or 13 (trixie) machine for cylinder-lab,
# from a clean clone.
#
#   tools/setup.sh run    install what is missing, build, start the program
#   tools/setup.sh test   install what is missing, build, run the whole test suite
#
# Packages are installed with apt-get (through sudo when not root); those
# already installed are left alone.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

# Every name below exists under the same name in both releases; clang and
# libclang-rt-dev follow each release's default clang (14 and 19), and the
# format check uses clang-format-19, which both releases package.
#
# What the program's build and the program need (locales brings localedef,
# which builds the Russian locale the Russian manual page is made in).
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6dbus6 qt6-svg-dev libqt6svg6
    libjpeg62-turbo-dev libxcb1-dev libboost-dev libxlsxwriter-dev help2man gettext locales
    fonts-liberation fonts-dejavu-core fonts-urw-base35
)
# What the tests need besides: the test frameworks, a headless X server and
# a window manager, keyboard and mouse from outside, the accessibility bus,
# the reference JPEG decoder, the metadata validators, the package tools, the
# fuzzing compiler, the formatter with git, which lists the files it
# checks, and pdftoppm, which renders the web page's printed sheet.
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-xkb-utils x11-utils xdotool wmctrl openbox imagemagick
    dbus-daemon dbus-bin at-spi2-core gir1.2-atspi-2.0 python3 python3-gi python3-xlib
    python3-openpyxl bash-completion
    libjpeg-turbo-progs librsvg2-bin appstream desktop-file-utils dpkg-dev file rpm
    clang libclang-rt-dev clang-format-19 git poppler-utils strace
)
# What the web page's build and tests need: emscripten for the C++, node
# and npm for the TypeScript and the tests, Chromium to drive it in. A node
# from outside Debian's archive brings its own npm, which Debian's npm
# package would conflict with.
WEB_PACKAGES=(emscripten nodejs chromium)
if ! command -v npm >/dev/null; then
    WEB_PACKAGES+=(npm)
fi

usage() {
    echo "usage: tools/setup.sh run|test" >&2
    exit 2
}

check_release() {
    local id="" version=""
    if [[ -r /etc/os-release ]]; then
        id="$(. /etc/os-release && echo "${ID:-}")"
        version="$(. /etc/os-release && echo "${VERSION_ID:-}")"
    fi
    if [[ "$id" != debian || ! "$version" =~ ^(12|13)$ ]]; then
        echo "Note: made for Debian 12 and 13; this is ${id:-an unknown system} ${version}. Trying anyway." >&2
    fi
}

install_packages() {
    local missing=()
    for package in "$@"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null)" != ii* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    local sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

JOBS="$(nproc)"

# The builds are CMakePresets.json's, each in a folder of its own: program
# (build/), release (build-release/), sanitize (build-asan/), fuzz (build-fuzz/),
# web (build-web/).
build() { # preset
    cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$JOBS"
}

run_program() {
    build program
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
        cat >&2 <<'TEXT'
Built, but there is no display to open the windows on (neither DISPLAY nor
WAYLAND_DISPLAY is set). Run this command from a desktop session, or over
"ssh -X". To try it headless: xvfb-run -a build/desktop/app/cylinder-lab
The instructor's tool needs no display: build/tool/cylinder-lab-readings --help
TEXT
        exit 1
    fi
    exec build/desktop/app/cylinder-lab
}

run_tests() {
    # The Qt-free core and drawings, the platform glue, the tool and the
    # picture decoder again under AddressSanitizer and UndefinedBehaviorSanitizer.
    build sanitize
    ctest --preset sanitize --parallel "$JOBS"

    # A minute of each fuzz target from its seed corpus (clang, libFuzzer,
    # the same sanitizers); any finding fails the run.
    build fuzz
    fuzz/run_short_fuzz.sh build-fuzz 60

    # The build "tools/setup.sh run" makes, so that it keeps building.
    build program

    # The web page, its readings checked against that build's tool, driven
    # in Chromium.
    build web
    ctest --preset web

    # Everything, warnings as errors; its summary closes the run.
    build release
    ctest --preset release --parallel "$JOBS"
}

case "${1:-}" in
run | test) check_release ;;
esac
case "${1:-}" in
run)
    install_packages "${BUILD_PACKAGES[@]}"
    run_program
    ;;
test)
    install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    run_tests
    ;;
*) usage ;;
esac
