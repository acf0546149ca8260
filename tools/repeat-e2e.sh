#!/usr/bin/env bash
# Runs the end-to-end tests again and again, every other round with one core
# kept busy, and stops at the first failure.
#
#   tools/repeat-e2e.sh [ROUNDS] [BUILD-FOLDER]     (defaults: 50, build-release)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
rounds="${1:-50}"
build="${2:-build-release}"

busy_pid=""
stop_busy() {
    if [[ -n "$busy_pid" ]]; then
        kill "$busy_pid" 2>/dev/null || true
        wait "$busy_pid" 2>/dev/null || true
        busy_pid=""
    fi
}
trap stop_busy EXIT

passed=0
busy_rounds=0
for ((round = 1; round <= rounds; round++)); do
    if ((round % 2 == 0)); then
        sh -c 'while :; do :; done' &
        busy_pid=$!
        busy_rounds=$((busy_rounds + 1))
    fi
    if ! ctest --test-dir "$build" -L e2e --output-on-failure > "$build/e2e-round.log" 2>&1; then
        cat "$build/e2e-round.log"
        echo "round $round failed after $passed passed rounds"
        exit 1
    fi
    stop_busy
    passed=$((passed + 1))
    echo "round $round passed"
done
echo "$passed rounds of the end-to-end tests passed in a row ($busy_rounds with a core kept busy)"
