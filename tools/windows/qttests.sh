#!/usr/bin/env bash
# Cross-builds the test programs for 64-bit Windows against the cached Qt for Windows
# (tools/windows/build-qt.sh) and runs them with ctest under Wine, in a fresh Wine prefix, on a
# virtual display of their own. Tests that only Linux can run are left out of that build by
# their CMakeLists, each with its reason.
#   tools/windows/qttests.sh [build folder, default build-windows-tests] [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows-tests}
shift || true

source tools/ci/packages.sh
source tools/windows/wine.sh
source tools/ci/xvfb.sh
require_packages cmake ninja-build g++-mingw-w64-x86-64 wine wine64 xvfb qt6-base-dev \
    qt6-base-dev-tools qt6-translations-l10n dpkg-dev make gcc libstemmer-dev fonts-liberation \
    fonts-liberation2 fonts-dejavu-core

qt=$(tools/windows/build-qt.sh)
stemmer=$(tools/windows/build-stemmer.sh)
startWine "$qt"

# Wine draws its windows on X: a display of the run's own, ended with the Wine prefix.
startDisplay() {
    trap 'kill "${xvfbServer:-}" 2>/dev/null || true; stopWine' EXIT
    startXvfb "$WINEPREFIX/display"
}
startDisplay
# Wine hands no QT_ variable of the environment to Windows programs, but takes the user's
# environment from the prefix's registry.
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
# The offscreen plug-in on Windows does not ask the system for its fonts: it reads the font
# files of one folder (else Qt's own lib/fonts, which is not there) and finds no font at all.
# It gets the faces the Linux tests measure with (Liberation and DejaVu).
fonts="$WINEPREFIX/offscreen-fonts"
mkdir -p "$fonts"
ln -s /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/liberation/LiberationSansNarrow-*.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$fonts/"
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(winepath -w "$fonts")" /f >/dev/null 2>&1

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DKORDEX_QT_WINDOWS="$qt" \
    -DKORDEX_WINDOWS_LIBRARIES="$stemmer" -DBUILD_TESTING=ON
cmake --build "$build" --parallel

started=$SECONDS
# Now and then Wine fails to start a process when many start at once (a test program ends
# within 0.02 s without a line of output, or the stand-in viewer a test starts leaves no
# record). A test that fails in the parallel run is therefore run once more, alone; it counts
# as failed when it fails there too. The tests run again are named, so a test that fails
# only with company stays visible.
if ! (cd "$build" && ctest --output-on-failure --parallel "$(nproc)" "$@"); then
    echo "Run again alone, after failing in the parallel run:"
    (cd "$build" && ctest --rerun-failed --output-on-failure "$@")
fi
echo "Windows tests under Wine: $((SECONDS - started)) s"
