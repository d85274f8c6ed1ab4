#!/usr/bin/env bash
# Tries the Windows build (tools/windows/build.sh) under Wine, as a Windows user would start
# it, on a virtual display and in a fresh Wine prefix that is removed afterwards:
# - every DLL that a program, plug-in or DLL of the folder imports lies in the folder or is
#   one of Windows' own;
# - Kordex.exe shows its main window, and F1 there starts pagelorn.exe beside it, which shows
#   the help; a second start of the viewer on the same help file hands over to that window
#   and ends;
# - Quirnal.exe shows its main window;
# - F1 starts the viewer with the exact command line of the help call (in Kordex's main window,
#   in a faction window and in Quirnal), seen through the stand-in viewer (tests/standin) in a
#   copy of the folder whose path has blanks and an umlaut;
# - in Quirnal a new project is saved through the system's file dialog, a topic's RTF file is
#   chosen through it, the help file is built; the project file is what the editor writes on
#   every system and the help file what the native build tool makes of the same project;
# - the help files the Windows build tool made equal those of the native build, where there is
#   one (build/);
# - the installer (tools/windows/package.sh) installs silently, with its Start-menu entries,
#   and its uninstaller removes everything, both for all users and, with /CurrentUser, for the
#   user alone (the user's own programs folder, Start menu and uninstall key); the zip holds
#   the same folder.
#   tools/windows/winetest.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
folder="$build/Kordex"
[ -x "$folder/Kordex.exe" ] || { echo "no $folder/Kordex.exe: run ./run.sh windows first" >&2; exit 1; }
source tools/ci/packages.sh
source tools/windows/wine.sh
source tools/ci/xvfb.sh
require_packages wine wine64 xvfb x11-xkb-utils xdotool binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 \
    unzip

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
    startXvfb "$WINEPREFIX/display" -noreset || fail "Xvfb did not start"
    display=$xvfbServer
    # The umlauts the checks type on keys of their own, where a German keyboard has them ("[" and
    # "'" of the US one): a character xdotool first has to put on a spare key does not always
    # reach Wine's programs, nor does AltGr always take effect in time for "\" on a German one.
    setxkbmap -print -layout us \
        | sed 's/\(xkb_symbols *{ *include "[^"]*"\)/\1 key <AD11> { [ udiaeresis, Udiaeresis ] }; key <AC11> { [ adiaeresis, Adiaeresis ] };/' \
        | xkbcomp -w 0 - "$DISPLAY" || fail "the keyboard with umlauts was not taken"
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

# Ends the programs of the folder and waits until their windows are gone, so that the next
# check finds its own windows by their titles.
endPrograms() {
    wine taskkill /F /IM Kordex.exe /IM Quirnal.exe /IM pagelorn.exe >/dev/null 2>&1 || true
    for _ in $(seq 50); do
        [ "$(countWindows '^Quirnal$|Ironvale 1|Nod$')" -eq 0 ] && return
        sleep 0.2
    done
    fail "the programs did not end; windows: $(shownWindows)"
}

# A copy of the folder whose pagelorn.exe is the stand-in viewer, which writes the command line
# it was started with to pagelorn-calls.log beside itself. Its path has blanks and an umlaut,
# as "C:\Program Files" and many user names do: the call quotes nothing.
standinFolder="Programme für Tests\\Kordex"
makeStandinFolder() {
    local copy="$WINEPREFIX/drive_c/${standinFolder//\\//}"
    mkdir -p "$(dirname "$copy")"
    cp -r "$folder" "$copy"
    # A program without a console, as the viewer is.
    x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -mwindows -o "$copy/pagelorn.exe" \
        tests/standin/pagelorn.cpp || fail "the stand-in viewer did not build"
    callLog="$copy/pagelorn-calls.log"
    : >"$callLog"
}

callCount() {
    wc -l <"$callLog"
}

# Gives a window the focus and presses keys there (one key, or several apart from each other,
# as a user walks a menu), again until a window of the given title shows (a key sent before
# the window takes keys is lost); prints that window's id.
pressForWindow() {
    local window=$1 keys=$2 title=$3 shown=""
    for _ in $(seq 10); do
        xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
        # shellcheck disable=SC2086 # one word a key
        xdotool key --delay 300 $keys 2>/dev/null || true
        for _ in $(seq 15); do
            shown=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) || true
            [ -n "$shown" ] && break 2
            sleep 0.2
        done
    done
    [ -n "$shown" ] || fail "$keys showed no window '$title'; windows: $(shownWindows)"
    echo "$shown"
}

# Gives a window the focus and presses a key there, again until the stand-in viewer records a
# call (a key sent before the window takes keys is lost), then checks that every call it
# recorded is the expected command line.
pressForHelpCall() {
    local window=$1 key=$2 expected=$3 before
    before=$(callCount)
    for _ in $(seq 10); do
        xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
        xdotool key "$key" 2>/dev/null || true
        for _ in $(seq 15); do
            [ "$(callCount)" -gt "$before" ] && break 2
            sleep 0.2
        done
    done
    [ "$(callCount)" -gt "$before" ] || fail "$key started no viewer; windows: $(shownWindows)"
    local call
    while IFS= read -r call; do
        [ "$call" = "$expected" ] \
            || fail "the viewer was started with"$'\n'"   $call"$'\n'"instead of"$'\n'"   $expected"
    done < <(tail -n +"$((before + 1))" "$callLog")
    echo "   $expected"
}

# The whole command line the programs start the viewer with (common/helpcall.h): the viewer's
# path, one blank, the help file's path, a comma, a blank and the topic, nothing quoted.
expectedHelpCall() {
    local dir="C:\\$standinFolder"
    printf '%s\\pagelorn.exe %s\\%s, %s' "$dir" "$dir" "$1" "$2"
}

checkHelpCalls() {
    echo "== F1 starts the viewer with the help call's command line"
    (wine "C:\\$standinFolder\\Kordex.exe" >/dev/null 2>&1 &)
    local window faction
    window=$(windowNamed '^Ironvale 1 - Gebäude und Einheiten Betrachter$')
    pressForHelpCall "$window" F1 "$(expectedHelpCall Kordex.pgl Inhalt)"
    # The faction buttons take the focus from the first, Nod's; Space presses it.
    faction=$(pressForWindow "$window" space '^Nod$')
    pressForHelpCall "$faction" F1 "$(expectedHelpCall Kordex.pgl 'GDI / Nod')"
    endPrograms
}

# Types a path into the system's file dialog, whose name field has the focus, and takes it.
answerFileDialog() {
    local title=$1 path=$2 dialog
    dialog=$(windowNamed "$title")
    xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || true
    xdotool type --delay 20 "$path"
    xdotool key Return
    for _ in $(seq 50); do
        [ "$(countWindows "$title")" -eq 0 ] && return
        sleep 0.2
    done
    fail "the file dialog '$title' stayed open"
}

# Waits for a file to hold the given bytes.
waitForBytes() {
    local file=$1 expected=$2 what=$3
    for _ in $(seq 50); do
        [ -f "$file" ] && cmp -s "$file" <(printf '%s' "$expected") && return
        sleep 0.2
    done
    [ -f "$file" ] || fail "$what was not written"
    fail "$what differs from what the editor writes:"$'\n'"$(od -c "$file" | head -n 20)"
}

# Quirnal as a user works with it: a new RTF project saved through the system's file dialog
# (Wine's own under Wine), a topic whose RTF file is chosen through it, the help file built.
# The project file must hold what the editor writes everywhere (helpformat), the help file what
# the native build tool makes of the same project. F1 then calls the viewer on Quirnal's help;
# no other call (the editor calls the help on a fault) may have come.
checkQuirnalProject() {
    echo "== Quirnal.exe: a project saved through the system's file dialog, its help file built"
    local projects="$WINEPREFIX/drive_c/Projekte für alle"
    local rtfPath=$'C:\\Projekte f\xfcr alle\\Thema.rtf'
    mkdir -p "$projects"
    # A small topic, in the ANSI code page as word processors write RTF.
    sed 's/$/\r/' >"$projects/Thema.rtf" <<'RTF'
{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}}
\f0\fs20 Ein Thema f\'fcr die Hilfe, unter Wine erstellt.\par
}
RTF
    local calls
    calls=$(callCount)
    (wine "C:\\$standinFolder\\Quirnal.exe" >/dev/null 2>&1 &)
    local window
    window=$(windowNamed '^Quirnal$')
    # Datei > Neu, through the menu bar as Windows offers it from the keyboard: Alt, then down.
    pressForWindow "$window" 'alt Down Return' '^Speichern unter$' >/dev/null
    answerFileDialog '^Speichern unter$' 'C:\Projekte für alle\Beispiel.qrp'
    local kind name
    kind=$(windowNamed '^RTF- oder TXT-Hilfedatei$')
    xdotool windowfocus --sync "$kind" >/dev/null 2>&1 || true
    xdotool key Return # Weiter, with RTF chosen
    name=$(windowNamed '^Namen eingeben!$')
    xdotool windowfocus --sync "$name" >/dev/null 2>&1 || true
    xdotool type --delay 20 'Hilfe zur Übersicht'
    xdotool key Return
    # In the system's ANSI code page (Windows-1252): \xdc is "Ü", \xe4 "ä", \xfc "ü".
    local project=$'PAGELORN\r\nRTF\r\nHilfe zur \xdcbersicht\r\n\r\n\r\n'
    waitForBytes "$projects/Beispiel.qrp" "$project" "the new project file"
    echo "   a new project saved as C:\\Projekte für alle\\Beispiel.qrp"

    local topic # Bearbeiten > Thema hinzufügen
    topic=$(pressForWindow "$window" 'alt Right Down Return' '^RTF-Thema hinzufügen$')
    xdotool windowfocus --sync "$topic" >/dev/null 2>&1 || true
    xdotool type --delay 20 'Gebäude'
    xdotool key Tab Tab space # to "RTF-Datei wählen", pressed
    answerFileDialog '^Öffnen$' 'C:\Projekte für alle\Thema.rtf'
    xdotool windowfocus --sync "$topic" >/dev/null 2>&1 || true
    xdotool key Tab Tab space # past the check box to "Thema hinzufügen", pressed
    project=$'PAGELORN\r\nRTF\r\nHilfe zur \xdcbersicht\r\n\r\nGeb\xe4ude\r\n\r\n[Geb\xe4ude]\r\n'
    project+="$rtfPath"$'\r\n\r\n'
    waitForBytes "$projects/Beispiel.qrp" "$project" "the project file with its topic"
    echo "   a topic added, its RTF file chosen in the dialog"

    # The project's view has the focus; the button that builds comes next.
    xdotool windowfocus --sync "$window" >/dev/null 2>&1 || true
    xdotool key Tab space
    for _ in $(seq 50); do
        [ -s "$projects/Beispiel.pgl" ] && break
        sleep 0.2
    done
    # Written beside it and renamed onto it: there once it is whole.
    [ -s "$projects/Beispiel.pgl" ] \
        || fail "no help file built; help calls: $(tail -n +"$((calls + 1))" "$callLog")"
    compareWithNativeBuild "$projects" "$project" "$rtfPath"

    pressForHelpCall "$window" F1 "$(expectedHelpCall quirnal.pgl Inhalt)"
    [ "$(callCount)" -eq "$((calls + 1))" ] \
        || fail "Quirnal called the help besides F1: $(tail -n +"$((calls + 1))" "$callLog")"
    endPrograms
}

# The same project built by the native build tool.
compareWithNativeBuild() {
    local projects=$1 project=$2 rtfPath=$3 helpbuild=build/tools/helpbuild/helpbuild
    if [ ! -x "$helpbuild" ]; then
        echo "   help file built (no native build tool in build/ to compare it with)"
        return
    fi
    local native="$WINEPREFIX/native"
    mkdir -p "$native"
    # The topic's file beside the project, named relative to it: the same file under a path of
    # this system.
    cp "$projects/Thema.rtf" "$native/"
    printf '%s' "${project//"$rtfPath"/Thema.rtf}" >"$native/Beispiel.qrp"
    "$helpbuild" "$native/Beispiel.qrp" "$native/Beispiel.pgl" || fail "the native build tool failed"
    cmp "$native/Beispiel.pgl" "$projects/Beispiel.pgl" \
        || fail "the help file Quirnal.exe built differs from the native build tool's"
    echo "   the help file equals the native build tool's"
}

# A folder of the user's profile that Windows names in an environment variable, as a Unix path.
profileFolder() {
    winepath -u "$(wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r')"
}

# The uninstaller as the system's list of programs starts it: the uninstall key's
# UninstallString (with the install's mode), here silently.
uninstallAsListed() {
    local key=$1 command
    command=$(wine reg query "$key" /v UninstallString 2>/dev/null | tr -d '\r' \
        | sed -n 's/^\s*UninstallString\s*REG_SZ\s*//p')
    [[ $command =~ ^\"([^\"]+)\"\ *(.*)$ ]] || fail "no uninstall command in $key: '$command'"
    # shellcheck disable=SC2086 # the options are words of their own
    wine "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} /S || fail "the uninstaller failed"
}

# Installs silently with the given options, checks the folder, the Start-menu entries and the
# uninstall key (in the registry hive of the mode, not the other's), then uninstalls and checks
# that nothing is left.
checkInstallMode() {
    local options=$1 installed=$2 menu=$3 hive=$4 otherHive=$5 setup
    setup=$(ls "$build"/Kordex-*-Setup.exe)
    # shellcheck disable=SC2086
    wine "$setup" $options /S || fail "the installer failed"
    [ -d "$installed" ] || fail "not installed in $installed"
    diff -r "$folder" "$installed" --exclude=Deinstallieren.exe >/dev/null \
        || fail "the installed folder differs from the build's"
    [ -f "$menu/Kordex.lnk" ] && [ -f "$menu/Quirnal.lnk" ] || fail "no Start-menu entries in $menu"
    local key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kordex'
    wine reg query "$hive\\$key" /v DisplayName >/dev/null 2>&1 \
        || fail "not listed among the programs ($hive)"
    ! wine reg query "$otherHive\\$key" >/dev/null 2>&1 || fail "listed under $otherHive too"
    ! wine reg query "$hive\\Software\\Classes\\.qrp" >/dev/null 2>&1 \
        || fail ".qrp files were taken without asking"
    uninstallAsListed "$hive\\$key"
    # The uninstaller runs on from a copy of itself in the temporary folder.
    for _ in $(seq 100); do
        [ -e "$installed" ] || [ -e "$menu" ] || break
        sleep 0.3
    done
    [ ! -e "$installed" ] || fail "left behind: $(find "$installed" | head -n 5)"
    [ ! -e "$menu" ] || fail "Start-menu entries left behind"
    ! wine reg query "$hive\\$key" >/dev/null 2>&1 || fail "still listed among the programs"
}

# The installer, silently as an administrator's software distribution runs it, and for the
# user alone (/CurrentUser, as the installer's page offers it), each with the uninstaller it
# leaves; the zip holds the same folder.
checkInstaller() {
    echo "== the installer and the zip"
    local programs='Kordex und Quirnal'
    checkInstallMode "" "$WINEPREFIX/drive_c/Program Files/Kordex" \
        "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$programs" HKLM HKCU
    echo "   for all users: under Program Files, with its Start-menu entries; uninstalled, nothing left"
    checkInstallMode /CurrentUser "$(profileFolder LOCALAPPDATA)/Programs/Kordex" \
        "$(profileFolder APPDATA)/Microsoft/Windows/Start Menu/Programs/$programs" HKCU HKLM
    echo "   for the user alone: in the user's own programs folder and Start menu; uninstalled, nothing left"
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
endPrograms
makeStandinFolder
checkHelpCalls
checkQuirnalProject
checkHelpFiles
checkInstaller
# Qt's own file dialog records its folders under this key; the programs use the system's.
! wine reg query 'HKCU\Software\QtProject' >/dev/null 2>&1 || fail "Qt's settings key was written"
echo "== no QtProject key in the registry"
echo "Windows build under Wine: passed"
