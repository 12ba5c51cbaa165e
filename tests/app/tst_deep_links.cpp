// The deep-link source: start arguments, the data folder's lock, the hand-over of later links over a
// local socket (also from a real second process, and from the real program started a second time), and
// the rules that pick an activity id out of a link.

#include "deep_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// The link most tests send. It is plain ASCII with nothing to percent-encode, so its toString()
// text and its encoded bytes are the same, and tests may compare either form.
const QUrl activityLink(u"numbara://open/activity?id=MA1011"_s);
// Ends with a newline because the server acts on complete lines only. The flood test trims that
// newline off again before it compares the received link.
const QByteArray sentinelLine = "numbara://test/sentinel\n";

// Child mode: the program's second start. Finds the instance holding the support directory and hands
// it the link from its arguments, as the program's start does: 0 handed over, 1 refused, 2 serving.
int secondStart(const QStringList &arguments)
{
    DeepLinks links;
    // The whole argument list goes to linkFromArguments(), with the mode switch and the folder
    // still in it, so both have to be passed over as no links. With no link behind them the result
    // is nullopt, which turns the start into a request for the window.
    const DeepLinks::Start start =
        links.startInstance(arguments.at(2), DeepLinks::linkFromArguments(arguments));
    QTextStream(stdout) << start.reason << Qt::endl;
    // Serving is reported as 2 and not as success: the parent already serves the folder, so a
    // child that ends up serving too has missed it. The tests that start this mode accept exit
    // code 0 alone.
    switch (start.role) {
    case DeepLinks::StartRole::HandedOver:
        return 0;
    case DeepLinks::StartRole::Refused:
        return 1;
    case DeepLinks::StartRole::Serving:
        break;
    }
    return 2;
}

// Child mode: serve the name until killed, so that the kill leaves the socket behind as a crash does.
int serveUntilKilled(const QString &name)
{
    DeepLinks links;
    if (!links.listen(name))
        return 2;
    // Printed only after listen() has succeeded, since the parent waits for this word before it
    // kills the child. Qt::endl also flushes. Without the flush the text would stay in the buffer
    // while exec() runs, and the parent would give up waiting.
    QTextStream(stdout) << "listening" << Qt::endl;
    return QCoreApplication::exec();
}

// Child mode: hold a data folder as the program does until killed, which leaves its lock behind.
int holdFolderUntilKilled(const QString &supportDir)
{
    DeepLinks links;
    // Any other role returns before the word "listening" is printed, so the parent's wait for
    // output fails at once when the child exits, instead of going on with a folder that nobody
    // holds.
    if (links.startInstance(supportDir, std::nullopt).role != DeepLinks::StartRole::Serving)
        return 2;
    QTextStream(stdout) << "listening" << Qt::endl;
    return QCoreApplication::exec();
}

// How the real program ended when started a second time.
struct ProgramRun {
    // These defaults are what a caller gets when the program could not be started at all: not
    // finished, exit code -1, no output. Callers check finished first, because the exit code means
    // something only after a normal end.
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Starts the real program on a data folder and waits for it to end, running this side's event loop
// meanwhile so that an instance served from this process can answer. A program that does not end
// (it opened a window of its own) is killed and counts as not finished.
ProgramRun runProgram(const QString &dataDir, const QStringList &arguments,
                      const QHash<QString, QString> &environment = {}, int timeoutMs = 30000)
{
    QProcess program;
    // Starting from this process's own environment passes on the XDG_RUNTIME_DIR that
    // initTestCase() set, so by default the program looks for sockets in the same private folder
    // as the instance served here.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"NUMBARA_DATA_DIR"_s, dataDir);
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // Applied after the fixed entries, so a caller can override them. A null value removes the
    // variable, while an empty but non-null string would set it to nothing, which is a different
    // case for the program.
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        if (it.value().isNull())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    program.setProcessEnvironment(env);
    // Both output streams end up in one buffer, so the tests find an error text whichever stream
    // the program wrote it to.
    program.setProcessChannelMode(QProcess::MergedChannels);
    QSignalSpy finished(&program, &QProcess::finished);
    // NUMBARA_BUILD_BIN_DIR has to be a string literal supplied by the build, because it is joined
    // to "/numbara" at compile time inside QStringLiteral.
    program.start(QStringLiteral(NUMBARA_BUILD_BIN_DIR "/numbara"), arguments);
    ProgramRun run;
    if (!program.waitForStarted())
        return run;
    // Waiting on the spy runs an event loop. A blocking waitForFinished() here would stop the
    // server that lives on this thread, and the program would wait for an answer that cannot come.
    // A crash also counts as not finished.
    run.finished = finished.wait(timeoutMs) && program.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        program.kill();
        // Waits for the killed process to be gone, so that the output read below is complete and
        // the QProcess is not destroyed while its child still runs.
        program.waitForFinished();
    }
    run.exitCode = program.exitCode();
    run.output = QString::fromUtf8(program.readAll());
    return run;
}

// Clients that connect and then say nothing, holding the server's connections.
std::vector<std::unique_ptr<QLocalSocket>> silentClients(const QString &address, int count)
{
    // The returned vector owns the connections: they stay open as long as the caller keeps it, and
    // close when it goes. Sockets cannot be copied or moved, hence the pointers. A failed
    // connection gives back an empty vector, which the caller notices by comparing the size with
    // the count it asked for.
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(address);
        // On Unix a connection succeeds as soon as the system has queued it for the listening
        // socket. The server, which runs on this same thread, has not accepted it by then, which
        // is why the event loop has to run after this loop.
        if (!clients.back()->waitForConnected(2000))
            return {};
    }
    // Let the server accept them before anyone else arrives.
    QTest::qWait(100);
    return clients;
}

// Expects a spy on linkReceived, whose first argument is the URL. toString() shows some
// percent-encoded characters decoded, a space for %20 for example, so this suits comparisons of
// links made of plain characters.
QStringList urlTexts(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts << arguments.at(0).toUrl().toString();
    return texts;
}

} // namespace

// Checks the deep-link source from both ends. A DeepLinks object in this process usually plays the
// running instance, and the later start is a second object, a child process of this same binary,
// or the real program. Qt Test runs the private slots in the order they are declared, calling each
// _data slot first to fill the rows of its test. The tests share the runtime folder set up in
// initTestCase(), and each takes a support directory of its own, so no test meets the socket or
// lock of another.
class TstDeepLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void socketName_data();
    void socketName();
    void linkFromArguments_data();
    void linkFromArguments();
    void activityIds_data();
    void activityIds();
    void handOverForm_data();
    void handOverForm();
    void initialLinkIsKept();

    void secondListenFailsAndForwardDelivers();
    void forwardWithoutServerFails();
    void nameIsFreedWhenTheServerGoes();
    void socketIsPrivateToTheUser();
    void socketWithoutARuntimeFolder_data();
    void socketWithoutARuntimeFolder();
    void staleSocketIsRecovered();
    void secondProcessForwardsItsLink();
    void secondStartWithoutALinkAsksForTheWindow();
    void connectionsAreCappedAndIdleOnesDropped();
    void serverComesBackAfterRunningOutOfDescriptors();
    void receivedLines_data();
    void receivedLines();
    void lineCutOffByDisconnectIsIgnored();
    void floodKeepsOnlyTheNewestLink();
    void linksOfOneConnectionArePaced();

    void folderLockIsTakenAndFreed();
    void staleLockIsTakenOver();
    void startsMeetWhateverThePath_data();
    void startsMeetWhateverThePath();
    void longLinkAtASecondStart_data();
    void longLinkAtASecondStart();
    void busyInstance_data();
    void busyInstance();
    void secondStartLetsTheWindowForward();
    void sessionClaimDecides_data();
    void sessionClaimDecides();

private:
    // A fresh socket name for one test, from a support directory of its own.
    QString freshName();
    // A fresh support directory for one test; empty when it could not be made.
    QString freshDir();

    // Sockets live in a private folder of this run, apart from other runs and from real instances.
    QTemporaryDir _runtimeDir;
    // QTemporaryDir deletes its folder when destroyed, so the objects behind freshName() and
    // freshDir() are kept here until the test object goes. Otherwise a test would work on a folder
    // that no longer exists.
    std::vector<std::unique_ptr<QTemporaryDir>> _supportDirs;
};

void TstDeepLinks::initTestCase()
{
    // A failure in initTestCase() makes Qt Test leave out the other tests, so none of them falls
    // back to the user's real runtime folder.
    QVERIFY(_runtimeDir.isValid());
    // Changes the environment of this process and of the children started from it. Server and
    // sender work out the socket address separately, so they meet only while both see the same
    // value.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(_runtimeDir.path()));
}

QString TstDeepLinks::freshName()
{
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return {};
    // Taken before the move below, which leaves dir null. An empty name is the sign of failure.
    const QString name = DeepLinks::socketName(dir->path());
    _supportDirs.push_back(std::move(dir));
    return name;
}

QString TstDeepLinks::freshDir()
{
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return {};
    const QString path = dir->path();
    _supportDirs.push_back(std::move(dir));
    return path;
}

// The paths are relative to a base folder the test makes. There link-a points to the folder a and
// link-base to the base itself, so "link-base/a/a" is the same folder as "a/a", while "a/a" is a
// different one from "a".
void TstDeepLinks::socketName_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("one folder, asked twice") << u"a"_s << u"a"_s << true;
    QTest::newRow("trailing slash") << u"a"_s << u"a/"_s << true;
    QTest::newRow("dot segments") << u"a"_s << u"b/../a"_s << true;
    QTest::newRow("two folders") << u"a"_s << u"b"_s << false;
    QTest::newRow("nested folder") << u"a"_s << u"a/a"_s << false;
    QTest::newRow("through a symbolic link") << u"a"_s << u"link-a"_s << true;
    QTest::newRow("below a linked folder") << u"a/a"_s << u"link-base/a/a"_s << true;
    QTest::newRow("link to another folder") << u"b"_s << u"link-a"_s << false;
}

void TstDeepLinks::socketName()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // Creates the folders the rows name, so that paths such as "b/../a" lead through folders that
    // exist.
    QVERIFY(QDir(base.path()).mkpath(u"a/a"_s));
    QVERIFY(QDir(base.path()).mkpath(u"b"_s));
    // Links are made only for the rows that use them. Where the system cannot make them, the skip
    // ends that row alone and the plain path rows still run.
    if ((first + second).contains(u"link-"_s)) {
        if (!QFile::link(base.filePath(u"a"_s), base.filePath(u"link-a"_s)) ||
            !QFile::link(base.path(), base.filePath(u"link-base"_s)))
            QSKIP("symbolic links cannot be made here");
    }

    const QString firstName = DeepLinks::socketName(base.filePath(first));
    const QString secondName = DeepLinks::socketName(base.filePath(second));
    // Compares the equality with the expected flag, so it works in both directions: one folder
    // must give one name whatever its spelling, and two folders must not share a name.
    QCOMPARE(firstName == secondName, same);
    // Safe as a socket file name and as a Windows pipe name.
    static const QRegularExpression form(u"^numbara-[0-9a-f]{24}$"_s);
    // The form is the 8 characters of "numbara-" and 24 lower-case hex digits, 32 in all, however
    // long the folder's path is. The fixed length matters on Unix, where the whole socket path has
    // to fit into a small fixed array.
    QVERIFY2(form.match(firstName).hasMatch(), qPrintable(firstName));
    QVERIFY2(form.match(secondName).hasMatch(), qPrintable(secondName));
}

void TstDeepLinks::linkFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // empty: no link

    const QString program = u"/usr/bin/numbara"_s;
    QTest::newRow("no arguments") << QStringList{program} << QString();
    QTest::newRow("plain file") << QStringList{program, u"/home/ani/notes.txt"_s} << QString();
    QTest::newRow("relative file") << QStringList{program, u"notes.txt"_s} << QString();
    // Read as a URL, "C:" looks like a scheme. A rule that took anything with a scheme would hand
    // over this file path as a link.
    QTest::newRow("windows drive path") << QStringList{program, u"C:\\Users\\ani\\notes.txt"_s} << QString();
    QTest::newRow("numbara link") << QStringList{program, u"numbara://open/activity?id=MA1011"_s}
                                  << u"numbara://open/activity?id=MA1011"_s;
    QTest::newRow("https link") << QStringList{program, u"https://example.org/activity?id=MA1011"_s}
                                << u"https://example.org/activity?id=MA1011"_s;
    QTest::newRow("link after a file and an option")
        << QStringList{program, u"--verbose"_s, u"notes.txt"_s, u"numbara://open/activity?id=MB2031"_s}
        << u"numbara://open/activity?id=MB2031"_s;
    QTest::newRow("first of two links")
        << QStringList{program, u"numbara://open/activity?id=A"_s, u"numbara://open/activity?id=B"_s}
        << u"numbara://open/activity?id=A"_s;
    // The only argument here is a well-formed link in the place of the program's name, so the
    // search has to begin at the second argument.
    QTest::newRow("program name is never the link")
        << QStringList{u"numbara://open/activity?id=A"_s} << QString();
}

void TstDeepLinks::linkFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const std::optional<QUrl> link = DeepLinks::linkFromArguments(arguments);
    // An empty expected text stands for no link at all. The conditional in the message keeps it
    // from reading the optional when there is nothing in it.
    if (expected.isEmpty()) {
        QVERIFY2(!link, qPrintable(link ? link->toString() : QString()));
    } else {
        QVERIFY(link);
        QCOMPARE(*link, QUrl(expected));
    }
}

// Each row pins two separate answers. Whether a link is an activity link depends on the path
// alone, and the id comes from the query. A link can therefore be an activity link with an empty
// id, while an id on a link without the activity path is not given out.
void TstDeepLinks::activityIds_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("isActivity");
    QTest::addColumn<QString>("id");

    QTest::newRow("plain") << u"numbara://open/activity?id=MA1011"_s << true << u"MA1011"_s;
    QTest::newRow("id in other letter case as written")
        << u"numbara://open/activity?id=ma1011"_s << true << u"ma1011"_s;
    QTest::newRow("https link") << u"https://example.org/activity?id=MA1011"_s << true << u"MA1011"_s;
    QTest::newRow("activity in the middle of the path")
        << u"https://example.org/app/activity/show?id=MA1011"_s << true << u"MA1011"_s;
    QTest::newRow("letters right after activity")
        << u"numbara://open/activityfoo?id=MA1011"_s << true << u"MA1011"_s;
    QTest::newRow("id among other parameters")
        << u"numbara://open/activity?lang=en&id=MA1011&x=1"_s << true << u"MA1011"_s;
    // The query has to be split into its parameters before the id is decoded. The %26 stands for
    // an ampersand inside the id; decoded first, it would end the id after "MA 1011".
    QTest::newRow("percent-encoded id")
        << u"numbara://open/activity?id=MA%201011%26x"_s << true << u"MA 1011&x"_s;
    QTest::newRow("no activity in the path") << u"numbara://open/lesson?id=MA1011"_s << false << QString();
    QTest::newRow("activity in other letter case")
        << u"numbara://open/Activity?id=MA1011"_s << false << QString();
    // In this link "activity" stands where the host belongs and the path is empty, so a search
    // through the whole link text would wrongly accept it.
    QTest::newRow("activity only as host") << u"numbara://activity?id=MA1011"_s << false << QString();
    QTest::newRow("activity only in the query")
        << u"numbara://open/x?page=/activity&id=MA1011"_s << false << QString();
    // A missing id, an empty one and a missing query all give an empty string. QCOMPARE treats a
    // null and an empty QString as equal, so the rows do not tell these cases apart.
    QTest::newRow("missing id") << u"numbara://open/activity?name=MA1011"_s << true << QString();
    QTest::newRow("empty id") << u"numbara://open/activity?id="_s << true << QString();
    QTest::newRow("no query") << u"numbara://open/activity"_s << true << QString();
}

void TstDeepLinks::activityIds()
{
    QFETCH(QString, link);
    QFETCH(bool, isActivity);
    QFETCH(QString, id);
    const QUrl url(link);
    QVERIFY(url.isValid());
    QCOMPARE(DeepLinks::isActivityLink(url), isActivity);
    QCOMPARE(DeepLinks::activityIdFromLink(url), id);
}

void TstDeepLinks::handOverForm_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected"); // empty: cannot be handed over

    // The padding is longer than the bound by itself, so each link it is added to is too long to
    // be sent whole.
    const QString padding = u"&pad="_s + QString(DeepLinks::maxLineBytes, u'x');
    const QString atBound = u"numbara://open/activity?id=MA1011&pad="_s;
    // Fills the link up to exactly the bound. The text before the padding has 38 characters, so a
    // bound of 8192 leaves 8154 of padding. One byte more and the link would have to be shortened.
    const QString fitting = atBound + QString(DeepLinks::maxLineBytes - atBound.size(), u'x');
    QTest::newRow("short link as it is")
        << u"https://example.org/activity?id=MA1011"_s << u"https://example.org/activity?id=MA1011"_s;
    QTest::newRow("link at the bound as it is") << fitting << fitting;
    QTest::newRow("long link cut to its id")
        << u"https://example.org/activity?id=MA1011"_s + padding << u"numbara://open/activity?id=MA1011"_s;
    // Shortening decodes the id and encodes it again. This id reads a&b=c%25+d eé, so the
    // ampersand, the equals sign and the percent sign must come out encoded, and the bare plus
    // becomes %2B. A percent sign left bare would make the receiver decode %25 once more and get
    // another id.
    QTest::newRow("long link with an id of many signs")
        << u"numbara://open/activity?id=a%26b%3Dc%2525+d%20e%C3%A9"_s + padding
        << u"numbara://open/activity?id=a%26b%3Dc%2525%2Bd%20e%C3%A9"_s;
    // The id alone is over the bound, so there is no short form. The link is refused rather than
    // cut, since a cut id would name a different activity.
    QTest::newRow("long id") << u"numbara://open/activity?id="_s + QString(DeepLinks::maxLineBytes, u'A')
                             << QString();
    QTest::newRow("long link without an activity")
        << u"numbara://open/lesson?id=MA1011"_s + padding << QString();
    QTest::newRow("long activity link without an id")
        << u"numbara://open/activity?x=1"_s + padding << QString();
}

void TstDeepLinks::handOverForm()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);
    const QUrl url(link);
    QVERIFY(url.isValid());
    const std::optional<QUrl> form = DeepLinks::handOverForm(url);
    if (expected.isEmpty()) {
        QVERIFY2(!form, qPrintable(form ? form->toString() : QString()));
        return;
    }
    QVERIFY(form);
    // Compares the encoded bytes, because those are what count against the line limit. Two links
    // that look alike when printed can differ in their encoding.
    QCOMPARE(form->toEncoded(), expected.toUtf8());
    QVERIFY(form->toEncoded().size() <= DeepLinks::maxLineBytes);
    // The receiver reads the same activity out of it as out of the whole link.
    const QUrl received(QString::fromUtf8(form->toEncoded()), QUrl::StrictMode);
    QCOMPARE(DeepLinks::activityIdFromLink(received), DeepLinks::activityIdFromLink(url));
}

void TstDeepLinks::initialLinkIsKept()
{
    DeepLinks links;
    QVERIFY(!links.initialLink());
    links.setInitialLink(activityLink);
    // Asked again by every new dashboard: reading does not use it up.
    QCOMPARE(links.initialLink(), std::optional<QUrl>(activityLink));
    QCOMPARE(links.initialLink(), std::optional<QUrl>(activityLink));
    // Setting nullopt clears the kept link; it does not mean that the old one stays.
    links.setInitialLink(std::nullopt);
    QVERIFY(!links.initialLink());
}

void TstDeepLinks::secondListenFailsAndForwardDelivers()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks first;
    DeepLinks second;
    QVERIFY(first.listen(name));
    QVERIFY(first.isListening());
    QVERIFY(!second.listen(name));
    QVERIFY(!second.isListening());

    QSignalSpy received(&first, &DeepLinks::linkReceived);
    QSignalSpy receivedBySecond(&second, &DeepLinks::linkReceived);
    // Sender and receiver share this thread, so whatever part of the delivery is still open when
    // forward() returns is finished by the event loop that QTRY_COMPARE runs while it retries.
    QVERIFY(DeepLinks::forward(name, activityLink));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toUrl(), activityLink);
    // The refused object did not take the name over.
    QVERIFY(!second.listen(name));
    QCOMPARE(receivedBySecond.count(), 0);
}

void TstDeepLinks::forwardWithoutServerFails()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    // The last argument limits the wait to 500 ms. With nobody behind the name the call has to
    // come back with false, which is how a caller learns that there is no instance to hand over
    // to.
    QVERIFY(!DeepLinks::forward(name, activityLink, 500));
    // A link too long for the receiver to take is refused before anything is sent.
    DeepLinks server;
    QVERIFY(server.listen(name));
    // A server is listening this time, so the refusal can come only from the length. forward()
    // does not shorten a link itself; that is the work of handOverForm().
    const QUrl tooLong(u"numbara://open/activity?id="_s + QString(DeepLinks::maxLineBytes, u'A'));
    QVERIFY(!DeepLinks::forward(name, tooLong, 500));
}

void TstDeepLinks::nameIsFreedWhenTheServerGoes()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    {
        // The scope ends the first server before the next one starts. Its destructor has to free
        // the name, since a second listen() is refused while the name is served.
        DeepLinks first;
        QVERIFY(first.listen(name));
    }
    DeepLinks next;
    QVERIFY(next.listen(name));
    QSignalSpy received(&next, &DeepLinks::linkReceived);
    QVERIFY(DeepLinks::forward(name, activityLink));
    QTRY_COMPARE(received.count(), 1);
}

void TstDeepLinks::socketIsPrivateToTheUser()
{
#ifdef Q_OS_UNIX
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks server;
    QVERIFY(server.listen(name));
    const QString address = DeepLinks::serverAddress(name);
    // The socket must lie directly in the private folder of this run. That also shows that the
    // variable set in initTestCase() is the one the address is built from.
    QCOMPARE(QFileInfo(address).absolutePath(), QFileInfo(_runtimeDir.path()).absoluteFilePath());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Only the bits of group and others are compared, whatever the owner has. On Linux connecting
    // to a socket file needs write permission on it, so other ordinary users cannot send links.
    QCOMPARE(QFileInfo(address).permissions() & others, QFile::Permissions());
#else
    QSKIP("The pipe's access list is set by Qt; there is no file to inspect.");
#endif
}

void TstDeepLinks::socketWithoutARuntimeFolder_data()
{
    QTest::addColumn<QString>("before"); // what lies at the user's folder in the temporary folder
    QTest::addColumn<bool>("listens");
    QTest::newRow("nothing: made, for the user alone") << u"nothing"_s << true;
    QTest::newRow("the user's own, open to others: closed") << u"open folder"_s << true;
    QTest::newRow("a link to another folder: not used") << u"link"_s << false;
    QTest::newRow("a file: not used") << u"file"_s << false;
}

// Without XDG_RUNTIME_DIR (a session without a login manager, sudo, cron) the socket still goes into a
// folder only the user may enter, never straight into the shared temporary folder.
void TstDeepLinks::socketWithoutARuntimeFolder()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, before);
    QFETCH(bool, listens);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // Made before TMPDIR is changed, so it lies outside the temporary folder under test. It is the
    // target of the link in the "link" row.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    // Set up before the first change, so the environment is put back even when a check below
    // returns early. Without it later tests and their children would run without the private
    // runtime folder. XDG_RUNTIME_DIR is known to be set, but TMPDIR may not have been, and an
    // empty value is not the same as an unset one.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        if (savedTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemp);
    });
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // The expected folder carries the user's number: for user 1000 it is "numbara-1000" inside the
    // temporary folder. Two users who share that folder therefore do not collide.
    const QString folder = QDir(temp.path()).filePath(u"numbara-"_s + QString::number(::getuid()));
    if (before == u"open folder"_s) {
        QVERIFY(QDir().mkpath(folder));
        // Qt's permission flags use one hex digit each for owner, user, group and others, and 7 is
        // read, write and execute. The folder therefore starts out open to everybody, and listen()
        // has to close it.
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
    } else if (before == u"link"_s) {
        QVERIFY(QFile::link(elsewhere.path(), folder));
    } else if (before == u"file"_s) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const QString name = freshName();
    const QString address = DeepLinks::serverAddress(name);
    // Holds for each row, also for those where listening fails. The address is worked out from the
    // names alone, and what lies at that place is judged only by listen().
    QCOMPARE(address, folder + u'/' + name);
    DeepLinks server;
    QCOMPARE(server.listen(name), listens);
    // In the "link" row this shows that refusing happened before anything was written: neither a
    // socket nor any other file was made in the folder the link points to.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    if (listens) {
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        const QFileInfo info(folder);
        // isDir() follows a link, so a link to a folder would pass that test. Asking isSymLink()
        // as well makes sure the folder is a real one.
        QVERIFY(info.isDir() && !info.isSymLink());
        QCOMPARE(info.permissions() & others, QFile::Permissions());
        QSignalSpy received(&server, &DeepLinks::linkReceived);
        QVERIFY(DeepLinks::forward(name, activityLink));
        QTRY_COMPARE(received.count(), 1);
    }
#else
    QSKIP("Windows has no runtime folder: the pipe's name is its address.");
#endif
}

void TstDeepLinks::staleSocketIsRecovered()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    QProcess crashed;
    crashed.start(QCoreApplication::applicationFilePath(), {u"--serve-until-killed"_s, name});
    QVERIFY(crashed.waitForStarted());
    // The child's word may take several reads to arrive, so this loops. waitForReadyRead() also
    // fails when the child ends, so a child that could not listen stops the test at once and not
    // after ten seconds.
    while (!crashed.readAllStandardOutput().contains("listening"))
        QVERIFY2(crashed.waitForReadyRead(10000), "the serving child did not start");
    // On Unix this is a signal the child cannot catch, so no destructor runs there and its socket
    // file stays behind.
    crashed.kill();
    QVERIFY(crashed.waitForFinished());
#ifdef Q_OS_UNIX
    // The fixture: a socket file that nobody serves any more.
    QVERIFY(QFileInfo::exists(DeepLinks::serverAddress(name)));
#endif
    // The socket file exists but nobody accepts on it, so the hand-over has to fail. A file that
    // is present does not prove that an instance is running.
    QVERIFY(!DeepLinks::forward(name, activityLink, 500));

    DeepLinks recovered;
    // On Unix a socket cannot be bound to a path that already exists, so listen() has to recognise
    // the leftover and clear it away. It must not do that to a socket that is still served, which
    // secondListenFailsAndForwardDelivers() checks.
    QVERIFY(recovered.listen(name));
    QSignalSpy received(&recovered, &DeepLinks::linkReceived);
    QVERIFY(DeepLinks::forward(name, activityLink));
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toUrl(), activityLink);
}

void TstDeepLinks::secondProcessForwardsItsLink()
{
    QTemporaryDir supportDir;
    QVERIFY(supportDir.isValid());
    DeepLinks first;
    QCOMPARE(first.startInstance(supportDir.path(), std::nullopt).role, DeepLinks::StartRole::Serving);
    QSignalSpy received(&first, &DeepLinks::linkReceived);

    // The encoded space tests the whole way: through the command line, the child's parsing, the
    // line on the socket and the parsing here. It has to stay %20 until the id is read, where it
    // becomes "MB2031 b". Decoded early, it would put a bare space into the line, and such a line
    // is refused.
    const QUrl link(u"numbara://open/activity?id=MB2031%20b"_s);
    QProcess second;
    QSignalSpy finished(&second, &QProcess::finished);
    second.start(QCoreApplication::applicationFilePath(),
                 {u"--second-start"_s, supportDir.path(), QString::fromUtf8(link.toEncoded())});
    QVERIFY(second.waitForStarted());
    // Waiting on the spy keeps this side's event loop running, so the link is taken in meanwhile.
    QVERIFY(finished.wait(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toUrl(), link);
    QCOMPARE(DeepLinks::activityIdFromLink(received.at(0).at(0).toUrl()), u"MB2031 b"_s);
}

void TstDeepLinks::secondStartWithoutALinkAsksForTheWindow()
{
    QTemporaryDir supportDir;
    QVERIFY(supportDir.isValid());
    // Served without the folder's lock, as an earlier version of the program does: the start still
    // finds it by the folder's socket name and hands over instead of opening a window of its own.
    DeepLinks first;
    QVERIFY(first.listen(DeepLinks::socketName(supportDir.path())));
    QSignalSpy activated(&first, &DeepLinks::activateRequested);
    QSignalSpy received(&first, &DeepLinks::linkReceived);
    QProcess second;
    QSignalSpy finished(&second, &QProcess::finished);
    // No link follows the folder, so the child hands over a request for the window. The checks
    // below expect that to arrive as its own signal and not as an empty link.
    second.start(QCoreApplication::applicationFilePath(), {u"--second-start"_s, supportDir.path()});
    QVERIFY(second.waitForStarted());
    QVERIFY(finished.wait(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(received.count(), 0);
}

void TstDeepLinks::connectionsAreCappedAndIdleOnesDropped()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks server;
    QVERIFY(server.listen(name));
    // The first value is how long a silent connection may stay, here 1500 ms. The second is how
    // long the server waits before it listens again after it failed to accept, which plays no part
    // in this test.
    server.setTimings(1500, 2000);
    QSignalSpy received(&server, &DeepLinks::linkReceived);
    // Clients that connect and then say nothing.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < DeepLinks::maxConnections + 2; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(DeepLinks::serverAddress(name));
        QVERIFY(silent.back()->waitForConnected(2000));
    }
    // Those beyond the cap are closed at once, the others once they have been idle long enough.
    QTRY_VERIFY_WITH_TIMEOUT(silent.back()->state() == QLocalSocket::UnconnectedState, 1000);
    QCOMPARE(silent.front()->state(), QLocalSocket::ConnectedState);
    QTRY_VERIFY_WITH_TIMEOUT(silent.front()->state() == QLocalSocket::UnconnectedState, 5000);
    // And the server still takes links.
    QVERIFY(DeepLinks::forward(name, activityLink));
    QTRY_COMPARE(received.count(), 1);
}

void TstDeepLinks::serverComesBackAfterRunningOutOfDescriptors()
{
#ifdef Q_OS_UNIX
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks server;
    QVERIFY(server.listen(name));
    // With a minute before the server may listen again, it surely still counts as stopped when the
    // test looks. The wait is shortened further down.
    server.setTimings(5000, 60000);
    QSignalSpy received(&server, &DeepLinks::linkReceived);

    // Leave a few descriptors only, fill them with connections the server has not accepted yet, and
    // let it try to accept them.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    int highest = 0;
    // Finds the highest descriptor number in use. Open sockets and pipes show up here as links to
    // names that are no files, and QDir::System is what makes the listing include them.
    for (const QFileInfo &entry : QDir(u"/proc/self/fd"_s).entryInfoList(QDir::Files | QDir::System))
        highest = qMax(highest, entry.fileName().toInt());
    rlimit tight = saved;
    // The limit is one above the highest number allowed. If 20 is the highest in use, the limit
    // becomes 26 and the numbers 21 to 25 stay free, besides any gaps below. Only the soft limit
    // changes, so it can be raised again afterwards without special rights.
    tight.rlim_cur = rlim_t(highest + 6);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> clients;
    // The loop is meant to end when socket() finds no free descriptor; 4096 is just an upper stop.
    // The sockets do not block, because the server shares this thread and cannot accept anything
    // while the loop runs, so a full queue would otherwise hang the test.
    for (int i = 0; i < 4096; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0)
            break;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(DeepLinks::serverAddress(name));
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        // Kept open on purpose: as long as these hold the last descriptors, the server has none
        // left for accepting a connection.
        clients.push_back(fd);
    }
    // The server could not accept them and stopped listening.
    QTRY_VERIFY(!server.isListening());
    for (const int fd : clients)
        ::close(fd);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);

    // It listens again, and links reach it.
    server.setTimings(5000, 50);
    QTRY_VERIFY(server.isListening());
    QVERIFY(DeepLinks::forward(name, activityLink));
    QTRY_COMPARE(received.count(), 1);
#else
    QSKIP("descriptor limits are a Unix matter");
#endif
}

void TstDeepLinks::receivedLines_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("expected");

    const QByteArray link = "numbara://open/activity?id=MA1011";
    const QString linkText = QString::fromUtf8(link);
    const QByteArray prefix = "https://example.org/activity?id=";
    // A line of exactly the permitted length. The newline is added separately and does not count,
    // so this line is taken, while the same line with one more "A" is dropped.
    const QByteArray atBound = prefix + QByteArray(DeepLinks::maxLineBytes - prefix.size(), 'A');

    QTest::newRow("one line") << QByteArrayList{link + '\n'} << QStringList{linkText};
    QTest::newRow("line split over reads")
        << QByteArrayList{link.left(10), link.mid(10, 12), link.mid(22) + '\n'} << QStringList{linkText};
    QTest::newRow("two lines in one read") << QByteArrayList{link + "\nhttps://example.org/activity?id=X\n"}
                                           << QStringList{linkText, u"https://example.org/activity?id=X"_s};
    QTest::newRow("carriage return before the newline")
        << QByteArrayList{link + "\r\n"} << QStringList{linkText};
    // Six lines are refused and the seventh is taken, so the test counts six "no" and one "ok".
    // The empty line gets an answer too, and the bare space in "A B" makes that line invalid,
    // since the text is not repaired.
    QTest::newRow("garbage lines are ignored")
        << QByteArrayList{"hello world\n", "/home/ani/notes.txt\n", "\n",
                          "::::\n",        "C:\\x.txt\n",           "numbara://open/activity?id=A B\n",
                          link + '\n'}
        << QStringList{linkText};
    // These two bytes cannot occur in UTF-8. Decoded leniently they would turn into replacement
    // characters, and the server would give out a link that nobody sent.
    QTest::newRow("invalid UTF-8 is ignored")
        << QByteArrayList{"numbara://open/activity?id=\xff\xfe\n", link + '\n'} << QStringList{linkText};
    QTest::newRow("line at the bound")
        << QByteArrayList{atBound + '\n'} << QStringList{QString::fromUtf8(atBound)};
    QTest::newRow("line over the bound is dropped")
        << QByteArrayList{atBound + "A\n", link + '\n'} << QStringList{linkText};
    // Once a line has passed the bound, everything up to its newline has to be skipped. If the
    // server only emptied its buffer, the rest of the line would look like a fresh link. The
    // "?evil" ending tells that wrong link apart from the real one that follows.
    QTest::newRow("tail of an over-long line is no link")
        << QByteArrayList{QByteArray(9000, 'x') + link + "?evil\n", link + '\n'} << QStringList{linkText};
    // With a bound of 8192 the first 5000 bytes still fit and the second 5000 go over it. The
    // server therefore has to remember across reads that it is in the middle of a dropped line.
    QTest::newRow("over-long line in pieces")
        << QByteArrayList{QByteArray(5000, 'x'), QByteArray(5000, 'x'), link + "?evil\n", link + '\n'}
        << QStringList{linkText};
}

void TstDeepLinks::receivedLines()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, expected);
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks server;
    QVERIFY(server.listen(name));
    // Each read's newest link is given out at once, so that what was taken can be seen.
    server.setLinkInterval(0);
    QSignalSpy received(&server, &DeepLinks::linkReceived);

    QLocalSocket client;
    client.connectToServer(DeepLinks::serverAddress(name));
    QVERIFY(client.waitForConnected(2000));
    // Counts the newlines sent, which is also the number of answers to expect, because refused
    // lines are answered as well.
    qsizetype lines = 0;
    for (const QByteArray &chunk : chunks) {
        lines += chunk.count('\n');
        client.write(chunk);
        while (client.bytesToWrite() > 0)
            QVERIFY(client.waitForBytesWritten(2000));
        // Let the server read what has arrived so far, so that lines really come in pieces.
        QTest::qWait(10);
    }
    // Every complete line is answered, in order: all has been read once the last answer is here.
    QByteArray answered;
    QTRY_VERIFY((answered += client.readAll()).count('\n') >= lines);
    // The text ends with a newline, so splitting leaves an empty last piece: "ok\nno\n" becomes
    // "ok", "no" and "". That piece is no answer and is removed.
    QByteArrayList answers = answered.split('\n');
    answers.removeLast();
    QCOMPARE(answers.count("ok"), expected.size());
    QCOMPARE(answers.count("ok") + answers.count("no"), lines);
    // What was given out are taken links in their order, the newest last.
    const QStringList texts = urlTexts(received);
    // Walks through both lists together, because links that arrive in one read may be replaced by
    // the newest of them. If A and X were expected and only X came out, the walk steps over A and
    // matches X. A link out of order, given twice or not expected runs past the end and fails.
    qsizetype next = 0;
    for (const QString &text : texts) {
        while (next < expected.size() && expected.at(next) != text)
            ++next;
        QVERIFY2(next < expected.size(), qPrintable(text));
        ++next;
    }
    // Older links may be left out but the newest may not, so the last one given out has to be the
    // last one expected.
    QCOMPARE(texts.isEmpty() ? QString() : texts.last(), expected.isEmpty() ? QString() : expected.last());
}

void TstDeepLinks::lineCutOffByDisconnectIsIgnored()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks server;
    QVERIFY(server.listen(name));
    QSignalSpy received(&server, &DeepLinks::linkReceived);

    QLocalSocket client;
    client.connectToServer(DeepLinks::serverAddress(name));
    QVERIFY(client.waitForConnected(2000));
    // The second line lacks its newline and stops at "MA10". It would parse as a link to a
    // different activity, so the missing newline is the only sign that it is incomplete.
    client.write("numbara://open/activity?id=MA1011\nnumbara://open/activity?id=MA10");
    QVERIFY(client.waitForBytesWritten(2000));
    client.disconnectFromServer();
    // The complete line arrives; the cut one, though a valid URL, never does.
    QTRY_COMPARE(received.count(), 1);
    // Gives a wrongly accepted second link time to show up; the count of one above could be
    // reached before it.
    QTest::qWait(200);
    QCOMPARE(urlTexts(received), QStringList(activityLink.toString()));
}

void TstDeepLinks::floodKeepsOnlyTheNewestLink()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks server;
    QVERIFY(server.listen(name));
    // No link of the flood is due again while it lasts: what it leaves is what waits at its end.
    server.setLinkInterval(600000);
    QSignalSpy received(&server, &DeepLinks::linkReceived);
    QSignalSpy activated(&server, &DeepLinks::activateRequested);

    QByteArray flood;
    for (int i = 0; i < 5000; ++i) {
        flood += "numbara://open/activity?id=F" + QByteArray::number(i) + '\n';
        // Puts 50 window requests among the links, after numbers 0, 100 and so on up to 4900. Each
        // is followed by at least one newer link, and the check at the end expects none of them to
        // come out.
        if (i % 100 == 0)
            flood += "activate\n";
    }
    flood += sentinelLine;
    QLocalSocket client;
    client.connectToServer(DeepLinks::serverAddress(name));
    QVERIFY(client.waitForConnected(2000));
    client.write(flood);
    // While the flood is read (and its answers are never read), another start still gets through.
    QVERIFY(DeepLinks::forward(name, activityLink, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(client.bytesToWrite() == 0, 30000);
    // With an interval of ten minutes, the end of the connection is what gives out the waiting
    // link. The sentinel was sent last, so its arrival also proves that the whole flood has been
    // read.
    client.disconnectFromServer();

    const QString sentinel = QString::fromUtf8(sentinelLine.trimmed());
    QTRY_VERIFY(!received.isEmpty() && received.last().at(0).toUrl().toString() == sentinel);
    QStringList texts = urlTexts(received);
    // removeAll() returns how many it removed, so the other start's link came exactly once. It was
    // neither replaced by the flood nor held back by the flood's interval, because links are paced
    // for each connection separately.
    QCOMPARE(texts.removeAll(activityLink.toString()), 1);
    // At most the newest of the first read, and the newest of all at the end.
    QVERIFY2(texts.size() <= 2, qPrintable(texts.join(u' ')));
    QCOMPARE(activated.count(), 0);
}

void TstDeepLinks::linksOfOneConnectionArePaced()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks server;
    QVERIFY(server.listen(name));
    QSignalSpy received(&server, &DeepLinks::linkReceived);
    // The test macros return from the function they stand in, so this lambda returns nothing. A
    // failed check leaves only the lambda and marks the test as failed, while the test itself runs
    // on.
    const auto sendAndAwaitAnswer = [](QLocalSocket &client, const QByteArray &line) {
        client.write(line + '\n');
        QByteArray answer;
        QTRY_VERIFY((answer += client.readAll()).contains('\n'));
        QCOMPARE(answer, QByteArray("ok\n"));
    };

    // A link that comes before its connection's interval is over waits, and a newer one replaces it;
    // the one waiting when the connection ends is given out then.
    server.setLinkInterval(600000);
    {
        QLocalSocket client;
        client.connectToServer(DeepLinks::serverAddress(name));
        QVERIFY(client.waitForConnected(2000));
        sendAndAwaitAnswer(client, "numbara://open/activity?id=A");
        QCOMPARE(urlTexts(received), QStringList{u"numbara://open/activity?id=A"_s});
        // The answer "ok" says that the line was taken as a link, not that it was given out. B
        // gets its "ok" too, although C replaces it before it is ever seen.
        sendAndAwaitAnswer(client, "numbara://open/activity?id=B");
        sendAndAwaitAnswer(client, "numbara://open/activity?id=C");
        QCOMPARE(received.count(), 1);
        client.disconnectFromServer();
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(urlTexts(received).last(), u"numbara://open/activity?id=C"_s);
    }

    // On a connection that stays, the waiting link is given out once the interval is over.
    server.setLinkInterval(200);
    QLocalSocket client;
    client.connectToServer(DeepLinks::serverAddress(name));
    QVERIFY(client.waitForConnected(2000));
    sendAndAwaitAnswer(client, "numbara://open/activity?id=D");
    sendAndAwaitAnswer(client, "numbara://open/activity?id=E");
    // The spy has kept its entries from the first part, so A, C, D and E make four, and mid(2)
    // leaves the two of this connection.
    QTRY_COMPARE(received.count(), 4);
    QCOMPARE(urlTexts(received).mid(2),
             (QStringList{u"numbara://open/activity?id=D"_s, u"numbara://open/activity?id=E"_s}));
    // The client is still connected, so E was given out because its interval ended and not because
    // the connection did.
    QCOMPARE(client.state(), QLocalSocket::ConnectedState);
}

void TstDeepLinks::folderLockIsTakenAndFreed()
{
    const QString dir = freshDir();
    QVERIFY(!dir.isEmpty());
    {
        DeepLinks first;
        const DeepLinks::Start start = first.startInstance(dir, std::nullopt);
        QCOMPARE(start.role, DeepLinks::StartRole::Serving);
        QCOMPARE(start.reason, QString());
        QVERIFY(QFileInfo::exists(DeepLinks::lockFilePath(dir)));
        QFile address(DeepLinks::addressFilePath(dir));
        QVERIFY(address.open(QIODevice::ReadOnly));
        // The file holds the full address of the server. A start with another XDG_RUNTIME_DIR
        // would work out a different address by itself, so the one written in the data folder is
        // what tells it where this instance really listens.
        QCOMPARE(QString::fromUtf8(address.readAll()).trimmed(),
                 DeepLinks::serverAddress(DeepLinks::socketName(dir)));
        QSignalSpy received(&first, &DeepLinks::linkReceived);

        // A second start finds the lock taken and hands over; it never serves.
        DeepLinks second;
        const DeepLinks::Start next = second.startInstance(dir, activityLink);
        QCOMPARE(next.role, DeepLinks::StartRole::HandedOver);
        QVERIFY(!second.isListening());
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toUrl(), activityLink);
    }
    // The instance has ended: its files have gone, and the next start serves.
    QVERIFY(!QFileInfo::exists(DeepLinks::lockFilePath(dir)));
    QVERIFY(!QFileInfo::exists(DeepLinks::addressFilePath(dir)));
    DeepLinks next;
    QCOMPARE(next.startInstance(dir, std::nullopt).role, DeepLinks::StartRole::Serving);
}

void TstDeepLinks::staleLockIsTakenOver()
{
    const QString dir = freshDir();
    QVERIFY(!dir.isEmpty());
    QProcess crashed;
    crashed.start(QCoreApplication::applicationFilePath(), {u"--hold-folder-until-killed"_s, dir});
    QVERIFY(crashed.waitForStarted());
    while (!crashed.readAllStandardOutput().contains("listening"))
        QVERIFY2(crashed.waitForReadyRead(10000), "the serving child did not start");
    crashed.kill();
    QVERIFY(crashed.waitForFinished());
    // The fixture: a lock and an address that nobody stands behind any more.
    QVERIFY(QFileInfo::exists(DeepLinks::lockFilePath(dir)));
    QVERIFY(QFileInfo::exists(DeepLinks::addressFilePath(dir)));

    DeepLinks recovered;
    // The 2000 ms limit means the leftover lock has to be recognised as abandoned soon and cannot
    // just be waited out.
    QCOMPARE(recovered.startInstance(dir, std::nullopt, 2000).role, DeepLinks::StartRole::Serving);
    QSignalSpy received(&recovered, &DeepLinks::linkReceived);
    DeepLinks second;
    // Taking over the lock is not enough: a later start also has to reach the new instance,
    // although the killed one left its own address in the folder.
    QCOMPARE(second.startInstance(dir, activityLink).role, DeepLinks::StartRole::HandedOver);
    QTRY_COMPARE(received.count(), 1);
}

void TstDeepLinks::startsMeetWhateverThePath_data()
{
    // The first two columns are paths below the base folder, used by the serving instance and by
    // the program. There "link" points to "real" and "linked-base" to the base itself, so each row
    // names one and the same folder.
    QTest::addColumn<QString>("servedAs");
    QTest::addColumn<QString>("startedAs");
    QTest::addColumn<QString>("runtimeDir"); // "same", "other" or "none" for the second start
    QTest::addColumn<bool>("withLink");

    QTest::newRow("same path") << u"real"_s << u"real"_s << u"same"_s << true;
    QTest::newRow("through a symbolic link") << u"real"_s << u"link"_s << u"same"_s << true;
    QTest::newRow("below a linked folder") << u"real"_s << u"linked-base/real"_s << u"same"_s << true;
    QTest::newRow("served through a link, started by the path")
        << u"link"_s << u"real"_s << u"same"_s << true;
    QTest::newRow("another runtime folder") << u"real"_s << u"real"_s << u"other"_s << true;
    QTest::newRow("no runtime folder") << u"real"_s << u"real"_s << u"none"_s << true;
    QTest::newRow("through a link, no runtime folder") << u"real"_s << u"link"_s << u"none"_s << true;
    QTest::newRow("without a link, another runtime folder") << u"real"_s << u"link"_s << u"other"_s << false;
}

void TstDeepLinks::startsMeetWhateverThePath()
{
    QFETCH(QString, servedAs);
    QFETCH(QString, startedAs);
    QFETCH(QString, runtimeDir);
    QFETCH(bool, withLink);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QDir(base.path()).mkpath(u"real"_s));
    if (!QFile::link(base.filePath(u"real"_s), base.filePath(u"link"_s)) ||
        !QFile::link(base.path(), base.filePath(u"linked-base"_s)))
        QSKIP("symbolic links cannot be made here");
    QTemporaryDir otherRuntimeDir;
    QVERIFY(otherRuntimeDir.isValid());

    DeepLinks first;
    QCOMPARE(first.startInstance(base.filePath(servedAs), std::nullopt).role, DeepLinks::StartRole::Serving);
    // The lock lies in the folder itself, whichever way it was reached.
    QVERIFY(QFileInfo::exists(base.filePath(u"real/instance.lock"_s)));
    QSignalSpy received(&first, &DeepLinks::linkReceived);
    QSignalSpy activated(&first, &DeepLinks::activateRequested);

    QHash<QString, QString> environment;
    // Only the program's environment changes; the instance here keeps its own. The null string in
    // the "none" case tells runProgram() to remove the variable, and "same" leaves the inherited
    // one in place.
    if (runtimeDir == u"other"_s)
        environment.insert(u"XDG_RUNTIME_DIR"_s, otherRuntimeDir.path());
    else if (runtimeDir == u"none"_s)
        environment.insert(u"XDG_RUNTIME_DIR"_s, QString());
    const QUrl link(u"numbara://open/activity?id=MB2031"_s);
    const QStringList arguments = withLink ? QStringList{QString::fromUtf8(link.toEncoded())} : QStringList{};
    const ProgramRun run = runProgram(base.filePath(startedAs), arguments, environment);
    QVERIFY2(run.finished, qPrintable(run.output));
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    // A start causes one signal and not both. A link arrives as linkReceived without a separate
    // request for the window, and a start without a link does the reverse.
    if (withLink) {
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toUrl(), link);
        QCOMPARE(activated.count(), 0);
    } else {
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(received.count(), 0);
    }
}

void TstDeepLinks::longLinkAtASecondStart_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("id"); // empty: the start refuses it

    // 9 KiB is 9216 characters, more than the 8192 that fit. The first link has 33 characters
    // before the padding and 5 for "&pad=", which makes 9254 bytes, but its short form is only 33
    // bytes long.
    const QString padding = u"&pad="_s + QString(9 * 1024, u'x');
    QTest::newRow("9 KiB link, short id") << u"numbara://open/activity?id=MA1011"_s + padding << u"MA1011"_s;
    QTest::newRow("9 KiB id") << u"numbara://open/activity?id="_s + QString(9 * 1024, u'A') << QString();
    QTest::newRow("9 KiB link, no activity") << u"numbara://open/lesson?id=MA1011"_s + padding << QString();
}

void TstDeepLinks::longLinkAtASecondStart()
{
    QFETCH(QString, link);
    QFETCH(QString, id);
    const QString dir = freshDir();
    QVERIFY(!dir.isEmpty());
    DeepLinks first;
    QCOMPARE(first.startInstance(dir, std::nullopt).role, DeepLinks::StartRole::Serving);
    QSignalSpy received(&first, &DeepLinks::linkReceived);

    const ProgramRun run = runProgram(dir, {link});
    QVERIFY2(run.finished, qPrintable(run.output));
    if (!id.isEmpty()) {
        // Handed over as its activity id, which is all the window reads of it.
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QTRY_COMPARE(received.count(), 1);
        // Compares the id and not the link, because what arrives is the short form and differs
        // from the link the program was given.
        QCOMPARE(DeepLinks::activityIdFromLink(received.at(0).at(0).toUrl()), id);
    } else {
        QVERIFY2(run.exitCode != 0, qPrintable(run.output));
        // The message gives the size of the whole link as it was passed in, encoded: for the row
        // with the long id that is 27 and 9216, so 9243 bytes.
        QVERIFY2(run.output.contains(
                     u"Error handing over to the running Numbara: the link is %1 bytes long, and at "
                     u"most 8192 can be handed over"_s.arg(QUrl(link).toEncoded().size())),
                 qPrintable(run.output));
        // Nothing should arrive, and that can be checked only after some time in which a wrong
        // delivery could have come in.
        QTest::qWait(100);
        QCOMPARE(received.count(), 0);
    }
}

void TstDeepLinks::busyInstance_data()
{
    QTest::addColumn<bool>("serving");
    QTest::addColumn<int>("heldConnections");
    // How long the instance keeps a silent connection. At 1500 ms the places become free while the
    // program is still trying, for up to 5 s; at 600000 ms they stay taken well beyond that. With
    // one connection fewer than the cap, the program gets the last place and need not wait.
    QTest::addColumn<int>("heldForMs");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("seven connections held") << true << DeepLinks::maxConnections - 1 << 600000 << true;
    QTest::newRow("all connections held, freed in time") << true << DeepLinks::maxConnections << 1500 << true;
    QTest::newRow("all connections held throughout") << true << DeepLinks::maxConnections << 600000 << false;
    QTest::newRow("folder locked, nobody serving") << false << 0 << 0 << false;
}

void TstDeepLinks::busyInstance()
{
    QFETCH(bool, serving);
    QFETCH(int, heldConnections);
    QFETCH(int, heldForMs);
    QFETCH(bool, delivered);
    const QString dir = freshDir();
    QVERIFY(!dir.isEmpty());
    DeepLinks first;
    // Creating the object takes no lock yet. It is used only in the row without a server, where
    // this living process holds the folder's lock while nobody listens, so the lock cannot pass
    // for one left by a crash.
    QLockFile lockOnly(DeepLinks::lockFilePath(dir));
    if (serving) {
        QCOMPARE(first.startInstance(dir, std::nullopt).role, DeepLinks::StartRole::Serving);
        first.setTimings(heldForMs, 2000);
    } else {
        QVERIFY(lockOnly.tryLock());
    }
    QSignalSpy received(&first, &DeepLinks::linkReceived);
    // The result has to stay in scope until the program has ended, because destroying it would
    // free the connections. With a count of 0 nothing is connected, so the address need not exist.
    const auto held = silentClients(DeepLinks::serverAddress(DeepLinks::socketName(dir)), heldConnections);
    QCOMPARE(int(held.size()), heldConnections);

    const ProgramRun run = runProgram(dir, {activityLink.toString()});
    QVERIFY2(run.finished, qPrintable(run.output));
    if (delivered) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toUrl(), activityLink);
    } else {
        // It gave up after a few seconds, said why, and opened no window of its own.
        QVERIFY2(run.exitCode != 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(u"Error handing over to the running Numbara: "_s),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(u"did not take the link within 5 s"_s), qPrintable(run.output));
        // The message has to name the lock file, so that whoever reads it knows which folder is
        // taken.
        QVERIFY2(run.output.contains(DeepLinks::lockFilePath(dir)), qPrintable(run.output));
        QCOMPARE(received.count(), 0);
    }
}

// The start that hands over lets the instance holding the folder take the foreground (on Windows
// AllowSetForegroundWindow with the holder's process id, from the lock), so that its window comes to the
// front rather than flashing in the taskbar.
void TstDeepLinks::secondStartLetsTheWindowForward()
{
    const QString dir = freshDir();
    QVERIFY(!dir.isEmpty());
    DeepLinks first;
    QCOMPARE(first.startInstance(dir, std::nullopt).role, DeepLinks::StartRole::Serving);
    QSignalSpy activated(&first, &DeepLinks::activateRequested);
    QSignalSpy received(&first, &DeepLinks::linkReceived);

    // Runs the hand-over once with a link and once without, since both have to let the window come
    // forward. The two signal counts after the loop show that each pass caused its own signal
    // once.
    for (const std::optional<QUrl> &link : {std::optional<QUrl>(activityLink), std::optional<QUrl>()}) {
        DeepLinks second;
        QList<qint64> granted;
        // Puts a recorder in the place of the real grant, so that the choice of process can be
        // checked on each platform and not just on Windows.
        second.setForegroundGrant([&granted](qint64 pid) { granted.append(pid); });
        QCOMPARE(second.startInstance(dir, link).role, DeepLinks::StartRole::HandedOver);
        // The instance holding the folder lives in this test process, so the process id read from
        // the lock has to be the test's own, and it is granted exactly once for each start.
        QCOMPARE(granted, QList<qint64>{QCoreApplication::applicationPid()});
    }
    QTRY_COMPARE(received.count(), 1);
    QTRY_COMPARE(activated.count(), 1);

    // The start that serves grants nothing.
    const QString another = freshDir();
    DeepLinks alone;
    QList<qint64> granted;
    alone.setForegroundGrant([&granted](qint64 pid) { granted.append(pid); });
    QCOMPARE(alone.startInstance(another, std::nullopt).role, DeepLinks::StartRole::Serving);
    QVERIFY(granted.isEmpty());
}

void TstDeepLinks::sessionClaimDecides_data()
{
    QTest::addColumn<bool>("claimed");
    QTest::addColumn<bool>("instanceServes");
    QTest::addColumn<int>("role");
    QTest::newRow("claimed, nobody else: serves") << true << false << int(DeepLinks::StartRole::Serving);
    QTest::newRow("claimed by another start that serves: hands over")
        << false << true << int(DeepLinks::StartRole::HandedOver);
    // Another start of this session owns the claim but has not taken the lock yet: this one waits for
    // it and never serves beside it, though the lock is free.
    QTest::newRow("claimed by another start, lock still free: never serves")
        << false << false << int(DeepLinks::StartRole::Refused);
}

void TstDeepLinks::sessionClaimDecides()
{
    QFETCH(bool, claimed);
    QFETCH(bool, instanceServes);
    QFETCH(int, role);
    const QString dir = freshDir();
    QVERIFY(!dir.isEmpty());
    DeepLinks first;
    if (instanceServes)
        QCOMPARE(first.startInstance(dir, std::nullopt).role, DeepLinks::StartRole::Serving);
    QSignalSpy received(&first, &DeepLinks::linkReceived);

    DeepLinks start;
    QStringList asked;
    // Stands in for the claim on the session. It records the names it is asked for and gives the
    // answer the row prescribes, so the test can play another start that owns the claim without
    // starting one.
    start.setSessionClaim([&](const QString &name) {
        asked.append(name);
        return claimed;
    });
    // The 600 ms limit keeps the refused row short: there the start waits for an instance that
    // never appears. The other two rows have their result without waiting for it to run out.
    const DeepLinks::Start result = start.startInstance(dir, activityLink, 600);
    QCOMPARE(int(result.role), role);
    QVERIFY(!asked.isEmpty());
    // The claim has to use the socket's name, which is the same for each spelling of the folder's
    // path; otherwise two starts reaching one folder by different paths would claim different
    // things. Only the first entry is compared, so asking again is allowed.
    QCOMPARE(asked.first(), DeepLinks::socketName(dir));
    QCOMPARE(start.isListening(), role == int(DeepLinks::StartRole::Serving));
    if (role == int(DeepLinks::StartRole::HandedOver))
        QTRY_COMPARE(received.count(), 1);
    if (!instanceServes && !claimed) {
        QVERIFY2(result.reason.contains(u"did not take the link"_s), qPrintable(result.reason));
        // It never took the folder's lock either.
        QLockFile lock(DeepLinks::lockFilePath(dir));
        // Tries once without waiting. The refused start is still alive at this point, so if it
        // held the lock, this attempt would fail.
        QVERIFY(lock.tryLock(0));
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The child modes are picked out before Qt Test sees the arguments, as it would not know these
    // switches. This one accepts more than three arguments because a link may follow the folder,
    // while the other two take exactly one value.
    if (arguments.size() >= 3 && arguments.at(1) == u"--second-start"_s)
        return secondStart(arguments);
    if (arguments.size() == 3 && arguments.at(1) == u"--serve-until-killed"_s)
        return serveUntilKilled(arguments.at(2));
    if (arguments.size() == 3 && arguments.at(1) == u"--hold-folder-until-killed"_s)
        return holdFolderUntilKilled(arguments.at(2));
    TstDeepLinks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deep_links.moc"
