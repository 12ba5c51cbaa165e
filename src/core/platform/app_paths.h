#pragma once

#include <QString>

namespace AppPaths {

// The application-support directory: NUMBARA_DATA_DIR when set and not empty, else the platform's
// per-user application data folder. Created when missing.
QString supportDir();

// "preferences.json" inside the support directory.
QString preferencesFile();

} // namespace AppPaths
