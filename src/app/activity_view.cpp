#include "activity_view.h"

#include "language/translation_helper.h"
#include "language/translation_request.h"
#include "platform/diagnostics.h"
#include "platform/errors.h"
#include "runtime/activity_asset_preparer.h"
#include "translation_bridge.h"

#include "app_services.h"
#include "library_rules.h"
#include "store_notice.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the failed page shows of an error: its text, and for a file operation the path it concerns, so
// that a missing folder or file can be found.
QString failureText(const std::exception &error)
{
    const auto *fileError = dynamic_cast<const FileSystemError *>(&error);
    if (fileError && !fileError->path().isEmpty())
        return fileError->message() + u": "_s + QDir::toNativeSeparators(fileError->path());
    return ::errorText(error);
}

// The grade folder that preparation copied: the prepared file's path without the part that the asset
// path has below its five-segment root ("assets/ruzar/content/vodra_id/<grade>"). Empty when the path
// has not that form, which leaves the page without a bridge.
QString preparedRootOf(const QString &preparedFile, const QString &assetPath)
{
    const qsizetype below = assetPath.split(u'/', Qt::SkipEmptyParts).size() - 5;
    QStringList parts = QDir::fromNativeSeparators(preparedFile).split(u'/');
    if (below <= 0 || parts.size() < below + 3 || parts.at(parts.size() - below - 3) != u"prepared_content"_s)
        return {};
    parts.resize(parts.size() - below);
    return QFileInfo(parts.join(u'/')).canonicalFilePath();
}

} // namespace

ActivityView::ActivityView(QObject *parent) : QObject(parent)
{
    // Translating a running activity is often what first finds the service away.
    if (TranslationService *service = AppServices::translationService()) {
        connect(service, &TranslationService::unavailable, this,
                [this] { emit snackBar(TranslationHelper::translate(u"translation_unavailable"_s), 6000); });
    }
}

ActivityView::~ActivityView()
{
    // A preparation still running finishes for the cache; its result is no longer wanted here.
    if (_preparation)
        _preparation->disconnect(this);
}

void ActivityView::setTitle(const QString &title)
{
    _title = title;
    emit inputsChanged();
}

void ActivityView::setUrl(const QString &url)
{
    _url = url;
    emit inputsChanged();
}

void ActivityView::setAssetPath(const QString &assetPath)
{
    _assetPath = assetPath;
    emit inputsChanged();
}

QObject *ActivityView::bridge() const
{
    return _bridge;
}

QString ActivityView::channelScript()
{
    return TranslationBridge::channelScript();
}

void ActivityView::setPageUrl(const QUrl &url)
{
    if (url == _pageUrl)
        return;
    _pageUrl = url;
    emit pageUrlChanged();
}

bool ActivityView::showsPreparedPage() const
{
    if (_preparedRoot.isEmpty() || !_pageUrl.isLocalFile())
        return false;
    // Resolved on disk, so neither "..", nor a link inside the folder, leads a page out unnoticed.
    const QString page = QFileInfo(_pageUrl.toLocalFile()).canonicalFilePath();
    return !page.isEmpty() && page.startsWith(_preparedRoot + u'/');
}

QString ActivityView::guardedScript(const QString &script)
{
    // Line breaks around the script keep a closing line comment of its own from swallowing the wrapper.
    return u"(function () {\ntry {\n"_s + script +
           u"\n} catch (error) {\nreturn String(error) || \"unknown error\";\n}\nreturn true;\n})();"_s;
}

void ActivityView::runScript(const QString &script, ScriptDone done)
{
    const int runId = ++_nextRunId;
    _pendingScripts.insert(runId, std::move(done));
    emit scriptRunRequested(runId, guardedScript(script));
}

void ActivityView::evaluate(const QString &script, std::function<void(const QVariant &)> done)
{
    const int runId = ++_nextRunId;
    _pendingValues.insert(runId, std::move(done));
    emit scriptRunRequested(runId, script);
}

void ActivityView::scriptFinished(int runId, const QVariant &result)
{
    if (const auto valueDone = _pendingValues.take(runId)) {
        valueDone(result);
        return;
    }
    const ScriptDone done = _pendingScripts.take(runId);
    if (!done)
        return;
    if (result.typeId() == QMetaType::Bool && result.toBool())
        done(std::nullopt);
    else if (result.typeId() == QMetaType::QString)
        done(result.toString());
    else // a script that does not even parse, or a page that went away meanwhile, gives no result
        done(u"The script did not run to its end"_s);
}

BrowserEntry ActivityView::_currentEntry() const
{
    return BrowserEntry(BrowserPageType::activity, u"Aktivitas : "_s + _title, _url, _assetPath);
}

void ActivityView::start()
{
    if (_started)
        return;
    _started = true;
    BrowserState::registerVisit(_currentEntry());
    _createController();
}

void ActivityView::fail(const QString &error)
{
    _status = Failed;
    _errorText = error;
    emit statusChanged();
}

void ActivityView::_createController()
{
    try {
        _syncBookmarks();
    } catch (const NumbaraError &error) {
        fail(error.message());
        return;
    }
    if (_assetPath.isEmpty()) {
        // An external content: its address as given (with https:// when it names no scheme), no channel
        // and no injection. A javascript: address would run in whatever the view holds, so it is refused.
        const std::optional<QString> address = LibraryRules::openingAddress(_url);
        if (!address) {
            fail(TranslationHelper::translate(u"address_not_web"_s).arg(_url));
            return;
        }
        _loadUrl = QUrl(*address);
        emit loadUrlChanged();
        return;
    }
    _preparation = new QFutureWatcher<QString>(this);
    connect(_preparation, &QFutureWatcherBase::finished, this, [this] {
        const QFuture<QString> future = _preparation->future();
        _preparation->deleteLater();
        _preparation = nullptr;
        try {
            const QString path = future.result();
            // A grade folder without this activity's page would otherwise show the web engine's own
            // error page instead of ours.
            if (!QFileInfo(path).isFile())
                throw FileSystemError(TranslationHelper::translate(u"activity_page_missing"_s), path);
            _preparedRoot = preparedRootOf(path, _assetPath);
            _bridge = new TranslationBridge(this, AppServices::translationService(), AppServices::progress());
            _loadUrl = QUrl::fromLocalFile(path);
            emit loadUrlChanged();
        } catch (const std::exception &error) {
            fail(failureText(error));
        }
    });
    _preparation->setFuture(ActivityAssetPreparer::prepare(_assetPath));
}

void ActivityView::loadFinished(bool succeeded, const QString &errorString)
{
    if (!_controllerReady) {
        // The first load request has completed: the controller exists from now on.
        _controllerReady = true;
        if (_status == Loading)
            _status = Ready;
        emit statusChanged();
        if (!succeeded && !errorString.isEmpty())
            printDiagnostic(u"Error loading activity page: "_s, errorString);
    }
    _refreshBrowserState();
    // A loaded document shows at its own size; _zoomLevel keeps its value for the next step.
    if (_shownZoom != 100) {
        _shownZoom = 100;
        emit zoomChanged();
    }
    if (succeeded && _bridge)
        _bridge->_injectTranslationIfNeeded();
}

void ActivityView::_syncBookmarks()
{
    _bookmarks = BrowserState::loadBookmarks();
    const QString key = _currentEntry().key();
    _isBookmarked = std::any_of(_bookmarks.cbegin(), _bookmarks.cend(), [&key](const BrowserEntry &entry) {
        return BrowserState::samePage(entry.key(), key);
    });
}

void ActivityView::_refreshBrowserState()
{
    if (!_controllerReady)
        return;
    try {
        _syncBookmarks();
    } catch (const NumbaraError &error) {
        printDiagnostic(u"Error loading favorites: "_s, error.message());
        return;
    }
    emit bookmarkChanged();
}

void ActivityView::_toggleBookmark()
{
    bool added = false;
    try {
        added = BrowserState::toggleBookmark(_currentEntry());
        _syncBookmarks();
    } catch (const NumbaraError &error) {
        printDiagnostic(u"Error toggling favorite: "_s, error.message());
        AppServices::storeNotice().report(error);
        return;
    }
    _isBookmarked = added;
    emit bookmarkChanged();
    emit snackBar(added ? u"Ditambahkan ke Favorit."_s : u"Dihapus dari Favorit."_s, 1400);
    _refreshBrowserState();
}

void ActivityView::_reload()
{
    if (!_controllerReady)
        return;
    emit reloadRequested();
    _refreshBrowserState();
}

QString ActivityView::zoomScript(double zoomLevel)
{
    // The shortest decimal that reads back as the same number, with at least one digit after the point.
    QString factor = QString::number(zoomLevel / 100, 'g', 17);
    for (int precision = 1; precision <= 17; ++precision) {
        const QString candidate = QString::number(zoomLevel / 100, 'g', precision);
        if (candidate.toDouble() == zoomLevel / 100) {
            factor = candidate;
            break;
        }
    }
    if (!factor.contains(u'.') && !factor.contains(u'e'))
        factor += u".0"_s;
    return u"document.body.style.zoom = \""_s + factor + u"\";"_s;
}

void ActivityView::setZoom(double level)
{
    if (level == _zoomLevel && level == _shownZoom)
        return;
    _zoomLevel = level;
    _shownZoom = level;
    emit zoomChanged();
}

std::optional<QString> ActivityView::catalogueId() const
{
    if (_assetPath.isEmpty())
        return std::nullopt;
    return _getActivityId(_assetPath);
}

void ActivityView::_zoomIn()
{
    if (!_controllerReady)
        return;
    setZoom(qBound(50.0, _zoomLevel + 10, 200.0));
    emit scriptRequested(zoomScript(_zoomLevel));
}

void ActivityView::_zoomOut()
{
    if (!_controllerReady)
        return;
    setZoom(qBound(50.0, _zoomLevel - 10, 200.0));
    emit scriptRequested(zoomScript(_zoomLevel));
}

void ActivityView::_zoomReset()
{
    if (!_controllerReady)
        return;
    setZoom(100);
    emit scriptRequested(u"document.body.style.zoom = \"1\";"_s);
}

QString ActivityView::shareText(const QString &title, const QString &url)
{
    return u"Ayo buka \""_s + title + u"\"! Buka di sini: "_s + url;
}

bool ActivityView::share()
{
    if (_url.isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(shareText(_title, _url));
    emit snackBar(u"Teks untuk dibagikan sudah disalin."_s, 2500);
    return true;
}

std::optional<QString> ActivityView::_getActivityId(const std::optional<QString> &path)
{
    if (!path)
        return std::nullopt;
    QString normalised = *path;
    normalised.replace(u'\\', u'/');
    const QStringList segments = normalised.split(u'/');
    for (const QString &segment : segments) {
        if (segment.toUpper().startsWith(u'M') && segment.size() >= 5)
            return segment;
    }
    return std::nullopt;
}
