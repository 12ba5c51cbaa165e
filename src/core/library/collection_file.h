#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

// The file that hands a collection to a colleague ("<name>.numbara.json"): a JSON object with
// "format": "numbara-collection", "version": 1, "name" and "materiIds" (the activity ids in playlist
// order). Readers refuse versions newer than their own; members they do not know are ignored.
namespace CollectionFile {

inline constexpr int currentVersion = 1;
// A file with more ids than this is refused: no playlist of a class is near it, and every later save
// of the collections would carry them all.
inline constexpr qsizetype maxIds = 10000;
// An imported name is cut to this many characters.
inline constexpr qsizetype maxNameLength = 200;
// A collection file is a few kilobytes; anything far larger is no collection of ours.
inline constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

// The text of a file for a collection of this name and these ids, in their order.
QByteArray write(const QString &name, const QStringList &ids);

// A name that can stand as a file name on Windows and Linux: characters that either refuses
// (<>:"/\|?* and control characters) become "_", outer spaces and dots go; an empty result is
// "koleksi". The file is this name followed by ".numbara.json", cut so that the whole name fits in
// 255 bytes of UTF-8; a name that Windows reserves for a device ("CON", "nul", "COM1", also before
// a dot) gets "_" after it.
QString fileName(const QString &collectionName);

// A collection name read from outside: control characters, line and paragraph separators and the
// direction overrides and isolates removed, outer spaces trimmed, cut to maxNameLength characters.
QString cleanName(const QString &name);

// What reading a file gave.
struct ReadResult {
    enum Status { Ok, Unreadable, Foreign, Newer, TooMany };
    Status status = Unreadable;
    QString name;
    // The ids of the file in order, each once.
    QStringList ids;
};

// Unreadable: not JSON (damaged or cut short). Foreign: JSON of another shape (another format, no
// text name, ids that are not a list of texts, no integer version). Newer: a version above ours.
// TooMany: more than maxIds ids. The name is cleanName's.
ReadResult read(const QByteArray &data);

// The first of name, "name (2)", "name (3)", ... that no collection has yet.
QString freeName(const QString &name, const QSet<QString> &taken);

} // namespace CollectionFile
