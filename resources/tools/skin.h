// The window's own pictures: bars, buttons, icons, the selector panel and
// the application icon.
#ifndef SKIN_H
#define SKIN_H

#include <QImage>

#include "glyphs.h"

QImage topBar();
QImage capsule(int width, int height);

enum class MarkSide { Left, Right };

// The buttons centre their own texts, so a mark goes to an end the text
// leaves free. The update button's left end lies under the language button,
// so its mark goes right, like those of the cloud and shop buttons.
QImage linkButton(Glyph glyph, MarkSide side);
QImage searchButton();
QImage searchField();
QImage sideBar();
QImage separator();
QImage sideIcon(Glyph glyph);
QImage saveIcon();
QImage openIcon();
QImage getButtonChinese();
QImage getButtonEnglish();
QImage selectedTag();
QImage panelFrame();
QImage panelPointer();
QImage applicationIcon();

#endif // SKIN_H
