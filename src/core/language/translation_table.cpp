#include "translation_table.h"

#include "platform/errors.h"

#include <QChar>
#include <QHashFunctions>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// The code point that begins at text[at] (valid UTF-8) and the number of its bytes.
char32_t codePointAt(QByteArrayView text, qsizetype at, qsizetype *length)
{
    const auto byte = uchar(text[at]);
    qsizetype n = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    n = std::min(n, text.size() - at);
    char32_t point = n == 1 ? byte : byte & (0x7F >> n);
    for (qsizetype i = 1; i < n; ++i)
        point = (point << 6) | (uchar(text[at + i]) & 0x3F);
    *length = n;
    return point;
}

// QString::trimmed on UTF-8: every space character lies in the Basic Multilingual Plane, where a code
// point and its one UTF-16 unit are the same number.
QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end) {
        qsizetype length = 0;
        const char32_t point = codePointAt(text, start, &length);
        if (!QChar::isSpace(point))
            break;
        start += length;
    }
    while (end > start) {
        qsizetype first = end - 1;
        while (first > start && (uchar(text[first]) & 0xC0) == 0x80)
            --first;
        qsizetype length = 0;
        if (!QChar::isSpace(codePointAt(text, first, &length)))
            break;
        end = first;
    }
    return text.sliced(start, end - start);
}

size_t hashOf(QByteArrayView text)
{
    return qHash(text, 0);
}

} // namespace

void TranslationTable::insert(QByteArrayView id, QByteArrayView en)
{
    id = trimmed(id);
    en = trimmed(en);
    // Offsets are 32 bits wide: a table beyond 4 GiB of text is no catalogue's.
    if (quint64(_text.size()) + quint64(id.size()) + quint64(en.size()) > std::numeric_limits<quint32>::max())
        throw FormatError(u"Tabel terjemahan terlalu besar."_s);
    const auto start = quint32(_text.size());
    _text.append(id);
    _text.append(en);
    _rows.append(Row{start, quint32(id.size()), quint32(start + id.size()), quint32(en.size())});
    _slots.clear();
}

void TranslationTable::insertAll(const TranslationTable &other)
{
    _rows.reserve(_rows.size() + other._rows.size());
    for (const Row &row : other._rows)
        insert(other.idOf(row), QByteArrayView(other._text).sliced(row.enStart, row.enSize));
}

void TranslationTable::squeeze()
{
    _text.squeeze();
    _rows.squeeze();
}

std::optional<QString> TranslationTable::value(QStringView id) const
{
    // No stored text holds a lone surrogate (UTF-8 cannot), so such a text has no row.
    if (_rows.isEmpty() || !id.isValidUtf16())
        return std::nullopt;
    if (_slots.isEmpty())
        makeIndex();
    QStringEncoder encoder(QStringEncoder::Utf8);
    QVarLengthArray<char, 256> utf8(encoder.requiredSpace(id.size()));
    const char *end = encoder.appendToBuffer(utf8.data(), id);
    const QByteArrayView key(utf8.data(), end - utf8.data());
    const quint32 index = _slots[slotOf(key, hashOf(key))];
    if (index == 0)
        return std::nullopt;
    const Row &row = _rows[index - 1];
    return QString::fromUtf8(QByteArrayView(_text).sliced(row.enStart, row.enSize));
}

void TranslationTable::clear()
{
    _text.clear();
    _rows.clear();
    _slots.clear();
}

qsizetype TranslationTable::slotOf(QByteArrayView id, size_t hash) const
{
    const qsizetype mask = _slots.size() - 1;
    for (qsizetype slot = qsizetype(hash) & mask;; slot = (slot + 1) & mask) {
        const quint32 index = _slots[slot];
        if (index == 0 || idOf(_rows[index - 1]) == id)
            return slot;
    }
}

void TranslationTable::makeIndex() const
{
    qsizetype slotCount = 16;
    while (slotCount < 2 * _rows.size())
        slotCount *= 2;
    _slots.fill(0, slotCount);
    // In the order added, so that a later row of the same text takes the slot of the earlier one.
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        const QByteArrayView id = idOf(_rows[i]);
        _slots[slotOf(id, hashOf(id))] = quint32(i + 1);
    }
}
