#include "app_paths.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace AppPaths {

namespace {

// Cleaned first: on Windows a rooted path without a drive keeps its form only when it is clean.
QString cleanAbsolute(const QString &dir)
{
    return QDir::cleanPath(QDir(QDir::cleanPath(dir)).absolutePath());
}

Folders currentFolders()
{
    const SystemFolders system{QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                               QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)};
    return folders(currentPlatform(), qEnvironmentVariable("NUMBARA_DATA_DIR"), system);
}

} // namespace

Platform currentPlatform()
{
#ifdef Q_OS_WIN
    return Platform::Windows;
#else
    return Platform::Other;
#endif
}

Folders folders(Platform platform, const QString &dataDirOverride, const SystemFolders &system)
{
    if (!dataDirOverride.isEmpty()) {
        const QString dir = cleanAbsolute(dataDirOverride);
        return {dir, dir};
    }
    const QString support = cleanAbsolute(system.roaming);
    // A roaming profile is copied to the server and back at every logon: what the app rebuilds on its
    // own (tens of megabytes of activity folders) stays on the machine.
    if (platform == Platform::Windows && !system.local.isEmpty())
        return {support, cleanAbsolute(system.local)};
    return {support, support};
}

QString supportDir()
{
    const QString dir = currentFolders().support;
    QDir().mkpath(dir);
    return dir;
}

QString rebuildableDir()
{
    const QString dir = currentFolders().rebuildable;
    QDir().mkpath(dir);
    return dir;
}

QString preferencesFile()
{
    return QDir(supportDir()).filePath(u"preferences.json"_s);
}

QString preparedContentDir()
{
    return QDir(rebuildableDir()).filePath(u"prepared_content"_s);
}

QString translationsDir()
{
    return QDir(rebuildableDir()).filePath(u"translations"_s);
}

} // namespace AppPaths
