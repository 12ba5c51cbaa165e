#pragma once

#include "library/external_content_manager.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <optional>

// The external content dialogs' changes and the opening of a content: which values a dialog refuses
// (with its snack bar's text), the address a content opens at, and what a picked file suggests.
class ExternalContents {
public:
    ExternalContents() = delete;

    // Stores a new content from the add dialog's values, trimmed; or, storing nothing, says why they are
    // refused: a blank one, or a web address that would run as script. A failed store throws.
    static std::optional<QString> add(const QString &title, const QString &type, const QString &path);
    // The same for the edit dialog of the content with id among contents (its type decides).
    static std::optional<QString> update(const QList<ExternalContent> &contents, const QString &id,
                                         const QString &title, const QString &path);
    // The address the activity page gets: a "url" as stored (the page completes one without a scheme),
    // a "file" as the file URI of its path.
    static QString pageUrl(const ExternalContent &content);
    // A file the picker returned: its path in the system's own form and the title it suggests.
    static QVariantMap pickedFile(const QUrl &file);
};
