#include "lang.h"

#include "language/target_languages.h"
#include "language/translation_helper.h"
#include "store_notice.h"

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

Lang::Lang(QQmlEngine *engine, QObject *parent) : QObject(parent), _engine(engine)
{
    // A republish passes through an empty value first; one refresh, for the language it ends on.
    connect(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged, this,
            [this](const QString &lang) {
                if (lang.isEmpty())
                    return;
                emit uiLangChanged();
                scheduleRetranslate();
            });
}

Lang *Lang::create(QQmlEngine *engine, QJSEngine *)
{
    return new Lang(engine);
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

void Lang::setUiLang(const QString &code)
{
    if (!TranslationHelper::setUiLang(code))
        StoreNotice::reportNotSaved();
    emit settingsChanged();
}

void Lang::chooseTarget(const QString &code)
{
    const bool stored = code == u"none"_s ? TranslationHelper::saveSettings(u"none"_s, false, false)
                                          : TranslationHelper::saveSettings(code, translateUiEnabled(),
                                                                            translateContentEnabled());
    if (!stored)
        StoreNotice::reportNotSaved();
    emit settingsChanged();
}

void Lang::setTranslateUi(bool on)
{
    if (!TranslationHelper::saveSettings(translateToLang(), on, translateContentEnabled()))
        StoreNotice::reportNotSaved();
    emit settingsChanged();
}

void Lang::setTranslateContent(bool on)
{
    if (!TranslationHelper::saveSettings(translateToLang(), translateUiEnabled(), on))
        StoreNotice::reportNotSaved();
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
