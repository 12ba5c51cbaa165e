// preferences.json and the stores' records. A file of any content opens: a JSON object gives exactly its
// members back through the typed getters, anything else is set aside and gives an empty store. The
// stores fail on a broken record only with JsonError or TypeError, and a record that decodes is written
// back to a text that decodes to the same record.

#include "fuzz_support.h"
#include "library/archive_manager.h"
#include "library/browser_state.h"
#include "library/collection_manager.h"
#include "library/external_content_manager.h"
#include "library/library_store.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

template <typename T, typename Get> std::optional<T> typed(Get get)
{
    try {
        return get();
    } catch (const TypeError &) {
        return std::nullopt;
    }
}

void checkMember(const Preferences &preferences, const QString &key, const QJsonValue &value)
{
    fuzz::check(preferences.contains(key), "a member of the file is missing from the store");
    const auto text = typed<std::optional<QString>>([&] { return preferences.getString(key); });
    const auto flag = typed<std::optional<bool>>([&] { return preferences.getBool(key); });
    const auto list = typed<std::optional<QStringList>>([&] { return preferences.getStringList(key); });
    const auto number = typed<std::optional<qint64>>([&] { return preferences.getInt(key); });

    fuzz::check(value.isString() == text.has_value(), "getString disagrees with the member's type");
    if (text)
        fuzz::check(**text == value.toString(), "getString gives another text");
    fuzz::check(value.isBool() == flag.has_value(), "getBool disagrees with the member's type");
    if (flag)
        fuzz::check(**flag == value.toBool(), "getBool gives another value");
    if (value.isArray()) {
        bool allTexts = true;
        QStringList expected;
        for (const QJsonValue &element : value.toArray()) {
            allTexts = allTexts && element.isString();
            expected.append(element.toString());
        }
        fuzz::check(allTexts == list.has_value(), "getStringList disagrees with the array's elements");
        if (list)
            fuzz::check(**list == expected, "getStringList gives another list");
    } else {
        fuzz::check(!list, "getStringList read a member that is no array");
    }
    if (!value.isDouble()) {
        fuzz::check(!number, "getInt read a member that is no number");
    } else {
        // Within 2^53 every integer is exact as a double, so the two must agree.
        const double d = value.toDouble();
        if (std::fabs(d) < 9007199254740992.0 && std::trunc(d) == d) {
            fuzz::check(number.has_value(), "getInt refused an integral number");
            fuzz::check(double(**number) == d, "getInt gives another number");
        } else if (number && std::fabs(d) < 9007199254740992.0) {
            fuzz::fail("getInt read a fraction");
        }
    }
}

template <typename Record> void roundTrip(const QString &text)
{
    try {
        const Record record = Record::fromJson(LibraryStore::decodeObject(text));
        const Record again = Record::fromJson(LibraryStore::decodeObject(record.toJsonText()));
        fuzz::check(again == record, "a record does not survive its own JSON text");
    } catch (const JsonError &) {
    } catch (const TypeError &) {
    }
}

template <typename Load> void loadStore(Load load)
{
    try {
        load();
    } catch (const JsonError &) {
    } catch (const TypeError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = fuzz::emptyScratchFolder(QStringLiteral("data"));
    const QString file = folder + QStringLiteral("/preferences.json");
    fuzz::writeFile(file, bytes.constData(), bytes.size());

    Preferences preferences(file);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            checkMember(preferences, it.key(), it.value());
        fuzz::check(QFile::exists(file), "a readable file was moved away");
    } else {
        fuzz::check(!QFile::exists(file), "a damaged file was kept in place");
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("preferences.json.damaged-*")}, QDir::Files);
        fuzz::check(aside.size() == 1, "a damaged file was not set aside");
    }

    Preferences::setShared(&preferences);
    loadStore([] { BrowserState::loadBookmarks(); });
    loadStore([] { CollectionManager::loadCollections(); });
    loadStore([] { ExternalContentManager::loadContents(); });
    loadStore([] { ArchiveManager::loadArchivedIds(); });
    Preferences::setShared(nullptr);

    // The same bytes as one stored record text.
    const QString record = QString::fromUtf8(bytes);
    roundTrip<BrowserEntry>(record);
    roundTrip<UserCollection>(record);
    roundTrip<ExternalContent>(record);
    return 0;
}
