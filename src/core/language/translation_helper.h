#pragma once

#include "translation_table.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class AssetBundle;
class Preferences;
class TranslationCache;

// The observable UI language. Assigning the value it already holds notifies nobody.
class UiLangNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
public:
    using QObject::QObject;
    const QString &value() const { return _value; }
    void setValue(const QString &value);

signals:
    void valueChanged(const QString &value);

private:
    QString _value = QStringLiteral("id");
};

// Everything that decides the language the program speaks: the built-in Indonesian and English string
// table, the four language settings in the preferences, the effective UI language, the language of
// running activities, and the catalogue's English table. All members are static.
class TranslationHelper {
public:
    TranslationHelper() = delete;

    // Called when a lookup misses in a machine-translation language: text is the Indonesian source.
    using UiTranslationHook =
        std::function<void(const QString &text, const QString &lang, const QString &key)>;
    using ContentTranslationHook = std::function<void(const QString &text, const QString &lang)>;

    // Keeps prefs (may be null: every setting then reads as its default and writes are skipped),
    // publishes the effective UI language and loads the English catalogue table from assets: the asset
    // is read here, its rows are decoded on a worker thread, and every use of the table waits for them.
    static void init(Preferences *prefs, const AssetBundle &assets);

    static UiLangNotifier *uiLangNotifier();

    // The UI text of key in the effective UI language; falls back to Indonesian, then to the key.
    static QString translate(const QString &key);

    static QString uiLang();
    static QString translateToLang();
    static bool translateUiEnabled();
    static bool translateContentEnabled();
    static QString interactiveLang();

    // Store the settings in one write, then publish the effective UI language. False when they could not
    // be stored (no preferences, a failed write, a read-only store): then nothing is stored or published,
    // and Preferences::lastWriteError() of the store says why.
    static bool saveSettings(const QString &targetLang, bool uiEnabled, bool contentEnabled);
    static bool setUiLang(const QString &code);

    // A catalogue text in the effective UI language ("id": unchanged; "en": the English table first).
    static QString translateContent(const QString &text);

    // Reads "assets/ruzar/translation_item.js" into the English catalogue table; never fails.
    static void loadDynamicTranslations(const AssetBundle &assets);

    // Store an arrived machine translation at once; every view looks its texts up again once per
    // frame-long window (at once without an application object), however many answers arrived in it.
    static void storeUiTranslation(const QString &lang, const QString &key, const QString &translation);
    static void storeContentTranslation(const QString &lang, const QString &text, const QString &translation);

    // The translations kept between runs (not owned; may be null). A text missing from this run's
    // caches is looked up there before anything is asked of the service.
    static void setKeptTranslations(TranslationCache *cache);
    static TranslationCache *keptTranslations();
    // Forgets every machine translation of lang, kept and of this run, and has every view look its
    // texts up again. False when the kept file could not be removed.
    static bool forgetTranslations(const QString &lang);

    // Has every view look its texts up again, once per frame-long window.
    static void refreshTranslations();

    // Set by the online translation; without a hook a miss only returns the Indonesian text.
    static void setUiTranslationHook(UiTranslationHook hook);
    static void setContentTranslationHook(ContentTranslationHook hook);

    // The built-in table: "id" and "en", each from key to text.
    static const QHash<QString, QHash<QString, QString>> &_localizedValues();

    // Forget the preferences handle, caches, table and hooks (tests only).
    static void resetForTests();

private:
    static void publish();
    // Decodes the rows of the table's UTF-8 into table, printing the failure of a broken one.
    static void decodeTable(QByteArray utf8, TranslationTable &table);
    // Adds the rows of the decoding that init started, once it has finished; a no-op when none runs.
    static void awaitTable();
    // Publishes the empty text and then the UI language, so listeners look every text up again.
    static void republish();
    static void scheduleRepublish();
    template <typename T>
    static T setting(std::optional<T> (Preferences::*getter)(const QString &) const, const QString &key,
                     const T &fallback);

    static Preferences *_prefs;
    static TranslationCache *_kept;
    // Language -> key -> machine translation of that key's Indonesian text.
    static QHash<QString, QHash<QString, QString>> _dynamicUiCache;
    // Language -> trimmed Indonesian catalogue text -> machine translation.
    static QHash<QString, QHash<QString, QString>> _dynamicContentCache;
    // Trimmed Indonesian catalogue text -> trimmed English text, from the shipped table.
    static TranslationTable _dynamicTranslations;
    // The decoding init started, until awaitTable() has added its rows.
    static std::optional<QFuture<TranslationTable>> _pendingTable;
    static UiTranslationHook _uiTranslationHook;
    static ContentTranslationHook _contentTranslationHook;
    static bool _republishScheduled;
    // Bumped by resetForTests, so that a republish scheduled before it does not fire after it.
    static quint64 _republishGeneration;
};
