#!/usr/bin/env bash
# Sets up a Debian 12 machine for this project, builds it and then either starts one of the
# programs or runs every test:
#   ./run.sh Kordex      ./run.sh Quirnal      ./run.sh test
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-dejavu-core
    xvfb xdotool desktop-file-utils)

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja
    cmake --build build --parallel
}

target=${1:-Kordex}
install_missing_packages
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
        echo "usage: ./run.sh Kordex | Quirnal | test" >&2
        exit 2
        ;;
esac
