/*
 * Stores contents from outside the catalogue as one list of records, each with an id, a title, a
 * type and a path. Each change loads the list, edits it in memory and saves it whole; an exception
 * while loading therefore leaves before anything is written.
 */
#include "external_content_manager.h"

#include "library_store.h"
#include "record_ids.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kContentsKey = u"external_contents"_s;

} // namespace

QJsonObject ExternalContent::toJson() const
{
    return QJsonObject{{u"id"_s, id}, {u"title"_s, title}, {u"type"_s, type}, {u"path"_s, path}};
}

QString ExternalContent::toJsonText() const
{
    using LibraryStore::jsonString;
    // Adding a member means changing this text, toJson and fromJson together.
    return u"{\"id\":"_s + jsonString(id) + u",\"title\":"_s + jsonString(title) + u",\"type\":"_s +
           jsonString(type) + u",\"path\":"_s + jsonString(path) + u'}';
}

ExternalContent ExternalContent::fromJson(const QJsonObject &object)
{
    using LibraryStore::requiredString;
    // Braced initialisation runs left to right, so with several broken members the first one in
    // this order is the one reported.
    return ExternalContent{requiredString(object, u"id"_s), requiredString(object, u"title"_s),
                           requiredString(object, u"type"_s), requiredString(object, u"path"_s)};
}

QList<ExternalContent> ExternalContentManager::loadContents()
{
    return LibraryStore::loadRecords<ExternalContent>(kContentsKey);
}

void ExternalContentManager::saveContents(const QList<ExternalContent> &contents)
{
    LibraryStore::saveRecords(kContentsKey, contents);
}

QString ExternalContentManager::createContent(const QString &title, const QString &type, const QString &path)
{
    QList<ExternalContent> contents = loadContents();
    QSet<QString> taken;
    for (const ExternalContent &content : contents)
        taken.insert(content.id);
    // The ids already in use are passed along so that the new one can differ from them.
    const QString id = RecordIds::newId(taken);
    contents.append(ExternalContent{id, title, type, path});
    saveContents(contents);
    return id;
}

void ExternalContentManager::updateContent(const QString &id, const QString &title, const QString &path)
{
    QList<ExternalContent> contents = loadContents();
    for (ExternalContent &content : contents) {
        if (content.id == id) {
            content.title = title;
            content.path = path;
            // Stops at the first match, whereas deleteContent removes all records with the id.
            break;
        }
    }
    saveContents(contents);
}

void ExternalContentManager::deleteContent(const QString &id)
{
    QList<ExternalContent> contents = loadContents();
    contents.removeIf([&id](const ExternalContent &content) { return content.id == id; });
    saveContents(contents);
}
