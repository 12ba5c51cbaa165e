#!/usr/bin/env bash
# Builds the core library and the core suites as Windows programs with Debian's MinGW-w64 and runs them
# under Wine, ending with ctest's summary. Qt's qtbase (Core, Concurrent, Network, Test), simdjson and
# OpenSSL's libcrypto are built for x86_64-w64-mingw32 from Debian's source packages at the versions
# below, once, into ~/.cache/numbara-windows (NUMBARA_WINDOWS_CACHE); later runs reuse them.
#   scripts/windows-check.sh [CTEST-ARGUMENT...]      e.g. scripts/windows-check.sh -R tst_platform
# Build folder: build/windows (NUMBARA_WINDOWS_BUILD). Debian 12 only. Not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

# The host's qt6-base-dev must be this very version: its tools (moc, rcc) build for the target.
qt_version=6.4.2+dfsg-10
simdjson_version=3.0.1-1
openssl_version=3.0.17-1~deb12u2

cache=${NUMBARA_WINDOWS_CACHE:-$HOME/.cache/numbara-windows}
build=${NUMBARA_WINDOWS_BUILD:-build/windows}
case "$build" in /*) ;; *) build=$source_dir/$build ;; esac
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
target=x86_64-w64-mingw32

say() { echo "numbara: $*"; }
fail() {
  echo "numbara: $*" >&2
  exit 1
}

. /etc/os-release
[ "${ID:-}" = debian ] && [ "${VERSION_CODENAME:-}" = bookworm ] ||
  fail "the pinned source packages are Debian 12's (bookworm); this is ${PRETTY_NAME:-an unknown system}"

SUDO=
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || fail "this script installs packages: run it as root or with sudo at hand"
  SUDO=sudo
fi

# --- Debian packages: the cross compilers, Wine, the host's Qt and what the source builds need ---

packages=(mingw-w64 gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev cmake
  ninja-build make perl xz-utils g++ git qt6-base-dev libssl-dev libsimdjson-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # A missing Qt is taken at the pinned version, so that host and target agree.
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]/#qt6-base-dev/qt6-base-dev=$qt_version}" \
    >/dev/null
fi
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
[ "$host_qt" = "$qt_version" ] ||
  fail "the host's qt6-base-dev is $host_qt; the Windows qtbase is built at $qt_version, and both must agree"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# --- the target's libraries, each built once into its own folder of the cache ---

qt_prefix=$cache/qtbase-$qt_version
simdjson_prefix=$cache/simdjson-$simdjson_version
openssl_prefix=$cache/openssl-$openssl_version
work=$cache/work
logs=$cache/logs
mkdir -p "$cache" "$logs"

built() { [ -e "$1/.numbara-built" ]; }

# Runs a step with its output in a log; on failure the log's end is shown.
logged() {
  local log=$logs/$1.log
  shift
  if ! "$@" >>"$log" 2>&1; then
    tail -n 30 "$log" >&2
    fail "failed; the whole output is in $log"
  fi
}

# The toolchain: the -posix compilers (C++ threads), libraries and headers looked up only in the target's
# folders. Rewritten only when it changes, since qtbase's own toolchain file chains to it.
toolchain=$cache/toolchain-$target.cmake
cat >"$toolchain.new" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $target-gcc-posix)
set(CMAKE_CXX_COMPILER $target-g++-posix)
set(CMAKE_RC_COMPILER $target-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/$target $cache)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
if cmp -s "$toolchain.new" "$toolchain"; then rm "$toolchain.new"; else mv "$toolchain.new" "$toolchain"; fi

# apt-get source needs deb-src entries; without them for Debian's archive, they are added once.
fetch_sources() {
  local wanted=("qt6-base=$qt_version" "simdjson=$simdjson_version" "openssl=$openssl_version")
  offered() {
    local pin
    for pin in "${wanted[@]}"; do
      # grep reads to the end (no -q): an early exit would fail the pipe under pipefail.
      apt-cache showsrc "${pin%%=*}" 2>/dev/null | grep -x "Version: ${pin#*=}" >/dev/null || return 1
    done
  }
  if ! offered; then
    local list=/etc/apt/sources.list.d/numbara-debian-src.sources
    if [ ! -e "$list" ]; then
      say "adding Debian's source packages to apt ($list)"
      $SUDO tee "$list" >/dev/null <<EOF
# Debian's source packages, for apt-get source (added by Numbara's scripts/windows-check.sh).
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    fi
    $SUDO apt-get update -qq
    offered || fail "Debian's archive no longer offers one of ${wanted[*]}: move the pin in $0 (apt-cache showsrc NAME)"
  fi
  rm -rf "$work"
  mkdir -p "$work/src"
  say "fetching the source packages (${wanted[*]})"
  (cd "$work/src" && logged sources apt-get source -qq "${wanted[@]}")
}

build_qtbase() {
  local src=("$work"/src/qt6-base-*/)
  rm -rf "$qt_prefix" "$work/qtbase"
  mkdir -p "$work/qtbase"
  say "building qtbase $qt_version for $target (a few minutes)"
  (cd "$work/qtbase" && logged qtbase "${src[0]}configure" -prefix "$qt_prefix" -xplatform win32-g++ \
    -qt-host-path /usr -release -shared -no-gui -no-widgets -no-opengl -no-dbus -no-icu -no-openssl \
    -qt-zlib -qt-pcre -no-zstd -no-feature-sql -nomake examples -nomake tests -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake")
  logged qtbase cmake --build "$work/qtbase" --parallel "$jobs"
  logged qtbase cmake --install "$work/qtbase"
  rm -rf "$work/qtbase"
  touch "$qt_prefix/.numbara-built"
}

build_simdjson() {
  local src=("$work"/src/simdjson-*/)
  rm -rf "$simdjson_prefix" "$work/simdjson"
  say "building simdjson $simdjson_version for $target"
  logged simdjson cmake -S "${src[0]}" -B "$work/simdjson" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$simdjson_prefix" -DBUILD_SHARED_LIBS=OFF \
    -DSIMDJSON_DEVELOPER_MODE=OFF
  logged simdjson cmake --build "$work/simdjson" --parallel "$jobs"
  logged simdjson cmake --install "$work/simdjson"
  rm -rf "$work/simdjson"
  touch "$simdjson_prefix/.numbara-built"
}

# Only libcrypto-3-x64.dll with its import library and headers: the program opens nothing else.
build_libcrypto() {
  local src=("$work"/src/openssl-*/)
  rm -rf "$openssl_prefix" "$work/openssl"
  mkdir -p "$work/openssl"
  say "building libcrypto $openssl_version for $target"
  (cd "$work/openssl" &&
    logged openssl env CC=gcc-posix perl "${src[0]}Configure" mingw64 --cross-compile-prefix="$target-" \
      --prefix="$openssl_prefix" shared no-tests &&
    logged openssl make build_generated &&
    logged openssl make -j "$jobs" libcrypto-3-x64.dll libcrypto.dll.a)
  mkdir -p "$openssl_prefix/include/openssl" "$openssl_prefix/bin" "$openssl_prefix/lib"
  cp "${src[0]}"include/openssl/*.h "$work"/openssl/include/openssl/*.h "$openssl_prefix/include/openssl/"
  cp "$work/openssl/libcrypto-3-x64.dll" "$openssl_prefix/bin/"
  cp "$work/openssl/libcrypto.dll.a" "$openssl_prefix/lib/"
  rm -rf "$work/openssl"
  touch "$openssl_prefix/.numbara-built"
}

if built "$qt_prefix" && built "$simdjson_prefix" && built "$openssl_prefix"; then
  say "using the Windows libraries in $cache"
else
  : >"$logs/sources.log"
  fetch_sources
  built "$qt_prefix" || { : >"$logs/qtbase.log" && build_qtbase; }
  built "$simdjson_prefix" || { : >"$logs/simdjson.log" && build_simdjson; }
  built "$openssl_prefix" || { : >"$logs/openssl.log" && build_libcrypto; }
  rm -rf "$work"
fi

# --- Wine: one prefix in the cache, and a runner for ctest ---

to_windows() { printf 'Z:%s' "${1//\//\\}"; }
export WINEPREFIX=$cache/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no offer to install Mono or Gecko
if [ ! -e "$WINEPREFIX/system.reg" ]; then
  say "creating the Wine prefix $WINEPREFIX"
  : >"$logs/wine.log"
  logged wine wineboot --init
  logged wine wineserver -w
fi

mkdir -p "$build"
runner=$build/wine-run.sh
wine_path="$(to_windows "$qt_prefix/bin");$(to_windows "$openssl_prefix/bin")"
# MinGW's runtime DLLs: libstdc++ and libgcc beside the compiler's libgcc.a, winpthreads in /usr/$target/lib.
wine_path+=";$(to_windows "$(dirname "$($target-gcc-posix -print-libgcc-file-name)")");$(to_windows "/usr/$target/lib")"
# Wine hands a program QT_* variables only when they are spelt WINEQT_*. QtTest prints to standard error
# only when told. Heap checking fills freed memory, so a use after free shows as a crash. Qt's
# regular-expression JIT keeps a thread_local stack whose destructor MinGW-w64's emulated TLS runs after
# the thread's storage is freed (a crash at thread exit); the shipped Windows build uses MSVC's native
# TLS and never meets it, so here only the interpreter runs.
cat >"$runner" <<EOF
#!/bin/sh
# Runs one Windows test program under Wine for ctest (written by scripts/windows-check.sh).
export WINEPREFIX='$WINEPREFIX'
export WINEPATH='$wine_path'
export WINEDEBUG=-all,warn+heap
export WINEDLLOVERRIDES='$WINEDLLOVERRIDES'
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_ENABLE_REGEXP_JIT=0
# The output goes through a file: wineserver keeps the standard handles a killed child inherited, which
# would hold ctest's pipe open until another Wine program ends.
out=\$(mktemp) || exit 1
wine "\$@" <"/dev/null" >"\$out" 2>&1
status=\$?
cat "\$out"
rm -f "\$out"
exit \$status
EOF
chmod +x "$runner"

# --- the project: the packer for this machine, then the core library and the suites for Windows ---

say "building the packer for this machine ($build/host)"
cmake -S . -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMBARA_CORE_ONLY=ON >/dev/null
cmake --build "$build/host" --parallel "$jobs" --target numbara-pack

say "building the core library and the core suites for Windows ($build/target)"
cmake -S . -B "$build/target" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBARA_CORE_ONLY=ON \
  -DNUMBARA_BUILD_TESTS=ON -DNUMBARA_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
  -DCMAKE_PREFIX_PATH="$simdjson_prefix;$openssl_prefix" -DOPENSSL_ROOT_DIR="$openssl_prefix" \
  -DNUMBARA_PACK_EXECUTABLE="$build/host/tools/bin/numbara-pack" -DCMAKE_CROSSCOMPILING_EMULATOR="$runner" \
  >/dev/null
cmake --build "$build/target" --parallel "$jobs"

# One Wine server for the whole run, stopped at the end.
wineserver -p >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
say "running the core suites under Wine ($(wine --version))"
ctest --test-dir "$build/target" -j "$jobs" --timeout 600 --output-on-failure "$@"
