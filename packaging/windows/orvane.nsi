; The Windows installer: everything a `cmake --install` of the Windows build
; put into a staging folder (the programs, the sample course parameter files)
; goes into Program Files\Orvane for every user of the machine, with an
; uninstaller. scripts/windows-installer builds it:
;
;   makensis -DSTAGING=DIR -DVERSION=X.Y -DUNINSTALL_LIST=FILE -DOUTFILE=FILE orvane.nsi
;
; UNINSTALL_LIST holds a Delete line per installed file and an RMDir line per
; folder, deepest first, so the uninstaller removes exactly what was installed
; and never a file it did not put there. No program-folder marker is installed:
; the programs keep their data in %LOCALAPPDATA%\Orvane.

; A 64-bit installer for 64-bit programs: it reads and writes the machine's
; own registry view and Program Files, and will not start on 32-bit Windows.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include LogicLib.nsh
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"
!define UNINSTALLER "uninstall.exe"

Name "Orvane"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Orvane"
ShowInstDetails show
ShowUninstDetails show

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductName" "Orvane"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileDescription" "Orvane セットアップ"
VIAddVersionKey /LANG=${LANG_JAPANESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_JAPANESE} "ProductVersion" "${VERSION}"

; For every user: the Start-menu entry of all users.
Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section
  ; An earlier installation goes first, through its own uninstaller (run in
  ; place and waited for), so that no file of an older version stays behind.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${UNINSTALLER}"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0'
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
  SetOutPath "$INSTDIR"
  File /r "${STAGING}/*"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ; The desktop program, when this build has it, gets a Start-menu entry.
  !if /FileExists "${STAGING}/bin/orvane.exe"
    CreateShortcut "$SMPROGRAMS\Orvane.lnk" "$INSTDIR\bin\orvane.exe"
  !endif
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orvane"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Orvane developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only when empty: a file the user put there stays, with its folder.
  RMDir "$INSTDIR"
  !if /FileExists "${STAGING}/bin/orvane.exe"
    Delete "$SMPROGRAMS\Orvane.lnk"
  !endif
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
