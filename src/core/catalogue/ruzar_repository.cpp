#include "ruzar_repository.h"

#include "platform/asset_bundle.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"

#include <QFuture>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QMutex>
#include <QPromise>
#include <QStringEncoder>
#include <QThreadPool>
#include <QVariantMap>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <simdjson.h>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace {

using simdjson::dom::element_type;

constexpr qsizetype kPadding = simdjson::SIMDJSON_PADDING;

// The parsed array stays valid only as long as the parser and the buffer it was parsed from live.
// When simdjson refused a valid text, the array comes from StrictJsonReader instead (fallback).
struct DecodedCut {
    QByteArray buffer;
    simdjson::dom::parser parser;
    simdjson::dom::array array;
    std::optional<QVariantList> fallback;

    qsizetype size() const { return fallback ? fallback->size() : qsizetype(array.size()); }
};

// A strict RFC 8259 reader for the texts that simdjson's DOM parser refuses although they are valid
// JSON: integers beyond 64 bits, numbers beyond the range of double (1e400) and escapes of lone
// surrogates ("\ud800"). It is slower, so it runs only after simdjson has refused. It gives the values
// in the form _decodeJsArray promises; a number that is no 64-bit integer is a double (an infinity when
// beyond the range of double), a lone surrogate stays a lone UTF-16 code unit of the text.
class StrictJsonReader {
public:
    StrictJsonReader(const char *data, qsizetype size) : _pos(data), _end(data + size) {}

    // The one value the whole text holds, or nothing when the text is not valid JSON.
    std::optional<QVariant> readDocument()
    {
        QVariant value;
        skipSpace();
        if (!readValue(value, 0))
            return std::nullopt;
        skipSpace();
        if (_pos != _end)
            return std::nullopt;
        return value;
    }

private:
    // simdjson's own nesting limit: a text it refused for its depth is refused here too.
    static constexpr int kMaxDepth = 1024;

    void skipSpace()
    {
        while (_pos != _end && (*_pos == ' ' || *_pos == '\t' || *_pos == '\n' || *_pos == '\r'))
            ++_pos;
    }

    bool take(char c)
    {
        if (_pos == _end || *_pos != c)
            return false;
        ++_pos;
        return true;
    }

    bool takeWord(std::string_view word)
    {
        if (_end - _pos < qsizetype(word.size()) || std::string_view(_pos, word.size()) != word)
            return false;
        _pos += word.size();
        return true;
    }

    bool readValue(QVariant &out, int depth)
    {
        if (_pos == _end)
            return false;
        switch (*_pos) {
        case '[':
            return readArray(out, depth + 1);
        case '{':
            return readObject(out, depth + 1);
        case '"': {
            QString text;
            if (!readString(text))
                return false;
            out = QVariant(text);
            return true;
        }
        case 't':
            out = QVariant(true);
            return takeWord("true");
        case 'f':
            out = QVariant(false);
            return takeWord("false");
        case 'n':
            out = QVariant::fromValue(nullptr);
            return takeWord("null");
        default:
            return readNumber(out);
        }
    }

    bool readArray(QVariant &out, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        ++_pos; // "["
        QVariantList list;
        skipSpace();
        if (!take(']')) {
            do {
                skipSpace();
                QVariant item;
                if (!readValue(item, depth))
                    return false;
                list.append(std::move(item));
                skipSpace();
            } while (take(','));
            if (!take(']'))
                return false;
        }
        out = std::move(list);
        return true;
    }

    bool readObject(QVariant &out, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        ++_pos; // "{"
        QVariantMap map;
        skipSpace();
        if (!take('}')) {
            do {
                skipSpace();
                QString key;
                if (_pos == _end || *_pos != '"' || !readString(key))
                    return false;
                skipSpace();
                if (!take(':'))
                    return false;
                skipSpace();
                QVariant value;
                if (!readValue(value, depth))
                    return false;
                map.insert(key, std::move(value)); // a later duplicate key wins, as with simdjson
                skipSpace();
            } while (take(','));
            if (!take('}'))
                return false;
        }
        out = std::move(map);
        return true;
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // The input is valid UTF-8 (it came from a QString or was checked), so runs between escapes
    // convert as they are; each \u escape becomes one UTF-16 code unit, which keeps a pair a pair
    // and a lone surrogate alone.
    bool readString(QString &out)
    {
        ++_pos; // opening quote
        const char *run = _pos;
        const auto flushRun = [&] { out.append(QString::fromUtf8(run, _pos - run)); };
        while (true) {
            if (_pos == _end)
                return false;
            const auto c = uchar(*_pos);
            if (c == '"') {
                flushRun();
                ++_pos;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c != '\\') {
                ++_pos;
                continue;
            }
            flushRun();
            ++_pos;
            if (_pos == _end)
                return false;
            const char escape = *_pos++;
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out.append(QLatin1Char(escape));
                break;
            case 'b':
                out.append(u'\b');
                break;
            case 'f':
                out.append(u'\f');
                break;
            case 'n':
                out.append(u'\n');
                break;
            case 'r':
                out.append(u'\r');
                break;
            case 't':
                out.append(u'\t');
                break;
            case 'u': {
                if (_end - _pos < 4)
                    return false;
                char16_t unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexDigit(_pos[i]);
                    if (digit < 0)
                        return false;
                    unit = char16_t(unit * 16 + digit);
                }
                _pos += 4;
                out.append(QChar(unit));
                break;
            }
            default:
                return false;
            }
            run = _pos;
        }
    }

    bool readDigits()
    {
        const char *start = _pos;
        while (_pos != _end && *_pos >= '0' && *_pos <= '9')
            ++_pos;
        return _pos != start;
    }

    bool readNumber(QVariant &out)
    {
        const char *start = _pos;
        take('-');
        if (take('0')) {
            // No further digit may follow a leading zero.
        } else if (!readDigits()) {
            return false;
        }
        bool integral = true;
        if (take('.')) {
            integral = false;
            if (!readDigits())
                return false;
        }
        if (take('e') || take('E')) {
            integral = false;
            if (!take('+'))
                take('-');
            if (!readDigits())
                return false;
        }
        const std::string_view token(start, size_t(_pos - start));
        if (integral) {
            qint64 signedValue = 0;
            if (std::from_chars(token.data(), token.data() + token.size(), signedValue).ec == std::errc()) {
                out = QVariant(signedValue);
                return true;
            }
            quint64 unsignedValue = 0;
            if (std::from_chars(token.data(), token.data() + token.size(), unsignedValue).ec == std::errc()) {
                out = QVariant(unsignedValue);
                return true;
            }
        }
        // Qt's conversion ignores the process locale, gives an infinity on overflow and zero on
        // underflow; its "ok" is false in both cases, and the value is what is wanted regardless.
        out = QVariant(QLocale::c().toDouble(QString::fromLatin1(token.data(), qsizetype(token.size()))));
        return true;
    }

    const char *_pos;
    const char *_end;
};

void checkCut(qsizetype start, qsizetype end)
{
    if (start < 0 || end < 0 || end <= start)
        throw FormatError(u"Struktur data tidak valid."_s);
}

// Parses length bytes at offset of decoded.buffer, which holds at least kPadding bytes beyond them.
void parseBuffer(DecodedCut &decoded, qsizetype offset, qsizetype length)
{
    simdjson::dom::element root;
    const char *data = decoded.buffer.constData() + offset;
    const simdjson::error_code error = decoded.parser.parse(data, size_t(length), false).get(root);
    if (error) {
        // simdjson refuses some valid texts; only a text the strict reader refuses too is no JSON,
        // and then simdjson's message stands.
        std::optional<QVariant> value = StrictJsonReader(data, length).readDocument();
        if (!value)
            throw JsonError(QString::fromUtf8(simdjson::error_message(error)));
        if (value->typeId() != QMetaType::QVariantList)
            throw FormatError(u"Data bukan array."_s);
        decoded.fallback = value->toList();
        return;
    }
    if (root.get_array().get(decoded.array))
        throw FormatError(u"Data bukan array."_s);
}

// Cuts text at its first "[" and last "]" and parses the cut as strict JSON.
void decodeText(const QString &text, DecodedCut &decoded)
{
    const qsizetype start = text.indexOf(u'[');
    const qsizetype end = text.lastIndexOf(u']');
    checkCut(start, end);
    const QStringView cut = QStringView(text).sliced(start, end - start + 1);

    // simdjson reads past the end of its input, so encode straight into a buffer with room to spare.
    QStringEncoder encoder(QStringEncoder::Utf8);
    decoded.buffer.resize(encoder.requiredSpace(cut.size()) + kPadding);
    const qsizetype length = encoder.appendToBuffer(decoded.buffer.data(), cut) - decoded.buffer.data();
    std::memset(decoded.buffer.data() + length, 0, kPadding);
    // Give back the worst-case reserve before the parser allocates about 14 bytes per input byte: a
    // smaller peak lets malloc keep its pages for the next load instead of returning them.
    decoded.buffer.resize(length + kPadding);
    decoded.buffer.squeeze();
    parseBuffer(decoded, 0, length);
}

// The same on the script's valid UTF-8 bytes: "[" and "]" are single bytes that never occur inside
// a multi-byte sequence, so the cut is the UTF-8 form of the cut text.
void decodeUtf8(QByteArray utf8, DecodedCut &decoded)
{
    const qsizetype start = utf8.indexOf('[');
    const qsizetype end = utf8.lastIndexOf(']');
    checkCut(start, end);
    const qsizetype size = utf8.size();
    decoded.buffer = std::move(utf8);
    decoded.buffer.resize(size + kPadding);
    std::memset(decoded.buffer.data() + size, 0, kPadding);
    parseBuffer(decoded, start, end - start + 1);
}

QString textOf(simdjson::dom::element value)
{
    const std::string_view view = value.get_string().value_unsafe();
    return QString::fromUtf8(QByteArrayView(view.data(), qsizetype(view.size())));
}

QVariant toVariant(simdjson::dom::element value)
{
    switch (value.type()) {
    case element_type::ARRAY: {
        QVariantList list;
        for (simdjson::dom::element item : simdjson::dom::array(value))
            list.append(toVariant(item));
        return list;
    }
    case element_type::OBJECT: {
        QVariantMap map;
        // insert replaces: a later duplicate key wins.
        for (simdjson::dom::key_value_pair field : simdjson::dom::object(value))
            map.insert(QString::fromUtf8(QByteArrayView(field.key.data(), qsizetype(field.key.size()))),
                       toVariant(field.value));
        return map;
    }
    case element_type::INT64:
        return QVariant(qint64(value.get_int64().value_unsafe()));
    case element_type::UINT64:
        return QVariant(quint64(value.get_uint64().value_unsafe()));
    case element_type::DOUBLE:
        return QVariant(value.get_double().value_unsafe());
    case element_type::STRING:
        return QVariant(textOf(value));
    case element_type::BOOL:
        return QVariant(value.get_bool().value_unsafe());
    case element_type::NULL_VALUE:
        break;
    }
    return QVariant::fromValue(nullptr);
}

// Texts that many entries share (grades, phases, elements, chapters, sub-chapters) are made once and
// shared by every entry that has them: the catalogue's time and memory then go to its own texts.
// The views point into the parser's strings, which outlive the pool.
class TextPool {
public:
    QString text(std::string_view utf8)
    {
        const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
        auto it = _texts.constFind(bytes);
        if (it == _texts.cend())
            it = _texts.insert(bytes, QString::fromUtf8(bytes));
        return *it;
    }

    static bool shares(int key)
    {
        using F = RuzarMateriFields;
        return key == F::FKelas || key == F::Fase || key == F::Elemen || key == F::BabBesar ||
               key == F::SubBab || key == F::CP;
    }

private:
    QHash<QByteArrayView, QString> _texts;
};

RuzarFieldValue reduce(simdjson::dom::element value, TextPool *pool)
{
    RuzarFieldValue out;
    switch (value.type()) {
    case element_type::ARRAY: {
        out.kind = RuzarFieldValue::Kind::Array;
        const simdjson::dom::array elements = value.get_array().value_unsafe();
        for (simdjson::dom::element element : elements) {
            if (element.is_string())
                out.texts.append(pool ? pool->text(element.get_string().value_unsafe()) : textOf(element));
        }
        break;
    }
    case element_type::OBJECT:
        out.kind = RuzarFieldValue::Kind::Object;
        break;
    case element_type::INT64:
        out.kind = RuzarFieldValue::Kind::Integer;
        out.integer = value.get_int64().value_unsafe();
        break;
    case element_type::UINT64:
        // Beyond 64 signed bits a number is read as a real one, as fromMap reads it: no chapter number.
        out.kind = RuzarFieldValue::Kind::Fraction;
        break;
    case element_type::DOUBLE:
        out.kind = RuzarFieldValue::Kind::Fraction;
        break;
    case element_type::STRING:
        out.kind = RuzarFieldValue::Kind::Text;
        out.text = pool ? pool->text(value.get_string().value_unsafe()) : textOf(value);
        break;
    case element_type::BOOL:
        out.kind = RuzarFieldValue::Kind::Boolean;
        break;
    case element_type::NULL_VALUE:
        out.kind = RuzarFieldValue::Kind::Null;
        break;
    }
    return out;
}

// Converts every object of the catalogue in order, skipping other elements, and hands each entry on.
template <typename Sink> void forEachEntry(const DecodedCut &decoded, Sink &&sink)
{
    if (decoded.fallback) {
        for (const QVariant &item : *decoded.fallback) {
            if (item.typeId() == QMetaType::QVariantMap)
                sink(RuzarMateri::fromMap(item.toMap()));
        }
        return;
    }
    TextPool pool;
    for (simdjson::dom::element item : decoded.array) {
        simdjson::dom::object object;
        if (item.get_object().get(object))
            continue;
        RuzarMateriFields fields;
        // Later duplicates of a key replace earlier ones, as in any decoded JSON map.
        for (simdjson::dom::key_value_pair field : object) {
            const int key =
                RuzarMateriFields::keyIndex(QByteArrayView(field.key.data(), qsizetype(field.key.size())));
            if (key >= 0)
                fields.values[size_t(key)] = reduce(field.value, TextPool::shares(key) ? &pool : nullptr);
        }
        sink(RuzarMateri::fromFields(std::move(fields)));
    }
}

QList<RuzarMateri> splitByPhase(const DecodedCut &decoded)
{
    // Tag each entry with its phase first, then move them out phase by phase into a list of exact size.
    QList<RuzarMateri> entries;
    QList<qint8> phases;
    entries.reserve(decoded.size());
    phases.reserve(decoded.size());
    forEachEntry(decoded, [&](RuzarMateri &&entry) {
        const QString letter = entry.phaseLetter.toUpper();
        const qint8 phase = letter == u"A" ? 0 : letter == u"B" ? 1 : letter == u"C" ? 2 : -1;
        if (phase < 0)
            return;
        entries.append(std::move(entry));
        phases.append(phase);
    });
    QList<RuzarMateri> result;
    result.reserve(entries.size());
    for (qint8 phase = 0; phase < 3; ++phase) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (phases[i] == phase)
                result.append(std::move(entries[i]));
        }
    }
    return result;
}

// Tries the script's two paths in order; read(path) either returns the script or throws NumbaraError.
template <typename Read> auto readFirstPath(Read &&read)
{
    const QString paths[] = {u"assets/ruzar/items.js"_s, u"ruzar/items.js"_s};
    QString lastError;
    for (const QString &path : paths) {
        try {
            return read(path);
        } catch (const NumbaraError &error) {
            lastError = error.message();
        }
    }
    throw FileSystemError(u"Gagal memuat file items.js. Coba path: %1, %2. Error terakhir: %3"_s.arg(
                              paths[0], paths[1], lastError),
                          paths[1]);
}

// The bytes of an asset that must hold UTF-8, checked quickly; the bundle judges and words a failure.
QByteArray readUtf8(const AssetBundle &assets, const QString &key)
{
    QByteArray bytes = assets.readBytes(key);
    if (simdjson::validate_utf8(bytes.constData(), size_t(bytes.size())))
        return bytes;
    return assets.readText(key).toUtf8();
}

QJsonValue jsonValueOf(simdjson::dom::element value)
{
    switch (value.type()) {
    case element_type::ARRAY: {
        QJsonArray array;
        for (simdjson::dom::element item : simdjson::dom::array(value))
            array.append(jsonValueOf(item));
        return array;
    }
    case element_type::OBJECT: {
        QJsonObject object;
        for (simdjson::dom::key_value_pair field : simdjson::dom::object(value))
            object.insert(QString::fromUtf8(QByteArrayView(field.key.data(), qsizetype(field.key.size()))),
                          jsonValueOf(field.value));
        return object;
    }
    case element_type::INT64:
        return QJsonValue(qint64(value.get_int64().value_unsafe()));
    case element_type::UINT64:
        return QJsonValue(double(value.get_uint64().value_unsafe()));
    case element_type::DOUBLE:
        return QJsonValue(value.get_double().value_unsafe());
    case element_type::STRING:
        return QJsonValue(textOf(value));
    case element_type::BOOL:
        return QJsonValue(value.get_bool().value_unsafe());
    case element_type::NULL_VALUE:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

QString compactJson(const QJsonValue &value)
{
    const QJsonDocument doc =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

// A double as a decoded JSON member reads as text (QVariant's shortest form: 0.5, 1e+21).
QByteArray doubleText(double value)
{
    return QVariant(value).toString().toUtf8();
}

// The text of a member that is no string, as UTF-8; nothing for null.
std::optional<QByteArray> memberText(simdjson::dom::element value)
{
    switch (value.type()) {
    case element_type::STRING:
        break; // read in place by the caller
    case element_type::INT64:
        return QByteArray::number(value.get_int64().value_unsafe());
    case element_type::UINT64:
        // Beyond 64 signed bits a JSON number is a double, as for every other decoder of the table.
        return doubleText(double(value.get_uint64().value_unsafe()));
    case element_type::DOUBLE:
        return doubleText(value.get_double().value_unsafe());
    case element_type::BOOL:
        return value.get_bool().value_unsafe() ? QByteArray("true") : QByteArray("false");
    case element_type::ARRAY:
    case element_type::OBJECT:
        return compactJson(jsonValueOf(value)).toUtf8();
    case element_type::NULL_VALUE:
        break;
    }
    return std::nullopt;
}

// The same for a value of the strict reader; its strings are converted too (a lone surrogate becomes
// the replacement character, as any UTF-8 writer makes it).
std::optional<QByteArray> memberText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().toUtf8();
    case QMetaType::LongLong:
        return QByteArray::number(value.toLongLong());
    case QMetaType::ULongLong:
        return doubleText(double(value.toULongLong()));
    case QMetaType::Double:
        return doubleText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QByteArray("true") : QByteArray("false");
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
        return compactJson(QJsonValue::fromVariant(value)).toUtf8();
    default:
        return std::nullopt; // null
    }
}

} // namespace

QString RuzarRepository::_loadItemsSource() const
{
    return readFirstPath([this](const QString &path) { return _assets->readText(path); });
}

QByteArray RuzarRepository::loadItemsUtf8() const
{
    return readFirstPath([this](const QString &path) { return readUtf8(*_assets, path); });
}

QVariantList RuzarRepository::_decodeJsArray(const QString &text)
{
    DecodedCut decoded;
    decodeText(text, decoded);
    if (decoded.fallback)
        return std::move(*decoded.fallback);
    QVariantList list;
    list.reserve(decoded.size());
    for (simdjson::dom::element item : decoded.array)
        list.append(toVariant(item));
    return list;
}

QList<RuzarMateri> RuzarRepository::loadMateriByPhase(const QString &phaseCode) const
{
    DecodedCut decoded;
    decodeText(_loadItemsSource(), decoded);
    const QString wanted = phaseCode.toUpper();
    QList<RuzarMateri> result;
    forEachEntry(decoded, [&](RuzarMateri &&entry) {
        if (entry.phaseLetter.toUpper() == wanted)
            result.append(std::move(entry));
    });
    return result;
}

QList<RuzarMateri> RuzarRepository::loadAllMateri() const
{
    DecodedCut decoded;
    decodeUtf8(loadItemsUtf8(), decoded);
    return splitByPhase(decoded);
}

QList<RuzarMateri> RuzarRepository::decodeAllMateri(const QString &text)
{
    DecodedCut decoded;
    decodeText(text, decoded);
    return splitByPhase(decoded);
}

namespace {

// A catalogue read ahead: the entries, or the text of the failure.
struct Prefetched {
    QList<RuzarMateri> entries;
    std::optional<QString> failure;
};

struct Prefetch {
    QMutex mutex;
    QString rootDir;
    std::optional<QFuture<Prefetched>> outcome;
};

Prefetch &prefetch()
{
    static Prefetch instance;
    return instance;
}

// Its own worker: the dashboard's load runs on the global pool and may wait here for the prefetch.
QThreadPool &prefetchPool()
{
    static QThreadPool pool;
    return pool;
}

std::optional<QFuture<Prefetched>> takePrefetched(const QString &rootDir)
{
    Prefetch &state = prefetch();
    const QMutexLocker lock(&state.mutex);
    if (!state.outcome || state.rootDir != rootDir)
        return std::nullopt;
    std::optional<QFuture<Prefetched>> taken = std::move(state.outcome);
    state.outcome.reset();
    return taken;
}

} // namespace

std::optional<QList<RuzarMateri>> RuzarRepository::loadCombinedMateri(const RuzarRepository &repository)
{
    if (std::optional<QFuture<Prefetched>> prefetched = takePrefetched(repository._assets->rootDir())) {
        prefetched->waitForFinished();
        Prefetched outcome = prefetched->takeResult();
        if (!outcome.failure)
            return std::move(outcome.entries);
        printDiagnostic(u"Error loading combined materi: "_s, *outcome.failure);
        return std::nullopt;
    }
    try {
        return repository.loadAllMateri();
    } catch (const std::exception &error) {
        printDiagnostic(u"Error loading combined materi: "_s, errorText(error));
        return std::nullopt;
    }
}

void RuzarRepository::prefetchCombinedMateri(const QString &rootDir)
{
    auto promise = std::make_shared<QPromise<Prefetched>>();
    promise->start();
    {
        Prefetch &state = prefetch();
        const QMutexLocker lock(&state.mutex);
        state.rootDir = AssetBundle(rootDir).rootDir();
        state.outcome = promise->future();
    }
    prefetchPool().start([promise, rootDir] {
        // An asset set of its own: the caller's may be gone before this runs.
        const AssetBundle assets(rootDir);
        Prefetched outcome;
        try {
            outcome.entries = RuzarRepository(assets).loadAllMateri();
        } catch (const std::exception &error) {
            outcome.failure = errorText(error);
        }
        promise->addResult(std::move(outcome));
        promise->finish();
    });
}

QByteArray RuzarRepository::readUtf8Asset(const AssetBundle &assets, const QString &key)
{
    return readUtf8(assets, key);
}

bool RuzarRepository::forEachMemberTexts(QByteArray utf8, const QList<QByteArrayView> &members,
                                         const MemberTextsVisitor &visit)
{
    const qsizetype start = utf8.indexOf('[');
    const qsizetype end = utf8.lastIndexOf(']');
    if (start < 0 || end < 0 || end <= start)
        return false;
    DecodedCut decoded;
    try {
        decodeUtf8(std::move(utf8), decoded);
    } catch (const FormatError &) {
        return false; // the cut is valid JSON but no array
    }

    const qsizetype width = members.size();
    QList<std::optional<QByteArrayView>> texts(width);
    // Texts that are no string in the document are written here, one per member.
    QList<QByteArray> written(width);
    const auto keep = [&](qsizetype m, std::optional<QByteArray> text) {
        if (!text) {
            texts[m].reset();
            return;
        }
        written[m] = std::move(*text);
        texts[m] = QByteArrayView(written[m]);
    };
    if (decoded.fallback) {
        const qsizetype elements = decoded.fallback->size();
        for (const QVariant &item : std::as_const(*decoded.fallback)) {
            if (item.typeId() != QMetaType::QVariantMap)
                continue;
            const QVariantMap object = item.toMap();
            for (qsizetype m = 0; m < width; ++m)
                keep(m, memberText(
                            object.value(QString::fromUtf8(members.at(m)), QVariant::fromValue(nullptr))));
            visit(texts, elements);
        }
        return true;
    }
    const auto elements = qsizetype(decoded.array.size());
    for (simdjson::dom::element item : decoded.array) {
        simdjson::dom::object object;
        if (item.get_object().get(object))
            continue;
        for (std::optional<QByteArrayView> &text : texts)
            text.reset();
        for (simdjson::dom::key_value_pair field : object) {
            for (qsizetype m = 0; m < width; ++m) {
                const QByteArrayView member = members.at(m);
                if (qsizetype(field.key.size()) != member.size() ||
                    std::memcmp(field.key.data(), member.data(), field.key.size()) != 0)
                    continue;
                if (field.value.is_string()) {
                    const std::string_view view = field.value.get_string().value_unsafe();
                    texts[m] = QByteArrayView(view.data(), qsizetype(view.size()));
                } else {
                    keep(m, memberText(field.value));
                }
            }
        }
        visit(texts, elements);
    }
    return true;
}
