#include "build_settings.h"

#include "numbara_build_config.h"
#include "numbara_content_key.h"
#include "numbara_version.h"

using namespace Qt::Literals::StringLiterals;

namespace BuildSettings {

QByteArray contentKeyBase64()
{
    return QByteArray(kNumbaraContentKeyBase64);
}

QString translateBaseUrl()
{
    QString url = qEnvironmentVariable("NUMBARA_TRANSLATE_BASE_URL");
    if (url.isEmpty())
        url = QString::fromUtf8(kNumbaraTranslateBaseUrl);
    if (!url.endsWith(u'/'))
        url.append(u'/');
    return url;
}

QString versionText()
{
    return composeVersion(QString::fromUtf8(kNumbaraVersion), QString::fromUtf8(kNumbaraGitDescription));
}

QString composeVersion(const QString &projectVersion, const QString &gitDescription)
{
    const QString description = gitDescription.trimmed();
    if (description.isEmpty() || description == projectVersion)
        return projectVersion;
    return projectVersion + u" ("_s + description + u')';
}

QString installedDataDir()
{
    return QString::fromUtf8(kNumbaraInstalledDataDir);
}

QString installedQmlDir()
{
    return QString::fromUtf8(kNumbaraInstalledQmlDir);
}

} // namespace BuildSettings
