#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Numbara need.
# Only missing packages are installed; a machine that has them all is left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libssl-dev libgl-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  # Qt Quick's accessible item, which the app extends with the disabled state Qt 6.4 leaves out.
  qt6-declarative-private-dev
  qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev qt6-svg-dev
  libqt6svg6 qt6-qpa-plugins libqt6webenginecore6-bin
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qtquick-dialogs
  # Qt's own file dialog (used where the platform has none) is built on the folder model.
  qml6-module-qt-labs-folderlistmodel
  qml6-module-qtquick-shapes qml6-module-qtwebengine qml6-module-qtwebchannel
  # Local PDFs are drawn with Qt PDF.
  qt6-pdf-dev
  libsimdjson-dev
  # The class's rounds are kept in SQLite through Qt SQL.
  libqt6sql6-sqlite
  # Reading aloud: Qt's speech module through Speech Dispatcher with the eSpeak NG voices.
  qt6-speech-dev qt6-speech-speechd-plugin qml6-module-qttexttospeech
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  xvfb xauth fonts-dejavu-core
  # The accessibility test reads the app over AT-SPI in a D-Bus session of its own and types with xdotool.
  python3-pyatspi at-spi2-core dbus xdotool
  # Labels of the translation languages are in many scripts (Amharic, Khmer, Sinhala, CJK, ...).
  fonts-noto-core fonts-noto-cjk
  # The tests validate the menu entry and the software-centre data with the desktop's own tools.
  desktop-file-utils appstream
  # scripts/package.sh: dpkg-shlibdeps and the file type check CPack runs before it.
  dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then
  SUDO=sudo
fi

export DEBIAN_FRONTEND=noninteractive
apt_updated=no
apt_install() {
  if [ "$(id -u)" -ne 0 ] && [ -z "$SUDO" ]; then
    echo "numbara: missing packages ($*); run this script as root to install them" >&2
    exit 1
  fi
  # A fresh machine has no package lists yet; an existing one may have stale ones.
  if [ "$apt_updated" = no ]; then
    $SUDO apt-get update -qq
    apt_updated=yes
  fi
  $SUDO apt-get install -y -qq --no-install-recommends "$@"
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "numbara: installing ${#missing[@]} missing packages: ${missing[*]}"
  apt_install "${missing[@]}"
fi

# KaTeX, which the activities render their formulas with, comes from the npm registry at the version
# pinned in package-lock.json; the build copies it into every grade folder of the asset set.
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ ! -d "$repo_root/node_modules/katex" ]; then
  if ! command -v npm >/dev/null 2>&1; then
    echo "numbara: installing nodejs and npm for the activities' KaTeX"
    apt_install nodejs npm
  fi
  (cd "$repo_root" && npm ci --no-audit --no-fund)
fi
