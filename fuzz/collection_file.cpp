// The collection file a colleague hands over. Any bytes read to one of the statuses; a file that reads
// gives a clean name (no control characters, at most the limit) and its ids once each, within the cap,
// and writing that name and those ids reads back the same. Every collection name becomes a file name
// that fits the file system and is no device name of Windows.

#include "fuzz_support.h"
#include "library/collection_file.h"

#include <QSet>
#include <cstddef>
#include <cstdint>

namespace {

void checkFileName(const QString &collectionName)
{
    const QString file = CollectionFile::fileName(collectionName);
    fuzz::check(file.endsWith(QStringLiteral(".numbara.json")), "a file name lost its suffix");
    fuzz::check(file.toUtf8().size() <= 255, "a file name is longer than 255 bytes");
    const QString stem = file.chopped(13);
    fuzz::check(!stem.isEmpty(), "a file name has an empty stem");
    for (const QChar c : stem) {
        fuzz::check(c.unicode() >= 0x20 && c.unicode() != 0x7F, "a file name holds a control character");
        fuzz::check(!QStringLiteral("<>:\"/\\|?*").contains(c), "a file name holds a refused character");
    }
    fuzz::check(!stem.front().isSpace() && stem.front() != QLatin1Char('.'), "a file name starts with a space or dot");
    fuzz::check(!stem.back().isSpace() && stem.back() != QLatin1Char('.'), "a file name ends with a space or dot");
    const QString device = stem.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList reserved{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    fuzz::check(!reserved.contains(device), "a file name is a device name of Windows");
    const bool port = device.size() == 4 && (device.startsWith(QStringLiteral("COM")) ||
                                             device.startsWith(QStringLiteral("LPT"))) &&
                      device.at(3).isDigit() && device.at(3).unicode() < 0x80;
    fuzz::check(!port, "a file name is a port name of Windows");
    // A lone surrogate in the name would be written as a replacement: the cut never makes one.
    for (qsizetype i = 0; i < stem.size(); ++i) {
        if (stem.at(i).isHighSurrogate() && (i + 1 == stem.size() || !stem.at(i + 1).isLowSurrogate()))
            fuzz::check(i + 1 < collectionName.size() && !collectionName.at(i + 1).isLowSurrogate(),
                        "a cut split a surrogate pair");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const CollectionFile::ReadResult read = CollectionFile::read(bytes);
    if (read.status == CollectionFile::ReadResult::Ok) {
        fuzz::check(!read.name.isEmpty(), "a file read with an empty name");
        fuzz::check(read.name.size() <= CollectionFile::maxNameLength, "a name is longer than the limit");
        fuzz::check(read.name == read.name.trimmed(), "a name keeps outer spaces");
        fuzz::check(read.name == CollectionFile::cleanName(read.name), "a clean name changes when cleaned again");
        for (const QChar c : read.name)
            fuzz::check(c.category() != QChar::Other_Control, "a name keeps a control character");
        fuzz::check(read.ids.size() <= CollectionFile::maxIds, "more ids than the cap");
        const QSet<QString> distinct(read.ids.cbegin(), read.ids.cend());
        fuzz::check(distinct.size() == read.ids.size(), "an id is listed twice");
        const CollectionFile::ReadResult again = CollectionFile::read(CollectionFile::write(read.name, read.ids));
        fuzz::check(again.status == CollectionFile::ReadResult::Ok, "a written file does not read");
        fuzz::check(again.name == read.name && again.ids == read.ids, "a written file reads otherwise");
        checkFileName(read.name);
    } else {
        fuzz::check(read.name.isEmpty() && read.ids.isEmpty(), "a refused file gave a name or ids");
    }
    checkFileName(QString::fromUtf8(bytes));
    return 0;
}
