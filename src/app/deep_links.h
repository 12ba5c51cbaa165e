#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QByteArray;
class QLocalServer;
class QLocalSocket;
class QLockFile;
class QTimer;

// The deep-link source of the process: the link the program was started with, and the links that
// later starts of the program hand over through a local socket so that one window serves them all.
// One window per data folder: the serving instance holds a lock file in the folder and writes its
// socket's address beside it, so every start that reaches the folder, by whatever path, finds it.
// Protocol: one client connection carries lines of UTF-8, each the encoded form of one URL, ended by
// '\n'; the line "activate" asks for the window instead. The server answers each line "ok" (taken) or
// "no" (refused), as long as the client reads its answers. Everything read is untrusted: a line only
// ever becomes a URL with a scheme or that request, and of one connection's lines only the newest
// waiting link is kept.
// On Windows a named mutex in the session's namespace decides which of several starts serves, and the
// pipe is only created when no pipe of that name exists. Qt's pipe server cannot ask Windows to refuse
// a second server on the name (FILE_FLAG_FIRST_PIPE_INSTANCE), so that check and the pipe's creation
// are two steps: the mutex and the lock file are what keep a second Numbara from serving the folder.
class DeepLinks : public QObject {
    Q_OBJECT

public:
    // Longest line a client may send, without its line end; longer lines are dropped whole.
    static constexpr qsizetype maxLineBytes = 8 * 1024;
    // Connections served at once; one more is closed at once.
    static constexpr int maxConnections = 8;
    // How long a start keeps trying to reach a busy or still starting instance before it gives up.
    static constexpr int handOverPatienceMs = 5000;

    explicit DeepLinks(QObject *parent = nullptr);
    ~DeepLinks() override;

    // "numbara-" and a hash of the user (the user id, on Windows the account's SID as the system gives
    // it) and the support directory with its links resolved: copies of the program with different data
    // directories, or run by different users, never share it.
    static QString socketName(const QString &supportDir);

    // Where a socket name lives: on Unix systems a file in the user's private runtime directory when
    // there is a usable one, else in "numbara-<uid>", a folder only the user may enter, in the temporary
    // folder; on Windows the pipe name itself. An absolute Unix path is an address already and is
    // returned as it is.
    static QString serverAddress(const QString &name);

    // The files in the data folder: the lock of the serving instance, and its socket's address.
    static QString lockFilePath(const QString &supportDir);
    static QString addressFilePath(const QString &supportDir);

    // The first argument after the program name that is a URL with a scheme; none otherwise.
    static std::optional<QUrl> linkFromArguments(const QStringList &arguments);

    // True when the link's path contains "/activity" anywhere (case-sensitive).
    static bool isActivityLink(const QUrl &link);

    // The fully decoded query parameter "id" of an activity link as written; empty when the link is
    // not an activity link or the id is missing or empty.
    static QString activityIdFromLink(const QUrl &link);

    // The link as a start hands it over: the link itself when it fits on one line, else an activity
    // link to the same id ("numbara://open/activity?id=<id>"); none when even that is too long.
    static std::optional<QUrl> handOverForm(const QUrl &link);

    // Makes this object the serving instance under the name, taking over a socket left behind by a
    // crashed instance. False when a live instance already serves or the name cannot be claimed.
    bool listen(const QString &name);
    bool isListening() const;

    // Hands the link to the instance serving the name (or at that address), trying again while it is
    // busy or not there yet; true once it answered that it took the link, within timeoutMs.
    static bool forward(const QString &name, const QUrl &link, int timeoutMs = 2000);
    // Asks the instance serving the name to bring its window to the front; true once it took that.
    static bool forwardActivation(const QString &name, int timeoutMs = 2000);

    enum class StartRole {
        Serving,    // this start holds the data folder: it runs the window
        HandedOver, // the running instance took the start's link or activation: this start ends
        Refused,    // another instance holds the folder and could not be reached: this start ends
    };
    struct Start {
        StartRole role = StartRole::Refused;
        // Why a start was refused, or what does not work while serving (links cannot reach it).
        QString reason;
    };

    // A start of the program on the data folder: takes the folder's lock and serves, or hands the start
    // link (cut to its activity id when too long), or without one an activation, to the instance that
    // holds the lock, trying for patienceMs while it is busy or still starting. Never two Serving
    // starts on one folder, by whatever path it is reached.
    Start startInstance(const QString &supportDir, const std::optional<QUrl> &startLink,
                        int patienceMs = handOverPatienceMs);

    // Whether this start may serve the folder's name in the user's session: on Windows it owns the
    // named mutex "Local\<name>" (kept until this object goes); elsewhere always, the lock file deciding.
    // A start that may not hands over, as when the lock is held. Tests replace it.
    void setSessionClaim(std::function<bool(const QString &name)> claim) { _sessionClaim = std::move(claim); }
    // Called with the serving instance's process id before a hand-over, so that it may bring its window
    // to the front: Windows lets only the foreground process, which this start is, allow that
    // (AllowSetForegroundWindow). Does nothing elsewhere. Tests replace it.
    void setForegroundGrant(std::function<void(qint64 pid)> grant) { _foregroundGrant = std::move(grant); }

    // A connection that sends nothing for this long is closed, and a server that stopped listening
    // (the system refused it a descriptor) is started again this often.
    void setTimings(int idleTimeoutMs, int relistenMs);
    // The least time between two links (or activations) taken from one connection; 1 s unless set.
    void setLinkInterval(int intervalMs) { _linkIntervalMs = intervalMs; }

    // The link the program was started with; kept, since every new dashboard asks for it again.
    std::optional<QUrl> initialLink() const { return _initialLink; }
    void setInitialLink(const std::optional<QUrl> &link) { _initialLink = link; }

signals:
    // A link sent by a later start of the program.
    void linkReceived(const QUrl &link);
    // A later start without a link: the window should come to the front.
    void activateRequested();

private:
    struct Connection;
    enum class Answer { Taken, Refused, NoAnswer };

    void acceptConnections();
    void readLines(QLocalSocket &socket, Connection &connection);
    bool takeLine(QByteArray line, Connection &connection);
    void deliverWhenDue(Connection &connection);
    void deliver(Connection &connection);

    static Answer sendLineOnce(const QString &address, const QByteArray &line, int timeoutMs);
    static bool sendLine(const QString &name, const QByteArray &line, int timeoutMs);
    void relistenIfClosed();
    bool claimSession(const QString &name);

    QLocalServer *_server = nullptr;
    QString _name;
    QTimer *_relistenTimer = nullptr;
    int _idleTimeoutMs = 5000;
    int _linkIntervalMs = 1000;
    int _connections = 0;
    std::optional<QUrl> _initialLink;
    std::unique_ptr<QLockFile> _lock;
    QString _addressFile;
    std::function<bool(const QString &)> _sessionClaim;
    std::function<void(qint64)> _foregroundGrant;
    // The session's mutex (a Windows HANDLE) while this object owns it.
    void *_sessionMutex = nullptr;
};
