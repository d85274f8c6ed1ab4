#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (mingw-w64) from Debian's own source package of the Qt version
# the Linux build uses, once, into a cache folder outside the checkout, and prints that folder.
# Only qtbase, only what the programs use: Core, Gui, Widgets, Network, PrintSupport, Test and
# the Windows platform plug-in (no examples, tests, SQL or D-Bus). Desktop OpenGL stays on, as
# Qt 6.4's Windows plug-in does not build without it; Debian's source lacks the tablet header
# wintab.h, so tablet events are off. The host tools (moc, rcc, uic) are Debian's own.
# A cache folder is only ever taken whole: the build installs into a folder of its own, which
# is renamed into place once it is complete.
#   tools/windows/build-qt.sh        (cache: KORDEX_WINDOWS_CACHE, default ~/.cache/kordex)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/ci/packages.sh
require_packages cmake ninja-build dpkg-dev g++-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools

source tools/windows/debian-source.sh
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=$(upstreamVersion qt6-base-dev)
startCachedBuild "qt-$upstream-mingw64" "$version"

# Qt builds without running what it builds: no emulator.
configureQt() {
    local source
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source" ] || { echo "the source package was not unpacked" >&2; exit 1; }
    cmake -S "$source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DKORDEX_WINDOWS_SHARED_RUNTIME=ON \
        -DKORDEX_WINE=KORDEX_WINE-NOTFOUND \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix.partial" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_tabletevent=OFF -DINPUT_opengl=desktop \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF \
        -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF
}

started=$SECONDS
fetchDebianSource "qt6-base=$version" "$work"
configureQt
cmake --build "$work/build" --parallel "$(nproc)"
cmake --install "$work/build"
echo "Qt $upstream for Windows built in $((SECONDS - started)) s: $prefix"
finishCachedBuild
