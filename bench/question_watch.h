#pragma once

// When an activity's question is on screen, for the benchmarks that open an activity page in a Qt Quick
// web view (tap_to_question, webview_floor). The web view is reached through its QObject interface alone
// (its "url" and "loading" properties and its invokable runJavaScript), so that this header needs no web
// engine header.
//
// How the moment is found:
//  1. Every kPollMs (one probe in flight at a time, none before the view has been asked for a page) the
//     page is asked through runJavaScript whether #divQ, where the activity engine writes the question,
//     holds text and has a layout box of non-zero width and height.
//  2. The first probe that finds it so asks the page for two requestAnimationFrame callbacks in a row.
//     The second one runs once the renderer has produced the frame holding the question (the first runs
//     before that frame is drawn); a page that is not shown gets no animation frames at all, so a view
//     still hidden by the app holds this step back until it is shown. Later probes report when it has run.
//  3. Once a probe has reported it, the window is asked for a frame, and the moment measured is the
//     frameSwapped of the first frame whose scene-graph synchronisation started after that report: the
//     web view hands its latest compositor frame to the scene graph there, so that frame normally
//     shows the question.
// The figure can lie late by up to one probe interval and round trip (steps 1 and 3) and one window
// frame. It can also lie early by a frame or so: the renderer's second animation frame does not wait for
// the web engine to hand its compositor frame to the Qt side, so on a busy machine the frame measured can
// still show the view blank or with the page's background alone (about one run in eight here, checked
// against window grabs; the question was there in the grab that followed).

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJSEngine>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <functional>

class QuestionWatch : public QObject {
    Q_OBJECT

public:
    // Milliseconds on the clock handed to wait(); -1 for what was not seen.
    struct Times {
        double url = -1;      // the view has been asked for the page (its url is set)
        double loaded = -1;   // the view's load has completed
        double question = -1; // a probe found #divQ filled and laid out
        double frames = -1;   // a probe found the two animation frames run
        double shown = -1;    // the window's frame that shows the question has been swapped
    };

    static constexpr int kPollMs = 5;

    // findView gives the web view item, or null while there is none.
    QuestionWatch(QQuickWindow *window, std::function<QQuickItem *()> findView)
        : _window(window), _findView(std::move(findView))
    {
    }

    // Watches the view from now until the frame that shows the question has been swapped, or for
    // timeoutMs; true when that frame was seen. Times are read on clock, which the caller started at the
    // moment measured from.
    bool wait(const QElapsedTimer &clock, int timeoutMs = 60000)
    {
        _clock = &clock;
        _times = {};
        ++_generation;
        _view = nullptr;
        _armed = false;
        _frameArmed = false;
        _swapNs = -1;

        QEventLoop loop;
        _loop = &loop;
        QTimer poller;
        poller.setSingleShot(true);
        poller.setTimerType(Qt::PreciseTimer);
        poller.setInterval(kPollMs);
        connect(&poller, &QTimer::timeout, this, &QuestionWatch::poll);
        _poller = &poller;
        // Both run on the render thread when the scene graph has one.
        const auto sync = connect(
            _window, &QQuickWindow::beforeSynchronizing, this,
            [this] {
                if (_armed.load())
                    _frameArmed = true;
            },
            Qt::DirectConnection);
        const auto swap = connect(
            _window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (_frameArmed.load() && _swapNs.load() < 0) {
                    _swapNs = _clock->nsecsElapsed();
                    QMetaObject::invokeMethod(this, &QuestionWatch::finish, Qt::QueuedConnection);
                }
            },
            Qt::DirectConnection);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);

        poll();
        loop.exec();

        disconnect(sync);
        disconnect(swap);
        if (_view)
            _view->disconnect(this);
        _poller = nullptr;
        _loop = nullptr;
        if (_swapNs.load() >= 0)
            _times.shown = double(_swapNs.load()) / 1e6;
        return _times.shown >= 0;
    }

    Times times() const { return _times; }

    // The answer of one probe (see kProbe); probes of an earlier wait are ignored.
    Q_INVOKABLE void answer(int generation, const QVariant &result)
    {
        if (generation != _generation || !_loop)
            return;
        const int state = result.toInt();
        if (state >= 1 && _times.question < 0)
            _times.question = now();
        if (state < 3) {
            _poller->start();
            return;
        }
        _times.frames = now();
        _armed = true;
        _window->update();
    }

private slots:
    void viewUrlChanged()
    {
        if (_times.url < 0 && hasPage(_view))
            _times.url = now();
    }

    void viewLoadingChanged()
    {
        if (_times.loaded < 0 && hasPage(_view) && !_view->property("loading").toBool())
            _times.loaded = now();
    }

private:
    // 0: no question yet; 1: the question is there, its frames asked for; 2: waiting for them; 3: painted.
    static constexpr char kProbe[] = R"((function () {
  var state = window.numbaraBenchQuestion;
  if (state) return state.frames >= 2 ? 3 : 2;
  var question = document.getElementById('divQ');
  if (!question || !question.textContent.trim()) return 0;
  var box = question.getBoundingClientRect();
  if (!(box.width > 0 && box.height > 0)) return 0;
  state = window.numbaraBenchQuestion = { frames: 0 };
  requestAnimationFrame(function () {
    state.frames = 1;
    requestAnimationFrame(function () { state.frames = 2; });
  });
  return 1;
})())";

    static bool hasPage(QQuickItem *view)
    {
        const QUrl url = view ? view->property("url").toUrl() : QUrl();
        return !url.isEmpty() && url != QUrl(QStringLiteral("about:blank"));
    }

    double now() const { return double(_clock->nsecsElapsed()) / 1e6; }

    void poll()
    {
        if (!_view) {
            _view = _findView();
            if (_view) {
                QQmlProperty(_view, QStringLiteral("url")).connectNotifySignal(this, SLOT(viewUrlChanged()));
                QQmlProperty(_view, QStringLiteral("loading"))
                    .connectNotifySignal(this, SLOT(viewLoadingChanged()));
                viewUrlChanged();
            }
        }
        // No probe before the page has been asked for: a probe would make the view load a blank page
        // of its own first.
        if (!hasPage(_view)) {
            _poller->start();
            return;
        }
        QJSEngine *js = qjsEngine(_view);
        if (js != _js) {
            _js = js;
            QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
            _self = js->newQObject(this);
            _bind = js->evaluate(QStringLiteral("(function (watch, generation) { return function (result) { "
                                                "watch.answer(generation, result); }; })"));
        }
        const QJSValue callback = _bind.call({_self, QJSValue(_generation)});
        QMetaObject::invokeMethod(_view, "runJavaScript", Q_ARG(QString, QString::fromLatin1(kProbe)),
                                  Q_ARG(QJSValue, callback));
    }

    void finish()
    {
        if (_loop)
            _loop->quit();
    }

    QQuickWindow *_window;
    std::function<QQuickItem *()> _findView;
    const QElapsedTimer *_clock = nullptr;
    Times _times;
    int _generation = 0;
    QPointer<QQuickItem> _view;
    QEventLoop *_loop = nullptr;
    QTimer *_poller = nullptr;
    QJSEngine *_js = nullptr;
    QJSValue _self;
    QJSValue _bind;
    std::atomic<bool> _armed = false;
    std::atomic<bool> _frameArmed = false;
    std::atomic<qint64> _swapNs = -1;
};
