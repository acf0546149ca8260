#!/usr/bin/env bash
# A short libFuzzer run of every fuzz target, each on a scratch copy of its
# seed corpus with a fixed seed. Fails when any target finds anything: a
# crash, a sanitizer report, a leak, a broken invariant, a timeout or running
# out of memory. The inputs that did it are kept in BUILD/fuzz-findings/.
#
#   fuzz/run_short_fuzz.sh BUILD [SECONDS_PER_TARGET]
#
# BUILD is a clang build configured with -DCYLINDER_LAB_FUZZ=ON
# -DCYLINDER_LAB_SANITIZE=ON whose fuzz-targets target is built.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:?usage: fuzz/run_short_fuzz.sh BUILD [SECONDS_PER_TARGET]}" && pwd)"
SECONDS_PER_TARGET="${2:-60}"
TARGETS=(fuzz_jpeg_decoder fuzz_name_readings fuzz_readings_tool fuzz_result_check)

# A smaller quarantine keeps the allocation-heavy targets fast; use-after-free
# of recent blocks is still caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=5}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failed=()
for target in "${TARGETS[@]}"; do
    work="$scratch/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp "$ROOT/fuzz/corpus/$target/." "$work/corpus/" -R
    options=(-seed=1 -max_total_time="$SECONDS_PER_TARGET" -timeout=25 -rss_limit_mb=2048
             -print_final_stats=1 -artifact_prefix="$work/artifacts/")
    case "$target" in
    fuzz_jpeg_decoder) options+=(-max_len=4096) ;;
    fuzz_readings_tool) options+=(-dict="$ROOT/fuzz/readings_tool.dict") ;;
    fuzz_result_check) options+=(-dict="$ROOT/fuzz/result_check.dict") ;;
    esac

    echo "== $target: ${SECONDS_PER_TARGET} s"
    if "$BUILD/fuzz/$target" "${options[@]}" "$work/corpus" >"$work/log" 2>&1; then
        grep -E 'DONE +cov|^Done ' "$work/log" || true
    else
        echo "$target FOUND A PROBLEM; the end of its log:"
        tail -n 60 "$work/log"
        mkdir -p "$BUILD/fuzz-findings/$target"
        cp "$work/artifacts/." "$BUILD/fuzz-findings/$target/" -R
        echo "input kept in $BUILD/fuzz-findings/$target/"
        failed+=("$target")
    fi
done

if ((${#failed[@]} > 0)); then
    echo "fuzzing found problems in: ${failed[*]}"
    exit 1
fi
echo "fuzzing found nothing in ${#TARGETS[@]} targets"
