#pragma once

#include <QByteArray>
#include <QString>

namespace BuildSettings {

// Base64 text of the 32-byte key of the activity scripts, as the build was given it.
QByteArray contentKeyBase64();

// Base address of the machine-translation service: NUMBARA_TRANSLATE_BASE_URL from the environment when
// set and not empty, else the build setting of the same name. Always ends with "/".
QString translateBaseUrl();

} // namespace BuildSettings
