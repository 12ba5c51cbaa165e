#pragma once

#include <QObject>
#include <QPointer>

class ActivityView;

// The object a catalogue activity's page reaches as "HostTranslationChannel" over the web channel:
// one method that takes a message text. Messages go to the activity view's translation handling.
class TranslationBridge : public QObject {
    Q_OBJECT

public:
    explicit TranslationBridge(ActivityView *view);

    // Called by the page with the text of one message.
    Q_INVOKABLE void postMessage(const QString &message);

    // Runs after every completed load of the activity's page.
    void _injectTranslationIfNeeded();
    void _handleTranslationRequest(const QString &message);

private:
    QPointer<ActivityView> _view;
};
