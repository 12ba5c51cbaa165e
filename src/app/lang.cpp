#include "lang.h"

#include "language/translation_helper.h"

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
    connect(TranslationHelper::uiLangNotifier(), &UiLangNotifier::valueChanged, this, [this] {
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

void Lang::setUiLang(const QString &code)
{
    TranslationHelper::setUiLang(code);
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
