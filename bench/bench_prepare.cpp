#include "content_packer.h"
#include "flushed_copy.h"
#include "platform/asset_bundle.h"
#include "platform/build_settings.h"
#include "runtime/activity_asset_preparer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kFiles = 500;
constexpr int kScripts = 100;
constexpr qint64 kTotalBytes = 60'000'000;
constexpr int kRounds = 7;

const QString kGrade = u"assets/ruzar/content/vodra_id/Kelas 4"_s;

// Writes back what earlier steps left dirty, outside the timed part, so that no step pays for the
// previous one's data (ext4 flushes other files' dirty pages with an fsync's journal commit).
void settleDisk()
{
#ifndef Q_OS_WIN
    ::sync();
#endif
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

class BenchPrepare : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstPreparationAgainstCopies();
    void secondPrepareInSameRoot();
    void secondPrepareSpread();

private:
    double timePreparation();
    double timeFlushedCopy();
    double timeCpR();

    QTemporaryDir _dir;
    QString _dataDir;
    QString _copyTarget;
    std::unique_ptr<AssetBundle> _assets;
    QString _firstActivity;
    QString _otherActivity;
};

// One grade folder as the packer ships it: 50 activities of ten files each, two of them encrypted
// scripts, the rest pages, pictures and sounds of mixed sizes; 60 MB of incompressible bytes in all.
void BenchPrepare::initTestCase()
{
    QVERIFY(_dir.isValid());
    _dataDir = _dir.filePath(u"data"_s);
    _copyTarget = _dir.filePath(u"copy"_s);
    qputenv("NUMBARA_DATA_DIR", QFile::encodeName(_dataDir));
    const QByteArray contentKey = ContentPacker::decodeKey(BuildSettings::contentKeyBase64());

    QRandomGenerator random(20240613);
    const auto randomBytes = [&random](qint64 size) {
        QByteArray bytes(size, Qt::Uninitialized);
        const qsizetype words = size / 4;
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), words);
        for (qsizetype i = words * 4; i < size; ++i)
            bytes[i] = char(random.bounded(256));
        return bytes;
    };
    // Scripts of about 40 KB, the media share the rest with sizes spread between 0.2x and 1.8x of their mean.
    constexpr qint64 kScriptBytes = 40'000;
    const qint64 mediaMean = (kTotalBytes - kScripts * kScriptBytes) / (kFiles - kScripts);
    qint64 written = 0;
    int scripts = 0;
    for (int file = 0; file < kFiles; ++file) {
        const int activity = file / 10;
        const QString folder =
            u"%1/%2/MA4%2%3/"_s.arg(kGrade).arg(activity / 5 + 1).arg(activity % 5, 2, 10, QLatin1Char('0'));
        const int slot = file % 10;
        QString key;
        QByteArray bytes;
        if (slot < 2) {
            key = folder + (slot == 0 ? u"app.js.enc"_s : u"lib/engine.js.enc"_s);
            bytes = ContentPacker::encryptScript(randomBytes(kScriptBytes), contentKey);
            ++scripts;
        } else {
            const bool last = file == kFiles - 1;
            const qint64 size = last ? kTotalBytes - written : mediaMean * (2 + random.bounded(17)) / 10;
            key = folder + (slot == 2 ? u"index.html"_s : u"media/part%1.bin"_s.arg(slot));
            bytes = randomBytes(std::max<qint64>(size, 1));
        }
        const QString path = _dir.filePath(u"bundle/"_s + key);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
        written += bytes.size();
        if (_firstActivity.isEmpty() && slot == 2)
            _firstActivity = key;
        if (slot == 2)
            _otherActivity = key;
    }
    QCOMPARE(scripts, kScripts);
    _assets = std::make_unique<AssetBundle>(_dir.filePath(u"bundle"_s));
    QCOMPARE(_assets->keys().size(), qsizetype(kFiles));
    qInfo("grade folder: %d files, %d encrypted scripts, %.1f MB", kFiles, kScripts, double(written) / 1e6);
}

void BenchPrepare::cleanupTestCase()
{
    ActivityAssetPreparer::_resetForTests();
    qunsetenv("NUMBARA_DATA_DIR");
}

// A first request in a fresh run: the root is forgotten, its stale copy replaced.
double BenchPrepare::timePreparation()
{
    settleDisk();
    ActivityAssetPreparer::_resetForTests();
    ActivityAssetPreparer::setAssets(_assets.get());
    QElapsedTimer timer;
    timer.start();
    QFuture<QString> future = ActivityAssetPreparer::prepare(_firstActivity);
    future.waitForFinished();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The same bytes copied with the same per-file sync, after removing the previous copy likewise.
double BenchPrepare::timeFlushedCopy()
{
    settleDisk();
    QElapsedTimer timer;
    timer.start();
    QDir(_copyTarget).removeRecursively();
    const int files = flushedCopy(_dir.filePath(u"bundle/"_s + kGrade), _copyTarget);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (files != kFiles)
        qFatal("flushed copy copied %d files", files);
    return ms;
}

// The system's copy, which leaves syncing to the kernel; its process start is included.
double BenchPrepare::timeCpR()
{
    settleDisk();
    QElapsedTimer timer;
    timer.start();
    QDir(_copyTarget).removeRecursively();
    QProcess cp;
    cp.start(u"cp"_s, {u"-r"_s, _dir.filePath(u"bundle/"_s + kGrade), _copyTarget});
    if (!cp.waitForFinished(-1) || cp.exitCode() != 0)
        qFatal("cp -r failed");
    return double(timer.nsecsElapsed()) / 1e6;
}

// Rounds interleave the three so that a slow phase of the machine hits all of them alike.
void BenchPrepare::firstPreparationAgainstCopies()
{
    const bool haveCp = !QStandardPaths::findExecutable(u"cp"_s).isEmpty();
    QList<double> prepare;
    QList<double> flushed;
    QList<double> cpR;
    timePreparation(); // warms the page cache and the cipher
    for (int round = 0; round < kRounds; ++round) {
        prepare.append(timePreparation());
        flushed.append(timeFlushedCopy());
        if (haveCp)
            cpR.append(timeCpR());
    }
    const double p = median(prepare);
    const double f = median(flushed);
    qInfo("first preparation  median %8.1f ms  (min %.1f, max %.1f)", p,
          *std::min_element(prepare.cbegin(), prepare.cend()),
          *std::max_element(prepare.cbegin(), prepare.cend()));
    qInfo("flushed copy       median %8.1f ms  (min %.1f, max %.1f)", f,
          *std::min_element(flushed.cbegin(), flushed.cend()),
          *std::max_element(flushed.cbegin(), flushed.cend()));
    if (haveCp)
        qInfo("cp -r              median %8.1f ms", median(cpR));
    qInfo("ratio preparation / flushed copy: %.2f (goal at most 1.30)", p / f);
    if (haveCp)
        qInfo("ratio preparation / cp -r: %.2f", p / median(cpR));
}

void BenchPrepare::secondPrepareInSameRoot()
{
    ActivityAssetPreparer::_resetForTests();
    ActivityAssetPreparer::setAssets(_assets.get());
    ActivityAssetPreparer::prepare(_firstActivity).waitForFinished();

    QString result;
    QBENCHMARK
    {
        result = ActivityAssetPreparer::prepare(_otherActivity).result();
    }
    QVERIFY(result.endsWith(QDir::toNativeSeparators(_otherActivity.sliced(kGrade.size()))));
}

// Single calls, for the spread: the goal is for every call, so the tail matters as much as the mean.
void BenchPrepare::secondPrepareSpread()
{
    ActivityAssetPreparer::_resetForTests();
    ActivityAssetPreparer::setAssets(_assets.get());
    ActivityAssetPreparer::prepare(_firstActivity).waitForFinished();

    constexpr int kCalls = 10000;
    QList<double> micros;
    micros.reserve(kCalls);
    for (int i = 0; i < kCalls; ++i) {
        QElapsedTimer one;
        one.start();
        QFuture<QString> future = ActivityAssetPreparer::prepare(_otherActivity);
        const qint64 elapsed = one.nsecsElapsed();
        QVERIFY(future.isFinished());
        micros.append(double(elapsed) / 1e3);
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double share) { return micros.at(qsizetype(share * (micros.size() - 1))); };
    qInfo("second prepare over %d calls: median %.2f us, 99%% %.2f us, 99.9%% %.2f us, max %.1f us "
          "(goal under 50 us)",
          kCalls, at(0.5), at(0.99), at(0.999), micros.last());
}

QTEST_GUILESS_MAIN(BenchPrepare)
#include "bench_prepare.moc"
