#include "lang.h"

#include "app_services.h"
#include "language/target_languages.h"
#include "language/translation_cache.h"
#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "store_notice.h"

#include <QLocale>

#include <QQmlEngine>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

QString UiStringTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    // Only table keys are ours; texts of Qt's own components pass through untouched.
    const QString key = QString::fromUtf8(sourceText);
    if (!TranslationHelper::_localizedValues().value(u"id"_s).contains(key))
        return {};
    return TranslationHelper::translate(key);
}

Lang::Lang(QQmlEngine *engine, StoreNotice &notice, QObject *parent)
    : QObject(parent), _engine(engine), _notice(notice)
{
    // A republish passes through an empty value first; one refresh, for the language it ends on.
    connect(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged, this,
            [this](const QString &lang) {
                if (lang.isEmpty())
                    return;
                emit uiLangChanged();
                emit translationStatusChanged();
                scheduleRetranslate();
            });
    if (TranslationService *service = AppServices::translationService())
        connect(service, &TranslationService::reachableChanged, this, &Lang::translationStatusChanged);
    if (TranslationCache *cache = AppServices::translationCache())
        connect(cache, &TranslationCache::countChanged, this, &Lang::translationStatusChanged);
    connect(this, &Lang::settingsChanged, this, &Lang::translationStatusChanged);
}

Lang *Lang::create(QQmlEngine *engine, QJSEngine *)
{
    return new Lang(engine, AppServices::storeNotice());
}

QString Lang::uiLang() const
{
    return TranslationHelper::uiLang();
}

QString Lang::translateToLang() const
{
    return TranslationHelper::translateToLang();
}

bool Lang::translateUiEnabled() const
{
    return TranslationHelper::translateUiEnabled();
}

bool Lang::translateContentEnabled() const
{
    return TranslationHelper::translateContentEnabled();
}

QVariantList Lang::targetLanguages() const
{
    QVariantList list;
    for (const TargetLanguage &language : ::targetLanguages())
        list.append(QVariantMap{{u"code"_s, language.code}, {u"label"_s, language.label}});
    return list;
}

int Lang::targetIndex() const
{
    const QString code = translateToLang();
    const QList<TargetLanguage> &languages = ::targetLanguages();
    for (qsizetype i = 0; i < languages.size(); ++i) {
        if (languages.at(i).code == code)
            return int(i);
    }
    return 0;
}

bool Lang::translationReachable() const
{
    const TranslationService *service = AppServices::translationService();
    return !service || service->isReachable();
}

QString Lang::keptTranslationsText() const
{
    TranslationCache *cache = AppServices::translationCache();
    const QString lang = translateToLang();
    const qsizetype count = cache ? cache->count(lang) : 0;
    // Grouped with commas in both languages ("1,234 teks tersimpan").
    const QString number = QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(count));
    QString text = TranslationHelper::translate(u"kept_translations_count"_s);
    // A machine translation that lost the place of the number gives way to the built-in text.
    if (!text.contains(u"%1"_s))
        text = TranslationHelper::_localizedValues().value(u"id"_s).value(u"kept_translations_count"_s);
    return text.arg(number);
}

void Lang::clearKeptTranslations()
{
    TranslationHelper::forgetTranslations(translateToLang());
    emit translationStatusChanged();
}

void Lang::setUiLang(const QString &code)
{
    if (!TranslationHelper::setUiLang(code))
        _notice.reportNotSaved();
    emit settingsChanged();
}

void Lang::chooseTarget(const QString &code)
{
    const bool stored = code == u"none"_s ? TranslationHelper::saveSettings(u"none"_s, false, false)
                                          : TranslationHelper::saveSettings(code, translateUiEnabled(),
                                                                            translateContentEnabled());
    if (!stored)
        _notice.reportNotSaved();
    emit settingsChanged();
}

void Lang::setTranslateUi(bool on)
{
    if (!TranslationHelper::saveSettings(translateToLang(), on, translateContentEnabled()))
        _notice.reportNotSaved();
    emit settingsChanged();
}

void Lang::setTranslateContent(bool on)
{
    if (!TranslationHelper::saveSettings(translateToLang(), translateUiEnabled(), on))
        _notice.reportNotSaved();
    emit settingsChanged();
}

void Lang::scheduleRetranslate()
{
    // Republishing assigns twice in a row (empty, then the language), and several machine
    // translations may arrive together: refresh the labels once per turn of the event loop.
    if (_retranslatePending)
        return;
    _retranslatePending = true;
    QTimer::singleShot(0, this, [this] {
        _retranslatePending = false;
        if (_engine)
            _engine->retranslate();
    });
}
