; The installer of Util_Ked for Windows (NSIS, built by cmake/WindowsSetup.cmake).
; makensis -INPUTCHARSET UTF8 -DVERSION=… -DOUTFILE=… -DFILES=<list of the files, .nsh>
;          -DICON=<Util_Ked.ico> -DLICENSE=<COPYING> Util_Ked.nsi
; In French; into Program Files\Util_Ked (64 bits), a Start-menu entry and an optional
; desktop shortcut, an uninstaller registered in Apps & features; /S installs silently.
; The user's own files (%LOCALAPPDATA%\Util_Ked) are never touched, not even by the
; uninstaller, which removes only what was installed.
; A 64-bit installer, for a 64-bit program (it also runs under a 64-bit Wine alone).
Target amd64-unicode
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include ${FILES}

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Util_Ked"

Name "Util_Ked ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Util_Ked"
RequestExecutionLevel admin
BrandingText "Util_Ked ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "Util_Ked"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Util_Ked"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Util_Ked.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Util_Ked (programme)" SecProgram
  SectionIn RO
  SetShellVarContext all
  !insertmacro KED_INSTALL_FILES
  WriteUninstaller "$INSTDIR\Desinstaller.exe"
  CreateShortcut "$SMPROGRAMS\Util_Ked.lnk" "$INSTDIR\Util_Ked.exe" "" "$INSTDIR\Util_Ked.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Util_Ked"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Util_Ked.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Util_Ked"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Desinstaller.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Desinstaller.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Raccourci sur le bureau" SecDesktop
  SetShellVarContext all
  CreateShortcut "$DESKTOP\Util_Ked.lnk" "$INSTDIR\Util_Ked.exe" "" "$INSTDIR\Util_Ked.exe" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Util_Ked, ked-cli et leurs fichiers."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "Une icône Util_Ked sur le bureau."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
  SetShellVarContext all
  Delete "$DESKTOP\Util_Ked.lnk"
  Delete "$SMPROGRAMS\Util_Ked.lnk"
  !insertmacro KED_UNINSTALL_FILES
  Delete "$INSTDIR\Desinstaller.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
