#!/usr/bin/env bash
# Whole-process benchmarks of BRASSWICK: CPU while idle at the menu, start-up
# time and peak memory, each beside a minimal C++ program that writes the
# same first screen. Prints a Markdown table of the figures.
#
#   bench/process/run.sh [BUILD_DIR]
#
# BUILD_DIR (default build-perf in the source tree) is configured as a Ninja
# RelWithDebInfo build when it has no CMake cache yet; an existing one is
# used as it is, so its compiler and flags are the ones measured. RUNS,
# WARMUP, RSS_RUNS and IDLE_SECONDS in the environment change the counts.
# Exit status 0 when every bound holds, 3 when one is missed, 1 on error.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="${1:-$source_dir/build-perf}"

# hyperfine, and the build to measure.
. "$source_dir/bench/perf_build.sh"
timeout 900 ninja -C "$build_dir" brasswick > /dev/null

exec timeout -k 10 1800 python3 "$source_dir/bench/process/process_bench.py" "$build_dir"
