#!/usr/bin/env bash
# Builds the Debian package build/package/numbara_<version>_amd64.deb (Release, installed under /usr)
# with CPack and checks it: its file list against the install layout, the menu entry and the metainfo
# against the desktop's validators. Extra arguments go to the CMake configure step
# (e.g. -DNUMBARA_CONTENT_KEY=...). Independent of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr "$@" >/dev/null
cmake --build "$build"
rm -f "$build"/numbara_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/numbara_*_amd64.deb)
packaging/check-deb.sh "$deb"
echo "numbara: package ready: $deb"
