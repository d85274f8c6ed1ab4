#!/usr/bin/env bash
# Installs the build into a temporary root (a folder with a blank in its name) and starts the
# programs from there as a user would, on a virtual X display: the installed help viewer opens
# its help file, the editor's start-up checks pass, and F1 in each main window, started through
# its launcher, starts the help viewer installed beside the program on its installed help file.
# For that the installed viewer is then replaced by the stand-in, which records how it was
# started.
#   installtest.sh cmake <build folder> <stand-in viewer>
#       installs with cmake --install into <root>/usr
#   installtest.sh deb <build folder> <stand-in viewer>
#       makes the Debian package with cpack and installs it with dpkg into a fresh root whose
#       package database is a copy of this system's, so that dpkg checks the package's
#       dependencies against what is installed here, where the programs take their libraries
set -euo pipefail
method=$1
build=$2
standin=$3

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (packages xvfb, xdotool)"
done
if [ "$method" = deb ]; then
    command -v dpkg-shlibdeps >/dev/null || skip "dpkg-shlibdeps is not installed (package dpkg-dev)"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kordex install.XXXXXX")
root="$work/root"
prefix="$root/usr"
started=()
cleanup() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# To standard error, so that a failure inside a command substitution shows too.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a step quietly and shows what it wrote only when it fails.
quietly() {
    local what=$1
    shift
    "$@" >"$work/step.log" 2>&1 || {
        cat "$work/step.log"
        fail "$what"
    }
}

installWithCmake() {
    quietly "cmake --install" cmake --install "$build" --prefix "$prefix"
}

installPackage() {
    quietly "cpack" cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/packages"
    local package
    package=$(ls "$work"/packages/kordex_*.deb)
    local admin="$root/var/lib/dpkg"
    mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
    cp /var/lib/dpkg/status "$admin/status"
    : >"$admin/available"
    # dpkg looks for ldconfig and friends on the PATH, which an ordinary user's may lack.
    PATH="$PATH:/usr/sbin:/sbin" quietly "dpkg --install" \
        dpkg --root="$root" --log=/dev/null --force-not-root --no-triggers --install "$package"
    dpkg-query --admindir="$admin" -W -f='${Status}' kordex | grep -q 'install ok installed' \
        || fail "dpkg does not list kordex as installed"
}

case "$method" in
    cmake) installWithCmake ;;
    deb) installPackage ;;
    *) fail "unknown install method '$method'" ;;
esac

programDir="$prefix/lib/kordex"
for file in bin/kordex bin/quirnal lib/kordex/Kordex lib/kordex/Quirnal lib/kordex/pagelorn \
    lib/kordex/Kordex.pgl lib/kordex/quirnal.pgl \
    share/applications/kordex.desktop share/applications/quirnal.desktop \
    share/metainfo/org.example.kordex.metainfo.xml share/metainfo/org.example.quirnal.metainfo.xml \
    share/man/man1/kordex.1.gz share/man/man1/quirnal.1.gz share/man/man1/pagelorn.1.gz \
    share/doc/kordex/copyright share/doc/kordex/changelog.gz; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
    for icon in kordex quirnal; do
        [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] \
            || fail "icon $icon at $size is not installed"
    done
done
# The name line, which whatis and apropos read, in the section they look for.
for page in kordex quirnal pagelorn; do
    zcat "$prefix/share/man/man1/$page.1.gz" | grep -A2 '^\.SH "BEZEICHNUNG"' \
        | grep -q "^$page \\\\- " || fail "the manual page of $page has no name line"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop entries"
fi
if [ "$method" = deb ]; then
    for program in Kordex Quirnal pagelorn; do
        if readelf --section-headers "$programDir/$program" | grep -q '\.debug_info'; then
            fail "$program in the package still holds its debug data"
        fi
    done
fi

# -noreset: the server does not start over when the first program has closed, which would
# refuse the next program's connection for a moment.
source "$(dirname "$0")/../../tools/ci/xvfb.sh"
startXvfb "$work/display" -noreset || fail "Xvfb did not start"
started+=("$xvfbServer")
export QT_QPA_PLATFORM=xcb
# A user of its own, as on a first start: nothing read from or left in the caller's home.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

# Waits until the program started as <pid> shows a window and prints the window's id. The
# watchdog keeps a program that never shows a window from hanging the test.
windowOf() {
    local name=$1 pid=$2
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
        fail "$name showed no window; it $state and wrote: $(cat "$work/$name.out")"
    fi
    kill -0 "$pid" 2>/dev/null || fail "$name ended after its start"
    echo "$window"
}

# The installed help viewer, as the programs start it: one argument, help file and topic.
"$programDir/pagelorn" "$programDir/Kordex.pgl, Informationen" >"$work/pagelorn.out" 2>&1 &
viewer=$!
started+=("$viewer")
windowOf pagelorn "$viewer" >/dev/null
kill "$viewer"
wait "$viewer" 2>/dev/null || true
echo "pagelorn: the installed viewer shows the installed help file"

# Put in place by renaming, not written over: a child the killed viewer forked to start a
# session bus may still map the old file for a moment, and writing to it would fail with
# "Text file busy".
cp "$standin" "$programDir/pagelorn.new"
mv -f "$programDir/pagelorn.new" "$programDir/pagelorn"
log="$programDir/pagelorn-calls.log"

# Starts a program through its launcher, presses F1 in its window and waits for the viewer's
# record.
pressF1In() {
    local command=$1 expected=$2
    : >"$log"
    "$prefix/bin/$command" >"$work/$command.out" 2>&1 &
    local pid=$!
    started+=("$pid")
    local window
    window=$(windowOf "$command" "$pid")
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
