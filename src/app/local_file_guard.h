#pragma once

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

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
