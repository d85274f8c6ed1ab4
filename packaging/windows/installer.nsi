; The installer of Kordex and Quirnal for Windows, in German: the folder users get
; (build-windows/Kordex) under Program Files, or under the user's own programs folder where the
; user has no administrator rights; Start-menu entries for both programs; an uninstaller that
; removes everything it installed; and, only when asked for on the way, .qrp files opening in
; Quirnal. Made by tools/windows/package.sh:
;   makensis -DSOURCE=<folder> -DVERSION=<x.y> -DOUTFILE=<setup.exe> installer.nsi
; A 64-bit installer for 64-bit programs: on 32-bit Windows, Windows itself refuses it.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Kordex"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
; /AllUsers or /CurrentUser choose for a silent install. The uninstaller needs it most: the
; uninstall key calls it with the mode of the install, without which an administrator's
; uninstaller would look for a per-user install in the machine's places and leave it behind.
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!include MultiUser.nsh
!include MUI2.nsh

Name "Kordex und Quirnal"
OutFile "${OUTFILE}"
BrandingText "Kordex und Quirnal ${VERSION}"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Kordex und Quirnal" SecPrograms
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*.*"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"

    CreateDirectory "$SMPROGRAMS\Kordex und Quirnal"
    CreateShortcut "$SMPROGRAMS\Kordex und Quirnal\Kordex.lnk" "$INSTDIR\Kordex.exe"
    CreateShortcut "$SMPROGRAMS\Kordex und Quirnal\Quirnal.lnk" "$INSTDIR\Quirnal.exe"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Kordex und Quirnal"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Kordex.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe" /$MultiUser.InstallMode'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Off unless chosen: a user may already open .qrp files with another program.
Section /o "Hilfeprojekte (.qrp) mit Quirnal öffnen" SecAssociation
    WriteRegStr SHCTX "Software\Classes\.qrp" "" "Quirnal.Hilfeprojekt"
    WriteRegStr SHCTX "Software\Classes\Quirnal.Hilfeprojekt" "" "Quirnal-Hilfeprojekt"
    WriteRegStr SHCTX "Software\Classes\Quirnal.Hilfeprojekt\DefaultIcon" "" "$INSTDIR\Quirnal.exe,0"
    WriteRegStr SHCTX "Software\Classes\Quirnal.Hilfeprojekt\shell\open\command" "" '"$INSTDIR\Quirnal.exe" "%1"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Association" "1"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograms} "Kordex, Quirnal, der Hilfebetrachter Pagelorn und beide Hilfedateien."
    !insertmacro MUI_DESCRIPTION_TEXT ${SecAssociation} "Ein Doppelklick auf ein Hilfeprojekt öffnet es in Quirnal."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "Association"
    ${If} $0 == "1"
        DeleteRegKey SHCTX "Software\Classes\Quirnal.Hilfeprojekt"
        DeleteRegKey SHCTX "Software\Classes\.qrp"
    ${EndIf}
    Delete "$SMPROGRAMS\Kordex und Quirnal\Kordex.lnk"
    Delete "$SMPROGRAMS\Kordex und Quirnal\Quirnal.lnk"
    RMDir "$SMPROGRAMS\Kordex und Quirnal"
    RMDir /r "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
