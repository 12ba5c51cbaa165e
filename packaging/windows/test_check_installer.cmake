# Shows that check_installer.cmake catches the faults it is there for: each case copies the installer's
# files into WORK, breaks one thing and expects the check to fail naming it; the unbroken copy passes.
#   cmake -DSOURCE=packaging/windows -DICO=build/icons/numbara.ico -DWORK=<scratch folder> -P test_check_installer.cmake

cmake_minimum_required(VERSION 3.24)

set(_failures "")
set(_case 0)

# Copies the files, replaces from with to in one of them (iss, isl or ico: the ico is cut to its first
# 100 bytes), runs the check and compares its outcome with expected (a text its error must hold, or
# PASS).
function(check_case what file from to expected)
  math(EXPR case "${_case} + 1")
  set(_case ${case} PARENT_SCOPE)
  set(dir "${WORK}/case${case}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY "${SOURCE}/numbara.iss" "${SOURCE}/Indonesian.isl" DESTINATION "${dir}")
  file(COPY "${ICO}" DESTINATION "${dir}")
  if(file STREQUAL "ico")
    execute_process(COMMAND head -c 100 "${ICO}" OUTPUT_FILE "${dir}/numbara.ico")
  elseif(file)
    set(path "${dir}/numbara.${file}")
    if(file STREQUAL "isl")
      set(path "${dir}/Indonesian.isl")
    endif()
    file(READ "${path}" content)
    string(FIND "${content}" "${from}" at)
    if(at LESS 0)
      list(APPEND _failures "${what}: the text to break is not in ${path}")
      set(_failures "${_failures}" PARENT_SCOPE)
      return()
    endif()
    string(REPLACE "${from}" "${to}" content "${content}")
    file(WRITE "${path}" "${content}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DISS=${dir}/numbara.iss -DICO=${dir}/numbara.ico
    -P ${SOURCE}/check_installer.cmake RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "PASS")
    if(NOT rc EQUAL 0)
      list(APPEND _failures "${what}: the check failed on the unbroken files:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    list(APPEND _failures "${what}: the check passed")
  else()
    string(REGEX REPLACE "[ \n]+" " " flat "${err}")
    string(FIND "${flat}" "${expected}" at)
    if(at LESS 0)
      list(APPEND _failures "${what}: the check failed without saying \"${expected}\":\n${err}")
    endif()
  endif()
  set(_failures "${_failures}" PARENT_SCOPE)
endfunction()

check_case("as shipped" "" "" "" PASS)
check_case("a messages file Inno Setup may lack" iss
  "MessagesFile: \"Indonesian.isl\"" "MessagesFile: \"compiler:Languages\\Indonesian.isl\""
  "which Inno Setup need not have")
check_case("a messages file missing from the folder" iss
  "MessagesFile: \"Indonesian.isl\"" "MessagesFile: \"Malay.isl\"" "Malay.isl, which is not in")
check_case("per-user install only" iss
  "PrivilegesRequiredOverridesAllowed=dialog commandline\n" "" "must allow dialog and commandline")
check_case("a fixed install folder" iss "DefaultDirName={autopf}\\Numbara" "DefaultDirName={localappdata}\\Numbara"
  "DefaultDirName must lie below {autopf}")
check_case("the scheme fixed under HKCU" iss
  "Root: HKA; Subkey: \"Software\\Classes\\numbara\\shell" "Root: HKCU; Subkey: \"Software\\Classes\\numbara\\shell"
  "is written under HKCU, not HKA")
check_case("the scheme left behind at uninstall" iss "; Flags: uninsdeletekey" "" "uninsdeletekey on its key")
check_case("a Start-menu entry for one user only" iss "{autoprograms}\\Numbara" "{userprograms}\\Numbara"
  "does not follow the install mode")
check_case("architecture of Inno Setup 6.2" iss "ArchitecturesAllowed=x64compatible" "ArchitecturesAllowed=x64"
  "must be x64compatible")
check_case("a placeholder dropped" isl "SetupWindowTitle=Instalasi - %1" "SetupWindowTitle=Instalasi"
  "SetupWindowTitle has the placeholders \"\", the English text \"%1\"")
check_case("a line break dropped" isl "SetupAborted=Instalasi tidak selesai.%n%n" "SetupAborted=Instalasi tidak selesai. "
  "SetupAborted has the placeholders")
check_case("[name] dropped" isl "WelcomeLabel1=Selamat datang di Panduan Instalasi [name]"
  "WelcomeLabel1=Selamat datang di Panduan Instalasi" "WelcomeLabel1 has the placeholders")
check_case("a message missing" isl "ButtonNext=&Lanjut >\n" "" "lacks ButtonNext")
check_case("a misspelt message" isl "ButtonFinish=" "ButtonFinnish=" "ButtonFinnish is no message name")
check_case("a custom message the script uses missing" isl "LaunchProgram=Jalankan %1\n" ""
  "lacks LaunchProgram, which the script uses")
check_case("non-ASCII text in code page 0" isl "ConfirmTitle=Konfirmasi" "ConfirmTitle=Konfirmasi ✓"
  "non-ASCII text without a UTF-8 byte order mark")
check_case("a cut icon file" ico "" "" "lies past the end of the file")

if(_failures)
  list(JOIN _failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "check_installer.cmake caught every broken case")
