#!/usr/bin/env bash
# Reproduces every figure of docs/performance.md: builds the Release
# benchmark folder, starts its own headless X server (and openbox, so the lab
# window is maximised as on a desktop), runs the benchmarks and prints a
# summary. Run from anywhere; results go to build-bench/bench-results/.
#
#   bench/run_benchmarks.sh [--quick]
#
# --quick runs few repetitions: a smoke test, not figures to quote.
# Needs: libbenchmark-dev, xvfb, openbox (optional), dbus (dbus-run-session).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$here")"
build_dir="${BUILD_DIR:-$source_dir/build-bench}"
results="$build_dir/bench-results"

process_repetitions=41
gbench_repetitions=25
if [[ "${1:-}" == "--quick" ]]; then
    process_repetitions=5
    gbench_repetitions=3
fi

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target benchmarks cylinder-lab-readings
mkdir -p "$results"
bench="$build_dir/bench"
tool="$build_dir/cli/cylinder-lab-readings"

{
    echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "cpus: $(nproc), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
    echo "memory: $(free -m | awk '/^Mem:/ {print $2 " MiB"}')"
    echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
} | tee "$results/machine.txt"

# --- 1. Picture decode -----------------------------------------------------
"$bench/bench-picture-decode" \
    --benchmark_repetitions="$gbench_repetitions" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.3 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/gbench-decode.json" --benchmark_out_format=json

# --- 4. The readings tool ----------------------------------------------------
export LC_ALL=C.UTF-8
"$bench/make-roster" 100000 > "$results/roster.txt"
tool_cases=()
for format in grid csv json; do
    "$tool" --format="$format" < "$results/roster.txt" > "$results/readings.$format"
    # Both write to a file, so that moving the bytes out costs what it costs
    # (into /dev/null it would cost nothing).
    tool_cases+=(--case "tool-$format=$tool --format=$format"
                 --stdin "tool-$format=$results/roster.txt" --stdout "tool-$format=$results/out.tmp"
                 --case "floor-$format=$bench/write-same-bytes $results/readings.$format"
                 --stdin "floor-$format=$results/roster.txt" --stdout "floor-$format=$results/out.tmp")
done
# The tool writes a long roster on several threads: the csv again with one
# processor allowed, as on a machine that has no other free.
tool_cases+=(--case "tool-csv-one-cpu=$(command -v taskset) -c 0 $tool --format=csv"
             --stdin "tool-csv-one-cpu=$results/roster.txt" --stdout "tool-csv-one-cpu=$results/out.tmp")
python3 "$here/interleave.py" --repetitions "$process_repetitions" --json "$results/tool.json" \
    "${tool_cases[@]}"
rm -f "$results/out.tmp"

"$bench/bench-readings" \
    --benchmark_repetitions="$gbench_repetitions" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/gbench-readings.json" --benchmark_out_format=json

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
