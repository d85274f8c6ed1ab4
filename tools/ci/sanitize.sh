#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer in its own folder
# and runs every test there. Any report fails the run: UBSan stops at its first finding, ASan
# and LeakSanitizer end the process with an error.
#   tools/ci/sanitize.sh [build folder, default build-sanitize]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=${1:-build-sanitize}

# -O1 keeps the run quick while the stack traces stay readable; Debug keeps the assertions.
cmake -S . -B "$build" -G Ninja -DKORDEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
cmake --build "$build" --parallel

# Reports go to files, so that those of programs a test starts in the background (whose output
# the test may not show) are printed below too.
reports="$(cd "$build" && pwd)/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Not strict_string_checks: with it, strndup() counts as reading the whole C string, and Qt's
# xcb platform plugin (through libxkbcommon-x11) rightly passes strndup() an atom name that no
# NUL ends, which made the packaging test fail now and then under Xvfb.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$root/tools/ci/lsan.supp:print_suppressions=0"
cd "$build"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" || status=$?
for report in "$reports"/*; do
    [ -e "$report" ] || continue
    echo "== sanitizer report $report"
    cat "$report"
    status=1
done
exit $status
