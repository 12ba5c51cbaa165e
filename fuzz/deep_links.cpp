// Deep links. activityIdFromLink reads any URL; handOverForm keeps a link's activity id within one line;
// the local socket takes from whatever a client sends exactly the links of its complete lines (line end
// "\n" or "\r\n", at most maxLineBytes, UTF-8, trimmed, a URL with a scheme of two or more characters)
// and gives out of them, in order, only the newest waiting one at each turn, the last line's always.

#include "deep_links.h"
#include "fuzz_support.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QUrlQuery>
#include <cstddef>
#include <cstdint>

namespace {

struct Server {
    DeepLinks *links = nullptr;
    QString address;
    QList<QUrl> received;
};

Server &server()
{
    static Server *made = [] {
        fuzz::application();
        auto *s = new Server;
        s->address = fuzz::scratchDir() + QStringLiteral("/links.sock");
        s->links = new DeepLinks;
        fuzz::check(s->links->listen(s->address), "the deep-link server does not listen");
        // Every read's newest link at once, so that a run does not wait out the interval.
        s->links->setLinkInterval(0);
        QObject::connect(s->links, &DeepLinks::linkReceived,
                         [s](const QUrl &link) { s->received.append(link); });
        return s;
    }();
    return *made;
}

// The model of the line protocol.
QList<QUrl> expectedLinks(const QByteArray &bytes)
{
    QList<QUrl> links;
    const QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > DeepLinks::maxLineBytes || !QByteArrayView(line).isValidUtf8())
            continue;
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty())
            continue;
        const QUrl url(text, QUrl::StrictMode);
        if (url.isValid() && url.scheme().size() >= 2)
            links.append(url);
    }
    return links;
}

void checkActivityId(const QUrl &link)
{
    const QString id = DeepLinks::activityIdFromLink(link);
    if (!DeepLinks::isActivityLink(link))
        fuzz::check(id.isEmpty(), "an id was read from a link that is not an activity link");
    else
        fuzz::check(id == QUrlQuery(link).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded),
                    "the id is not the link's decoded id parameter");

    // What a second start hands over: one line, read by the receiver as the same activity.
    const std::optional<QUrl> form = DeepLinks::handOverForm(link);
    if (!form)
        return;
    const QByteArray line = form->toEncoded();
    fuzz::check(line.size() <= DeepLinks::maxLineBytes, "a hand-over is longer than a line");
    if (*form != link) {
        const QUrl received(QString::fromUtf8(line), QUrl::StrictMode);
        fuzz::check(received.isValid() && !id.isEmpty() && DeepLinks::activityIdFromLink(received) == id,
                    "a cut hand-over does not name the link's activity");
    }
}

// True when every link of taken is in expected, in the same order.
bool inOrderWithin(const QList<QUrl> &taken, const QList<QUrl> &expected)
{
    qsizetype next = 0;
    for (const QUrl &link : taken) {
        while (next < expected.size() && expected.at(next) != link)
            ++next;
        if (next == expected.size())
            return false;
        ++next;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Server &s = server();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Links as a start of the program gets them, and as the socket hands them over.
    const QString text = QString::fromUtf8(bytes);
    checkActivityId(QUrl(text, QUrl::TolerantMode));
    checkActivityId(QUrl(text, QUrl::StrictMode));
    checkActivityId(QUrl::fromEncoded(bytes, QUrl::TolerantMode));
    (void)DeepLinks::linkFromArguments({QStringLiteral("numbara"), text});

    // The bytes over the socket, cut off by a line and a marker link that tell when all has been read.
    static quint64 round = 0;
    const QUrl marker(QStringLiteral("numbara-fuzz:end-%1").arg(++round));
    const QByteArray sent = bytes + "\n" + marker.toEncoded() + "\n";
    QList<QUrl> expected = expectedLinks(bytes);
    expected.append(marker);

    s.received.clear();
    QLocalSocket client;
    client.connectToServer(s.address);
    fuzz::check(client.waitForConnected(5000), "cannot connect to the deep-link server");
    fuzz::check(client.write(sent) == sent.size(), "cannot write to the deep-link server");
    const QDeadlineTimer deadline(10000);
    while (client.bytesToWrite() > 0) {
        QCoreApplication::processEvents();
        fuzz::check(client.waitForBytesWritten(100) || !deadline.hasExpired(), "the server does not read");
    }
    while (s.received.isEmpty() || s.received.last() != marker) {
        fuzz::check(!deadline.hasExpired(), "the server did not take the marker link in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    client.disconnectFromServer();
    if (client.state() != QLocalSocket::UnconnectedState)
        client.waitForDisconnected(1000);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    fuzz::check(inOrderWithin(s.received, expected), "the server gave out other links than the lines sent");
    return 0;
}
