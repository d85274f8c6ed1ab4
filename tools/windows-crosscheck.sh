#!/usr/bin/env bash
# Cross-builds for 64-bit Windows with mingw-w64 everything that needs no Qt (the help call with
# its CreateProcess start and the strict ANSI conversion, the help format library) and runs
# their test programs under Wine, headless, in a fresh Wine prefix that is removed afterwards.
#   tools/windows-crosscheck.sh [build folder, default build-windows-plain]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows-plain}

packages=(cmake ninja-build g++-mingw-w64-x86-64 wine wine64)

source tools/ci/packages.sh

require_packages "${packages[@]}"

# Console programs need no display. Mono and Gecko are not wanted, so Wine does not offer them.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kordex-wine.XXXXXX")
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

# One wineserver with its helper processes for all test programs, started here so that the
# helpers hold none of ctest's output pipes (ctest would wait for them to close).
wineserver -p
wine wineboot --init </dev/null >/dev/null 2>&1

# The build runs Windows programs too (the help files are made by the cross-built build tool).
cmake -S . -B "$build" -G Ninja -DKORDEX_WITH_QT=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
cmake --build "$build" --parallel

(cd "$build" && ctest --output-on-failure)

# The help files made by the Windows build tool must equal those of the native build, when
# there is one (.ci/run builds it first).
for helpFile in Kordex.pgl quirnal.pgl; do
    if [ -f "build/out/$helpFile" ]; then
        cmp "build/out/$helpFile" "$build/out/$helpFile"
        echo "$helpFile: the same as built natively"
    fi
done
