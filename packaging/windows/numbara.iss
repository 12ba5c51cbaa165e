; Inno Setup 6.3 or newer (x64compatible needs 6.3). Installs Numbara either for the current user, without
; administrator rights, or for everyone on the computer (Program Files, administrator rights): Setup asks,
; and /CURRENTUSER or /ALLUSERS on its command line choose without asking. A central deployment runs
;   numbara-<version>-setup.exe /VERYSILENT /ALLUSERS /SUPPRESSMSGBOXES /NORESTART
; It adds a Start-menu entry and registers the numbara: link scheme, under HKEY_CURRENT_USER or
; HKEY_LOCAL_MACHINE\Software\Classes to match the install mode; uninstalling removes all of it in
; either mode (the users' data folders stay). It packs the install tree that docs/windows.md prepares
; (bin\numbara.exe with what windeployqt and OpenSSL add beside it,
; share\numbara\assets and numbara.ico, lib\numbara\qml). Compile it there, on Windows:
;   iscc /DSourceDir=C:\numbara-deploy /DAppVersion=0.1.0 packaging\windows\numbara.iss
; packaging/windows/check_installer.cmake (ctest installer_script_valid) checks these entries.

#ifndef SourceDir
  #error Pass the prepared folder: iscc /DSourceDir=C:\path\to\deploy numbara.iss
#endif
#ifndef AppVersion
  #define AppVersion "0.1.0"
#endif

[Setup]
AppId=Numbara
AppName=Numbara
AppVersion={#AppVersion}
AppPublisher=Numbara
; {autopf} is Program Files for everyone and %LOCALAPPDATA%\Programs for the current user.
DefaultDirName={autopf}\Numbara
DefaultGroupName=Numbara
DisableProgramGroupPage=yes
PrivilegesRequired=lowest
PrivilegesRequiredOverridesAllowed=dialog commandline
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
; Qt 6 runs on Windows 10 and newer.
MinVersion=10.0
OutputBaseFilename=numbara-{#AppVersion}-setup
SetupIconFile={#SourceDir}\share\numbara\numbara.ico
UninstallDisplayIcon={app}\bin\numbara.exe
; A running Numbara is closed (and started again afterwards) rather than left holding its files.
CloseApplications=yes
Compression=lzma2
SolidCompression=yes

[Languages]
Name: "en"; MessagesFile: "compiler:Default.isl"
Name: "id"; MessagesFile: "Indonesian.isl"

[Messages]
; The choice of the install mode in the words the app's own documents use.
en.PrivilegesRequiredOverrideCurrentUserRecommended=Install for &me only (recommended)
en.PrivilegesRequiredOverrideAllUsers=Install for &everyone on this computer

[Files]
Source: "{#SourceDir}\*"; DestDir: "{app}"; Flags: recursesubdirs createallsubdirs ignoreversion

[Icons]
Name: "{autoprograms}\Numbara"; Filename: "{app}\bin\numbara.exe"

[Registry]
; The numbara: scheme as README describes it: "URL:Numbara", an empty "URL Protocol" and the command that
; hands the link to numbara.exe. HKA is HKLM in a per-machine install and HKCU in a per-user one.
Root: HKA; Subkey: "Software\Classes\numbara"; ValueType: string; ValueName: ""; ValueData: "URL:Numbara"; Flags: uninsdeletekey
Root: HKA; Subkey: "Software\Classes\numbara"; ValueType: string; ValueName: "URL Protocol"; ValueData: ""
Root: HKA; Subkey: "Software\Classes\numbara\DefaultIcon"; ValueType: string; ValueName: ""; ValueData: """{app}\bin\numbara.exe"",0"
Root: HKA; Subkey: "Software\Classes\numbara\shell\open\command"; ValueType: string; ValueName: ""; ValueData: """{app}\bin\numbara.exe"" ""%1"""

[Run]
Filename: "{app}\bin\numbara.exe"; Description: "{cm:LaunchProgram,Numbara}"; Flags: nowait postinstall skipifsilent
