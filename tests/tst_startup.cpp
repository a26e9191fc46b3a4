/*
 * Starts the client's main window in three ways: constructed and never shown, shown until its
 * start page has loaded, and as a process of its own from a copied program folder. The executable
 * plays two parts, chosen in main by its first argument: it runs the tests, or it becomes the
 * client through runClient. In the second part a startup hook waits for the page, prints what was
 * loaded to standard output and closes the window, and the parent test compares that report.
 * Before each test the fixture tree is emptied and given a new start page.
 */
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <cstring>

#include "clientmain.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "testsupport.h"

namespace {

QByteArray startPage(const QByteArray &title)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title
           + "</title></head><body><p>start</p></body></html>";
}

// The return value says whether a load ended within 30 seconds. Whether that load succeeded goes
// to *ok, which stays untouched on a timeout, so a caller has to check both.
bool waitForLoad(QWebEngineView *view, bool *ok)
{
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    if (loaded.isEmpty() && !loaded.wait(30000))
        return false;
    *ok = loaded.first().first().toBool();
    return true;
}

// In a copy of this executable started with --as-client, the client runs as
// it does for a user; once its start page has loaded it reports what it
// loaded and closes its window the way a user would.
bool asClient = false;

// runClient hands out no pointer to its window, so the window is looked up among the application's
// top-level widgets.
void reportAndClose()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<MainWindow *>(top);
        if (!window)
            continue;
        MainWindowProbe probe(*window);
        // The probe is captured by value because the local one is gone when the page has loaded.
        // The window is the context object, so the connection ends with it.
        QObject::connect(probe.webView(), &QWebEngineView::loadFinished, window,
                         [window, probe](bool ok) mutable {
                             const QString report =
                                     "dataDir=" + probe.dataDir() + "\n"
                                     + "page=" + probe.webView()->url().toLocalFile() + "\n"
                                     + "loaded=" + QString::number(int(ok)) + "\n"
                                     + "title=" + probe.webView()->title() + "\n";
                             // The report is flushed before the window closes, since closing it is
                             // what ends the process and the parent reads the output after that.
                             QFile out;
                             out.open(stdout, QIODevice::WriteOnly);
                             out.write(report.toUtf8());
                             out.flush();
                             window->close();
                         });
    }
}

// The hook runs while the application object is being constructed, before there can be a window to
// find. The zero timer puts the search off until the event loop runs. In an ordinary test run
// asClient is false and nothing is armed.
void armClientProbe()
{
    if (asClient)
        QTimer::singleShot(0, reportAndClose);
}
Q_COREAPP_STARTUP_FUNCTION(armClientProbe)

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructedState();
    void shownState();
    void formTextsAfterStart();
    void realMessageBoxHasNoDefaultAndReturnsTheClickedButton();
    void applicationFolderWithBlanksAndChineseCharacters();
};

// Qt Test calls this before each test function, so files that one test adds to the tree do not
// reach the next. The title is the one shownState looks for.
void StartupTest::init()
{
    FixtureTree::clear();
    FixtureTree::write("chinese/mainInfo.htm", startPage("fixture start"));
}

// The window is never shown here, so the sizes and positions are those the constructor sets,
// before a resize event can lay anything out.
void StartupTest::constructedState()
{
    MainWindow w;
    MainWindowProbe p(w);

    QCOMPARE(w.windowTitle(), QString("VorLa 客户端 V1.5"));
    QCOMPARE(w.geometry().size(), QSize(1200, 864));
    QCOMPARE(p.centralWidth(), 1200);
    QCOMPARE(p.centralHeight(), 864);
    QCOMPARE(p.appDir(), QCoreApplication::applicationDirPath());
    QCOMPARE(p.dataDir(), QCoreApplication::applicationDirPath() + "/data/vorla/chinese/");
    QCOMPARE(p.selectedBoard(), 0);
    QVERIFY(!p.englishMode());
    QVERIFY(!p.edited1());
    QVERIFY(!p.edited2());
    for (bool closed : {p.boardPanelClosed(), p.languagePanelClosed(), p.uiPanelClosed(),
                        p.modulePanelClosed(), p.firmwarePanelClosed()})
        QVERIFY(closed);
    QVERIFY(p.getFolder15().isEmpty() && p.getFolder17().isEmpty() && p.getFolder18().isEmpty());
    QVERIFY(p.paramTexts1().isEmpty() && p.paramValues1().isEmpty() && p.paramFlags1().isEmpty());

    // A collapsed page is a widget with a 0 x 0 rectangle at the origin and need not be hidden, so
    // the geometry is compared and not the visibility.
    const char *collapsed[] = {"textBrowser_2", "plainTextEdit", "pushButton_15", "pushButton_17",
                               "pushButton_18", "tabWidget",     "textBrowser",   "textBrowser_3",
                               "label_9"};
    for (const char *name : collapsed) {
        auto *widget = w.findChild<QWidget *>(name);
        QVERIFY2(widget, name);
        QVERIFY2(widget->geometry() == QRect(0, 0, 0, 0), name);
    }
    QCOMPARE(p.ui()->tabWidget->currentIndex(), 0);
    QCOMPARE(p.selectorPanel()->geometry(), QRect(158, 105, 0, 0));
    QCOMPARE(p.selectorPanel()->parentWidget(), &w);
    QCOMPARE(p.webView()->parentWidget(), &w);
    // The view reaches the window's right and bottom edges: 160 + 1040 = 1200 and 97 + 767 = 864.
    QCOMPARE(p.webView()->geometry(), QRect(160, 97, 1040, 767));
    // dataDir ends in a slash, so the file name is appended without one.
    QCOMPARE(p.webView()->url(), QUrl::fromLocalFile(p.dataDir() + "mainInfo.htm"));
    QCOMPARE(p.ui()->tabWidget->styleSheet(),
             QString(" QTabBar::tab:hover {border-image: url()}       QTabBar::tab:selected "
                     "{border-image: url(:/Images/Image/up_back.png);width: 300px;height: "
                     "30px;background: transparent;position: absolute;}"));

    // The web view lies above the panel, and both above the central widget.
    const QObjectList children = w.children();
    // Qt paints sibling widgets in the order of their parent's child list, so a later index means
    // lying further up.
    QVERIFY(children.indexOf(p.ui()->centralWidget) < children.indexOf(p.selectorPanel()));
    QVERIFY(children.indexOf(p.selectorPanel()) < children.indexOf(p.webView()));
}

void StartupTest::shownState()
{
    MainWindow w;
    MainWindowProbe p(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    bool ok = false;
    QVERIFY(waitForLoad(p.webView(), &ok));
    QVERIFY(ok);
    QCOMPARE(p.webView()->title(), QString("fixture start"));

    // After the first resize the pages are still collapsed and the layout is
    // taken from the central widget.
    QCOMPARE(p.centralWidth(), p.ui()->centralWidget->width());
    QCOMPARE(p.centralHeight(), p.ui()->centralWidget->height());
    QCOMPARE(p.ui()->tabWidget->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(p.ui()->plainTextEdit->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(p.ui()->textBrowser->geometry(), QRect(0, 0, 0, 0));
    QVERIFY(p.webView()->width() > 0);
}

// The blanks and line breaks around the captions are part of the text and are compared exactly.
void StartupTest::formTextsAfterStart()
{
    MainWindow w;
    const struct
    {
        const char *name;
        const char *text;
    } texts[] = {
        {"pushButton_2", "沃拉主控    "},
        {"pushButton_7", "      语言"},
        {"pushButton_3", "   更新"},
        {"pushButton_11", "   官网"},
        {"pushButton_12", "沃拉云"},
        {"pushButton_14", "购买网站"},
        {"pushButton_4", "\n\n\n主控介绍"},
        {"pushButton_5", "\n\n\n参数设置"},
        {"pushButton_6", "\n\n\n主控固件"},
        {"pushButton_8", "\n\n\n主控界面"},
        {"pushButton_9", "\n\n\n相关模块"},
        {"pushButton_13", "\n\n\n问题案列"},
    };
    for (const auto &t : texts) {
        auto *button = w.findChild<QAbstractButton *>(t.name);
        QVERIFY2(button, t.name);
        QCOMPARE(button->text(), QString::fromUtf8(t.text));
    }
    auto *search = w.findChild<QLineEdit *>("lineEdit");
    QVERIFY(search);
    QCOMPARE(search->placeholderText(), QString("搜索..."));
    QVERIFY(search->text().isEmpty());
    auto *tabs = w.findChild<QTabWidget *>("tabWidget");
    QVERIFY(tabs->tabText(0).isEmpty() && tabs->tabText(1).isEmpty());
}

// The call to message blocks until the box is answered, so the answer has to be armed before it.
// The handler copies what the box shows into locals, to be checked once the box is gone.
void StartupTest::realMessageBoxHasNoDefaultAndReturnsTheClickedButton()
{
    MainWindow w;
    QString title, text;
    // Starts as true, so that the last check fails if the handler never saw a message box.
    bool hadDefault = true;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        hadDefault = box->defaultButton() != nullptr;
        // Cancel is clicked rather than Ok, so that an answer fixed to the first button would be
        // noticed.
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    const auto answer = Prompts::current()->message(&w, QMessageBox::Information, "提示",
                                                    "未选择主板",
                                                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(answer, QMessageBox::Cancel);
    QCOMPARE(title, QString("提示"));
    QCOMPARE(text, QString("未选择主板"));
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY(!hadDefault);
}

// applicationDirPath follows the running executable, so a copy of this program in another folder
// looks for its data beside itself. That puts blanks, brackets and Chinese characters into the
// program's path, the data folder and the page's URL at once.
void StartupTest::applicationFolderWithBlanksAndChineseCharacters()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString folder = tmp.path() + "/应用 目录 (客户端)";
    QVERIFY(QDir().mkpath(folder + "/data/vorla/chinese"));
    const QString program = folder + "/client";
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(writeFileBytes(folder + "/data/vorla/chinese/mainInfo.htm", startPage("空格 与 中文")));

    QProcess client;
    client.start(program, {"--as-client"});
    QVERIFY(client.waitForStarted());
    QVERIFY2(client.waitForFinished(60000), "the client did not end when its window closed");
    // The exit status comes first, because the exit code means nothing after a crash.
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);

    const QString out = QString::fromUtf8(client.readAllStandardOutput());
    const QString dataDir = folder + "/data/vorla/chinese/";
    // The line end is part of the text searched for, so a longer path that merely starts the same
    // does not pass.
    QVERIFY2(out.contains("dataDir=" + dataDir + "\n"), qPrintable(out));
    QVERIFY2(out.contains("page=" + dataDir + "mainInfo.htm\n"), qPrintable(out));
    QVERIFY2(out.contains("loaded=1\n"), qPrintable(out));
    QVERIFY2(out.contains("title=空格 与 中文\n"), qPrintable(out));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--as-client") == 0) {
        asClient = true;
        // The flag is this test's; the client's command line is the rest.
        argv[1] = argv[0];
        // With the arguments "client --as-client" argc is 2; the client then gets argc 1 and a
        // list that begins with the program's name again.
        int clientArgc = argc - 1;
        return runClient(clientArgc, argv + 1);
    }
    // Both calls come before the application object, as Qt reads some attributes only while it is
    // being constructed.
    useOwnDataFolder();
    setToolkitAttributes();
    QApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
