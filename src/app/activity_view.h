#pragma once

#include "library/browser_state.h"

#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class TranslationBridge;

// State of one activity page (its web view, toolbar and favourite flag). The page shows a catalogue
// activity (assetPath set: its grade folder is prepared, then the prepared index.html is loaded) or an
// external content (assetPath empty: url is loaded as it is). QML owns the web view; this object tells
// it what to load and which scripts to run, and hears back about completed loads.
class ActivityView : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY inputsChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY inputsChanged)
    Q_PROPERTY(QString assetPath READ assetPath WRITE setAssetPath NOTIFY inputsChanged)

    // "loading" until the first load request has completed, then "ready"; "failed" with errorText.
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    // What the web view should load; empty until known.
    Q_PROPERTY(QUrl loadUrl READ loadUrl NOTIFY loadUrlChanged)
    Q_PROPERTY(bool controllerReady READ controllerReady NOTIFY statusChanged)
    Q_PROPERTY(bool isBookmarked READ isBookmarked NOTIFY bookmarkChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY inputsChanged)
    // Zoom in percent, 50 to 200: where the next step starts from. It starts at 100 on every opening.
    Q_PROPERTY(double zoomLevel READ zoomLevel NOTIFY zoomChanged)
    // The zoom the page shows now, in percent: zoomLevel after a step, 100 after every finished load
    // (a reload shows the document at its own size) until the next step.
    Q_PROPERTY(double shownZoom READ shownZoom NOTIFY zoomChanged)
    // The translation bridge object of catalogue activities; null for external contents.
    Q_PROPERTY(QObject *bridge READ bridge NOTIFY loadUrlChanged)
    // What the web view of a catalogue activity runs as each document is created (TranslationBridge).
    Q_PROPERTY(QString channelScript READ channelScript CONSTANT)
    // The address the web view shows now (set by the view on every change); it can differ from loadUrl
    // once the page has navigated.
    Q_PROPERTY(QUrl pageUrl READ pageUrl WRITE setPageUrl NOTIFY pageUrlChanged)

public:
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit ActivityView(QObject *parent = nullptr);
    ~ActivityView() override;

    QString title() const { return _title; }
    void setTitle(const QString &title);
    QString url() const { return _url; }
    void setUrl(const QString &url);
    QString assetPath() const { return _assetPath; }
    void setAssetPath(const QString &assetPath);

    Status status() const { return _status; }
    QString errorText() const { return _errorText; }
    QUrl loadUrl() const { return _loadUrl; }
    bool controllerReady() const { return _controllerReady; }
    bool isBookmarked() const { return _isBookmarked; }
    bool canShare() const { return !_url.startsWith(QStringLiteral("file://")); }
    double zoomLevel() const { return _zoomLevel; }
    double shownZoom() const { return _shownZoom; }
    QObject *bridge() const;
    static QString channelScript();
    QUrl pageUrl() const { return _pageUrl; }
    void setPageUrl(const QUrl &url);

    // The catalogue activity's id (its folder's name, "MA1011"); nullopt for external contents.
    std::optional<QString> catalogueId() const;

    // Whether the shown page is a local file inside the activity's prepared grade folder (compared after
    // resolving links); false for external contents and before preparation has finished.
    bool showsPreparedPage() const;

    // The script's completion: nullopt when it ran to its end, else the error text.
    using ScriptDone = std::function<void(const std::optional<QString> &error)>;
    // Runs script in the page and reports its completion or failure to done (later, never inside this call).
    void runScript(const QString &script, ScriptDone done);
    // Runs script (an expression) in the page and hands its value to done (later, never inside this
    // call); an invalid QVariant when the script failed or the page went away.
    void evaluate(const QString &script, std::function<void(const QVariant &)> done);
    // The web view hands back the result of a script started by runScript or evaluate.
    Q_INVOKABLE void scriptFinished(int runId, const QVariant &result);
    // The wrapper that runScript puts around script: true when it ran to its end, else the error text.
    static QString guardedScript(const QString &script);

    // The page's own history entry: "Aktivitas : " + title, its url and asset path, no phase fields.
    BrowserEntry _currentEntry() const;

    // Records the visit and starts preparing and loading; called once the inputs are set.
    Q_INVOKABLE void start();
    // The web view reports a finished load (succeeded or failed).
    Q_INVOKABLE void loadFinished(bool succeeded, const QString &errorString);

    Q_INVOKABLE void _toggleBookmark();
    Q_INVOKABLE void _reload();
    Q_INVOKABLE void _zoomIn();
    Q_INVOKABLE void _zoomOut();
    Q_INVOKABLE void _zoomReset();
    // Copies the share text to the clipboard (this desktop has no share sheet); false when url is empty.
    Q_INVOKABLE bool share();

    // "document.body.style.zoom = \"1.1\";" for a zoom level of 110.
    static QString zoomScript(double zoomLevel);
    // "Ayo buka \"<title>\"! Buka di sini: <url>".
    static QString shareText(const QString &title, const QString &url);
    // The first path segment that starts with "M" (any case) and has at least 5 characters.
    static std::optional<QString> _getActivityId(const std::optional<QString> &path);

signals:
    void inputsChanged();
    void statusChanged();
    void loadUrlChanged();
    void bookmarkChanged();
    void zoomChanged();
    // Ask the web view to run a script in the page.
    void scriptRequested(const QString &script);
    // The same, handing the script's result back through scriptFinished(runId, result).
    void scriptRunRequested(int runId, const QString &script);
    void pageUrlChanged();
    // Ask the web view to reload its page.
    void reloadRequested();
    // The activity's page left a key unused while nothing in it had the focus (see TranslationBridge).
    void pageKeyPressed(const QString &key);
    // The activity's page asks for text to be read aloud (ReadAloud reads it when reading on its own).
    void speechRequested(const QString &text);
    // The activity's page asks for the next activity of the list it was opened from.
    void nextActivityRequested();
    // A message for the page's snack bar, shown for durationMs.
    void snackBar(const QString &message, int durationMs);

private:
    void _createController();
    void _syncBookmarks();
    void _refreshBrowserState();
    void fail(const QString &error);
    void setZoom(double level);

    QString _title;
    QString _url;
    QString _assetPath;
    bool _started = false;

    Status _status = Loading;
    QString _errorText;
    QUrl _loadUrl;
    bool _controllerReady = false;
    QList<BrowserEntry> _bookmarks;
    bool _isBookmarked = false;
    double _zoomLevel = 100;
    double _shownZoom = 100;
    QFutureWatcher<QString> *_preparation = nullptr;
    TranslationBridge *_bridge = nullptr;
    QUrl _pageUrl;
    // The canonical path of the prepared grade folder; empty for external contents.
    QString _preparedRoot;
    int _nextRunId = 0;
    QHash<int, ScriptDone> _pendingScripts;
    QHash<int, std::function<void(const QVariant &)>> _pendingValues;
};
