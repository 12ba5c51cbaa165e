#include "load_watcher.h"

#include <QMetaMethod>

using namespace Qt::Literals::StringLiterals;

namespace {

// Chromium's net::ERR_ABORTED: the load was stopped or replaced by another navigation.
constexpr int kAborted = -3;

QString kindOf(QWebEngineLoadingInfo::ErrorDomain domain)
{
    switch (domain) {
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
        return u"connection"_s;
    case QWebEngineLoadingInfo::DnsErrorDomain:
        return u"dns"_s;
    case QWebEngineLoadingInfo::HttpErrorDomain:
    case QWebEngineLoadingInfo::HttpStatusCodeDomain:
        return u"http"_s;
    case QWebEngineLoadingInfo::CertificateErrorDomain:
        return u"certificate"_s;
    default:
        return u"other"_s;
    }
}

} // namespace

LoadWatcher::LoadWatcher(QObject *parent) : QObject(parent) {}

void LoadWatcher::setView(QObject *view)
{
    if (view == _view)
        return;
    disconnect(_connection);
    _view = view;
    if (view) {
        const QMetaObject *meta = view->metaObject();
        const int signal = meta->indexOfSignal("loadingChanged(QWebEngineLoadingInfo)");
        const int slot = metaObject()->indexOfSlot("onLoadingChanged(QWebEngineLoadingInfo)");
        if (signal >= 0 && slot >= 0)
            _connection = connect(view, meta->method(signal), this, metaObject()->method(slot));
    }
    emit viewChanged();
}

void LoadWatcher::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (_failed) {
            _failed = false;
            emit changed();
        }
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (info.errorCode() == kAborted && info.errorDomain() == QWebEngineLoadingInfo::InternalErrorDomain)
            return;
        break;
    }
    _failed = true;
    _failedUrl = info.url();
    _errorCode = info.errorCode();
    _errorKind = kindOf(info.errorDomain());
    _errorString = info.errorString();
    emit changed();
}
