; The Russian installer of Quenlor for Windows. Made by scripts/build-windows.sh with
;   VERSION   the program's version
;   OUTFILE   the installer to write
;   FILES     the folder of install-files.nsh and remove-files.nsh, the lists of the program's
;             files that the installer installs and the uninstaller removes
;   ICON      the program's icon
;   PANEL     the picture of the welcome and finish pages, a 164 x 314 BMP
;   COPYRIGHT the program's copyright line
;   SIZE_KB   the program's size on disk, for "Apps and features"
;
; It installs for the user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\Quenlor, with a shortcut in the Start menu and an entry in "Apps and
; features". /S installs or uninstalls without a question; /D=FOLDER picks another folder.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "Quenlor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenlor"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quenlor"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PANEL}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${PANEL}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quenlor.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "Quenlor project team"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"

; A running program holds its file open: Windows lets no one write it. Nothing is replaced or
; removed while it runs; the user is asked to close it, and a silent run ends with code 2.
!macro WAIT_UNTIL_CLOSED un
Function ${un}WaitUntilClosed
    check:
        IfFileExists "$INSTDIR\quenlor.exe" 0 closed
        ClearErrors
        FileOpen $0 "$INSTDIR\quenlor.exe" a
        IfErrors running
        FileClose $0
        Goto closed
    running:
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Quenlor сейчас открыт. Закройте все его окна и нажмите «Повтор».$\r$\n\
Нажмите «Отмена», чтобы ничего не менять." /SD IDCANCEL IDRETRY check
        SetErrorLevel 2
        Quit
    closed:
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."

Section "Quenlor"
    SetShellVarContext current
    Call WaitUntilClosed
    !include "${FILES}\install-files.nsh"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Quenlor.lnk" "$INSTDIR\quenlor.exe" "" "$INSTDIR\quenlor.exe" 0 \
        "" "" "Учебное пособие по физике"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quenlor.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quenlor project team"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Call un.WaitUntilClosed
    Delete "$SMPROGRAMS\Quenlor.lnk"
    !include "${FILES}\remove-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The per-user programs folder, should this install have made it.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; Their parent, should this install have made it (a new profile may not have it).
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd

; The uninstaller runs from a copy of itself in the temporary folder, which it cannot remove while
; it runs, and a user may not schedule a removal at the next start. So the copy that NSIS starts
; starts itself once more under a hidden command that waits for it to end, however long its last
; page stays open, and then removes the copy's folder. The paths reach the command through the
; environment, expanded only once the command line is parsed, so that no character in them
; (& ^ % ...) can change the command.
Function un.onInit
    StrCmp $EXEDIR $INSTDIR done
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/WATCHED" $R1
    IfErrors 0 done
    System::Call 'kernel32::SetEnvironmentVariable(t "QUENLOR_UNINSTALLER", t "$EXEPATH")'
    System::Call 'kernel32::SetEnvironmentVariable(t "QUENLOR_FOLDER", t "$INSTDIR")'
    System::Call 'kernel32::SetEnvironmentVariable(t "QUENLOR_UNINSTALLER_FOLDER", t "$EXEDIR")'
    StrCpy $R2 ""
    IfSilent 0 +2
    StrCpy $R2 "/S "
    ; Started in the temporary folder, so that it does not hold the copy's folder as its own.
    SetOutPath "$TEMP"
    ExecShell "" "$SYSDIR\cmd.exe" '/v:on /c start "" /wait "!QUENLOR_UNINSTALLER!" $R2/WATCHED _?=!QUENLOR_FOLDER!& rmdir /s /q "!QUENLOR_UNINSTALLER_FOLDER!"' SW_HIDE
    Quit
    done:
FunctionEnd
