// The deep-link source: start arguments, the hand-over of later links over a local socket (also from a
// real second process), and the rules that pick an activity id out of a link.

#include "deep_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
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

// Drives DeepLinks through its public interface, using real local sockets, and child processes
// where two separate programs have to meet. The same executable plays three parts: main() looks at
// the arguments first and becomes a second start or a serving child, and otherwise runs the test
// class. The socket tests pick a name, listen on it, attach signal spies and then send through
// forward(), a child process or raw sockets. Arrival depends on the event loop, so results are
// awaited with QTRY macros rather than read straight after the send.
const QUrl activityLink(u"numbara://open/activity?id=MA1011"_s);
// Keeps its newline because the receiver works line by line; receivedLines() trims it again before
// comparing. It has to be a link the receiver accepts, or the wait for it would never end.
const QByteArray sentinelLine = "numbara://test/sentinel\n";

// Child mode: the program's second start. Finds the serving instance for the support directory and
// hands it the link from its arguments, as the program's start does.
int secondStart(const QStringList &arguments)
{
    // Index 2 exists because main() enters this mode only with three or more arguments. The whole
    // list goes to linkFromArguments(), so the mode switch and the directory must be passed over
    // like any option or plain path.
    const QString name = DeepLinks::socketName(arguments.at(2));
    DeepLinks links;
    // The result becomes the exit code that the parent test checks: 0 for true, 2 for false. No
    // event loop is started here, so the hand-over has to be complete when the call returns.
    return links.serveOrHandOver(name, DeepLinks::linkFromArguments(arguments)) ? 0 : 2;
}

// Child mode: serve the name until killed, so that the kill leaves the socket behind as a crash does.
int serveUntilKilled(const QString &name)
{
    DeepLinks links;
    if (!links.listen(name))
        return 2;
    // Printed only after listen() has succeeded, as the parent takes this word as its signal to
    // kill. Qt::endl also flushes; without that the text could stay in the buffer while the parent
    // waits.
    QTextStream(stdout) << "listening" << Qt::endl;
    // The kill ends the process inside exec(), so the destructor of links does not run and cannot
    // tidy up the name.
    return QCoreApplication::exec();
}

// Turns the recorded signals into the text of their first argument, in order of arrival, so that a
// whole sequence can be compared in one step.
QStringList urlTexts(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts << arguments.at(0).toUrl().toString();
    return texts;
}

} // namespace

class TstDeepLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // QTest pairs a slot with its _data slot by name and runs the test once for each row of the
    // table, so the two must be renamed together.
    void socketName_data();
    void socketName();
    void linkFromArguments_data();
    void linkFromArguments();
    void activityIds_data();
    void activityIds();
    void initialLinkIsKept();

    void secondListenFailsAndForwardDelivers();
    void forwardWithoutServerFails();
    void nameIsFreedWhenTheServerGoes();
    void socketIsPrivateToTheUser();
    void staleSocketIsRecovered();
    void secondProcessForwardsItsLink();
    void secondStartWithoutALinkAsksForTheWindow();
    void connectionsAreCappedAndIdleOnesDropped();
    void serverComesBackAfterRunningOutOfDescriptors();
    void receivedLines_data();
    void receivedLines();
    void lineCutOffByDisconnectIsIgnored();

private:
    // A fresh socket name for one test, from a support directory of its own.
    QString freshName();

    // Sockets live in a private folder of this run, apart from other runs and from real instances.
    QTemporaryDir _runtimeDir;
    // Holding the folders until the test object goes keeps their paths taken, so a later
    // QTemporaryDir cannot get the same path and with it the same socket name.
    std::vector<std::unique_ptr<QTemporaryDir>> _supportDirs;
};

void TstDeepLinks::initTestCase()
{
    QVERIFY(_runtimeDir.isValid());
    // Must be set before anything listens, since the server address is built below this folder on
    // Unix. Child processes inherit the variable, which is how they reach the same address as the
    // parent.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(_runtimeDir.path()));
}

// Reports failure as an empty name, because QVERIFY normally leaves with a bare return and so does
// not fit a function that returns a value. Callers therefore check the name before using it.
QString TstDeepLinks::freshName()
{
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return {};
    const QString name = DeepLinks::socketName(dir->path());
    // The name is computed before this line because dir is null once it has been moved from.
    _supportDirs.push_back(std::move(dir));
    return name;
}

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
}

void TstDeepLinks::socketName()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // Creates both a and a/a. The folders really exist, so a spelling such as b/../a can be
    // resolved on disk as well as by its text.
    QVERIFY(QDir(base.path()).mkpath(u"a/a"_s));
    QVERIFY(QDir(base.path()).mkpath(u"b"_s));

    const QString firstName = DeepLinks::socketName(base.filePath(first));
    const QString secondName = DeepLinks::socketName(base.filePath(second));
    // Comparing the equality with the flag lets one line check both directions: equal names for
    // one folder and different names for two.
    QCOMPARE(firstName == secondName, same);
    // Safe as a socket file name and as a Windows pipe name.
    static const QRegularExpression form(u"^numbara-[0-9a-f]{24}$"_s);
    // The prefix has 8 characters and the digits 24, so a name is 32 characters long whatever the
    // folder's path. That matters because a Unix socket address has a small fixed length.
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
    // A URL parser can read the drive letter as a scheme, so having some scheme is not enough to
    // make an argument a link.
    QTest::newRow("windows drive path") << QStringList{program, u"C:\\Users\\ani\\notes.txt"_s} << QString();
    QTest::newRow("numbara link") << QStringList{program, u"numbara://open/activity?id=MA1011"_s}
                                  << u"numbara://open/activity?id=MA1011"_s;
    QTest::newRow("https link") << QStringList{program, u"https://example.org/activity?id=MA1011"_s}
                                << u"https://example.org/activity?id=MA1011"_s;
    // The search must go on past arguments that are no links: here the link sits at index 3,
    // behind an option and a file name.
    QTest::newRow("link after a file and an option")
        << QStringList{program, u"--verbose"_s, u"notes.txt"_s, u"numbara://open/activity?id=MB2031"_s}
        << u"numbara://open/activity?id=MB2031"_s;
    QTest::newRow("first of two links")
        << QStringList{program, u"numbara://open/activity?id=A"_s, u"numbara://open/activity?id=B"_s}
        << u"numbara://open/activity?id=A"_s;
    // Index 0 is skipped even when it looks like a link, so a list with nothing else yields no
    // link.
    QTest::newRow("program name is never the link")
        << QStringList{u"numbara://open/activity?id=A"_s} << QString();
}

void TstDeepLinks::linkFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const std::optional<QUrl> link = DeepLinks::linkFromArguments(arguments);
    if (expected.isEmpty()) {
        // The link is read only if there is one, because the message may be evaluated even when
        // the check passes.
        QVERIFY2(!link, qPrintable(link ? link->toString() : QString()));
    } else {
        // A failed check returns from the test here, so the next line never reads an empty
        // optional.
        QVERIFY(link);
        QCOMPARE(*link, QUrl(expected));
    }
}

// The two expected answers are separate: a link can count as an activity link and still give an
// empty id, so code using the id has to check it as well.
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
    // The match is not tied to a whole path segment: activityfoo still counts, while the letter
    // case does matter, as a later row shows.
    QTest::newRow("letters right after activity")
        << u"numbara://open/activityfoo?id=MA1011"_s << true << u"MA1011"_s;
    QTest::newRow("id among other parameters")
        << u"numbara://open/activity?lang=en&id=MA1011&x=1"_s << true << u"MA1011"_s;
    // The parameters must be split before decoding. Decoded first, %26 would become a separator
    // and cut the id to "MA 1011"; in the right order the result is "MA 1011&x".
    QTest::newRow("percent-encoded id")
        << u"numbara://open/activity?id=MA%201011%26x"_s << true << u"MA 1011&x"_s;
    QTest::newRow("no activity in the path") << u"numbara://open/lesson?id=MA1011"_s << false << QString();
    QTest::newRow("activity in other letter case")
        << u"numbara://open/Activity?id=MA1011"_s << false << QString();
    // Here the word is the host and the path is empty, so the link does not qualify.
    QTest::newRow("activity only as host") << u"numbara://activity?id=MA1011"_s << false << QString();
    // The query does hold an id, yet the expected id is empty: activityIdFromLink() gives nothing
    // for a link that is no activity link.
    QTest::newRow("activity only in the query")
        << u"numbara://open/x?page=/activity&id=MA1011"_s << false << QString();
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
    // Rules out a parsing failure first, so that a wrong answer below points to the link rules
    // themselves.
    QVERIFY(url.isValid());
    QCOMPARE(DeepLinks::isActivityLink(url), isActivity);
    QCOMPARE(DeepLinks::activityIdFromLink(url), id);
}

void TstDeepLinks::initialLinkIsKept()
{
    DeepLinks links;
    QVERIFY(!links.initialLink());
    links.setInitialLink(activityLink);
    // Asked again by every new dashboard: reading does not use it up.
    QCOMPARE(links.initialLink(), std::optional<QUrl>(activityLink));
    QCOMPARE(links.initialLink(), std::optional<QUrl>(activityLink));
    // Setting an empty optional is the way to clear the kept link.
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
    // One name has one server: while the first object holds it, listening again fails even within
    // the same process.
    QVERIFY(!second.listen(name));
    QVERIFY(!second.isListening());

    // A spy records only what is emitted after its construction, so both are attached before the
    // link is sent.
    QSignalSpy received(&first, &DeepLinks::linkReceived);
    QSignalSpy receivedBySecond(&second, &DeepLinks::linkReceived);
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
    QVERIFY(!DeepLinks::forward(name, activityLink, 500));
    // A link too long for the receiver to take is refused before anything is sent.
    DeepLinks server;
    QVERIFY(server.listen(name));
    // The text before the id has 27 characters, so the link exceeds the bound by 27 even before
    // the newline is counted. The server above is really listening, so a missing server cannot be
    // the cause of the refusal.
    const QUrl tooLong(u"numbara://open/activity?id="_s + QString(DeepLinks::maxLineBytes, u'A'));
    QVERIFY(!DeepLinks::forward(name, tooLong, 500));
}

void TstDeepLinks::nameIsFreedWhenTheServerGoes()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    {
        // The inner block destroys the server at its end without an explicit close, so the
        // destructor alone has to release the name.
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
    // The socket must lie directly in the runtime folder set by initTestCase(), which also shows
    // that the variable took effect.
    QCOMPARE(QFileInfo(address).absolutePath(), QFileInfo(_runtimeDir.path()).absoluteFilePath());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Masking leaves just the group and other bits, which must all be off; the owner's bits are
    // not looked at.
    QCOMPARE(QFileInfo(address).permissions() & others, QFile::Permissions());
#else
    QSKIP("The pipe's access list is set by Qt; there is no file to inspect.");
#endif
}

void TstDeepLinks::staleSocketIsRecovered()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    QProcess crashed;
    crashed.start(QCoreApplication::applicationFilePath(), {u"--serve-until-killed"_s, name});
    QVERIFY(crashed.waitForStarted());
    // Each round empties the output read so far and then blocks up to ten seconds for more.
    // Killing the child before it reports would leave no socket behind and nothing to recover
    // from.
    while (!crashed.readAllStandardOutput().contains("listening"))
        QVERIFY2(crashed.waitForReadyRead(10000), "the serving child did not start");
    crashed.kill();
    QVERIFY(crashed.waitForFinished());
#ifdef Q_OS_UNIX
    // The fixture: a socket file that nobody serves any more.
    QVERIFY(QFileInfo::exists(DeepLinks::serverAddress(name)));
#endif
    // A leftover socket file must not pass for a running server: the hand-over has to report
    // failure, so that the caller can go on to serve the name itself.
    QVERIFY(!DeepLinks::forward(name, activityLink, 500));

    DeepLinks recovered;
    // Listening has to succeed in spite of the leftover file, unlike the case where a live server
    // still holds the name.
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
    // The child gets only the folder and derives the name from it on its own, so both sides must
    // compute the same name for the same path.
    const QString name = DeepLinks::socketName(supportDir.path());
    DeepLinks first;
    QVERIFY(first.listen(name));
    QSignalSpy received(&first, &DeepLinks::linkReceived);

    // The encoded space shows whether the link survives the command line, the socket and the
    // parsing unchanged; decoded, the id reads "MB2031 b".
    const QUrl link(u"numbara://open/activity?id=MB2031%20b"_s);
    QProcess second;
    // Attached before the start, so that the end of a very quick child is recorded too.
    QSignalSpy finished(&second, &QProcess::finished);
    second.start(QCoreApplication::applicationFilePath(),
                 {u"--second-start"_s, supportDir.path(), QString::fromUtf8(link.toEncoded())});
    QVERIFY(second.waitForStarted());
    // Waiting on the spy keeps this side's event loop running, so the link is taken in meanwhile.
    QVERIFY(finished.wait(20000));
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The child can be gone before this side has read the socket, so its exit does not prove
    // arrival.
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toUrl(), link);
    QCOMPARE(DeepLinks::activityIdFromLink(received.at(0).at(0).toUrl()), u"MB2031 b"_s);
}

void TstDeepLinks::secondStartWithoutALinkAsksForTheWindow()
{
    QTemporaryDir supportDir;
    QVERIFY(supportDir.isValid());
    DeepLinks first;
    QVERIFY(first.listen(DeepLinks::socketName(supportDir.path())));
    QSignalSpy activated(&first, &DeepLinks::activateRequested);
    QSignalSpy received(&first, &DeepLinks::linkReceived);
    QProcess second;
    QSignalSpy finished(&second, &QProcess::finished);
    // With the program name this makes three arguments, just enough for main() to choose the
    // second-start mode, and none of them is a link.
    second.start(QCoreApplication::applicationFilePath(), {u"--second-start"_s, supportDir.path()});
    QVERIFY(second.waitForStarted());
    QVERIFY(finished.wait(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(activated.count(), 1);
    // Checked after the activation has arrived, so the message has been handled by then and did
    // not also count as a link.
    QCOMPARE(received.count(), 0);
}

void TstDeepLinks::connectionsAreCappedAndIdleOnesDropped()
{
    const QString name = freshName();
    QVERIFY(!name.isEmpty());
    DeepLinks server;
    QVERIFY(server.listen(name));
    server.setTimings(1500, 2000);
    QSignalSpy received(&server, &DeepLinks::linkReceived);
    // Clients that connect and then say nothing.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    // Two more connections than allowed, so the last one is surely beyond the cap while the first
    // is within it.
    for (int i = 0; i < DeepLinks::maxConnections + 2; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(DeepLinks::serverAddress(name));
        // Connecting succeeds even beyond the cap, since the system completes the connection
        // before the server decides to close it.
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
    // The large second value keeps the server from listening again before the test has seen it
    // stop; it is lowered to 50 once the descriptors are free.
    server.setTimings(5000, 60000);
    QSignalSpy received(&server, &DeepLinks::linkReceived);

    // Leave a few descriptors only, fill them with connections the server has not accepted yet, and
    // let it try to accept them.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    int highest = 0;
    // The entries of this folder are named after the open descriptor numbers, so the largest name
    // is the highest number in use.
    for (const QFileInfo &entry : QDir(u"/proc/self/fd"_s).entryInfoList(QDir::Files | QDir::System))
        highest = qMax(highest, entry.fileName().toInt());
    rlimit tight = saved;
    // The limit is one above the highest number allowed: with 20 as the highest in use it becomes
    // 26, leaving 21 to 25 and any gaps below. Only the soft limit changes, so it can be raised
    // again later.
    tight.rlim_cur = rlim_t(highest + 6);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> clients;
    // The loop is meant to end when no descriptor is left; 4096 is merely a stop in case that does
    // not happen.
    for (int i = 0; i < 4096; ++i) {
        // Non-blocking, because the server accepts nothing while this loop holds the thread, and a
        // blocking connect could hang on a full queue.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0)
            break;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(DeepLinks::serverAddress(name));
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        clients.push_back(fd);
    }
    // The server could not accept them and stopped listening.
    QTRY_VERIFY(!server.isListening());
    for (const int fd : clients)
        ::close(fd);
    // The limit belongs to the whole process, so it has to be put back for the steps and tests
    // that follow.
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
    // Exactly maxLineBytes long without its newline, so one more byte puts it over the bound.
    const QByteArray atBound = prefix + QByteArray(DeepLinks::maxLineBytes - prefix.size(), 'A');

    QTest::newRow("one line") << QByteArrayList{link + '\n'} << QStringList{linkText};
    QTest::newRow("line split over reads")
        << QByteArrayList{link.left(10), link.mid(10, 12), link.mid(22) + '\n'} << QStringList{linkText};
    QTest::newRow("two lines in one read") << QByteArrayList{link + "\nhttps://example.org/activity?id=X\n"}
                                           << QStringList{linkText, u"https://example.org/activity?id=X"_s};
    QTest::newRow("carriage return before the newline")
        << QByteArrayList{link + "\r\n"} << QStringList{linkText};
    // Bad lines must not end the connection: the valid link after them still has to arrive.
    QTest::newRow("garbage lines are ignored")
        << QByteArrayList{"hello world\n", "/home/ani/notes.txt\n", "\n",
                          "::::\n",        "C:\\x.txt\n",           "numbara://open/activity?id=A B\n",
                          link + '\n'}
        << QStringList{linkText};
    QTest::newRow("invalid UTF-8 is ignored")
        << QByteArrayList{"numbara://open/activity?id=\xff\xfe\n", link + '\n'} << QStringList{linkText};
    QTest::newRow("line at the bound")
        << QByteArrayList{atBound + '\n'} << QStringList{QString::fromUtf8(atBound)};
    // One byte too many drops that line alone; reading resumes after its newline, so the next link
    // counts.
    QTest::newRow("line over the bound is dropped")
        << QByteArrayList{atBound + "A\n", link + '\n'} << QStringList{linkText};
    // A receiver that just emptied its buffer at the bound would take the rest for a fresh line
    // and report a link. It has to skip everything up to the newline.
    QTest::newRow("tail of an over-long line is no link")
        << QByteArrayList{QByteArray(9000, 'x') + link + "?evil\n", link + '\n'} << QStringList{linkText};
    // The same rule across several reads: the state of skipping must be remembered until the
    // newline comes.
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
    QSignalSpy received(&server, &DeepLinks::linkReceived);

    // A plain socket rather than forward(), because the rows need control over broken lines and
    // the places where they are cut.
    QLocalSocket client;
    client.connectToServer(DeepLinks::serverAddress(name));
    QVERIFY(client.waitForConnected(2000));
    for (const QByteArray &chunk : chunks) {
        client.write(chunk);
        while (client.bytesToWrite() > 0)
            QVERIFY(client.waitForBytesWritten(2000));
        // Let the server read what has arrived so far, so that lines really come in pieces.
        QTest::qWait(10);
    }
    // Everything before the sentinel has been read once the sentinel arrives.
    client.write(sentinelLine);
    QVERIFY(client.waitForBytesWritten(2000));
    const QString sentinel = QString::fromUtf8(sentinelLine.trimmed());
    // The emptiness check comes first because last() must not be called on an empty list.
    QTRY_VERIFY(!received.isEmpty() && received.last().at(0).toUrl().toString() == sentinel);
    QStringList texts = urlTexts(received);
    texts.removeLast();
    QCOMPARE(texts, expected);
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
    // The cut line ends in MA10 and the whole one in MA1011, so a wrongly reported rest would be
    // told apart from the real link.
    client.write("numbara://open/activity?id=MA1011\nnumbara://open/activity?id=MA10");
    QVERIFY(client.waitForBytesWritten(2000));
    client.disconnectFromServer();
    // The complete line arrives; the cut one, though a valid URL, never does.
    QTRY_COMPARE(received.count(), 1);
    // An absence cannot be awaited, so the event loop gets some time in which a wrong second
    // signal could still appear.
    QTest::qWait(200);
    QCOMPARE(urlTexts(received), QStringList(activityLink.toString()));
}

int main(int argc, char *argv[])
{
    // Has to exist before anything below: the arguments, the sockets and exec() all rely on it.
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Both child modes are checked before qExec(), which would not know these switches. This one
    // takes three or more arguments since the link is optional; the other needs exactly three.
    if (arguments.size() >= 3 && arguments.at(1) == u"--second-start"_s)
        return secondStart(arguments);
    if (arguments.size() == 3 && arguments.at(1) == u"--serve-until-killed"_s)
        return serveUntilKilled(arguments.at(2));
    TstDeepLinks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deep_links.moc"
