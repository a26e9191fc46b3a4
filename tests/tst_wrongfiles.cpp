// Files the client reads that are no text file of theirs: a named pipe, a
// link to a device, a folder, a file above the limit, one huge line. Through
// the real window: the open dialog's answer, the notes list, the problem
// cases, the module list. Each checks what the user would lose: the edits of
// both tabs, the time the window does not answer, memory, the words told.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWebEngineView>

#include <memory>

#include "oddfiles.h"
#include "parameterfile.h"
#include "parameterpagedriver.h"
#include "peakmemory.h"
#include "templatereader.h"
#include "testsupport.h"
#include "textcodec.h"

namespace {

const qint64 limit = 16 << 20;
// "At once" is asked as within a second; a loaded two-core machine gets
// three. A reader stuck on a pipe is let go after that, so it fails here.
const int atOnceMs = 3000;

// Makes the odd file the row names at path.
bool make(const QString &kind, const QString &path)
{
    QFile::remove(path);
    if (kind == "pipe")
        return OddFiles::makePipe(path);
    if (kind == "link to /dev/zero")
        return OddFiles::makeLink("/dev/zero", path);
    if (kind == "folder")
        return QDir().mkpath(path);
    if (kind == "over the limit")
        return OddFiles::makeSparse(path, limit + 1);
    return false;
}

// What a view holds that the user could lose.
struct ViewContents
{
    QStringList texts, values, flags, fieldTexts, shownValues, shownFlags;
    bool edited = false;
    bool unexported = false;

    bool operator==(const ViewContents &o) const
    {
        return texts == o.texts && values == o.values && flags == o.flags
               && fieldTexts == o.fieldTexts && shownValues == o.shownValues
               && shownFlags == o.shownFlags && edited == o.edited && unexported == o.unexported;
    }
};

} // namespace

class WrongFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parameterFileIsRefused_data();
    void parameterFileIsRefused();
    void hugeUnknownLineIsSummedUpShort();
    void fileJustUnderTheLimitOpens();
    void pageFileIsRefused_data();
    void pageFileIsRefused();

private:
    bool startWithEdits(bool english);
    ViewContents contents(int view);
    qint64 timedOpen(const QString &path);
    QString writeExport(const QString &name, const QByteArray &more = QByteArray());

    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<QTemporaryDir> outDir;
    // The override cursor while each prompt was open.
    QList<bool> busyDuringPrompt;
};

void WrongFilesTest::init()
{
    FixtureTree::clear();
    FixtureTree::useSample();
    prompts.reset(new RecordingPrompts);
    busyDuringPrompt.clear();
    prompts->whileOpen = [this](const PromptCall &) {
        busyDuringPrompt << (QApplication::overrideCursor() != nullptr);
    };
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    outDir.reset(new QTemporaryDir);
}

void WrongFilesTest::cleanup()
{
    page.reset();
    window.reset();
    prompts.reset();
    outDir.reset();
    FixtureTree::clear();
}

// VorLa M's two tabs, a value typed into each: unexported edits.
bool WrongFilesTest::startWithEdits(bool english)
{
    if (!page->showWindow() || (english && !page->chooseLanguage(true)) || !page->chooseBoard(2))
        return false;
    page->openPage();
    if (page->view(1)->status() != QQuickWidget::Ready
        || page->view(2)->status() != QQuickWidget::Ready)
        return false;
    const bool typed = page->type(1, 0, "333") && (page->showTab(2), page->type(2, 0, "444"));
    page->showTab(1);
    prompts->take();
    return typed && page->probe.unexported1() && page->probe.unexported2();
}

ViewContents WrongFilesTest::contents(int view)
{
    const ParametersPage::ViewState &state = page->probe.parameterView(view - 1);
    return {state.texts,      state.values,     state.flags,
            state.fieldTexts, state.values, state.flags,
            state.edited,     state.unexported};
}

// Through the tab's open button and the dialog's answer.
qint64 WrongFilesTest::timedOpen(const QString &path)
{
    prompts->fileAnswers = QStringList{path};
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window->findChild<QPushButton *>("openButton_1"), Qt::LeftButton);
    return clock.elapsed();
}

// The first tab's template as an export, more lines after it.
QString WrongFilesTest::writeExport(const QString &name, const QByteArray &more)
{
    ParameterTemplate t;
    if (TemplateReader::readFile(QStringLiteral(VORLA_SAMPLE_DATA
                                                "/vorla/chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode"),
                                 &t)
        != TemplateReader::ReadStatus::Read)
        return QString();
    t.values[0] = QStringLiteral("123.5");
    const QString path = outDir->filePath(name);
    const QByteArray bytes = TextCodec::encode(ParameterFile::text(t.texts, t.values), t.codec);
    return writeFileBytes(path, bytes + more) ? path : QString();
}

void WrongFilesTest::parameterFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text"); // the warning, %1 the file's name

    QTest::newRow("named pipe without writer")
        << "pipe" << false << "无法读取参数文件 %1。\n这是命名管道，不是普通文件。";
    QTest::newRow("named pipe, English")
        << "pipe" << true << "The parameter file %1 cannot be read.\nIt is a named pipe, not a "
                             "regular file.";
    QTest::newRow("link to /dev/zero")
        << "link to /dev/zero" << true
        << "The parameter file %1 cannot be read.\nIt is a device, not a regular file.";
    QTest::newRow("folder") << "folder" << true
                            << "The parameter file %1 cannot be read.\nfile to open is a directory";
    QTest::newRow("sparse, one byte over 16 MiB")
        << "over the limit" << false
        << "无法读取参数文件 %1。\n文件大小为 16.00 MiB（16777217 字节），此类文件最多读取 16.00 "
           "MiB（16777216 字节）。";
    QTest::newRow("sparse, one byte over 16 MiB, English")
        << "over the limit" << true
        << "The parameter file %1 cannot be read.\nThe file is 16.00 MiB (16777217 bytes); files "
           "of this kind are read up to 16.00 MiB (16777216 bytes).";
}

// Refused at once with the reason, and both tabs keep their edits.
void WrongFilesTest::parameterFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, english);
    QFETCH(QString, text);
    QVERIFY(startWithEdits(english));
    const ViewContents before1 = contents(1);
    const ViewContents before2 = contents(2);
    const QString path = outDir->filePath("odd.gcode");
    QVERIFY(make(kind, path));
    const OddFiles::PipeRelease release(path, atOnceMs);
    const qint64 residentBefore = PeakMemory::residentKb();

    const qint64 ms = timedOpen(path);
    const qint64 residentAfter = PeakMemory::residentKb();
    qInfo("%s: %lld ms, resident %lld kB before, %lld kB after", qPrintable(kind), ms,
          residentBefore, residentAfter);
    QVERIFY2(ms < atOnceMs, qPrintable(QString::number(ms)));
    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 2); // the open dialog, the warning
    QCOMPARE(calls.last().icon, QMessageBox::Warning);
    QCOMPARE(calls.last().text, text.arg("odd.gcode"));
    QCOMPARE(busyDuringPrompt, QList<bool>({false, false}));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(contents(1) == before1);
    QVERIFY(contents(2) == before2);
    QVERIFY2(!residentMemoryShowsWhatIsFreed
                 || residentAfter < residentBefore + residentBefore / 10,
             qPrintable(QString("%1 kB, then %2 kB").arg(residentBefore).arg(residentAfter)));
}

// A 5 MB line of a command the template does not have: the summary names
// it cut short, so the real message box lays it out as fast as a normal
// summary.
void WrongFilesTest::hugeUnknownLineIsSummedUpShort()
{
    QVERIFY(page->showWindow() && page->chooseBoard(2));
    page->openPage();
    const QString normal = writeExport("short.gcode", "M9999 S1\r\n");
    const QString huge = writeExport("large.gcode", "M9999 S" + QByteArray(5 << 20, 'x') + "\r\n");
    QVERIFY(!normal.isEmpty() && !huge.isEmpty());

    prompts->messageAnswer = QMessageBox::Discard; // the first file's values, not exported
    const qint64 normalMs = timedOpen(normal);
    const QString normalSummary = prompts->take().last().text;
    const qint64 residentBefore = PeakMemory::residentKb();
    const qint64 hugeMs = timedOpen(huge);
    const qint64 residentAfter = PeakMemory::residentKb();
    const QString hugeSummary = prompts->take().last().text;
    QVERIFY2(hugeSummary.contains("\n  M9999 S" + QString(112, 'x') + "…"),
             qPrintable(hugeSummary.left(3000)));
    QCOMPARE(hugeSummary.size(), normalSummary.size() + 120 - 8); // names of one length
    QCOMPARE(page->probe.paramValues1().at(0), QString("123.5"));
    QVERIFY(!QApplication::overrideCursor());

    const auto layoutMs = [](const QString &text) {
        QElapsedTimer clock;
        clock.start();
        QMessageBox box(QMessageBox::Information, "open", text, QMessageBox::Ok);
        box.show();
        box.adjustSize();
        QCoreApplication::processEvents();
        return clock.nsecsElapsed() / 1e6;
    };
    double normalLayout = 1e9, hugeLayout = 1e9;
    for (int i = 0; i < 3; ++i) {
        normalLayout = qMin(normalLayout, layoutMs(normalSummary));
        hugeLayout = qMin(hugeLayout, layoutMs(hugeSummary));
    }
    qInfo("open %lld ms (normal file %lld ms), box %.1f ms (normal %.1f ms), resident %lld kB "
          "before, %lld kB after",
          hugeMs, normalMs, hugeLayout, normalLayout, residentBefore, residentAfter);
    QVERIFY2(hugeLayout < 5 * normalLayout + 20,
             qPrintable(QString("%1 ms, normal %2 ms").arg(hugeLayout).arg(normalLayout)));
    QVERIFY2(!residentMemoryShowsWhatIsFreed
                 || residentAfter < residentBefore + residentBefore / 10,
             qPrintable(QString("%1 kB, then %2 kB").arg(residentBefore).arg(residentAfter)));
}

// Comments fill the file to a few bytes under the limit: it opens as any
// export does, and the memory it took goes back.
void WrongFilesTest::fileJustUnderTheLimitOpens()
{
    QVERIFY(startWithEdits(true));
    const QString small = writeExport("small.gcode");
    QVERIFY(!small.isEmpty());
    const qint64 exportSize = QFileInfo(small).size();
    QByteArray comments;
    const QByteArray comment = ";" + QByteArray(98, 'c') + "\r\n";
    while (exportSize + comments.size() + comment.size() <= limit)
        comments += comment;
    const QString big = writeExport("big.gcode", comments);
    QVERIFY(QFileInfo(big).size() <= limit && QFileInfo(big).size() > limit - 100);
    prompts->messageAnswer = QMessageBox::Discard; // the tab's own edits, asked about first

    const qint64 smallMs = timedOpen(small);
    prompts->take();
    const qint64 residentBefore = PeakMemory::residentKb();
    const qint64 bigMs = timedOpen(big);
    const qint64 residentAfter = PeakMemory::residentKb();
    qInfo("open %lld ms (small file %lld ms), resident %lld kB before, %lld kB after", bigMs,
          smallMs, residentBefore, residentAfter);
    const QList<PromptCall> calls = prompts->take();
    QVERIFY(!calls.isEmpty());
    QVERIFY2(calls.last().text.contains(" values were taken from big.gcode."),
             qPrintable(calls.last().text.left(500)));
    QCOMPARE(page->probe.paramValues1().at(0), QString("123.5"));
    QVERIFY(!busyDuringPrompt.contains(true));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY2(!residentMemoryShowsWhatIsFreed
                 || residentAfter < residentBefore + residentBefore / 10,
             qPrintable(QString("%1 kB, then %2 kB").arg(residentBefore).arg(residentAfter)));
}

void WrongFilesTest::pageFileIsRefused_data()
{
    QTest::addColumn<QString>("file"); // in the Chinese tree
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    const QString notes = "VorLaM/firmware/info.txt";
    const QString cases = "question/ques.txt";
    const QString module = "VorLaM/model/SD/info.htm";
    const QString pipe = "这是命名管道，不是普通文件。";
    QTest::newRow("notes, named pipe") << notes << "pipe" << pipe;
    QTest::newRow("notes, link to /dev/zero") << notes << "link to /dev/zero"
                                              << "这是设备，不是普通文件。";
    QTest::newRow("notes, over the limit")
        << notes << "over the limit"
        << "文件大小为 16.00 MiB（16777217 字节），此类文件最多读取 16.00 MiB（16777216 字节）。";
    QTest::newRow("problem cases, named pipe") << cases << "pipe" << pipe;
    QTest::newRow("module page, named pipe") << module << "pipe" << pipe;
}

// In a copy of the data tree: the page comes at once with the warning,
// empty, and the web view is not handed the file.
void WrongFilesTest::pageFileIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    FixtureTree::clear();
    FixtureTree::write("chinese/mainInfo.htm", "<html><body>start</body></html>");
    FixtureTree::write("chinese/VorLaM/presentation/controlInfo.htm", "<html><body>b</body></html>");
    FixtureTree::write("chinese/" + file, "notes");
    const QString path = FixtureTree::root() + "/vorla/chinese/" + file;
    QVERIFY(make(kind, path));
    const OddFiles::PipeRelease release(path, atOnceMs);
    QVERIFY(page->showWindow() && page->chooseBoard(2));
    prompts->take();

    QElapsedTimer clock;
    clock.start();
    if (file.startsWith("question")) {
        QTest::mouseClick(page->button("pushButton_13"), Qt::LeftButton);
    } else if (file.contains("model")) {
        page->openModuleList();
        page->clickPosition(1);
    } else {
        page->openFirmwareList();
        page->clickPosition(1);
    }
    const qint64 ms = clock.elapsed();
    qInfo("%s, %s: %lld ms", qPrintable(file), qPrintable(kind), ms);
    QVERIFY2(ms < atOnceMs, qPrintable(QString::number(ms)));
    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().title, QString("Warnning"));
    QCOMPARE(calls.first().text, "can't open vorla/chinese/" + file + "\n" + reason);
    QCOMPARE(busyDuringPrompt.last(), false);
    QVERIFY(!QApplication::overrideCursor());
    const Ui::MainWindow *ui = page->probe.ui();
    QCOMPARE(ui->textBrowser_2->toPlainText(), QString());
    QCOMPARE(ui->plainTextEdit->toPlainText(), QString());
    if (file.contains("model"))
        QCOMPARE(page->probe.webView()->url(), QUrl("about:blank"));
}

VORLA_TEST_MAIN(WrongFilesTest)
#include "tst_wrongfiles.moc"
