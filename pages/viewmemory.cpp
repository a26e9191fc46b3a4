#include "viewmemory.h"

#include <QEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScrollArea>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ViewMemory {

namespace {

class CollapsedPageWatch : public QObject
{
public:
    CollapsedPageWatch(QWidget *page, QScrollArea *first, QScrollArea *second)
        : QObject(page)
        , areas{first, second}
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const bool collapsed = static_cast<QWidget *>(watched)->size().isEmpty();
            for (QScrollArea *area : areas)
                area->setHidden(collapsed);
        }
        return false;
    }

private:
    QScrollArea *const areas[2];
};

// The GL driver frees the textures and buffers a scene graph let go only at
// its context's next drawing call, which a hidden view's context never makes.
// A clear of the context's own default framebuffer, never the view's picture,
// is such a call.
class SceneGraphRelease : public QObject
{
public:
    explicit SceneGraphRelease(QQuickWindow *window)
        : QObject(window)
    {
        window->setPersistentSceneGraph(false);
        connect(window, &QQuickWindow::sceneGraphInitialized, this,
                [this, window] { context = openglContextOf(window); }, Qt::DirectConnection);
        connect(window, &QQuickWindow::sceneGraphInvalidated, this, &SceneGraphRelease::freeReleased,
                Qt::DirectConnection);
    }

private:
    static QOpenGLContext *openglContextOf(QQuickWindow *window)
    {
        return static_cast<QOpenGLContext *>(window->rendererInterface()->getResource(
                window, QSGRendererInterface::OpenGLContextResource));
    }

    void freeReleased()
    {
        if (!context || context != QOpenGLContext::currentContext())
            return;
        QOpenGLFunctions *gl = context->functions();
        gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
        gl->glClear(GL_COLOR_BUFFER_BIT);
        trimHeapSoon();
    }

    // What the driver and the view free lies amid blocks still in use, so the
    // C library keeps it resident (a third of the heap once every page has
    // been opened) unless asked, once the hiding is over, to give it back.
    // Views hidden together share one trim: each walks the whole heap.
    static void trimHeapSoon()
    {
#ifdef __GLIBC__
        static bool pending = false;
        if (pending)
            return;
        pending = true;
        QTimer::singleShot(0, [] {
            pending = false;
            malloc_trim(0);
        });
#endif
    }

    QPointer<QOpenGLContext> context;
};

} // namespace

void releaseOutOfSight(QQuickWidget *view)
{
    new SceneGraphRelease(view->quickWindow());
}

void hideWhileCollapsed(QWidget *page, QScrollArea *first, QScrollArea *second)
{
    new CollapsedPageWatch(page, first, second);
}

} // namespace ViewMemory
