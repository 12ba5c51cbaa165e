#include "ruzar_repository.h"

#include "platform/asset_bundle.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"

#include <QStringEncoder>
#include <QVariantMap>
#include <cstring>
#include <limits>
#include <simdjson.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using simdjson::dom::element_type;

constexpr qsizetype kPadding = simdjson::SIMDJSON_PADDING;

// The parsed array stays valid only as long as the parser and the buffer it was parsed from live.
struct DecodedCut {
    QByteArray buffer;
    simdjson::dom::parser parser;
    simdjson::dom::array array;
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
    const simdjson::error_code error =
        decoded.parser.parse(decoded.buffer.constData() + offset, size_t(length), false).get(root);
    if (error)
        throw JsonError(QString::fromUtf8(simdjson::error_message(error)));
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

RuzarFieldValue reduce(simdjson::dom::element value)
{
    RuzarFieldValue out;
    switch (value.type()) {
    case element_type::ARRAY:
        out.kind = RuzarFieldValue::Kind::Array;
        break;
    case element_type::OBJECT:
        out.kind = RuzarFieldValue::Kind::Object;
        break;
    case element_type::INT64:
        out.kind = RuzarFieldValue::Kind::Integer;
        out.integer = value.get_int64().value_unsafe();
        break;
    case element_type::UINT64:
        // Beyond qint64 and so beyond any chapter number: any out-of-range integer gives the same result.
        out.kind = RuzarFieldValue::Kind::Integer;
        out.integer = std::numeric_limits<qint64>::max();
        break;
    case element_type::DOUBLE:
        out.kind = RuzarFieldValue::Kind::Fraction;
        break;
    case element_type::STRING:
        out.kind = RuzarFieldValue::Kind::Text;
        out.text = textOf(value);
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
                fields.values[size_t(key)] = reduce(field.value);
        }
        sink(RuzarMateri::fromFields(std::move(fields)));
    }
}

QList<RuzarMateri> splitByPhase(const DecodedCut &decoded)
{
    // Tag each entry with its phase first, then move them out phase by phase into a list of exact size.
    QList<RuzarMateri> entries;
    QList<qint8> phases;
    entries.reserve(qsizetype(decoded.array.size()));
    phases.reserve(qsizetype(decoded.array.size()));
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

} // namespace

QString RuzarRepository::_loadItemsSource() const
{
    return readFirstPath([this](const QString &path) { return _assets->readText(path); });
}

QByteArray RuzarRepository::loadItemsUtf8() const
{
    return readFirstPath([this](const QString &path) {
        QByteArray bytes = _assets->readBytes(path);
        if (simdjson::validate_utf8(bytes.constData(), size_t(bytes.size())))
            return bytes;
        // Let the bundle judge and word the failure, exactly as a text read does.
        return _assets->readText(path).toUtf8();
    });
}

QVariantList RuzarRepository::_decodeJsArray(const QString &text)
{
    DecodedCut decoded;
    decodeText(text, decoded);
    QVariantList list;
    list.reserve(qsizetype(decoded.array.size()));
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

std::optional<QList<RuzarMateri>> RuzarRepository::loadCombinedMateri(const RuzarRepository &repository)
{
    try {
        return repository.loadAllMateri();
    } catch (const std::exception &error) {
        printDiagnostic(u"Error loading combined materi: "_s, errorText(error));
        return std::nullopt;
    }
}
