/*
 * Tests how interface texts and activity content are translated, by driving the static
 * TranslationHelper against a temporary folder with its own preferences file and English table
 * asset. A test stores settings, starts the helper, then compares returned texts, recorded hook
 * requests, console output and signals from the UiLangNotifier. The helper keeps its state between
 * calls, so it is reset before and after each test run, and an order such as looking a text up
 * before storing its answer matters. TranslationTable, the built-in string table and the list of
 * target languages are also checked directly.
 */
#include "language/target_languages.h"
#include "language/translation_helper.h"
#include "language/translation_table.h"
#include "platform/asset_bundle.h"
#include "platform/preferences.h"

#include "capture_stdout.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Path relative to the bundle root. The tests write, replace and delete the file at this place in
// the temporary folder, so it must match the path the helper loads.
const QString kTableAsset = u"assets/ruzar/translation_item.js"_s;

// A small English table in the form the shipped asset has: a script around one JSON array.
const QByteArray kDefaultTable = R"js(// English catalogue texts
const translationItems = [
  {"ID": " Bilangan ", "EN": " Numbers "},
  {"ID": "Pecahan", "EN": "Fractions"},
  {"ID": "Pecahan (Bagian 1)", "EN": "Fractions (Part 1)"},
  {"ID": "Bilangan\u2028Bulat", "EN": "Whole Numbers"}
];
)js";

} // namespace

// Qt Test runs the private slots in declaration order and calls init() and cleanup() around each
// data row, so rows share no files or settings. A slot ending in _data only supplies rows to the
// slot of the same name.
class TstLanguage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settings_data();
    void settings();
    void withoutPreferences();
    void saveSettingsStoresAndPublishes();
    void failedSaveStoresAndPublishesNothing_data();
    void failedSaveStoresAndPublishesNothing();
    void setUiLangWhileTranslatingDoesNotNotify();

    void translateFallbacks_data();
    void translateFallbacks();
    void machineTranslatedUiString();
    void uiAnswerForUnusedLanguageIsDropped();
    void hookMayStoreWhileLookupRuns();
    void answersTogetherRebuildOnce();

    void translateContent_data();
    void translateContent();
    void contentAnswerIsSharedByTrimmedText();

    void loadDynamicTranslations_data();
    void loadDynamicTranslations();
    void failedLoadKeepsEarlierEntries();
    void translationTableGrowsAndReplaces();
    void initReadsTheTableInItsPlace_data();
    void initReadsTheTableInItsPlace();
    void initPublishesAndLoads();

    void stringTableKeys();
    void stringTableTexts_data();
    void stringTableTexts();

    void targetLanguageList();
    void targetLanguageCodes_data();
    void targetLanguageCodes();

    void notifierIgnoresEqualValue();

private:
    // The helpers below are not slots, so Qt Test does not run them as tests. A failed QVERIFY
    // inside one returns from that helper only; the calling test is marked as failed but goes on.
    void storeSettings(const QVariantMap &settings);
    void writeTable(const QByteArray &text);
    void start(const QByteArray &table = kDefaultTable);
    // Builds a new bundle rooted at the temporary folder on each call, so a test can change the
    // asset on disk and then load it again.
    AssetBundle assets() const { return AssetBundle(m_dir->path()); }

    // Declared before m_prefs so that it is destroyed after it, because the preferences file lives
    // in this folder and QTemporaryDir removes the folder when destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Preferences> m_prefs;
    // One entry per call of the UI hook, in the order text, language, key. Repeated misses add
    // repeated entries, so the size counts hook calls and not distinct texts.
    QList<QStringList> m_uiRequests;
    // One entry per call of the content hook, as text and language. Content has no key, because
    // the trimmed text itself identifies it.
    QList<QStringList> m_contentRequests;
};

// Gives the test an empty folder, a preferences object with no file yet and a reset helper. The
// hooks only record what they are asked and never answer, so a lookup that misses shows its
// fallback until the test stores an answer itself.
void TstLanguage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prefs = std::make_unique<Preferences>(m_dir->filePath(u"preferences.json"_s));
    Preferences::setShared(m_prefs.get());
    TranslationHelper::resetForTests();
    m_uiRequests.clear();
    m_contentRequests.clear();
    TranslationHelper::setUiTranslationHook(
        [this](const QString &text, const QString &lang, const QString &key) {
            m_uiRequests.append({text, lang, key});
        });
    TranslationHelper::setContentTranslationHook([this](const QString &text, const QString &lang) {
        m_contentRequests.append({text, lang});
    });
}

// Undoes init() in reverse: the helper is reset while the preferences it was given still exist,
// the shared pointer is cleared before its object is destroyed, and the folder goes last.
void TstLanguage::cleanup()
{
    TranslationHelper::resetForTests();
    Preferences::setShared(nullptr);
    m_prefs.reset();
    m_dir.reset();
}

// Writes straight to the preferences, past the helper, so nothing is published. The variant's type
// picks the setter, which lets a row store a value of the wrong type: ui_lang given as 5 goes
// through setInt, not setString.
void TstLanguage::storeSettings(const QVariantMap &settings)
{
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        bool stored = false;
        switch (it.value().typeId()) {
        case QMetaType::Bool:
            stored = m_prefs->setBool(it.key(), it.value().toBool());
            break;
        case QMetaType::Int:
            stored = m_prefs->setInt(it.key(), it.value().toInt());
            break;
        // Types other than bool and int are stored as strings, so a new kind of setting value
        // needs its own case here.
        default:
            stored = m_prefs->setString(it.key(), it.value().toString());
            break;
        }
        QVERIFY(stored);
    }
}

// Creates the folders on the way and replaces an earlier table, since WriteOnly truncates. The
// file closes when the function returns, so the bytes are on disk before the helper is asked to
// read them.
void TstLanguage::writeTable(const QByteArray &text)
{
    const QString path = m_dir->filePath(kTableAsset);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// The table has to be written first, because init reads the asset. Calling storeSettings() before
// this makes init publish the stored language; calling it afterwards changes the getters without a
// signal.
void TstLanguage::start(const QByteArray &table)
{
    writeTable(table);
    TranslationHelper::init(m_prefs.get(), assets());
}

void TstLanguage::settings_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("uiLang");
    QTest::addColumn<QString>("translateToLang");
    QTest::addColumn<bool>("uiEnabled");
    QTest::addColumn<bool>("contentEnabled");
    QTest::addColumn<QString>("interactiveLang");
    QTest::addColumn<QString>("menuHome");
    QTest::addColumn<int>("requests");

    QTest::newRow("first start") << QVariantMap{} << u"id"_s << u"none"_s << false << false << u"id"_s
                                 << u"Beranda"_s << 0;
    QTest::newRow("ui_lang en") << QVariantMap{{u"ui_lang"_s, u"en"_s}} << u"en"_s << u"none"_s << false
                                << false << u"id"_s << u"Home"_s << 0;
    // The switch alone is not enough: with target none the flag still reads true, but the
    // interface stays in the ui_lang language.
    QTest::newRow("translate_ui with none")
        << QVariantMap{{u"ui_lang"_s, u"en"_s},
                       {u"translate_ui"_s, true},
                       {u"translate_to_lang"_s, u"none"_s}}
        << u"en"_s << u"none"_s << true << false << u"id"_s << u"Home"_s << 0;
    // English as a target is answered from the built-in strings and overrides ui_lang id, so no
    // request is sent.
    QTest::newRow("translate_ui to en over id")
        << QVariantMap{{u"ui_lang"_s, u"id"_s}, {u"translate_ui"_s, true}, {u"translate_to_lang"_s, u"en"_s}}
        << u"en"_s << u"en"_s << true << false << u"id"_s << u"Home"_s << 0;
    // French has no built-in strings. The fallback is the Indonesian text Beranda, not Home, even
    // though ui_lang is en, and the miss sends one request.
    QTest::newRow("translate_ui to fr")
        << QVariantMap{{u"ui_lang"_s, u"en"_s}, {u"translate_ui"_s, true}, {u"translate_to_lang"_s, u"fr"_s}}
        << u"fr"_s << u"fr"_s << true << false << u"id"_s << u"Beranda"_s << 1;
    QTest::newRow("target without translate_ui")
        << QVariantMap{{u"ui_lang"_s, u"en"_s}, {u"translate_ui"_s, false}, {u"translate_to_lang"_s, u"fr"_s}}
        << u"en"_s << u"fr"_s << false << false << u"id"_s << u"Home"_s << 0;
    // The two switches are independent: activities turn to French while the interface keeps the
    // language of ui_lang.
    QTest::newRow("content to fr") << QVariantMap{{u"ui_lang"_s, u"en"_s},
                                                  {u"translate_content"_s, true},
                                                  {u"translate_to_lang"_s, u"fr"_s}}
                                   << u"en"_s << u"fr"_s << false << true << u"fr"_s << u"Home"_s << 0;
    QTest::newRow("content with none")
        << QVariantMap{{u"translate_content"_s, true}, {u"translate_to_lang"_s, u"none"_s}} << u"id"_s
        << u"none"_s << false << true << u"id"_s << u"Beranda"_s << 0;
    // With translate_content off, activities stay in id whatever ui_lang and translate_to_lang
    // say.
    QTest::newRow("ui_lang en ignored by activities")
        << QVariantMap{{u"ui_lang"_s, u"en"_s},
                       {u"translate_content"_s, false},
                       {u"translate_to_lang"_s, u"en"_s}}
        << u"en"_s << u"en"_s << false << false << u"id"_s << u"Home"_s << 0;
    // Values are not converted: the text yes and the number 1 do not count as true, and the number
    // 5 does not become a language code.
    QTest::newRow("values of wrong type read as defaults")
        << QVariantMap{{u"ui_lang"_s, 5},
                       {u"translate_ui"_s, u"yes"_s},
                       {u"translate_to_lang"_s, true},
                       {u"translate_content"_s, 1}}
        << u"id"_s << u"none"_s << false << false << u"id"_s << u"Beranda"_s << 0;
}

void TstLanguage::settings()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, uiLang);
    QFETCH(QString, translateToLang);
    QFETCH(bool, uiEnabled);
    QFETCH(bool, contentEnabled);
    QFETCH(QString, interactiveLang);
    QFETCH(QString, menuHome);
    QFETCH(int, requests);

    // The settings are stored after the start on purpose: the getters must show the current
    // preferences, not a copy taken by init.
    start();
    storeSettings(stored);

    QCOMPARE(TranslationHelper::uiLang(), uiLang);
    QCOMPARE(TranslationHelper::translateToLang(), translateToLang);
    QCOMPARE(TranslationHelper::translateUiEnabled(), uiEnabled);
    QCOMPARE(TranslationHelper::translateContentEnabled(), contentEnabled);
    QCOMPARE(TranslationHelper::interactiveLang(), interactiveLang);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), menuHome);
    // Counts the single menu_home lookup above, so a row expects 1 only if that text has to be
    // translated by the service.
    QCOMPARE(m_uiRequests.size(), requests);
}

// With a null preferences pointer the helper must still answer with its defaults, and both setters
// must change and publish nothing. The shared preferences object is still set here, so the missing
// file at the end shows that the helper does not write to that one instead.
void TstLanguage::withoutPreferences()
{
    writeTable(kDefaultTable);
    TranslationHelper::init(nullptr, assets());
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    TranslationHelper::setUiLang(u"en"_s);
    TranslationHelper::saveSettings(u"fr"_s, true, true);

    QCOMPARE(TranslationHelper::uiLang(), u"id"_s);
    QCOMPARE(TranslationHelper::translateToLang(), u"none"_s);
    QCOMPARE(TranslationHelper::interactiveLang(), u"id"_s);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Beranda"_s);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!QFile::exists(m_prefs->filePath()));
}

void TstLanguage::saveSettingsStoresAndPublishes()
{
    start();
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    // Three settings change in one call, yet one signal is expected, and it carries the resulting
    // interface language.
    TranslationHelper::saveSettings(u"zh-CN"_s, true, true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), u"zh-CN"_s);
    QCOMPARE(TranslationHelper::uiLangNotifier()->value(), u"zh-CN"_s);

    // A second Preferences object on the same path reads the file anew, which shows that the
    // values reached the disk and not just the memory of m_prefs.
    Preferences reread(m_prefs->filePath());
    QCOMPARE(reread.getString(u"translate_to_lang"_s), u"zh-CN"_s);
    QCOMPARE(reread.getBool(u"translate_ui"_s), true);
    QCOMPARE(reread.getBool(u"translate_content"_s), true);

    // Turning UI translation off returns to the chip's language.
    TranslationHelper::saveSettings(u"zh-CN"_s, false, true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(TranslationHelper::uiLangNotifier()->value(), u"id"_s);
    // Content translation was left on, so activities keep zh-CN although the interface went back
    // to id.
    QCOMPARE(TranslationHelper::interactiveLang(), u"zh-CN"_s);
}

void TstLanguage::failedSaveStoresAndPublishesNothing_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("readOnly"); // else the write fails half-way

    QTest::newRow("setUiLang, write fails") << u"setUiLang"_s << false;
    QTest::newRow("saveSettings, write fails") << u"saveSettings"_s << false;
    QTest::newRow("setUiLang, unreadable file") << u"setUiLang"_s << true;
    QTest::newRow("saveSettings, unreadable file") << u"saveSettings"_s << true;
}

// Checks that a save which cannot be written returns false, sends no signal, leaves the getters at
// their old values and keeps the file byte for byte. The failure is either forced at the write
// step or caused by a file that cannot be read.
void TstLanguage::failedSaveStoresAndPublishesNothing()
{
    QFETCH(QString, call);
    QFETCH(bool, readOnly);

    const QString path = m_prefs->filePath();
    // This has to succeed before any failure is set up, as it creates the file whose bytes are
    // compared at the end.
    storeSettings({{u"ui_lang"_s, u"id"_s}});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    if (readOnly) {
        // The preferences file is made unreadable by putting it behind a folder of its name.
        Preferences::setShared(nullptr);
        // The real file is moved aside, not deleted, so that it can be put back for the final
        // comparison.
        QVERIFY(QFile::rename(path, path + u".away"_s));
        QVERIFY(QDir().mkdir(path));
        // The assignment destroys the previous object, which is why the shared pointer was cleared
        // above. The new object meets a folder where its file should be and goes read-only.
        m_prefs = std::make_unique<Preferences>(path);
        QVERIFY(m_prefs->isReadOnly());
        Preferences::setShared(m_prefs.get());
    } else {
        // Armed only after storeSettings() has written its value, since otherwise that preparation
        // would be the write that fails.
        m_prefs->_failWriteStepForTests(Preferences::WriteStep::Write);
    }
    // Runs after m_prefs may have been replaced, because init is handed the raw pointer and must
    // get the object that the save will use.
    start();
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    if (call == u"setUiLang"_s)
        QVERIFY(!TranslationHelper::setUiLang(u"en"_s));
    else
        QVERIFY(!TranslationHelper::saveSettings(u"fr"_s, true, true));
    QVERIFY(!m_prefs->lastWriteError().isEmpty());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(TranslationHelper::uiLang(), u"id"_s);
    QCOMPARE(TranslationHelper::translateToLang(), u"none"_s);
    QCOMPARE(TranslationHelper::translateUiEnabled(), false);

    // rmdir removes only an empty folder, so it also shows that nothing was written inside. The
    // file object still holds the original path, so the real file must be back there before it is
    // opened again.
    if (readOnly) {
        QVERIFY(QDir().rmdir(path));
        QVERIFY(QFile::rename(path + u".away"_s, path));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// While French is shown, a new ui_lang is stored but does not change the language on screen. No
// signal may be sent, or the interface would be rebuilt for nothing.
void TstLanguage::setUiLangWhileTranslatingDoesNotNotify()
{
    storeSettings({{u"translate_ui"_s, true}, {u"translate_to_lang"_s, u"fr"_s}});
    start();
    QCOMPARE(TranslationHelper::uiLangNotifier()->value(), u"fr"_s);
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    TranslationHelper::setUiLang(u"en"_s);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(TranslationHelper::uiLang(), u"fr"_s);
    QCOMPARE(Preferences(m_prefs->filePath()).getString(u"ui_lang"_s), u"en"_s);

    // The stored choice shows once UI translation is turned off.
    TranslationHelper::saveSettings(u"fr"_s, false, false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(TranslationHelper::uiLangNotifier()->value(), u"en"_s);
}

void TstLanguage::translateFallbacks_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("request");

    // These maps select the three paths: no settings gives Indonesian, this one the built-in
    // English strings, and the next one machine translation, where a miss calls the hook.
    const QVariantMap english{{u"ui_lang"_s, u"en"_s}};
    const QVariantMap french{{u"translate_ui"_s, true}, {u"translate_to_lang"_s, u"fr"_s}};
    QTest::newRow("id missing key") << QVariantMap{} << u"no_such_key"_s << u"no_such_key"_s << QStringList{};
    QTest::newRow("en missing key") << english << u"no_such_key"_s << u"no_such_key"_s << QStringList{};
    QTest::newRow("en present key") << english << u"start_activity"_s << u"Start Activity"_s << QStringList{};
    QTest::newRow("fr miss sends Indonesian text")
        << french << u"kelas_3_4"_s << u"Kelas 3 dan 4"_s
        << QStringList{u"Kelas 3 dan 4"_s, u"fr"_s, u"kelas_3_4"_s};
    // An unknown key has no Indonesian text, so the key itself is both shown and sent as the text
    // to translate.
    QTest::newRow("fr missing key sends key") << french << u"no_such_key"_s << u"no_such_key"_s
                                              << QStringList{u"no_such_key"_s, u"fr"_s, u"no_such_key"_s};
}

void TstLanguage::translateFallbacks()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QFETCH(QStringList, request);

    storeSettings(stored);
    start();
    QCOMPARE(TranslationHelper::translate(key), expected);
    if (request.isEmpty()) {
        QVERIFY(m_uiRequests.isEmpty());
    } else {
        // One lookup must cause one request, with text, language and key in the order the hook
        // receives them.
        QCOMPARE(m_uiRequests.size(), 1);
        QCOMPARE(m_uiRequests.first(), request);
    }
}

void TstLanguage::machineTranslatedUiString()
{
    storeSettings({{u"translate_ui"_s, true}, {u"translate_to_lang"_s, u"fr"_s}});
    start();
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    // This lookup does more than show the fallback: answers are kept only for a language that has
    // already been looked up, so without it the answer stored below would be dropped.
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Beranda"_s);
    QCOMPARE(m_uiRequests, (QList<QStringList>{{u"Beranda"_s, u"fr"_s, u"menu_home"_s}}));

    // Every miss reaches the hook; whether a request is already on its way is the service's concern.
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Beranda"_s);
    QCOMPARE(m_uiRequests.size(), 2);

    // Stored at once; the rebuild follows from the event loop.
    TranslationHelper::storeUiTranslation(u"fr"_s, u"menu_home"_s, u"Accueil"_s);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Accueil"_s);
    // Still two requests: once an answer is stored, the lookup is a hit and the hook is not
    // called.
    QCOMPARE(m_uiRequests.size(), 2);
    // No signal yet, because the rebuild waits for the event loop, which first runs inside the
    // QTRY_COMPARE below.
    QCOMPARE(spy.count(), 0);
    // A rebuild counts as two signals. The notifier ignores a value equal to its current one, so
    // publishing fr again needs a step through another value: first the empty string, then fr.
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QString());
    QCOMPARE(spy.at(1).at(0).toString(), u"fr"_s);

    // A later answer replaces the earlier one.
    TranslationHelper::storeUiTranslation(u"fr"_s, u"menu_home"_s, u"Maison"_s);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Maison"_s);
}

// An answer for German arrives before German was ever looked up. The two signals of a rebuild
// still come and end on id, but the text is not kept: after switching to German the lookup falls
// back to Beranda and sends a request.
void TstLanguage::uiAnswerForUnusedLanguageIsDropped()
{
    start();
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    TranslationHelper::storeUiTranslation(u"de"_s, u"menu_home"_s, u"Startseite"_s);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(TranslationHelper::uiLangNotifier()->value(), u"id"_s);

    TranslationHelper::saveSettings(u"de"_s, true, false);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Beranda"_s);
    QCOMPARE(m_uiRequests.size(), 1);
}

void TstLanguage::hookMayStoreWhileLookupRuns()
{
    storeSettings({{u"translate_ui"_s, true}, {u"translate_to_lang"_s, u"ja"_s}});
    start();
    // An answer that arrives at once (a cached reply) must not disturb the lookup that asked for it.
    TranslationHelper::setUiTranslationHook([](const QString &, const QString &lang, const QString &key) {
        // Stores the answer while translate() is still waiting for the hook to return. That call
        // still gives the fallback Beranda, and the next one finds the stored text.
        TranslationHelper::storeUiTranslation(lang, key, u"\u30DB\u30FC\u30E0"_s);
        // The hook also clears itself while it is running, so the helper has to cope with its hook
        // being replaced during the call.
        TranslationHelper::setUiTranslationHook(nullptr);
    });
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Beranda"_s);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"\u30DB\u30FC\u30E0"_s);
}

void TstLanguage::answersTogetherRebuildOnce()
{
    storeSettings({{u"translate_ui"_s, true}, {u"translate_to_lang"_s, u"fr"_s}});
    start();
    // These two lookups make French known to both the interface and the content store, so that the
    // answers below are kept and not dropped.
    TranslationHelper::translate(u"menu_home"_s);
    TranslationHelper::translateContent(u"Pecahan"_s);
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    TranslationHelper::storeUiTranslation(u"fr"_s, u"menu_home"_s, u"Accueil"_s);
    TranslationHelper::storeContentTranslation(u"fr"_s, u"Pecahan"_s, u"Fractions"_s);
    TranslationHelper::storeUiTranslation(u"fr"_s, u"menu_home"_s, u"Maison"_s);
    // Three answers, two for the same key, lead to the two signals of one rebuild. One rebuild per
    // answer would give six.
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Maison"_s);
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan"_s), u"Fractions"_s);

    // A reset drops the pending rebuild along with the caches.
    TranslationHelper::storeUiTranslation(u"fr"_s, u"menu_home"_s, u"Accueil"_s);
    TranslationHelper::resetForTests();
    // The count is read after the reset because the reset itself puts the notifier back to id,
    // which is a signal of its own. Only signals that arrive later would come from the pending
    // rebuild.
    const qsizetype afterReset = spy.count();
    QTest::qWait(50);
    QCOMPARE(spy.count(), afterReset);
}

void TstLanguage::translateContent_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A null string means that no request is expected. Otherwise this is the text the hook must
    // receive.
    QTest::addColumn<QString>("requested");

    // Indonesian is the source language, so the text comes back untouched, outer spaces and line
    // break included. The other languages trim it.
    QTest::newRow("id unchanged with spaces")
        << u"id"_s << u"  Bilangan \n"_s << u"  Bilangan \n"_s << QString();
    QTest::newRow("en table hit with outer spaces")
        << u"en"_s << u" \tBilangan  "_s << u"Numbers"_s << QString();
    // The whole text has its own row in the table. Splitting first would give Fractions (Bagian 1)
    // instead.
    QTest::newRow("en whole text beats suffix rule")
        << u"en"_s << u"Pecahan (Bagian 1)"_s << u"Fractions (Part 1)"_s << QString();
    // There is no row for the whole text, so it is split into Bilangan and Bagian 2. The base
    // becomes Numbers and the part in parentheses is put back as it was.
    QTest::newRow("en suffix kept untranslated")
        << u"en"_s << u"Bilangan (Bagian 2)"_s << u"Numbers (Bagian 2)"_s << QString();
    QTest::newRow("en suffix without space")
        << u"en"_s << u"Bilangan(Bagian 2)"_s << u"Numbers (Bagian 2)"_s << QString();
    // Both halves are trimmed and joined again with one space, so uneven spacing in the source
    // does not reach the result.
    QTest::newRow("en suffix trimmed inside")
        << u"en"_s << u" Bilangan  (  Bagian 2 ) "_s << u"Numbers (Bagian 2)"_s << QString();
    // The base ends at the first opening parenthesis, giving Pecahan and the rest. A split at the
    // last one would find the row Pecahan (Bagian 1) and give Fractions (Part 1) (Lanjutan).
    QTest::newRow("en several parentheses split at first")
        << u"en"_s << u"Pecahan (Bagian 1) (Lanjutan)"_s << u"Fractions (Bagian 1) (Lanjutan)"_s << QString();
    // U+FEFF is a format character in Unicode, not a space, so it needs its own treatment for the
    // base to come out as plain Bilangan.
    QTest::newRow("en byte order mark counts as space before suffix")
        << u"en"_s << u"Bilangan\uFEFF(Bagian 2)"_s << u"Numbers (Bagian 2)"_s << QString();
    // The base does have a row in the table, Whole Numbers, but a suffix is only split off when
    // the base stays on one line. The text therefore misses as a whole and is requested as a
    // whole.
    QTest::newRow("en base does not cross a line separator")
        << u"en"_s << u"Bilangan\u2028Bulat (Bagian 2)"_s << u"Bilangan\u2028Bulat (Bagian 2)"_s
        << u"Bilangan\u2028Bulat (Bagian 2)"_s;
    QTest::newRow("en suffix must end the text")
        << u"en"_s << u"Bilangan (Bagian 2) lagi"_s << u"Bilangan (Bagian 2) lagi"_s
        << u"Bilangan (Bagian 2) lagi"_s;
    QTest::newRow("en empty parentheses")
        << u"en"_s << u"Bilangan ()"_s << u"Bilangan ()"_s << u"Bilangan ()"_s;
    // If the base is unknown, the full text with its parentheses is requested, not the base alone.
    QTest::newRow("en base not in table")
        << u"en"_s << u"Pecahan Campuran (Bagian 1)"_s << u"Pecahan Campuran (Bagian 1)"_s
        << u"Pecahan Campuran (Bagian 1)"_s;
    // A miss returns the trimmed text, and the same trimmed text goes to the hook, so differently
    // spaced copies ask for the same thing.
    QTest::newRow("en miss gives trimmed text")
        << u"en"_s << u"  Lingkaran  "_s << u"Lingkaran"_s << u"Lingkaran"_s;
    // The asset holds English texts only, so for French the row for Bilangan must not be used.
    QTest::newRow("fr ignores English table") << u"fr"_s << u" Bilangan "_s << u"Bilangan"_s << u"Bilangan"_s;
}

void TstLanguage::translateContent()
{
    QFETCH(QString, lang);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QString, requested);

    // translate_content is left unset, so the rows show that translateContent() follows the
    // language of the interface, not interactiveLang().
    storeSettings({{u"translate_ui"_s, true}, {u"translate_to_lang"_s, lang}});
    start();
    QCOMPARE(TranslationHelper::translateContent(text), expected);
    if (requested.isNull()) {
        QVERIFY(m_contentRequests.isEmpty());
    } else {
        QCOMPARE(m_contentRequests, (QList<QStringList>{{requested, lang}}));
    }
}

void TstLanguage::contentAnswerIsSharedByTrimmedText()
{
    storeSettings({{u"translate_ui"_s, true}, {u"translate_to_lang"_s, u"fr"_s}});
    start();
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    QCOMPARE(TranslationHelper::translateContent(u" Pecahan "_s), u"Pecahan"_s);
    TranslationHelper::storeContentTranslation(u"fr"_s, u"Pecahan"_s, u"Fractions (fr)"_s);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(TranslationHelper::uiLangNotifier()->value(), u"fr"_s);

    // The answer was stored under the trimmed text, so a copy with a tab instead of spaces finds
    // it, and the request count stays at one.
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan\t"_s), u"Fractions (fr)"_s);
    QCOMPARE(m_contentRequests.size(), 1);

    // Answers for a language never looked up are dropped, but still republish.
    TranslationHelper::storeContentTranslation(u"de"_s, u"Pecahan"_s, u"Brüche"_s);
    // Two more signals on top of the first two: the rebuild runs although the answer itself is not
    // kept, as the lookup after switching to German shows.
    QTRY_COMPARE(spy.count(), 4);
    TranslationHelper::saveSettings(u"de"_s, true, false);
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan"_s), u"Pecahan"_s);
}

void TstLanguage::loadDynamicTranslations_data()
{
    QTest::addColumn<QByteArray>("asset");
    QTest::addColumn<QStringList>("probes");
    QTest::addColumn<QStringList>("expected");
    // An empty string means that the load must print nothing. Otherwise the output has to start
    // with this text.
    QTest::addColumn<QString>("diagnostic");

    const QString prefix = u"Error loading translation_item.js: "_s;
    QTest::newRow("script around array")
        << QByteArray("export const items = [{\"ID\": \" Bilangan \", \"EN\": \" Numbers \"}];\n// end")
        << QStringList{u"Bilangan"_s} << QStringList{u"Numbers"_s} << QString();
    // Without a complete pair of brackets in the right order there is nothing to parse. This and
    // the next three rows expect such an asset to be passed over without a message, unlike broken
    // JSON.
    QTest::newRow("no opening bracket")
        << QByteArray("const items = {\"ID\": \"Bilangan\"}; ]") << QStringList{u"Bilangan"_s}
        << QStringList{u"Bilangan"_s} << QString();
    QTest::newRow("no closing bracket")
        << QByteArray("const items = [{\"ID\": \"Bilangan\", \"EN\": \"Numbers\"}")
        << QStringList{u"Bilangan"_s} << QStringList{u"Bilangan"_s} << QString();
    QTest::newRow("brackets reversed")
        << QByteArray("] {\"ID\": \"Bilangan\", \"EN\": \"Numbers\"} [") << QStringList{u"Bilangan"_s}
        << QStringList{u"Bilangan"_s} << QString();
    // An empty array that is not null: the file exists with no bytes in it. The null array in the
    // row for a missing asset has the file deleted instead.
    QTest::newRow("empty asset") << QByteArray("") << QStringList{u"Bilangan"_s} << QStringList{u"Bilangan"_s}
                                 << QString();
    QTest::newRow("invalid json") << QByteArray("var t = [{\"ID\": \"Bilangan\", \"EN\": }];")
                                  << QStringList{u"Bilangan"_s} << QStringList{u"Bilangan"_s} << prefix;
    // From the first opening bracket to the last closing one the text holds two arrays and the
    // script between them, which is not valid JSON. The load fails as a whole and the valid first
    // array is not used.
    QTest::newRow("two arrays") << QByteArray("a = [{\"ID\": \"Bilangan\", \"EN\": \"Numbers\"}]; b = [];")
                                << QStringList{u"Bilangan"_s} << QStringList{u"Bilangan"_s} << prefix;
    // The byte 0xff occurs nowhere in valid UTF-8. The whole load is refused, rather than the byte
    // being replaced and the row kept.
    QTest::newRow("malformed utf-8") << QByteArray("[{\"ID\": \"Bilangan\", \"EN\": \"Numbers\xff\"}]")
                                     << QStringList{u"Bilangan"_s} << QStringList{u"Bilangan"_s} << prefix;
    QTest::newRow("missing asset") << QByteArray() << QStringList{u"Bilangan"_s} << QStringList{u"Bilangan"_s}
                                   << prefix;
    // A row needs both members. One with only ID or only EN is left out silently, and the rows
    // after it are still loaded.
    QTest::newRow("element without EN skipped")
        << QByteArray(R"([{"ID": "Bilangan"}, {"EN": "Orphan"}, {"ID": "Pecahan", "EN": "Fractions"}])")
        << QStringList{u"Bilangan"_s, u"Pecahan"_s} << QStringList{u"Bilangan"_s, u"Fractions"_s}
        << QString();
    QTest::newRow("null members skipped")
        << QByteArray(R"([{"ID": "Bilangan", "EN": null}, {"ID": null, "EN": "Nothing"}])")
        << QStringList{u"Bilangan"_s} << QStringList{u"Bilangan"_s} << QString();
    // Both IDs trim to Bilangan, so they are the same row and the later text, Numbers, wins.
    QTest::newRow("later duplicate replaces")
        << QByteArray(R"([{"ID": "Bilangan", "EN": "Number"}, {"ID": " Bilangan\n", "EN": "Numbers"}])")
        << QStringList{u"Bilangan"_s} << QStringList{u"Numbers"_s} << QString();
    // Numbers are written out plainly: 1000000 must not turn into 1e+06. A number can also be an
    // ID, and is then found by its text 7.
    QTest::newRow("numbers and booleans as plain text")
        << QByteArray(R"([{"ID": 7, "EN": 7}, {"ID": "Setengah", "EN": 0.5}, {"ID": "Benar", "EN": true},
                         {"ID": "Juta", "EN": 1000000}])")
        << QStringList{u"7"_s, u"Setengah"_s, u"Benar"_s, u"Juta"_s}
        << QStringList{u"7"_s, u"0.5"_s, u"true"_s, u"1000000"_s} << QString();
    // Nested values become JSON without spaces and with sorted member names, so b before a in the
    // asset comes out as a before b.
    QTest::newRow("arrays and objects as compact JSON")
        << QByteArray(
               R"([{"ID": "Daftar", "EN": [1, 2.5, {"b": true, "a": null}]}, {"ID": "Peta", "EN": {"z": 1, "a": "x"}}])")
        << QStringList{u"Daftar"_s, u"Peta"_s}
        << QStringList{u"[1,2.5,{\"a\":null,\"b\":true}]"_s, u"{\"a\":\"x\",\"z\":1}"_s} << QString();
    // 18446744073709551616 is 2 to the power of 64, one more than an unsigned 64-bit integer
    // holds. As a double its shortest exact digits are 18446744073709552, padded with zeros to
    // 18446744073709552000. These forms are the ones JavaScript prints for the same numbers.
    QTest::newRow("numbers beyond 64 bits and exponents as doubles")
        << QByteArray(R"([{"ID": "Besar", "EN": 18446744073709551616}, {"ID": "Tiga", "EN": 3.0},
                         {"ID": "Triliun", "EN": 1e21}])")
        << QStringList{u"Besar"_s, u"Tiga"_s, u"Triliun"_s}
        << QStringList{u"18446744073709552000"_s, u"3"_s, u"1e+21"_s} << QString();
    // The last member counts even when it is null: Nol ends with a null EN, so its row is skipped
    // and the text stays untranslated instead of becoming Zero.
    QTest::newRow("of duplicate members the last counts")
        << QByteArray(
               R"([{"ID": "Dua", "EN": "Two?", "EN": "Two"}, {"ID": "Nol", "EN": "Zero", "EN": null}])")
        << QStringList{u"Dua"_s, u"Nol"_s} << QStringList{u"Two"_s, u"Nol"_s} << QString();
    // No-break, em and ideographic spaces at the ends are removed, while the space inside Bilangan
    // cacah and letters such as ü and ½ stay as they are.
    QTest::newRow("unicode spaces trimmed, other texts kept")
        << QByteArray(
               "[{\"ID\": \"\u00a0Bilangan cacah\u2003\", \"EN\": \"\u3000Whole numbers \u00fc\u00a0\"},"
               " {\"ID\": \"Pecahan \u00bd\", \"EN\": \"Halves \u00bd\"}]")
        << QStringList{u"Bilangan cacah"_s, u"Pecahan \u00BD"_s}
        << QStringList{u"Whole numbers \u00FC"_s, u"Halves \u00BD"_s} << QString();
    QTest::newRow("non-object elements skipped")
        << QByteArray(R"(["Bilangan", 3, null, [], {"ID": "Pecahan", "EN": "Fractions"}])")
        << QStringList{u"Bilangan"_s, u"Pecahan"_s} << QStringList{u"Bilangan"_s, u"Fractions"_s}
        << QString();
}

void TstLanguage::loadDynamicTranslations()
{
    QFETCH(QByteArray, asset);
    QFETCH(QStringList, probes);
    QFETCH(QStringList, expected);
    QFETCH(QString, diagnostic);

    storeSettings({{u"ui_lang"_s, u"en"_s}});
    // An empty array loads without a message and leaves no rows, so every text found later comes
    // from the load under test and not from the default table.
    start("[]");
    if (asset.isNull())
        QVERIFY(QFile::remove(m_dir->filePath(kTableAsset)));
    else
        writeTable(asset);
    // Only the second load runs inside the capture, so output from the start cannot be mistaken
    // for its message.
    const QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s),
                                         [this] { TranslationHelper::loadDynamicTranslations(assets()); });
    if (diagnostic.isEmpty()) {
        QCOMPARE(output, QString());
    } else {
        QVERIFY2(output.startsWith(diagnostic), qPrintable(output));
        // The extra 1 stands for the line break: at least one character of actual error text must
        // follow the prefix. The next two checks keep the message on a single line.
        QVERIFY2(output.size() > diagnostic.size() + 1, qPrintable(output));
        QCOMPARE(output.count(u'\n'), 1);
        QVERIFY(output.endsWith(u'\n'));
    }

    // The two lists run in parallel. A probe whose expected text is the probe itself must have
    // stayed without a row.
    for (qsizetype i = 0; i < probes.size(); ++i)
        QCOMPARE(TranslationHelper::translateContent(probes.at(i)), expected.at(i));
}

// A load that fails to parse must not empty or half-replace the table. Pecahan appears in the
// broken asset too, yet it keeps the text Fractions from the first load.
void TstLanguage::failedLoadKeepsEarlierEntries()
{
    storeSettings({{u"ui_lang"_s, u"en"_s}});
    start();
    writeTable("[{\"ID\": \"Pecahan\", \"EN\": ]");
    const QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s),
                                         [this] { TranslationHelper::loadDynamicTranslations(assets()); });
    QVERIFY2(output.startsWith(u"Error loading translation_item.js: "_s), qPrintable(output));
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan"_s), u"Fractions"_s);
    QCOMPARE(TranslationHelper::translateContent(u"Bilangan"_s), u"Numbers"_s);
}

// The table without reserve(): it grows, the last row of a repeated text counts, only exact texts match,
// and rows added after a lookup are found too.
void TstLanguage::translationTableGrowsAndReplaces()
{
    TranslationTable table;
    for (int i = 0; i < 1000; ++i)
        table.insert(QByteArray("teks ") + QByteArray::number(i),
                     QByteArray("text ") + QByteArray::number(i));
    // This lookup comes before more rows are added on purpose: anything the table prepares for
    // searching has to stay correct after the insert that follows.
    QCOMPARE(table.value(u"teks 7"_s), std::optional(u"text 7"_s));
    // insert() trims its source text, so this replaces the row teks 7 instead of adding a second
    // one. The lookup does not trim, which is why the same word with a leading space finds nothing
    // further down.
    table.insert(" teks 7\t", "seven");
    table.squeeze();
    QCOMPARE(table.value(u"teks 7"_s), std::optional(u"seven"_s));
    QCOMPARE(table.value(u"teks 999"_s), std::optional(u"text 999"_s));
    // The rows end at 999, so this tests a text just past the last one, which also begins with an
    // existing row, teks 100.
    QCOMPARE(table.value(u"teks 1000"_s), std::nullopt);
    QCOMPARE(table.value(u"Teks 1"_s), std::nullopt);
    QCOMPARE(table.value(u" teks 1"_s), std::nullopt);
    // A lone surrogate is no UTF-8: no row has it, even one written with the replacement character.
    table.insert("\xef\xbf\xbd", "replacement");
    QCOMPARE(table.value(QString(QChar(0xD800))), std::nullopt);
    // The real character U+FFFD is valid text and must find the row, so the refusal of the lone
    // surrogate above cannot rest on leaving out this row.
    QCOMPARE(table.value(QString(QChar(0xFFFD))), std::optional(u"replacement"_s));
    table.clear();
    QVERIFY(table.isEmpty());
    QCOMPARE(table.value(u"teks 1"_s), std::nullopt);
}

void TstLanguage::initReadsTheTableInItsPlace_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("diagnostic");
    QTest::newRow("a table") << QByteArray(R"([{"ID": "Pecahan", "EN": "Fractions"}])") << u"Fractions"_s
                             << false;
    QTest::newRow("a table that is no JSON")
        << QByteArray(R"([{"ID": "Pecahan", "EN": }])") << u"Pecahan"_s << true;
    // A null array stands for no file at all, as opposed to a file that cannot be parsed. Both are
    // expected to give one message and the untranslated text.
    QTest::newRow("no table") << QByteArray() << u"Pecahan"_s << true;
}

// The asset is read by init itself: gone right after it, the table still holds its rows, and its
// failures are told once, by the time a text is looked up.
void TstLanguage::initReadsTheTableInItsPlace()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, expected);
    QFETCH(bool, diagnostic);
    storeSettings({{u"ui_lang"_s, u"en"_s}});
    if (table.isNull())
        QFile::remove(m_dir->filePath(kTableAsset));
    else
        writeTable(table);
    QString shown;
    // The capture spans both init and the first lookup, because a failure may be reported as late
    // as that lookup. Capturing init alone could miss the message.
    const QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s), [&] {
        TranslationHelper::init(m_prefs.get(), assets());
        // Removed between init and the lookup, so a translation found afterwards can only come
        // from what init had already taken in.
        QFile::remove(m_dir->filePath(kTableAsset));
        shown = TranslationHelper::translateContent(u"Pecahan"_s);
    });
    QCOMPARE(shown, expected);
    QCOMPARE(output.count(u"Error loading translation_item.js: "_s), diagnostic ? 1 : 0);
}

// After the reset the notifier holds id, so a stored en gives exactly one signal at the start.
// With id stored there would be none, since an equal value is ignored.
void TstLanguage::initPublishesAndLoads()
{
    storeSettings({{u"ui_lang"_s, u"en"_s}});
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    start();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(TranslationHelper::uiLangNotifier()->value(), u"en"_s);
    QCOMPARE(TranslationHelper::translateContent(u"Bilangan"_s), u"Numbers"_s);
    QVERIFY(m_contentRequests.isEmpty());
}

// Keeps the two built-in languages in step: a key added to one map must be added to the other, or
// a language would show a raw key on screen.
void TstLanguage::stringTableKeys()
{
    const auto &table = TranslationHelper::_localizedValues();
    QCOMPARE(table.size(), 2);
    QVERIFY(table.contains(u"id"_s));
    QVERIFY(table.contains(u"en"_s));

    QStringList idKeys = table.value(u"id"_s).keys();
    QStringList enKeys = table.value(u"en"_s).keys();
    // Sorted so that the comparison depends on which keys exist and not on the order in which the
    // container returns them.
    idKeys.sort();
    enKeys.sort();
    QCOMPARE(idKeys, enKeys);

    // Lower-case words and digits joined by single underscores: kelas_3_4 fits, while a leading,
    // trailing or doubled underscore does not.
    const QRegularExpression keyForm(u"^[a-z0-9]+(_[a-z0-9]+)*$"_s);
    // Going through the Indonesian keys is enough for both languages, because the lists were just
    // found equal.
    for (const QString &key : std::as_const(idKeys)) {
        QVERIFY2(keyForm.match(key).hasMatch(), qPrintable(key));
        QVERIFY2(!table.value(u"id"_s).value(key).isEmpty(), qPrintable(key));
        QVERIFY2(!table.value(u"en"_s).value(key).isEmpty(), qPrintable(key));
    }
    for (const QString &key : {u"menu_home"_s, u"element"_s, u"floating_camera_desc"_s, u"subtitle"_s})
        QVERIFY2(idKeys.contains(key), qPrintable(key));
}

void TstLanguage::stringTableTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("en");

    QTest::newRow("menu_home") << u"menu_home"_s << u"Beranda"_s << u"Home"_s;
    QTest::newRow("subtitle has a line break")
        << u"subtitle"_s << u"Aktivitas Interaktif\nKurikulum Merdeka"_s
        << u"Interactive Activities\nKurikulum Merdeka"_s;
    QTest::newRow("favorites_desc has quotes")
        << u"favorites_desc"_s
        << u"Gunakan tombol \"Favorit\" (Love) pada aktivitas untuk menambahkan ke favorit."_s
        << u"Use the \"Favorite\" (Love) button on activities to add to favorites."_s;
    QTest::newRow("archived_desc has quotes")
        << u"archived_desc"_s
        << u"Gunakan menu \"Arsipkan\" pada detail aktivitas untuk menyembunyikan dari Beranda."_s
        << u"Use the \"Archive\" menu in activity details to hide it from Home."_s;
    QTest::newRow("no_materials_available")
        << u"no_materials_available"_s << u"Belum ada materi untuk fase ini."_s
        << u"No materials available"_s;
    QTest::newRow("lang_and_translation")
        << u"lang_and_translation"_s << u"Bahasa & Terjemahan"_s << u"Language & Translation"_s;
    QTest::newRow("kelas_3_4") << u"kelas_3_4"_s << u"Kelas 3 dan 4"_s << u"Grades 3 and 4"_s;
    QTest::newRow("element") << u"element"_s << u"Elemen"_s << u"Element"_s;
    QTest::newRow("note_interactive_lang")
        << u"note_interactive_lang"_s
        << u"Konten interaktif akan diterjemahkan secara otomatis menggunakan Google Translate (memerlukan "
           u"koneksi internet)."_s
        << u"Interactive content will be automatically translated using Google Translate (requires internet "
           u"connection)."_s;
}

// Checks each text twice: directly in the table, then through translate(), which also shows that
// the helper passes line breaks and quotes on unchanged.
void TstLanguage::stringTableTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, id);
    QFETCH(QString, en);

    const auto &table = TranslationHelper::_localizedValues();
    QCOMPARE(table.value(u"id"_s).value(key), id);
    QCOMPARE(table.value(u"en"_s).value(key), en);

    start();
    QCOMPARE(TranslationHelper::translate(key), id);
    // Switching after the start must affect the very next lookup, without another init.
    TranslationHelper::setUiLang(u"en"_s);
    QCOMPARE(TranslationHelper::translate(key), en);
}

// Fixes the shape of the list: none, Indonesian and English come first, and the rest is sorted by
// label. Adding or removing a language means changing the expected size as well.
void TstLanguage::targetLanguageList()
{
    const QList<TargetLanguage> &list = targetLanguages();
    QCOMPARE(list.size(), 110);
    QCOMPARE(list.at(0).code, u"none"_s);
    QCOMPARE(list.at(0).label, u"None"_s);
    QCOMPARE(list.at(1).code, u"id"_s);
    QCOMPARE(list.at(1).label, u"Bahasa Indonesia"_s);
    QCOMPARE(list.at(2).code, u"en"_s);
    QCOMPARE(list.at(2).label, u"English"_s);
    QCOMPARE(list.at(3).code, u"af"_s);
    QCOMPARE(list.last().code, u"zu"_s);
    QCOMPARE(list.last().label, u"Zulu (isiZulu)"_s);

    QSet<QString> codes;
    for (qsizetype i = 0; i < list.size(); ++i) {
        QVERIFY2(!codes.contains(list.at(i).code), qPrintable(list.at(i).code));
        codes.insert(list.at(i).code);
        // The first comparison is entry 3 with entry 4. The entries before that have fixed places
        // outside the sorted part. The comparison is strict, so two equal labels fail too.
        if (i > 3)
            QVERIFY2(list.at(i - 1).label < list.at(i).label, qPrintable(list.at(i).label));
    }
}

// Picks codes that are easily mistyped or replaced by another standard code, such as those with a
// region, with three letters, or iw and jw.
void TstLanguage::targetLanguageCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");

    QTest::newRow("Hebrew") << u"iw"_s << u"Hebrew (עברית)"_s;
    QTest::newRow("Javanese") << u"jw"_s << u"Javanese (Jawa)"_s;
    QTest::newRow("Chinese Simplified") << u"zh-CN"_s << u"Chinese Simplified (简体中文)"_s;
    QTest::newRow("Chinese Traditional") << u"zh-TW"_s << u"Chinese Traditional (繁體中文)"_s;
    QTest::newRow("Myanmar") << u"my"_s << u"Myanmar (Burmese) (မြန်မာ)"_s;
    QTest::newRow("Hawaiian") << u"haw"_s << u"Hawaiian (ʻŌlelo Hawaiʻi)"_s;
    QTest::newRow("French") << u"fr"_s << u"French (Français)"_s;
}

void TstLanguage::targetLanguageCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, label);

    const QList<TargetLanguage> &list = targetLanguages();
    const auto it =
        std::find_if(list.cbegin(), list.cend(), [&](const TargetLanguage &l) { return l.code == code; });
    QVERIFY(it != list.cend());
    QCOMPARE(it->label, label);
    QVERIFY(isTargetLanguageCode(code));
    // The changed code, for instance IWx for iw, must be refused, as must a null string.
    QVERIFY(!isTargetLanguageCode(code.toUpper() + u'x'));
    QVERIFY(!isTargetLanguageCode(QString()));
    // Hebrew is listed as iw, so the ISO code he is not accepted as another name for it.
    QVERIFY(!isTargetLanguageCode(u"he"_s));
}

// The notifier is one lasting object: repeated calls return the same pointer, and it stays usable
// after a reset. Interface code can therefore stay connected to it.
void TstLanguage::notifierIgnoresEqualValue()
{
    UiLangNotifier *notifier = TranslationHelper::uiLangNotifier();
    QCOMPARE(notifier, TranslationHelper::uiLangNotifier());
    QCOMPARE(notifier->value(), u"id"_s);
    QSignalSpy spy(notifier, &UiLangNotifier::valueChanged);

    notifier->setValue(u"id"_s);
    QCOMPARE(spy.count(), 0);
    notifier->setValue(u"en"_s);
    notifier->setValue(u"en"_s);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), u"en"_s);

    TranslationHelper::resetForTests();
    QCOMPARE(notifier->value(), u"id"_s);
    // The reset puts the value back from en to id through the same signal, so listeners are told.
    // If the value were id already, no signal would follow.
    QCOMPARE(spy.count(), 2);
}

// Runs the tests on a QCoreApplication, so no display is needed but the event loop that delivers
// the delayed rebuilds is there. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstLanguage)
#include "tst_language.moc"
