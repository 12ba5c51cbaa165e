#include "app_services.h"

#include "class_mode.h"

#include "button_enter_key.h"
#include "display_size.h"
#include "icon_image_provider.h"
#include "lang.h"
#include "progress.h"
#include "store_notice.h"
#include "text_contrast.h"
#include "tile_image_provider.h"

#include "catalogue/ruzar_repository.h"
#include "home/home_query.h"
#include "language/translation_cache.h"
#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "platform/app_paths.h"
#include "platform/asset_bundle.h"
#include "platform/build_settings.h"
#include "platform/diagnostics.h"
#include "platform/preferences.h"
#include "runtime/activity_asset_preparer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>
#include <QWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>
#include <utility>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// The side of the texture that small pictures share, in pixels (see prepareGraphics).
constexpr int kAtlasSide = 512;

std::unique_ptr<Preferences> g_preferences;
std::unique_ptr<AssetBundle> g_assets;
UiStringTranslator *g_translator = nullptr;
DeepLinks *g_deepLinks = nullptr;
// Children of the application object, so they go with it; the guards notice that.
QPointer<QNetworkAccessManager> g_network;
QPointer<TranslationService> g_translationService;
QPointer<TranslationCache> g_translationCache;

// The objects that live as long as the process; built together, so that each gets the notice it
// reports to.
struct ProcessObjects {
    StoreNotice notice;
    Progress progress{notice};
    DisplaySize displaySize{notice};
    TextContrast textContrast{notice};
    ClassMode classMode{notice};
};

ProcessObjects &processObjects()
{
    static ProcessObjects objects;
    return objects;
}

// Reads the kept translations of the languages this run will show first on a worker thread, while the
// window is being built, so that the first frame already shows them without waiting for the disk.
void preloadKeptTranslations(TranslationCache &cache)
{
    for (const QString &lang : {TranslationHelper::uiLang(), TranslationHelper::interactiveLang()}) {
        if (lang != u"id"_s && lang != u"en"_s)
            cache.preload(lang);
    }
}

// Qt 6.4's buttons list the press (and, checkable, the toggle) action to assistive technology but do
// nothing on it, and a combo box offers none. This carries either out as a click does, on an enabled
// control, unless the button's own QML already answers it with a click.
class ButtonActions : public QObject {
    Q_OBJECT

public:
    explicit ButtonActions(QQuickItem *button, QObject *attached) : QObject(attached), _button(button)
    {
        connect(attached, SIGNAL(pressAction()), this, SLOT(press()));
        if (button->property("checkable").toBool())
            connect(attached, SIGNAL(toggleAction()), this, SLOT(press()));
        if (button->metaObject()->indexOfSignal("clicked()") >= 0)
            connect(button, SIGNAL(clicked()), this, SLOT(noteClick()));
    }

    // Gives the button its actions once; its accessible attached object is made by the control when
    // accessibility comes on, before any interface of it is asked for.
    static void attachTo(QQuickItem *button)
    {
        const QList<QObject *> children = button->children();
        const auto attached = std::find_if(children.cbegin(), children.cend(), [](const QObject *child) {
            return child->inherits("QQuickAccessibleAttached");
        });
        if (attached != children.cend() &&
            !(*attached)->findChild<ButtonActions *>(QString(), Qt::FindDirectChildrenOnly))
            new ButtonActions(button, *attached);
    }

private slots:
    // Set only while the click's own call stack runs: the action's answer is synchronous.
    void noteClick()
    {
        _clicked = true;
        QMetaObject::invokeMethod(
            this, [this] { _clicked = false; }, Qt::QueuedConnection);
    }

    void press()
    {
        const bool answered = std::exchange(_clicked, false);
        if (answered || !_button || !_button->isEnabled() || !_button->isVisible())
            return;
        // A combo box's press opens its list, as a click does.
        if (_button->inherits("QQuickComboBox")) {
            if (QObject *popup = _button->property("popup").value<QObject *>())
                QMetaObject::invokeMethod(popup, "open");
            return;
        }
        ButtonEnterKey::pressAsAClick(_button);
    }

private:
    QPointer<QQuickItem> _button;
    bool _clicked = false;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt Quick's accessible item, which tells a greyed-out control as disabled: Qt before 6.5 builds the
// state without the item's enabled flag, so a screen reader offered every control as usable.
class StatefulQuickItem : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (const auto *item = qobject_cast<const QQuickItem *>(object()); item && !item->isEnabled())
            state.disabled = true;
        return state;
    }
};
#endif

// Asked before Qt Quick's own factory for every item an assistive technology reaches: gives buttons
// their actions, and makes the accessible item of what Qt Quick would make one for.
QAccessibleInterface *buttonActionsFactory(const QString &className, QObject *object)
{
    if (className == "QQuickAbstractButton"_L1 || className == "QQuickComboBox"_L1) {
        if (auto *button = qobject_cast<QQuickItem *>(object))
            ButtonActions::attachTo(button);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (className == "QQuickItem"_L1) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item && QQuickItemPrivate::get(item)->isAccessible)
            return new StatefulQuickItem(item);
    }
#endif
    return nullptr;
}

} // namespace

void AppServices::prepareGraphics()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
    // Text drawn by the system's rasteriser, as desktop applications draw it, rather than from distance
    // fields: the texts here keep their sizes, and making the distance fields of every glyph was the
    // largest part of drawing the first frame on a software OpenGL driver (projector PCs without a
    // graphics driver).
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // Small pictures (icons, tile thumbnails) share one texture, which Qt Quick otherwise sizes after the
    // screen: 2048 x 1024 on a 1280-wide window, 8 MiB allocated and cleared by a software OpenGL driver
    // while it draws the first frame, to hold a few icons and the first thumbnails. A smaller one is
    // quick to make; pictures that no longer fit in it get textures of their own.
    for (const char *side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(side))
            qputenv(side, QByteArray::number(kAtlasSide));
    }
    prepareAccessibility();
}

void AppServices::prepareAccessibility()
{
    QAccessible::installFactory(buttonActionsFactory);
#ifdef Q_OS_LINUX
    // Chromium shows its pages to screen readers on Linux only when asked, before the engine starts;
    // Windows gets them without it.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
#endif
}

void AppServices::initialize()
{
    const QStringList candidates = AssetBundle::candidateRoots(QCoreApplication::applicationDirPath());
    if (!AssetBundle::findRoot(candidates)) {
        // The app still starts (with an empty catalogue), and says where it looked.
        printDiagnostic(u"No asset set found: "_s,
                        u"looked for an \"assets\" folder in %1"_s.arg(candidates.join(u" and "_s)));
    }
    initialize(AssetBundle::defaultRoot(), AppPaths::preferencesFile(), AppPaths::translationsDir());
}

void AppServices::initialize(const QString &assetRoot, const QString &preferencesFile,
                             const QString &translationsDir)
{
    fillFontDatabaseAhead();
    ActivityAssetPreparer::setAssets(nullptr);
    g_assets = std::make_unique<AssetBundle>(assetRoot);
    ActivityAssetPreparer::setAssets(g_assets.get());
    // The catalogue is read, decoded and prepared for the home view while the preferences are read and
    // the window is made, for the dashboard's first load; none of that reads a preference.
    RuzarRepository::prefetchCombinedMateri(g_assets->rootDir());
    HomeCatalogue::prefetch(g_assets->rootDir());
    auto preferences = std::make_unique<Preferences>(preferencesFile);
    Preferences::setShared(preferences.get());
    g_preferences = std::move(preferences);
    TranslationHelper::init(g_preferences.get(), *g_assets);
    // One network manager for the whole run, and one service per initialize: a later one (tests) starts
    // from a service that has not yet been found away, with the base address read again.
    if (!g_network)
        g_network = new QNetworkAccessManager(QCoreApplication::instance());
    delete g_translationService;
    g_translationService = new TranslationService(g_network, BuildSettings::translateBaseUrl(), g_network);
    // A later initialize (tests) writes the previous folder's and moves on.
    delete g_translationCache;
    const QString keptDir = !translationsDir.isEmpty()
                                ? translationsDir
                                : QFileInfo(preferencesFile).absoluteDir().filePath(u"translations"_s);
    g_translationCache =
        new TranslationCache(keptDir, TranslationCache::kDefaultLimit, QCoreApplication::instance());
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_translationCache,
                     &TranslationCache::flush);
    preloadKeptTranslations(*g_translationCache);
    TranslationHelper::setKeptTranslations(g_translationCache);
    g_translationService->setCache(g_translationCache);
    installTranslationHooks(*g_translationService);
    if (!g_translator) {
        g_translator = new UiStringTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(g_translator);
    }
}

void AppServices::fillFontDatabaseAhead()
{
    // The font database is filled at its first use, which is the style asking for its font while the
    // first page's types load; that is among the slowest steps of start-up. Filling it on another
    // thread overlaps it with what comes first (the services here, the engine and the modules' types).
    // The database is shared by all threads and locks itself: whoever needs it first waits for the rest.
    static bool started = false;
    if (started || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    started = true;
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

void AppServices::setupEngine(QQmlEngine &engine)
{
    engine.addImageProvider(QStringLiteral("tile"), new TileImageProvider(assets()));
    addIconProvider(engine);
    addWebPartImportPath(engine);
}

void AppServices::addIconProvider(QQmlEngine &engine)
{
    if (!engine.imageProvider(u"icon"_s))
        engine.addImageProvider(u"icon"_s, new IconImageProvider);
}

void AppServices::addWebPartImportPath(QQmlEngine &engine)
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {appDir.filePath(u"qml"_s), appDir.filePath(u"../qml"_s),
                                     appDir.filePath(BuildSettings::installedQmlDir())}) {
        const QString folder = QDir::cleanPath(candidate);
        if (QFileInfo::exists(folder + u"/Numbara/Web/qmldir"_s) && !engine.importPathList().contains(folder))
            engine.addImportPath(folder);
    }
}

void AppServices::setDeepLinks(DeepLinks *deepLinks)
{
    g_deepLinks = deepLinks;
}

DeepLinks *AppServices::deepLinks()
{
    return g_deepLinks;
}

TranslationService *AppServices::translationService()
{
    return g_translationService;
}

TranslationCache *AppServices::translationCache()
{
    return g_translationCache;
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

StoreNotice &AppServices::storeNotice()
{
    return processObjects().notice;
}

Progress &AppServices::progress()
{
    return processObjects().progress;
}

DisplaySize &AppServices::displaySize()
{
    return processObjects().displaySize;
}

ClassMode &AppServices::classMode()
{
    return processObjects().classMode;
}

TextContrast &AppServices::textContrast()
{
    return processObjects().textContrast;
}

void AppServices::bringToFront(const QQmlApplicationEngine &engine)
{
    const QList<QObject *> roots = engine.rootObjects();
    for (QObject *root : roots) {
        auto *window = qobject_cast<QWindow *>(root);
        if (!window)
            continue;
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
#ifdef Q_OS_WIN
        // Windows lets a background process take the foreground only when the foreground process allowed
        // it, as the start that handed over did (AllowSetForegroundWindow); without that, Windows only
        // flashes the taskbar button.
        const auto handle = reinterpret_cast<HWND>(window->winId());
        if (IsIconic(handle))
            ShowWindow(handle, SW_RESTORE);
        SetForegroundWindow(handle);
#endif
    }
}

#include "app_services.moc"
