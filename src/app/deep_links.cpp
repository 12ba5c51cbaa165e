#include "deep_links.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// How long listen() waits for an existing socket to answer before it counts it as stale.
constexpr int probeTimeoutMs = 500;

// The request of a start without a link; not a URL, so older instances simply ignore it.
const QByteArray activateLine = "activate";

// A URL with a scheme of two or more letters: a Windows drive letter ("C:\...") is a file, not a link.
std::optional<QUrl> parseLink(const QString &text, QUrl::ParsingMode mode)
{
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, mode);
    if (!url.isValid() || url.scheme().size() < 2)
        return std::nullopt;
    return url;
}

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

QString currentUser()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERDOMAIN") + u'\\' + qEnvironmentVariable("USERNAME");
#endif
}

// On Unix the socket is a file: only a file of our own user may be talked to or replaced, so another
// user who created the name first can block us but never receive our links.
bool isOwnSocketFile(const QString &address)
{
#ifdef Q_OS_UNIX
    const QFileInfo info(address);
    return info.exists() && info.ownerId() == ::getuid();
#else
    Q_UNUSED(address);
    return true;
#endif
}

bool someoneAnswers(const QString &address)
{
    QLocalSocket probe;
    probe.connectToServer(address);
    if (!probe.waitForConnected(probeTimeoutMs))
        return false;
    probe.disconnectFromServer();
    return true;
}

} // namespace

// Per-connection state: the part of a line read so far, or that an over-long line is being skipped.
struct DeepLinks::LineReader {
    QByteArray pending;
    bool discarding = false;
};

DeepLinks::DeepLinks(QObject *parent) : QObject(parent) {}

DeepLinks::~DeepLinks() = default;

QString DeepLinks::socketName(const QString &supportDir)
{
    QString dir = QDir::cleanPath(QFileInfo(supportDir).absoluteFilePath());
#ifdef Q_OS_WIN
    dir = dir.toCaseFolded();
#endif
    const QByteArray key = currentUser().toUtf8() + '\0' + dir.toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return u"numbara-"_s + QString::fromLatin1(hash.left(24));
}

QString DeepLinks::serverAddress(const QString &name)
{
#ifdef Q_OS_UNIX
    if (QDir::isAbsolutePath(name))
        return name;
    // The shared temporary folder lets any user take the name first; the runtime folder is ours alone.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(runtimeDir);
    const QFile::Permissions othersAccess = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (!runtimeDir.isEmpty() && info.isAbsolute() && info.isDir() && info.ownerId() == ::getuid() &&
        !(info.permissions() & othersAccess)) {
        const QString path = QDir(runtimeDir).filePath(name);
        // A Unix socket path must fit into sockaddr_un's 108 bytes.
        if (QFile::encodeName(path).size() < 100)
            return path;
    }
    return QDir::cleanPath(QDir::tempPath()) + u'/' + name;
#else
    return name;
#endif
}

std::optional<QUrl> DeepLinks::linkFromArguments(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (auto link = parseLink(arguments.at(i).trimmed(), QUrl::TolerantMode))
            return link;
    }
    return std::nullopt;
}

bool DeepLinks::isActivityLink(const QUrl &link)
{
    return link.path().contains(u"/activity"_s);
}

QString DeepLinks::activityIdFromLink(const QUrl &link)
{
    if (!isActivityLink(link))
        return {};
    return QUrlQuery(link).queryItemValue(u"id"_s, QUrl::FullyDecoded);
}

bool DeepLinks::listen(const QString &name)
{
    if (_server)
        return _server->isListening();
    const QString address = serverAddress(name);
    auto server = std::make_unique<QLocalServer>();
#ifdef Q_OS_UNIX
    // Qt's access options bind elsewhere and rename over the name, which would silently take over a
    // live instance; a plain bind fails on a taken name instead, and the mode is narrowed right after.
    if (!server->listen(address)) {
        if (server->serverError() != QAbstractSocket::AddressInUseError || !isOwnSocketFile(address) ||
            someoneAnswers(address))
            return false;
        // Nobody answers: a crashed instance left its socket file behind.
        QLocalServer::removeServer(address);
        if (!server->listen(address))
            return false;
    }
    if (!QFile::setPermissions(server->fullServerName(),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        server->close();
        return false;
    }
#else
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (someoneAnswers(address) || !server->listen(address))
        return false;
#endif
    _server = server.release();
    _server->setParent(this);
    _name = name;
    connect(_server, &QLocalServer::newConnection, this, &DeepLinks::acceptConnections);
    // Out of descriptors, the server cannot accept and closes itself; it is started again later
    // instead of leaving later starts to open windows of their own.
    if (!_relistenTimer) {
        _relistenTimer = new QTimer(this);
        _relistenTimer->setInterval(2000);
        connect(_relistenTimer, &QTimer::timeout, this, &DeepLinks::relistenIfClosed);
    }
    _relistenTimer->start();
    return true;
}

void DeepLinks::setTimings(int idleTimeoutMs, int relistenMs)
{
    _idleTimeoutMs = idleTimeoutMs;
    if (_relistenTimer)
        _relistenTimer->setInterval(relistenMs);
}

void DeepLinks::relistenIfClosed()
{
    if (!_server || _server->isListening())
        return;
    QLocalServer *closed = std::exchange(_server, nullptr);
    closed->deleteLater();
    if (!listen(_name) && _relistenTimer)
        _relistenTimer->start(); // try again later
}

bool DeepLinks::serveOrHandOver(const QString &name, const std::optional<QUrl> &startLink)
{
    if (listen(name))
        return false;
    return startLink ? forward(name, *startLink) : forwardActivation(name);
}

bool DeepLinks::isListening() const
{
    return _server && _server->isListening();
}

bool DeepLinks::forward(const QString &name, const QUrl &link, int timeoutMs)
{
    if (!link.isValid())
        return false;
    return sendLine(name, link.toEncoded() + '\n', timeoutMs);
}

bool DeepLinks::forwardActivation(const QString &name, int timeoutMs)
{
    return sendLine(name, activateLine + '\n', timeoutMs);
}

bool DeepLinks::sendLine(const QString &name, const QByteArray &line, int timeoutMs)
{
    if (line.size() - 1 > maxLineBytes)
        return false;
    const QString address = serverAddress(name);
    if (!isOwnSocketFile(address))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return false;
    if (socket.write(line) != line.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(remainingMs(deadline));
    return true;
}

void DeepLinks::acceptConnections()
{
    while (QLocalSocket *socket = _server->nextPendingConnection()) {
        // Clients that never finish cannot hold the server: few at a time, each for a short while.
        if (_connections >= maxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++_connections;
        connect(socket, &QObject::destroyed, this, [this] { --_connections; });
        auto reader = std::make_shared<LineReader>();
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->start(_idleTimeoutMs);
        connect(idle, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader, idle] {
            idle->start();
            readLines(*socket, *reader);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, reader] {
            // Complete lines still buffered count; a line cut off by the disconnect does not.
            readLines(*socket, *reader);
            socket->deleteLater();
        });
        readLines(*socket, *reader);
    }
}

void DeepLinks::readLines(QLocalSocket &socket, LineReader &reader)
{
    while (socket.bytesAvailable() > 0) {
        const QByteArray chunk = socket.read(maxLineBytes + 2);
        if (chunk.isEmpty())
            return;
        qsizetype start = 0;
        while (start < chunk.size()) {
            const qsizetype newline = chunk.indexOf('\n', start);
            const qsizetype end = newline < 0 ? chunk.size() : newline;
            if (!reader.discarding) {
                reader.pending.append(chunk.constData() + start, end - start);
                // One byte of slack for a carriage return before the newline.
                if (reader.pending.size() > maxLineBytes + 1) {
                    reader.pending.clear();
                    reader.discarding = true;
                }
            }
            if (newline < 0)
                break;
            if (!reader.discarding)
                takeLine(std::exchange(reader.pending, {}));
            reader.discarding = false;
            start = newline + 1;
        }
    }
}

void DeepLinks::takeLine(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > maxLineBytes || !line.isValidUtf8())
        return;
    if (line.trimmed() == activateLine) {
        emit activateRequested();
        return;
    }
    if (const std::optional<QUrl> link = parseLink(QString::fromUtf8(line).trimmed(), QUrl::StrictMode))
        emit linkReceived(*link);
}
