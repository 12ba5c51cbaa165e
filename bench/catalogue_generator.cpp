#include "catalogue_generator.h"

#include "catalogue/ruzar_repository.h"
#include "home/tile_actions.h"
#include "library/collection_manager.h"
#include "library/external_content_manager.h"
#include "platform/asset_bundle.h"
#include "platform/preferences.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(u"cannot write "_s + path);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(u"cannot read "_s + path);
    return file.readAll();
}

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        if (!QFile::copy(source, target))
            fail(u"cannot copy "_s + source);
    }
}

// The JSON array between the first "[" and the last "]" of a catalogue-style script.
QJsonArray scriptArray(const QByteArray &script)
{
    const qsizetype first = script.indexOf('[');
    const qsizetype last = script.lastIndexOf(']');
    const QJsonDocument doc = QJsonDocument::fromJson(script.mid(first, last - first + 1));
    if (!doc.isArray())
        fail(u"a sample script holds no array"_s);
    return doc.array();
}

QByteArray script(const char *variable, const QJsonArray &rows)
{
    return QByteArray("var ") + variable + " = " + QJsonDocument(rows).toJson(QJsonDocument::Compact) + ";\n";
}

// Activity i of a generated catalogue: sample entry i modulo the sample's size, with its own id and title.
RuzarMateri generatedEntry(const QList<RuzarMateri> &sample, qsizetype i)
{
    RuzarMateri entry = sample.at(i % sample.size());
    entry.activityId = u"%1x%2"_s.arg(entry.activityId).arg(i, 6, 10, QChar(u'0'));
    entry.activityTitle = u"%1 · %2"_s.arg(entry.displayTitle()).arg(i);
    return entry;
}

QJsonObject catalogueRow(const RuzarMateri &entry)
{
    QJsonObject row{{u"F Kelas"_s, entry.gradeLabel},  {u"F Bab"_s, entry.chapterNo},
                    {u"ID"_s, entry.activityId},       {u"SubBab"_s, entry.subChapter},
                    {u"Judul"_s, entry.activityTitle}, {u"Fase"_s, entry.phaseLetter},
                    {u"Elemen"_s, entry.elementName},  {u"Bab Besar"_s, entry.chapterName}};
    if (entry.altTitle)
        row.insert(u"Title"_s, *entry.altTitle);
    return row;
}

} // namespace

namespace CatalogueGenerator {

void generate(const QString &sampleRoot, const QString &out, const Options &options)
{
    const QString root = out + u"/root"_s;
    QDir(out).removeRecursively();
    copyTree(sampleRoot + u"/assets"_s, root + u"/assets"_s);

    const AssetBundle sampleAssets(sampleRoot);
    const QList<RuzarMateri> sample = RuzarRepository(sampleAssets).loadAllMateri();
    if (sample.isEmpty())
        fail(u"the sample catalogue is empty"_s);
    const QJsonArray sampleTable = scriptArray(readFile(sampleRoot + u"/assets/ruzar/translation_item.js"_s));
    QHash<QString, QString> english;
    for (const QJsonValue &row : sampleTable)
        english.insert(row[u"ID"_s].toString().trimmed(), row[u"EN"_s].toString().trimmed());

    QList<RuzarMateri> catalogue = sample;
    QJsonArray table = sampleTable;
    const qsizetype generated = options.activities > 0 ? options.activities : options.englishTexts;
    if (generated > 0) {
        QJsonArray items;
        QList<RuzarMateri> entries;
        entries.reserve(generated);
        for (qsizetype i = 0; i < generated; ++i) {
            const RuzarMateri entry = generatedEntry(sample, i);
            const RuzarMateri &model = sample.at(i % sample.size());
            const QString modelTitle = model.displayTitle().trimmed();
            table.append(
                QJsonObject{{u"ID"_s, entry.activityTitle},
                            {u"EN"_s, u"%1 · %2"_s.arg(english.value(modelTitle, modelTitle)).arg(i)}});
            if (options.activities > 0) {
                items.append(catalogueRow(entry));
                entries.append(entry);
            }
        }
        if (options.activities > 0) {
            writeFile(root + u"/assets/ruzar/items.js"_s, script("ruzarItems", items));
            catalogue = std::move(entries);
        }
        writeFile(root + u"/assets/ruzar/translation_item.js"_s, script("ruzarTranslations", table));
    }

    if (options.thumbnails > 0) {
        // Only their number matters (no tile shows them): a one-pixel picture keeps the set small.
        const QString thumbnails = root + u"/assets/ruzar/thumbnails/"_s;
        const QByteArray picture = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADU"
                                                          "lEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
        for (qsizetype i = 0; i < options.thumbnails; ++i)
            writeFile(thumbnails + u"TH%1.png"_s.arg(i, 6, 10, QChar(u'0')), picture);
    }

    // The data folder, written as the app writes it, through the stores.
    const QString data = out + u"/data"_s;
    QDir().mkpath(data);
    Preferences preferences(data + u"/preferences.json"_s);
    Preferences *previous = Preferences::shared();
    Preferences::setShared(&preferences);
    QStringList bookmarks;
    QStringList archived;
    QStringList recent;
    const RuzarPhase &phaseA = RuzarPhase::all().first();
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const RuzarMateri &entry = catalogue.at(i);
        if (i % 10 == 0)
            bookmarks.append(tileFavoriteEntry(entry, tilePhase(entry, phaseA)).toJsonText());
        else if (i % 10 == 5)
            archived.append(entry.activityId);
        else if (i % 10 == 1 && recent.size() < BrowserState::recentLimit)
            recent.append(tileFavoriteEntry(entry, tilePhase(entry, phaseA)).toJsonText());
    }
    if (!preferences.setValues(
            QJsonObject{{u"activity_bookmarks_v2"_s, QJsonArray::fromStringList(bookmarks)},
                        {u"archived_materi_ids"_s, QJsonArray::fromStringList(archived)},
                        {u"recently_opened"_s, QJsonArray::fromStringList(recent)}}))
        fail(u"cannot write the preferences: "_s + preferences.lastWriteError());
    for (int c = 0; c < 10; ++c) {
        QStringList ids;
        for (qsizetype i = c; i < catalogue.size() && ids.size() < 20; i += 10)
            ids.append(catalogue.at(i).activityId);
        CollectionManager::addCollection(u"Koleksi %1"_s.arg(c + 1), ids);
        ExternalContentManager::createContent(u"Situs %1"_s.arg(c + 1), u"url"_s,
                                              u"https://example.org/%1"_s.arg(c + 1));
    }
    Preferences::setShared(previous);
}

} // namespace CatalogueGenerator
