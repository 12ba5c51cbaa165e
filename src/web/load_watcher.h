#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QtQml/qqmlregistration.h>

// Tells QML whether the last page load of a web view failed, and how. Qt 6.4 does not hand the
// loading details of WebEngineView.loadingChanged to QML, so this listens to the view's C++ signal.
// A load that fails (no connection, a host that does not resolve, an HTTP status of 400 or more)
// sets failed; the next load that starts or succeeds clears it. Loads stopped or replaced by another
// navigation (net::ERR_ABORTED) are no failure.
class LoadWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QUrl failedUrl READ failedUrl NOTIFY changed)
    Q_PROPERTY(int errorCode READ errorCode NOTIFY changed)
    // "connection", "dns", "http", "certificate" or "other".
    Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY changed)

public:
    explicit LoadWatcher(QObject *parent = nullptr);

    QObject *view() const { return _view; }
    void setView(QObject *view);
    bool failed() const { return _failed; }
    QUrl failedUrl() const { return _failedUrl; }
    int errorCode() const { return _errorCode; }
    QString errorKind() const { return _errorKind; }
    QString errorString() const { return _errorString; }

signals:
    void viewChanged();
    void changed();

private slots:
    void onLoadingChanged(const QWebEngineLoadingInfo &info);

private:
    QPointer<QObject> _view;
    QMetaObject::Connection _connection;
    bool _failed = false;
    QUrl _failedUrl;
    int _errorCode = 0;
    QString _errorKind;
    QString _errorString;
};
