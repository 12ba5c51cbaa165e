#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// The shipped table of English catalogue texts: trimmed Indonesian text to trimmed English text. The
// texts are kept as UTF-8 in one buffer, without a string per text, under an open-addressing index
// made at the first lookup: rows are added in the order read, and filling an index row by row would
// cost a cache miss or two per row while the program starts, which a UI in Indonesian never needs. A
// table of 100,000 rows takes about 10 MB instead of the 24 MB of a QHash of QStrings. Not thread-safe.
class TranslationTable {
public:
    // Room for rows more rows without growing.
    void reserve(qsizetype rows) { _rows.reserve(_rows.size() + rows); }

    // Adds a row of two valid UTF-8 texts, each trimmed first as QString::trimmed trims; of rows with
    // the same trimmed Indonesian text the last one added counts.
    void insert(QByteArrayView id, QByteArrayView en);

    // Adds every row of other, in its order.
    void insertAll(const TranslationTable &other);

    // Gives back the room that reserve() held beyond the rows.
    void squeeze();

    // The English text of exactly this Indonesian text, or nothing.
    std::optional<QString> value(QStringView id) const;

    // Rows added, repeats included.
    qsizetype size() const { return _rows.size(); }
    bool isEmpty() const { return _rows.isEmpty(); }
    void clear();

private:
    struct Row {
        quint32 idStart;
        quint32 idSize;
        quint32 enStart;
        quint32 enSize;
    };

    QByteArrayView idOf(const Row &row) const
    {
        return QByteArrayView(_text).sliced(row.idStart, row.idSize);
    }
    // The slot that holds id's row, or the empty slot where it would go.
    qsizetype slotOf(QByteArrayView id, size_t hash) const;
    void makeIndex() const;

    QByteArray _text;
    QList<Row> _rows;
    // Row index + 1, 0 when empty; a power of two, at most half full. Empty until the first lookup
    // after rows were added.
    mutable QList<quint32> _slots;
};
