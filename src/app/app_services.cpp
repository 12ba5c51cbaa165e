#include "app_services.h"

#include "language/translation_helper.h"
#include "platform/app_paths.h"
#include "platform/asset_bundle.h"
#include "platform/preferences.h"

namespace {

std::unique_ptr<Preferences> g_preferences;
std::unique_ptr<AssetBundle> g_assets;

} // namespace

void AppServices::initialize()
{
    initialize(AssetBundle::defaultRoot(), AppPaths::preferencesFile());
}

void AppServices::initialize(const QString &assetRoot, const QString &preferencesFile)
{
    auto preferences = std::make_unique<Preferences>(preferencesFile);
    Preferences::setShared(preferences.get());
    g_preferences = std::move(preferences);
    g_assets = std::make_unique<AssetBundle>(assetRoot);
    TranslationHelper::init(g_preferences.get(), *g_assets);
}

const AssetBundle &AppServices::assets()
{
    Q_ASSERT(g_assets);
    return *g_assets;
}

Preferences &AppServices::preferences()
{
    Q_ASSERT(g_preferences);
    return *g_preferences;
}
