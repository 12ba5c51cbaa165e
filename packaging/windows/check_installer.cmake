# Checks the Windows installer's script as far as that can be done without Inno Setup:
#   cmake -DISS=packaging/windows/numbara.iss [-DICO=build/icons/numbara.ico] -P check_installer.cmake
# - every messages file it names is in the repository beside it (or is Inno Setup's own Default.isl),
#   and defines every message Inno Setup 6.3 and newer need, each with the placeholders (%1, %n,
#   [name] ...) of Inno Setup's English text, and the custom messages the script uses;
# - it offers both install modes (per user without administrator rights, or for everyone) and takes
#   /ALLUSERS on its command line, installs below {autopf} and the Start menu of the chosen mode;
# - the link scheme goes under HKA (HKLM\Software\Classes for everyone, HKCU for one user) and its key
#   is removed at uninstall, and every installed file lies below {app}, which uninstall removes;
# - the icon file (when given) is a Windows icon with the sizes Windows asks for.
# Exits with an error that lists every fault found.

cmake_minimum_required(VERSION 3.24)

if(NOT ISS OR NOT EXISTS "${ISS}")
  message(FATAL_ERROR "usage: cmake -DISS=<numbara.iss> [-DICO=<numbara.ico>] -P check_installer.cmake")
endif()
get_filename_component(_dir "${ISS}" DIRECTORY)
set(_faults "")
macro(fault text)
  list(APPEND _faults "${text}")
endmacro()

# Message names every Inno Setup from 6.3 on knows, each with the placeholders of its English text
# (sorted; NAME stands for [name], NAMEVER for [name/ver], MB and GB for [mb] and [gb]).
set(_required_messages
  "SetupAppTitle=" "SetupWindowTitle=%1" "UninstallAppTitle=" "UninstallAppFullTitle=%1"
  "InformationTitle=" "ConfirmTitle=" "ErrorTitle="
  "SetupLdrStartupMessage=%1" "LdrCannotCreateTemp=" "LdrCannotExecTemp=" "HelpTextNote="
  "LastErrorMessage=%1 %2 %3 %n %n" "SetupFileMissing=%1" "SetupFileCorrupt=" "SetupFileCorruptOrWrongVer="
  "InvalidParameter=%1 %n %n" "SetupAlreadyRunning=" "WindowsVersionNotSupported="
  "WindowsServicePackRequired=%1 %2" "NotOnThisPlatform=%1" "OnlyOnThisPlatform=%1"
  "OnlyOnTheseArchitectures=%1 %n %n" "WinVersionTooLowError=%1 %2" "WinVersionTooHighError=%1 %2"
  "AdminPrivilegesRequired=" "PowerUserPrivilegesRequired=" "SetupAppRunningError=%1 %n %n"
  "UninstallAppRunningError=%1 %n %n"
  "PrivilegesRequiredOverrideTitle=" "PrivilegesRequiredOverrideInstruction="
  "PrivilegesRequiredOverrideText1=%1" "PrivilegesRequiredOverrideText2=%1"
  "PrivilegesRequiredOverrideAllUsers=" "PrivilegesRequiredOverrideAllUsersRecommended="
  "PrivilegesRequiredOverrideCurrentUser=" "PrivilegesRequiredOverrideCurrentUserRecommended="
  "ErrorCreatingDir=%1" "ErrorTooManyFilesInDir=%1"
  "ExitSetupTitle=" "ExitSetupMessage=%n %n %n %n" "AboutSetupMenuItem=" "AboutSetupTitle="
  "AboutSetupMessage=%1 %1 %2 %3 %4 %n %n %n %n" "AboutSetupNote=" "TranslatorNote="
  "ButtonBack=" "ButtonNext=" "ButtonInstall=" "ButtonOK=" "ButtonCancel=" "ButtonYes=" "ButtonYesToAll="
  "ButtonNo=" "ButtonNoToAll=" "ButtonFinish=" "ButtonBrowse=" "ButtonWizardBrowse=" "ButtonNewFolder="
  "ButtonStopDownload="
  "SelectLanguageTitle=" "SelectLanguageLabel="
  "ClickNext=" "BeveledLabel=" "BrowseDialogTitle=" "BrowseDialogLabel=" "NewFolderName="
  "WelcomeLabel1=NAME" "WelcomeLabel2=%n %n NAMEVER"
  "WizardPassword=" "PasswordLabel1=" "PasswordLabel3=" "PasswordEditLabel=" "IncorrectPassword="
  "WizardLicense=" "LicenseLabel=" "LicenseLabel3=" "LicenseAccepted=" "LicenseNotAccepted="
  "WizardInfoBefore=" "InfoBeforeLabel=" "InfoBeforeClickLabel=" "WizardInfoAfter=" "InfoAfterLabel="
  "InfoAfterClickLabel="
  "WizardUserInfo=" "UserInfoDesc=" "UserInfoName=" "UserInfoOrg=" "UserInfoSerial=" "UserInfoNameRequired="
  "WizardSelectDir=" "SelectDirDesc=NAME" "SelectDirLabel3=NAME" "SelectDirBrowseLabel="
  "DiskSpaceGBLabel=GB" "DiskSpaceMBLabel=MB" "CannotInstallToNetworkDrive=" "CannotInstallToUNCPath="
  "InvalidPath=%n %n %n %n %n %n" "InvalidDrive=" "DiskSpaceWarningTitle=" "DiskSpaceWarning=%1 %2 %n %n"
  "DirNameTooLong=" "InvalidDirName=" "BadDirName32=%1 %n %n" "DirExistsTitle=" "DirExists=%1 %n %n %n %n"
  "DirDoesntExistTitle=" "DirDoesntExist=%1 %n %n %n %n"
  "WizardSelectComponents=" "SelectComponentsDesc=" "SelectComponentsLabel2=" "FullInstallation="
  "CompactInstallation=" "CustomInstallation=" "NoUninstallWarningTitle="
  "NoUninstallWarning=%1 %n %n %n %n %n %n" "ComponentSize1=%1" "ComponentSize2=%1"
  "ComponentsDiskSpaceGBLabel=GB" "ComponentsDiskSpaceMBLabel=MB"
  "WizardSelectTasks=" "SelectTasksDesc=" "SelectTasksLabel2=NAME"
  "WizardSelectProgramGroup=" "SelectStartMenuFolderDesc=" "SelectStartMenuFolderLabel3="
  "SelectStartMenuFolderBrowseLabel=" "MustEnterGroupName=" "GroupNameTooLong=" "InvalidGroupName="
  "BadGroupName=%1 %n %n" "NoProgramGroupCheck2="
  "WizardReady=" "ReadyLabel1=NAME" "ReadyLabel2a=" "ReadyLabel2b=" "ReadyMemoUserInfo=" "ReadyMemoDir="
  "ReadyMemoType=" "ReadyMemoComponents=" "ReadyMemoGroup=" "ReadyMemoTasks="
  "StopDownload=" "ErrorDownloadAborted=" "ErrorDownloadFailed=%1 %2" "ErrorDownloadSizeFailed=%1 %2"
  "ErrorProgress=%1 %2" "ErrorFileSize=%1 %2"
  "WizardPreparing=" "PreparingDesc=NAME" "PreviousInstallNotCompleted=%n %n NAME" "CannotContinue="
  "ApplicationsFound=" "ApplicationsFound2=" "CloseApplications=" "DontCloseApplications="
  "ErrorCloseApplications=" "PrepareToInstallNeedsRestart=%n %n NAME"
  "WizardInstalling=" "InstallingLabel=NAME"
  "FinishedHeadingLabel=NAME" "FinishedLabelNoIcons=NAME" "FinishedLabel=NAME" "ClickFinish="
  "FinishedRestartLabel=NAME" "FinishedRestartMessage=%n %n NAME" "ShowReadmeCheck=" "YesRadio=" "NoRadio="
  "RunEntryExec=%1" "RunEntryShellExec=%1"
  "ChangeDiskTitle=" "SelectDiskLabel2=%1 %n %n" "PathLabel=" "FileNotInDir2=%1 %2" "SelectDirectoryLabel="
  "SetupAborted=%n %n" "AbortRetryIgnoreSelectAction=" "AbortRetryIgnoreRetry=" "AbortRetryIgnoreIgnore="
  "AbortRetryIgnoreCancel="
  "StatusClosingApplications=" "StatusCreateDirs=" "StatusExtractFiles=" "StatusCreateIcons="
  "StatusCreateIniEntries=" "StatusCreateRegistryEntries=" "StatusRegisterFiles=" "StatusSavingUninstall="
  "StatusRunProgram=" "StatusRestartingApplications=" "StatusRollback="
  "ErrorInternal2=%1" "ErrorFunctionFailedNoCode=%1" "ErrorFunctionFailed=%1 %2"
  "ErrorFunctionFailedWithMessage=%1 %2 %3 %n" "ErrorExecutingProgram=%1 %n"
  "ErrorRegOpenKey=%1 %2 %n" "ErrorRegCreateKey=%1 %2 %n" "ErrorRegWriteKey=%1 %2 %n" "ErrorIniEntry=%1"
  "FileAbortRetryIgnoreSkipNotRecommended=" "FileAbortRetryIgnoreIgnoreNotRecommended="
  "SourceIsCorrupted=" "SourceDoesntExist=%1"
  "ExistingFileReadOnly2=" "ExistingFileReadOnlyRetry=" "ExistingFileReadOnlyKeepExisting="
  "ErrorReadingExistingDest=" "FileExistsSelectAction=" "FileExists2=" "FileExistsOverwriteExisting="
  "FileExistsKeepExisting=" "FileExistsOverwriteOrKeepAll=" "ExistingFileNewerSelectAction="
  "ExistingFileNewer2=" "ExistingFileNewerOverwriteExisting=" "ExistingFileNewerKeepExisting="
  "ExistingFileNewerOverwriteOrKeepAll=" "ErrorChangingAttr=" "ErrorCreatingTemp=" "ErrorReadingSource="
  "ErrorCopying=" "ErrorReplacingExistingFile=" "ErrorRestartReplace=" "ErrorRenamingTemp="
  "ErrorRegisterServer=%1" "ErrorRegSvr32Failed=%1" "ErrorRegisterTypeLib=%1"
  "UninstallDisplayNameMark=%1 %2" "UninstallDisplayNameMarks=%1 %2 %3" "UninstallDisplayNameMark32Bit="
  "UninstallDisplayNameMark64Bit=" "UninstallDisplayNameMarkAllUsers=" "UninstallDisplayNameMarkCurrentUser="
  "ErrorOpeningReadme=" "ErrorRestartingComputer="
  "UninstallNotFound=%1" "UninstallOpenError=%1" "UninstallUnsupportedVer=%1" "UninstallUnknownEntry=%1"
  "ConfirmUninstall=%1" "UninstallOnlyOnWin64=" "OnlyAdminCanUninstall=" "UninstallStatusLabel=%1"
  "UninstalledAll=%1" "UninstalledMost=%1 %n %n" "UninstalledAndNeedsRestart=%1 %n %n"
  "UninstallDataCorrupted=%1"
  "ConfirmDeleteSharedFileTitle=" "ConfirmDeleteSharedFile2=%n %n" "SharedFileNameLabel="
  "SharedFileLocationLabel=" "WizardUninstalling=" "StatusUninstalling=%1"
  "ShutdownBlockReasonInstallingApp=%1" "ShutdownBlockReasonUninstallingApp=%1")
# Messages only some of those versions know, by their names in each; a compiler ignores the others.
set(_optional_messages
  "DownloadingLabel=" "DownloadingLabel2=" "ErrorFileHash1=%1" "ErrorFileHash2=%1 %2"
  "ExtractionLabel=" "ExtractingLabel=" "ButtonStopExtraction=" "StopExtraction=" "ErrorExtractionAborted="
  "ErrorExtractionFailed=%1" "ArchiveIncorrectPassword=" "ArchiveIsCorrupted=" "ArchiveUnsupportedFormat="
  "SourceVerificationFailed=%1" "VerificationSignatureDoesntExist=%1" "VerificationSignatureInvalid=%1"
  "VerificationKeyNotFound=%1" "VerificationFileNameIncorrect=" "VerificationFileTagIncorrect="
  "VerificationFileSizeIncorrect=" "VerificationFileHashIncorrect=" "ErrorDownloading=" "ErrorExtracting="
  "RetryCancelSelectAction=" "RetryCancelRetry=" "StatusDownloadFiles=")
# The custom messages Default.isl defines, which any script may use.
set(_default_custom_messages
  "NameAndVersion=%1 %2" "AdditionalIcons=" "CreateDesktopIcon=" "CreateQuickLaunchIcon="
  "ProgramOnTheWeb=%1" "UninstallProgram=%1" "LaunchProgram=%1" "AssocFileExtension=%1 %2"
  "AssocingFileExtension=%1 %2" "AutoStartProgramGroupDescription=" "AutoStartProgram=%1"
  "AddonHostProgramNotFound=%1 %n %n")

# The lines of a file as a list: semicolons (comments, and separators of the script's entries) are
# kept as <semicolon>, so that no line is cut at one.
function(read_lines file out)
  file(READ "${file}" content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(${out} "${content}" PARENT_SCOPE)
endfunction()

# The placeholders of a message's text, sorted, as the reference lists write them.
function(placeholders text out)
  string(REPLACE "%%" "" text "${text}")
  string(REPLACE "[name/ver]" "<NAMEVER>" text "${text}")
  string(REPLACE "[name]" "<NAME>" text "${text}")
  string(REPLACE "[mb]" "<MB>" text "${text}")
  string(REPLACE "[gb]" "<GB>" text "${text}")
  string(REGEX MATCHALL "%[1-9n]|<NAMEVER>|<NAME>|<MB>|<GB>" found "${text}")
  list(TRANSFORM found REPLACE "[<>]" "")
  list(SORT found)
  list(JOIN found " " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# Name=text pairs of a section of a messages file, as NAME_<name> variables in the caller.
function(read_section lines wanted prefix names_out)
  set(section "")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\[(.+)\\]$")
      set(section "${CMAKE_MATCH_1}")
    elseif(section STREQUAL wanted AND line MATCHES "^([A-Za-z0-9_.]+)=(.*)$")
      list(APPEND names "${CMAKE_MATCH_1}")
      set(${prefix}_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    endif()
  endforeach()
  set(${names_out} "${names}" PARENT_SCOPE)
endfunction()

# Compares the entries of a section with a reference list; missing required ones and unknown ones are
# faults, as is any placeholder that differs from the English text.
function(check_messages file lines section required optional out)
  set(found_faults "")
  read_section("${lines}" "${section}" MSG names)
  set(known "")
  foreach(entry IN LISTS required optional)
    string(REGEX MATCH "^[^=]+" name "${entry}")
    string(REGEX REPLACE "^[^=]+=" "" expected "${entry}")
    list(APPEND known "${name}")
    if(NOT DEFINED MSG_${name})
      if(entry IN_LIST required)
        list(APPEND found_faults "${file}: [${section}] lacks ${name}")
      endif()
      continue()
    endif()
    placeholders("${MSG_${name}}" actual)
    if(NOT actual STREQUAL expected)
      list(APPEND found_faults "${file}: ${name} has the placeholders \"${actual}\", the English text \"${expected}\"")
    endif()
  endforeach()
  foreach(name IN LISTS names)
    if(NOT name IN_LIST known)
      list(APPEND found_faults "${file}: [${section}] ${name} is no message name of Inno Setup")
    endif()
  endforeach()
  set(${out} "${found_faults}" PARENT_SCOPE)
endfunction()

# --- the script ---
read_lines("${ISS}" _iss)
set(_section "")
set(_setup_keys "")
set(_languages "")
set(_custom_used "")
foreach(_line IN LISTS _iss)
  if(_line MATCHES "^<semicolon>" OR _line MATCHES "^[ \t]*$" OR _line MATCHES "^[ \t]*#")
    continue()
  endif()
  string(REGEX MATCHALL "{cm:[A-Za-z0-9_]+" _cms "${_line}")
  foreach(_cm IN LISTS _cms)
    string(SUBSTRING "${_cm}" 4 -1 _cm)
    list(APPEND _custom_used "${_cm}")
  endforeach()
  if(_line MATCHES "^\\[(.+)\\]$")
    set(_section "${CMAKE_MATCH_1}")
    continue()
  endif()
  if(_section STREQUAL "Setup" AND _line MATCHES "^([A-Za-z0-9]+)=(.*)$")
    set(SETUP_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    list(APPEND _setup_keys "${CMAKE_MATCH_1}")
    continue()
  endif()
  # Entries of the other sections: "Name: value; Name: value".
  string(REPLACE "<semicolon> " "<semicolon>" _params "${_line}")
  string(REPLACE "<semicolon>" ";" _params "${_params}")
  foreach(_key Root Subkey ValueName ValueData Flags Name MessagesFile Source DestDir Filename)
    unset(P_${_key})
  endforeach()
  foreach(_param IN LISTS _params)
    if(_param MATCHES "^([A-Za-z]+): *(.*)$")
      set(_key "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "^\"(.*)\"$" "\\1" _value "${CMAKE_MATCH_2}")
      set(P_${_key} "${_value}")
    endif()
  endforeach()
  if(_section STREQUAL "Languages")
    list(APPEND _languages "${P_Name}")
    if(P_MessagesFile MATCHES "^compiler:(.*)$")
      # Only Default.isl comes with every Inno Setup; translations ship in this folder.
      if(NOT CMAKE_MATCH_1 STREQUAL "Default.isl")
        fault("[Languages] ${P_Name} takes ${P_MessagesFile}, which Inno Setup need not have: ship it in ${_dir}")
      endif()
    else()
      string(REPLACE "\\" "/" _file "${P_MessagesFile}")
      if(NOT EXISTS "${_dir}/${_file}")
        fault("[Languages] ${P_Name} takes ${P_MessagesFile}, which is not in ${_dir}")
      else()
        list(APPEND _messages_files "${_dir}/${_file}")
      endif()
    endif()
  elseif(_section STREQUAL "Registry")
    if(NOT P_Root STREQUAL "HKA")
      fault("[Registry] ${P_Subkey} is written under ${P_Root}, not HKA: the key must follow the install mode")
    endif()
    if(P_Subkey STREQUAL "Software\\Classes\\numbara")
      set(_scheme_key TRUE)
      if(P_Flags MATCHES "uninsdeletekey")
        set(_scheme_removed TRUE)
      endif()
      if(P_ValueName STREQUAL "URL Protocol")
        set(_scheme_protocol TRUE)
      endif()
    elseif(P_Subkey STREQUAL "Software\\Classes\\numbara\\shell\\open\\command" AND P_ValueData MATCHES "%1")
      set(_scheme_command TRUE)
    elseif(NOT P_Subkey MATCHES "^Software\\\\Classes\\\\numbara\\\\")
      fault("[Registry] ${P_Subkey} lies outside the scheme's key, which is all uninstall removes")
    endif()
  elseif(_section STREQUAL "Icons")
    if(NOT P_Name MATCHES "^{(autoprograms|autodesktop|group)}")
      fault("[Icons] ${P_Name} does not follow the install mode (use {autoprograms})")
    endif()
  elseif(_section STREQUAL "Files")
    if(NOT P_DestDir MATCHES "^{app}")
      fault("[Files] ${P_Source} goes to ${P_DestDir}, outside {app}")
    endif()
  elseif(_section STREQUAL "Messages")
    if(_line MATCHES "^([A-Za-z0-9_]+)\\.([A-Za-z0-9]+)=" AND NOT CMAKE_MATCH_1 IN_LIST _languages)
      fault("[Messages] ${_line} names no language of [Languages]")
    endif()
  endif()
endforeach()

if(NOT SETUP_PrivilegesRequired STREQUAL "lowest")
  fault("[Setup] PrivilegesRequired must be lowest: the default install needs no administrator rights")
endif()
if(NOT SETUP_PrivilegesRequiredOverridesAllowed MATCHES "dialog" OR
   NOT SETUP_PrivilegesRequiredOverridesAllowed MATCHES "commandline")
  fault("[Setup] PrivilegesRequiredOverridesAllowed must allow dialog and commandline (/ALLUSERS)")
endif()
if(NOT SETUP_DefaultDirName MATCHES "^{autopf}")
  fault("[Setup] DefaultDirName must lie below {autopf}, which follows the install mode")
endif()
if(NOT SETUP_ArchitecturesAllowed STREQUAL "x64compatible" OR NOT SETUP_ArchitecturesInstallIn64BitMode STREQUAL "x64compatible")
  fault("[Setup] ArchitecturesAllowed and ArchitecturesInstallIn64BitMode must be x64compatible")
endif()
if(NOT SETUP_SetupIconFile MATCHES "^{#SourceDir}")
  string(REPLACE "\\" "/" _icon "${SETUP_SetupIconFile}")
  if(NOT EXISTS "${_dir}/${_icon}")
    fault("[Setup] SetupIconFile ${SETUP_SetupIconFile} is neither in the install tree nor in ${_dir}")
  endif()
endif()
foreach(_flag _scheme_key _scheme_removed _scheme_protocol _scheme_command)
  if(NOT ${_flag})
    fault("[Registry] the numbara scheme lacks its key, its \"URL Protocol\" value, its command, or uninsdeletekey on its key (${_flag})")
    break()
  endif()
endforeach()
if(NOT _messages_files AND NOT _languages)
  fault("[Languages] names no language")
endif()

# --- the messages files ---
foreach(_file IN LISTS _messages_files)
  read_lines("${_file}" _lines)
  read_section("${_lines}" "LangOptions" OPT _options)
  foreach(_option LanguageName LanguageID LanguageCodePage)
    if(NOT DEFINED OPT_${_option})
      fault("${_file}: [LangOptions] lacks ${_option}")
    endif()
  endforeach()
  check_messages("${_file}" "${_lines}" Messages "${_required_messages}" "${_optional_messages}" _found)
  list(APPEND _faults ${_found})
  read_section("${_lines}" "CustomMessages" CUSTOM _custom_names)
  foreach(_cm IN LISTS _custom_used)
    if(NOT _cm IN_LIST _custom_names)
      fault("${_file}: [CustomMessages] lacks ${_cm}, which the script uses")
    endif()
  endforeach()
  check_messages("${_file}" "${_lines}" CustomMessages "" "${_default_custom_messages}" _found)
  list(APPEND _faults ${_found})
  # Code page 0 reads the file as ASCII unless it starts with a UTF-8 byte order mark.
  if(OPT_LanguageCodePage STREQUAL "0")
    file(READ "${_file}" _hex HEX)
    if(NOT _hex MATCHES "^efbbbf" AND _hex MATCHES "^(..)*[89a-f].")
      fault("${_file}: LanguageCodePage=0 but the file holds non-ASCII text without a UTF-8 byte order mark")
    endif()
  endif()
endforeach()

# --- the icon ---
# A little-endian number of count bytes at byte offset of the file's hexadecimal text.
function(le_number hex offset count out)
  set(value 0)
  math(EXPR last "${offset} + ${count} - 1")
  foreach(index RANGE ${last} ${offset} -1)
    math(EXPR position "${index} * 2")
    string(SUBSTRING "${hex}" ${position} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

if(ICO)
  if(NOT EXISTS "${ICO}")
    fault("${ICO} does not exist")
  else()
    file(READ "${ICO}" _hex HEX)
    string(LENGTH "${_hex}" _length)
    math(EXPR _bytes "${_length} / 2")
    string(SUBSTRING "${_hex}" 0 8 _head)
    le_number("${_hex}" 4 2 _count)
    math(EXPR _directory_end "6 + 16 * ${_count}")
    if(NOT _head STREQUAL "00000100" OR _count LESS 1)
      fault("${ICO} is no Windows icon file")
    elseif(_directory_end GREATER _bytes)
      fault("${ICO}: its list of images lies past the end of the file")
    else()
      set(_sizes "")
      math(EXPR _last "${_count} - 1")
      foreach(_i RANGE ${_last})
        math(EXPR _entry "6 + 16 * ${_i}")
        le_number("${_hex}" ${_entry} 1 _size)
        if(_size EQUAL 0)
          set(_size 256)
        endif()
        math(EXPR _at "${_entry} + 8")
        le_number("${_hex}" ${_at} 4 _data_bytes)
        math(EXPR _at "${_entry} + 12")
        le_number("${_hex}" ${_at} 4 _offset)
        math(EXPR _end "${_offset} + ${_data_bytes}")
        if(_end GREATER _bytes OR _data_bytes LESS 16)
          fault("${ICO}: the ${_size}-pixel image lies past the end of the file")
          continue()
        endif()
        math(EXPR _position "${_offset} * 2")
        string(SUBSTRING "${_hex}" ${_position} 16 _start)
        le_number("${_hex}" ${_offset} 4 _header)
        math(EXPR _at "${_offset} + 4")
        le_number("${_hex}" ${_at} 4 _width)
        if(NOT _start STREQUAL "89504e470d0a1a0a" AND NOT (_header EQUAL 40 AND _width EQUAL _size))
          fault("${ICO}: the ${_size}-pixel image is neither PNG nor a bitmap of that size")
        endif()
        list(APPEND _sizes ${_size})
      endforeach()
      foreach(_wanted 16 32 48 256)
        if(NOT _wanted IN_LIST _sizes)
          fault("${ICO} has no ${_wanted}-pixel image (it has ${_sizes})")
        endif()
      endforeach()
    endif()
  endif()
endif()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "The Windows installer's files have faults:\n  ${_text}")
endif()
message(STATUS "${ISS}: both install modes, the scheme under HKA with its uninstall, messages files ${_messages_files}")
