#!/usr/bin/env bash
# The whole Windows build: installs what is missing, builds Qt for Windows once (cached outside
# the checkout, tools/windows/build-qt.sh), cross-builds the programs, the build tool and both
# help files against it, lays out the folder users get in <build>/Kordex, as windeployqt lays
# it out, and makes the installer and the zip of it (tools/windows/package.sh). The build's own
# tools (icons, help files) run under Wine.
#   tools/windows/build.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}

source tools/ci/packages.sh
source tools/windows/wine.sh
require_packages cmake ninja-build g++-mingw-w64-x86-64 wine wine64 qt6-base-dev \
    qt6-base-dev-tools qt6-translations-l10n dpkg-dev make gcc libstemmer-dev

qt=$(tools/windows/build-qt.sh)
stemmer=$(tools/windows/build-stemmer.sh)
startWine "$qt"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DKORDEX_QT_WINDOWS="$qt" \
    -DKORDEX_WINDOWS_LIBRARIES="$stemmer" -DBUILD_TESTING=OFF
cmake --build "$build" --parallel
rm -rf "$build/Kordex"
cmake --install "$build" --prefix "$build/Kordex"
tools/windows/package.sh "$build"
echo "Windows build: $build/Kordex"
