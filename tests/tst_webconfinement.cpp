// The window's web view shows the data tree's pages and nothing more: links
// out go to the system's browser, remote content is never fetched and
// scripts do not run. Each page is the start page of a fresh window.
#include <QBuffer>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>

#include "mainwindow.h"
#include "testsupport.h"
#include "urlcatcher.h"
#include "windowdriver.h"

namespace {

const QStringList caughtSchemes = {"https", "http", "mailto"};

QString startPage()
{
    return FixtureTree::root() + "/vorla/chinese/mainInfo.htm";
}

QByteArray page(const QByteArray &head, const QByteArray &body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>written</title>" + head
           + "</head><body style=\"margin: 0\">" + body + "</body></html>";
}

// Two links, each filling half of the view: the upper one to target, the
// lower one to another page of the tree.
QByteArray linkPage(const QString &target)
{
    const QByteArray style = "display: block; position: absolute; left: 0; width: 100%; height: 50%; ";
    return page("", "<a href=\"" + target.toUtf8() + "\" style=\"" + style
                        + "top: 0; background: red\">out</a><a href=\"VorLaM/next.htm\" style=\""
                        + style + "top: 50%; background: blue\">next</a>");
}

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A script result read back through the page, in the world of the
// application's own scripts, which the page's settings do not switch off;
// invalid when none came.
QVariant evaluate(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, eventTimeoutMs) ? result : QVariant();
}

} // namespace

class TestWebConfinement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void linkOutOpensInTheBrowser_data();
    void linkOutOpensInTheBrowser();
    void linkOutWithoutABrowserTheStatusBarSaysSo();
    void remoteContentIsNotFetched_data();
    void remoteContentIsNotFetched();
    void scriptsDoNotRun_data();
    void scriptsDoNotRun();

private:
    // A window whose start page is html, once the page has loaded and drawn.
    bool showWindowWith(const QByteArray &html);
    QWebEngineView *view() const { return fixture->driver.probe.webView(); }
    void clickAt(qreal heightRatio);

    UrlCatcher catcher;
    std::unique_ptr<ShownWindow> fixture;
};

void TestWebConfinement::initTestCase()
{
    for (const QString &scheme : caughtSchemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaM/next.htm", page("", "<p>next</p>"));
    FixtureTree::write("chinese/local.png", png(7, 5));
    FixtureTree::write("chinese/page.js", "document.title = 'changed';");
}

void TestWebConfinement::cleanupTestCase()
{
    for (const QString &scheme : caughtSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestWebConfinement::cleanup()
{
    fixture.reset();
    catcher.opened.clear();
}

bool TestWebConfinement::showWindowWith(const QByteArray &html)
{
    FixtureTree::write("chinese/mainInfo.htm", html);
    fixture.reset(new ShownWindow);
    QSignalSpy finished(view(), &QWebEngineView::loadFinished);
    if (!fixture->show() || !finished.wait(eventTimeoutMs) || !finished.first().first().toBool())
        return false;
    return !settledImage([this] { return view()->grab().toImage(); }).isNull();
}

// Through the widget the engine draws into, as a user's click arrives.
void TestWebConfinement::clickAt(qreal heightRatio)
{
    QWidget *surface = view()->focusProxy();
    const QPoint point(surface->width() / 2, int(surface->height() * heightRatio));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, point);
}

void TestWebConfinement::linkOutOpensInTheBrowser_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("https") << "https://www.vorla.example/manual.html";
    QTest::newRow("http") << "http://vorla.example/";
    QTest::newRow("mail") << "mailto:dev@vorla.example";
}

// The view stays on its page while the browser gets the address; the
// tree's own link then still leads on, and the view never saw the other.
void TestWebConfinement::linkOutOpensInTheBrowser()
{
    QFETCH(QString, target);
    QVERIFY(showWindowWith(linkPage(target)));
    QSignalSpy urls(view(), &QWebEngineView::urlChanged);

    clickAt(0.25);
    QTRY_COMPARE_WITH_TIMEOUT(catcher.opened, QList<QUrl>{QUrl(target)}, eventTimeoutMs);
    QCOMPARE(view()->url(), QUrl::fromLocalFile(startPage()));

    clickAt(0.75);
    const QUrl next = QUrl::fromLocalFile(FixtureTree::root() + "/vorla/chinese/VorLaM/next.htm");
    QTRY_COMPARE_WITH_TIMEOUT(view()->url(), next, eventTimeoutMs);
    QCOMPARE(urls.count(), 1);
    QCOMPARE(catcher.opened.count(), 1);
    QVERIFY(fixture->driver.probe.ui()->statusBar->currentMessage().isEmpty());
    QVERIFY(fixture->prompts.take().isEmpty());
}

// The same message as the window's link buttons give.
void TestWebConfinement::linkOutWithoutABrowserTheStatusBarSaysSo()
{
    const QString target = "https://www.vorla.example/manual.html";
    QVERIFY(showWindowWith(linkPage(target)));
    const NoBrowser noBrowser(catcher);
    QVERIFY(noBrowser.valid());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("web browser"));

    clickAt(0.25);
    QTRY_COMPARE_WITH_TIMEOUT(fixture->driver.probe.ui()->statusBar->currentMessage(),
                              "无法启动网页浏览器打开 " + target, eventTimeoutMs);
    QCOMPARE(view()->url(), QUrl::fromLocalFile(startPage()));
}

void TestWebConfinement::remoteContentIsNotFetched_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("body");
    QTest::newRow("picture") << "" << "<img src=\"%1/picture.png\">";
    QTest::newRow("style sheet") << "<link rel=\"stylesheet\" href=\"%1/look.css\">" << "";
    QTest::newRow("frame") << "" << "<iframe src=\"%1/frame.htm\"></iframe>";
    QTest::newRow("refresh to a remote page")
        << "<meta http-equiv=\"refresh\" content=\"0; url=%1/elsewhere.htm\">" << "";
}

// A server of this test's own stands for the remote site (the engine needs
// the event loop, so every wait here runs it). A page that may fetch remote
// content, shown the same page, reaches it: that proves the page asks for
// it. The window's page then loads to the end (the load waits for its
// pictures, style sheets and frames) and, in ten times the span the other
// took to reach its server, still nothing has reached the window's and the
// view is still on its page. The tree's own picture is shown.
void TestWebConfinement::remoteContentIsNotFetched()
{
    QFETCH(QString, head);
    QFETCH(QString, body);
    const auto pageFor = [&](const QTcpServer &server) {
        const QString remote = QString("http://127.0.0.1:%1").arg(server.serverPort());
        return page(QString(head).replace("%1", remote).toUtf8(),
                    QString(body).replace("%1", remote).toUtf8()
                        + "<img id=\"local\" src=\"local.png\">");
    };

    QTcpServer control;
    QVERIFY(control.listen(QHostAddress::LocalHost));
    FixtureTree::write("chinese/control.htm", pageFor(control));
    QElapsedTimer timer;
    {
        QWebEnginePage plain;
        // Qt 6's engine keeps a local page from remote content by default.
        plain.settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        timer.start();
        plain.setUrl(QUrl::fromLocalFile(FixtureTree::root() + "/vorla/chinese/control.htm"));
        QTRY_VERIFY_WITH_TIMEOUT(control.hasPendingConnections(), eventTimeoutMs);
    }
    const qint64 reached = timer.elapsed();

    QTcpServer remote;
    QVERIFY(remote.listen(QHostAddress::LocalHost));
    QVERIFY(showWindowWith(pageFor(remote)));
    QTest::qWait(int(10 * reached) + 100);
    QVERIFY(!remote.hasPendingConnections());
    QCOMPARE(view()->url(), QUrl::fromLocalFile(startPage()));
    QCOMPARE(evaluate(view()->page(), "document.getElementById('local').naturalWidth").toInt(), 7);
}

void TestWebConfinement::scriptsDoNotRun_data()
{
    const QString change = "document.title = 'changed'";
    QTest::addColumn<QString>("body");
    QTest::newRow("script") << "<script>" + change + "</script>";
    QTest::newRow("script file") << "<script src=\"page.js\"></script>";
    QTest::newRow("load handler") << "<img src=\"local.png\" onload=\"" + change + "\">";
}

// The same page in a page of default settings changes its title; in the
// window it keeps the title and text it was written with.
void TestWebConfinement::scriptsDoNotRun()
{
    QFETCH(QString, body);
    const QByteArray html = page("", "<p>as written</p>" + body.toUtf8());
    FixtureTree::write("chinese/control.htm", html);
    {
        QWebEnginePage plain;
        plain.setUrl(QUrl::fromLocalFile(FixtureTree::root() + "/vorla/chinese/control.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(plain.title(), QString("changed"), eventTimeoutMs);
    }

    QVERIFY(showWindowWith(html));
    QCOMPARE(view()->title(), QString("written"));
    QCOMPARE(evaluate(view()->page(), "document.title").toString(), QString("written"));
    QCOMPARE(evaluate(view()->page(), "document.body.innerText").toString().trimmed(),
             QString("as written"));
}

VORLA_TEST_MAIN(TestWebConfinement)
#include "tst_webconfinement.moc"
