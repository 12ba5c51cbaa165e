#include "deep_links.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// How long listen() waits for an existing socket to answer before it counts it as stale.
constexpr int probeTimeoutMs = 500;
// The pause between two tries of a start that finds the instance busy or not listening yet.
constexpr int retryPauseMs = 100;
// What the server reads from one connection per event-loop turn, and the unread answers it lets pile
// up for a client that does not read them: a flood keeps neither the loop nor the memory.
constexpr qint64 readBufferBytes = 4 * (DeepLinks::maxLineBytes + 2);
constexpr qint64 maxUnsentAnswerBytes = 1024;

// The request of a start without a link; not a URL, so older instances simply ignore it.
const QByteArray activateLine = "activate";
const QByteArray takenAnswer = "ok";
const QByteArray refusedAnswer = "no";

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

#ifdef Q_OS_WIN
// The account's security identifier ("S-1-5-21-..."), from the process's own token: unlike the
// environment, nothing another program starts us with can change it.
QString currentUserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    QString sid;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(qsizetype(size), '\0');
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        LPWSTR text = nullptr;
        if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text)) {
            sid = QString::fromWCharArray(text);
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return sid;
}
#endif

QString currentUser()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    static const QString sid = currentUserSid();
    return sid;
#endif
}

#ifdef Q_OS_UNIX
// A folder only this user may enter: a real folder (not a link), owned by the user, closed to others.
bool isPrivateFolder(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// Where sockets go without a usable runtime folder: the shared temporary folder lets any user take a
// name first, so the sockets go into a folder of the user's own there.
QString privateTempFolder()
{
    return QDir::cleanPath(QDir::tempPath()) + u"/numbara-"_s + QString::number(::getuid());
}

// Makes the user's folder in the temporary folder when missing, and closes one of the user's own that
// others may enter. One that is not the user's (another user made it first) or is a link is left alone,
// and no socket is made: links then cannot reach this window, but never reach another user either.
bool ensurePrivateTempFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    ::mkdir(native.constData(), 0700);
    struct stat info;
    if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
        (info.st_mode & 077) != 0)
        ::chmod(native.constData(), 0700);
    return isPrivateFolder(path);
}
#endif

#ifdef Q_OS_WIN
QString pipePath(const QString &address)
{
    return address.startsWith(u"\\\\"_s) ? address : u"\\\\.\\pipe\\"_s + address;
}

// Whether no pipe of this name exists yet: creating the name's first instance fails for any existing
// pipe, whoever made it. The probe is closed at once, so that Qt can make the pipe it serves.
bool pipeNameIsFree(const QString &address)
{
    const std::wstring path = pipePath(address).toStdWString();
    HANDLE probe = CreateNamedPipeW(path.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                    PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, 0, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(probe);
    return true;
}
#endif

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

// The address a serving instance wrote into its data folder. Only a socket of ours (Unix) or one of
// our own local pipes (Windows) counts: the file is data, and a changed one must not lead links away.
std::optional<QString> readAddressFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString address = QString::fromUtf8(file.read(4096)).trimmed();
    if (address.isEmpty() || address.contains(u'\n'))
        return std::nullopt;
#ifdef Q_OS_UNIX
    if (!QDir::isAbsolutePath(address) || !QFileInfo(address).fileName().startsWith(u"numbara-"_s))
        return std::nullopt;
#else
    if (!address.startsWith(u"\\\\.\\pipe\\numbara-"_s))
        return std::nullopt;
#endif
    return address;
}

QString lockErrorText(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::PermissionError:
        return u"no permission to create it"_s;
    case QLockFile::LockFailedError:
        return u"it is held"_s;
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return u"it could not be written"_s;
}

} // namespace

// Per-connection state: the part of a line read so far (or that an over-long line is being skipped),
// and the newest link or activation not yet given out, which waits for the connection's next turn.
struct DeepLinks::Connection {
    QByteArray partial;
    bool discarding = false;
    std::optional<QUrl> link;
    bool activation = false;
    QElapsedTimer sinceDelivery;
    QPointer<QTimer> pace;
};

DeepLinks::DeepLinks(QObject *parent) : QObject(parent)
{
    _sessionClaim = [this](const QString &name) { return claimSession(name); };
    _foregroundGrant = [](qint64 pid) {
#ifdef Q_OS_WIN
        AllowSetForegroundWindow(DWORD(pid));
#else
        Q_UNUSED(pid);
#endif
    };
}

DeepLinks::~DeepLinks()
{
    // The address goes while the lock is still held, so it never names a socket of a later instance.
    // Connections closed now give out nothing more.
    blockSignals(true);
    delete std::exchange(_server, nullptr);
    if (!_addressFile.isEmpty())
        QFile::remove(_addressFile);
    _lock.reset();
#ifdef Q_OS_WIN
    if (_sessionMutex) {
        ReleaseMutex(_sessionMutex);
        CloseHandle(_sessionMutex);
    }
#endif
}

bool DeepLinks::claimSession(const QString &name)
{
#ifdef Q_OS_WIN
    if (_sessionMutex)
        return true;
    // The "Local" prefix: the session's own namespace, where another logged-in user cannot create the name.
    const std::wstring mutexName = (u"Local\\"_s + name).toStdWString();
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    if (!mutex)
        return false;
    // An abandoned mutex belonged to a start that crashed: it is this one's now.
    const DWORD waited = WaitForSingleObject(mutex, 0);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        return false;
    }
    _sessionMutex = mutex;
    return true;
#else
    Q_UNUSED(name);
    return true;
#endif
}

QString DeepLinks::socketName(const QString &supportDir)
{
    // Resolved links: a folder reached through a symbolic link, or below one, is the same folder.
    QString dir = QFileInfo(supportDir).canonicalFilePath();
    if (dir.isEmpty())
        dir = QDir::cleanPath(QFileInfo(supportDir).absoluteFilePath());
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
    return privateTempFolder() + u'/' + name;
#else
    return name;
#endif
}

QString DeepLinks::lockFilePath(const QString &supportDir)
{
    return QDir(supportDir).filePath(u"instance.lock"_s);
}

QString DeepLinks::addressFilePath(const QString &supportDir)
{
    return QDir(supportDir).filePath(u"instance.address"_s);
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

std::optional<QUrl> DeepLinks::handOverForm(const QUrl &link)
{
    if (!link.isValid())
        return std::nullopt;
    if (link.toEncoded().size() <= maxLineBytes)
        return link;
    // The running instance reads nothing of a link but its activity id.
    const QString id = activityIdFromLink(link);
    if (id.isEmpty())
        return std::nullopt;
    const QUrl cut =
        QUrl::fromEncoded("numbara://open/activity?id=" + QUrl::toPercentEncoding(id), QUrl::StrictMode);
    if (!cut.isValid() || cut.toEncoded().size() > maxLineBytes)
        return std::nullopt;
    return cut;
}

bool DeepLinks::listen(const QString &name)
{
    if (_server)
        return _server->isListening();
    const QString address = serverAddress(name);
    auto server = std::make_unique<QLocalServer>();
#ifdef Q_OS_UNIX
    if (QFileInfo(address).absolutePath() == privateTempFolder() &&
        !ensurePrivateTempFolder(privateTempFolder()))
        return false;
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
    // A live server answers; one of another user or one too busy to answer is caught by the probe.
    if (someoneAnswers(address) || !pipeNameIsFree(address) || !server->listen(address))
        return false;
#endif
    _server = server.release();
    _server->setParent(this);
    _name = name;
    connect(_server, &QLocalServer::newConnection, this, &DeepLinks::acceptConnections);
    // Out of descriptors, the server cannot accept and closes itself; it is started again later
    // instead of leaving later starts without a window to hand their links to.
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

DeepLinks::Start DeepLinks::startInstance(const QString &supportDir, const std::optional<QUrl> &startLink,
                                          int patienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    const QString name = socketName(supportDir);
    auto lock = std::make_unique<QLockFile>(lockFilePath(supportDir));
    // Held for the whole run, so its age says nothing: only a holder that has gone (or whose process id
    // now belongs to another program) makes it stale.
    lock->setStaleLockTime(0);

    // What a hand-over sends; a link too long for one line goes as its activity id alone.
    std::optional<QByteArray> line;
    QString what = u"request to show its window"_s;
    if (!startLink) {
        line = activateLine + '\n';
    } else if (const std::optional<QUrl> form = handOverForm(*startLink)) {
        line = form->toEncoded() + '\n';
        what = u"link"_s;
    }

    bool heldByAnother = false;
    qint64 granted = 0;
    for (;;) {
        QString target;
        heldByAnother = false;
        // Another start in this session that owns the claim serves, or is about to: it is handed over to
        // as to the lock's holder, whatever the lock says at this moment.
        const bool claimed = _sessionClaim(name);
        if (claimed && lock->tryLock(0)) {
            if (listen(name)) {
                _lock = std::move(lock);
                QSaveFile file(addressFilePath(supportDir));
                if (!file.open(QIODevice::WriteOnly) ||
                    file.write(_server->fullServerName().toUtf8() + '\n') < 0 || !file.commit())
                    return {StartRole::Serving,
                            u"could not write "_s + addressFilePath(supportDir) +
                                u": later starts reach this window only by its folder's path"_s};
                _addressFile = addressFilePath(supportDir);
                return {StartRole::Serving, {}};
            }
            target = serverAddress(name);
            if (!isOwnSocketFile(target) || !someoneAnswers(target)) {
                _lock = std::move(lock);
                return {StartRole::Serving, u"cannot listen at "_s + target +
                                                u": links from later starts cannot reach this window"_s};
            }
            // An instance of an earlier version serves the folder without taking its lock: it keeps it.
            lock->unlock();
        } else if (claimed && lock->error() != QLockFile::LockFailedError) {
            // A folder where no lock can be made (read-only, full): the socket alone keeps one window.
            const QString why = u"cannot lock the data folder ("_s + lockFilePath(supportDir) + u": "_s +
                                lockErrorText(lock->error()) + u')';
            if (listen(name))
                return {StartRole::Serving, why};
            target = serverAddress(name);
        } else {
            heldByAnother = true;
            target = readAddressFile(addressFilePath(supportDir)).value_or(serverAddress(name));
            // The holder brings its window forward when the line arrives; only the process the user just
            // started may let it (Windows keeps background processes from taking the foreground).
            qint64 pid = 0;
            QString host;
            // The lock names this computer in its own letter case (Windows' "SCHOOL-PC12").
            if (lock->getLockInfo(&pid, &host, nullptr) && pid > 0 && pid != granted &&
                (host.isEmpty() || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0)) {
                _foregroundGrant(pid);
                granted = pid;
            }
        }

        if (!line) {
            return {StartRole::Refused, u"the link is %1 bytes long, and at most %2 can be handed over"_s
                                            .arg(startLink->toEncoded().size())
                                            .arg(maxLineBytes)};
        }
        switch (sendLineOnce(target, *line, remainingMs(deadline))) {
        case Answer::Taken:
            return {StartRole::HandedOver, {}};
        case Answer::Refused:
            return {StartRole::Refused, u"the running Numbara refused the "_s + what};
        case Answer::NoAnswer:
            break;
        }
        if (deadline.hasExpired())
            break;
        QThread::msleep(qMin(retryPauseMs, remainingMs(deadline)));
    }

    const QString folder = QDir::toNativeSeparators(supportDir);
    const QString seconds = QString::number(patienceMs / 1000.0);
    if (!heldByAnother) {
        return {StartRole::Refused,
                u"the Numbara serving the data folder %1 did not take the %2 within %3 s"_s.arg(folder, what,
                                                                                                seconds)};
    }
    qint64 pid = 0;
    QString host;
    const QString holder =
        lock->getLockInfo(&pid, &host, nullptr)
            ? u"process %1 on %2"_s.arg(pid).arg(host.isEmpty() ? u"this computer"_s : host)
            : u"another process"_s;
    return {StartRole::Refused,
            u"the Numbara that holds the data folder %1 (%2) did not take the %3 within %4 s; if "
            u"no Numbara is running, remove %5"_s.arg(folder, holder, what, seconds,
                                                      QDir::toNativeSeparators(lockFilePath(supportDir)))};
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
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        switch (sendLineOnce(address, line, remainingMs(deadline))) {
        case Answer::Taken:
            return true;
        case Answer::Refused:
            return false;
        case Answer::NoAnswer:
            break;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(qMin(retryPauseMs, remainingMs(deadline)));
    }
}

DeepLinks::Answer DeepLinks::sendLineOnce(const QString &address, const QByteArray &line, int timeoutMs)
{
    if (line.size() - 1 > maxLineBytes || !isOwnSocketFile(address))
        return Answer::NoAnswer;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return Answer::NoAnswer;
    if (socket.write(line) != line.size())
        return Answer::NoAnswer;
    // The answer comes through an event loop, so that a server in this same thread (tests) can give it.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (socket.canReadLine())
            loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    timeout.start(remainingMs(deadline));
    if (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState)
        loop.exec();
    // A server that was full closed the connection unread: busy, and worth another try.
    if (!socket.canReadLine())
        return Answer::NoAnswer;
    const QByteArray answer = socket.readLine(64).trimmed();
    socket.disconnectFromServer();
    if (answer == takenAnswer)
        return Answer::Taken;
    return answer == refusedAnswer ? Answer::Refused : Answer::NoAnswer;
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
        socket->setReadBufferSize(readBufferBytes);
        auto connection = std::make_shared<Connection>();
        connection->pace = new QTimer(socket);
        connection->pace->setSingleShot(true);
        connect(connection->pace, &QTimer::timeout, this, [this, connection] { deliver(*connection); });
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->start(_idleTimeoutMs);
        connect(idle, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, connection, idle] {
            idle->start();
            readLines(*socket, *connection);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, connection] {
            // Complete lines still buffered count; a line cut off by the disconnect does not. What
            // waits for its turn is given out now, before the connection goes.
            readLines(*socket, *connection);
            deliver(*connection);
            socket->deleteLater();
        });
        readLines(*socket, *connection);
    }
}

void DeepLinks::readLines(QLocalSocket &socket, Connection &connection)
{
    while (socket.bytesAvailable() > 0) {
        const QByteArray chunk = socket.read(maxLineBytes + 2);
        if (chunk.isEmpty())
            break;
        qsizetype start = 0;
        while (start < chunk.size()) {
            const qsizetype newline = chunk.indexOf('\n', start);
            const qsizetype end = newline < 0 ? chunk.size() : newline;
            if (!connection.discarding) {
                connection.partial.append(chunk.constData() + start, end - start);
                // One byte of slack for a carriage return before the newline.
                if (connection.partial.size() > maxLineBytes + 1) {
                    connection.partial.clear();
                    connection.discarding = true;
                }
            }
            if (newline < 0)
                break;
            const bool taken =
                !connection.discarding && takeLine(std::exchange(connection.partial, {}), connection);
            connection.discarding = false;
            // A client that does not read its answers gets no more of them.
            if (socket.state() == QLocalSocket::ConnectedState &&
                socket.bytesToWrite() <= maxUnsentAnswerBytes)
                socket.write((taken ? takenAnswer : refusedAnswer) + '\n');
            start = newline + 1;
        }
    }
    deliverWhenDue(connection);
}

bool DeepLinks::takeLine(QByteArray line, Connection &connection)
{
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > maxLineBytes || !line.isValidUtf8())
        return false;
    if (line.trimmed() == activateLine) {
        connection.activation = true;
        return true;
    }
    std::optional<QUrl> link = parseLink(QString::fromUtf8(line).trimmed(), QUrl::StrictMode);
    if (!link)
        return false;
    // Only the newest link waits: a flood of lines becomes one page at a time, not thousands.
    connection.link = std::move(link);
    return true;
}

void DeepLinks::deliverWhenDue(Connection &connection)
{
    if (!connection.link && !connection.activation)
        return;
    const qint64 since =
        connection.sinceDelivery.isValid() ? connection.sinceDelivery.elapsed() : _linkIntervalMs;
    if (since < _linkIntervalMs) {
        if (connection.pace && !connection.pace->isActive())
            connection.pace->start(int(_linkIntervalMs - since));
        return;
    }
    deliver(connection);
}

void DeepLinks::deliver(Connection &connection)
{
    if (connection.pace)
        connection.pace->stop();
    std::optional<QUrl> link = std::exchange(connection.link, std::nullopt);
    const bool activation = std::exchange(connection.activation, false);
    if (!link && !activation)
        return;
    connection.sinceDelivery.start();
    // A link brings the window forward too.
    if (link)
        emit linkReceived(*link);
    else
        emit activateRequested();
}
