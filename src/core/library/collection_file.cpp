/*
 * Converts a collection to JSON bytes for sharing and turns such bytes back into a name and ids.
 * Nothing here touches the disk or the stored collections. Reading passes through a series of
 * checks, each of which can end it with a status, and the name and ids are filled in only after
 * the last one succeeds.
 */
#include "collection_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaType>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace CollectionFile {

namespace {

const QString kFormat = u"numbara-collection"_s;

} // namespace

QByteArray write(const QString &name, const QStringList &ids)
{
    const QJsonObject object{
        {u"format"_s, kFormat},
        {u"version"_s, currentVersion},
        {u"name"_s, name},
        {u"materiIds"_s, QJsonArray::fromStringList(ids)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QString fileName(const QString &collectionName)
{
    QString name;
    name.reserve(collectionName.size());
    for (const QChar c : collectionName) {
        // Each refused character is replaced one for one, so "Bab 1/2" becomes "Bab 1_2".
        const bool refused = c.unicode() < 0x20 || c.unicode() == 0x7F || u"<>:\"/\\|?*"_s.contains(c);
        name.append(refused ? u'_' : c);
    }
    while (!name.isEmpty() && (name.front() == u' ' || name.front() == u'.'))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'.'))
        name.chop(1);
    if (name.isEmpty())
        name = u"koleksi"_s;
    return name + u".numbara.json"_s;
}

ReadResult read(const QByteArray &data)
{
    ReadResult result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        result.status = ReadResult::Unreadable;
        return result;
    }
    // Set in advance, so each plain return below reports Foreign.
    result.status = ReadResult::Foreign;
    if (!document.isObject())
        return result;
    const QJsonObject object = document.object();
    if (object.value(u"format"_s).toString() != kFormat)
        return result;
    const QJsonValue version = object.value(u"version"_s);
    if (!version.isDouble() || version.toVariant().typeId() != QMetaType::LongLong || version.toInteger() < 1)
        return result;
    // Checked before the other members, so a newer file is reported as Newer even if its name or
    // ids have changed shape.
    if (version.toInteger() > currentVersion) {
        result.status = ReadResult::Newer;
        return result;
    }
    const QJsonValue name = object.value(u"name"_s);
    const QJsonValue ids = object.value(u"materiIds"_s);
    if (!name.isString() || name.toString().trimmed().isEmpty() || !ids.isArray())
        return result;
    QStringList list;
    for (const QJsonValue &id : ids.toArray()) {
        if (!id.isString())
            return result;
        if (!list.contains(id.toString()))
            list.append(id.toString());
    }
    result.status = ReadResult::Ok;
    result.name = name.toString().trimmed();
    result.ids = list;
    return result;
}

QString freeName(const QString &name, const QSet<QString> &taken)
{
    // The comparison is case-sensitive: "Aljabar" is free while only "aljabar" is taken.
    if (!taken.contains(name))
        return name;
    for (int n = 2;; ++n) {
        const QString candidate = u"%1 (%2)"_s.arg(name).arg(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

} // namespace CollectionFile
