#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class ActivityView;
class Progress;
class TranslationService;

// The object a catalogue activity's page reaches as "HostTranslationChannel" over the web channel, and
// the program side of the in-page translation: it injects the page script after each completed load
// and answers the page's batches of texts with their machine translations.
class TranslationBridge : public QObject {
    Q_OBJECT

public:
    // service may be null: every text then stays as it is. Finished rounds go to progress.
    TranslationBridge(ActivityView *view, TranslationService *service, Progress &progress);

    // Called by the page with the text of one message.
    Q_INVOKABLE void postMessage(const QString &message);
    // Called by the activity's page when a round ends: score of questions. Kept as the activity's
    // progress when the page lies inside the activity's prepared folder; ignored otherwise.
    Q_INVOKABLE void reportRound(int score, int questions);
    // The same round with every question's first answer (the page's "numbara:round" detail as JSON):
    // kept for the class's current pupil in class mode, from the activity's own pages only.
    Q_INVOKABLE void reportRoundAnswers(const QString &reportJson);
    // Called by the activity's page when its question level changed (0-2; fixed by a teacher or not);
    // kept with the activity's progress, from the activity's own pages only.
    Q_INVOKABLE void reportLevel(int level, bool fixed);
    // The level kept for the activity as its page takes it ("1", "2!" when fixed), empty for none or for
    // a page outside the activity's folder.
    Q_INVOKABLE QString activityLevel() const;
    // Called by the activity's page with a key it left unused while nothing in it had the focus
    // ("PageDown", "ArrowLeft", "b", ...); passed on to the view from the activity's own pages only.
    Q_INVOKABLE void pageKey(const QString &key);
    // Called by the activity's page with a text to read aloud when reading on its own (see ReadAloud).
    Q_INVOKABLE void speak(const QString &text);
    // Called by the activity's page when the pupil asks for the next activity of the list.
    Q_INVOKABLE void openNextActivity();

    // Runs the page script for the activities' current language; after every completed load.
    void _injectTranslationIfNeeded();
    // Translates the texts of one message {"texts": [...]} and hands the map back to the page.
    void _handleTranslationRequest(const QString &message);

    // Qt's web-channel client followed by the page script with lang in place of its placeholder.
    static QString injectionScript(const QString &lang);
    // Opens the document's channel to the program and gives the page its global HostTranslationChannel;
    // does nothing in a view without the channel. Leaves no other global behind.
    static QString channelScript();
    // "if (window.applyTranslations) window.applyTranslations(<map as JSON>);"
    static QString replyScript(const QHash<QString, QString> &translations);
    // text as a double-quoted JavaScript string literal that no content can leave.
    static QString javaScriptString(const QString &text);

signals:
    // A batch from the activity's page has been accepted and is being translated.
    void translationRequested(const QStringList &texts);

private:
    void _translateTextOnline(const QString &text, const QString &lang,
                              std::function<void(const QString &)> done);
    // The channel belongs to the activity: only its own prepared pages get the script or an answer.
    bool _pageIsActivity() const;
    // Translates texts into lang, each at once, and hands the map to done when the last has come back.
    void _translateBatch(const QStringList &texts, const QString &lang,
                         std::function<void(const QHash<QString, QString> &)> done);
    // The service is back: the page's texts it could not translate meanwhile are asked for again, and
    // those now translated are handed to the page.
    void _askForDeferredTexts();

    QPointer<ActivityView> _view;
    QPointer<TranslationService> _service;
    Progress &_progress;
    // Texts of the shown document that came back untranslated because the service was away or pausing,
    // and the language they were asked in.
    QSet<QString> _deferredTexts;
    QString _deferredLang;
};
