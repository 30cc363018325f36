#!/usr/bin/env bash
# Throughput of `brasswick table sine 0 360` (21,601 rows) beside a plain
# C++ program that computes the same sines and logarithms with <cmath> and
# writes as many characters with std::to_chars (bench/table/plain_table.cpp,
# built with the same compiler and -O2), in the calculator's extended
# precision and, for comparison, in doubles. Prints a Markdown table of the
# median and the fastest run of each.
#
#   bench/table/run.sh [BUILD_DIR]
#
# BUILD_DIR (default build-perf in the source tree) is configured as a Ninja
# RelWithDebInfo build when it has no CMake cache yet. ROUNDS, RUNS (per
# round) and WARMUP in the environment change the counts. Exit status 0 when
# the calculator's fastest run takes at most 1.5 times the extended-precision
# program's, 3 when not, 1 on error.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="${1:-$source_dir/build-perf}"
rounds="${ROUNDS:-10}"
runs="${RUNS:-10}"
warmup="${WARMUP:-3}"

# hyperfine, and the build to measure.
. "$source_dir/bench/perf_build.sh"
ninja -C "$build_dir" brasswick > /dev/null
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
"$compiler" -std=c++20 -O2 -fPIE -static-pie "$source_dir/bench/table/plain_table.cpp" \
  -o "$build_dir/plain-table"

brasswick="$build_dir/brasswick"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=C.UTF-8 "$brasswick" table sine 0 360 > "$work/table.txt"
rows=$(($(wc -l < "$work/table.txt") - 1))
chars=$(LC_ALL=C.UTF-8 wc -m < "$work/table.txt")
heading=$(($(head -n 1 "$work/table.txt" | LC_ALL=C.UTF-8 wc -m)))
row_chars=$(((chars - heading + rows / 2) / rows))
plain="$build_dir/plain-table $rows $row_chars $heading"

# Short rounds of each program in turn, so that a change in the machine's
# load falls on all of them alike; the times of all rounds are pooled.
for round in $(seq "$rounds"); do
  LC_ALL=C.UTF-8 hyperfine -N --style none --warmup "$warmup" --runs "$runs" \
    --export-json "$work/round-$round.json" \
    "$brasswick table sine 0 360" "$plain" "$plain --double" > /dev/null 2>&1
done

python3 - "$work" "$rows" "$chars" "$($plain | wc -m)" <<'PY'
import glob, json, statistics, sys
rows, chars, plain_chars = sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
times = [[], [], []]
for path in glob.glob(sys.argv[1] + "/round-*.json"):
    for i, result in enumerate(json.load(open(path))["results"]):
        times[i] += result["times"]
median = [statistics.median(t) * 1000 for t in times]
fastest = [min(t) * 1000 for t in times]
print(f"`brasswick table sine 0 360`: {rows} rows, {chars} characters "
      f"(the plain program: {plain_chars}); {len(times[0])} runs of each\n")
print("| program | median | ratio | fastest run | ratio |")
print("| --- | ---: | ---: | ---: | ---: |")
names = ["brasswick", "plain C++, extended precision", "plain C++, doubles"]
for i, name in enumerate(names):
    ratios = ("", "") if i == 0 else (f"{median[0] / median[i]:.2f}x", f"{fastest[0] / fastest[i]:.2f}x")
    print(f"| {name} | {median[i]:.1f} ms | {ratios[0]} | {fastest[i]:.1f} ms | {ratios[1]} |")
# The bound is on the fastest runs, which a loaded machine disturbs least,
# against the program that computes the same extended-precision sines.
sys.exit(0 if fastest[0] <= 1.5 * fastest[1] else 3)
PY
