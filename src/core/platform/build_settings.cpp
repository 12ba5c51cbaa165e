#include "build_settings.h"

#include "numbara_build_config.h"
#include "numbara_content_key.h"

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

} // namespace BuildSettings
