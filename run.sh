#!/usr/bin/env bash
# Sets up a Debian 12 machine for this project, builds it and then either starts one of the
# programs or runs every test; or makes the Windows build (tools/windows/build.sh):
#   ./run.sh Kordex      ./run.sh Quirnal      ./run.sh test      ./run.sh windows
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-translations-l10n
    fonts-dejavu-core xvfb xdotool qt6-gtk-platformtheme desktop-file-utils perl dpkg-dev
    fonts-liberation2 fonts-liberation poppler-utils libstemmer-dev file)

source tools/ci/packages.sh

build() {
    cmake -S . -B build -G Ninja
    cmake --build build --parallel
}

target=${1:-Kordex}
if [ "$target" = windows ]; then
    exec tools/windows/build.sh
fi
require_packages "${packages[@]}"
build
case "$target" in
    test)
        cd build
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
        ;;
    Kordex | Quirnal)
        exec "build/out/$target"
        ;;
    *)
        echo "usage: ./run.sh Kordex | Quirnal | test | windows" >&2
        exit 2
        ;;
esac
