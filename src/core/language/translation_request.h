#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QPair>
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
// When the service cannot be reached (no connection, a name that does not resolve, a timeout, a status
// other than 200), lookups stop going out: they are answered at once with no translation, and one
// retry, of the latest text asked for, goes out after a pause that doubles after each failed retry
// (5 s up to 5 minutes unless set). The first answer after that makes the service reachable again and
// has every view look its texts up once more.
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
    };
    using Done = std::function<void(const Result &result)>;

    // network is not owned and must outlive the service; baseUrl ends with "/".
    TranslationService(QNetworkAccessManager *network, QString baseUrl, QObject *parent = nullptr);
    ~TranslationService() override;

    static constexpr int kDefaultTimeoutMs = 10000;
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

    // False from a failed request until the first answer after it.
    bool isReachable() const { return _reachable; }
    // The pause before the next retry while the service cannot be reached (0 while it can).
    int retryPauseMs() const { return _reachable ? 0 : _pauseMs; }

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

signals:
    void reachableChanged(bool reachable);
    // The first time in the life of the service (a run) that the service could not be reached.
    void unavailable();

private:
    using RequestKey = QPair<QString, QString>; // language, text

    void send(const RequestKey &key, Done done);
    void finish(const RequestKey &key, QNetworkReply *reply);
    void later(Done done, Result result);
    void noteUnreachable(const RequestKey &key, bool wasRetry);
    void noteReachable();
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
    int _pauseMs = kDefaultFirstPauseMs;
    bool _reachable = true;
    bool _unavailableAnnounced = false;
    // Replies ended here because the service went away: their failure says nothing new.
    QSet<QNetworkReply *> _abandoned;
    qsizetype _requestsSent = 0;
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
