; The setup program for Windows: installs the web page, tarvolin-convert.exe, the smiley
; bitmaps and the texts for the current user, without administrator rights, adds a
; Start-menu entry (and on request one on the desktop) that opens the page in the default
; browser, and registers the uninstaller under the user's "Apps & Features". Silent with /S,
; another folder with /D=path. Built by packaging/windows/CMakeLists.txt, which passes the
; generated tarvolin-build.nsh (version, maker, the file lines) as BUILD_NSH.

!include "${BUILD_NSH}"
!include "MUI2.nsh"
!include "FileFunc.nsh"

; 64-bit, so that it runs on Windows for x64 and on Wine without its 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALLER "Deinstallieren.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvolin"
!define SHORTCUT "Tarvolin.lnk"

Name "Tarvolin"
BrandingText "Tarvolin ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarvolin"
; An update goes where the installed version is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductName" "Tarvolin"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "Tarvolin-Setup"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Tarvolin jetzt öffnen"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenPage
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Liesmich.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section "Tarvolin" SectionProgram
  SectionIn RO
  Call RemoveEarlierVersion
  SetOutPath "$INSTDIR"
  !insertmacro TARVOLIN_INSTALL_FILES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\tarvolin.html" "" "$INSTDIR\tarvolin.ico"
  Call RegisterUninstaller
SectionEnd

Section /o "Verknüpfung auf dem Desktop" SectionDesktop
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\tarvolin.html" "" "$INSTDIR\tarvolin.ico"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} \
    "Die Seite tarvolin.html mit Eintrag im Startmenü, tarvolin-convert.exe und die Smiley-Bilder."
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} \
    "Eine Verknüpfung auf dem Desktop, die Tarvolin im Browser öffnet."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; An installed version is uninstalled first, in its own folder and by its own uninstaller,
; so that files it had and this version lacks do not stay behind. "_?=" keeps the
; uninstaller where it is, so that ExecWait waits for it.
Function RemoveEarlierVersion
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  StrCmp $0 "" done
  IfFileExists "$0\${UNINSTALLER}" 0 done
  ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
  Delete "$0\${UNINSTALLER}"
  RMDir "$0"
  done:
FunctionEnd

Function RegisterUninstaller
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tarvolin"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvolin.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_URL}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HELP_URL}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd

Function OpenPage
  ExecShell "open" "$INSTDIR\tarvolin.html"
FunctionEnd

; Removes what the setup installed, file by file: a tarvolin.ini or anything else of the
; user's stays, and so does the folder that holds it.
Section "Uninstall"
  !insertmacro TARVOLIN_REMOVE_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
