#!/usr/bin/env bash
# Tries the Windows build (tools/windows/build.sh) under Wine, as a Windows user would start
# it, on a virtual display and in a fresh Wine prefix that is removed afterwards:
# - every DLL that a program, plug-in or DLL of the folder imports lies in the folder or is
#   one of Windows' own;
# - Kordex.exe shows its main window, and F1 there starts pagelorn.exe beside it, which shows
#   the help; a second start of the viewer on the same help file hands over to that window
#   and ends;
# - Quirnal.exe shows its main window;
# - the help files the Windows build tool made equal those of the native build, where there is
#   one (build/);
# - the installer (tools/windows/package.sh) installs silently, with its Start-menu entries,
#   and its uninstaller removes everything; the zip holds the same folder.
#   tools/windows/winetest.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
folder="$build/Kordex"
[ -x "$folder/Kordex.exe" ] || { echo "no $folder/Kordex.exe: run ./run.sh windows first" >&2; exit 1; }
source tools/ci/packages.sh
source tools/windows/wine.sh
require_packages wine wine64 xvfb xdotool binutils-mingw-w64-x86-64 unzip

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

checkImports() {
    echo "== the DLLs the programs load lie beside them"
    local system32="$WINEPREFIX/drive_c/windows/system32"
    local missing=""
    while IFS= read -r -d '' binary; do
        while read -r dll; do
            [ -e "$folder/$dll" ] && continue
            # API sets: names of Windows' own DLLs that the system resolves itself.
            [[ ${dll,,} == api-ms-win-* || ${dll,,} == ext-ms-* ]] && continue
            # Windows' own DLLs, whatever case the import writes them in.
            [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ] && continue
            missing+="$(realpath --relative-to="$folder" "$binary") imports $dll"$'\n'
        done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
    done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
    [ -z "$missing" ] || fail "not in the folder: "$'\n'"$missing"
    echo "   every import found"
}

startDisplay() {
    exec 3>"$WINEPREFIX/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    display=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$WINEPREFIX/display" ] && break
        sleep 0.1
    done
    [ -s "$WINEPREFIX/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$WINEPREFIX/display")"
}

# Waits for a visible window whose title matches and prints its id.
windowNamed() {
    local pattern=$1 window=""
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.2
    done
    [ -n "$window" ] || fail "no window named '$pattern'"
    echo "$window"
}

shownWindows() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf '"%s" ' "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

countWindows() {
    { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | wc -l
}

checkKordexAndHelp() {
    echo "== Kordex.exe, F1, a second viewer"
    (cd "$folder" && wine Kordex.exe >/dev/null 2>&1 &)
    local window
    window=$(windowNamed '^Ironvale 1 - Gebäude und Einheiten Betrachter$')
    # The help's name is the main window's title, and the viewer shows it alone on the
    # contents: after F1 two windows bear it.
    local shown=0
    for _ in $(seq 20); do
        # Wine takes keys only from the keyboard, not sent to a window.
        xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
        xdotool key F1 2>/dev/null || true
        for _ in $(seq 15); do
            shown=$(countWindows 'Ironvale 1 - Gebäude und Einheiten Betrachter$')
            [ "$shown" -gt 1 ] && break 2
            sleep 0.2
        done
    done
    [ "$shown" -eq 2 ] || fail "F1 in Kordex did not show the help; windows: $(shownWindows)"
    echo "   F1 shows the help"
    local helpFile
    helpFile=$(winepath -w "$folder/Kordex.pgl")
    timeout 60 wine "$folder/pagelorn.exe" "$helpFile, Kosten" >/dev/null 2>&1 \
        || fail "a second viewer on the same help file did not hand over and end"
    windowNamed '^Kosten – Ironvale 1' >/dev/null
    [ "$(countWindows 'Ironvale 1 - Gebäude und Einheiten Betrachter$')" -eq 2 ] \
        || fail "a second help window opened; windows: $(shownWindows)"
    echo "   a second viewer hands its topic over to the open window"
}

checkQuirnal() {
    echo "== Quirnal.exe"
    (cd "$folder" && wine Quirnal.exe >/dev/null 2>&1 &)
    windowNamed '^Quirnal$' >/dev/null
    echo "   shows its main window"
}

# The installer, silently as an administrator's software distribution runs it, and the
# uninstaller it leaves; the zip holds the same folder.
checkInstaller() {
    echo "== the installer and the zip"
    local setup
    setup=$(ls "$build"/Kordex-*-Setup.exe)
    wine "$setup" /S || fail "the installer failed"
    local installed="$WINEPREFIX/drive_c/Program Files/Kordex"
    local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kordex und Quirnal"
    diff -r "$folder" "$installed" --exclude=Deinstallieren.exe >/dev/null \
        || fail "the installed folder differs from the build's"
    [ -f "$menu/Kordex.lnk" ] && [ -f "$menu/Quirnal.lnk" ] || fail "no Start-menu entries"
    local uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kordex'
    wine reg query "$uninstallKey" /v DisplayName >/dev/null 2>&1 \
        || fail "not listed among the programs"
    ! wine reg query 'HKLM\Software\Classes\.qrp' >/dev/null 2>&1 \
        || fail ".qrp files were taken without asking"
    echo "   installs silently under Program Files, with its Start-menu entries"
    wine "$installed/Deinstallieren.exe" /S || fail "the uninstaller failed"
    # The uninstaller runs on from a copy of itself in the temporary folder.
    for _ in $(seq 100); do
        [ -e "$installed" ] || [ -e "$menu" ] || break
        sleep 0.3
    done
    [ ! -e "$installed" ] || fail "left behind: $(find "$installed" | head -n 5)"
    [ ! -e "$menu" ] || fail "Start-menu entries left behind"
    ! wine reg query "$uninstallKey" >/dev/null 2>&1 || fail "still listed among the programs"
    echo "   the uninstaller leaves nothing behind"
    local unpacked="$WINEPREFIX/zip"
    mkdir -p "$unpacked"
    (cd "$unpacked" && unzip -q "$(ls "$build"/Kordex-*.zip)")
    diff -r "$folder" "$unpacked/Kordex" >/dev/null || fail "the zip holds another folder"
    echo "   the zip holds the folder"
}

checkHelpFiles() {
    for helpFile in Kordex.pgl quirnal.pgl; do
        if [ -f "build/out/$helpFile" ]; then
            cmp "build/out/$helpFile" "$folder/$helpFile" \
                || fail "$helpFile of the Windows build differs from the native one"
            echo "== $helpFile: the same as built natively"
        fi
    done
}

display=""
startWine "$(tools/windows/build-qt.sh)"
trap 'stopWine; [ -n "$display" ] && kill "$display" 2>/dev/null; true' EXIT
# The programs must find everything in their own folder, not on Wine's path.
unset WINEPATH QT_PLUGIN_PATH
checkImports
startDisplay
checkKordexAndHelp
checkQuirnal
checkHelpFiles
checkInstaller
# Qt's own file dialog records its folders under this key; the programs use the system's.
! wine reg query 'HKCU\Software\QtProject' >/dev/null 2>&1 || fail "Qt's settings key was written"
echo "== no QtProject key in the registry"
echo "Windows build under Wine: passed"
