// The sample content as committed: every catalogue record is whole (its grade, phase and chapter agree
// with its id, every text has its English, it has a page and a picture), every record names the learning
// outcomes it practises, and the table of outcomes in content/ and in README agrees with the catalogue:
// every outcome of phases A to C has an activity of its own phase, and enrichment counts for none.

#include "catalogue/ruzar_models.h"
#include "catalogue/ruzar_repository.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The JSON array a content script holds ("var name = [ ... ];").
QJsonArray scriptArray(const QString &text)
{
    const qsizetype start = text.indexOf(u'['), end = text.lastIndexOf(u']');
    if (start < 0 || end < start)
        return {};
    return QJsonDocument::fromJson(text.mid(start, end - start + 1).toUtf8()).array();
}

struct Outcome {
    QString code;
    QString phase;
    QString element;
    QString text;
    QStringList listed; // the activities the table names
};

// The rows of the outcome tables: "| A.BIL.1 | Bilangan | text | MA1011, MA1012 |".
const QRegularExpression
    kOutcomeRow(uR"(^\| ([A-D])\.([A-Z]{3})\.(\d+) \| ([^|]+?) \| ([^|]+?) \| ([^|]+?) \|$)"_s,
                QRegularExpression::MultilineOption);
const QString kEnrichment = u" (Pengayaan)"_s;

bool isEnrichment(const RuzarMateri &entry)
{
    return entry.subChapter.endsWith(kEnrichment);
}

} // namespace

class TstContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void records_data();
    void records();
    void outcomes_data();
    void outcomes();
    void readmeShowsTheTable();

private:
    QString _content;
    QList<RuzarMateri> _catalogue;
    QHash<QString, QString> _english;
    QList<Outcome> _outcomes;
    QHash<QString, qsizetype> _outcomeIndex;
    QString _table;
    QSet<QString> _withoutPicture;
};

void TstContent::initTestCase()
{
    _content = QDir(QStringLiteral(NUMBARA_CONTENT_DIR)).canonicalPath();
    if (_content != QDir(QStringLiteral(NUMBARA_SOURCE_DIR "/content")).canonicalPath())
        QSKIP("built with other content than the sample");

    const QString items = readText(_content + u"/ruzar/items.js"_s);
    QVERIFY(!items.isEmpty());
    _catalogue = RuzarRepository::decodeAllMateri(items);
    QVERIFY(!_catalogue.isEmpty());

    for (const QJsonValue &row : scriptArray(readText(_content + u"/ruzar/translation_item.js"_s))) {
        const QJsonObject pair = row.toObject();
        QVERIFY2(!_english.contains(pair.value(u"ID").toString()), qPrintable(pair.value(u"ID").toString()));
        _english.insert(pair.value(u"ID").toString(), pair.value(u"EN").toString());
    }
    QVERIFY(!_english.isEmpty());

    _table = readText(_content + u"/outcomes.md"_s);
    auto rows = kOutcomeRow.globalMatch(_table);
    while (rows.hasNext()) {
        const QRegularExpressionMatch row = rows.next();
        Outcome outcome{row.captured(1) + u'.' + row.captured(2) + u'.' + row.captured(3),
                        row.captured(1),
                        row.captured(4),
                        row.captured(5),
                        {}};
        if (row.captured(6) != u"\u2014"_s)
            outcome.listed = row.captured(6).split(u", "_s);
        QVERIFY2(!_outcomeIndex.contains(outcome.code), qPrintable(outcome.code));
        _outcomeIndex.insert(outcome.code, _outcomes.size());
        _outcomes.append(outcome);
    }
    QVERIFY(!_outcomes.isEmpty());

    // The activities drawn without a picture on purpose, so that the placeholder tile is seen.
    const QString tool =
        readText(QStringLiteral(NUMBARA_SOURCE_DIR "/tools/make-thumbnails/make_thumbnails.py"));
    const QRegularExpressionMatch omitted =
        QRegularExpression(u"^OMITTED = \\{([^}]*)\\}"_s, QRegularExpression::MultilineOption).match(tool);
    QVERIFY(omitted.hasMatch());
    auto ids = QRegularExpression(u"\"(\\w+)\""_s).globalMatch(omitted.captured(1));
    while (ids.hasNext())
        _withoutPicture.insert(ids.next().captured(1));
}

void TstContent::records_data()
{
    QTest::addColumn<qsizetype>("index");
    for (qsizetype i = 0; i < _catalogue.size(); ++i)
        QTest::newRow(qPrintable(_catalogue.at(i).activityId)) << i;
}

void TstContent::records()
{
    QFETCH(qsizetype, index);
    const RuzarMateri &entry = _catalogue.at(index);

    for (qsizetype i = 0; i < _catalogue.size(); ++i)
        QVERIFY2(i == index || _catalogue.at(i).activityId != entry.activityId, "the id is used twice");

    // The id spells the phase, the grade and the chapter: M, phase, grade, chapter in two digits, number.
    const QRegularExpressionMatch id =
        QRegularExpression(u"^M([ABC])([1-6])(\\d\\d)\\d$"_s).match(entry.activityId);
    QVERIFY(id.hasMatch());
    QCOMPARE(entry.phaseLetter, id.captured(1));
    const int grade = id.captured(2).toInt();
    QCOMPARE(entry.phaseLetter, QString(QChar(u'A' + (grade - 1) / 2)));
    QCOMPARE(entry.gradeLabel, u"Kelas %1"_s.arg(grade));
    QCOMPARE(id.captured(3).toLongLong(), entry.chapterNo);
    QVERIFY2(entry.chapterName.startsWith(u"Kelas %1 \u00b7 Bab %2: "_s.arg(grade).arg(entry.chapterNo)),
             qPrintable(entry.chapterName));

    // Every text the catalogue shows has its English; a title such as "Membilang Benda (1\u201310)" is
    // shown through the English of its base and keeps its parenthesised suffix.
    static const QRegularExpression suffixed(u"^(.*\\S)\\s*\\([^()]*\\)$"_s);
    for (const QString &text :
         {entry.elementName, entry.chapterName, entry.subChapter, entry.activityTitle, entry.learningGoal}) {
        if (text.isEmpty())
            continue;
        const QRegularExpressionMatch base = suffixed.match(text);
        QVERIFY2(!_english.value(text).isEmpty() ||
                     (base.hasMatch() && !_english.value(base.captured(1)).isEmpty()),
                 qPrintable(u"no English for \"%1\""_s.arg(text)));
    }

    // Its page and its picture.
    QVERIFY(
        QFileInfo::exists(u"%1/ruzar/content/vodra_id/%2/%3/%4/index.html"_s.arg(_content, entry.gradeLabel)
                              .arg(entry.chapterNo)
                              .arg(entry.activityId)));
    QCOMPARE(QFileInfo::exists(_content + u"/ruzar/thumbnails/%1.png"_s.arg(entry.activityId)),
             !_withoutPicture.contains(entry.activityId));

    // What it teaches: a goal and outcomes of the table. Enrichment names only phase D topics, and
    // nothing else does.
    QVERIFY(!entry.learningGoal.isEmpty());
    QVERIFY(!entry.outcomeCodes.isEmpty());
    for (const QString &code : entry.outcomeCodes) {
        QVERIFY2(_outcomeIndex.contains(code), qPrintable(u"no outcome %1"_s.arg(code)));
        QCOMPARE(code.startsWith(u"D."_s), isEnrichment(entry));
    }
}

void TstContent::outcomes_data()
{
    QTest::addColumn<qsizetype>("index");
    for (qsizetype i = 0; i < _outcomes.size(); ++i)
        QTest::newRow(qPrintable(_outcomes.at(i).code)) << i;
}

void TstContent::outcomes()
{
    QFETCH(qsizetype, index);
    const Outcome &outcome = _outcomes.at(index);
    QStringList covering;
    bool ownPhase = false;
    for (const RuzarMateri &entry : std::as_const(_catalogue)) {
        if (!entry.outcomeCodes.contains(outcome.code))
            continue;
        covering << entry.activityId;
        ownPhase = ownPhase || (entry.phaseLetter == outcome.phase && !isEnrichment(entry));
    }
    // The table names exactly the activities that carry the code, in catalogue order.
    QCOMPARE(outcome.listed, covering);
    QVERIFY2(!covering.isEmpty(), "no activity practises it");
    if (outcome.phase != u"D"_s)
        QVERIFY2(ownPhase, "no activity of its own phase practises it");
}

void TstContent::readmeShowsTheTable()
{
    const QString readme = readText(QStringLiteral(NUMBARA_SOURCE_DIR "/README.md"));
    const qsizetype begin = readme.indexOf(u"<!-- outcomes:begin -->"_s);
    const qsizetype end = readme.indexOf(u"<!-- outcomes:end -->"_s);
    QVERIFY(begin >= 0 && end > begin);
    const QString shown = readme.mid(begin, end - begin);
    auto rows = kOutcomeRow.globalMatch(_table);
    qsizetype count = 0;
    while (rows.hasNext()) {
        const QString row = rows.next().captured(0);
        QVERIFY2(shown.contains(row), qPrintable(row));
        ++count;
    }
    qsizetype shownRows = 0;
    for (auto it = kOutcomeRow.globalMatch(shown); it.hasNext(); it.next())
        ++shownRows;
    QCOMPARE(shownRows, count);
}

QTEST_GUILESS_MAIN(TstContent)
#include "tst_content.moc"
