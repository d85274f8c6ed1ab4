#!/usr/bin/env bash
# Walks pagelorn's accessibility tree over AT-SPI as a screen reader would (tools/ci/atspi_walk.py):
# pagelorn on the topic "Willkommen" of Kordex's help, on the xcb platform of a virtual display,
# inside a private session bus with its own accessibility bus, with a home and XDG folders of
# its own so that nothing of the user's is read or written. Fails on an unnamed control, a node
# of role "unknown", a title without the topic, a topic pane without its text, and, with caret
# browsing on (F7), a missing caret, links that are not links with names, or headings that are
# not headings with names.
#   tools/ci/atspi.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/ci/packages.sh
require_packages python3-pyatspi at-spi2-core dbus xvfb xdotool

build=$(realpath "${1:-build}")
viewer="$build/out/pagelorn"
helpFile="$build/out/Kordex.pgl"
topic="Willkommen"
topicSource="help/kordex/willkommen.rtf"
for file in "$viewer" "$helpFile"; do
    [ -e "$file" ] || { echo "no $file: build first (./run.sh test)" >&2; exit 1; }
done
# The walk ends itself after its own waits; this is the last resort should it hang all the same.
limit=90

work=$(mktemp -d "${TMPDIR:-/tmp}/atspi.XXXXXX")
server=""
session=""
cleanup() {
    # The session's process group holds the bus, the accessibility bus and its registry, the
    # walker and the viewer it started.
    if [ -n "$session" ]; then
        kill -TERM -- "-$session" 2>/dev/null || true
        for _ in $(seq 20); do
            kill -0 -- "-$session" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$session" 2>/dev/null || true
    fi
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/state" "$work/runtime"
chmod 0700 "$work/runtime"

source tools/ci/xvfb.sh
startXvfb "$work/display" -noreset
server=$xvfbServer

echo "== AT-SPI walk of $(basename "$viewer") on \"$topic\" ($(basename "$helpFile")), display :$(cat "$work/display")"
# timeout runs the session in a process group of its own, which it ends whole when the time is
# up, and which cleanup ends after a normal end too (the accessibility bus and its registry).
env -i PATH="$PATH" HOME="$work/home" LANG=C.UTF-8 \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
    DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    timeout -k 5 "$limit" dbus-run-session -- /usr/bin/python3 tools/ci/atspi_walk.py \
    "$viewer" "$helpFile" "$topic" "$topicSource" &
session=$!
status=0
wait "$session" || status=$?
[ "$status" -eq 124 ] && echo "AT-SPI walk: no end after $limit s, stopped" >&2
exit $status
