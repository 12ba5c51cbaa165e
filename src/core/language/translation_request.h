#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class TranslationCache;

// The text as ECMAScript's encodeURIComponent writes it: UTF-8 bytes, upper-case percent escapes, with
// letters, digits and - _ . ! ~ * ' ( ) left as they are. Throws FormatError for a lone surrogate.
QString encodeURIComponent(const QString &text);

// The request address for translating text from Indonesian into lang. lang must be a code of the
// target-language list (else InvalidArgumentError); an address that is not valid throws NetworkError.
QUrl translationUrl(const QString &baseUrl, const QString &lang, const QString &text);

// The translation in a 200 answer's body: the element-0 strings of the first element's entries, joined.
// nullopt for a body of another shape. Throws FormatError (malformed UTF-8), JsonError (not JSON) and
// TypeError (an entry that is not an array or whose element 0 is not a string).
std::optional<QString> parseTranslation(const QByteArray &body);

// Sends translation requests through the program's one network access manager and wires the answers
// into TranslationHelper's caches and the kept translations. Lives on the UI thread.
//
// Two kinds of pause stop lookups from going out; they are answered at once with no translation, and
// one retry, of the latest text asked for, goes out when the pause ends:
// - the service cannot be reached (no connection, a name that does not resolve, a TLS failure, the
//   time-out): the pause starts at 5 s and doubles after each failed retry, up to 5 minutes unless set;
// - the service asked for one (a 429 or 503 answer): as long as its Retry-After asks (at least 1 s, so
//   that "0" cannot make a storm), else as the pause above; no notice goes out for it.
// The first answer after that ends the pause and has every view look its texts up once more. Any other
// status than 200 is an answer too: it gives no translation, and the next lookup asks again.
class TranslationService : public QObject {
    Q_OBJECT
public:
    struct Result {
        enum class Kind {
            Translation,   // text is the translation
            NoTranslation, // a status other than 200, a body of another shape, or a refused language
            Error,         // text is the error text
        };
        Kind kind = Kind::NoTranslation;
        QString text;
        // The service was not asked or not reached (away, or pausing): asking again once it is back may
        // give a translation.
        bool deferred = false;
    };
    using Done = std::function<void(const Result &result)>;

    // network is not owned and must outlive the service; baseUrl ends with "/".
    TranslationService(QNetworkAccessManager *network, QString baseUrl, QObject *parent = nullptr);
    ~TranslationService() override;

    static constexpr int kDefaultTimeoutMs = 10000;
    // An answer larger than this is dropped unread as a failed answer: one text's translation takes a
    // few kilobytes.
    static constexpr qint64 kMaxAnswerBytes = 1024 * 1024;
    static constexpr int kDefaultFirstPauseMs = 5000;
    static constexpr int kDefaultLongestPauseMs = 5 * 60 * 1000;

    const QString &baseUrl() const { return _baseUrl; }
    // Applies to requests sent from now on.
    void setBaseUrl(const QString &baseUrl);

    // Kept translations (not owned; may be null): every translation answered is kept there, and a text
    // kept there is answered from it without a request.
    void setCache(TranslationCache *cache) { _cache = cache; }
    TranslationCache *cache() const { return _cache; }

    // A request that receives nothing for this long fails; applies to requests sent from now on.
    void setTimeout(int ms) { _timeoutMs = ms; }
    void setRetryPauses(int firstMs, int longestMs);

    // False from a request that could not reach the service until the first answer after it.
    bool isReachable() const { return _reachable; }
    // Whether lookups wait for a retry: the service cannot be reached, or asked for a pause.
    bool isPaused() const { return !_reachable || _throttled; }
    // The pause before the next retry while paused (0 otherwise).
    int retryPauseMs() const { return isPaused() ? _retryTimer.interval() : 0; }

    // Asks for text in lang; done runs later from the event loop, never inside this call.
    void translate(const QString &text, const QString &lang, Done done);

    // Requests sent and not yet answered (one per language and text).
    qsizetype requestsInFlight() const { return _inFlight.size(); }
    // Requests sent since the service was made.
    qsizetype requestsSent() const { return _requestsSent; }

    // A missed UI string: on arrival the translation is stored under key and the UI looked up again.
    void _translateUiTextAsync(const QString &text, const QString &lang, const QString &key);
    // A missed catalogue text (already trimmed): on arrival stored under text.
    void _translateContentTextAsync(const QString &text, const QString &lang);
    // A text of a running activity: done gets the translation, or text itself when there is none.
    // Empty and numeric texts come back unchanged without a request. Nothing is cached.
    void _translateTextOnline(const QString &text, const QString &lang,
                              std::function<void(const QString &)> done);
    // The same; deferred tells that text came back unchanged because the service was away or pausing.
    using OnlineDone = std::function<void(const QString &translation, bool deferred)>;
    void _translateTextOnline(const QString &text, const QString &lang, OnlineDone done);

    // The wait a Retry-After value asks for (delta-seconds or an HTTP date, read at now); nullopt when
    // the value is neither. At least 0, at most what a timer can wait.
    static std::optional<qint64> retryAfterMs(const QByteArray &value, const QDateTime &now);

signals:
    void reachableChanged(bool reachable);
    // The first time in the life of the service (a run) that the service could not be reached.
    void unavailable();
    // Lookups go out again after a pause; what was answered untranslated meanwhile can be asked again.
    void resumed();

private:
    using RequestKey = QPair<QString, QString>; // language, text

    void send(const RequestKey &key, Done done);
    void finish(const RequestKey &key, QNetworkReply *reply, qsizetype serial);
    void later(Done done, Result result);
    // Each takes whether the reply was sent after the current pause began (or is its retry): only such a
    // reply says something new about a pause.
    void noteUnreachable(const RequestKey &key, bool fresh);
    void noteThrottled(const RequestKey &key, bool fresh, std::optional<qint64> askedMs);
    void noteAnswered(bool fresh);
    void pause(const RequestKey &key, qint64 ms);
    void retry();

    QNetworkAccessManager *_network;
    QString _baseUrl;
    // Waiters of each request in flight, so that a text looked up again before its answer is sent once.
    QHash<RequestKey, QList<Done>> _inFlight;
    // Guarded: the network manager deletes its replies when it goes, possibly before this service.
    QHash<RequestKey, QPointer<QNetworkReply>> _replies;
    TranslationCache *_cache = nullptr;
    int _timeoutMs = kDefaultTimeoutMs;
    int _firstPauseMs = kDefaultFirstPauseMs;
    int _longestPauseMs = kDefaultLongestPauseMs;
    // The doubling pause; a Retry-After can make the wait longer without changing it.
    int _pauseMs = kDefaultFirstPauseMs;
    bool _reachable = true;
    // The service answered 429 or 503 and is left alone until the retry.
    bool _throttled = false;
    bool _unavailableAnnounced = false;
    qsizetype _requestsSent = 0;
    // The serial number (count of requests sent before it) from which replies are fresh for the pause.
    qsizetype _pauseSerial = 0;
    // What the next retry asks for, and the retry on its way.
    std::optional<RequestKey> _retryKey;
    QPointer<QNetworkReply> _retryReply;
    QTimer _retryTimer;
};

// Points TranslationHelper's UI and content misses at service. The hooks do nothing once the service
// has been destroyed.
void installTranslationHooks(TranslationService &service);

// Whether a trimmed text reads as a decimal number ("12", "-3.5", ".5", "1e-3"); such texts are not sent.
bool isNumericText(const QString &trimmed);
