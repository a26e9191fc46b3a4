// The parameters page's own help for the user: values the board would not
// take are marked and questioned before an export, a search field finds a
// parameter by its comment or head, and a language switch keeps the edits.
// Driven through the real window, its real views, line edit and keys.

#include <QLabel>
#include <QWebEngineView>
#include <QPushButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QQuickWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#include "mainwindowprobe.h"
#include "parameterfile.h"
#include "parameterpagedriver.h"
#include "testsupport.h"
#include "valuecheck.h"

namespace {

// Records far enough apart that the third travel record lies below the
// first screenful.
QByteArray firstTemplate(bool english)
{
    QByteArray text = english ? ";X travel (mm, range 50 to 1000)\nM4001 S&200\n"
                                ";Y travel\nM4002 S&200\n"
                                ";Printer name, as text\nM4004 T&VorLa\n"
                                ";Fan on start\n~M4005 I&1\n"
                              : ";X轴行程（毫米，范围50～1000）\nM4001 S&200\n"
                                ";Y轴行程\nM4002 S&200\n"
                                ";打印机名称（文字）\nM4004 T&VorLa\n"
                                ";开机风扇\n~M4005 I&1\n";
    for (int k = 0; k < 30; ++k)
        text += QByteArray(";") + (english ? "filler " : "填充 ") + QByteArray::number(k)
                + "\nM" + QByteArray::number(4100 + k) + " I&1\n";
    text += english ? ";Z travel\nM4003 S&200\n" : ";Z轴行程\nM4003 S&200\n";
    return text;
}

// Its last value is not an integer already in the template.
QByteArray secondTemplate(bool english)
{
    return english ? ";Delta radius\nM4200 S&100\n;Arm count\n~M4201 I&2.5\n"
                   : ";三角半径\nM4200 S&100\n;臂数\n~M4201 I&2.5\n";
}

// Lines the board reads, switched on or off.
QStringList parameterLines(const QString &file)
{
    QStringList lines;
    for (const QString &line : file.split(QStringLiteral("\r\n"))) {
        if (line.startsWith('M') || line.startsWith(";M"))
            lines << line;
    }
    return lines;
}

} // namespace

class ParameterCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void invalidValueIsMarkedAndQuestioned_data();
    void invalidValueIsMarkedAndQuestioned();
    void templateFormsAreNotQuestioned_data();
    void templateFormsAreNotQuestioned();
    void tickedBoxShowsTheTemplateHead();
    void tipFollowsTheFieldUnderThePointer();
    void tipStaysInSightAtTheViewsLowerEdge();
    void searchWalksTheMatches_data();
    void searchWalksTheMatches();
    void searchFrameFollowsItsRecordOnResize();
    void queryLeftInTheFieldMovesNoPage_data();
    void queryLeftInTheFieldMovesNoPage();
    void typingAfterEnterStartsFromTheFirstMatch();
    void matchLandsInSightClearOfTheButtons_data();
    void matchLandsInSightClearOfTheButtons();
    void buttonsCoverNoRowAtRest_data();
    void buttonsCoverNoRowAtRest();
    void findKeysStayOffOtherPages_data();
    void findKeysStayOffOtherPages();
    void languageSwitchKeepsEditsOfBothViews();
    void realBoxShowsTheButtonTexts_data();
    void realBoxShowsTheButtonTexts();
    void enterOnTheRealQuestionWritesNothing_data();
    void enterOnTheRealQuestionWritesNothing();

private:
    bool start(bool english);
    QLineEdit *searchField() const;
    QString searchCount() const;
    QQuickItem *searchMark() const;
    // The top of the record's comment row in the scroll area's viewport.
    int viewportY(int record) const;
    bool startAt(bool english, bool smallest);
    // In window coordinates.
    QRect onWindow(QWidget *widget) const;
    QRect onWindow(QQuickItem *item) const;
    // The open and restore buttons of the first tab.
    QList<QRect> buttonsOnWindow() const;
    QImage grabbed(const QRect &onWindow) const;

    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<QTemporaryDir> outDir;
};

void ParameterCheckTest::init()
{
    FixtureTree::clear();
    for (bool english : {false, true}) {
        const QString root = english ? "english" : "chinese";
        FixtureTree::write(root + "/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate(english));
        FixtureTree::write(root + "/VorLaM/setting/Delta-Kossel.gcode", secondTemplate(english));
    }
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    outDir.reset(new QTemporaryDir);
}

void ParameterCheckTest::cleanup()
{
    page.reset();
    window.reset();
    prompts.reset();
    outDir.reset();
}

bool ParameterCheckTest::start(bool english)
{
    if (!page->showWindow() || (english && !page->chooseLanguage(true)) || !page->chooseBoard(2))
        return false;
    page->openPage();
    return page->view(1)->status() == QQuickWidget::Ready
           && page->view(2)->status() == QQuickWidget::Ready;
}

QLineEdit *ParameterCheckTest::searchField() const
{
    return page->probe.ui()->tabWidget->findChild<QLineEdit *>("parameterSearch");
}

QString ParameterCheckTest::searchCount() const
{
    auto *label = page->probe.ui()->tabWidget->findChild<QLabel *>("parameterSearchCount");
    return label ? label->text() : "no label";
}

QQuickItem *ParameterCheckTest::searchMark() const
{
    return page->view(1)->rootObject()->findChild<QQuickItem *>("searchMark");
}

int ParameterCheckTest::viewportY(int record) const
{
    // The record's comment row lies on the page a record's pitch below the
    // one before; the view makes it only once in sight.
    QQuickItem *root = page->view(1)->rootObject();
    if (record < 0 || 2 * record >= page->probe.paramTexts1().size())
        return -1000000;
    const qreal top = root->property("columnsTop").toReal() + 120 * record;
    // In the view, wherever the view shows its page from.
    const int y = qRound(root->mapToScene(QPointF(0, top)).y());
    return page->view(1)->mapTo(page->scrollArea(1)->viewport(), QPoint(0, y)).y();
}

// At the window's default size, or at the smallest it can take.
bool ParameterCheckTest::startAt(bool english, bool smallest)
{
    if (!start(english))
        return false;
    if (smallest) {
        QWidget *central = page->probe.ui()->centralWidget;
        window->resize(window->minimumSizeHint());
        if (!QTest::qWaitFor([&] { return central->size() == central->minimumSize(); }))
            return false;
    }
    page->showTab(1);
    QScrollBar *bar = page->scrollArea(1)->verticalScrollBar();
    // The scroll area takes the view's minimum height on its next layout.
    return QTest::qWaitFor([&] { return bar->maximum() > 20 * 120; });
}

QRect ParameterCheckTest::onWindow(QWidget *widget) const
{
    return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
}

QRect ParameterCheckTest::onWindow(QQuickItem *item) const
{
    const QRect inView = ParameterPageDriver::sceneRect(item).toAlignedRect();
    return inView.translated(page->view(1)->mapTo(window.get(), QPoint(0, 0)));
}

QList<QRect> ParameterCheckTest::buttonsOnWindow() const
{
    QList<QRect> buttons;
    for (const char *name : {"openButton_1", "restoreButton_1"})
        buttons << onWindow(window->findChild<QPushButton *>(name));
    return buttons;
}

QImage ParameterCheckTest::grabbed(const QRect &onWindow) const
{
    return window->screen()
            ->grabWindow(window->winId(), onWindow.x(), onWindow.y(), onWindow.width(),
                         onWindow.height())
            .toImage();
}

void ParameterCheckTest::invalidValueIsMarkedAndQuestioned_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("answer");

    QTest::newRow("letters, export anyway") << true << "abc" << false << int(QMessageBox::Yes);
    QTest::newRow("letters, cancel") << true << "abc" << false << int(QMessageBox::Cancel);
    QTest::newRow("below the range, Chinese, export anyway")
        << false << "20" << false << int(QMessageBox::Yes);
    QTest::newRow("below the range, Chinese, cancel")
        << false << "20" << false << int(QMessageBox::Cancel);
    QTest::newRow("inside the range") << true << "300.5" << true << int(QMessageBox::Cancel);
}

// Red border and the reason in the window's language on the field; the
// export names the parameter and its value, and only "Export anyway" writes.
void ParameterCheckTest::invalidValueIsMarkedAndQuestioned()
{
    QFETCH(bool, english);
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(int, answer);
    QVERIFY(start(english));
    page->showTab(1);
    QVERIFY(page->type(1, 0, typed));
    QQuickItem *field = page->row(1, FieldRows, 0);
    QVERIFY(field);

    const QStringList texts = page->probe.paramTexts1();
    const ValueCheck::Verdict verdict = ValueCheck::check(texts.at(0), texts.at(1), typed);
    QCOMPARE(verdict.valid, valid);
    const QString reason = valid ? QString() : english ? verdict.english : verdict.chinese;
    QTRY_COMPARE(field->property("problem").toString(), reason);
    // A valid typed value differs from the template's, so it carries the change mark.
    const QColor changed = field->property("changed").toBool()
                               ? page->view(1)->rootObject()->property("changedColour").value<QColor>()
                               : QColor("#239fd2");
    QCOMPARE(field->property("borderColor").value<QColor>(), valid ? changed : QColor("red"));
    if (!valid) {
        QVERIFY(!reason.isEmpty());
        const QPointF centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2));
        // From beside the field, as the other hover checks here: under Qt 6 a
        // move onto the pointer's last position may bring no hover.
        QTest::mouseMove(page->view(1)->quickWindow(), centre.toPoint() - QPoint(0, 40));
        QTest::mouseMove(page->view(1)->quickWindow(), centre.toPoint());
        QQuickItem *tip = page->view(1)->rootObject()->findChild<QQuickItem *>("tip");
        QTRY_VERIFY(tip->isVisible());
        QCOMPARE(tip->property("text").toString(), reason);
    }

    prompts->take();
    prompts->choiceAnswer = QMessageBox::StandardButton(answer);
    const QString path = outDir->filePath("machine.gcode");
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(1);

    const QList<PromptCall> calls = prompts->take();
    const bool written = valid || answer == QMessageBox::Yes;
    QCOMPARE(calls.size(), valid ? 1 : written ? 2 : 1);
    if (!valid) {
        const PromptCall &question = calls.first();
        QCOMPARE(question.kind, PromptCall::Choice);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
        QCOMPARE(question.buttonTexts, english ? QStringList({"Export anyway", "Cancel"})
                                               : QStringList({"仍然导出", "取消"}));
        const QString comment = english ? "X travel (mm, range 50 to 1000)"
                                        : "X轴行程（毫米，范围50～1000）";
        QVERIFY2(question.text.contains(comment + ": " + typed), qPrintable(question.text));
        QVERIFY2(question.text.contains(reason), qPrintable(question.text));
    }
    if (written) {
        QCOMPARE(calls.last().kind, PromptCall::SaveFile);
        QVERIFY(readFileBytes(path).contains("\r\nM4001 S" + typed.toLatin1() + "\r\n"));
        QVERIFY(!page->probe.unexported1());
    } else {
        QCOMPARE(QDir(outDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        QVERIFY(page->probe.unexported1());
    }
}

void ParameterCheckTest::templateFormsAreNotQuestioned_data()
{
    QTest::addColumn<int>("record"); // -1: nothing typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::newRow("untouched") << -1 << "" << true;
    QTest::newRow("another hexadecimal") << 0 << "0x20" << true;
    QTest::newRow("not a hexadecimal digit") << 0 << "0x2G" << false;
    QTest::newRow("another exponent") << 1 << "5e-1" << true;
    QTest::newRow("an exponent beyond the range") << 1 << "2e0" << false;
    QTest::newRow("a value where the template writes none") << 2 << "3" << true;
}

// The forms a template writes its own values in: no red mark, no question,
// and a value typed in the same form is taken too.
void ParameterCheckTest::templateFormsAreNotQuestioned()
{
    QFETCH(int, record);
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode",
                       ";探针掩码（T为类型号）\nM4300 T&0x1F\n"
                       ";步距（毫米，范围0～1）\nM4301 S&1e-3\n"
                       ";备用\nM4302 I&\n"
                       ";臂数\n~M4201 I&2.5\n");
    QStringList lines{"M4300 T0x1F", "M4301 S1e-3", "M4302 I", ";M4201 I2.5"};
    QVERIFY(start(false));
    page->showTab(2);
    if (record >= 0) {
        QVERIFY(page->type(2, record, typed));
        lines[record] = lines[record].left(lines[record].indexOf(' ') + 2) + typed;
    }
    for (int k = 0; k < lines.size(); ++k) {
        QQuickItem *field = page->row(2, FieldRows, k);
        QVERIFY(field);
        const bool marked = k == record && !valid;
        QTRY_COMPARE(field->property("problem").toString().isEmpty(), !marked);
        QCOMPARE(field->property("borderColor").value<QColor>() == QColor("red"), marked);
    }

    prompts->take();
    prompts->choiceAnswer = QMessageBox::Cancel;
    const QString path = outDir->filePath("delta.gcode");
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(2);
    const QList<PromptCall> calls = prompts->take();
    QCOMPARE(calls.size(), 1);
    if (valid) {
        QCOMPARE(calls.first().kind, PromptCall::SaveFile);
        QCOMPARE(parameterLines(QString::fromUtf8(readFileBytes(path))), lines);
    } else {
        QCOMPARE(calls.first().kind, PromptCall::Choice);
        QVERIFY2(calls.first().text.contains(": " + typed + " ("), qPrintable(calls.first().text));
        QVERIFY(!QFileInfo::exists(path));
    }
}

// The pointer resting on the box it just ticked shows the template's head
// there, and ticking the box back takes the tip away.
void ParameterCheckTest::tickedBoxShowsTheTemplateHead()
{
    QVERIFY(start(true));
    QQuickItem *box = page->row(1, BoxRows, 3);
    QVERIFY(box && box->isVisible());
    QVERIFY(!page->checked(1, 3));
    QQuickItem *tip = page->view(1)->rootObject()->findChild<QQuickItem *>("tip");
    QVERIFY(tip);
    const QPoint centre = box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint();
    QTest::mouseMove(page->view(1)->quickWindow(), centre);

    page->click(1, box);
    QTRY_VERIFY(page->checked(1, 3));
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(tip->property("text").toString(), QString(";M4005 I"));

    page->click(1, box);
    QTRY_VERIFY(!page->checked(1, 3));
    QTRY_VERIFY(!tip->isVisible());
}

// The tip on a field says what holds now: the template's value while the
// typed value is only changed, the reason once it is invalid, with the
// pointer resting on the field throughout.
void ParameterCheckTest::tipFollowsTheFieldUnderThePointer()
{
    QVERIFY(start(true));
    page->showTab(1);
    QVERIFY(page->type(1, 0, "300"));
    QQuickItem *field = page->row(1, FieldRows, 0);
    QTRY_VERIFY(field->property("changed").toBool());
    const QPoint centre =
        field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
    QTest::mouseMove(page->view(1)->quickWindow(), centre - QPoint(0, 40));
    QTest::mouseMove(page->view(1)->quickWindow(), centre);
    QQuickItem *tip = page->view(1)->rootObject()->findChild<QQuickItem *>("tip");
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(tip->property("text").toString(), QString("200"));

    QVERIFY(page->type(1, 0, "20"));
    QTRY_VERIFY(!field->property("problem").toString().isEmpty());
    QTRY_COMPARE(tip->property("text").toString(), field->property("problem").toString());
    QVERIFY(tip->isVisible());
}

// Where the view ends just below a field, its tip shows above the field.
void ParameterCheckTest::tipStaysInSightAtTheViewsLowerEdge()
{
    QVERIFY(start(true));
    page->showTab(1);
    QVERIFY(page->type(1, 5, "2"));
    QQuickWidget *view = page->view(1);
    QQuickItem *field = page->row(1, FieldRows, 5);
    QTRY_VERIFY(field->property("changed").toBool());
    const auto shown = &ParameterPageDriver::sceneRect;
    QScrollBar *bar = page->scrollArea(1)->verticalScrollBar();
    bar->setValue(bar->value() + qRound(shown(field).bottom()) - (view->height() - 5));
    QTRY_COMPARE(qRound(shown(field).bottom()), view->height() - 5);

    const QPoint centre = shown(field).center().toPoint();
    QTest::mouseMove(view->quickWindow(), centre - QPoint(0, 40));
    QTest::mouseMove(view->quickWindow(), centre);
    QQuickItem *tip = view->rootObject()->findChild<QQuickItem *>("tip");
    QTRY_VERIFY(tip->isVisible());
    QCOMPARE(tip->property("text").toString(), QString("1"));
    QVERIFY(shown(tip).top() >= 0);
    QCOMPARE(shown(tip).bottom(), shown(field).top());
}

void ParameterCheckTest::searchWalksTheMatches_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("noMatch");
    QTest::newRow("English, other case") << true << "TRAVEL" << "no match";
    QTest::newRow("Chinese") << false << "行程" << "无匹配";
}

// Ctrl+F, the query typed, Enter and F3 walk records 0, 1 and the last one
// and wrap; each match is framed and scrolled into sight.
void ParameterCheckTest::searchWalksTheMatches()
{
    QFETCH(bool, english);
    QFETCH(QString, query);
    QFETCH(QString, noMatch);
    QVERIFY(start(english));
    page->showTab(1);
    QLineEdit *field = searchField();
    QVERIFY(field);
    QVERIFY(field->isVisible());
    QCOMPARE(field->placeholderText(), english ? QString("Find a parameter") : QString("查找参数"));
    const QRect bar = page->probe.ui()->tabWidget->tabBar()->geometry();
    QVERIFY(field->geometry().left() >= bar.right());
    QVERIFY(field->geometry().right() < page->probe.ui()->tabWidget->width());

    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(field->hasFocus());
    typeText(field, query);

    const int lastRecord = page->probe.paramTexts1().size() / 2 - 1;
    const int viewportHeight = page->scrollArea(1)->viewport()->height();
    QVERIFY(viewportY(lastRecord) > viewportHeight); // out of sight at first
    // The scroll area takes the view's minimum height on its next layout.
    QTRY_VERIFY(page->scrollArea(1)->verticalScrollBar()->maximum() > viewportY(lastRecord));
    const QList<int> walk{0, 1, lastRecord, 0};
    for (int step = 0; step < walk.size(); ++step) {
        if (step == 1)
            QTest::keyClick(field, Qt::Key_Return);
        else if (step > 1)
            QTest::keyClick(field, Qt::Key_F3);
        const int record = walk.at(step);
        QCOMPARE(searchCount(), QString("%1 / 3").arg(step % 3 + 1));
        QVERIFY(searchMark()->isVisible());
        const QQuickItem *row = page->row(1, NameRows, 2 * record);
        QCOMPARE(searchMark()->y(),
                 row->mapToItem(page->view(1)->rootObject(), QPointF(0, 0)).y() - 5);
        const int top = viewportY(record);
        QVERIFY2(top >= 0 && top + 85 <= viewportHeight,
                 qPrintable(QString("record %1 at %2 of %3").arg(record).arg(top).arg(viewportHeight)));
    }
    QVERIFY(page->scrollArea(1)->verticalScrollBar()->value() < viewportHeight);

    typeText(field, "zzz");
    QCOMPARE(searchCount(), noMatch);
    QVERIFY(!searchMark()->isVisible());
    field->clear();
    QCOMPARE(searchCount(), QString());

    // A resize keeps the field at the tabs' right edge.
    QTabWidget *tabs = page->probe.ui()->tabWidget;
    const int fromRight = tabs->width() - field->geometry().right();
    const int tabsWidth = tabs->width();
    window->resize(window->width() + 200, window->height());
    QTRY_VERIFY(tabs->width() > tabsWidth);
    QTRY_VERIFY(tabs->width() - field->geometry().right() == fromRight);
    QVERIFY(field->geometry().left() >= tabs->tabBar()->geometry().right());
}

// Values and ticks of both views go over to the English lists, which show
// the English comments and export the same parameter lines.
// A wider window wraps the page's instructions into fewer lines, which moves
// the records up; the frame goes with its record.
void ParameterCheckTest::searchFrameFollowsItsRecordOnResize()
{
    QVERIFY(start(false));
    page->showTab(1);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(searchField()->hasFocus());
    typeText(searchField(), "Y轴");
    QTRY_VERIFY(searchMark()->isVisible());
    const QQuickItem *row = page->row(1, NameRows, 2);
    QQuickItem *root = page->view(1)->rootObject();
    const qreal rowTop = row->mapToItem(root, QPointF(0, 0)).y();
    QCOMPARE(searchMark()->y(), rowTop - 5);

    window->resize(1450, 1050);
    QTRY_VERIFY(row->mapToItem(root, QPointF(0, 0)).y() < rowTop);
    QTRY_COMPARE(searchMark()->y(), row->mapToItem(root, QPointF(0, 0)).y() - 5);
}

void ParameterCheckTest::queryLeftInTheFieldMovesNoPage_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("enter"); // presses of Enter after typing
    QTest::addColumn<int>("then"); // 0: other tab and back, 1: page again, 2: board again
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("countAfter");
    QTest::newRow("other tab and back") << "travel" << 2 << 0 << "3 / 3" << "3 / 3";
    QTest::newRow("page opened again") << "Z travel" << 0 << 1 << "1 / 1" << "1 / 1";
    QTest::newRow("board chosen again") << "travel" << 2 << 2 << "3 / 3" << "1 / 3";
}

// Only typing, Enter and F3 scroll to a match. A tab switch keeps where the
// user was and the match there; fresh lists start at the top and at their
// first match.
void ParameterCheckTest::queryLeftInTheFieldMovesNoPage()
{
    QFETCH(QString, query);
    QFETCH(int, enter);
    QFETCH(int, then);
    QFETCH(QString, count);
    QFETCH(QString, countAfter);
    QVERIFY(start(true));
    page->showTab(1);
    QLineEdit *field = searchField();
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(field->hasFocus());
    typeText(field, query);
    for (int i = 0; i < enter; ++i)
        QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(searchCount(), count);
    QScrollBar *bar = page->scrollArea(1)->verticalScrollBar();
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0);

    if (then == 2)
        QVERIFY(page->chooseBoard(2));
    if (then == 0)
        page->showTab(2);
    else
        page->openPage();
    page->showTab(1);

    QCOMPARE(bar->value(), then == 0 ? scrolled : 0);
    QCOMPARE(searchCount(), countAfter);
}

// Each change of the query counts again from the page's first match.
void ParameterCheckTest::typingAfterEnterStartsFromTheFirstMatch()
{
    QVERIFY(start(true));
    page->showTab(1);
    QLineEdit *field = searchField();
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(field->hasFocus());
    typeText(field, "travel");
    QCOMPARE(searchCount(), QString("1 / 3"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(searchCount(), QString("2 / 3"));

    QTest::keyClick(field, Qt::Key_Backspace);

    QCOMPARE(field->text(), QString("trave"));
    QCOMPARE(searchCount(), QString("1 / 3"));
    const QQuickItem *first = page->row(1, NameRows, 0);
    QQuickItem *root = page->view(1)->rootObject();
    QCOMPARE(searchMark()->y(), first->mapToItem(root, QPointF(0, 0)).y() - 5);
}

void ParameterCheckTest::matchLandsInSightClearOfTheButtons_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("smallest"); // else the default window size
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("record"); // -1: the sample's record of that command
    QTest::newRow("Chinese, default size, a comment") << false << false << "填充 12" << 16;
    QTest::newRow("Chinese, smallest, the last record") << false << true << "M4003" << 34;
    QTest::newRow("English, default size, the last record") << true << false << "M4003" << 34;
    QTest::newRow("English, smallest, a comment") << true << true << "filler 5" << 9;
    QTest::newRow("Chinese, smallest, a command") << false << true << "M4107" << 11;
    QTest::newRow("sample, Chinese, the page's last record") << false << false << "M4885" << -1;
    QTest::newRow("sample, English, smallest") << true << true << "M4203" << -1;
}

// Typed far below the first screenful, the query scrolls its record fully
// into the viewport, where no button covers its rows, and the record's value
// is on the window at once, as a repaint would draw it.
void ParameterCheckTest::matchLandsInSightClearOfTheButtons()
{
    QFETCH(bool, english);
    QFETCH(bool, smallest);
    QFETCH(QString, query);
    QFETCH(int, record);
    if (record < 0) {
        FixtureTree::clear();
        FixtureTree::useSample();
    }
    QVERIFY(startAt(english, smallest));
    if (record < 0)
        record = page->probe.paramTexts1().indexOf(QRegularExpression("^;?" + query + " .*")) / 2;
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(searchField()->hasFocus());
    QVERIFY(viewportY(record) > page->scrollArea(1)->viewport()->height());

    ShownFrame shown(page->view(1));
    QVERIFY(shown.shownAfter([&] { typeText(searchField(), query); }));

    QCOMPARE(searchCount(), QString("1 / 1"));
    const QRect viewport = onWindow(page->scrollArea(1)->viewport());
    QQuickItem *field = page->row(1, FieldRows, record);
    QList<QQuickItem *> rows{page->row(1, NameRows, 2 * record),
                             page->row(1, NameRows, 2 * record + 1), field,
                             page->row(1, BoxRows, record), searchMark()};
    for (QQuickItem *row : rows) {
        QVERIFY(row);
        const QRect r = onWindow(row);
        const QString where =
                QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        QVERIFY2(viewport.contains(r), qPrintable(where));
        for (const QRect &button : buttonsOnWindow())
            QVERIFY2(!button.intersects(r), qPrintable(where));
    }

    // The value, placeholder text without the field's border.
    const QRect value = onWindow(field->childItems().value(1));
    const QImage atOnce = grabbed(value);
    QVERIFY(shown.shownAfter([&] { page->view(1)->quickWindow()->update(); }));
    const QImage repainted = grabbed(value);
    QVERIFY(!blank(repainted));
    QVERIFY(atOnce == repainted);
}

void ParameterCheckTest::buttonsCoverNoRowAtRest_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("smallest");
    QTest::newRow("Chinese, default size") << false << false;
    QTest::newRow("Chinese, smallest") << false << true;
    QTest::newRow("English, default size") << true << false;
    QTest::newRow("English, smallest") << true << true;
}

// Wherever the page rests, the open and restore buttons stand clear of every
// row in sight, across the whole width a comment may take.
void ParameterCheckTest::buttonsCoverNoRowAtRest()
{
    QFETCH(bool, english);
    QFETCH(bool, smallest);
    QVERIFY(startAt(english, smallest));
    QScrollBar *bar = page->scrollArea(1)->verticalScrollBar();
    const QRect viewport = onWindow(page->scrollArea(1)->viewport());
    const int records = page->count(1, BoxRows);
    QVERIFY(records > 30);
    // The page runs on below the records, as tall as the board's template.
    QCOMPARE(bar->value(), 0);
    const int lastBottom = onWindow(page->row(1, NameRows, 2 * records - 1)).bottom();
    const int end = qMin(bar->maximum(), lastBottom - viewport.bottom() + 20);
    for (int value : {0, 37, end / 2, end - 60, end}) {
        bar->setValue(value);
        int inSight = 0;
        for (int k = 0; k < records; ++k) {
            for (QQuickItem *row : {page->row(1, NameRows, 2 * k),
                                    page->row(1, NameRows, 2 * k + 1), page->row(1, FieldRows, k),
                                    page->row(1, BoxRows, k)}) {
                const QRect item = onWindow(row);
                const QRect across =
                        QRect(viewport.left(), item.top(), viewport.width(), item.height())
                                .intersected(viewport);
                if (across.isEmpty())
                    continue;
                ++inSight;
                for (const QRect &button : buttonsOnWindow())
                    QVERIFY2(!button.intersects(across),
                             qPrintable(QString("scrolled %1: record %2").arg(value).arg(k)));
            }
        }
        QVERIFY(inSight > 0);
    }
}

void ParameterCheckTest::findKeysStayOffOtherPages_data()
{
    QTest::addColumn<QString>("other"); // the page showing
    QTest::newRow("start page") << "start";
    QTest::newRow("introduction") << "introduction";
    QTest::newRow("introduction of a board chosen again") << "board";
    QTest::newRow("firmware notes") << "firmware";
    QTest::newRow("problem cases") << "problems";
}

// The parameters page was open before with a query in its search field,
// which stays a visible widget when another page takes the page's place:
// neither Ctrl+F nor F3 may give it the keys or walk its matches.
void ParameterCheckTest::findKeysStayOffOtherPages()
{
    QFETCH(QString, other);
    MainWindowProbe &p = page->probe;
    QVERIFY(page->showWindow());
    QScrollBar *bar = page->scrollArea(1)->verticalScrollBar();
    if (other != "start") {
        QVERIFY(start(true));
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(searchField()->hasFocus());
        typeText(searchField(), "travel");
        QCOMPARE(searchCount(), QString("1 / 3"));
    }
    const QString query = searchField()->text();
    const int scrolled = bar->value();
    QWidget *shown = p.webView();
    if (other == "introduction") {
        QTest::mouseClick(page->button("pushButton_4"), Qt::LeftButton);
    } else if (other == "board") {
        QVERIFY(page->chooseBoard(2));
    } else if (other == "firmware") {
        page->openFirmwareList();
        page->clickPosition(1);
        shown = p.ui()->textBrowser_2;
    } else if (other == "problems") {
        QTest::mouseClick(page->button("pushButton_13"), Qt::LeftButton);
        shown = p.ui()->plainTextEdit;
    }
    QTRY_VERIFY(!shown->geometry().isEmpty());
    QWidget *before = QApplication::focusWidget();

    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_F3);
    QTest::keyClicks(before ? before : window.get(), "M40");

    QCOMPARE(QApplication::focusWidget(), before);
    QVERIFY(!searchField()->hasFocus());
    QCOMPARE(searchField()->text(), query);
    QCOMPARE(searchCount(), query.isEmpty() ? QString() : QString("1 / 3"));
    QCOMPARE(bar->value(), scrolled);
}

void ParameterCheckTest::languageSwitchKeepsEditsOfBothViews()
{
    QVERIFY(start(false));
    page->showTab(1);
    QVERIFY(page->type(1, 0, "300"));
    QVERIFY(page->tick(1, 3));
    QTRY_VERIFY(page->checked(1, 3));
    page->showTab(2);
    QVERIFY(page->type(2, 0, "120"));
    QVERIFY(page->tick(2, 1));
    QTRY_VERIFY(page->checked(2, 1));
    MainWindowProbe &p = page->probe;
    const QStringList before1 =
        parameterLines(ParameterFile::text(p.paramTexts1(), p.paramValues1()));
    const QStringList before2 =
        parameterLines(ParameterFile::text(p.paramTexts2(), p.paramValues2()));
    QVERIFY(before1.contains("M4001 S300"));
    QVERIFY(before1.contains("M4005 I1"));
    QVERIFY(before2.contains("M4201 I2.5"));
    prompts->take();

    QVERIFY(page->chooseLanguage(true));
    QVERIFY(prompts->take().isEmpty());
    QVERIFY(p.ui()->statusBar->currentMessage().isEmpty());
    page->openPage();

    QVERIFY(p.edited1() && p.edited2() && p.unexported1() && p.unexported2());
    page->showTab(1);
    QTRY_COMPARE(page->shown(1, "comment").value(0),
                 QString(";X travel (mm, range 50 to 1000)\r\n"));
    QTRY_COMPARE(page->row(1, FieldRows, 0)->property("placeholderText").toString(),
                 QString("300"));
    QVERIFY(page->checked(1, 3));
    page->showTab(2);
    QTRY_COMPARE(page->row(2, FieldRows, 0)->property("placeholderText").toString(),
                 QString("120"));
    QVERIFY(page->checked(2, 1));

    for (int view : {1, 2}) {
        const QString path = outDir->filePath(QString("view%1.gcode").arg(view));
        prompts->fileAnswers = QStringList{path};
        page->clickArrow(view);
        const QString file = QString::fromUtf8(readFileBytes(path));
        QVERIFY2(file.contains(view == 1 ? ";X travel" : ";Delta radius"), qPrintable(file));
        QCOMPARE(parameterLines(file), view == 1 ? before1 : before2);
    }
}

void ParameterCheckTest::realBoxShowsTheButtonTexts_data()
{
    QTest::addColumn<QString>("pressed"); // empty: Escape
    QTest::addColumn<int>("expected");
    QTest::newRow("export anyway") << "仍然导出" << int(QMessageBox::Yes);
    QTest::newRow("cancel") << "取消" << int(QMessageBox::Cancel);
    QTest::newRow("escape") << QString() << int(QMessageBox::Cancel);
}

// The real message box behind the seam: the caller's texts on its buttons,
// and the pressed one comes back as its standard button.
void ParameterCheckTest::realBoxShowsTheButtonTexts()
{
    QFETCH(QString, pressed);
    QFETCH(int, expected);
    QStringList shown;
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            shown << button->text();
        if (pressed.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == pressed)
                button->click();
        }
    });
    Prompts real;
    const QMessageBox::StandardButton answer = real.labelledMessage(
        window.get(), QMessageBox::Warning, "保存", "以下参数值无效",
        {{QMessageBox::Yes, "仍然导出"}, {QMessageBox::Cancel, "取消"}});
    QCOMPARE(int(answer), expected);
    shown.sort();
    QStringList both{"仍然导出", "取消"};
    both.sort();
    QCOMPARE(shown, both);
}

void ParameterCheckTest::enterOnTheRealQuestionWritesNothing_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << true << int(Qt::Key_Return);
    QTest::newRow("keypad Enter, Chinese") << false << int(Qt::Key_Enter);
}

// Enter in the question about invalid values presses Cancel: the file the
// client calls invalid is written only when the user chooses so.
void ParameterCheckTest::enterOnTheRealQuestionWritesNothing()
{
    QFETCH(bool, english);
    QFETCH(int, key);
    QVERIFY(start(english));
    page->showTab(1);
    QVERIFY(page->type(1, 0, "abc"));
    prompts.reset();
    prompts.reset(new RealChoicePrompts);
    prompts->fileAnswers = QStringList{outDir->filePath("machine.gcode")};

    bool asked = false;
    bool closedByKey = false;
    QString defaultText;
    answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        asked = box->text().contains("abc");
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Where the keyboard is in the box, as a person pressing Enter finds it.
        QWidget *focus = box->focusWidget();
        QTest::keyClick(focus ? focus : box, Qt::Key(key));
        closedByKey = !box->isVisible();
        if (!closedByKey)
            box->reject();
    });
    page->clickArrow(1);

    QVERIFY(asked);
    QVERIFY(closedByKey);
    QVERIFY(prompts->take().isEmpty()); // no save dialog
    QCOMPARE(QDir(outDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
    QVERIFY(page->probe.unexported1());
    QCOMPARE(defaultText, english ? QString("Cancel") : QString("取消"));
}

VORLA_TEST_MAIN(ParameterCheckTest)
#include "tst_parametercheck.moc"
