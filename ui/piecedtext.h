#ifndef PIECEDTEXT_H
#define PIECEDTEXT_H

#include <QObject>
#include <QString>

class QAbstractScrollArea;
class QTextDocument;

// Gives a text view a long text a piece at a time, the next one whenever the
// user scrolls near the end of what it holds, so that the view never builds
// and lays out more than a piece at once. The document's positions are the
// text's. A text of one piece goes whole, as it always did.
class PiecedText : public QObject
{
public:
    enum class Format { Plain, Rich };

    PiecedText(QAbstractScrollArea *view, QTextDocument *document);

    // The start of the text, for the caller to give the view as it gives
    // any text; the rest follows in the format given.
    QString start(const QString &text, Format format);
    // The text as the view will show it, whole.
    const QString &text() const { return whole; }
    // Gives the document the text up to position at least.
    void fillTo(int position);
    // How much of the text the document holds.
    int filled() const { return given; }

private:
    void fillNearEnd();
    void append(int end);

    QAbstractScrollArea *view;
    QTextDocument *document;
    QString whole;
    Format format = Format::Plain;
    int given = 0;
};

#endif // PIECEDTEXT_H
