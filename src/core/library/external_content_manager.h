#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One content added from outside the catalogue: a web address or a local file.
struct ExternalContent {
    // Creation time in milliseconds since the Unix epoch, as decimal text; never changes.
    QString id;
    QString title;
    // "url" or "file"; set at creation and never changed.
    QString type;
    // The address as typed, or the full local path the file picker returned.
    QString path;

    // The members "id", "title", "type" and "path".
    QJsonObject toJson() const;
    // The compact JSON text with the members in the order "id", "title", "type", "path".
    QString toJsonText() const;
    // All four members must be texts; a missing or other value throws TypeError.
    static ExternalContent fromJson(const QJsonObject &object);

    bool operator==(const ExternalContent &other) const = default;
};

// The external contents under the preference "external_contents". Static operations only, called on the
// UI thread; each change reads the whole list, changes it and writes it back, also when nothing matched.
// A broken stored element fails the load with JsonError or TypeError, and then nothing is written.
// A change that could not be saved throws StoreWriteError; the stored list is then unchanged.
class ExternalContentManager {
public:
    ExternalContentManager() = delete;

    // All contents in stored order; empty when the key is absent.
    static QList<ExternalContent> loadContents();
    // Replaces the stored list with the given one.
    static void saveContents(const QList<ExternalContent> &contents);
    // Appends a content with a new id and returns that id; nothing is validated.
    static QString createContent(const QString &title, const QString &type, const QString &path);
    // Sets title and path of the first content with this id; its type stays.
    static void updateContent(const QString &id, const QString &title, const QString &path);
    // Removes every content with this id.
    static void deleteContent(const QString &id);
};
