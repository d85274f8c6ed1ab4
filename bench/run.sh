#!/usr/bin/env bash
# Builds the programs and the benchmarks in release mode (folder build-bench) and prints the
# figures: start-up of Kordex, Quirnal and pagelorn against a minimal Qt program, the help
# viewer on a help file of 10,000 topics, and the editor's file operations on projects of
# 1,000 to 100,000 topics against a plain copy of the same bytes. Figures, not tests: they
# depend on the machine, the ratios much less.
#   bench/run.sh [start-up runs, default 21] [Google Benchmark options for the file operations]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
shift || true

source tools/ci/packages.sh
require_packages cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n \
    fonts-dejavu-core libbenchmark-dev

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORDEX_BENCH=ON -DBUILD_TESTING=OFF
cmake --build "$build" --parallel
out=$PWD/$build/out
bench=$PWD/$build/bench

data=$(mktemp -d "${TMPDIR:-/tmp}/kordex-bench.XXXXXX")
trap 'rm -rf "$data"' EXIT
{ read -r bigHelp; read -r bigTopic; } < <("$bench/helpfilemaker" "$data/help" 10000)

echo
echo "== Start-up to the first window shown (and the help viewer on a large help file)"
"$bench/startup" "$runs" "$bench/libstartupprobe.so" \
    "minimal Qt:minimal:$bench/minimalqt" \
    "minimal+text:minimalText:$bench/minimaltext" \
    "Kordex:frmHaupt:$out/Kordex" \
    "Quirnal:frmHaupt:$out/Quirnal" \
    "pagelorn:frmHilfe:$out/pagelorn:$out/Kordex.pgl, Inhalt" \
    "pagelorn 10k:frmHilfe:$out/pagelorn:$bigHelp, $bigTopic"

echo
echo "== The editor's file operations"
"$bench/fileops" "$@"
