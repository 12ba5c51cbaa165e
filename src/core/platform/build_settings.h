#pragma once

#include <QByteArray>
#include <QString>

namespace BuildSettings {

// Base64 text of the 32-byte key of the activity scripts, as the build was given it.
QByteArray contentKeyBase64();

// Base address of the machine-translation service: NUMBARA_TRANSLATE_BASE_URL from the environment when
// set and not empty, else the build setting of the same name. Always ends with "/".
QString translateBaseUrl();

// The program's version for people: the project's version, followed by the source tree's git
// description in parentheses when the build had one ("0.1.0 (v0.1.0-3-gd28708b)").
QString versionText();

// The same, composed from its two parts; gitDescription may be empty.
QString composeVersion(const QString &projectVersion, const QString &gitDescription);

// Where an installed program's parts lie, relative to the executable's folder: the data folder with
// the asset set ("../share/numbara" in the standard layout) and the folder of QML modules that holds
// the web part.
QString installedDataDir();
QString installedQmlDir();

} // namespace BuildSettings
