// The screen mock-ups of the board pictures: the styles a screen comes in,
// the parts its pages are built of, and the pages.
#ifndef SCREENS_H
#define SCREENS_H

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include "glyphs.h"

struct ScreenStyle {
    QColor background;
    QColor header;
    QColor headerText;
    QColor text;
    QColor muted;
    QColor accent;
    QColor panel;
    QVector<QColor> tiles;
    QColor tileText;
    QColor tileBorder; // invalid: tiles without border
};

ScreenStyle traditionStyle();
ScreenStyle colourfulStyle();
ScreenStyle blueStyle();
ScreenStyle vorlaStyle();

// One screen of a mock-up. The painter is translated to its top left corner
// and clipped to it; u is one hundredth of the screen height.
struct Screen {
    QPainter &p;
    QSizeF size;
    const ScreenStyle &style;
    bool english;

    qreal u() const { return size.height() / 100.0; }
    qreal width() const { return size.width(); }
    QString t(const char *chinese, const char *english_) const
    {
        return QString::fromUtf8(english ? english_ : chinese);
    }
};

struct MenuItem {
    Glyph glyph;
    const char *chinese;
    const char *english;
};

// The header bar with its title and status; returns the body below it.
QRectF drawHeader(const Screen &s, const QString &title, const QString &status);
void drawTileGrid(const Screen &s, const QRectF &area, const QVector<MenuItem> &items, int columns);
void drawButton(const Screen &s, const QRectF &rect, const QString &text, bool accent = false);
void drawGlyphButton(const Screen &s, const QRectF &rect, Glyph glyph, bool accent = false);
void drawBar(const Screen &s, const QRectF &rect, qreal fraction);
void drawRowOfButtons(const Screen &s, const QRectF &area, const QVector<Glyph> &glyphs);
void valueCard(const Screen &s, const QRectF &card, Glyph glyph, const QString &name,
               const QString &value);

// The pages of the printer boards' screens.
void fdmMainMenu(const Screen &s);
void temperaturePage(const Screen &s);
void filesPage(const Screen &s);
void fdmPrintingPage(const Screen &s);

// The pages of the resin board's screen.
void dlpMainMenu(const Screen &s);
void dlpPrintingPage(const Screen &s);
void dlpSettingsPage(const Screen &s);

// The 7.0-10.1 inch landscape screen: navigation column, print card,
// temperatures with their curves and the print controls.
void bigScreenPage(const Screen &s);

#endif // SCREENS_H
