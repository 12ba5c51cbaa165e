// Reading a collection file a colleague sent: 10,000 ids (the most a file may list), 100,000 (refused,
// but looked at), each distinct and each repeated, as the import meets them before the catalogue
// filters them. Repeats were once removed with a list search per id, quadratic in the ids.
#include "library/collection_file.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class BenchCollectionFile : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

void BenchCollectionFile::read_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("distinct");
    QTest::newRow("10,000 distinct") << 10000 << 10000;
    QTest::newRow("10,000, each twice") << 10000 << 5000;
    QTest::newRow("100,000 distinct (refused)") << 100000 << 100000;
}

void BenchCollectionFile::read()
{
    QFETCH(int, count);
    QFETCH(int, distinct);
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(u"M%1%2"_s.arg(QChar(u'A' + (i % distinct) % 3)).arg(1000000 + i % distinct));
    const QByteArray file = CollectionFile::write(u"Kiriman"_s, ids);
    CollectionFile::ReadResult result;
    QBENCHMARK {
        result = CollectionFile::read(file);
    }
    QVERIFY(count > CollectionFile::maxIds ? result.status == CollectionFile::ReadResult::TooMany
                                           : result.ids.size() == distinct);
}

QTEST_GUILESS_MAIN(BenchCollectionFile)

#include "bench_collection_file.moc"
