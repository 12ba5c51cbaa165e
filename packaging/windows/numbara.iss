; Inno Setup 6 script: installs Numbara for the current user (no administrator rights), adds a
; Start-menu entry and registers the numbara: link scheme under HKEY_CURRENT_USER. It packs the install
; tree that README's "Building for Windows" prepares (bin\numbara.exe with what windeployqt and OpenSSL
; add beside it, share\numbara\assets, lib\numbara\qml). Compile it there, on Windows:
;   iscc /DSourceDir=C:\numbara-deploy /DAppVersion=0.1.0 packaging\windows\numbara.iss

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
DefaultDirName={localappdata}\Programs\Numbara
DefaultGroupName=Numbara
DisableProgramGroupPage=yes
PrivilegesRequired=lowest
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
OutputBaseFilename=numbara-{#AppVersion}-setup
SetupIconFile=numbara.ico
UninstallDisplayIcon={app}\bin\numbara.exe
Compression=lzma2
SolidCompression=yes

[Languages]
Name: "en"; MessagesFile: "compiler:Default.isl"
Name: "id"; MessagesFile: "compiler:Languages\Indonesian.isl"

[Files]
Source: "{#SourceDir}\*"; DestDir: "{app}"; Flags: recursesubdirs createallsubdirs ignoreversion
Source: "numbara.ico"; DestDir: "{app}"

[Icons]
Name: "{userprograms}\Numbara"; Filename: "{app}\bin\numbara.exe"; IconFilename: "{app}\numbara.ico"

[Registry]
; The numbara: scheme for this user, as README describes: "URL:Numbara", an empty "URL Protocol" and the
; command that hands the link to numbara.exe.
Root: HKCU; Subkey: "Software\Classes\numbara"; ValueType: string; ValueName: ""; ValueData: "URL:Numbara"; Flags: uninsdeletekey
Root: HKCU; Subkey: "Software\Classes\numbara"; ValueType: string; ValueName: "URL Protocol"; ValueData: ""
Root: HKCU; Subkey: "Software\Classes\numbara\DefaultIcon"; ValueType: string; ValueName: ""; ValueData: "{app}\numbara.ico"
Root: HKCU; Subkey: "Software\Classes\numbara\shell\open\command"; ValueType: string; ValueName: ""; ValueData: """{app}\bin\numbara.exe"" ""%1"""

[Run]
Filename: "{app}\bin\numbara.exe"; Description: "{cm:LaunchProgram,Numbara}"; Flags: nowait postinstall skipifsilent
