#!/usr/bin/env bash
# Makes the Debian package from a build folder (default build/, built first) and checks it with
# Debian's own tools: lintian on the package, with no error and no warning; appstreamcli on the
# AppStream metadata and desktop-file-validate on the desktop entries, both as the package holds
# them. The packages are left in <build folder>/packages.
#   tools/ci/package.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/ci/packages.sh
require_packages dpkg-dev lintian appstream desktop-file-utils

build=$(realpath "${1:-build}")
packages="$build/packages"
cmake --build "$build" --parallel 4
rm -rf "$packages"
(cd "$build" && cpack -G DEB -B "$packages")
rm -rf "$packages/_CPack_Packages"
package=$(ls "$packages"/kordex_*.deb)

contents=$(mktemp -d "${TMPDIR:-/tmp}/kordex package.XXXXXX")
trap 'rm -rf "$contents"' EXIT
dpkg-deb --extract "$package" "$contents"

echo "== lintian $(basename "$package")"
lintian --fail-on error,warning --info "$package"

echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$contents"/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$contents"

echo "== desktop-file-validate"
desktop-file-validate "$contents"/usr/share/applications/*.desktop

echo "Packages checked: $(ls "$packages")"
