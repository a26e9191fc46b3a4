// What one window leaves the next: the language chosen in the real language
// list and the window's rectangle, through the settings file of this test's
// own, as the client attaches its memory to each window it makes.
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "testsupport.h"
#include "windowdriver.h"
#include "windowmemory.h"

namespace {

// Before the application exists, which may read settings of its own.
const QTemporaryDir settingsHome;
const bool ownSettings = qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsHome.path()));

} // namespace

class TestWindowMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void languageCarriesOver_data();
    void languageCarriesOver();
    void geometryCarriesOver_data();
    void geometryCarriesOver();

private:
    // A new window over the same settings, made and shown as the client does.
    void reopen();
    bool closeWindow();

    std::unique_ptr<ShownWindow> fixture;
};

void TestWindowMemory::initTestCase()
{
    QVERIFY(settingsHome.isValid() && ownSettings);
    FixtureTree::clear();
    FixtureTree::write("chinese/mainInfo.htm", "<html><body>开始</body></html>");
    FixtureTree::write("english/mainInfo.htm", "<html><body>start</body></html>");
}

void TestWindowMemory::cleanup()
{
    fixture.reset();
}

void TestWindowMemory::reopen()
{
    fixture.reset();
    fixture.reset(new ShownWindow);
    WindowMemory::attach(fixture->window);
    QVERIFY(fixture->show());
}

bool TestWindowMemory::closeWindow()
{
    return fixture->window.close() && fixture->prompts.take().isEmpty();
}

void TestWindowMemory::languageCarriesOver_data()
{
    QTest::addColumn<QList<bool>>("choices"); // in the language list, in turn
    QTest::addColumn<QString>("title");

    QTest::newRow("English") << QList<bool>{true} << "VorLa Client V1.5";
    QTest::newRow("Chinese") << QList<bool>{false} << "VorLa 客户端 V1.5";
    QTest::newRow("English, then Chinese") << QList<bool>{true, false} << "VorLa 客户端 V1.5";
    QTest::newRow("Chinese, then English") << QList<bool>{false, true} << "VorLa Client V1.5";
}

void TestWindowMemory::languageCarriesOver()
{
    QFETCH(QList<bool>, choices);
    QFETCH(QString, title);

    reopen();
    for (const bool english : choices)
        QVERIFY(fixture->driver.chooseLanguage(english));
    QVERIFY(closeWindow());

    reopen();
    const bool english = choices.last();
    MainWindowProbe &probe = fixture->driver.probe;
    QCOMPARE(probe.englishMode(), english);
    QCOMPARE(fixture->window.windowTitle(), title);
    const QString root = QCoreApplication::applicationDirPath()
                         + (english ? "/data/vorla/english/" : "/data/vorla/chinese/");
    QCOMPARE(probe.dataDir(), root);
    QCOMPARE(probe.webView()->url(), QUrl::fromLocalFile(root + "mainInfo.htm"));
    // English is switched to; Chinese is the window as it is built.
    QCOMPARE(fixture->driver.button("pushButton_7")->text(),
             english ? QString("Engilsh") : QString("      语言"));
    QVERIFY(fixture->prompts.take().isEmpty());
}

void TestWindowMemory::geometryCarriesOver_data()
{
    QTest::addColumn<QRect>("placed");
    QTest::addColumn<bool>("kept");

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect inside = area.adjusted(area.width() / 16, area.height() / 12, -area.width() / 20,
                                       -area.height() / 24);
    QTest::newRow("moved and resized") << inside << true;
    QTest::newRow("the whole area") << area << true;
    QTest::newRow("on a screen right of this one, gone now")
        << inside.translated(area.width(), 0) << false;
    QTest::newRow("partly below the area") << inside.translated(0, area.height() / 6) << false;
    QTest::newRow("from a larger screen")
        << area.adjusted(0, 0, area.width() / 4, area.height() / 4) << false;
}

void TestWindowMemory::geometryCarriesOver()
{
    QFETCH(QRect, placed);
    QFETCH(bool, kept);

    reopen();
    fixture->window.setGeometry(placed);
    QTRY_COMPARE(fixture->window.geometry(), placed);
    QVERIFY(closeWindow());

    reopen();
    const QRect built = MainWindow().geometry();
    QCOMPARE(fixture->window.geometry(), kept ? placed : built);
}

VORLA_TEST_MAIN(TestWindowMemory)
#include "tst_windowmemory.moc"
