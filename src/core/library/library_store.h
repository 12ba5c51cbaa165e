#pragma once

#include "platform/errors.h"
#include "platform/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Helpers shared by the stores of the user library: the store they reach, the lists of record texts
// they keep in it, and the JSON rules those records share.
namespace LibraryStore {

// The process-wide preferences; throws NumbaraError when none has been set.
inline Preferences &preferences()
{
    Preferences *store = Preferences::shared();
    if (!store)
        throw NumbaraError(QStringLiteral("No preferences store is open"));
    return *store;
}

// The list of texts stored under key, empty when the key is absent; TypeError when it holds another type.
inline QStringList readList(const QString &key)
{
    return preferences().getStringList(key).value_or(QStringList());
}

// The same for a key an addition keeps (progress, recently opened): a value of another type is reported
// once and read as an empty list, so that the next write replaces it instead of every change failing.
inline QStringList readListOrReport(const QString &key)
{
    try {
        return readList(key);
    } catch (const TypeError &error) {
        preferences().reportWrongType(key, error.message());
        return {};
    }
}

// Replaces the list under key; StoreWriteError when it could not be saved (nothing changed then), so that
// no store operation reports a success that was not stored.
inline void writeList(const QString &key, const QStringList &list)
{
    Preferences &store = preferences();
    if (!store.setStringList(key, list))
        throw StoreWriteError(store.lastWriteError(), store.filePath());
}

// One stored record text as an object: JsonError when it is not JSON, TypeError when it is no object.
inline QJsonObject decodeObject(const QString &text)
{
    // Qt's reader refuses a bare scalar at the top level, so the text is read as the one element of an
    // array; that still tells text that is not JSON from JSON that is not an object.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonError(QStringLiteral("Stored record is not valid JSON: ") + error.errorString());
    const QJsonArray array = document.array();
    if (array.size() != 1)
        throw JsonError(QStringLiteral("Stored record is not valid JSON: not one value"));
    if (!array.first().isObject())
        throw TypeError(QStringLiteral("Stored record is not a JSON object"));
    return array.first().toObject();
}

// The member key as a text; TypeError when it is missing or of another type.
inline QString requiredString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        throw TypeError(QStringLiteral("Member \"%1\" is not a text").arg(key));
    return value.toString();
}

// The member key as a text, nothing when missing or null; TypeError for any other type.
inline std::optional<QString> optionalString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw TypeError(QStringLiteral("Member \"%1\" is not a text").arg(key));
    return value.toString();
}

// text as a JSON string literal, quotes included, escaped as Qt's JSON writer escapes it: the quote,
// the backslash and control characters (\b \f \n \r \t, else \u00xx), a lone surrogate as \uxxxx,
// lower-case hex digits. Written here: a document per text made saving 10,000 bookmarks take 30 ms.
inline QString jsonString(const QString &text)
{
    static constexpr char16_t hex[] = u"0123456789abcdef";
    QString out;
    out.reserve(text.size() + 2);
    out.append(u'"');
    // "\\u" and the four hexadecimal digits of a code unit.
    const auto appendEscape = [&out](char16_t c) {
        const char16_t escape[] = {u'\\',       u'u', hex[c >> 12], hex[(c >> 8) & 0xF], hex[(c >> 4) & 0xF],
                                   hex[c & 0xF]};
        out.append(QStringView(escape, 6));
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out.append(QChar(c));
            out.append(text.at(++i));
            continue;
        }
        if (QChar::isSurrogate(c)) {
            appendEscape(c);
            continue;
        }
        switch (c) {
        case u'"':
            out.append(QStringView(u"\\\""));
            break;
        case u'\\':
            out.append(QStringView(u"\\\\"));
            break;
        case u'\b':
            out.append(QStringView(u"\\b"));
            break;
        case u'\f':
            out.append(QStringView(u"\\f"));
            break;
        case u'\n':
            out.append(QStringView(u"\\n"));
            break;
        case u'\r':
            out.append(QStringView(u"\\r"));
            break;
        case u'\t':
            out.append(QStringView(u"\\t"));
            break;
        default:
            if (c < 0x20) {
                appendEscape(c);
            } else {
                out.append(QChar(c));
            }
        }
    }
    out.append(u'"');
    return out;
}

// Every record stored under key, in stored order; the first broken element fails the whole load.
template <typename Record> QList<Record> loadRecords(const QString &key)
{
    const QStringList texts = readList(key);
    QList<Record> records;
    records.reserve(texts.size());
    for (const QString &text : texts)
        records.append(Record::fromJson(decodeObject(text)));
    return records;
}

// Replaces the list under key with the compact JSON texts of records, in their order.
template <typename Record> void saveRecords(const QString &key, const QList<Record> &records)
{
    QStringList texts;
    texts.reserve(records.size());
    for (const Record &record : records)
        texts.append(record.toJsonText());
    writeList(key, texts);
}

} // namespace LibraryStore
