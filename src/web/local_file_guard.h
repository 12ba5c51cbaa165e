#pragma once

#include <QObject>
#include <QString>
#include <QWebEngineUrlRequestInterceptor>
#include <QtQml/qqmlregistration.h>

// Keeps pages loaded from local files to their own folder (an activity to its prepared grade folder):
// a request of such a page for any other local file is blocked, whether by fetch, XHR or a frame.
// Leaving for another page is not reading: the new page is held to its own folder in turn. Installed once on
// the web engine's default profile, before the first page loads.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    explicit LocalFileGuard(QObject *parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    // Installs the guard on the default profile; later calls do nothing.
    static void install();
};

// What QML sees of the guard. Creating it installs the guard, so a web view that binds its address to
// `active` cannot load a page before the guard is in place.
class LocalFileGuardState : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalFileGuard)
    QML_SINGLETON
    Q_PROPERTY(bool active READ active CONSTANT)

public:
    explicit LocalFileGuardState(QObject *parent = nullptr);

    bool active() const { return true; }
};
