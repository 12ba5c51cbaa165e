/*
 * Checks the translation code from address building and answer parsing up to the texts the
 * interface shows, with a fake local server in place of the real service. Before each test, init()
 * builds new preferences, a server and a service, and connects the static helper to that service;
 * startHelper() then picks the language and has to run before lookups through the helper. A lookup
 * gives the Indonesian text at first; the answer comes later through the event loop, is stored,
 * and makes the language notifier change twice, which the tests wait for before they look again.
 * Failures are staged on the server or by pointing the service at a closed port.
 */
#include "language/translation_cache.h"
#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "platform/asset_bundle.h"
#include "platform/build_settings.h"
#include "platform/errors.h"
#include "platform/preferences.h"

#include "capture_stdout.h"
#include "fake_translation_server.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <QTest>

#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

using namespace Qt::Literals::StringLiterals;
using Kind = TranslationService::Result::Kind;

namespace {

// Qt's warning when a reply is aborted after its failure was already on its way.
const QRegularExpression kRepeatedFailureWarning(u"must only be called once"_s);

// Builds a string from raw UTF-16 units, so that a surrogate can stand without its partner, which
// a string literal cannot express. withUnits({0xD83D, u'x'}) gives two units, the first being half
// of a character.
QString withUnits(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t unit : units)
        text += QChar(unit);
    return text;
}

} // namespace

// Test data columns are carried in QVariant, so the answer type is made known to the meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FakeTranslationServer::Answer)

class TstTranslation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test runs a _data function once, before init() of its first row, when the server and
    // service do not exist. Rows can therefore hold plain values but nothing that depends on the
    // server's address or on the time a row starts.
    void encodeComponent_data();
    void encodeComponent();
    void encodeRefusesLoneSurrogate_data();
    void encodeRefusesLoneSurrogate();
    void requestAddress();
    void requestAddressRefused_data();
    void requestAddressRefused();
    void parseAnswer_data();
    void parseAnswer();

    void serviceAnswer_data();
    void serviceAnswer();
    void retryAfterValue_data();
    void retryAfterValue();
    void unreachableServiceIsAnError();
    void codeOutsideListSendsNothing_data();
    void codeOutsideListSendsNothing();
    void textTravelsEncoded();
    void sameTextInFlightIsSentOnce();

    void uiStringArrivesAndRebuilds();
    void missingKeyIsSentAsItself();
    void contentTextsShareTrimmedEntry();
    void lookupsInFlightSendOneRequest();
    void answersArrivingTogetherAreStoredAndRebuild();
    void failedStatusStoresNothingAndAsksAgain_data();
    void failedStatusStoresNothingAndAsksAgain();
    void errorsArePrinted_data();
    void errorsArePrinted();

    void onlineTranslation_data();
    void onlineTranslation();

    void keptAnswersServeTheNextRun_data();
    void keptAnswersServeTheNextRun();
    void failuresAreNotKept_data();
    void failuresAreNotKept();
    void serviceAwaySaysOnceWithoutStorm_data();
    void serviceAwaySaysOnceWithoutStorm();
    void outageLeavesOtherRequestsToEndQuietly();
    void askedPauseIsSilent_data();
    void askedPauseIsSilent();
    void serviceBackRefreshesOnce();

private:
    // A base address where nothing listens (a port that was just free).
    static QString closedBaseUrl();
    // What a lookup through via ("ui", "content" or "activity") gives now; activity texts wait for their
    // answer.
    QString lookUp(const QString &via, const QString &text);
    void startHelper(const QString &lang);
    // An empty optional means that no callback came in time. A failed translation is not empty: it
    // comes back as a Result with its own kind.
    std::optional<TranslationService::Result> translateAndWait(const QString &text, const QString &lang);

    // Members are destroyed in reverse order, so the service goes before the network manager it
    // was given, and the folder goes last, after the preferences whose file lies in it. A new
    // member that uses another belongs below it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Preferences> m_prefs;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeTranslationServer> m_server;
    std::unique_ptr<TranslationService> m_service;
};

// Runs before each test function and, for one with data, before each row, so no row sees the
// requests or stored texts of the row before.
void TstTranslation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prefs = std::make_unique<Preferences>(m_dir->filePath(u"preferences.json"_s));
    Preferences::setShared(m_prefs.get());
    // The helper's state is static and outlives the objects of a test, so it is emptied before the
    // new service is attached.
    TranslationHelper::resetForTests();

    // The order counts: the server starts, its address goes into the environment, and only then
    // does the service take its base address from BuildSettings. The comparison of the two
    // addresses below stops the test if the variable was not picked up and requests would go
    // elsewhere.
    m_server = std::make_unique<FakeTranslationServer>();
    QVERIFY(m_server->start());
    qputenv("NUMBARA_TRANSLATE_BASE_URL", m_server->baseUrl().toUtf8());
    m_network = std::make_unique<QNetworkAccessManager>();
    // A proxy from the environment must not carry the test's requests elsewhere.
    m_network->setProxy(QNetworkProxy::NoProxy);
    m_service = std::make_unique<TranslationService>(m_network.get(), BuildSettings::translateBaseUrl());
    QCOMPARE(m_service->baseUrl(), m_server->baseUrl());
    // The hooks tie the static helper to this one service object. A test that replaces m_service
    // has to install them again, as keptAnswersServeTheNextRun() does.
    installTranslationHooks(*m_service);
}

// Takes things down from user to used. The helper is reset while the service its hooks were
// installed for still exists, the service goes before its network manager, and the shared
// preferences pointer is cleared before the object behind it is destroyed.
void TstTranslation::cleanup()
{
    TranslationHelper::resetForTests();
    m_service.reset();
    m_network.reset();
    m_server.reset();
    qunsetenv("NUMBARA_TRANSLATE_BASE_URL");
    Preferences::setShared(nullptr);
    m_prefs.reset();
    m_dir.reset();
}

// Plays a user who has chosen lang and turned interface translation on. Preferences and item table
// are both in place before TranslationHelper::init() is handed them; the last comparison shows
// that the notifier has taken up the language.
void TstTranslation::startHelper(const QString &lang)
{
    QVERIFY(m_prefs->setString(u"translate_to_lang"_s, lang));
    QVERIFY(m_prefs->setBool(u"translate_ui"_s, true));
    // m_dir is the root of the bundle given to init(), so the table is written beneath it. Its
    // list is empty, so no entry in it can supply a translation that a test expects from the
    // server.
    const QString table = m_dir->filePath(u"assets/ruzar/translation_item.js"_s);
    QVERIFY(QDir().mkpath(QFileInfo(table).absolutePath()));
    QFile file(table);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("const translationItems = [];\n") > 0);
    // QFile buffers what is written; closing puts the table on disk before the helper is given the
    // bundle.
    file.close();
    TranslationHelper::init(m_prefs.get(), AssetBundle(m_dir->path()));
    QCOMPARE(TranslationHelper::uiLangNotifier()->value(), lang);
}

// Turns the callback into a return value by running the event loop until the callback has filled
// result or the wait's default time is over.
std::optional<TranslationService::Result> TstTranslation::translateAndWait(const QString &text,
                                                                           const QString &lang)
{
    std::optional<TranslationService::Result> result;
    m_service->translate(text, lang, [&result](const TranslationService::Result &r) { result = r; });
    // A time-out leaves result empty, which the caller checks.
    if (!QTest::qWaitFor([&result] { return result.has_value(); }))
        return std::nullopt;
    return result;
}

// Each row pairs a text with its UTF-8 bytes in percent form, in upper-case hex. For example é is
// U+00E9, in UTF-8 the bytes C3 A9, so it becomes %C3%A9.
void TstTranslation::encodeComponent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    // A null and an empty QString compare equal, so this row accepts either from the encoder.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("space") << u"a b"_s << u"a%20b"_s;
    // A bare plus would be read as a space by a server that decodes queries as form data, so it
    // has to be escaped, and a space is written %20 rather than plus.
    QTest::newRow("plus") << u"1+1"_s << u"1%2B1"_s;
    QTest::newRow("ampersand") << u"a&b"_s << u"a%26b"_s;
    QTest::newRow("equals") << u"a=b"_s << u"a%3Db"_s;
    QTest::newRow("slash") << u"a/b"_s << u"a%2Fb"_s;
    QTest::newRow("question mark") << u"a?"_s << u"a%3F"_s;
    QTest::newRow("hash") << u"#1"_s << u"%231"_s;
    QTest::newRow("percent") << u"50%"_s << u"50%25"_s;
    QTest::newRow("line break") << u"a\nb"_s << u"a%0Ab"_s;
    QTest::newRow("e acute two bytes") << u"é"_s << u"%C3%A9"_s;
    QTest::newRow("han three bytes") << u"中"_s << u"%E4%B8%AD"_s;
    QTest::newRow("emoji four bytes") << u"\U0001F600"_s << u"%F0%9F%98%80"_s;
    QTest::newRow("unreserved marks kept") << u"-_.!~*'()"_s << u"-_.!~*'()"_s;
    QTest::newRow("letters and digits kept") << u"AZaz09"_s << u"AZaz09"_s;
    // These sixteen marks complete the 32 of ASCII: nine are kept unchanged in the row above, and
    // seven more have rows of their own.
    QTest::newRow("other ASCII marks")
        << uR"("$,:;<>@[\]^`{|})"_s << u"%22%24%2C%3A%3B%3C%3E%40%5B%5C%5D%5E%60%7B%7C%7D"_s;
}

void TstTranslation::encodeComponent()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(encodeURIComponent(text), encoded);
}

// 0xD83D is a high surrogate and 0xDE00 a low one; only in that order do they form a character,
// U+1F600. Half of a pair has no UTF-8 form, so the encoder has to refuse it rather than send a
// replacement character.
void TstTranslation::encodeRefusesLoneSurrogate_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("high surrogate at end") << u"a"_s + withUnits({0xD83D});
    QTest::newRow("high surrogate before letter") << withUnits({0xD83D, u'x'});
    QTest::newRow("low surrogate alone") << withUnits({0xDE00}) + u"b"_s;
    // Both halves are present but neither is followed by its partner, so a check that only counted
    // halves would miss this.
    QTest::newRow("pair in wrong order") << withUnits({0xDE00, 0xD83D});
}

void TstTranslation::encodeRefusesLoneSurrogate()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(FormatError, encodeURIComponent(text));
}

void TstTranslation::requestAddress()
{
    // The text holds & and = on purpose: as %26 and %3D they stay part of q, whereas bare they
    // would begin another parameter. Comparing the encoded form also shows that QUrl neither
    // undoes the escapes nor escapes them twice.
    const QUrl url = translationUrl(u"https://translate.example/"_s, u"zh-CN"_s, u"a b&c=d"_s);
    QCOMPARE(
        url.toEncoded(),
        "https://translate.example/translate_a/single?client=gtx&sl=id&tl=zh-CN&dt=t&q=a%20b%26c%3Dd"_ba);
    QCOMPARE(url.host(), u"translate.example"_s);
}

// Each row has one bad part, so the error type tells which was refused: InvalidArgumentError for
// the language code, NetworkError for the base address.
void TstTranslation::requestAddressRefused_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("error");

    // The code is placed in the query before the text. Without the check, this one would add a q
    // parameter of its own ahead of the real one.
    QTest::newRow("code with query") << u"https://t.example/"_s << u"en&q=evil"_s
                                     << u"InvalidArgumentError"_s;
    QTest::newRow("unknown code") << u"https://t.example/"_s << u"xx"_s << u"InvalidArgumentError"_s;
    QTest::newRow("file scheme") << u"file:///etc/"_s << u"fr"_s << u"NetworkError"_s;
    QTest::newRow("no host") << u"https:///"_s << u"fr"_s << u"NetworkError"_s;
}

// The expected exception type must be known at compile time, so the row carries its name and the
// branch below picks the matching macro call.
void TstTranslation::requestAddressRefused()
{
    QFETCH(QString, base);
    QFETCH(QString, lang);
    QFETCH(QString, error);
    if (error == u"InvalidArgumentError"_s)
        QVERIFY_THROWS_EXCEPTION(InvalidArgumentError, translationUrl(base, lang, u"Halo"_s));
    else
        QVERIFY_THROWS_EXCEPTION(NetworkError, translationUrl(base, lang, u"Halo"_s));
}

// The translation is made of the first element of each segment in the first array. There are three
// outcomes: a text, no value when the JSON is valid but its outer shape differs, and an exception
// when a segment is malformed or the body cannot be read.
void TstTranslation::parseAnswer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("error");

    QTest::newRow("segments joined") << R"([[["A"],["B"]]])"_ba << true << u"AB"_s << QString();
    QTest::newRow("extra members ignored")
        << R"([[["Bon", "Sel", null], ["jour", "amat"]], null, "id", 1.0])"_ba << true << u"Bonjour"_s
        << QString();
    // An empty list of segments still counts as a translation, one with empty text. That differs
    // from [] a few rows below, which has no first element and gives no value.
    QTest::newRow("no segments gives empty text") << "[[]]"_ba << true << QString() << QString();
    QTest::newRow("escaped text decoded")
        << R"([[["\u00e9\n\"x\""]]])"_ba << true << u"é\n\"x\""_s << QString();
    QTest::newRow("utf-8 text") << "[[[\"\xE4\xB8\xAD\"]]]"_ba << true << u"中"_s << QString();
    QTest::newRow("empty array is another shape") << "[]"_ba << false << QString() << QString();
    QTest::newRow("first element not array") << R"(["A", [["B"]]])"_ba << false << QString() << QString();
    QTest::newRow("object is another shape") << R"({"a": 1})"_ba << false << QString() << QString();
    QTest::newRow("number is another shape") << "5"_ba << false << QString() << QString();
    QTest::newRow("string is another shape") << R"("AB")"_ba << false << QString() << QString();
    QTest::newRow("null is another shape") << "null"_ba << false << QString() << QString();
    // From here the outer shape is right and a segment is wrong, which throws instead of giving no
    // value. The next row shows that a good segment before the bad one does not yield a partial
    // text.
    QTest::newRow("segment text a number") << "[[[7]]]"_ba << false << QString() << u"TypeError"_s;
    QTest::newRow("segment text null") << R"([[["A"], [null]]])"_ba << false << QString() << u"TypeError"_s;
    QTest::newRow("segment not an array") << R"([["A"]])"_ba << false << QString() << u"TypeError"_s;
    QTest::newRow("segment empty array") << "[[[]]]"_ba << false << QString() << u"TypeError"_s;
    QTest::newRow("invalid JSON") << "[[[\"A\"]"_ba << false << QString() << u"JsonError"_s;
    QTest::newRow("empty body") << QByteArray() << false << QString() << u"JsonError"_s;
    // One value is read and nothing may follow it, whether that is a second value or, in the next
    // row, stray text after a complete answer.
    QTest::newRow("two values") << "1, 2"_ba << false << QString() << u"JsonError"_s;
    QTest::newRow("trailing garbage") << R"([[["A"]]] x)"_ba << false << QString() << u"JsonError"_s;
    QTest::newRow("stray byte") << "[[[\"\xFF\"]]]"_ba << false << QString() << u"FormatError"_s;
    // This body is broken in two ways, a cut UTF-8 sequence and unfinished JSON. Expecting
    // FormatError fixes the order: the encoding is checked before the JSON is parsed.
    QTest::newRow("truncated sequence") << "[[[\"\xE4\xB8"_ba << false << QString() << u"FormatError"_s;
    // C0 AF would be a slash spread over two bytes, and ED A0 80 in the next row would be the
    // surrogate U+D800. UTF-8 allows neither, though both follow the pattern of lead and
    // continuation bytes.
    QTest::newRow("overlong encoding") << "[[[\"\xC0\xAF\"]]]"_ba << false << QString() << u"FormatError"_s;
    QTest::newRow("encoded surrogate")
        << "[[[\"\xED\xA0\x80\"]]]"_ba << false << QString() << u"FormatError"_s;
}

void TstTranslation::parseAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, translated);
    QFETCH(QString, translation);
    QFETCH(QString, error);

    // Stays empty when nothing is thrown, so a single comparison catches a missing exception, an
    // unexpected one and one of the wrong type.
    QString thrown;
    std::optional<QString> result;
    try {
        result = parseTranslation(body);
    } catch (const FormatError &) {
        thrown = u"FormatError"_s;
    } catch (const JsonError &) {
        thrown = u"JsonError"_s;
    } catch (const TypeError &) {
        thrown = u"TypeError"_s;
    }
    QCOMPARE(thrown, error);
    // Whether there is a value is compared apart from the text, since an empty translation and no
    // translation would otherwise look alike.
    QCOMPARE(result.has_value(), translated);
    if (result)
        QCOMPARE(*result, translation);
}

void TstTranslation::serviceAnswer_data()
{
    QTest::addColumn<FakeTranslationServer::Answer>("answer");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("deferred"); // worth asking again once the service is back

    using Answer = FakeTranslationServer::Answer;
    // The fake server answers with the language, a colon and the text it received, so "fr:Halo
    // dunia" proves that both reached it.
    QTest::newRow("translation") << Answer::Translate << Kind::Translation << u"fr:Halo dunia"_s << false;
    QTest::newRow("status 404") << Answer::Status404 << Kind::NoTranslation << QString() << false;
    QTest::newRow("status 500") << Answer::Status500 << Kind::NoTranslation << QString() << false;
    // With 429 and 503 a server says that it cannot serve now, so these two are marked deferred.
    // The 404 and 500 rows end the matter for this attempt without that mark.
    QTest::newRow("status 429") << Answer::Status429 << Kind::NoTranslation << QString() << true;
    QTest::newRow("status 503") << Answer::Status503 << Kind::NoTranslation << QString() << true;
    QTest::newRow("other shape") << Answer::OtherShape << Kind::NoTranslation << QString() << false;
    // A body that cannot be read is an Error with a message, whereas a bad status or valid JSON of
    // another shape is a plain NoTranslation.
    QTest::newRow("invalid UTF-8") << Answer::InvalidUtf8 << Kind::Error << QString() << false;
    QTest::newRow("invalid JSON") << Answer::InvalidJson << Kind::Error << QString() << false;
    QTest::newRow("segment not a string") << Answer::SegmentNotString << Kind::Error << QString() << false;
}

// Sends one text through the real network stack and checks both ends: the result given to the
// callback and the raw request the server saw.
void TstTranslation::serviceAnswer()
{
    QFETCH(FakeTranslationServer::Answer, answer);
    QFETCH(Kind, kind);
    QFETCH(QString, text);
    QFETCH(bool, deferred);

    m_server->answers.insert(u"Halo dunia"_s, answer);
    const auto result = translateAndWait(u"Halo dunia"_s, u"fr"_s);
    QVERIFY(result);
    QCOMPARE(result->kind, kind);
    QCOMPARE(result->deferred, deferred);
    // An error's wording is left open and only has to be there; the other kinds have their exact
    // text compared, which is empty for NoTranslation.
    if (kind == Kind::Error)
        QVERIFY(!result->text.isEmpty());
    else
        QCOMPARE(result->text, text);

    QCOMPARE(m_server->requests.size(), 1);
    const FakeTranslationServer::Request &request = m_server->requests.first();
    QCOMPARE(request.method, "GET"_ba);
    QCOMPARE(request.target, "/translate_a/single?client=gtx&sl=id&tl=fr&dt=t&q=Halo%20dunia"_ba);
    QVERIFY(request.body.isEmpty());
    // A finished request must be off the count whatever its outcome, since other tests wait for
    // this number to reach zero.
    QCOMPARE(m_service->requestsInFlight(), 0);
}

// Dates are measured from the fixed moment in retryAfterValue(), 1 January 2024 at 12:00:00 UTC.
// So 12:01:30 is 90 seconds ahead and gives 90000 ms, and a date already past gives 0, not a
// negative wait.
void TstTranslation::retryAfterValue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("ms"); // -1: not a wait
    QTest::newRow("seconds") << "120"_ba << qint64(120000);
    QTest::newRow("seconds with white space") << " 5 "_ba << qint64(5000);
    QTest::newRow("zero") << "0"_ba << qint64(0);
    QTest::newRow("date ahead") << "Mon, 01 Jan 2024 12:01:30 GMT"_ba << qint64(90000);
    QTest::newRow("date past") << "Sun, 31 Dec 2023 23:00:00 GMT"_ba << qint64(0);
    // HTTP has recipients accept two older date forms besides the usual one, and this row and the
    // next cover them.
    QTest::newRow("date, obsolete form") << "Monday, 01-Jan-24 12:00:10 GMT"_ba << qint64(10000);
    QTest::newRow("date, C form") << "Mon Jan  1 12:00:05 2024"_ba << qint64(5000);
    // The same moment as in the "date ahead" row but without GMT: the zone is not assumed, so the
    // value is no wait at all.
    QTest::newRow("date without zone") << "Mon, 01 Jan 2024 12:01:30"_ba << qint64(-1);
    // Twenty nines do not fit into 64 bits. The wait is cut to the largest int, about 24.8 days in
    // milliseconds, instead of wrapping round or being refused.
    QTest::newRow("more than a timer holds")
        << "99999999999999999999"_ba << qint64(std::numeric_limits<int>::max());
    QTest::newRow("empty") << QByteArray() << qint64(-1);
    QTest::newRow("negative") << "-5"_ba << qint64(-1);
    QTest::newRow("fraction") << "1.5"_ba << qint64(-1);
    QTest::newRow("word") << "soon"_ba << qint64(-1);
}

void TstTranslation::retryAfterValue()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, ms);
    // The current time is handed in, so the rows with dates give the same result on any day.
    const QDateTime now(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC);
    QCOMPARE(TranslationService::retryAfterMs(value, now).value_or(-1), ms);
}

// When there is no reply at all, the result is an Error with a message, unlike an HTTP failure
// status, which gives NoTranslation.
void TstTranslation::unreachableServiceIsAnError()
{
    const QString closed = closedBaseUrl();
    QVERIFY(!closed.isEmpty());
    m_service->setBaseUrl(closed);

    const auto result = translateAndWait(u"Halo"_s, u"fr"_s);
    QVERIFY(result);
    QCOMPARE(result->kind, Kind::Error);
    QVERIFY(!result->text.isEmpty());
}

// Codes are matched exactly against the list, so upper case or a trailing space is enough to be
// refused. Nothing is corrected on the way.
void TstTranslation::codeOutsideListSendsNothing_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("unknown code") << u"xx"_s;
    QTest::newRow("code with query") << u"en&q=evil"_s;
    QTest::newRow("none") << u"none"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("upper case") << u"FR"_s;
    QTest::newRow("trailing space") << u"fr "_s;
}

void TstTranslation::codeOutsideListSendsNothing()
{
    QFETCH(QString, lang);
    bool ranInside = true;
    std::optional<TranslationService::Result> result;
    m_service->translate(u"Halo"_s, lang, [&result](const TranslationService::Result &r) { result = r; });
    // Read before the event loop has had a turn, so a value here could only come from a callback
    // run inside translate() itself. Callers can count on translate() returning first, even when
    // no request is needed.
    ranInside = result.has_value();
    QVERIFY2(!ranInside, "the answer must come from the event loop");
    QTRY_VERIFY(result.has_value());
    QCOMPARE(result->kind, Kind::NoTranslation);
    QCOMPARE(m_service->requestsInFlight(), 0);

    // A listed code afterwards is the only request the service ever sees.
    QVERIFY(translateAndWait(u"Halo"_s, u"fr"_s));
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->requests.first().lang, u"fr"_s);
}

// Covers the whole way there and back. The echoed text shows that nothing is lost, while the raw
// target shows the exact escapes on the wire, which a tolerant decoder at the other end could
// hide.
void TstTranslation::textTravelsEncoded()
{
    const QString text = u"a b+c&d=e/f?g#h é中\U0001F600 -_.!~*'()"_s;
    const auto result = translateAndWait(text, u"zh-CN"_s);
    QVERIFY(result);
    QCOMPARE(result->kind, Kind::Translation);
    QCOMPARE(result->text, u"zh-CN:"_s + text);
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->requests.first().target,
             "/translate_a/single?client=gtx&sl=id&tl=zh-CN&dt=t&q="
             "a%20b%2Bc%26d%3De%2Ff%3Fg%23h%20%C3%A9%E4%B8%AD%F0%9F%98%80%20-_.!~*'()"_ba);
}

// Requests are shared by exact text and language. Of the four calls, the two for "Halo" in French
// share one request, while the German one and "Halo " with its trailing space each need their own,
// which makes three.
void TstTranslation::sameTextInFlightIsSentOnce()
{
    // With the answers held back, the first request is sure to be in flight when the second call
    // for the same text is made.
    m_server->hold = true;
    QList<TranslationService::Result> first;
    QList<TranslationService::Result> others;
    // Makes a callback that appends to the given list. Counting entries shows that one shared
    // answer reaches both of its callers.
    const auto collect = [](QList<TranslationService::Result> &into) {
        return [&into](const TranslationService::Result &r) { into.append(r); };
    };
    m_service->translate(u"Halo"_s, u"fr"_s, collect(first));
    m_service->translate(u"Halo"_s, u"fr"_s, collect(first));
    m_service->translate(u"Halo"_s, u"de"_s, collect(others));
    m_service->translate(u"Halo "_s, u"fr"_s, collect(others));
    // The service counts a request as soon as translate() is called; the server sees it only once
    // the event loop runs, hence the waiting comparison on the next line.
    QCOMPARE(m_service->requestsInFlight(), 3);
    QTRY_COMPARE(m_server->requests.size(), 3);

    m_server->release();
    QTRY_COMPARE(first.size() + others.size(), 4);
    QCOMPARE(first.at(0).text, u"fr:Halo"_s);
    QCOMPARE(first.at(1).text, u"fr:Halo"_s);
    QCOMPARE(m_server->requests.size(), 3);
    QCOMPARE(m_service->requestsInFlight(), 0);

    // Once answered, the same text is asked for again.
    QVERIFY(translateAndWait(u"Halo"_s, u"fr"_s));
    QCOMPARE(m_server->requests.size(), 4);
}

void TstTranslation::uiStringArrivesAndRebuilds()
{
    startHelper(u"fr"_s);
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    // The key is turned into its Indonesian text, which is returned at once and is also what is
    // sent; the server never sees the key.
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Beranda"_s);
    // One rebuild shows as two changes, first to an empty value and then back to fr, so that
    // listeners notice something although the language is the same.
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QString());
    QCOMPARE(spy.at(1).at(0).toString(), u"fr"_s);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"fr:Beranda"_s);

    // Still one request after the second lookup, so that lookup was answered from what the helper
    // had stored.
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->requests.first().text, u"Beranda"_s);
    QCOMPARE(m_server->requests.first().lang, u"fr"_s);
}

// A key that is not in the table serves as its own source text: it is shown, sent and translated
// like any other.
void TstTranslation::missingKeyIsSentAsItself()
{
    startHelper(u"fr"_s);
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    QCOMPARE(TranslationHelper::translate(u"unlisted_label"_s), u"unlisted_label"_s);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(TranslationHelper::translate(u"unlisted_label"_s), u"fr:unlisted_label"_s);
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->requests.first().text, u"unlisted_label"_s);
}

// Content lookups trim the text first, so four spellings that differ only in outer white space
// share one request and one stored answer, and the result is trimmed too. _translateTextOnline(),
// by contrast, sends its text untrimmed.
void TstTranslation::contentTextsShareTrimmedEntry()
{
    startHelper(u"fr"_s);
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);

    QCOMPARE(TranslationHelper::translateContent(u"  Pecahan "_s), u"Pecahan"_s);
    // Made while the first request is still open; the single request counted at the end shows that
    // this lookup joined it.
    QCOMPARE(TranslationHelper::translateContent(u"\tPecahan"_s), u"Pecahan"_s);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan\n"_s), u"fr:Pecahan"_s);
    QCOMPARE(TranslationHelper::translateContent(u" Pecahan  "_s), u"fr:Pecahan"_s);
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->requests.first().text, u"Pecahan"_s);
}

void TstTranslation::lookupsInFlightSendOneRequest()
{
    startHelper(u"fr"_s);
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    m_server->hold = true;

    // Rebuilds look the same label up again and again while its answer is on the way.
    for (int i = 0; i < 60; ++i)
        QCOMPARE(TranslationHelper::translate(u"menu_archive"_s), u"Arsip"_s);
    QTRY_COMPARE(m_server->requests.size(), 1);
    // The server has seen one request so far. This count also rules out further ones that were
    // started but have not yet arrived.
    QCOMPARE(m_service->requestsInFlight(), 1);

    m_server->release();
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(TranslationHelper::translate(u"menu_archive"_s), u"fr:Arsip"_s);
    QCOMPARE(m_server->requests.size(), 1);
}

void TstTranslation::answersArrivingTogetherAreStoredAndRebuild()
{
    startHelper(u"de"_s);
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    m_server->hold = true;

    // The first lookups are made only to start three requests, so their return values are left
    // alone.
    TranslationHelper::translate(u"menu_home"_s);
    TranslationHelper::translate(u"menu_archive"_s);
    TranslationHelper::translateContent(u"Pecahan"_s);
    QTRY_COMPARE(m_server->requests.size(), 3);

    m_server->release();
    QTRY_COMPARE(m_service->requestsInFlight(), 0);
    // The requests being finished is not enough to go by, because the rebuild can follow later;
    // the test waits for it as well.
    QTRY_VERIFY(spy.count() >= 2);
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"de:Beranda"_s);
    QCOMPARE(TranslationHelper::translate(u"menu_archive"_s), u"de:Arsip"_s);
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan"_s), u"de:Pecahan"_s);
    // Answers of one frame make one rebuild (two assignments); how many frames the three answers
    // take depends on the machine's load, so this only bounds it. tst_language checks the
    // coalescing itself without timing.
    QTest::qWait(100);
    // At worst the three answers fall into three frames, and three rebuilds of two changes make
    // six. An even count shows that no rebuild stopped halfway with the notifier left empty.
    QVERIFY(spy.count() <= 6);
    QCOMPARE(spy.count() % 2, 0);
}

void TstTranslation::failedStatusStoresNothingAndAsksAgain_data()
{
    QTest::addColumn<FakeTranslationServer::Answer>("answer");
    using Answer = FakeTranslationServer::Answer;
    QTest::newRow("other shape") << Answer::OtherShape;
    QTest::newRow("status 404") << Answer::Status404;
    QTest::newRow("status 500") << Answer::Status500;
    // Never read whole: 64 MiB once took gigabytes and froze the UI for seconds.
    QTest::newRow("64 MiB answer") << Answer::Huge;
    // Without an announced length the size shows only as the bytes arrive, so a look at the
    // headers cannot be what ends this request.
    QTest::newRow("64 MiB answer of no given length") << Answer::HugeUnsized;
}

// A failed answer concerns its own text: no pause, no notice, and a request on its way meanwhile ends
// with its translation.
void TstTranslation::failedStatusStoresNothingAndAsksAgain()
{
    QFETCH(FakeTranslationServer::Answer, answer);
    startHelper(u"fr"_s);
    QSignalSpy notices(m_service.get(), &TranslationService::unavailable);
    QSignalSpy reachable(m_service.get(), &TranslationService::reachableChanged);
    // "Pecahan" gets the failing answer while "Beranda" is held open, so the failure is handled
    // with another request still on its way.
    m_server->answers.insert(u"Pecahan"_s, answer);
    m_server->holdTexts.insert(u"Beranda"_s);

    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    // Carries the outcome of the wait out of the lambda, because a QVERIFY inside it would leave
    // the lambda and not the test.
    bool settled = false;
    const QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s), [this, &settled] {
        QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Beranda"_s);
        TranslationHelper::translateContent(u"Pecahan"_s);
        // Two requests seen and one still in flight means that the failed one has ended and the
        // held one has not.
        settled = QTest::qWaitFor(
            [this] { return m_server->requests.size() == 2 && m_service->requestsInFlight() == 1; });
    });
    QVERIFY(settled);
    QCOMPARE(output, QString());
    // Leaves time for a rebuild that should not happen to show itself before the zero is checked.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_service->isReachable());
    QVERIFY(!m_service->isPaused());
    QCOMPARE(notices.count(), 0);
    QCOMPARE(reachable.count(), 0);

    m_server->release();
    QTRY_COMPARE(TranslationHelper::translate(u"menu_home"_s), u"fr:Beranda"_s);
    // The next lookup asks again, at once.
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan"_s), u"Pecahan"_s);
    // The third request shows that the failure was not stored as an answer for this text.
    QTRY_COMPARE(m_server->requests.size(), 3);
    QCOMPARE(m_server->requests.last().text, u"Pecahan"_s);
}

// The prefix tells which kind of lookup failed, so both are covered. These are answers that cannot
// be read; a bad status or another shape prints nothing.
void TstTranslation::errorsArePrinted_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<FakeTranslationServer::Answer>("answer");
    QTest::addColumn<QString>("prefix");

    using Answer = FakeTranslationServer::Answer;
    QTest::newRow("ui string, invalid UTF-8")
        << u"ui"_s << Answer::InvalidUtf8 << u"Async UI translation error: "_s;
    QTest::newRow("ui string, segment not a string")
        << u"ui"_s << Answer::SegmentNotString << u"Async UI translation error: "_s;
    QTest::newRow("content text, invalid JSON")
        << u"content"_s << Answer::InvalidJson << u"Async Content translation error: "_s;
}

void TstTranslation::errorsArePrinted()
{
    QFETCH(QString, via);
    QFETCH(FakeTranslationServer::Answer, answer);
    QFETCH(QString, prefix);

    startHelper(u"fr"_s);
    QSignalSpy spy(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    // Both ways send the same text: the key menu_home stands for "Beranda", and the content lookup
    // passes it directly. One entry on the server therefore serves all rows.
    m_server->answers.insert(u"Beranda"_s, answer);
    bool settled = false;
    const QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s), [this, via, &settled] {
        if (via == u"ui"_s)
            TranslationHelper::translate(u"menu_home"_s);
        else
            TranslationHelper::translateContent(u"Beranda"_s);
        settled = QTest::qWaitFor([this] { return m_service->requestsInFlight() == 0; });
    });
    QVERIFY(settled);
    QVERIFY2(output.startsWith(prefix), qPrintable(output));
    // The extra one is the line break, so something must follow the prefix; the next check allows
    // a single line only.
    QVERIFY(output.size() > prefix.size() + 1);
    QCOMPARE(output.count(u'\n'), 1);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
}

// The callback receives a text in every row: the translation if there is one, otherwise the input
// unchanged. The sent column marks texts that go out at all; blank texts, numbers and texts that
// cannot be sent stay at home.
void TstTranslation::onlineTranslation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<FakeTranslationServer::Answer>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("printed");

    using Answer = FakeTranslationServer::Answer;
    const QString none;
    // Here white space is kept both in the request and in the result, as the text is sent exactly
    // as given.
    QTest::newRow("untrimmed text sent")
        << u"  Halo \n"_s << u"fr"_s << Answer::Translate << u"fr:  Halo \n"_s << true << none;
    QTest::newRow("white space only")
        << u" \t\n"_s << u"fr"_s << Answer::Translate << u" \t\n"_s << false << none;
    QTest::newRow("empty") << QString() << u"fr"_s << Answer::Translate << QString() << false << none;
    // A number needs no translation and is returned without a request. The outer spaces are
    // ignored for this check but are still there in the result.
    QTest::newRow("integer") << u" 42 "_s << u"fr"_s << Answer::Translate << u" 42 "_s << false << none;
    QTest::newRow("signed fraction") << u"-3.25"_s << u"fr"_s << Answer::Translate << u"-3.25"_s << false
                                     << none;
    QTest::newRow("leading point") << u"+.5"_s << u"fr"_s << Answer::Translate << u"+.5"_s << false << none;
    QTest::newRow("trailing point") << u"7."_s << u"fr"_s << Answer::Translate << u"7."_s << false << none;
    QTest::newRow("exponent") << u"1.5e-3"_s << u"fr"_s << Answer::Translate << u"1.5e-3"_s << false << none;
    QTest::newRow("number with unit")
        << u"12 cm"_s << u"fr"_s << Answer::Translate << u"fr:12 cm"_s << true << none;
    // A point without digits is not a number, and neither is the comma form in the next row, so
    // both are sent as text.
    QTest::newRow("lone point") << u"."_s << u"fr"_s << Answer::Translate << u"fr:."_s << true << none;
    QTest::newRow("comma decimal") << u"3,5"_s << u"fr"_s << Answer::Translate << u"fr:3,5"_s << true << none;
    QTest::newRow("status 500") << u"Halo"_s << u"fr"_s << Answer::Status500 << u"Halo"_s << true << none;
    QTest::newRow("status 404") << u"Halo"_s << u"fr"_s << Answer::Status404 << u"Halo"_s << true << none;
    QTest::newRow("status 429") << u"Halo"_s << u"fr"_s << Answer::Status429 << u"Halo"_s << true << none;
    QTest::newRow("other shape") << u"Halo"_s << u"fr"_s << Answer::OtherShape << u"Halo"_s << true << none;
    QTest::newRow("invalid UTF-8") << u"Halo"_s << u"fr"_s << Answer::InvalidUtf8 << u"Halo"_s << true
                                   << u"Online translation error: "_s;
    QTest::newRow("code outside list")
        << u"Halo"_s << u"xx"_s << Answer::Translate << u"Halo"_s << false << none;
    // Half a surrogate pair cannot be encoded, so no request is made: the error is printed and the
    // caller gets its text back.
    QTest::newRow("lone surrogate") << u"Halo "_s + withUnits({0xD83D}) << u"fr"_s << Answer::Translate
                                    << u"Halo "_s + withUnits({0xD83D}) << false
                                    << u"Online translation error: "_s;
}

void TstTranslation::onlineTranslation()
{
    QFETCH(QString, text);
    QFETCH(QString, lang);
    QFETCH(FakeTranslationServer::Answer, answer);
    QFETCH(QString, expected);
    QFETCH(bool, sent);
    QFETCH(QString, printed);

    m_server->answers.insert(text, answer);
    std::optional<QString> result;
    const QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s), [&] {
        m_service->_translateTextOnline(text, lang, [&result](const QString &r) { result = r; });
        // The outcome of the wait is dropped on purpose: after a time-out result is empty, and the
        // check behind the lambda fails.
        std::ignore = QTest::qWaitFor([&result] { return result.has_value(); });
    });
    QVERIFY(result);
    QCOMPARE(*result, expected);
    QCOMPARE(m_server->requests.size(), sent ? 1 : 0);
    if (sent)
        QCOMPARE(m_server->requests.first().text, text);
    if (printed.isEmpty())
        QCOMPARE(output, QString());
    else
        QVERIFY2(output.startsWith(printed) && output.size() > printed.size() + 1, qPrintable(output));

    // Without kept translations nothing is kept: the same text is asked for again, unless the service
    // asked for a pause.
    const bool pausing = answer == FakeTranslationServer::Answer::Status429 ||
                         answer == FakeTranslationServer::Answer::Status503;
    // Compared for all rows, so it also shows that none of the other answers leads to a pause.
    QCOMPARE(m_service->isPaused(), pausing);
    // Asking twice makes sense only where the first call sent a request and ended without a
    // printed error or a pause.
    if (sent && printed.isEmpty() && !pausing) {
        result.reset();
        m_service->_translateTextOnline(text, lang, [&result](const QString &r) { result = r; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(m_server->requests.size(), 2);
    }
}

// Port 0 lets the system choose a free port; once the listener is closed again, connections to
// that port are refused. The result is empty if no port could be opened.
QString TstTranslation::closedBaseUrl()
{
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost, 0))
        return {};
    const quint16 port = closed.serverPort();
    closed.close();
    return u"http://127.0.0.1:%1/"_s.arg(port);
}

QString TstTranslation::lookUp(const QString &via, const QString &text)
{
    if (via == u"ui"_s)
        return TranslationHelper::translate(text);
    if (via == u"content"_s)
        return TranslationHelper::translateContent(text);
    // This way takes the language as an argument instead of from the helper, so it is fixed to fr,
    // which the tests calling lookUp() also give to startHelper(). The marker text after a
    // time-out matches no expected value.
    std::optional<QString> result;
    m_service->_translateTextOnline(text, u"fr"_s, [&result](const QString &r) { result = r; });
    std::ignore = QTest::qWaitFor([&result] { return result.has_value(); });
    return result.value_or(u"<no answer>"_s);
}

void TstTranslation::keptAnswersServeTheNextRun_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("text");     // a table key for "ui", the text itself otherwise
    QTest::addColumn<QString>("expected"); // once translated
    QTest::newRow("ui string") << u"ui"_s << u"menu_home"_s << u"fr:Beranda"_s;
    QTest::newRow("catalogue text") << u"content"_s << u"  Pecahan "_s << u"fr:Pecahan"_s;
    QTest::newRow("activity text, untrimmed") << u"activity"_s << u" Berapa? "_s << u"fr: Berapa? "_s;
}

// Plays two runs of the program that share only the cache folder. What the second run shows can
// come from the file alone, since the helper is reset and the service replaced in between.
void TstTranslation::keptAnswersServeTheNextRun()
{
    QFETCH(QString, via);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString folder = m_dir->filePath(u"translations"_s);

    // First run: asked once, answered, kept.
    {
        TranslationCache cache(folder);
        TranslationHelper::setKeptTranslations(&cache);
        m_service->setCache(&cache);
        startHelper(u"fr"_s);
        TranslationHelper::setKeptTranslations(&cache);
        lookUp(via, text);
        // The lookup is repeated until the translation shows, because interface and content
        // lookups return the source text first. The one request counted below shows that the
        // repeats were not sent.
        QTRY_COMPARE(lookUp(via, text), expected);
        QCOMPARE(m_server->requests.size(), 1);
        // The cache ends with this block, so the service and the helper both have to let go of it
        // first.
        m_service->setCache(nullptr);
        TranslationHelper::setKeptTranslations(nullptr);
    }
    // Checked once the cache is gone, so the file has to be written by its destruction at the
    // latest, however long the write delay is.
    QVERIFY(QFileInfo::exists(folder + u"/fr.json"_s));

    // Next run, with the service away: shown at once, and nothing is asked.
    TranslationHelper::resetForTests();
    m_service = std::make_unique<TranslationService>(m_network.get(), closedBaseUrl());
    installTranslationHooks(*m_service);
    TranslationCache cache(folder);
    m_service->setCache(&cache);
    startHelper(u"fr"_s);
    TranslationHelper::setKeptTranslations(&cache);
    // Compared without waiting: a kept translation has to be there at the first lookup.
    QCOMPARE(lookUp(via, text), expected);
    QTest::qWait(50);
    // Requests to the closed port would never reach the fake server, so the service's own count is
    // the one that proves nothing was sent.
    QCOMPARE(m_service->requestsSent(), 0);
    QCOMPARE(m_server->requests.size(), 1);
    m_service->setCache(nullptr);
}

void TstTranslation::failuresAreNotKept_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<FakeTranslationServer::Answer>("answer");
    using Answer = FakeTranslationServer::Answer;
    for (const QString &via : {u"ui"_s, u"activity"_s}) {
        // The rows come from a loop, so addRow() builds each name from the way and the answer to
        // keep them distinct.
        QTest::addRow("%s, status 500", qPrintable(via)) << via << Answer::Status500;
        QTest::addRow("%s, other shape", qPrintable(via)) << via << Answer::OtherShape;
        QTest::addRow("%s, invalid JSON", qPrintable(via)) << via << Answer::InvalidJson;
    }
}

void TstTranslation::failuresAreNotKept()
{
    QFETCH(QString, via);
    QFETCH(FakeTranslationServer::Answer, answer);
    // Set as the fallback because the two ways send different texts, "Beranda" and "Berapa?", and
    // both should get the failing answer.
    m_server->fallback = answer;
    TranslationCache cache(m_dir->filePath(u"translations"_s));
    // Without a delay, a wrongly kept failure would reach the disk within the wait below, so the
    // missing file is real evidence.
    cache.setWriteDelay(0);
    m_service->setCache(&cache);
    startHelper(u"fr"_s);
    TranslationHelper::setKeptTranslations(&cache);

    const QString text = via == u"ui"_s ? u"menu_home"_s : u"Berapa?"_s;
    // The captured output is not examined; capturing keeps the error line of the invalid JSON rows
    // out of the test log.
    captureStdout(m_dir->filePath(u"stdout.txt"_s), [&] {
        lookUp(via, text);
        std::ignore = QTest::qWaitFor(
            [this] { return !m_server->requests.isEmpty() && m_service->requestsInFlight() == 0; });
        QTest::qWait(50);
    });
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(cache.count(u"fr"_s), 0);
    QVERIFY(!QFileInfo::exists(cache.fileFor(u"fr"_s)));
    m_service->setCache(nullptr);
}

// Three ways of being away, each noticed differently: the connection is refused, the secure
// handshake fails, or the connection opens and only the time-out ends the wait.
void TstTranslation::serviceAwaySaysOnceWithoutStorm_data()
{
    QTest::addColumn<QString>("away");
    QTest::newRow("nothing listens") << u"closed"_s;
    QTest::newRow("TLS failure") << u"tls"_s;
    QTest::newRow("no answer") << u"silent"_s;
}

// Ten seconds of a dashboard in French rebuilding every 100 ms against a service that is away: one
// notice, the texts stay Indonesian, and after the first failure only the paced retries go out.
void TstTranslation::serviceAwaySaysOnceWithoutStorm()
{
    QFETCH(QString, away);
    QTest::failOnWarning(kRepeatedFailureWarning);
    if (away == u"closed"_s) {
        m_service->setBaseUrl(closedBaseUrl());
    } else if (away == u"tls"_s) {
        m_server->notTls = true;
        // Same host and port but with https, so the client starts a TLS handshake with a server
        // that is set not to speak it.
        m_service->setBaseUrl(QString(m_server->baseUrl()).replace(u"http:"_s, u"https:"_s));
    } else {
        m_server->hold = true;
    }
    // The default pauses (5 s, doubling); a shorter time-out than the default, so that ten seconds see it.
    m_service->setTimeout(1000);
    startHelper(u"fr"_s);
    QSignalSpy notices(m_service.get(), &TranslationService::unavailable);
    QSignalSpy reachable(m_service.get(), &TranslationService::reachableChanged);
    // Holds how many requests had gone out when the service was declared away, or -1 if that never
    // happened. Whatever is sent beyond this number is a retry.
    qsizetype sentAtFailure = -1;
    connect(m_service.get(), &TranslationService::reachableChanged, this, [this, &sentAtFailure](bool up) {
        if (!up)
            sentAtFailure = m_service->requestsSent();
    });

    const QStringList keys{u"menu_home"_s,    u"menu_collections"_s, u"menu_external"_s, u"menu_favorites"_s,
                           u"menu_archive"_s, u"menu_settings"_s,    u"search_hint"_s,   u"phase"_s};
    QElapsedTimer clock;
    clock.start();
    captureStdout(m_dir->filePath(u"stdout.txt"_s), [&] {
        while (clock.elapsed() < 10000) {
            for (const QString &key : keys)
                TranslationHelper::translate(key);
            TranslationHelper::translateContent(u"Pecahan"_s);
            QTest::qWait(100);
        }
    });

    QCOMPARE(notices.count(), 1);
    QCOMPARE(reachable.count(), 1);
    QVERIFY(!m_service->isReachable());
    QVERIFY(sentAtFailure > 0);
    // Eight keys and one content text make nine different texts, each sent at most once before the
    // failure is known. A higher number would mean that a rebuild had sent a text again.
    QVERIFY2(sentAtFailure <= keys.size() + 1, qPrintable(QString::number(sentAtFailure)));
    // One retry at 5 s; the next waits 10 s more.
    const qsizetype afterFailure = m_service->requestsSent() - sentAtFailure;
    QVERIFY2(afterFailure >= 1 && afterFailure <= 2, qPrintable(QString::number(afterFailure)));
    QCOMPARE(TranslationHelper::translate(u"menu_home"_s), u"Beranda"_s);
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan"_s), u"Pecahan"_s);
    // The first pause of 5000 ms, doubled once by the failed retry. No doubling would leave 5000
    // and a second one would give 20000.
    QCOMPARE(m_service->retryPauseMs(), 10000);
}

// Requests on their way when the service is found away end on their own (none is aborted, which made
// Qt warn about replies whose failure was already on its way), each without a translation and silently:
// only the first failure is printed.
void TstTranslation::outageLeavesOtherRequestsToEndQuietly()
{
    QTest::failOnWarning(kRepeatedFailureWarning);
    m_service->setBaseUrl(closedBaseUrl());
    startHelper(u"fr"_s);
    QList<TranslationService::Result> results;
    QStringList texts;
    // The texts all differ, so none can share a request. Thirty are also more than the six
    // connections Qt opens to one HTTP host at a time, so some are still queued when the first
    // fail.
    for (int i = 0; i < 30; ++i)
        texts.append(u"Soal %1"_s.arg(i));
    const QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s), [&] {
        for (const QString &text : std::as_const(texts))
            m_service->translate(text, u"fr"_s,
                                 [&results](const TranslationService::Result &r) { results.append(r); });
        // A busy UI thread: the failures of several requests are waiting before the first is handled.
        QThread::msleep(300);
        std::ignore = QTest::qWaitFor([&] { return results.size() == texts.size(); });
        // A little more time, so that a callback run twice or a late line of output would still be
        // counted.
        QTest::qWait(100);
    });
    QCOMPARE(results.size(), texts.size());
    QCOMPARE(m_service->requestsInFlight(), 0);
    QVERIFY(!m_service->isReachable());
    const qsizetype errors =
        std::count_if(results.cbegin(), results.cend(),
                      [](const TranslationService::Result &r) { return r.kind == Kind::Error; });
    // One request reports the outage with a message; the others end as NoTranslation, so a caller
    // that prints errors would print a single line.
    QCOMPARE(errors, 1);
    for (const TranslationService::Result &result : std::as_const(results)) {
        QVERIFY(result.kind != Kind::Translation);
        // All of them, including the one with the error, are worth asking again, because the cause
        // was the connection and not the text.
        QVERIFY(result.deferred);
    }
    // The service prints nothing itself here: the error goes to the callback, and this one only
    // collects it.
    QCOMPARE(output, QString());
}

void TstTranslation::askedPauseIsSilent_data()
{
    QTest::addColumn<FakeTranslationServer::Answer>("answer");
    QTest::addColumn<QByteArray>("retryAfter");
    QTest::addColumn<int>("lowestMs"); // the pause, at least and at most
    QTest::addColumn<int>("highestMs");
    using Answer = FakeTranslationServer::Answer;
    // Without the header the pause is the first value given to setRetryPauses(), 1500 ms.
    QTest::newRow("429, no Retry-After") << Answer::Status429 << QByteArray() << 1500 << 1500;
    QTest::newRow("503, Retry-After in seconds") << Answer::Status503 << "2"_ba << 2000 << 2000;
    // Three seconds ahead, written when the row runs; read in whole seconds, so 2 to 3 s from then.
    QTest::newRow("429, Retry-After as a date") << Answer::Status429 << "date"_ba << 1800 << 3000;
    // A request to wait zero seconds still gives a pause of one second, so the retry does not
    // follow at once.
    QTest::newRow("503, Retry-After zero") << Answer::Status503 << "0"_ba << 1000 << 1000;
}

// A service that asks for a pause is left alone as long as it asked, without the connection notice; a
// request already on its way is left to end, and after the pause the texts come.
void TstTranslation::askedPauseIsSilent()
{
    QFETCH(FakeTranslationServer::Answer, answer);
    QFETCH(QByteArray, retryAfter);
    QFETCH(int, lowestMs);
    QFETCH(int, highestMs);
    QTest::failOnWarning(kRepeatedFailureWarning);
    m_service->setRetryPauses(1500, 4000);
    startHelper(u"fr"_s);
    QSignalSpy notices(m_service.get(), &TranslationService::unavailable);
    QSignalSpy reachable(m_service.get(), &TranslationService::reachableChanged);
    QSignalSpy resumed(m_service.get(), &TranslationService::resumed);
    // "Beranda" is held and "Pecahan" gets the refusal, so the pause begins while another request
    // is open.
    m_server->holdTexts.insert(u"Beranda"_s);
    m_server->answers.insert(u"Pecahan"_s, answer);
    // The word "date" in a row stands for a header made here, at the last moment, since rows are
    // built before the test runs. The C locale gives the English day and month names that the
    // header needs under any system language.
    m_server->retryAfter = retryAfter != "date"_ba ? retryAfter
                                                   : QLocale::c()
                                                         .toString(QDateTime::currentDateTimeUtc().addSecs(3),
                                                                   u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s)
                                                         .toLatin1();

    QString output = captureStdout(m_dir->filePath(u"stdout.txt"_s), [&] {
        TranslationHelper::translate(u"menu_home"_s);
        TranslationHelper::translateContent(u"Pecahan"_s);
        QTRY_VERIFY(m_service->isPaused());
    });
    QCOMPARE(output, QString());
    // A service that asks for a pause has answered, so it counts as paused but not as away.
    QVERIFY(m_service->isReachable());
    QVERIFY2(m_service->retryPauseMs() >= lowestMs && m_service->retryPauseMs() <= highestMs,
             qPrintable(QString::number(m_service->retryPauseMs())));
    QCOMPARE(notices.count(), 0);
    QCOMPARE(reachable.count(), 0);

    // Meanwhile nothing goes out, and the answer already on its way is taken as it comes.
    m_server->release();
    QTRY_COMPARE(TranslationHelper::translate(u"menu_home"_s), u"fr:Beranda"_s);
    QCOMPARE(TranslationHelper::translateContent(u"Pecahan"_s), u"Pecahan"_s);
    TranslationHelper::translate(u"menu_settings"_s);
    QTest::qWait(100);
    // Still the first two requests: neither the repeated lookup of "Pecahan" nor the new label
    // went out during the pause.
    QCOMPARE(m_server->requests.size(), 2);
    // The good answer for "Beranda" belongs to a request from before the pause and must not cut it
    // short.
    QVERIFY(m_service->isPaused());

    // The pause over, one retry goes out; its answer ends the pause and every view looks again.
    m_server->answers.clear();
    // Created only now, so the rebuild caused by "Beranda" is not taken for the one that ends the
    // pause.
    QSignalSpy published(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    // The limit follows the row's longest pause, with two seconds on top for the retry to go out
    // and be answered.
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->isPaused(), highestMs + 2000);
    QCOMPARE(resumed.count(), 1);
    QTRY_VERIFY(published.count() >= 2);
    QTRY_COMPARE(TranslationHelper::translateContent(u"Pecahan"_s), u"fr:Pecahan"_s);
    QTRY_COMPARE(TranslationHelper::translate(u"menu_settings"_s), u"fr:Pengaturan"_s);
    QCOMPARE(notices.count(), 0);
    QCOMPARE(reachable.count(), 0);
}

void TstTranslation::serviceBackRefreshesOnce()
{
    m_service->setBaseUrl(closedBaseUrl());
    // The first pause is 100 ms and the longest 250 ms, short enough to watch the growth: 100,
    // then 200, and then 250 where doubling would give 400.
    m_service->setRetryPauses(100, 250);
    TranslationCache cache(m_dir->filePath(u"translations"_s));
    m_service->setCache(&cache);
    startHelper(u"fr"_s);
    TranslationHelper::setKeptTranslations(&cache);
    QSignalSpy notices(m_service.get(), &TranslationService::unavailable);

    captureStdout(m_dir->filePath(u"stdout.txt"_s), [&] {
        TranslationHelper::translate(u"menu_home"_s);
        QTRY_VERIFY(!m_service->isReachable());
        // Each failed retry doubles the pause, up to the longest.
        QTRY_COMPARE(m_service->retryPauseMs(), 200);
        QTRY_COMPARE(m_service->retryPauseMs(), 250);
    });
    // Several retries have failed by now, yet the outage was announced only once.
    QCOMPARE(notices.count(), 1);

    // The service comes back: the next retry finds it, and every view is refreshed once.
    QSignalSpy published(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged);
    // The return is played by giving the same service the fake server's address, so its pause and
    // retry state carry over from the outage.
    m_service->setBaseUrl(m_server->baseUrl());
    TranslationHelper::translate(u"menu_settings"_s);
    QTRY_VERIFY(m_service->isReachable());
    // Two changes are one rebuild.
    QTRY_COMPARE(published.count(), 2);
    // The retry's answer is kept; the refreshed lookups ask for the rest.
    QTRY_COMPARE(TranslationHelper::translate(u"menu_settings"_s), u"fr:Pengaturan"_s);
    // This label was first asked for during the outage. That it arrives now shows the failure did
    // not stay with the text.
    QTRY_COMPARE(TranslationHelper::translate(u"menu_home"_s), u"fr:Beranda"_s);
    QTest::qWait(100);
    QCOMPARE(notices.count(), 1);
    // The local cache is destroyed when this function returns, before cleanup() resets the
    // service, so the service has to let go of it here.
    m_service->setCache(nullptr);
}

// Runs the tests with a QCoreApplication, which gives the network and the timers their event loop
// without needing a display. The include below is required because the class with Q_OBJECT is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TstTranslation)
#include "tst_translation.moc"
