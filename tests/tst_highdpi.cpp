// The window on desktops at 100 %, 200 % and 150 %: X servers of the
// test's own, 1600 x 1200, 3200 x 2400 and 2400 x 1800 pixels with
// "Xft.dpi: 96", "192" and "144" in their resources, as such desktops give
// them to their programs. The test runs itself on each: at 100 % it writes
// the window's layouts down, at 2x they must be the same in
// device-independent pixels. On each every caption fits and every picture
// comes from the file drawn for the scale.
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <memory>

#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "owndesktop.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

// Set for the runs on the test's own desktops: the scale the window takes
// there, and the folder of the layouts.
const char ScaleVariable[] = "VORLA_DESKTOP_SCALE";
const char LayoutsVariable[] = "VORLA_DESKTOP_LAYOUTS";
const QString PictureFolder = QStringLiteral(":/Images/Image");

// What the window shows when its layout is read.
struct WindowState
{
    const char *name;
    bool english;
    int board;             // 0: none chosen
    const char *sideButton; // the page opened, or nullptr for the start page
};

const WindowState windowStates[] = {
    {"start page, Chinese", false, 0, nullptr},
    {"start page, English", true, 0, nullptr},
    {"parameters, Chinese", false, 2, "pushButton_5"},
    {"parameters, English", true, 2, "pushButton_5"},
    {"screen UI, English", true, 4, "pushButton_8"},
};

void addStateRows()
{
    QTest::addColumn<int>("state");
    for (int i = 0; i < int(std::size(windowStates)); ++i)
        QTest::newRow(windowStates[i].name) << i;
}

bool reach(WindowDriver &d, const WindowState &state)
{
    if (!d.chooseLanguage(state.english) || (state.board != 0 && !d.chooseBoard(state.board)))
        return false;
    if (state.sideButton)
        d.click(state.sideButton);
    return true;
}

QString pathOf(const QWidget *widget, const QWidget *window)
{
    QString path = widget->objectName();
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        path.prepend(w->objectName() + '/');
    return path;
}

// One line per named widget: where it is in the window and whether it shows.
QStringList layoutOf(const QWidget *window)
{
    QStringList lines;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        lines << QString("%1 %2,%3 %4x%5%6")
                     .arg(pathOf(widget, window))
                     .arg(rect.x())
                     .arg(rect.y())
                     .arg(rect.width())
                     .arg(rect.height())
                     .arg(widget->isVisibleTo(window) ? "" : " hidden");
    }
    lines.sort();
    return lines;
}

QString referenceFile(const QString &folder, int state)
{
    return QDir(folder).filePath(QString("layout-%1.txt").arg(state));
}

// Empty when every line of `text` fits `room` in `font`, else what is cut.
QString cutText(const QString &what, const QString &text, const QFont &font, const QRect &room)
{
    const QFontMetrics metrics(font);
    const QStringList lines = text.split('\n');
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    const int height = lines.size() * metrics.lineSpacing();
    if (width <= room.width() && height <= room.height())
        return QString();
    return QString("%1 \"%2\" needs %3 x %4, has %5 x %6")
        .arg(what, text.simplified())
        .arg(width)
        .arg(height)
        .arg(room.width())
        .arg(room.height());
}

// The captions of the side bar and the top bar, the tab titles and the
// export hint, each against the room its widget leaves for it.
QStringList cutTexts(const MainWindowProbe &probe)
{
    QStringList cut;
    QWidget *central = probe.ui()->centralWidget;
    const auto report = [&cut](const QString &fault) {
        if (!fault.isEmpty())
            cut << fault;
    };
    const auto buttons =
        central->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (const auto *button : buttons)
        if (button->isVisible() && !button->text().isEmpty())
            report(cutText(button->objectName(), button->text(), button->font(),
                           button->contentsRect()));
    const QTabWidget *tabs = probe.ui()->tabWidget;
    if (tabs->isVisible())
        for (int i = 0; i < tabs->count(); ++i)
            report(cutText("tab", tabs->tabText(i), tabs->tabBar()->font(),
                           tabs->tabBar()->tabRect(i)));
    // The hint wraps: its laid-out document must fit the browser's viewport.
    const QTextBrowser *hint = probe.ui()->textBrowser_6;
    const QSize needed = hint->document()->size().toSize();
    const QSize room = hint->viewport()->size();
    if (hint->isVisible() && (needed.width() > room.width() || needed.height() > room.height()))
        cut << QString("hint \"%1\" needs %2 x %3, has %4 x %5")
                   .arg(hint->toPlainText().left(40))
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(room.width())
                   .arg(room.height());
    return cut;
}

QStringList pictureNames()
{
    QStringList names = QDir(PictureFolder).entryList(QDir::Files, QDir::Name);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return name.contains("@2x"); }),
                names.end());
    return names;
}

// The file itself, without the toolkit's look for an @2x file.
QImage pictureFile(const QString &name)
{
    QImageReader reader(QDir(PictureFolder).filePath(name));
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString twiceName(const QString &name)
{
    return QString(name).insert(name.lastIndexOf('.'), "@2x");
}

QImage rendered(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The widget's picture painted over what the widget draws without it.
QImage withPicture(const QPixmap &base, const QImage &picture)
{
    QImage image = rendered(base);
    image.setDevicePixelRatio(base.devicePixelRatio());
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), base.size() / base.devicePixelRatio()), picture);
    return image;
}

// How many pixels differ by more than a rounding step in some channel.
int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                  qMax(qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))));
            count += most > 8;
        }
    return count;
}

// A side-bar button's picture as its style sheet draws it, against the
// picture of `name` painted over the button drawn without it: how many
// pixels differ, for the 1x and for the 2x file.
struct Sharpness
{
    int fromOnce;
    int fromTwice;
};

Sharpness pictureDifferences(QPushButton *button, const QString &name)
{
    const QString text = button->text();
    const QString look = button->styleSheet();
    button->setText(QString());
    const QImage drawn = rendered(button->grab());
    const QRegularExpression picture("border-image:\\s*url\\([^)]*\\)");
    button->setStyleSheet(QString(look).replace(picture, "border: none"));
    const QPixmap base = button->grab();
    button->setStyleSheet(look);
    button->setText(text);
    return {differingPixels(drawn, withPicture(base, pictureFile(name))),
            differingPixels(drawn, withPicture(base, pictureFile(twiceName(name))))};
}

// A desktop of its own whose resources give the DPI a desktop set to
// 100 % or 200 % gives its programs.
bool startDesktop(OwnDesktop &desktop, const QString &screen, int dpi)
{
    if (!desktop.start(screen))
        return false;
    QProcess resources;
    resources.start("xrdb", {"-display", desktop.display(), "-merge"});
    resources.write(QString("Xft.dpi: %1\n").arg(dpi).toLatin1());
    resources.closeWriteChannel();
    return resources.waitForFinished(60000) && resources.exitCode() == 0;
}

} // namespace

// Runs the tests below on a 100 %, a 200 % and a 150 % desktop (which the
// window takes as 200 %); the layouts of the first are the reference of the
// others.
class TestHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void atOneHundredPercent() { runAt(1, "1600x1200x24", 96); }
    void atTwoHundredPercent() { runAt(2, "3200x2400x24", 192); }
    void atOneHundredAndFiftyPercent() { runAt(2, "2400x1800x24", 144); }

private:
    void runAt(int scale, const QString &screen, int dpi);

    QTemporaryDir layouts;
};

void TestHighDpi::initTestCase()
{
    for (const char *program : {"Xvfb", "xrdb"})
        if (QStandardPaths::findExecutable(program).isEmpty())
            QSKIP(qPrintable(QString("%1 is needed for the desktops of this test").arg(program)));
    QVERIFY(layouts.isValid());
}

void TestHighDpi::runAt(int scale, const QString &screen, int dpi)
{
    OwnDesktop desktop;
    QVERIFY(startDesktop(desktop, screen, dpi));
    QProcessEnvironment environment = desktop.environment();
    for (const char *variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                                 "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                                 "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        environment.remove(variable);
    environment.insert(ScaleVariable, QString::number(scale));
    environment.insert(LayoutsVariable, layouts.path());
    const QString output = OwnDesktop::runThisProgram(environment);
    // The tests' own report, whole: a failure message would be cut short.
    if (!output.isEmpty())
        QTextStream(stdout) << output;
    QVERIFY(output.isEmpty());
}

// On a desktop at the scale in ScaleVariable.
class TestOnDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data() { addStateRows(); }
    void layout();
    void textsFit_data() { addStateRows(); }
    void textsFit();
    void pictures_data();
    void pictures();
    void styleSheetPicture();

private:
    std::unique_ptr<ShownWindow> shownIn(int state);

    const int scale = qEnvironmentVariableIntValue(ScaleVariable);
};

std::unique_ptr<ShownWindow> TestOnDesktop::shownIn(int state)
{
    auto shown = std::make_unique<ShownWindow>();
    if (!shown->show() || !reach(shown->driver, windowStates[state]))
        return nullptr;
    return shown;
}

// The factor comes from the desktop's resources alone, and the text is
// scaled with the widgets: 96 DPI in device-independent pixels.
void TestOnDesktop::initTestCase()
{
    FixtureTree::useSample();
    QCOMPARE(qApp->devicePixelRatio(), qreal(scale));
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
}

// At 100 % the layout is written down; at 2x it is the same, in
// device-independent pixels.
void TestOnDesktop::layout()
{
    QFETCH(int, state);
    const auto shown = shownIn(state);
    QVERIFY(shown);
    const QStringList drawn = layoutOf(&shown->window);
    QFile file(referenceFile(qEnvironmentVariable(LayoutsVariable), state));
    if (scale == 1) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(drawn.join('\n').toUtf8());
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList once = QString::fromUtf8(file.readAll()).split('\n');
    for (int i = 0; i < qMin(once.size(), drawn.size()); ++i)
        QCOMPARE(drawn.at(i), once.at(i));
    QCOMPARE(drawn.size(), once.size());
}

void TestOnDesktop::textsFit()
{
    QFETCH(int, state);
    const auto shown = shownIn(state);
    QVERIFY(shown);
    const QStringList cut = cutTexts(shown->driver.probe);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void TestOnDesktop::pictures_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : pictureNames())
        QTest::newRow(qPrintable(name)) << name;
}

// The toolkit takes the file drawn for the scale, pixel for pixel: at 100 %
// the 1x file, at 200 % the @2x one with twice the pixels.
void TestOnDesktop::pictures()
{
    QFETCH(QString, name);
    const QSize once = pictureFile(name).size();
    const QPixmap pixmap = QIcon(QDir(PictureFolder).filePath(name)).pixmap(once);
    QCOMPARE(pixmap.devicePixelRatio(), qreal(scale));
    QCOMPARE(pixmap.size(), once * scale);
    QCOMPARE(rendered(pixmap), pictureFile(scale == 1 ? name : twiceName(name)));
}

// A side-bar picture as its style sheet draws it is the file drawn for the
// scale: at 200 % sharp, not the 1x file enlarged.
void TestOnDesktop::styleSheetPicture()
{
    const auto shown = shownIn(0);
    QVERIFY(shown);
    const Sharpness d = pictureDifferences(shown->driver.button("pushButton_4"), "state.png");
    const int own = scale == 1 ? d.fromOnce : d.fromTwice;
    const int other = scale == 1 ? d.fromTwice : d.fromOnce;
    QVERIFY2(own == 0 && other > 0,
             qPrintable(QString("%1 pixels differ from the 1x file, %2 from the 2x file")
                            .arg(d.fromOnce)
                            .arg(d.fromTwice)));
}

VORLA_TEST_MAIN_ON_DESKTOPS(TestHighDpi, ScaleVariable, TestOnDesktop)

#include "tst_highdpi.moc"
