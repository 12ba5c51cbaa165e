#pragma once

#include <QString>

namespace AppPaths {

// The platform rules of where folders go, given what the system reports; see folders().
enum class Platform { Windows, Other };

// The platform this build runs on.
Platform currentPlatform();

// The two per-user folders the system offers an application: the one a school domain copies at every
// logon (Windows' roaming %APPDATA%) and the one that stays on the machine (%LOCALAPPDATA%). Elsewhere
// both are the same folder.
struct SystemFolders {
    QString roaming;
    QString local;
};

// Where the data goes: the support directory (preferences, the instance's lock) and the folder of what
// can be rebuilt (prepared activities, kept translations).
struct Folders {
    QString support;
    QString rebuildable;
};

// The choice itself, without touching the disk: dataDirOverride (NUMBARA_DATA_DIR) puts everything in
// that one folder; otherwise on Windows the rebuildable folders stay out of the roaming profile, and
// elsewhere everything lies in the one per-user folder. Paths are made absolute and cleaned.
Folders folders(Platform platform, const QString &dataDirOverride, const SystemFolders &system);

// The application-support directory: NUMBARA_DATA_DIR when set and not empty, else the platform's
// per-user (on Windows roaming) application data folder. Created when missing.
QString supportDir();

// The folder below which "prepared_content" and "translations" lie: the support directory, except on
// Windows without NUMBARA_DATA_DIR, where it is the local application data folder. Created when missing.
QString rebuildableDir();

// "preferences.json" inside the support directory.
QString preferencesFile();

// "prepared_content" and "translations" inside the rebuildable folder (not created here).
QString preparedContentDir();
QString translationsDir();

} // namespace AppPaths
