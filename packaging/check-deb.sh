#!/usr/bin/env bash
# Checks a built numbara .deb: the files it installs follow the install layout, nothing lands where it
# should not, the maintainer scripts and run-time dependencies are there, and the menu entry and the
# metainfo pass desktop-file-validate and appstreamcli. Usage: packaging/check-deb.sh numbara_*.deb
set -euo pipefail
deb=${1:?usage: packaging/check-deb.sh PACKAGE.deb}
failures=0
fail() { echo "check-deb: $*" >&2; failures=$((failures + 1)); }

# The path is everything after the listing's first five columns (asset paths hold spaces).
files=$(dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//; s|^\./|/|')
expect() {
  grep -qxE "$1" <<<"$files" || fail "missing: $1"
}
expect '/usr/bin/numbara'
expect '/usr/share/numbara/assets/ruzar/items\.js'
expect '/usr/share/numbara/assets/ruzar/content/vodra_id/Kelas 1/1/MA1011/index\.html'
expect '/usr/share/applications/numbara\.desktop'
expect '/usr/share/metainfo/id\.numbara\.Numbara\.metainfo\.xml'
expect '/usr/share/icons/hicolor/scalable/apps/numbara\.svg'
for size in 16 24 32 48 64 128 256 512; do
  expect "/usr/share/icons/hicolor/${size}x${size}/apps/numbara\\.png"
done
expect '/usr/lib/([a-z0-9_-]+/)?numbara/qml/Numbara/Web/qmldir'
expect '/usr/lib/([a-z0-9_-]+/)?numbara/qml/Numbara/Web/libnumbara_web\.so'
expect '/usr/lib/([a-z0-9_-]+/)?numbara/qml/Numbara/Pdf/qmldir'
expect '/usr/lib/([a-z0-9_-]+/)?numbara/qml/Numbara/Pdf/libnumbara_pdf\.so'
# Everything else is a folder of those, or inside share/numbara, the web or PDF part's folder or share/doc.
unexpected=$(grep -vE '/$' <<<"$files" |
  grep -vxE '/usr/bin/numbara|/usr/share/numbara/assets/.*|/usr/share/applications/numbara\.desktop|/usr/share/metainfo/id\.numbara\.Numbara\.metainfo\.xml|/usr/share/icons/hicolor/[^/]+/apps/numbara\.(png|svg)|/usr/lib/([a-z0-9_-]+/)?numbara/qml/Numbara/(Web|Pdf)/[^/]+|/usr/share/doc/numbara/.*' || true)
[ -z "$unexpected" ] || fail "files outside the layout:"$'\n'"$unexpected"

control=$(mktemp -d)
trap 'rm -rf "$control"' EXIT
dpkg-deb -e "$deb" "$control/DEBIAN"
for script in postinst postrm; do
  [ -x "$control/DEBIAN/$script" ] || fail "no executable maintainer script $script"
done
grep -q 'update-desktop-database' "$control/DEBIAN/postinst" || fail "postinst does not refresh the desktop database"
grep -q 'gtk-update-icon-cache' "$control/DEBIAN/postinst" || fail "postinst does not refresh the icon cache"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6quick6 libssl3 libqt6sql6-sqlite qml6-module-qtquick-controls qml6-module-qtwebengine \
    libqt6webenginecore6-bin fonts-noto-core libqt6pdf6 qml6-module-qttexttospeech \
    qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "not an amd64 package"

dpkg-deb -x "$deb" "$control/root"
desktop-file-validate "$control/root/usr/share/applications/numbara.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$control/root/usr/share/metainfo/id.numbara.Numbara.metainfo.xml" || fail "appstreamcli validate"

if [ "$failures" -gt 0 ]; then
  echo "check-deb: $failures problem(s) in $deb" >&2
  exit 1
fi
echo "check-deb: $deb follows the layout; menu entry and metainfo valid"
