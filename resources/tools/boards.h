// The pictures of the selector panel's boards: three screens of a board's
// UI (or its one large screen) on a captioned card.
#ifndef BOARDS_H
#define BOARDS_H

#include <QImage>

enum class BoardUi { R, M, MLite, MPro, MPro10 };

QImage boardPicture(BoardUi ui, bool english);

#endif // BOARDS_H
