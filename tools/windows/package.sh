#!/usr/bin/env bash
# Makes the installer (NSIS, packaging/windows/installer.nsi) and the zip of the Windows build's
# folder (tools/windows/build.sh), beside it in the build folder:
#   <build>/Kordex-<version>-Setup.exe and <build>/Kordex-<version>.zip
#   tools/windows/package.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
folder="$build/Kordex"
[ -x "$folder/Kordex.exe" ] || { echo "no $folder/Kordex.exe: run tools/windows/build.sh first" >&2; exit 1; }
source tools/ci/packages.sh
require_packages nsis zip

version=$(sed -n 's/^project(Kordex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup="$build/Kordex-$version-Setup.exe"
archive="$build/Kordex-$version.zip"
rm -f "$setup" "$archive"
makensis -V2 -INPUTCHARSET UTF8 -DSOURCE="$folder" -DVERSION="$version" -DOUTFILE="$setup" \
    packaging/windows/installer.nsi
# The zip holds the folder itself, so that it unpacks into a folder of its own.
(cd "$build" && zip -q -r -X "$archive" Kordex)
echo "Installer: $setup"
echo "Zip: $archive"
