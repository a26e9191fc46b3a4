// Every button caption of the window and of the selector panel, in both
// languages, fits its button as this platform draws it: measured with the
// button's own font, in the room its style leaves, and clear of the buttons
// stacked above it.
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

#include <memory>

#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "testsupport.h"
#include "windowdriver.h"

namespace {

// Families that draw the text, in order.
QStringList drawingFamilies(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns())
        families.append(run.rawFont().familyName().toLower());
    return families;
}

// Where the button draws its caption, in its parent's coordinates, and the
// room it has for it.
struct Caption
{
    QRect text;
    QRect room;
};

Caption caption(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect text = button->fontMetrics().boundingRect(
        room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
    return {text.translated(button->pos()), room.translated(button->pos())};
}

// Empty when the caption fits, else what is wrong.
QString captionFault(const QPushButton *button)
{
    if (button->text().isEmpty() || button->geometry().isEmpty())
        return QString();
    const Caption c = caption(button);
    const QString name = QString("%1 \"%2\"").arg(button->objectName(), button->text().simplified());
    if (!c.room.contains(c.text))
        return QString("%1 needs %2 x %3, has %4 x %5")
            .arg(name)
            .arg(c.text.width())
            .arg(c.text.height())
            .arg(c.room.width())
            .arg(c.room.height());
    const QObjectList siblings = button->parentWidget()->children();
    for (int i = siblings.indexOf(const_cast<QPushButton *>(button)) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<QWidget *>(siblings.at(i));
        if (above && above->isVisible() && above->geometry().intersects(c.text))
            return name + " runs under " + above->objectName();
    }
    return QString();
}

} // namespace

class TestCaptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void latinIsNarrowAndChineseSimplified_data();
    void latinIsNarrowAndChineseSimplified();
    void windowCaptionsFit_data();
    void windowCaptionsFit();
    void panelCaptionsFit_data();
    void panelCaptionsFit();

private:
    void verifyAllFit(QWidget *parent);

    std::unique_ptr<ShownWindow> fixture;
};

void TestCaptions::init()
{
    FixtureTree::useSample();
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
}

void TestCaptions::cleanup()
{
    fixture.reset();
}

void TestCaptions::verifyAllFit(QWidget *parent)
{
    const auto buttons = parent->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!buttons.isEmpty());
    for (const QPushButton *button : buttons) {
        const QString fault = captionFault(button);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// The form's families, as the side bar, the panel and the window font use
// them.
void TestCaptions::latinIsNarrowAndChineseSimplified_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("buttons") << QString("微软雅黑");
    QTest::newRow("window font") << QString("微软雅黑 Light");
}

void TestCaptions::latinIsNarrowAndChineseSimplified()
{
    QFETCH(QString, family);
    const QFont font(family, 12);
    QCOMPARE(drawingFamilies(font, "Machine Parameters"), QStringList{"dejavu sans condensed"});
    QCOMPARE(drawingFamilies(font, "参数设置"), QStringList{"noto sans cjk sc"});
}

void TestCaptions::windowCaptionsFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("board");
    for (bool english : {false, true}) {
        const char *language = english ? "English" : "Chinese";
        QTest::addRow("%s, no board", language) << english << 0;
        for (int board = 1; board <= 7; ++board)
            QTest::addRow("%s, board %d", language, board) << english << board;
    }
}

// The board button shows the chosen board's name, and after a language
// switch the name the switch gives it.
void TestCaptions::windowCaptionsFit()
{
    QFETCH(bool, english);
    QFETCH(int, board);
    WindowDriver &d = fixture->driver;
    QWidget *central = d.probe.ui()->centralWidget;
    verifyAllFit(central);
    if (board != 0)
        QVERIFY(d.chooseBoard(board));
    verifyAllFit(central);
    QVERIFY(d.chooseLanguage(english));
    verifyAllFit(central);
}

void TestCaptions::panelCaptionsFit_data()
{
    windowCaptionsFit_data();
}

// Every list the panel shows: boards, languages, and each board's screen
// and module lists.
void TestCaptions::panelCaptionsFit()
{
    QFETCH(bool, english);
    QFETCH(int, board);
    WindowDriver &d = fixture->driver;
    QWidget *panel = d.probe.selectorPanel();
    QVERIFY(d.chooseLanguage(english));
    d.click("pushButton_7");
    verifyAllFit(panel);
    d.click("pushButton_7");
    d.click("pushButton_2");
    verifyAllFit(panel);
    d.click("pushButton_2");
    if (board == 0)
        return;
    QVERIFY(d.chooseBoard(board));
    for (const char *listButton : {"pushButton_6", "pushButton_8", "pushButton_9"}) {
        d.click(listButton);
        QVERIFY(panel->width() != 0);
        verifyAllFit(panel);
        d.click(listButton);
        QCOMPARE(panel->width(), 0);
    }
}

VORLA_TEST_MAIN(TestCaptions)
#include "tst_captions.moc"
