#include "translation_bridge.h"

#include "app_services.h"
#include "class_mode.h"

#include "activity_view.h"
#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "platform/diagnostics.h"
#include "progress.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLangPlaceholder = u"__NUMBARA_LANG__"_s;
const QString kChannelOnlyPlaceholder = u"__NUMBARA_CHANNEL_ONLY__"_s;

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Both texts are fixed for the run; read once.
const QString &webChannelClient()
{
    static const QString text = readResource(u":/qtwebchannel/qwebchannel.js"_s);
    return text;
}

const QString &pageScript()
{
    static const QString text = readResource(u":/Numbara/bridge/translation_bridge.js"_s);
    return text;
}

// One batch: its translations so far and the number of texts still on their way.
struct Batch {
    QHash<QString, QString> translations;
    qsizetype outstanding = 0;
};

} // namespace

TranslationBridge::TranslationBridge(ActivityView *view, TranslationService *service, Progress &progress)
    : QObject(view), _view(view), _service(service), _progress(progress)
{
    if (service)
        connect(service, &TranslationService::resumed, this, &TranslationBridge::_askForDeferredTexts);
}

void TranslationBridge::postMessage(const QString &message)
{
    _handleTranslationRequest(message);
}

void TranslationBridge::reportRound(int score, int questions)
{
    if (!_view || !_view->controllerReady() || !_pageIsActivity())
        return;
    if (const std::optional<QString> id = _view->catalogueId())
        _progress.recordRound(*id, score, questions);
}

void TranslationBridge::reportRoundAnswers(const QString &reportJson)
{
    if (!_view || !_view->controllerReady() || !_pageIsActivity())
        return;
    if (const std::optional<QString> id = _view->catalogueId())
        AppServices::classMode().recordRound(*id, reportJson);
}

void TranslationBridge::reportLevel(int level, bool fixed)
{
    if (!_view || !_view->controllerReady() || !_pageIsActivity())
        return;
    if (const std::optional<QString> id = _view->catalogueId())
        _progress.recordLevel(*id, level, fixed);
}

QString TranslationBridge::activityLevel() const
{
    if (!_view || !_view->controllerReady() || !_pageIsActivity())
        return {};
    const std::optional<QString> id = _view->catalogueId();
    return id ? Progress::levelText(*id) : QString();
}

void TranslationBridge::pageKey(const QString &key)
{
    if (!_view || !_view->controllerReady() || !_pageIsActivity())
        return;
    emit _view->pageKeyPressed(key);
}

void TranslationBridge::speak(const QString &text)
{
    // The first question is announced while the page is still loading: no wait for the load's end.
    if (!_view || !_pageIsActivity())
        return;
    emit _view->speechRequested(text);
}

void TranslationBridge::openNextActivity()
{
    if (!_view || !_view->controllerReady() || !_pageIsActivity())
        return;
    emit _view->nextActivityRequested();
}

QString TranslationBridge::javaScriptString(const QString &text)
{
    // JSON's string escaping is a valid JavaScript literal; the language comes from the preferences
    // file, which anyone can edit, so it must never reach the script as code.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

QString TranslationBridge::injectionScript(const QString &lang)
{
    QString script = pageScript();
    script.replace(kLangPlaceholder, javaScriptString(lang));
    script.replace(kChannelOnlyPlaceholder, u"false"_s);
    return webChannelClient() + u'\n' + script;
}

QString TranslationBridge::channelScript()
{
    QString script = pageScript();
    script.replace(kLangPlaceholder, javaScriptString(u"id"_s));
    script.replace(kChannelOnlyPlaceholder, u"true"_s);
    // One function around the client keeps QWebChannel out of the page's globals; a view without the
    // channel (an external content) gets nothing at all.
    return u"(function () {\nif (typeof qt === \"undefined\" || !qt.webChannelTransport)\nreturn;\n"_s +
           webChannelClient() + u'\n' + script + u"\n})();"_s;
}

QString TranslationBridge::replyScript(const QHash<QString, QString> &translations)
{
    QJsonObject map;
    for (auto it = translations.cbegin(); it != translations.cend(); ++it)
        map.insert(it.key(), it.value());
    return u"if (window.applyTranslations) window.applyTranslations("_s +
           QString::fromUtf8(QJsonDocument(map).toJson(QJsonDocument::Compact)) + u");"_s;
}

bool TranslationBridge::_pageIsActivity() const
{
    // A page the activity navigated to outside its prepared folder could otherwise use the channel
    // (and read the activity's texts): it gets no script, and its messages are ignored.
    return _view && _view->showsPreparedPage();
}

void TranslationBridge::_injectTranslationIfNeeded()
{
    if (!_view || !_view->controllerReady() || !_pageIsActivity())
        return;
    const QString lang = TranslationHelper::interactiveLang();
    // A new document (or a new language) asks for its texts itself.
    _deferredTexts.clear();
    _view->runScript(injectionScript(lang), [](const std::optional<QString> &error) {
        if (error)
            printDiagnostic(u"Error injecting translation script: "_s, *error);
    });
}

void TranslationBridge::_handleTranslationRequest(const QString &message)
{
    if (!_view || !_view->controllerReady() || !_pageIsActivity())
        return;
    // QJsonDocument reads only an object or an array at the top, so a message that is a bare number,
    // text or null would count as invalid JSON: read it as the one element of an array instead. The
    // wrapped text is an array of exactly one element only when the message is one JSON value.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson("[" + message.toUtf8() + "]", &parseError);
    if (parseError.error != QJsonParseError::NoError || document.array().size() != 1) {
        const QString reason = parseError.error != QJsonParseError::NoError
                                   ? parseError.errorString()
                                   : u"the message is not one JSON value"_s;
        printDiagnostic(u"Error handling translation request: "_s, reason);
        return;
    }
    const QJsonValue value = document.array().first();
    if (!value.isObject())
        return;
    const QString lang = TranslationHelper::interactiveLang();
    const QJsonValue member = value.toObject().value(u"texts"_s);
    QStringList texts;
    if (!member.isUndefined()) {
        if (!member.isArray()) {
            printDiagnostic(u"Error handling translation request: "_s, u"\"texts\" is not an array"_s);
            return;
        }
        const QJsonArray array = member.toArray();
        for (const QJsonValue &value : array) {
            if (!value.isString()) {
                printDiagnostic(u"Error handling translation request: "_s,
                                u"\"texts\" holds a value that is not a string"_s);
                return;
            }
            texts.append(value.toString());
        }
    }

    emit translationRequested(texts);

    const QPointer<TranslationBridge> self(this);
    _translateBatch(texts, lang, [self](const QHash<QString, QString> &translations) {
        // The page may have gone elsewhere while the texts were on their way.
        if (!self || !self->_pageIsActivity())
            return;
        self->_view->runScript(replyScript(translations), [](const std::optional<QString> &error) {
            if (error)
                printDiagnostic(u"Error handling translation request: "_s, *error);
        });
    });
}

void TranslationBridge::_translateBatch(const QStringList &texts, const QString &lang,
                                        std::function<void(const QHash<QString, QString> &)> done)
{
    auto batch = std::make_shared<Batch>();
    if (texts.isEmpty()) {
        done(batch->translations);
        return;
    }
    batch->outstanding = texts.size();
    for (const QString &text : texts) {
        _translateTextOnline(text, lang, [batch, text, done](const QString &translation) {
            batch->translations.insert(text, translation); // for a repeated text the last answer stands
            if (--batch->outstanding == 0)
                done(batch->translations);
        });
    }
}

void TranslationBridge::_askForDeferredTexts()
{
    if (_deferredTexts.isEmpty())
        return;
    const QStringList texts(_deferredTexts.cbegin(), _deferredTexts.cend());
    _deferredTexts.clear();
    // Another page, or another language, asks for its own texts when it is set up.
    if (!_view || !_view->controllerReady() || !_pageIsActivity() ||
        _deferredLang != TranslationHelper::interactiveLang())
        return;
    const QPointer<TranslationBridge> self(this);
    _translateBatch(texts, _deferredLang, [self](const QHash<QString, QString> &translations) {
        if (!self || !self->_pageIsActivity())
            return;
        // Only what is now translated: a text the page has since had translated must not go back to
        // itself should the service be away again.
        QHash<QString, QString> arrived;
        for (auto it = translations.cbegin(); it != translations.cend(); ++it) {
            if (it.value() != it.key())
                arrived.insert(it.key(), it.value());
        }
        if (arrived.isEmpty())
            return;
        self->_view->runScript(replyScript(arrived), [](const std::optional<QString> &error) {
            if (error)
                printDiagnostic(u"Error handling translation request: "_s, *error);
        });
    });
}

void TranslationBridge::_translateTextOnline(const QString &text, const QString &lang,
                                             std::function<void(const QString &)> done)
{
    if (!_service) {
        done(text);
        return;
    }
    const QPointer<TranslationBridge> self(this);
    _service->_translateTextOnline(
        text, lang,
        TranslationService::OnlineDone(
            [self, text, lang, done = std::move(done)](const QString &translation, bool deferred) {
                if (deferred && self) {
                    if (self->_deferredLang != lang)
                        self->_deferredTexts.clear();
                    self->_deferredLang = lang;
                    self->_deferredTexts.insert(text);
                    // Answered from a pause that has ended since: the resumption has passed it by.
                    if (self->_service && !self->_service->isPaused())
                        QMetaObject::invokeMethod(self, &TranslationBridge::_askForDeferredTexts,
                                                  Qt::QueuedConnection);
                }
                done(translation);
            }));
}
