/*
 * Checks what the user enters for an external content before it goes to ExternalContentManager,
 * and prepares addresses for opening and picked files for the form. add and update return no value
 * on success and otherwise a message in the interface language, in which case nothing has been
 * stored.
 */
#include "external_contents.h"

#include "language/translation_helper.h"
#include "library_rules.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every interface language other than "id" gets the English text.
QString byLanguage(const QString &indonesian, const QString &english)
{
    return TranslationHelper::uiLang() == u"id"_s ? indonesian : english;
}

// The address fills the numbered placeholder (such as %1) of the translated text, so each
// translation needs one.
QString notWeb(const QString &address)
{
    return TranslationHelper::translate(u"address_not_web"_s).arg(address);
}

} // namespace

std::optional<QString> ExternalContents::add(const QString &title, const QString &type, const QString &path)
{
    // Trimmed before the empty check, so a title of spaces alone counts as missing.
    const QString trimmedTitle = title.trimmed();
    const QString trimmedPath = path.trimmed();
    if (trimmedTitle.isEmpty() || trimmedPath.isEmpty())
        return byLanguage(u"Harap lengkapi semua kolom."_s, u"Please fill in all fields."_s);
    // Addresses are stored as typed; only one that would run as script in the viewer is refused.
    if (type == u"url"_s && LibraryRules::runsScript(trimmedPath))
        return notWeb(trimmedPath);
    ExternalContentManager::createContent(trimmedTitle, type, trimmedPath);
    return std::nullopt;
}

std::optional<QString> ExternalContents::update(const QList<ExternalContent> &contents, const QString &id,
                                                const QString &title, const QString &path)
{
    const QString trimmedTitle = title.trimmed();
    const QString trimmedPath = path.trimmed();
    if (trimmedTitle.isEmpty() || trimmedPath.isEmpty())
        return byLanguage(u"Nama dan Alamat tidak boleh kosong."_s, u"Name and Address cannot be empty."_s);
    // The caller passes no type, so it is looked up by id in the given list; the script check
    // concerns only contents of type "url".
    for (const ExternalContent &content : contents) {
        if (content.id == id && content.type == u"url"_s && LibraryRules::runsScript(trimmedPath))
            return notWeb(trimmedPath);
    }
    ExternalContentManager::updateContent(id, trimmedTitle, trimmedPath);
    return std::nullopt;
}

QString ExternalContents::pageUrl(const ExternalContent &content)
{
    // Only a "url" content already holds an address that can be opened; any other type holds a
    // file path, which has to become a file URI first.
    return content.type == u"url"_s ? content.path : LibraryRules::fileUriFromPath(content.path);
}

QVariantMap ExternalContents::pickedFile(const QUrl &file)
{
    // The path is kept in the system's own form, as a native picker hands it over.
    const QString path = QDir::toNativeSeparators(file.isLocalFile() ? file.toLocalFile() : file.toString());
    return {{u"path"_s, path}, {u"title"_s, LibraryRules::titleFromPath(path)}};
}
