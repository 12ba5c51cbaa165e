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

// The text of a file for a collection of this name and these ids, in their order.
QByteArray write(const QString &name, const QStringList &ids);

// A name that can stand as a file name on Windows and Linux: characters that either refuses
// (<>:"/\|?* and control characters) become "_", outer spaces and dots go; an empty result is
// "koleksi". The file is this name followed by ".numbara.json".
QString fileName(const QString &collectionName);

// What reading a file gave.
struct ReadResult {
    enum Status { Ok, Unreadable, Foreign, Newer };
    Status status = Unreadable;
    QString name;
    // The ids of the file in order, each once.
    QStringList ids;
};

// Unreadable: not JSON (damaged or cut short). Foreign: JSON of another shape (another format, no
// text name, ids that are not a list of texts, no integer version). Newer: a version above ours.
ReadResult read(const QByteArray &data);

// The first of name, "name (2)", "name (3)", ... that no collection has yet.
QString freeName(const QString &name, const QSet<QString> &taken);

} // namespace CollectionFile
