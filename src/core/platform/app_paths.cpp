#include "app_paths.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace AppPaths {

QString supportDir()
{
    QString dir = qEnvironmentVariable("NUMBARA_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    QDir().mkpath(dir);
    return dir;
}

QString preferencesFile()
{
    return QDir(supportDir()).filePath(u"preferences.json"_s);
}

} // namespace AppPaths
