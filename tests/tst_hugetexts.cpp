// Files of megabytes, up to the size the client reads at most, in the notes
// pages, the problem cases and the parameters page: each opens in about the
// time its file takes to read, shows the start of the text, and cuts only
// what it shows; the search and the export work on the whole.
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

#include <functional>
#include <memory>

#include "exportoracle.h"
#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

const QByteArray opening = "opening words";
const QByteArray needle = "needle at the end";
// Just below the most the client reads of a file.
const int nearTheLimit = 16 * 1000 * 1000;
const int large = 12 * 1000 * 1000;

QByteArray manyLines(int bytes)
{
    QByteArray text;
    text.reserve(bytes);
    for (int n = 0; text.size() < bytes; ++n)
        text += "line " + QByteArray::number(n) + " of a long text, with words to wrap and find\n";
    return text;
}

QByteArray longLine(int bytes)
{
    QByteArray line;
    line.reserve(bytes);
    while (line.size() < bytes)
        line += "word and more words ";
    return line;
}

// The opening words on the first line, the needle on the last.
QByteArray framed(const QByteArray &body)
{
    return opening + "\n" + body + (body.endsWith('\n') ? "" : "\n") + needle + "\n";
}

// The least of three runs: a loaded machine only ever adds time.
qint64 leastTime(const std::function<void()> &action)
{
    qint64 least = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        const qint64 taken = timer.elapsed();
        least = least < 0 ? taken : qMin(least, taken);
    }
    return least;
}

QString fixturePath(const QString &relativePath)
{
    return FixtureTree::root() + "/vorla/" + relativePath;
}

QStringList exportTrace;

void recordTrace(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg && message.startsWith("=========="))
        exportTrace << message;
    else if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

class TestHugeTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void notesPage_data();
    void notesPage();
    void richNotesInPieces();
    void problemCases_data();
    void problemCases();
    void parametersPage_data();
    void parametersPage();
    void questionsListHugeLinesCut_data();
    void questionsListHugeLinesCut();
    void exportTraceIsBounded_data();
    void exportTraceIsBounded();

private:
    void textTable();
    // Opening the page the action opens for the file: the least time, once
    // with a small file and once with the big one, against reading it.
    void expectOpensInReadingTime(const QString &relativePath, const QByteArray &bytes,
                                  const std::function<void()> &open);
    QLineEdit *searchField() const { return page->probe.ui()->lineEdit; }
    QPlainTextEdit *cases() const { return page->probe.ui()->plainTextEdit; }
    void search(const QByteArray &text);

    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    QTemporaryDir outDir;
};

void TestHugeTexts::initTestCase()
{
    QVERIFY(outDir.isValid());
    FixtureTree::clear();
    FixtureTree::write("chinese/mainInfo.htm", "<html><body>start</body></html>");
    FixtureTree::write("chinese/VorLaM/presentation/controlInfo.htm", "<html><body>board</body></html>");
}

void TestHugeTexts::init()
{
    FixtureTree::write("chinese/VorLaM/firmware/info.txt", "notes\n");
    FixtureTree::write("chinese/question/ques.txt", "cases\n");
    for (const char *name : {"Delta-Kossel", "XYZ-HBOT-Ultimaker"})
        FixtureTree::write(QString("chinese/VorLaM/setting/") + name + ".gcode",
                           ";a\nM1 S&1\n;b\nM2 S&2\n;c\nM3 S&3\n");
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    QVERIFY(page->showWindow());
    QVERIFY(page->chooseBoard(2));
}

void TestHugeTexts::cleanup()
{
    page.reset();
    window.reset();
    QVERIFY(prompts->take().isEmpty());
    prompts.reset();
}

void TestHugeTexts::textTable()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("many lines") << framed(manyLines(large));
    QTest::newRow("one long line") << framed(longLine(large));
    QTest::newRow("many lines, near the limit") << framed(manyLines(nearTheLimit - 100));
    QTest::newRow("one long line, near the limit") << framed(longLine(nearTheLimit - 100));
}

// Reading is what no view can spare; what the view adds must stay a fraction
// of it, however the text is made.
void TestHugeTexts::expectOpensInReadingTime(const QString &relativePath, const QByteArray &bytes,
                                             const std::function<void()> &open)
{
    const QString path = fixturePath(relativePath);
    const qint64 small = leastTime(open);
    FixtureTree::write(relativePath, bytes);
    const qint64 reading = leastTime([&] { window->readTextFile(path); });
    const qint64 big = leastTime(open);
    qInfo("%s: small file %lld ms, reading the big one %lld ms, opening it %lld ms",
          qPrintable(relativePath), small, reading, big);
    QVERIFY2(big <= 6 * (reading + small),
             qPrintable(QString("%1 ms to open against %2 ms to read").arg(big).arg(reading)));
    QVERIFY(!QApplication::overrideCursor());
}

void TestHugeTexts::notesPage_data()
{
    textTable();
}

void TestHugeTexts::notesPage()
{
    QFETCH(QByteArray, bytes);
    page->openFirmwareList();
    QTextBrowser *notes = page->probe.ui()->textBrowser_2;
    expectOpensInReadingTime("chinese/VorLaM/firmware/info.txt", bytes,
                             [this] { page->clickPosition(1); });

    const QString text = QString::fromUtf8(bytes);
    const QString secondLine = text.section('\n', 1, 1);
    const QString shown = notes->toPlainText();
    QVERIFY(shown.startsWith(QString::fromUtf8(opening) + "\n" + secondLine.left(4000)));
    QCOMPARE(secondLine.size() > 5000, shown.section('\n', 1, 1).endsWith(QChar(0x2026)));
    QVERIFY(shown.size() < text.size() / 20);

    // Scrolling to the end brings more of the text, unless all of it is
    // there already, down to its last line.
    QTest::keyClick(notes->verticalScrollBar(), Qt::Key_End);
    const QString later = notes->toPlainText();
    QVERIFY(later.startsWith(shown));
    QVERIFY(later.size() > shown.size() || shown.endsWith(QString::fromUtf8(needle) + "\n"));
}

// HTML notes of megabytes stay rich text in every piece.
void TestHugeTexts::richNotesInPieces()
{
    QByteArray bytes = "<p><b>" + opening + "</b></p>\n";
    for (int n = 0; bytes.size() < large; ++n)
        bytes += "<p>paragraph " + QByteArray::number(n) + " of rich notes</p>\n";
    page->openFirmwareList();
    QTextBrowser *notes = page->probe.ui()->textBrowser_2;
    expectOpensInReadingTime("chinese/VorLaM/firmware/info.txt", bytes,
                             [this] { page->clickPosition(1); });

    const QString shown = notes->toPlainText();
    QVERIFY(shown.startsWith(QString::fromUtf8(opening) + "\nparagraph 0 of rich notes\n"));
    QTextCursor first(notes->document());
    first.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));
    QTest::keyClick(notes->verticalScrollBar(), Qt::Key_End);
    const QString later = notes->toPlainText();
    QVERIFY(later.size() > shown.size());
    QVERIFY(!later.contains("<p>"));
    QVERIFY(later.size() < bytes.size() / 20);
    // A piece starts a paragraph of its own, never runs on in the last one.
    const QRegularExpression paragraph("^paragraph \\d+ of rich notes ?$");
    const QStringList lines = later.split('\n', Qt::SkipEmptyParts);
    for (int k = 1; k < lines.size(); ++k)
        QVERIFY2(paragraph.match(lines.at(k)).hasMatch(), qPrintable(lines.at(k)));
}

void TestHugeTexts::problemCases_data()
{
    textTable();
}

void TestHugeTexts::search(const QByteArray &text)
{
    searchField()->clear();
    QTest::keyClicks(searchField(), QString::fromUtf8(text));
    page->WindowDriver::click("pushButton");
}

// The search finds the last line of the text, goes around from the end to
// it again, walks up to the first line and reports a text that is nowhere.
void TestHugeTexts::problemCases()
{
    QFETCH(QByteArray, bytes);
    expectOpensInReadingTime("chinese/question/ques.txt", bytes,
                             [this] { page->WindowDriver::click("pushButton_13"); });

    const QString text = QString::fromUtf8(bytes);
    const QTextBlock second = cases()->document()->findBlockByNumber(1);
    const QString secondLine = text.section('\n', 1, 1);
    QCOMPARE(cases()->document()->firstBlock().text(), QString::fromUtf8(opening));
    QVERIFY(second.text().startsWith(secondLine.left(4000)));
    QCOMPARE(secondLine.size() > 5000, second.text().endsWith(QChar(0x2026)));
    QVERIFY(cases()->document()->characterCount() < text.size() / 20);
    QCOMPARE(cases()->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);

    // Where the text was cut, positions lie that much earlier.
    const int cutBy = qMax(0, int(secondLine.size()) - 5001);
    const int last = int(text.size()) - needle.size() - 1 - cutBy;
    for (int click = 0; click < 2; ++click) {
        search(needle);
        QVERIFY(prompts->take().isEmpty());
        QCOMPARE(cases()->textCursor().selectionStart(), last);
        QCOMPARE(cases()->textCursor().selectedText(), QString::fromUtf8(needle));
        QVERIFY(cases()->viewport()->rect().contains(cases()->cursorRect()));
    }
    search(opening);
    QCOMPARE(cases()->textCursor().selectionStart(), 0);
    search("nowhere in the text");
    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().text, QString("找不到 nowhere in the text"));
    QCOMPARE(cases()->textCursor().selectionStart(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void TestHugeTexts::parametersPage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("part"); // where the huge line shows
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("wholeRow");

    const QByteArray line = longLine(large);
    QTest::newRow("comment line") << ";short\nM1 S&1\n;" + line + "\nM2 S&2\n;last\nM3 S&3\n"
                                  << int(NameRows) << 2 << ";" + QString::fromLatin1(line);
    QTest::newRow("value") << ";short\nM1 S&1\n;long value\nM2 S&" + line + "\n;last\nM3 S&3\n"
                           << int(FieldRows) << 1 << QString::fromLatin1(line);
    QTest::newRow("head, switched off") << ";short\nM1 S&1\n;long head\n~M2 " + line
                                                   + "&2\n;last\nM3 S&3\n"
                                        << int(NameRows) << 3 << ";M2 " + QString::fromLatin1(line);
}

// Rows and tips show a huge line cut; the export writes it whole.
void TestHugeTexts::parametersPage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, part);
    QFETCH(int, row);
    QFETCH(QString, wholeRow);

    const auto open = [this] {
        page->WindowDriver::click("pushButton_4");
        page->openPage();
        QVERIFY(page->row(1, FieldRows, 1));
    };
    const qint64 small = leastTime(open);
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", bytes);
    const QString path = fixturePath("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode");
    const qint64 reading = leastTime([&] {
        ParameterTemplate read;
        TemplateReader::readFile(path, &read);
    });
    const qint64 big = leastTime(open);
    qInfo("parameters page: small template %lld ms, reading the big one %lld ms, opening it %lld ms",
          small, reading, big);
    QVERIFY(big <= 6 * (reading + small));
    QVERIFY(!QApplication::overrideCursor());

    // The row's text: the name itself, or the field's placeholder, which
    // shows the stored value.
    QQuickItem *item = page->row(1, PagePart(part), row);
    QVERIFY(item);
    QQuickItem *text = item->childItems().value(part == NameRows ? 0 : 1);
    QVERIFY(text);
    const QString shown = text->property("text").toString();
    const qreal width = page->view(1)->width();
    QVERIFY(!shown.isEmpty() && shown.size() <= width);
    QVERIFY(wholeRow.startsWith(shown));
    QVERIFY(text->property("truncated").toBool());

    if (part == NameRows) {
        QQuickItem *tip = page->view(1)->rootObject()->findChild<QQuickItem *>("tip");
        QVERIFY(tip);
        QTest::mouseMove(page->view(1)->quickWindow(), page->sceneRect(text).center().toPoint());
        QTRY_VERIFY(tip->isVisible());
        const QString tipText = tip->property("text").toString();
        QVERIFY(tipText.size() <= 4001);
        QVERIFY(tipText.endsWith(QChar(0x2026)));
        QVERIFY(wholeRow.startsWith(tipText.chopped(1)));
    } else {
        QCOMPARE(item->property("stored").toString(), wholeRow);
    }

    const QString file = outDir.filePath("huge.gcode");
    prompts->fileAnswers = QStringList{file};
    page->clickArrow(1);
    QCOMPARE(readFileBytes(file), ExportOracle::parameterFile(ExportOracle::records(bytes)));
    prompts->take();
}

void TestHugeTexts::questionsListHugeLinesCut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("written");

    const QByteArray line = longLine(large);
    QTest::newRow("invalid value of a huge comment")
        << ";X travel (mm, range 50 to 1000) " + line + "\nM4001 S&300\n;b\nM2 S&2\n;c\nM3 S&3\n"
        << "5000" << true;
    // The Latin-1 byte makes it a Latin-1 template, which cannot hold the
    // typed character.
    QTest::newRow("line the encoding cannot hold")
        << ";caf\xe9\nM2 " + line + " S&1\n;b\nM3 S&2\n;c\nM4 S&3\n"
        << QString::fromUtf8("中") << false;
}

// A question about the export lists a comment or a line of megabytes cut:
// "Export anyway" writes the file, Cancel on the encoding writes nothing.
void TestHugeTexts::questionsListHugeLinesCut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typed);
    QFETCH(bool, written);
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", bytes);
    page->openPage();
    // As an input method commits it: keys carry Latin-1 only.
    QQuickItem *field = page->row(1, FieldRows, 0);
    QVERIFY(field);
    page->click(1, field);
    QTRY_VERIFY(field->hasActiveFocus());
    QInputMethodEvent commit;
    commit.setCommitString(typed);
    QCoreApplication::sendEvent(page->view(1)->quickWindow(), &commit);
    QTest::keyClick(page->view(1)->quickWindow(), Qt::Key_Return);
    const QString file = outDir.filePath("questioned.gcode");
    QFile::remove(file);
    prompts->choiceAnswer = QMessageBox::Yes;
    prompts->messageAnswer = QMessageBox::Cancel;
    prompts->fileAnswers = QStringList{file};
    page->clickArrow(1);

    const QList<PromptCall> calls = prompts->take();
    int listing = 0;
    for (const PromptCall &call : calls) {
        QVERIFY2(call.text.size() < 2000, qPrintable(call.text.left(200)));
        listing += call.text.contains(QChar(0x2026)) && call.text.contains(typed) ? 1 : 0;
    }
    QCOMPARE(listing, 1);
    QCOMPARE(QFile::exists(file), written);
}

// One debug line per entry of the first view's export, but no more than
// ten thousand: a line then stands for the rest. The file is written whole.
void TestHugeTexts::exportTraceIsBounded_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("lines");
    QTest::newRow("a template of the usual size") << 300 << 600;
    QTest::newRow("5,000 records, as many lines as entries") << 5000 << 10000;
    QTest::newRow("20,000 records") << 20000 << 10001;
}

void TestHugeTexts::exportTraceIsBounded()
{
    QFETCH(int, records);
    QFETCH(int, lines);
    QByteArray bytes;
    for (int k = 0; k < records; ++k)
        bytes += ";record " + QByteArray::number(k) + "\nM" + QByteArray::number(k % 900) + " S&"
                + QByteArray::number(k) + "\n";
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", bytes);
    page->openPage();
    const QString file = outDir.filePath("many.gcode");
    prompts->fileAnswers = QStringList{file};
    exportTrace.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordTrace);
    page->clickArrow(1);
    qInstallMessageHandler(previous);
    prompts->take();

    QCOMPARE(readFileBytes(file), ExportOracle::parameterFile(ExportOracle::records(bytes)));
    const int entries = 2 * records;
    QCOMPARE(exportTrace.size(), lines);
    QCOMPARE(exportTrace.first(), QString("========== 0 ++++++++++++++ %1").arg(entries));
    QCOMPARE(exportTrace.at(qMin(entries, 10000) - 1),
             QString("========== %1 ++++++++++++++ %2").arg(qMin(entries, 10000) - 1).arg(entries));
    if (entries > 10000)
        QCOMPARE(exportTrace.last(), QString("========== 10000 ... %1 ++++++++++++++ %2")
                                             .arg(entries - 1)
                                             .arg(entries));
}

VORLA_TEST_MAIN(TestHugeTexts)
#include "tst_hugetexts.moc"
