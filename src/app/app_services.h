#pragma once

#include <QString>
#include <memory>

class AssetBundle;
class DeepLinks;
class Preferences;
class QQmlApplicationEngine;
class QQmlEngine;
class TranslationService;

// The composition root: the one preferences store and asset bundle of the process, opened before the
// QML engine loads, and handed to the QML-facing objects that the engine creates.
class AppServices {
public:
    // Opens the preferences in the application-support directory and the assets beside the executable,
    // then initialises the language settings.
    static void initialize();

    // The same with explicit folders; tests use it with a fixture asset set and a temporary directory.
    static void initialize(const QString &assetRoot, const QString &preferencesFile);

    // Gives the engine what the QML module needs beyond its types (the tile pictures).
    static void setupEngine(QQmlEngine &engine);

    // Brings the engine's windows to the front, out of the minimised state: a later start or a link
    // asked for them.
    static void bringToFront(const QQmlApplicationEngine &engine);

    // The process's source of deep links (null where none was set, as in most tests).
    static void setDeepLinks(DeepLinks *deepLinks);
    static DeepLinks *deepLinks();

    // The process's machine-translation service (null before initialize); it also serves running activities.
    static TranslationService *translationService();

    static const AssetBundle &assets();
    static Preferences &preferences();
};
