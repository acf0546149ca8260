#!/usr/bin/env bash
# Reproduces every figure of docs/performance.md: builds the Release
# benchmark folder, starts its own headless X server (and openbox, so the lab
# window is maximised as on a desktop), runs the benchmarks and prints a
# summary. Run from anywhere; results go to build-bench/bench-results/.
#
#   bench/run_benchmarks.sh [--quick] [--tool-only]
#
# --quick runs few repetitions: a smoke test, not figures to quote.
# --tool-only builds and measures the instructor's tool alone (section 4),
# without a display.
# Needs: libbenchmark-dev, xvfb, openbox (optional), dbus (dbus-run-session).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$here")"
build_dir="${BUILD_DIR:-$source_dir/build-bench}"
results="$build_dir/bench-results"

process_repetitions=41
class_repetitions=201
gbench_repetitions=25
tool_only=false
for argument in "$@"; do
    case "$argument" in
    --quick)
        process_repetitions=5
        class_repetitions=11
        gbench_repetitions=3
        ;;
    --tool-only) tool_only=true ;;
    *)
        echo "usage: $0 [--quick] [--tool-only]" >&2
        exit 2
        ;;
    esac
done

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if $tool_only; then
    cmake --build "$build_dir" --target make-roster bench-readings cylinder-lab-readings
else
    cmake --build "$build_dir" --target benchmarks cylinder-lab-readings
fi
rm -rf "$results"
mkdir -p "$results"
bench="$build_dir/bench"
tool="$build_dir/tool/cylinder-lab-readings"

{
    echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "cpus: $(nproc), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
    echo "memory: $(free -m | awk '/^Mem:/ {print $2 " MiB"}')"
    echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
} | tee "$results/machine.txt"

# --- 1. Picture decode -----------------------------------------------------
if ! $tool_only; then
    "$bench/bench-picture-decode" \
        --benchmark_repetitions="$gbench_repetitions" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_min_time=0.3 \
        --benchmark_report_aggregates_only=true \
        --benchmark_out="$results/gbench-decode.json" --benchmark_out_format=json
fi

# --- 4. The readings tool ----------------------------------------------------
export LC_ALL=C.UTF-8
"$bench/make-roster" 100000 > "$results/roster.txt"
"$bench/make-roster" 300 > "$results/class.txt"
# Every run writes to a file, so that moving the bytes out costs what it
# costs (into /dev/null it would cost nothing).
roster_cases=()
for format in grid csv json; do
    "$tool" --format="$format" < "$results/roster.txt" > "$results/readings.$format"
    roster_cases+=(--case "roster-$format=$tool --format=$format"
                   --stdin "roster-$format=$results/roster.txt" --stdout "roster-$format=$results/out.tmp")
done
python3 "$here/interleave.py" --repetitions "$process_repetitions" --json "$results/tool.json" \
    "${roster_cases[@]}"

# A class beside the tool's own start and exit, which --version is.
python3 "$here/interleave.py" --repetitions "$class_repetitions" --json "$results/class.json" \
    --case "class-grid=$tool" \
    --stdin "class-grid=$results/class.txt" --stdout "class-grid=$results/out.tmp" \
    --case "class-csv=$tool --format=csv" \
    --stdin "class-csv=$results/class.txt" --stdout "class-csv=$results/out.tmp" \
    --case "version=$tool --version" --stdout "version=$results/out.tmp"
rm -f "$results/out.tmp"

"$bench/bench-readings" \
    --benchmark_repetitions="$gbench_repetitions" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/gbench-readings.json" --benchmark_out_format=json

if $tool_only; then
    echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$results/machine.txt"
    python3 "$here/summarize.py" "$results"
    exit 0
fi

# --- 2, 3. Start-up and button press, on a headless X server -----------------
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

display=90
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ -e "/tmp/.X11-unix/X$display" ]] && break
    sleep 0.1
done
export DISPLAY=":$display"
if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
fi

# A session bus as on a desktop: without one every Qt program spends its
# start-up trying to launch one.
dbus-run-session -- python3 "$here/interleave.py" \
    --repetitions "$process_repetitions" --json "$results/startup.json" \
    --capture program --capture bare \
    --case "program=$bench/startup-probe-program" \
    --case "bare=$bench/startup-probe-bare" 2> >(grep -v -e XDG_RUNTIME_DIR -e 'fd limit' >&2)

dbus-run-session -- python3 "$here/interleave.py" \
    --repetitions "$process_repetitions" --json "$results/button.json" \
    --capture button \
    --case "button=$bench/button-press-probe" 2> >(grep -v -e XDG_RUNTIME_DIR -e 'fd limit' >&2)

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$results/machine.txt"
python3 "$here/summarize.py" "$results"
