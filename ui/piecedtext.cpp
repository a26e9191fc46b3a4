#include "piecedtext.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include "textpieces.h"

PiecedText::PiecedText(QAbstractScrollArea *view, QTextDocument *document)
    : QObject(view)
    , view(view)
    , document(document)
{
    QScrollBar *bar = view->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &PiecedText::fillNearEnd);
}

QString PiecedText::start(const QString &text, Format how)
{
    whole = text;
    format = how;
    given = TextPieces::pieceEnd(whole, 0);
    return given == whole.size() ? whole : whole.left(given);
}

void PiecedText::fillTo(int position)
{
    if (position > given)
        append(TextPieces::pieceEnd(whole, qMin(position, int(whole.size()))));
}

// Within a page of the end; a collapsed view shows nothing to fill.
void PiecedText::fillNearEnd()
{
    const QScrollBar *bar = view->verticalScrollBar();
    if (given < whole.size() && view->viewport()->height() > 0
        && bar->value() >= bar->maximum() - bar->pageStep())
        append(TextPieces::pieceEnd(whole, given));
}

// Pieces end with a line end, so rich text is cut between lines, never
// inside one, and each rich piece starts a paragraph.
void PiecedText::append(int end)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    const QString piece = whole.mid(given, end - given);
    given = end;
    if (format == Format::Rich) {
        // Inserted HTML runs on in the block it lands in. One edit, so the
        // layout, and the scroll bar that asks for the next piece, follow
        // only once the piece is in.
        cursor.beginEditBlock();
        cursor.insertBlock();
        cursor.insertHtml(piece);
        cursor.endEditBlock();
    } else
        cursor.insertText(piece);
}
