#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and UBSan) and runs all
# of them at once, each for the given number of seconds (default 25). Each starts from its seed
# corpus under tests/fuzz/corpus and keeps what it learns in <build>/corpus. A finding stops
# the run; its input lands in <build>/findings and belongs, once fixed, under
# tests/fuzz/regressions/<target>/ so every test run replays it.
#   tools/ci/fuzz.sh [seconds per target] [build folder, default build-fuzz]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${1:-25}
build=${2:-build-fuzz}

source tools/ci/packages.sh
require_packages clang-14 libclang-rt-14-dev libstemmer-dev

CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DKORDEX_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
cmake --build "$build" --parallel --target fuzzers

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/ci/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/findings" "$build/logs"
# Starts one target in the background.
startTarget() {
    local program=$1
    local target
    target=$(basename "$program")
    mkdir -p "$build/corpus/$target"
    local limits=(-timeout=10 -rss_limit_mb=4096)
    # The topic laid out and painted: no topic of up to a megabyte may take the viewer seconds
    # or hundreds of megabytes. Under ASan the fixed viewer takes up to 8 s and 530 MB for the
    # worst known (the regressions; ASan's allocator makes Qt's layout of 4,000 tables slow),
    # measured on a busy machine; before, 4,000 boxes took 15 s, one paragraph of 10,000 runs
    # over 20 s, 100 picture boxes over a gigabyte. It runs alone, after the others, so that
    # its time limit does not depend on how many cores they leave it.
    if [[ $target == fuzz_rtflayout ]]; then
        limits=(-timeout=15 -rss_limit_mb=1024 -max_len=1048576)
    fi
    local seeds=("tests/fuzz/corpus/$target")
    [[ -d tests/fuzz/regressions/$target ]] && seeds+=("tests/fuzz/regressions/$target")
    "$program" -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" \
        "$build/corpus/$target" "${seeds[@]}" \
        >"$build/logs/$target.log" 2>&1 &
    pids+=($!)
    targets+=("$target")
}

# Waits for every started target and notes its exit status.
statuses=()
waitForTargets() {
    local i
    for ((i = ${#statuses[@]}; i < ${#pids[@]}; i++)); do
        local status=0
        wait "${pids[$i]}" || status=$?
        statuses+=("$status")
    done
}

pids=()
targets=()
for program in "$build"/fuzz/fuzz_*; do
    [[ $(basename "$program") == fuzz_rtflayout ]] || startTarget "$program"
done
waitForTargets
if [[ -x $build/fuzz/fuzz_rtflayout ]]; then
    startTarget "$build/fuzz/fuzz_rtflayout"
    waitForTargets
fi

failed=0
for i in "${!pids[@]}"; do
    target=${targets[$i]}
    if [[ ${statuses[$i]} -eq 0 ]]; then
        runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" \
            | grep -o '[0-9]*$' || echo '?')
        echo "fuzz $target: clean, $runs inputs in ${seconds} s"
    else
        failed=1
        echo "fuzz $target: FINDING (log: $build/logs/$target.log)"
        grep -E 'broken:|ERROR:|SUMMARY:|Test unit written' "$build/logs/$target.log" || true
    fi
done
exit $failed
