#include "translation_cache.h"

#include "platform/atomic_file.h"
#include "platform/diagnostics.h"
#include "target_languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFormat = 1;

} // namespace

TranslationCache::TranslationCache(QString folder, qsizetype limitPerLanguage, QObject *parent)
    : QObject(parent), _folder(std::move(folder)), _limit(std::max<qsizetype>(1, limitPerLanguage))
{
    _writeTimer.setSingleShot(true);
    _writeTimer.setInterval(kDefaultWriteDelayMs);
    connect(&_writeTimer, &QTimer::timeout, this, [this] { flush(); });
}

TranslationCache::~TranslationCache()
{
    // Reads still running are waited for by their futures; what arrived in memory is written.
    flush();
}

QString TranslationCache::fileFor(const QString &lang) const
{
    // The code becomes a file name, so only the list's own codes (letters, digits and '-') are used.
    if (lang == u"none"_s || !isTargetLanguageCode(lang))
        return {};
    return QDir(_folder).filePath(lang + u".json"_s);
}

void TranslationCache::preload(const QString &lang)
{
    const QString path = fileFor(lang);
    if (path.isEmpty() || _languages.count(lang) || _pending.count(lang))
        return;
    _pending.emplace(lang, std::async(std::launch::async, [path] { return readFile(path); }));
}

TranslationCache::Loaded TranslationCache::readFile(const QString &path)
{
    Loaded loaded;
    AtomicFile::removeStaleTemporaries(path);
    const AtomicFile::ReadResult read = AtomicFile::readRegular(path, kMaxFileBytes);
    switch (read.status) {
    case AtomicFile::ReadResult::Status::Missing:
        return loaded;
    case AtomicFile::ReadResult::Status::Ok:
        break;
    case AtomicFile::ReadResult::Status::TooLarge:
        loaded.state = Loaded::State::Damaged;
        loaded.reason = u"larger than %1 MiB"_s.arg(kMaxFileBytes / (1024 * 1024));
        return loaded;
    case AtomicFile::ReadResult::Status::NotRegular:
        // Not ours to move: a folder or a device in its place is kept, and the language not written.
        loaded.state = Loaded::State::Unreadable;
        loaded.reason = u"not a regular file"_s;
        return loaded;
    case AtomicFile::ReadResult::Status::Failed:
        loaded.state = Loaded::State::Unreadable;
        loaded.reason = read.error;
        return loaded;
    }
    const QByteArray &data = read.bytes;

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    const QJsonObject root = doc.object();
    const QJsonValue texts = root.value(u"texts"_s);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject() ||
        root.value(u"format"_s).toInt() != kFormat || !texts.isArray()) {
        loaded.state = Loaded::State::Damaged;
        loaded.reason = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                     : u"not a translation cache"_s;
        return loaded;
    }

    loaded.state = Loaded::State::Ok;
    const QJsonArray rows = texts.toArray();
    loaded.entries.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        const QJsonArray pair = row.toArray();
        // A row of another shape is skipped; the others are still good.
        if (pair.size() == 2 && pair.at(0).isString() && pair.at(1).isString())
            loaded.entries.emplace_back(pair.at(0).toString(), pair.at(1).toString());
    }
    return loaded;
}

TranslationCache::Language *TranslationCache::language(const QString &lang)
{
    if (const auto found = _languages.find(lang); found != _languages.end())
        return &found->second;
    const QString path = fileFor(lang);
    if (path.isEmpty())
        return nullptr;

    Loaded loaded;
    if (auto pending = _pending.find(lang); pending != _pending.end()) {
        loaded = pending->second.get();
        _pending.erase(pending);
    } else {
        loaded = readFile(path);
    }

    Language &language = _languages[lang];
    switch (loaded.state) {
    case Loaded::State::Missing:
        break;
    case Loaded::State::Unreadable:
        language.readOnly = true;
        printDiagnostic(u"Error reading translation cache: "_s,
                        loaded.reason + u"; the file is kept and not written in this run ("_s + path + u')');
        break;
    case Loaded::State::Damaged:
        if (const QString aside = AtomicFile::setAside(path); !aside.isEmpty()) {
            printDiagnostic(u"Error reading translation cache: "_s, loaded.reason + u"; kept as "_s + aside);
        } else {
            language.readOnly = true;
            printDiagnostic(u"Error reading translation cache: "_s,
                            loaded.reason + u"; could not move it aside ("_s + path + u')');
        }
        break;
    case Loaded::State::Ok:
        for (Entry &entry : loaded.entries) {
            // A text listed twice keeps its later, more recent place.
            if (const auto old = language.index.find(entry.first); old != language.index.end()) {
                language.order.erase(*old);
                language.index.erase(old);
            }
            language.order.push_back(std::move(entry));
            language.index.insert(language.order.back().first, std::prev(language.order.end()));
        }
        // A file from a run with a higher bound.
        if (language.order.size() > size_t(_limit)) {
            trim(language);
            language.changed = true;
        }
        break;
    }
    return &language;
}

void TranslationCache::touch(Language &language, std::list<Entry>::iterator it)
{
    if (std::next(it) == language.order.end())
        return;
    language.order.splice(language.order.end(), language.order, it);
    language.reordered = true;
}

void TranslationCache::trim(Language &language)
{
    while (language.order.size() > size_t(_limit)) {
        language.index.remove(language.order.front().first);
        language.order.pop_front();
    }
}

std::optional<QString> TranslationCache::lookup(const QString &lang, const QString &text)
{
    Language *language = this->language(lang);
    if (!language)
        return std::nullopt;
    const auto found = language->index.constFind(text);
    if (found == language->index.cend())
        return std::nullopt;
    const auto it = *found;
    touch(*language, it);
    return it->second;
}

void TranslationCache::insert(const QString &lang, const QString &text, const QString &translation)
{
    Language *language = this->language(lang);
    if (!language)
        return;
    if (const auto found = language->index.constFind(text); found != language->index.cend()) {
        const auto it = *found;
        touch(*language, it);
        if (it->second == translation)
            return;
        it->second = translation;
    } else {
        language->order.emplace_back(text, translation);
        language->index.insert(text, std::prev(language->order.end()));
        trim(*language);
        emit countChanged(lang);
    }
    language->changed = true;
    if (!_writeTimer.isActive())
        _writeTimer.start();
}

qsizetype TranslationCache::count(const QString &lang)
{
    const Language *language = this->language(lang);
    return language ? qsizetype(language->order.size()) : 0;
}

bool TranslationCache::clear(const QString &lang)
{
    Language *language = this->language(lang);
    if (!language)
        return true;
    language->order.clear();
    language->index.clear();
    language->changed = false;
    language->reordered = false;
    emit countChanged(lang);
    const QString path = fileFor(lang);
    if (!QFileInfo::exists(path) || QFile::remove(path)) {
        language->readOnly = false;
        return true;
    }
    printDiagnostic(u"Error clearing translation cache: "_s, u"could not remove "_s + path);
    return false;
}

bool TranslationCache::flush()
{
    _writeTimer.stop();
    bool ok = true;
    for (auto &[lang, language] : _languages) {
        if ((language.changed || language.reordered) && !language.readOnly)
            ok = writeLanguage(lang, language) && ok;
    }
    return ok;
}

bool TranslationCache::writeLanguage(const QString &lang, Language &language)
{
    QJsonArray texts;
    for (const Entry &entry : language.order)
        texts.append(QJsonArray{entry.first, entry.second});
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{u"format"_s, kFormat}, {u"texts"_s, texts}}).toJson(QJsonDocument::Compact);
    const QString path = fileFor(lang);
    QString reason;
    if (!AtomicFile::write(path, bytes, &reason)) {
        // Said once per language and run; the next batch tries again.
        if (!language.writeFailed)
            printDiagnostic(u"Error writing translation cache: "_s, reason + u" ("_s + path + u')');
        language.writeFailed = true;
        return false;
    }
    language.changed = false;
    language.reordered = false;
    language.writeFailed = false;
    return true;
}
