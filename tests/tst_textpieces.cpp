// How a long text is cut and split for the text views: lines cut with "…",
// pieces that end between lines.

#include <QTest>

#include "textpieces.h"

// Each test passes one small fixed limit, 5, 8, 6 or 64, and its rows are worked out for that
// limit. Lengths are counted in UTF-16 units.
class TextPiecesTest : public QObject
{
    Q_OBJECT

private slots:
    void cutLongLines_data();
    void cutLongLines();
    void textWithoutLongLinesIsShared();
    void shortened_data();
    void shortened();
    void pieceEnd_data();
    void pieceEnd();
    void piecesCoverTheText();
};

// The limit is 5 and covers neither the line end nor the added ellipsis: "abcdef" becomes
// "abcde…", six units long. In the last row the face fills units 4 and 5, so the cut moves back to
// 4.
void TextPiecesTest::cutLongLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cut");

    const QString ellipsis(QChar(0x2026));
    QTest::newRow("empty") << "" << "";
    QTest::newRow("lines as long as allowed") << "abcde\nfghij\n" << "abcde\nfghij\n";
    QTest::newRow("one character more") << "abcdef\nxy\n" << "abcde" + ellipsis + "\nxy\n";
    QTest::newRow("long last line without a line end") << "ab\nabcdefgh" << "ab\nabcde" + ellipsis;
    QTest::newRow("every long line") << "abcdefg\nab\n123456789\n"
                                     << "abcde" + ellipsis + "\nab\n12345" + ellipsis + "\n";
    QTest::newRow("empty lines stay") << "\n\nabcdefg\n\n" << "\n\nabcde" + ellipsis + "\n\n";
    // U+1F600 is two UTF-16 units; the cut would fall between them.
    QTest::newRow("never half a character")
        << "abcd" + QString::fromUcs4(U"\U0001F600") + "z\n" << "abcd" + ellipsis + "\n";
}

void TextPiecesTest::cutLongLines()
{
    QFETCH(QString, text);
    QFETCH(QString, cut);
    QCOMPARE(TextPieces::cutLongLines(text, 5), cut);
}

void TextPiecesTest::textWithoutLongLinesIsShared()
{
    const QString text = "short\nlines\n";
    // Comparing the strings would also pass for a copy. This checks that the result uses the same
    // buffer, so text with nothing to cut costs no memory.
    QVERIFY(TextPieces::cutLongLines(text, 5).isSharedWith(text));
}

void TextPiecesTest::shortened_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shortened");

    const QString ellipsis(QChar(0x2026));
    const QString face = QString::fromUcs4(U"\U0001F600"); // two UTF-16 units
    QTest::newRow("short enough") << "abcdefgh" << "abcdefgh";
    // Here the ellipsis counts towards the limit of 8: four units from the start, the ellipsis and
    // three from the end.
    QTest::newRow("start and end around the ellipsis") << "abcdefghi" << "abcd" + ellipsis + "ghi";
    // The first four units would end on the first half of the face, so the start shrinks to "abc"
    // and the result is only seven units long.
    QTest::newRow("never half a character at the start")
        << "abc" + face + "defghij" << "abc" + ellipsis + "hij";
    // The last three units would begin with the second half of the face, so the end shrinks to
    // "ij".
    QTest::newRow("never half a character at the end")
        << "abcdefgh" + face + "ij" << "abcd" + ellipsis + "ij";
}

void TextPiecesTest::shortened()
{
    QFETCH(QString, line);
    QFETCH(QString, shortened);
    QCOMPARE(TextPieces::shortened(line, 8), shortened);
}

// Both numbers are positions in the whole text, and the end is the position just after the piece.
// The limit is 6.
void TextPiecesTest::pieceEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("end");

    QTest::newRow("shorter than a piece") << "ab\ncd\n" << 0 << 6;
    QTest::newRow("the rest fits") << "abcdefghij\nab\n" << 11 << 14;
    QTest::newRow("last line end within the piece") << "ab\ncd\nefghij\n" << 0 << 6;
    // The first six units are "abcd\ne", so the piece goes back to just after the line end, at 5.
    QTest::newRow("a line end ends the piece exactly") << "abcd\nefghij\n" << 0 << 5;
    // With no line end in the first six units, the piece runs on to the next one and exceeds the
    // limit rather than splitting the line.
    QTest::newRow("a line longer than a piece") << "abcdefghij\nxy\n" << 0 << 11;
    QTest::newRow("no line end at all") << "abcdefghij" << 0 << 10;
    // From 3, six units reach exactly to the line end after "ef", which gives 9.
    QTest::newRow("from the middle") << "ab\ncd\nef\ngh\nij\n" << 3 << 9;
}

void TextPiecesTest::pieceEnd()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, end);
    QCOMPARE(TextPieces::pieceEnd(text, from, 6), end);
}

// Piece after piece, every line arrives whole and once.
void TextPiecesTest::piecesCoverTheText()
{
    QString text;
    // Line lengths run from 0 to 36, so empty lines are covered and each line fits within a piece
    // of 64.
    for (int n = 0; n < 500; ++n)
        text += QString(n % 37, QLatin1Char('x')) + "\n";
    QString joined;
    for (int from = 0; from < text.size();) {
        const int end = TextPieces::pieceEnd(text, from, 64);
        // Without progress the loop would run forever; a failed check leaves the test at once.
        QVERIFY(end > from);
        QVERIFY(end == text.size() || text.at(end - 1) == QLatin1Char('\n'));
        joined += text.mid(from, end - from);
        from = end;
    }
    QCOMPARE(joined, text);
}

QTEST_APPLESS_MAIN(TextPiecesTest)
#include "tst_textpieces.moc"
