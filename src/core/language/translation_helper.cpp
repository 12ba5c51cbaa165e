#include "translation_helper.h"

#include "catalogue/ruzar_repository.h"
#include "platform/asset_bundle.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "platform/preferences.h"
#include "translation_cache.h"
#include "ui_strings.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPromise>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kUiLangKey = u"ui_lang"_s;
const QString kTranslateToLangKey = u"translate_to_lang"_s;
const QString kTranslateUiKey = u"translate_ui"_s;
const QString kTranslateContentKey = u"translate_content"_s;
const QString kTranslationTableAsset = u"assets/ruzar/translation_item.js"_s;
// About one frame: answers of a batch arrive within it and cost one rebuild instead of one each.
constexpr int kRepublishDelayMs = 16;

// The table's own worker: the global pool may be busy with the start's other work (the font database).
QThreadPool &tablePool()
{
    static QThreadPool pool;
    return pool;
}

QString indonesianOrKey(const QString &key)
{
    const QHash<QString, QString> &id = *uiStringTable().constFind(u"id"_s);
    return id.value(key, key);
}

// A base, optional white space and a parenthesised suffix that ends the text. Written out so that it
// behaves like the ECMAScript pattern ^(.+?)\s*\((.+?)\)$: PCRE's `.` would match "\r", U+2028 and
// U+2029, its `$` would accept a final newline, and its \s lacks U+FEFF and the Unicode spaces.
const QRegularExpression &suffixPattern()
{
    static const QRegularExpression pattern = [] {
        const QString notLineEnd = uR"([^\n\r\x{2028}\x{2029}])"_s;
        const QString space = uR"([\t\n\x{0B}\f\r\x{FEFF}\p{Zs}\x{2028}\x{2029}])"_s;
        return QRegularExpression(uR"(^(%1+?)%2*\((%1+?)\)\z)"_s.arg(notLineEnd, space));
    }();
    return pattern;
}

} // namespace

Preferences *TranslationHelper::_prefs = nullptr;
TranslationCache *TranslationHelper::_kept = nullptr;
QHash<QString, QHash<QString, QString>> TranslationHelper::_dynamicUiCache;
QHash<QString, QHash<QString, QString>> TranslationHelper::_dynamicContentCache;
TranslationTable TranslationHelper::_dynamicTranslations;
std::optional<QFuture<TranslationTable>> TranslationHelper::_pendingTable;
TranslationHelper::UiTranslationHook TranslationHelper::_uiTranslationHook;
TranslationHelper::ContentTranslationHook TranslationHelper::_contentTranslationHook;
bool TranslationHelper::_republishScheduled = false;
quint64 TranslationHelper::_republishGeneration = 0;

void UiLangNotifier::setValue(const QString &value)
{
    if (value == _value)
        return;
    _value = value;
    emit valueChanged(_value);
}

void TranslationHelper::init(Preferences *prefs, const AssetBundle &assets)
{
    awaitTable();
    _prefs = prefs;
    publish();
    // The table keeps its place in the start: read here, so that a missing or unreadable asset is told
    // now. Its 100,000 rows would hold the first frame back by about 20 ms more while they are decoded:
    // that runs beside the making of the window, and the first English text waits for it.
    QByteArray utf8;
    try {
        utf8 = RuzarRepository::readUtf8Asset(assets, kTranslationTableAsset);
    } catch (const std::exception &error) {
        printDiagnostic(u"Error loading translation_item.js: "_s, errorText(error));
        return;
    }
    auto promise = std::make_shared<QPromise<TranslationTable>>();
    promise->start();
    _pendingTable = promise->future();
    tablePool().start([promise, utf8 = std::move(utf8)]() mutable {
        TranslationTable table;
        decodeTable(std::move(utf8), table);
        promise->addResult(std::move(table));
        promise->finish();
    });
}

void TranslationHelper::awaitTable()
{
    if (!_pendingTable)
        return;
    QFuture<TranslationTable> pending = std::move(*_pendingTable);
    _pendingTable.reset();
    pending.waitForFinished();
    TranslationTable table = pending.takeResult();
    if (_dynamicTranslations.isEmpty())
        _dynamicTranslations = std::move(table);
    else
        _dynamicTranslations.insertAll(table);
}

UiLangNotifier *TranslationHelper::uiLangNotifier()
{
    static UiLangNotifier notifier;
    return &notifier;
}

QString TranslationHelper::translate(const QString &key)
{
    const QString lang = uiLang();
    const auto &table = _localizedValues();
    if (const auto language = table.constFind(lang); language != table.cend()) {
        if (const auto text = language->constFind(key); text != language->cend())
            return *text;
        return indonesianOrKey(key);
    }

    QHash<QString, QString> &cache = _dynamicUiCache[lang];
    if (const auto cached = cache.constFind(key); cached != cache.cend())
        return *cached;
    const QString text = indonesianOrKey(key);
    if (_kept) {
        if (std::optional<QString> kept = _kept->lookup(lang, text)) {
            cache.insert(key, *kept);
            return *kept;
        }
    }
    // A copy, so that a hook that replaces itself is not destroyed while it runs.
    if (const UiTranslationHook hook = _uiTranslationHook)
        hook(text, lang, key);
    return text;
}

template <typename T>
T TranslationHelper::setting(std::optional<T> (Preferences::*getter)(const QString &) const,
                             const QString &key, const T &fallback)
{
    if (!_prefs)
        return fallback;
    // A value of another type (a hand-edited file) reads as absent: every label depends on these getters.
    try {
        return (_prefs->*getter)(key).value_or(fallback);
    } catch (const TypeError &) {
        return fallback;
    }
}

QString TranslationHelper::uiLang()
{
    const QString target = translateToLang();
    if (translateUiEnabled() && target != u"none"_s)
        return target;
    return setting(&Preferences::getString, kUiLangKey, u"id"_s);
}

QString TranslationHelper::translateToLang()
{
    return setting(&Preferences::getString, kTranslateToLangKey, u"none"_s);
}

bool TranslationHelper::translateUiEnabled()
{
    return setting(&Preferences::getBool, kTranslateUiKey, false);
}

bool TranslationHelper::translateContentEnabled()
{
    return setting(&Preferences::getBool, kTranslateContentKey, false);
}

QString TranslationHelper::interactiveLang()
{
    const QString target = translateToLang();
    if (translateContentEnabled() && target != u"none"_s)
        return target;
    return u"id"_s;
}

bool TranslationHelper::saveSettings(const QString &targetLang, bool uiEnabled, bool contentEnabled)
{
    // One write for the three values, so that a failure cannot leave a language stored without its switches.
    if (!_prefs || !_prefs->setValues(QJsonObject{{kTranslateToLangKey, targetLang},
                                                  {kTranslateUiKey, uiEnabled},
                                                  {kTranslateContentKey, contentEnabled}}))
        return false;
    publish();
    return true;
}

bool TranslationHelper::setUiLang(const QString &code)
{
    if (!_prefs || !_prefs->setString(kUiLangKey, code))
        return false;
    publish();
    return true;
}

QString TranslationHelper::translateContent(const QString &text)
{
    const QString lang = uiLang();
    if (lang == u"id"_s)
        return text;
    const QString trimmed = text.trimmed();

    if (lang == u"en"_s) {
        awaitTable();
        if (std::optional<QString> english = _dynamicTranslations.value(trimmed))
            return *english;
        const QRegularExpressionMatch match = suffixPattern().match(trimmed);
        if (match.hasMatch()) {
            const QString base = match.captured(1).trimmed();
            const QString suffix = match.captured(2).trimmed();
            if (std::optional<QString> english = _dynamicTranslations.value(base))
                return *english + u" ("_s + suffix + u')';
        }
    }

    QHash<QString, QString> &cache = _dynamicContentCache[lang];
    if (const auto cached = cache.constFind(trimmed); cached != cache.cend())
        return *cached;
    if (_kept) {
        if (std::optional<QString> kept = _kept->lookup(lang, trimmed)) {
            cache.insert(trimmed, *kept);
            return *kept;
        }
    }
    if (const ContentTranslationHook hook = _contentTranslationHook)
        hook(trimmed, lang);
    return trimmed;
}

void TranslationHelper::loadDynamicTranslations(const AssetBundle &assets)
{
    awaitTable();
    try {
        decodeTable(RuzarRepository::readUtf8Asset(assets, kTranslationTableAsset), _dynamicTranslations);
    } catch (const std::exception &error) {
        printDiagnostic(u"Error loading translation_item.js: "_s, errorText(error));
    }
}

void TranslationHelper::decodeTable(QByteArray utf8, TranslationTable &table)
{
    // The asset is a script around one JSON array; only the array is read, by the catalogue's decoder,
    // straight into the compact table: a generic JSON document and a QHash of 100,000 rows took about
    // 140 ms. The decoder fails before it hands over any row.
    try {
        bool reserved = false;
        RuzarRepository::forEachMemberTexts(
            std::move(utf8), {"ID", "EN"},
            [&](const QList<std::optional<QByteArrayView>> &texts, qsizetype elements) {
                if (!reserved) {
                    table.reserve(elements);
                    reserved = true;
                }
                if (texts[0] && texts[1])
                    table.insert(*texts[0], *texts[1]);
            });
    } catch (const std::exception &error) {
        printDiagnostic(u"Error loading translation_item.js: "_s, errorText(error));
    }
    table.squeeze();
}

void TranslationHelper::storeUiTranslation(const QString &lang, const QString &key,
                                           const QString &translation)
{
    // Only a language that has been looked up has a map; an answer for any other is dropped.
    if (const auto language = _dynamicUiCache.find(lang); language != _dynamicUiCache.end())
        language->insert(key, translation);
    scheduleRepublish();
}

void TranslationHelper::storeContentTranslation(const QString &lang, const QString &text,
                                                const QString &translation)
{
    if (const auto language = _dynamicContentCache.find(lang); language != _dynamicContentCache.end())
        language->insert(text, translation);
    scheduleRepublish();
}

void TranslationHelper::setKeptTranslations(TranslationCache *cache)
{
    _kept = cache;
}

TranslationCache *TranslationHelper::keptTranslations()
{
    return _kept;
}

bool TranslationHelper::forgetTranslations(const QString &lang)
{
    if (const auto language = _dynamicUiCache.find(lang); language != _dynamicUiCache.end())
        language->clear();
    if (const auto language = _dynamicContentCache.find(lang); language != _dynamicContentCache.end())
        language->clear();
    const bool removed = !_kept || _kept->clear(lang);
    scheduleRepublish();
    return removed;
}

void TranslationHelper::refreshTranslations()
{
    scheduleRepublish();
}

void TranslationHelper::setUiTranslationHook(UiTranslationHook hook)
{
    _uiTranslationHook = std::move(hook);
}

void TranslationHelper::setContentTranslationHook(ContentTranslationHook hook)
{
    _contentTranslationHook = std::move(hook);
}

const QHash<QString, QHash<QString, QString>> &TranslationHelper::_localizedValues()
{
    return uiStringTable();
}

void TranslationHelper::resetForTests()
{
    awaitTable();
    _prefs = nullptr;
    _kept = nullptr;
    _dynamicUiCache.clear();
    _dynamicContentCache.clear();
    _dynamicTranslations.clear();
    _uiTranslationHook = nullptr;
    _contentTranslationHook = nullptr;
    _republishScheduled = false;
    ++_republishGeneration;
    uiLangNotifier()->setValue(u"id"_s);
}

void TranslationHelper::publish()
{
    uiLangNotifier()->setValue(uiLang());
}

void TranslationHelper::republish()
{
    uiLangNotifier()->setValue(QString());
    publish();
}

void TranslationHelper::scheduleRepublish()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        republish();
        return;
    }
    if (_republishScheduled)
        return;
    _republishScheduled = true;
    const quint64 generation = _republishGeneration;
    QTimer::singleShot(kRepublishDelayMs, app, [generation] {
        if (generation != _republishGeneration)
            return;
        _republishScheduled = false;
        republish();
    });
}
