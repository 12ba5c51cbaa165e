#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A local PDF file for the viewer: its state, its pages' sizes, and the image source of each page.
//
// Pages are drawn by the "numbarapdf" image provider on a worker thread. Every drawing holds its own
// reference to the document, so a page still being drawn when the viewer goes away (the user leaves,
// the window closes) keeps the document alive until it is done: the document is never freed under a
// drawing.
//
// Opening never holds up the GUI thread: the file is first opened by a child process (the probe beside
// this part), since the renderer never returns from some damaged files; only a file the probe opened
// is then loaded here, on a worker thread. A file not loaded within loadTimeoutMs is in Error.
class PdfFile : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY statusChanged)
    Q_PROPERTY(qreal widestPage READ widestPage NOTIFY statusChanged)
    Q_PROPERTY(QString pageSourcePrefix READ pageSourcePrefix NOTIFY statusChanged)

public:
    // Loading while the file is being opened; then Ready or Error.
    enum Status { Null, Ready, Error, Loading };
    Q_ENUM(Status)

    static constexpr int loadTimeoutMs = 10000;

    explicit PdfFile(QObject *parent = nullptr);
    ~PdfFile() override;

    QUrl source() const { return _source; }
    void setSource(const QUrl &source);
    Status status() const { return _status; }
    int pageCount() const;
    // The widest page's width in points.
    qreal widestPage() const;
    // "image://numbarapdf/<document>/" while ready: a page's image source is this and its number from 0.
    QString pageSourcePrefix() const;

    // A page's size in points; empty for a page that does not exist.
    Q_INVOKABLE QSizeF pageSize(int page) const;
    // Where a page starts in points, the pages laid one below the other with no gap; the page after the
    // last gives the height of them all.
    Q_INVOKABLE qreal pageTop(int page) const;

    // Opens the file again, as a reload does: its pages are read and drawn anew.
    Q_INVOKABLE void reload();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sourceChanged();
    void statusChanged();

private:
    void load();
    void forget();
    // The probe's answer for the load of this generation: go on loading, or fail.
    void probed(quint64 generation, bool opened);
    void fail();
    // Ends the load under way: its probe, time-out and worker's watcher.
    void endPending();
    // The probe program, beside this part in one of the engine's import folders; empty when missing.
    QString probeProgram() const;

    QUrl _source;
    Status _status = Null;
    bool _complete = false;
    // The document's key among the open documents, which hold it (and so do the drawings under way).
    QString _key;
    // Counts loads: an answer for an earlier load (before a reload or a new source) is dropped.
    quint64 _generation = 0;
    QPointer<QObject> _pending; // the probe process, its time-out and the worker's watcher of this load
    // Read once at load: the renderer takes one lock for every document, so asking it while a page is
    // drawn would hold up the GUI thread.
    QList<QSizeF> _pageSizes;
    QList<qreal> _pageTops;
};
