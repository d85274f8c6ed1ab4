#!/usr/bin/env bash
# Installs the build into a temporary prefix (a folder with a blank in its name) and starts both
# programs from there as a user would, through their launchers, on a virtual X display: the
# editor's start-up checks pass, and F1 in each main window starts the help viewer installed
# beside the program on its installed help file. The installed viewer is replaced by the
# stand-in, which records how it was started.
#   installtest.sh <build folder> <stand-in viewer>
set -euo pipefail
build=$1
standin=$2

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (packages xvfb, xdotool)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kordex install.XXXXXX")
prefix="$work/usr"
started=()
cleanup() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log"
    fail "cmake --install"
}

programDir="$prefix/lib/kordex"
for file in bin/kordex bin/quirnal lib/kordex/Kordex lib/kordex/Quirnal lib/kordex/pagelorn \
    lib/kordex/Kordex.pgl lib/kordex/quirnal.pgl \
    share/applications/kordex.desktop share/applications/quirnal.desktop; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
    for icon in kordex quirnal; do
        [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] \
            || fail "icon $icon at $size is not installed"
    done
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop entries"
fi

cp "$standin" "$programDir/pagelorn"
log="$programDir/pagelorn-calls.log"

# -noreset: the server does not start over when the first program has closed, which would
# refuse the next program's connection for a moment.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
# A user of its own, as on a first start: nothing read from or left in the caller's home.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

# Starts a program through its launcher, presses F1 in its window and waits for the viewer's
# record. The watchdogs keep a program that never shows a window from hanging the test.
pressF1In() {
    local command=$1 expected=$2
    : >"$log"
    "$prefix/bin/$command" >"$work/$command.out" 2>&1 &
    local pid=$!
    started+=("$pid")
    # xdotool gives up on an X error, such as a window that closes while it looks at it: ask
    # again until the program's window shows.
    local window=""
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.2
    done
    if [ -z "$window" ]; then
        local state="has ended"
        kill -0 "$pid" 2>/dev/null && state="is running"
        fail "$command showed no window; it $state and wrote: $(cat "$work/$command.out")"
    fi
    kill -0 "$pid" 2>/dev/null || fail "$command ended after its start"
    xdotool windowfocus --sync "$window"
    # A key pressed before the window has taken the focus is lost: press again until the
    # viewer has been started, and look at the first start only.
    for _ in $(seq 20); do
        xdotool key F1
        for _ in $(seq 15); do
            [ -s "$log" ] && break 2
            sleep 0.1
        done
    done
    local record
    record=$(head -n 1 "$log")
    [ "$record" = "$expected" ] || fail "$command: F1 started the viewer with '$record', expected '$expected'"
    kill "$pid"
    echo "$command: F1 reached the installed viewer"
}

pressF1In kordex "$programDir/Kordex.pgl, Inhalt"
pressF1In quirnal "$programDir/quirnal.pgl, Inhalt"
