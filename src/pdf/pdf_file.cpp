#include "pdf_file.h"

#include <QHash>
#include <QMutex>
#include <QPdfDocument>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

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

class PageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(_image);
    }
    QString errorString() const override { return _error; }
    void cancel() override { *cancelled = true; }

public slots:
    void finish(const QImage &image, const QString &error)
    {
        _image = image;
        _error = error;
        emit finished();
    }

private:
    QImage _image;
    QString _error;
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
        if (*_cancelled)
            return;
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

} // namespace

PdfFile::PdfFile(QObject *parent) : QObject(parent) {}

PdfFile::~PdfFile()
{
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
    if (_source.isEmpty()) {
        _status = Null;
        emit statusChanged();
        return;
    }
    // A drawing may end on the provider's thread with the last reference; the document is a QObject of
    // this thread and is deleted here.
    std::shared_ptr<QPdfDocument> document(new QPdfDocument, [](QPdfDocument *doc) { doc->deleteLater(); });
    const bool loaded = _source.isLocalFile() && document->load(_source.toLocalFile()) == QPdfDocument::Error::None &&
                        document->pageCount() > 0;
    if (!loaded) {
        _status = Error;
        emit statusChanged();
        return;
    }
    OpenDocuments &documents = openDocuments();
    {
        QMutexLocker lock(&documents.mutex);
        _key = u"d"_s + QString::number(++documents.lastKey);
        documents.byKey.insert(_key, document);
    }
    qreal top = 0;
    for (int page = 0; page < document->pageCount(); ++page) {
        _pageSizes.append(document->pagePointSize(page));
        _pageTops.append(top);
        top += _pageSizes.last().height();
    }
    _pageTops.append(top);
    _status = Ready;
    emit statusChanged();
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
