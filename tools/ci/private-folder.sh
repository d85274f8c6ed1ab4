#!/usr/bin/env bash
# Runs the editor's fault tests once more from a copy of the build in a folder that only its
# owner may enter, as a checkout in root's home folder is (mode 0700): what a test starts
# while a fault is in force must still be reachable from there.
#   tools/ci/private-folder.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
tests="$build/tests-bin/tst_editorfaults"
[ -x "$tests/tst_editorfaults" ] || { echo "no $tests/tst_editorfaults: build first" >&2; exit 1; }

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
chmod 0700 "$private"
mkdir -p "$private/checkout/build"
cp -a "$tests" "$private/checkout/build/"
echo "== tst_editorfaults from $private/checkout (mode $(stat -c %a "$private"))"
QT_QPA_PLATFORM=offscreen "$private/checkout/build/tst_editorfaults/tst_editorfaults"
