// The preparer's path checks. Every asset path the preparer accepts resolves to a file inside
// "prepared_content" of the data folder, at exactly the place its segments name; nothing is written
// outside the data folder. Everything here lives in one temporary folder.

#include "fuzz_support.h"
#include "platform/asset_bundle.h"
#include "platform/errors.h"
#include "runtime/activity_asset_preparer.h"

#include <QDirIterator>
#include <cstddef>
#include <cstdint>

namespace {

// One grade folder with a page and a nested file, so that accepted paths also copy something.
const QString kRoot = QStringLiteral("assets/ruzar/content/vodra_id/Kelas 1");

struct Setup {
    QString base;
    QString dataDir;
    AssetBundle *bundle = nullptr;
};

const Setup &setup()
{
    static const Setup made = [] {
        fuzz::application();
        Setup s;
        s.base = fuzz::scratchDir() + QStringLiteral("/paths");
        s.dataDir = s.base + QStringLiteral("/data");
        const QString bundleRoot = s.base + QStringLiteral("/bundle");
        const QString grade = bundleRoot + u'/' + kRoot;
        fuzz::check(QDir().mkpath(grade + QStringLiteral("/1/MA1011")) && QDir().mkpath(s.dataDir) &&
                        QDir().mkpath(s.base + QStringLiteral("/outside")),
                    "cannot make the folders");
        fuzz::writeFile(grade + QStringLiteral("/1/MA1011/index.html"), "<p>1</p>", 8);
        fuzz::writeFile(grade + QStringLiteral("/1/MA1011/a b.txt"), "x", 1);
        fuzz::writeFile(s.base + QStringLiteral("/outside/keep.txt"), "keep", 4);
        qputenv("NUMBARA_DATA_DIR", QFile::encodeName(s.dataDir));
        s.bundle = new AssetBundle(bundleRoot);
        ActivityAssetPreparer::setAssets(s.bundle);
        return s;
    }();
    return made;
}

// Everything below base that is not inside the data folder, as made by setup.
QStringList filesOutsideData(const Setup &s)
{
    QStringList found;
    QDirIterator it(s.base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(s.dataDir + u'/') && path != s.dataDir)
            found.append(path.sliced(s.base.size()));
    }
    found.sort();
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Setup &s = setup();
    static const QStringList before = filesOutsideData(s);
    static unsigned runs = 0;
    // Failed roots are kept for the run; forgetting them now and then keeps memory flat.
    if (++runs % 4096 == 0) {
        ActivityAssetPreparer::_resetForTests();
        ActivityAssetPreparer::setAssets(s.bundle);
    }

    const QString assetPath = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QFuture<QString> future = ActivityAssetPreparer::prepare(assetPath);
    QString prepared;
    try {
        future.waitForFinished();
        prepared = future.result();
    } catch (const InvalidArgumentError &) {
    } catch (const FileSystemError &) {
    }

    if (!prepared.isEmpty()) {
        const QStringList segments = assetPath.split(u'/', Qt::SkipEmptyParts);
        const QString expected =
            s.dataDir + QStringLiteral("/prepared_content/") + segments.sliced(3).join(u'/');
        fuzz::check(prepared == expected, "an accepted path resolves to another place than its segments name");
        fuzz::check(QDir::cleanPath(prepared) == prepared, "an accepted path is not clean");
        fuzz::check(prepared.startsWith(s.dataDir + QStringLiteral("/prepared_content/")),
                    "an accepted path leaves prepared_content");
    }
    fuzz::check(filesOutsideData(s) == before, "the preparer changed files outside the data folder");
    return 0;
}
