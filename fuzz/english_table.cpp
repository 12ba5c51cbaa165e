// The English table (translation_item.js): loading never fails or throws, whatever the file holds, and
// every row with a text "ID" and a text "EN" translates its id (trimmed) into its English text (trimmed).

#include "fuzz_support.h"
#include "language/translation_helper.h"
#include "platform/asset_bundle.h"
#include "platform/preferences.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>

namespace {

struct Setup {
    QString bundleRoot;
    Preferences *preferences = nullptr;
};

const Setup &setup()
{
    static const Setup made = [] {
        fuzz::application();
        Setup s;
        s.bundleRoot = fuzz::scratchDir() + QStringLiteral("/bundle");
        fuzz::check(QDir().mkpath(s.bundleRoot + QStringLiteral("/assets/ruzar")), "cannot make the bundle");
        // English interface, so that translateContent looks into the table.
        s.preferences = new Preferences(fuzz::scratchDir() + QStringLiteral("/preferences.json"));
        fuzz::check(s.preferences->setString(QStringLiteral("ui_lang"), QStringLiteral("en")),
                    "cannot store the interface language");
        return s;
    }();
    return made;
}

// The rows the loader must take over, when the array holds nothing but plain text ids (so that no other
// value's text form can collide with one); later rows replace earlier ones.
std::optional<QHash<QString, QString>> textRows(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const qsizetype first = text.indexOf(u'[');
    const qsizetype last = text.lastIndexOf(u']');
    if (first < 0 || last <= first)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text.mid(first, last - first + 1).toUtf8());
    if (!document.isArray())
        return std::nullopt;
    QHash<QString, QString> rows;
    for (const QJsonValue &row : document.array()) {
        if (!row.isObject())
            continue;
        const QJsonValue id = row.toObject().value(QStringLiteral("ID"));
        const QJsonValue en = row.toObject().value(QStringLiteral("EN"));
        if (id.isUndefined() || id.isNull() || en.isUndefined() || en.isNull())
            continue;
        if (!id.isString() || !en.isString())
            return std::nullopt;
        rows.insert(id.toString().trimmed(), en.toString().trimmed());
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Setup &s = setup();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::writeFile(s.bundleRoot + QStringLiteral("/assets/ruzar/translation_item.js"), bytes.constData(),
                    bytes.size());

    TranslationHelper::resetForTests();
    const AssetBundle bundle(s.bundleRoot);
    TranslationHelper::init(s.preferences, bundle); // documented never to fail

    // A file that is not UTF-8 is refused whole (and reported), so it translates nothing.
    if (!QByteArrayView(bytes).isValidUtf8())
        return 0;
    if (const auto rows = textRows(bytes)) {
        for (auto row = rows->cbegin(); row != rows->cend(); ++row)
            fuzz::check(TranslationHelper::translateContent(row.key()) == row.value(),
                        "a row of the table does not translate its id");
    }
    return 0;
}
