#!/usr/bin/env bash
# Time and memory of `brasswick book`: the 90 log-trig pages of 0 to 89
# degrees at 5 places, after the title and contents pages, as text and as a
# PDF, and the peak resident size of the program and of the PDF writer as
# the book grows (pages are written as they are made, so it stays flat).
# Prints a Markdown table.
#
#   bench/book/run.sh [BUILD_DIR]
#
# BUILD_DIR (default build-perf in the source tree) is configured as a Ninja
# RelWithDebInfo build when it has no CMake cache yet. RUNS and WARMUP in the
# environment change the counts. Exit status 0, or 1 on error (no bound is
# judged: the figures are for the README).
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="${1:-$source_dir/build-perf}"
runs="${RUNS:-30}"
warmup="${WARMUP:-3}"

# hyperfine, and the build to measure.
. "$source_dir/bench/perf_build.sh"
ninja -C "$build_dir" brasswick brasswick-pdf > /dev/null

brasswick="$build_dir/brasswick"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=C.UTF-8 hyperfine -N --style none --warmup "$warmup" --runs "$runs" \
  --export-json "$work/times.json" \
  "$brasswick book" "$brasswick book --pdf $work/book.pdf" > /dev/null 2>&1
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
"$compiler" -std=c++20 -O2 "$source_dir/bench/process/peak_rss.cpp" -o "$work/peak_rss"
for range in "0 0" "" "0 89 -s 0.1"; do
  # shellcheck disable=SC2086
  LC_ALL=C.UTF-8 "$brasswick" book $range > "$work/pages-${range// /_}.txt"
done
cp "$work/pages-.txt" "$work/book.txt"
# The PDF writer alone takes the pages with the book's end after them.
for pages in "$work"/pages-*.txt; do printf '\004' >> "$pages"; done

python3 - "$work" "$brasswick" "$runs" <<'PY'
import json, os, subprocess, sys
work, brasswick, runs = sys.argv[1], sys.argv[2], sys.argv[3]
writer = os.path.join(os.path.dirname(brasswick), "brasswick-pdf")

def peak_kib(program, input_file="/dev/null"):
    """Median peak resident size of five runs of one process."""
    out = subprocess.run([f"{work}/peak_rss", "5", "120", input_file, *program],
                         capture_output=True, text=True, check=True, env={"LC_ALL": "C.UTF-8"})
    sizes = sorted(int(line) for line in out.stdout.split())
    return sizes[len(sizes) // 2]

results = json.load(open(f"{work}/times.json"))["results"]
text_bytes = os.path.getsize(f"{work}/book.txt")
pdf_bytes = os.path.getsize(f"{work}/book.pdf")
print(f"`brasswick book` (0 to 89 degrees, 92 pages, 5 places); {runs} runs of each\n")
print("| output | mean ± σ | fastest run | size |")
print("| --- | ---: | ---: | ---: |")
for result, name, size in zip(results, ["text", "PDF"], [text_bytes, pdf_bytes]):
    print(f"| {name} | {result['mean'] * 1000:.1f} ± {result['stddev'] * 1000:.1f} ms | "
          f"{min(result['times']) * 1000:.1f} ms | {size / 1024:.0f} KiB |")
print("\nPeak resident size, median of 5 runs: brasswick writing text; brasswick with --pdf,")
print("the larger of it and the PDF writer it waits for; the PDF writer alone reading the same pages:\n")
print("| pages | brasswick, text | brasswick --pdf | brasswick-pdf |")
print("| --- | ---: | ---: | ---: |")
pdf = f"{work}/peak.pdf"
for label, words in [("3 (0 to 0 degrees)", ["0", "0"]), ("92 (0 to 89)", []),
                     ("902 (0 to 89, step 0.1')", ["0", "89", "-s", "0.1"])]:
    pages = f"{work}/pages-{'_'.join(words)}.txt"
    print(f"| {label} | {peak_kib([brasswick, 'book', *words])} KiB | "
          f"{peak_kib([brasswick, 'book', *words, '--pdf', pdf])} KiB | "
          f"{peak_kib([writer, pdf], pages)} KiB |")
PY
