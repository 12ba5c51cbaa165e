#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <optional>

class QByteArray;
class QLocalServer;
class QLocalSocket;
class QTimer;

// The deep-link source of the process: the link the program was started with, and the links that
// later starts of the program hand over through a local socket so that one window serves them all.
// Protocol: one client connection carries lines of UTF-8, each the encoded form of one URL, ended by
// '\n'; the line "activate" asks for the window instead. Everything read is untrusted: a line only
// ever becomes a URL with a scheme or that request.
class DeepLinks : public QObject {
    Q_OBJECT

public:
    // Longest line a client may send, without its line end; longer lines are dropped whole.
    static constexpr qsizetype maxLineBytes = 8 * 1024;

    explicit DeepLinks(QObject *parent = nullptr);
    ~DeepLinks() override;

    // "numbara-" and a hash of the user and the cleaned absolute support directory: copies of the
    // program with different data directories, or run by different users, never share it.
    static QString socketName(const QString &supportDir);

    // Where a socket name lives: on Unix systems a file in the user's private runtime directory when
    // there is a usable one, else in the temporary folder; on Windows the pipe name itself.
    static QString serverAddress(const QString &name);

    // The first argument after the program name that is a URL with a scheme; none otherwise.
    static std::optional<QUrl> linkFromArguments(const QStringList &arguments);

    // True when the link's path contains "/activity" anywhere (case-sensitive).
    static bool isActivityLink(const QUrl &link);

    // The fully decoded query parameter "id" of an activity link as written; empty when the link is
    // not an activity link or the id is missing or empty.
    static QString activityIdFromLink(const QUrl &link);

    // Makes this object the serving instance under the name, taking over a socket left behind by a
    // crashed instance. False when a live instance already serves or the name cannot be claimed.
    bool listen(const QString &name);
    bool isListening() const;

    // Hands the link to the instance serving the name; true once the whole line has been written.
    static bool forward(const QString &name, const QUrl &link, int timeoutMs = 2000);
    // Asks the instance serving the name to bring its window to the front; true once it was sent.
    static bool forwardActivation(const QString &name, int timeoutMs = 2000);

    // A start of the program: serves the name when no instance does (false), or hands the start link,
    // or without one an activation, to the running instance and returns true: this start should end.
    // When the running instance cannot be reached either, it serves nothing and returns false.
    bool serveOrHandOver(const QString &name, const std::optional<QUrl> &startLink);

    // Connections served at once; one more is closed at once.
    static constexpr int maxConnections = 8;
    // A connection that sends nothing for this long is closed, and a server that stopped listening
    // (the system refused it a descriptor) is started again this often.
    void setTimings(int idleTimeoutMs, int relistenMs);

    // The link the program was started with; kept, since every new dashboard asks for it again.
    std::optional<QUrl> initialLink() const { return _initialLink; }
    void setInitialLink(const std::optional<QUrl> &link) { _initialLink = link; }

signals:
    // A link sent by a later start of the program.
    void linkReceived(const QUrl &link);
    // A later start without a link: the window should come to the front.
    void activateRequested();

private:
    struct LineReader;

    void acceptConnections();
    void readLines(QLocalSocket &socket, LineReader &reader);
    void takeLine(QByteArray line);

    static bool sendLine(const QString &name, const QByteArray &line, int timeoutMs);
    void relistenIfClosed();

    QLocalServer *_server = nullptr;
    QString _name;
    QTimer *_relistenTimer = nullptr;
    int _idleTimeoutMs = 5000;
    int _connections = 0;
    std::optional<QUrl> _initialLink;
};
