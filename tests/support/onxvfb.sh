#!/usr/bin/env bash
# Runs one test program on a virtual X display of its own and ends the display afterwards.
# Skips (exit code 77) where Xvfb or xdotool, with which such tests answer windows, is missing.
#   onxvfb.sh <program> [arguments...]
set -euo pipefail

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (packages xvfb, xdotool)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/onxvfb.XXXXXX")
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../../tools/ci/xvfb.sh"
startXvfb "$work/display"
server=$xvfbServer
unset WAYLAND_DISPLAY
"$@"
