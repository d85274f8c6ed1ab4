#!/usr/bin/env bash
# Renews the screenshots of the Windows build (tools/windows/build.sh) under Wine in
# docs/windows/: every fixed window of Kordex (main, Info, the three faction windows, the
# eleven category windows, the information dialog of the heliport), Quirnal's main window and
# the help viewer on a topic, one PNG file per window named after it. A fresh Wine prefix with
# the fonts it has on this machine (docs/windows.md) and a virtual display of a fixed size
# without a window manager, so that each picture is the window's client area. A picture is
# taken once the window has stood still for a second: re-running gives the same files.
#   tools/windows/screenshots.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
folder="$build/Kordex"
[ -x "$folder/Kordex.exe" ] || { echo "no $folder/Kordex.exe: run ./run.sh windows first" >&2; exit 1; }
pictures="$PWD/docs/windows"
source tools/ci/packages.sh
source tools/windows/wine.sh
source tools/ci/xvfb.sh
require_packages wine wine64 xvfb xdotool x11-apps imagemagick

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Before Wine's first process, so that Wine's desktop and every program share this display.
startDisplay() {
    local number
    number=$(mktemp)
    startXvfb "$number" -noreset || fail "Xvfb did not start"
    display=$xvfbServer
    rm -f "$number"
}

# Waits for a visible window whose title matches and prints its id. The first start in a fresh
# prefix takes Wine a while (its font cache).
windowNamed() {
    local pattern=$1 window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || fail "no window named '$pattern'"
    echo "$window"
}

waitUntilGone() {
    local window=$1
    for _ in $(seq 100); do
        xdotool getwindowname "$window" >/dev/null 2>&1 || return 0
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$window" || return 0
        sleep 0.1
    done
    fail "window $window did not close"
}

# Starts a program of the folder, in the folder, without waiting for it. Its process ends with
# the Wine server when the script ends.
startProgram() {
    (cd "$folder" && exec setsid wine "$@" >/dev/null 2>&1 &)
}

# Wine takes keys only from the keyboard, given to the window that has the focus.
pressKeys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
    xdotool key --delay 100 "$@"
}

# The window's picture as X window dump on standard output: unlike PNG files of ImageMagick,
# which note when they were written, two dumps of the same picture are the same bytes.
shot() {
    xwd -id "$1" -silent
}

colours() {
    convert "xwd:$1" -format %k info:
}

# Saves the window's picture once it shows more than its background and has not changed for
# a second.
takePicture() {
    local window=$1 name=$2
    local previous="$WINEPREFIX/previous.xwd" current="$WINEPREFIX/current.xwd"
    # No pointer over a window: no tooltip, no highlighted button.
    xdotool mousemove 1279 1023
    shot "$window" >"$previous"
    local unchanged=0
    for _ in $(seq 60); do
        sleep 0.25
        shot "$window" >"$current"
        if [ "$(colours "$current")" -eq 1 ]; then
            # Wine leaves some new windows of Qt's black (most category windows, the
            # information dialog: client area and frame) until they are moved.
            xdotool windowmove --sync "$window" $((RANDOM % 2)) 0 >/dev/null 2>&1 || true
            unchanged=0
        elif cmp -s "$previous" "$current"; then
            unchanged=$((unchanged + 1))
        else
            unchanged=0
        fi
        if [ "$unchanged" -ge 4 ]; then
            # Without the time of writing, the same window gives the same file.
            convert "xwd:$current" -strip "$pictures/$name.png"
            echo "   $name.png" >&2
            return
        fi
        mv "$current" "$previous"
    done
    fail "the window $name did not settle"
}

closeWindow() {
    pressKeys "$1" alt+F4
    waitUntilGone "$1"
}

# Presses keys in one window and prints the id of the window they show.
showByKeys() {
    local from=$1 title=$2
    shift 2
    pressKeys "$from" "$@"
    windowNamed "$title"
}

pictureAndClose() {
    takePicture "$1" "$2"
    closeWindow "$1"
}

# A category window from its faction window, opened by the keys that reach its button, and
# closed again.
categoryPicture() {
    local faction=$1 title=$2 name=$3
    shift 3
    pictureAndClose "$(showByKeys "$faction" "$title" "$@")" "$name"
}

factionPictures() {
    local haupt=$1 title=$2 name=$3
    shift 3
    local faction
    faction=$(showByKeys "$haupt" "^$title\$" "$@")
    takePicture "$faction" "$name"
    # The buttons in their focus order: Infantrie, Gebäude, Einheiten, Barriere.
    categoryPicture "$faction" "^$title: Infantrie\$" "${name}Infantrie" space
    local gebaeude
    gebaeude=$(showByKeys "$faction" "^$title: Gebäude\$" Tab space)
    takePicture "$gebaeude" "${name}Gebäude"
    [ "$name" = frmGDIuNod ] && informationPicture "$gebaeude"
    closeWindow "$gebaeude"
    categoryPicture "$faction" "^$title: Einheiten\$" "${name}Einheiten" Tab space
    if [ "$name" != frmNod ]; then
        categoryPicture "$faction" "^$title: Barriere\$" "${name}Barriere" Tab space
    fi
    closeWindow "$faction"
}

# The information dialog of the heliport, by a double click on its picture (Picture9, at
# 7800, 4560 twips) in the category window, as the native snapshots show it.
informationPicture() {
    local category=$1
    xdotool mousemove --window "$category" 540 324 click --repeat 2 --delay 100 1
    pictureAndClose "$(windowNamed '^Informationen$')" frmInformationen
}

kordexPictures() {
    echo "== Kordex.exe"
    startProgram Kordex.exe
    local haupt
    haupt=$(windowNamed '^Ironvale 1 - Gebäude und Einheiten Betrachter$')
    takePicture "$haupt" frmHaupt
    pictureAndClose "$(showByKeys "$haupt" '^Info$' F3)" frmInfo
    # The main window's buttons in their focus order: Nod, GDI, GDI und Nod.
    factionPictures "$haupt" Nod frmNod space
    factionPictures "$haupt" GDI frmGDI Tab space
    factionPictures "$haupt" "GDI und Nod" frmGDIuNod Tab space
    closeWindow "$haupt"
}

quirnalPictures() {
    echo "== Quirnal.exe"
    startProgram Quirnal.exe
    local haupt
    haupt=$(windowNamed '^Quirnal$')
    takePicture "$haupt" quirnal-frmHaupt
    pictureAndClose "$(showByKeys "$haupt" '^Info$' F2)" quirnal-frmInfo
    closeWindow "$haupt"
}

helpPictures() {
    echo "== pagelorn.exe"
    startProgram pagelorn.exe "$(winepath -w "$folder/Kordex.pgl"), Kosten"
    pictureAndClose "$(windowNamed '^Kosten – Ironvale 1')" pagelorn-Kosten
}

# Qt's Windows style lets the default button of an active dialog pulse while Windows animates
# controls inside windows: that setting off, as a user may have it, so that a dialog stands
# still for its picture. It is one bit of the user's preference mask.
stopControlAnimations() {
    local key='HKCU\Control Panel\Desktop' mask
    mask=$(wine reg query "$key" /v UserPreferencesMask | sed -n 's/.*REG_BINARY *\([0-9A-Fa-f]*\).*/\1/p')
    [ ${#mask} -ge 10 ] || fail "no preference mask in the registry"
    local fifth=$((16#${mask:8:2} & ~16#02))
    mask="${mask:0:8}$(printf '%02x' "$fifth")${mask:10}"
    wine reg add "$key" /v UserPreferencesMask /t REG_BINARY /d "$mask" /f >/dev/null
}

rm -rf "$pictures"
mkdir -p "$pictures"
display=""
trap '[ -n "$display" ] && kill "$display" 2>/dev/null; true' EXIT
startDisplay
qt=$(tools/windows/build-qt.sh)
startWine "$qt"
trap 'stopWine; kill "$display" 2>/dev/null; true' EXIT
# The programs find everything in their own folder, as on a user's machine.
unset WINEPATH QT_PLUGIN_PATH
stopControlAnimations
kordexPictures
quirnalPictures
helpPictures
echo "Screenshots under Wine: $pictures"
