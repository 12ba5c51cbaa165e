#include "pdf_file.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QPdfDocument>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QRunnable>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kProvider = u"numbarapdf"_s;
// A drawn page is never larger than this on its long side, whatever the zoom asks for.
constexpr int kLargestSide = 8192;

// The open documents by key, for the image provider, which asks from the image loader's thread.
struct OpenDocuments {
    QMutex mutex;
    QHash<QString, std::shared_ptr<QPdfDocument>> byKey;
    quint64 lastKey = 0;
};

OpenDocuments &openDocuments()
{
    static OpenDocuments documents;
    return documents;
}

std::shared_ptr<QPdfDocument> documentFor(const QString &key)
{
    OpenDocuments &documents = openDocuments();
    QMutexLocker lock(&documents.mutex);
    return documents.byKey.value(key);
}

// The engine deletes a response only once it has emitted finished(), a cancelled one too: every
// response finishes exactly once, by its drawing or by its cancelling, whichever comes first.
class PageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(_image);
    }
    QString errorString() const override { return _error; }
    void cancel() override
    {
        *cancelled = true;
        finish(QImage(), u"The drawing was cancelled."_s);
    }

public slots:
    void finish(const QImage &image, const QString &error)
    {
        if (_finished)
            return;
        _finished = true;
        _image = image;
        _error = error;
        emit finished();
    }

private:
    QImage _image;
    QString _error;
    bool _finished = false;
};

// One page drawn on the provider's thread. It holds the document, which therefore outlives it.
class PageDrawing : public QObject, public QRunnable {
    Q_OBJECT

public:
    PageDrawing(std::shared_ptr<QPdfDocument> document, int page, QSize size,
                std::shared_ptr<std::atomic_bool> cancelled)
        : _document(std::move(document)), _page(page), _size(size), _cancelled(std::move(cancelled))
    {
    }

    void run() override
    {
        if (*_cancelled) {
            emit drawn(QImage(), u"The drawing was cancelled."_s);
            return;
        }
        QSize size = _size;
        if (size.width() <= 0 || size.height() <= 0)
            size = _document->pagePointSize(_page).toSize();
        if (size.width() > kLargestSide || size.height() > kLargestSide)
            size.scale(kLargestSide, kLargestSide, Qt::KeepAspectRatio);
        const QImage image = size.isEmpty() ? QImage() : _document->render(_page, size);
        emit drawn(image, image.isNull() ? u"The page could not be drawn."_s : QString());
    }

signals:
    void drawn(const QImage &image, const QString &error);

private:
    std::shared_ptr<QPdfDocument> _document;
    int _page;
    QSize _size;
    std::shared_ptr<std::atomic_bool> _cancelled;
};

class PageProvider : public QQuickAsyncImageProvider {
public:
    PageProvider() { _pool.setMaxThreadCount(1); }
    // The engine deletes the provider; the pool waits for a drawing under way.
    ~PageProvider() override
    {
        _pool.clear();
        _pool.waitForDone();
    }

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override
    {
        auto *response = new PageResponse;
        // "<document>/<page>"
        const qsizetype slash = id.indexOf(u'/');
        bool isNumber = false;
        const int page = slash > 0 ? id.mid(slash + 1).toInt(&isNumber) : -1;
        std::shared_ptr<QPdfDocument> document = slash > 0 ? documentFor(id.left(slash)) : nullptr;
        if (!document || !isNumber || page < 0 || page >= document->pageCount()) {
            QMetaObject::invokeMethod(response, "finish", Qt::QueuedConnection, Q_ARG(QImage, QImage()),
                                      Q_ARG(QString, u"No such page."_s));
            return response;
        }
        auto *drawing = new PageDrawing(std::move(document), page, requestedSize, response->cancelled);
        QObject::connect(drawing, &PageDrawing::drawn, response, &PageResponse::finish);
        _pool.start(drawing);
        return response;
    }

private:
    QThreadPool _pool;
};

struct LoadedDocument {
    std::shared_ptr<QPdfDocument> document;
    QList<QSizeF> pageSizes;
};

// Runs on a worker: the document is made there and handed to the owner thread, where it is deleted.
LoadedDocument loadDocument(const QString &path, QThread *owner)
{
    LoadedDocument loaded;
    auto *document = new QPdfDocument;
    if (document->load(path) != QPdfDocument::Error::None || document->pageCount() <= 0) {
        delete document;
        return loaded;
    }
    for (int page = 0; page < document->pageCount(); ++page)
        loaded.pageSizes.append(document->pagePointSize(page));
    document->moveToThread(owner);
    // A drawing may end on the provider's thread with the last reference.
    loaded.document.reset(document, [](QPdfDocument *doc) { doc->deleteLater(); });
    return loaded;
}

void printLoadError(const QString &text)
{
    std::fprintf(stdout, "Error opening PDF file: %s\n", qPrintable(text));
    std::fflush(stdout);
}

} // namespace

PdfFile::PdfFile(QObject *parent) : QObject(parent) {}

PdfFile::~PdfFile()
{
    endPending();
    forget();
}

void PdfFile::setSource(const QUrl &source)
{
    if (source == _source)
        return;
    _source = source;
    emit sourceChanged();
    if (_complete)
        load();
}

int PdfFile::pageCount() const
{
    return int(_pageSizes.size());
}

qreal PdfFile::widestPage() const
{
    qreal widest = 0;
    for (const QSizeF &size : _pageSizes)
        widest = std::max(widest, size.width());
    return widest;
}

QString PdfFile::pageSourcePrefix() const
{
    return _status == Ready ? u"image://"_s + kProvider + u'/' + _key + u'/' : QString();
}

QSizeF PdfFile::pageSize(int page) const
{
    return _pageSizes.value(page);
}

qreal PdfFile::pageTop(int page) const
{
    if (_pageTops.isEmpty())
        return 0;
    return _pageTops.value(std::clamp(page, 0, int(_pageTops.size()) - 1));
}

void PdfFile::componentComplete()
{
    _complete = true;
    if (QQmlEngine *engine = qmlEngine(this); engine && !engine->imageProvider(kProvider))
        engine->addImageProvider(kProvider, new PageProvider);
    load();
}

void PdfFile::reload()
{
    if (_complete)
        load();
}

void PdfFile::load()
{
    forget();
    const quint64 generation = ++_generation;
    endPending(); // an earlier load's
    if (_source.isEmpty()) {
        _status = Null;
        emit statusChanged();
        return;
    }
    if (!_source.isLocalFile()) {
        fail();
        return;
    }
    _status = Loading;
    emit statusChanged();
    auto *pending = new QObject(this);
    _pending = pending;
    auto *timeout = new QTimer(pending);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this, [this, generation] {
        if (generation != _generation)
            return;
        printLoadError(_source.toLocalFile() + u" did not open within %1 s"_s.arg(loadTimeoutMs / 1000));
        ++_generation; // a late answer of this load is dropped
        fail();
    });
    timeout->start(loadTimeoutMs);

    const QString program = probeProgram();
    if (program.isEmpty()) {
        // Without its probe the part still opens files, on the worker alone.
        printLoadError(u"the probe program is missing; opening without it"_s);
        probed(generation, true);
        return;
    }
    auto *probe = new QProcess(pending);
    probe->setStandardOutputFile(QProcess::nullDevice());
    probe->setStandardErrorFile(QProcess::nullDevice());
    connect(probe, &QProcess::finished, this, [this, generation](int exitCode, QProcess::ExitStatus status) {
        probed(generation, status == QProcess::NormalExit && exitCode == 0);
    });
    connect(probe, &QProcess::errorOccurred, this, [this, generation](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        printLoadError(u"the probe program did not start; opening without it"_s);
        probed(generation, true);
    });
    probe->start(program, {_source.toLocalFile()});
}

void PdfFile::probed(quint64 generation, bool opened)
{
    if (generation != _generation || !_pending)
        return;
    if (!opened) {
        ++_generation;
        fail();
        return;
    }
    auto *watcher = new QFutureWatcher<LoadedDocument>(_pending);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, generation, watcher] {
        if (generation != _generation)
            return;
        const LoadedDocument loaded = watcher->result();
        ++_generation;
        if (!loaded.document) {
            fail();
            return;
        }
        endPending();
        OpenDocuments &documents = openDocuments();
        {
            QMutexLocker lock(&documents.mutex);
            _key = u"d"_s + QString::number(++documents.lastKey);
            documents.byKey.insert(_key, loaded.document);
        }
        _pageSizes = loaded.pageSizes;
        qreal top = 0;
        for (const QSizeF &size : std::as_const(_pageSizes)) {
            _pageTops.append(top);
            top += size.height();
        }
        _pageTops.append(top);
        _status = Ready;
        emit statusChanged();
    });
    watcher->setFuture(QtConcurrent::run(loadDocument, _source.toLocalFile(), thread()));
}

void PdfFile::fail()
{
    endPending();
    _status = Error;
    emit statusChanged();
}

void PdfFile::endPending()
{
    if (!_pending)
        return;
    // A probe stuck on its file is ended here: killing it (SIGKILL, TerminateProcess) takes effect at once.
    const QList<QProcess *> probes = _pending->findChildren<QProcess *>();
    for (QProcess *probe : probes) {
        probe->disconnect(this);
        probe->kill();
        probe->waitForFinished(1000);
    }
    _pending->deleteLater();
    _pending = nullptr;
}

QString PdfFile::probeProgram() const
{
    QStringList folders;
    if (const QQmlEngine *engine = qmlEngine(this)) {
        for (const QString &folder : engine->importPathList())
            folders.append(folder + u"/Numbara/Pdf"_s);
    }
    folders.append(QCoreApplication::applicationDirPath());
    return QStandardPaths::findExecutable(u"numbara-pdfprobe"_s, folders);
}

void PdfFile::forget()
{
    if (!_key.isEmpty()) {
        OpenDocuments &documents = openDocuments();
        QMutexLocker lock(&documents.mutex);
        documents.byKey.remove(_key);
    }
    _key.clear();
    _pageSizes.clear();
    _pageTops.clear();
}

#include "pdf_file.moc"
