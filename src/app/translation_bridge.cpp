#include "translation_bridge.h"

#include "activity_view.h"

TranslationBridge::TranslationBridge(ActivityView *view) : QObject(view), _view(view) {}

void TranslationBridge::postMessage(const QString &message)
{
    _handleTranslationRequest(message);
}

void TranslationBridge::_injectTranslationIfNeeded()
{
    // The in-page translation script arrives with the online translation.
}

void TranslationBridge::_handleTranslationRequest(const QString &message)
{
    Q_UNUSED(message)
}
