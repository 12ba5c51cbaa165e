#pragma once

#include <QString>
#include <memory>

class AssetBundle;
class ClassMode;
class DeepLinks;
class DisplaySize;
class Preferences;
class Progress;
class QQmlApplicationEngine;
class QQmlEngine;
class StoreNotice;
class TextContrast;
class TranslationCache;
class TranslationService;

// The composition root: the one preferences store and asset bundle of the process, opened before the
// QML engine loads, and handed to the QML-facing objects that the engine creates.
class AppServices {
public:
    // Before the application object: the graphics setup the web engine needs when the activity page
    // loads it later (one OpenGL context shared by all windows, Qt Quick on OpenGL), so that the engine
    // itself need not be loaded at start.
    // It ends with prepareAccessibility().
    static void prepareGraphics();

    // Before the application object: every button carries out the press and toggle actions that
    // assistive technology asks for, and (on Linux) the web engine shows its pages to screen readers.
    static void prepareAccessibility();

    // Opens the preferences in the application-support directory and the asset set (beside the
    // executable, or in the installed data folder; a diagnostic line names both when neither holds
    // it), then initialises the language settings.
    static void initialize();

    // The same with explicit folders; tests use it with a fixture asset set and a temporary directory.
    // The kept translations go to translationsDir, or beside the preferences when it is empty.
    static void initialize(const QString &assetRoot, const QString &preferencesFile,
                           const QString &translationsDir = QString());

    // Starts filling the system's font database on a worker thread (once per process, and only with a
    // GUI application object); initialize() does it first thing.
    static void fillFontDatabaseAhead();

    // Gives the engine what the QML module needs beyond its types (the tile pictures, where the web part
    // lies).
    static void setupEngine(QQmlEngine &engine);

    // Gives engine the image provider of the app's icons ("image://icon/<name>"), unless it has one.
    static void addIconProvider(QQmlEngine &engine);

    // Adds the folder that holds the web part (the QML module Numbara.Web) to engine's import paths:
    // "qml" beside the executable (portable folder), "qml" at the top of a build tree (beside the folders
    // of the app, the tests and the benchmarks), or the installed folder of QML modules.
    static void addWebPartImportPath(QQmlEngine &engine);

    // Brings the engine's windows to the front, out of the minimised state: a later start or a link
    // asked for them. On Windows it asks for the foreground, which the later start allowed.
    static void bringToFront(const QQmlApplicationEngine &engine);

    // The process's source of deep links (null where none was set, as in most tests).
    static void setDeepLinks(DeepLinks *deepLinks);
    static DeepLinks *deepLinks();

    // The process's machine-translation service (null before initialize); it also serves running activities.
    static TranslationService *translationService();
    // The translations kept between runs (null before initialize).
    static TranslationCache *translationCache();

    static const AssetBundle &assets();
    static Preferences &preferences();

    // The process's notice of changes not being saved, the pupils' progress, the display size and the
    // text contrast: made at their first use, each once, and handed to what uses them (the QML
    // singletons are these same objects).
    static StoreNotice &storeNotice();
    static Progress &progress();
    static DisplaySize &displaySize();
    static TextContrast &textContrast();
    static ClassMode &classMode();
};
