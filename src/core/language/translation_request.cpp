#include "translation_request.h"

#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "target_languages.h"
#include "translation_cache.h"
#include "translation_helper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isUnreservedInComponent(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return true;
    switch (c) {
    case u'-':
    case u'_':
    case u'.':
    case u'!':
    case u'~':
    case u'*':
    case u'\'':
    case u'(':
    case u')':
        return true;
    default:
        return false;
    }
}

void appendEscapedByte(QString &out, uchar byte)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    out += u'%';
    out += QLatin1Char(hex[byte >> 4]);
    out += QLatin1Char(hex[byte & 0xF]);
}

} // namespace

QString encodeURIComponent(const QString &text)
{
    QString out;
    out.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80 && isUnreservedInComponent(unit)) {
            out += QChar(unit);
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                throw FormatError(u"URI malformed: lone surrogate at index %1"_s.arg(i));
            codePoint = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
            ++i;
        } else if (QChar::isLowSurrogate(unit)) {
            throw FormatError(u"URI malformed: lone surrogate at index %1"_s.arg(i));
        }

        if (codePoint < 0x80) {
            appendEscapedByte(out, uchar(codePoint));
        } else if (codePoint < 0x800) {
            appendEscapedByte(out, uchar(0xC0 | (codePoint >> 6)));
            appendEscapedByte(out, uchar(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            appendEscapedByte(out, uchar(0xE0 | (codePoint >> 12)));
            appendEscapedByte(out, uchar(0x80 | ((codePoint >> 6) & 0x3F)));
            appendEscapedByte(out, uchar(0x80 | (codePoint & 0x3F)));
        } else {
            appendEscapedByte(out, uchar(0xF0 | (codePoint >> 18)));
            appendEscapedByte(out, uchar(0x80 | ((codePoint >> 12) & 0x3F)));
            appendEscapedByte(out, uchar(0x80 | ((codePoint >> 6) & 0x3F)));
            appendEscapedByte(out, uchar(0x80 | (codePoint & 0x3F)));
        }
    }
    return out;
}

QUrl translationUrl(const QString &baseUrl, const QString &lang, const QString &text)
{
    // The code goes into the query unescaped, so only the list's own codes may be used.
    if (!isTargetLanguageCode(lang))
        throw InvalidArgumentError(u"lang"_s, lang, u"Not a translation target language: "_s + lang);

    const QByteArray address = baseUrl.toUtf8() + "translate_a/single?client=gtx&sl=id&tl="_ba +
                               lang.toUtf8() + "&dt=t&q="_ba + encodeURIComponent(text).toLatin1();
    // Strict parsing keeps the escapes exactly as written; a tolerant QUrl would re-encode the query.
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"https"_s && url.scheme() != u"http"_s) || url.host().isEmpty())
        throw NetworkError(u"Invalid translation service address: "_s + baseUrl);
    return url;
}

std::optional<QString> parseTranslation(const QByteArray &body)
{
    // Stateless: a sequence cut off at the end is an error too, not state kept for a next chunk.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        throw FormatError(u"Malformed UTF-8 in the translation answer"_s);

    // Wrapped in an array so that a scalar body parses too: it is JSON of another shape, not an error.
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson("["_ba + text.toUtf8() + "]"_ba, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw JsonError(parseError.errorString());
    if (doc.array().size() != 1)
        throw JsonError(u"The translation answer is not one JSON value"_s);

    const QJsonValue root = doc.array().at(0);
    if (!root.isArray())
        return std::nullopt;
    const QJsonArray outer = root.toArray();
    if (outer.isEmpty() || !outer.at(0).isArray())
        return std::nullopt;

    // Once the body has the answer's shape, a segment that breaks it is a fault of the answer, not
    // another shape: an entry that is not a non-empty array is an error like a non-string element 0.
    const QJsonArray segments = outer.at(0).toArray();
    QString translation;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QJsonValue entry = segments.at(i);
        if (!entry.isArray() || entry.toArray().isEmpty())
            throw TypeError(u"Translation segment %1 is not a non-empty array"_s.arg(i));
        const QJsonValue piece = entry.toArray().at(0);
        if (!piece.isString())
            throw TypeError(u"Translation segment %1 does not start with a string"_s.arg(i));
        translation += piece.toString();
    }
    return translation;
}

bool isNumericText(const QString &trimmed)
{
    // Decimal numerals only: words such as "Infinity" or "NaN" are still sent for translation.
    static const QRegularExpression number(
        uR"(^[+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?\z)"_s);
    return number.match(trimmed).hasMatch();
}

TranslationService::TranslationService(QNetworkAccessManager *network, QString baseUrl, QObject *parent)
    : QObject(parent), _network(network), _baseUrl(std::move(baseUrl))
{
    _retryTimer.setSingleShot(true);
    connect(&_retryTimer, &QTimer::timeout, this, &TranslationService::retry);
}

TranslationService::~TranslationService()
{
    for (const QPointer<QNetworkReply> &reply : std::as_const(_replies)) {
        if (!reply)
            continue;
        reply->disconnect(this);
        // Aborting a reply whose failure is already on its way makes Qt warn; a finished one needs none.
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
}

void TranslationService::setBaseUrl(const QString &baseUrl)
{
    _baseUrl = baseUrl;
}

void TranslationService::setRetryPauses(int firstMs, int longestMs)
{
    _firstPauseMs = firstMs;
    _longestPauseMs = std::max(firstMs, longestMs);
    _pauseMs = std::clamp(_pauseMs, _firstPauseMs, _longestPauseMs);
}

std::optional<qint64> TranslationService::retryAfterMs(const QByteArray &value, const QDateTime &now)
{
    constexpr qint64 longest = std::numeric_limits<int>::max();
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (std::all_of(trimmed.cbegin(), trimmed.cend(), [](char c) { return c >= '0' && c <= '9'; })) {
        // More digits than any wait a timer can hold are that longest wait, not an overflow.
        if (trimmed.size() > 12)
            return longest;
        return std::min(trimmed.toLongLong() * 1000, longest);
    }
    // An HTTP date, in any of the three forms HTTP allows, always in GMT. The day's name adds nothing
    // and is left out, so that a two-digit year cannot fail on it.
    QString text = QString::fromLatin1(trimmed).simplified();
    text = text.sliced(std::max(text.indexOf(u','), text.indexOf(u' ')) + 1).trimmed();
    for (const QString &format :
         {u"dd MMM yyyy hh:mm:ss 'GMT'"_s, u"dd-MMM-yy hh:mm:ss 'GMT'"_s, u"MMM d hh:mm:ss yyyy"_s}) {
        QDateTime when = QLocale::c().toDateTime(text, format);
        if (!when.isValid())
            continue;
        when.setTimeSpec(Qt::UTC);
        // A two-digit year is read in the 1900s; HTTP means the most recent such year.
        if (format.contains(u"-yy "_s) && when.date().year() < 1970)
            when = when.addYears(100);
        return std::clamp(now.msecsTo(when), qint64(0), longest);
    }
    return std::nullopt;
}

void TranslationService::translate(const QString &text, const QString &lang, Done done)
{
    // Only listed codes are sent: the code comes from stored settings and is inserted into the query.
    if (lang == u"none"_s || !isTargetLanguageCode(lang)) {
        later(std::move(done), {Result::Kind::NoTranslation, {}});
        return;
    }

    if (_cache) {
        if (std::optional<QString> kept = _cache->lookup(lang, text)) {
            later(std::move(done), {Result::Kind::Translation, std::move(*kept)});
            return;
        }
    }

    // Rebuilds look every missing text up again while its answer is on the way; one request serves
    // all of them, and every waiter gets the one answer.
    const RequestKey key{lang, text};
    if (const auto waiting = _inFlight.find(key); waiting != _inFlight.end()) {
        waiting->append(std::move(done));
        return;
    }

    // While paused, nothing goes out but the retry, which asks for the latest text.
    if (isPaused()) {
        _retryKey = key;
        later(std::move(done), {Result::Kind::NoTranslation, {}, true});
        return;
    }
    send(key, std::move(done));
}

void TranslationService::send(const RequestKey &key, Done done)
{
    QUrl url;
    try {
        url = translationUrl(_baseUrl, key.first, key.second);
    } catch (const NumbaraError &error) {
        later(std::move(done), {Result::Kind::Error, error.message()});
        return;
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(_timeoutMs);
    QNetworkReply *reply = _network->get(request);
    const qsizetype serial = _requestsSent++;
    _inFlight.insert(key, {std::move(done)});
    _replies.insert(key, reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, key, reply, serial] { finish(key, reply, serial); });
    // Told by its length before the body comes, or by what arrived so far.
    const auto dropIfTooLarge = [reply](qint64 received) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (received > kMaxAnswerBytes || (length.isValid() && length.toLongLong() > kMaxAnswerBytes)) {
            reply->setProperty("numbaraTooLarge", true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [dropIfTooLarge] { dropIfTooLarge(0); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [dropIfTooLarge](qint64 received, qint64) { dropIfTooLarge(received); });
}

void TranslationService::finish(const RequestKey &key, QNetworkReply *reply, qsizetype serial)
{
    enum class Outcome { Answered, Throttled, NotReached };
    Outcome outcome = Outcome::Answered;
    Result result;
    std::optional<qint64> askedMs;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->property("numbaraTooLarge").toBool()) {
        // The service answered, with something no translation is: stored nowhere, asked again next time.
    } else if (!status.isValid()) {
        // No status at all: no connection, no such host, a TLS failure or the time-out.
        outcome = Outcome::NotReached;
        result = {Result::Kind::Error, reply->errorString(), true};
    } else if (status.toInt() == 429 || status.toInt() == 503) {
        outcome = Outcome::Throttled;
        result = {Result::Kind::NoTranslation, {}, true};
        if (reply->hasRawHeader("Retry-After"))
            askedMs = retryAfterMs(reply->rawHeader("Retry-After"), QDateTime::currentDateTimeUtc());
    } else if (status.toInt() == 200) {
        try {
            if (reply->error() != QNetworkReply::NoError)
                throw NetworkError(reply->errorString());
            if (std::optional<QString> translation = parseTranslation(reply->readAll()))
                result = {Result::Kind::Translation, std::move(*translation)};
        } catch (const NumbaraError &error) {
            result = {Result::Kind::Error, error.message()};
        }
    }
    reply->deleteLater();
    const bool wasRetry = reply == _retryReply;
    if (wasRetry)
        _retryReply = nullptr;
    const bool fresh = wasRetry || serial >= _pauseSerial;

    // Taken out first, so that a waiter that asks again for the same text starts a new request.
    _replies.remove(key);
    const QList<Done> waiters = _inFlight.take(key);

    if (result.kind == Result::Kind::Translation && _cache)
        _cache->insert(key.first, key.second, result.text);
    // Before the waiters run, so that what they ask next already follows the new state.
    switch (outcome) {
    case Outcome::Answered:
        noteAnswered(fresh);
        break;
    case Outcome::Throttled:
        noteThrottled(key, fresh, askedMs);
        break;
    case Outcome::NotReached:
        // Sent before the service was found away: its failure is that one again, said once already.
        if (isPaused() && !fresh)
            result = {Result::Kind::NoTranslation, {}, true};
        noteUnreachable(key, fresh);
        break;
    }

    for (const Done &done : waiters)
        done(result);
}

void TranslationService::pause(const RequestKey &key, qint64 ms)
{
    if (!_retryKey)
        _retryKey = key;
    // Replies to requests sent before now say nothing new about this pause.
    _pauseSerial = _requestsSent;
    _retryTimer.start(int(ms));
}

void TranslationService::noteUnreachable(const RequestKey &key, bool fresh)
{
    if (!fresh)
        return;
    const bool wasPaused = isPaused();
    _throttled = false;
    _pauseMs = wasPaused ? std::min(_pauseMs * 2, _longestPauseMs) : _firstPauseMs;
    if (!wasPaused)
        _retryKey = key;
    pause(key, _pauseMs);
    if (_reachable) {
        _reachable = false;
        emit reachableChanged(false);
    }
    if (!_unavailableAnnounced) {
        _unavailableAnnounced = true;
        emit unavailable();
    }
}

void TranslationService::noteThrottled(const RequestKey &key, bool fresh, std::optional<qint64> askedMs)
{
    // Any status is an answer: the service can be reached, whatever it says.
    if (!_reachable) {
        _reachable = true;
        emit reachableChanged(true);
    } else if (_throttled && !fresh) {
        return;
    }
    _pauseMs = _throttled ? std::min(_pauseMs * 2, _longestPauseMs) : _firstPauseMs;
    _throttled = true;
    pause(key, askedMs ? std::max<qint64>(*askedMs, 1000) : _pauseMs);
}

void TranslationService::noteAnswered(bool fresh)
{
    // While the service is away any answer brings it back; a pause it asked for ends only with a reply
    // sent after it began.
    if (!isPaused() || (_reachable && !fresh))
        return;
    const bool wasReachable = _reachable;
    _reachable = true;
    _throttled = false;
    _retryTimer.stop();
    _retryKey.reset();
    _pauseMs = _firstPauseMs;
    if (!wasReachable)
        emit reachableChanged(true);
    emit resumed();
    // Every view asks again for what it still shows untranslated; those requests go out now.
    TranslationHelper::refreshTranslations();
}

void TranslationService::retry()
{
    if (!isPaused() || !_retryKey || _retryReply)
        return;
    const RequestKey key = *_retryKey;
    if (_inFlight.contains(key)) {
        // Its own reply ends or extends the pause; should it say nothing new, this retry comes again.
        _retryTimer.start(_pauseMs);
        return;
    }
    // The answer reaches the views through the kept translations and the refresh that follows it.
    send(key, [](const Result &) {});
    _retryReply = _replies.value(key);
    if (!_retryReply)
        _retryTimer.start(_pauseMs);
}

void TranslationService::later(Done done, Result result)
{
    QMetaObject::invokeMethod(
        this, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

void TranslationService::_translateUiTextAsync(const QString &text, const QString &lang, const QString &key)
{
    translate(text, lang, [lang, key](const Result &result) {
        switch (result.kind) {
        case Result::Kind::Translation:
            TranslationHelper::storeUiTranslation(lang, key, result.text);
            break;
        case Result::Kind::NoTranslation:
            break;
        case Result::Kind::Error:
            printDiagnostic(u"Async UI translation error: "_s, result.text);
            break;
        }
    });
}

void TranslationService::_translateContentTextAsync(const QString &text, const QString &lang)
{
    translate(text, lang, [lang, text](const Result &result) {
        switch (result.kind) {
        case Result::Kind::Translation:
            TranslationHelper::storeContentTranslation(lang, text, result.text);
            break;
        case Result::Kind::NoTranslation:
            break;
        case Result::Kind::Error:
            printDiagnostic(u"Async Content translation error: "_s, result.text);
            break;
        }
    });
}

void TranslationService::_translateTextOnline(const QString &text, const QString &lang,
                                              std::function<void(const QString &)> done)
{
    _translateTextOnline(text, lang, OnlineDone([done = std::move(done)](const QString &translation, bool) {
                             done(translation);
                         }));
}

void TranslationService::_translateTextOnline(const QString &text, const QString &lang, OnlineDone done)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || isNumericText(trimmed)) {
        later([done = std::move(done), text](const Result &) { done(text, false); }, {});
        return;
    }
    // The page's own text goes out untrimmed; the trimmed form only decides whether to ask at all.
    translate(text, lang, [done = std::move(done), text](const Result &result) {
        switch (result.kind) {
        case Result::Kind::Translation:
            done(result.text, false);
            break;
        case Result::Kind::NoTranslation:
            done(text, result.deferred);
            break;
        case Result::Kind::Error:
            printDiagnostic(u"Online translation error: "_s, result.text);
            done(text, result.deferred);
            break;
        }
    });
}

void installTranslationHooks(TranslationService &service)
{
    const QPointer<TranslationService> target(&service);
    TranslationHelper::setUiTranslationHook(
        [target](const QString &text, const QString &lang, const QString &key) {
            if (target)
                target->_translateUiTextAsync(text, lang, key);
        });
    TranslationHelper::setContentTranslationHook([target](const QString &text, const QString &lang) {
        if (target)
            target->_translateContentTextAsync(text, lang);
    });
}
