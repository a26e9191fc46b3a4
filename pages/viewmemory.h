#ifndef VIEWMEMORY_H
#define VIEWMEMORY_H

class QQuickWidget;
class QScrollArea;
class QWidget;

namespace ViewMemory {

// The view gives back what it draws with (scene graph, glyph textures,
// buffers) whenever it is out of sight.
void releaseOutOfSight(QQuickWidget *view);
// Hides the scroll areas while their page is collapsed to nothing, so the
// views in them count as out of sight.
void hideWhileCollapsed(QWidget *page, QScrollArea *first, QScrollArea *second);

} // namespace ViewMemory

#endif // VIEWMEMORY_H
