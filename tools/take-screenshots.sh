#!/usr/bin/env bash
# Screenshots of the real program for the documentation, taken by the
# end-to-end test on a headless X server: the name window, the lab window
# after a Cyrillic name was typed, and its reading window on both instruments
# at that student's readings, with the hint shown, and a practice task
# answered wrong, with its diagnosis, on a large and a small screen.
#
#   tools/take-screenshots.sh [BUILD-FOLDER]     (default: build-release)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build-release}"
run() {
    dbus-run-session -- /usr/bin/python3 tests/e2e/e2e_test.py \
        --program "$build/desktop/app/cylinder-lab" --tool "$build/tool/cylinder-lab-readings" "$@"
}
run --case name-window-first --screen 1280x720 --screenshot docs/name-window.png
run --case lab --screen 1366x768 --screenshot docs/lab-window-1366x768.png
run --case lab --screen 1920x1080 --screenshot docs/lab-window.png
dbus-run-session -- /usr/bin/python3 tests/e2e/reading_window_test.py \
    --program "$build/desktop/app/cylinder-lab" --case screenshots --screen 1920x1080 --screenshot-dir docs
for screen in 1920x1080 800x600; do
    dbus-run-session -- /usr/bin/python3 tests/e2e/reading_window_test.py \
        --program "$build/desktop/app/cylinder-lab" --case practice-screenshot --screen "$screen" \
        --screenshot "docs/reading-practice-$screen.png"
done
