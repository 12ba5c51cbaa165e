#include "about_info.h"

#include "app_services.h"

#include "platform/app_paths.h"
#include "platform/asset_bundle.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"
#include "runtime/crypto_library.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Component {
    QString name;
    QString version;
    QString licence;
    // Resource paths below ":/Numbara/", copied unchanged from what each component ships.
    QStringList files;
};

// What the package of platform ships. The Noto fonts come with the Debian package (as its dependencies);
// the Windows build draws with the system's own fonts and ships none.
QList<Component> shippedComponents(AppPaths::Platform platform = AppPaths::currentPlatform())
{
    const QString apache = u"icons/LICENSE"_s;
    QList<Component> components{
        {u"Qt"_s,
         QString::fromLatin1(qVersion()),
         u"LGPL-3.0-only"_s,
         {u"licenses/LGPL-3.0.txt"_s, u"licenses/GPL-3.0.txt"_s}},
        {u"OpenSSL"_s, CryptoLibrary::versionText(), u"Apache-2.0"_s, {apache}},
        {u"simdjson"_s, QStringLiteral(NUMBARA_SIMDJSON_VERSION), u"Apache-2.0"_s, {apache}},
        {u"KaTeX"_s, QStringLiteral(NUMBARA_KATEX_VERSION), u"MIT"_s, {u"licenses/KaTeX-LICENSE.txt"_s}},
        {u"Material Symbols"_s, u"0.48.2"_s, u"Apache-2.0"_s, {apache}},
    };
    if (platform != AppPaths::Platform::Windows) {
        components.append(
            {u"Noto fonts (Noto Sans, Noto Sans CJK)"_s,
             QString(),
             u"OFL-1.1"_s,
             {u"licenses/fonts-noto-core.copyright"_s, u"licenses/fonts-noto-cjk.copyright"_s}});
    }
    return components;
}

} // namespace

AboutInfo::AboutInfo(QObject *parent) : QObject(parent) {}

QString AboutInfo::version() const
{
    return BuildSettings::versionText();
}

QString AboutInfo::dataFolder() const
{
    return QDir::toNativeSeparators(QFileInfo(AppServices::preferences().filePath()).absolutePath());
}

bool AboutInfo::assetsFound() const
{
    return QFileInfo(AppServices::assets().rootDir() + u"/assets"_s).isDir();
}

QString AboutInfo::assetFolder() const
{
    if (assetsFound())
        return QDir::toNativeSeparators(AppServices::assets().rootDir());
    QStringList searched = AssetBundle::candidateRoots(QCoreApplication::applicationDirPath());
    const QString root = AppServices::assets().rootDir();
    if (!searched.contains(root))
        searched.prepend(root);
    for (QString &folder : searched)
        folder = QDir::toNativeSeparators(folder);
    return searched.join(u", "_s);
}

QVariantList AboutInfo::components() const
{
    return componentsFor(AppPaths::currentPlatform());
}

QVariantList AboutInfo::componentsFor(AppPaths::Platform platform)
{
    QVariantList list;
    for (const Component &component : shippedComponents(platform))
        list.append(QVariantMap{{u"name"_s, component.name},
                                {u"version"_s, component.version},
                                {u"licence"_s, component.licence}});
    return list;
}

QString AboutInfo::licenceText(int index) const
{
    const QList<Component> components = shippedComponents();
    if (index < 0 || index >= components.size())
        return {};
    QStringList parts;
    for (const QString &file : components[index].files) {
        QFile resource(u":/Numbara/"_s + file);
        if (!resource.open(QIODevice::ReadOnly))
            continue;
        parts.append(u"==== "_s + QFileInfo(file).fileName() + u" ====\n\n"_s +
                     QString::fromUtf8(resource.readAll()));
    }
    return parts.join(u"\n\n"_s);
}

bool AboutInfo::openDataFolder() const
{
    const QString folder = QFileInfo(AppServices::preferences().filePath()).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
