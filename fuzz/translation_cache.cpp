// The kept translations of a language ("translations/<code>.json"). A file of any content opens: one of
// the cache's own form gives back the rows it holds, the later of two rows of one text winning and no
// more than the bound kept (the most recent ones); anything else is set aside and the language starts
// empty. What the cache writes back reads back the same.

#include "fuzz_support.h"
#include "language/translation_cache.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>

namespace {

constexpr qsizetype kLimit = 64;

// The rows the cache should take from bytes, least recently used first; nullopt for a file to set aside.
std::optional<QList<std::pair<QString, QString>>> model(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toInt() != 1 || !root.value(QStringLiteral("texts")).isArray())
        return std::nullopt;
    QList<std::pair<QString, QString>> rows;
    for (const QJsonValue &row : root.value(QStringLiteral("texts")).toArray()) {
        const QJsonArray pair = row.toArray();
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
            continue;
        const QString text = pair.at(0).toString();
        rows.removeIf([&text](const auto &kept) { return kept.first == text; });
        rows.append({text, pair.at(1).toString()});
    }
    while (rows.size() > kLimit)
        rows.removeFirst();
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString dir = fuzz::emptyScratchFolder(QStringLiteral("translations"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString file = dir + QStringLiteral("/fr.json");
    fuzz::writeFile(file, bytes.constData(), bytes.size());

    const auto expected = model(bytes);
    {
        TranslationCache cache(dir, kLimit);
        fuzz::check(cache.count(QStringLiteral("fr")) == (expected ? expected->size() : 0),
                    "the cache holds another number of texts than the file");
        fuzz::check(expected.has_value() == QFile::exists(file), "a file was set aside or kept wrongly");
        if (expected) {
            for (const auto &[text, translation] : *expected)
                fuzz::check(cache.lookup(QStringLiteral("fr"), text) == translation, "a kept text reads back wrong");
        }
        cache.insert(QStringLiteral("fr"), QStringLiteral("Beranda"), QStringLiteral("Accueil"));
    }
    // Written back and read again: the same texts.
    TranslationCache again(dir, kLimit);
    fuzz::check(again.lookup(QStringLiteral("fr"), QStringLiteral("Beranda")) == QStringLiteral("Accueil"),
                "the cache did not write what it holds");
    if (expected) {
        const qsizetype kept = std::min<qsizetype>(kLimit, expected->size() + 1 -
            (std::any_of(expected->cbegin(), expected->cend(),
                         [](const auto &row) { return row.first == QStringLiteral("Beranda"); }) ? 1 : 0));
        fuzz::check(again.count(QStringLiteral("fr")) == kept, "the written file holds another number of texts");
    }
    return 0;
}
