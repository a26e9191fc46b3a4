// The two declarative parameter views of the real window: what their columns
// show, and what typing into a field or clicking a box does to the lists, the
// models, the edited flags and the exported file.

#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "boardcatalogue.h"
#include "parameterlistmodel.h"
#include "parameterpagedriver.h"
#include "peakmemory.h"
#include "testsupport.h"

namespace {

// First view (tab 0): three records, the second one switched off.
const QByteArray firstTemplate = ";A\n;B\nM100 I&5\n\n;optional\n~M200 S&1.5\n;last\nM300 P&\n";
// Second view (tab 1): switched off, active, switched off.
const QByteArray secondTemplate = ";X\n~M400 T&3\n;Y\nM500 S&2\n;Z\n~M600 I&4\n";

// A names row as the page shows it: the lines of a comment block side by
// side, without the line end that closes the block.
QString inOneRow(QString entry)
{
    if (entry.endsWith("\r\n"))
        entry.chop(2);
    return entry.replace("\r\n", "  ");
}

// Everything one view's edits may change.
struct ViewState
{
    QStringList texts;
    QStringList values;
    QStringList flags;
    QStringList shownValues;
    QStringList shownFlags;
    bool edited;

    bool operator==(const ViewState &o) const
    {
        return texts == o.texts && values == o.values && flags == o.flags
               && shownValues == o.shownValues && shownFlags == o.shownFlags
               && edited == o.edited;
    }
};

} // namespace

class ParameterViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listModelTellsChangedRows();
    void emptyAndQuietBeforeTheFirstOpening();
    void pageLayout_data();
    void pageLayout();
    void rowsOnlyInSight();
    void instructionText();
    void fieldsStayBesideTheirHeads();
    void columnsShowTheLists_data();
    void columnsShowTheLists();
    void typingStoresTheValue_data();
    void typingStoresTheValue();
    void emptyEditKeepsTheValue_data();
    void emptyEditKeepsTheValue();
    void tickingSwitchesTheHead_data();
    void tickingSwitchesTheHead();
    void boxStartsInTheStateOfItsHead_data();
    void boxStartsInTheStateOfItsHead();
    void editsOutsideTheListChangeNothing_data();
    void editsOutsideTheListChangeNothing();
    void boxSetsInsteadOfToggling_data();
    void boxSetsInsteadOfToggling();
    void instructionsStayAboveTheRows_data();
    void instructionsStayAboveTheRows();
    void longLineFitsItsRow_data();
    void longLineFitsItsRow();
    void longCommentLineCostsNoMoreThanAPlainPage();
    void minimumHeightsHoldEveryTemplate_data();
    void minimumHeightsHoldEveryTemplate();
    void pastedLineBreaks_data();
    void pastedLineBreaks();
    void lineBreakNeverStored_data();
    void lineBreakNeverStored();
    void fieldShowsTheExportedValue_data();
    void fieldShowsTheExportedValue();
    void wheelNotchMovesThreeRecords();
    void focusComingBackScrollsNothing_data();
    void focusComingBackScrollsNothing();
    void boxPressReleasedElsewhere_data();
    void boxPressReleasedElsewhere();
    void keysScrollThePage_data();
    void keysScrollThePage();
    void scrolledRowsAreWhereTheyShow_data();
    void scrolledRowsAreWhereTheyShow();
    void viewsDrawOnlyWhatShows();
    void searchShowsTheMatchInSight_data();
    void searchShowsTheMatchInSight();
    void viewsLetGoOfTheirMemoryOutOfSight();
    void firstOpeningBuildsTheRowsOnce();
    void viewsLookTheSameBackInSight();
    void boardChoiceStartsAtTheTop_data();
    void boardChoiceStartsAtTheTop();

private:
    bool openBoardPage();
    // Pages of 75 records in both views, many screenfuls.
    void writeLongTemplates();
    QQuickItem *instructions(int view);
    qreal columnsTop(int view);
    bool drawn(int view, const std::function<void()> &action);
    ViewState state(int view);
    QByteArray exported(int view);

    std::unique_ptr<RecordingPrompts> prompts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
    std::unique_ptr<QTemporaryDir> outDir;
};

void ParameterViewsTest::init()
{
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate);
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode", secondTemplate);
    prompts.reset(new RecordingPrompts);
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
    outDir.reset(new QTemporaryDir);
}

void ParameterViewsTest::cleanup()
{
    page.reset();
    window.reset();
    prompts.reset();
    outDir.reset();
}

bool ParameterViewsTest::openBoardPage()
{
    if (!page->showWindow() || !page->chooseBoard(2))
        return false;
    page->openPage();
    return page->view(1)->status() == QQuickWidget::Ready
           && page->view(2)->status() == QQuickWidget::Ready;
}

void ParameterViewsTest::writeLongTemplates()
{
    QByteArray longTemplate;
    for (int k = 0; k < 75; ++k)
        longTemplate += ";about M" + QByteArray::number(k) + "\nM" + QByteArray::number(k) + " S&1\n";
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", longTemplate);
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode", longTemplate);
}

QQuickItem *ParameterViewsTest::instructions(int view)
{
    return page->view(view)->rootObject()->childItems().value(0);
}

// Where the first comment row starts; fields and boxes start 58 pixels lower.
qreal ParameterViewsTest::columnsTop(int view)
{
    return page->view(view)->rootObject()->property("columnsTop").toReal();
}

// Runs action and waits until the view has drawn its next frame.
bool ParameterViewsTest::drawn(int view, const std::function<void()> &action)
{
    QSignalSpy rendered(page->view(view)->quickWindow(), &QQuickWindow::afterRendering);
    action();
    return !rendered.isEmpty() || rendered.wait(30000);
}

ViewState ParameterViewsTest::state(int view)
{
    MainWindowProbe &p = page->probe;
    if (view == 1)
        return {p.paramTexts1(),          p.paramValues1(),        p.paramFlags1(),
                page->shown(1, "value"), page->shown(1, "switchable"), p.edited1()};
    return {p.paramTexts2(),          p.paramValues2(),        p.paramFlags2(),
            page->shown(2, "value"), page->shown(2, "switchable"), p.edited2()};
}

QByteArray ParameterViewsTest::exported(int view)
{
    const QString path = outDir->filePath(QString("view%1.gcode").arg(view));
    prompts->fileAnswers = QStringList{path};
    page->clickArrow(view);
    return readFileBytes(path, "<not written>");
}

// The rows whose lists changed are told, with the roles that changed;
// lists equal to those shown, even read afresh, tell nothing.
void ParameterViewsTest::listModelTellsChangedRows()
{
    EditState state;
    ParameterListModel model(state, nullptr);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    state.texts = QStringList{";a\n", "M1 S", ";b\n", ";M2 S", ";c\n", "M3 S"};
    state.values = QStringList{"1", "2"};
    state.flags = QStringList{"false", "true", "false"};
    state.templateValues = state.values;
    state.templateHeads = QStringList{"M1 S", ";M2 S", "M3 S"};
    model.refresh(false);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    const auto role = [&](int row, ParameterListModel::Role r) { return model.data(model.index(row), r); };
    QCOMPARE(role(1, ParameterListModel::HeadRole).toString(), QString(";M2 S"));
    QVERIFY(!role(2, ParameterListModel::ValueRole).isValid());
    QVERIFY(role(1, ParameterListModel::SwitchableRole).toBool());
    QVERIFY(!role(1, ParameterListModel::SwitchedOnRole).toBool());

    state.texts = QStringList(state.texts.mid(0)); // read afresh, equal
    state.values = QStringList{"1", "2"};
    model.refresh(false);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(changes.size(), 0);

    state.values[1] = "5";
    model.refresh(false);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changes.at(0).at(1).toModelIndex().row(), 1);
    const auto roles = changes.at(0).at(2).value<QVector<int>>();
    QVERIFY(roles.contains(ParameterListModel::ValueRole));
    QVERIFY(!roles.contains(ParameterListModel::FieldTextRole));
    QVERIFY(!roles.contains(ParameterListModel::HeadRole));
    QVERIFY(role(1, ParameterListModel::ValueChangedRole).toBool());
    QCOMPARE(role(1, ParameterListModel::TemplateValueRole).toString(), QString("2"));

    QVERIFY(state.switchRecord(1, true));
    model.refresh(false);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(1).at(0).toModelIndex().row(), 1);
    QVERIFY(changes.at(1).at(2).value<QVector<int>>().contains(ParameterListModel::SwitchedOnRole));
    QVERIFY(role(1, ParameterListModel::SwitchChangedRole).toBool());

    // The language tells every row's problem again, and only that.
    model.refresh(true);
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes.at(2).at(0).toModelIndex().row(), 0);
    QCOMPARE(changes.at(2).at(1).toModelIndex().row(), 2);
    QCOMPARE(changes.at(2).at(2).value<QVector<int>>(),
             QVector<int>{ParameterListModel::ProblemRole});

    state.texts << ";d\n" << "M4 S";
    model.refresh(true);
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 4);
}

QStringList pageWarnings;

// The page is controls.qml and the components and script it loads, all
// compiled in.
void recordPageWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QRegularExpression("qrc:/\\w+\\.(qml|js)")))
        pageWarnings.append(message);
}

// Start-up builds no page and shows no view. The first opening builds both
// views, here before any board is chosen, so without the context
// properties: the columns stay empty and the page says nothing.
void ParameterViewsTest::emptyAndQuietBeforeTheFirstOpening()
{
    pageWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordPageWarning);
    MainWindow fresh;
    ParameterPageDriver freshPage(fresh);
    const bool shown = freshPage.showWindow();
    const QQuickWidget::Status atStart = freshPage.view(1)->status();
    const bool hiddenAtStart = freshPage.view(1)->isHidden();
    freshPage.openPage();
    qInstallMessageHandler(previous);

    QVERIFY(shown);
    QCOMPARE(atStart, QQuickWidget::Null);
    QVERIFY(hiddenAtStart);
    QVERIFY(freshPage.view(1)->isVisible());
    QCOMPARE(pageWarnings, QStringList());
    for (int view : {1, 2}) {
        QCOMPARE(freshPage.view(view)->status(), QQuickWidget::Ready);
        for (PagePart part : {NameRows, FieldRows, BoxRows})
            QCOMPARE(freshPage.count(view, part), 0);
    }
}

void ParameterViewsTest::pageLayout_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("row");
    // x and the offset from the record's top, and the size
    QTest::addColumn<QRectF>("place");

    QTest::newRow("comment") << int(NameRows) << 0 << QRectF(60, 0, 100, 25);
    QTest::newRow("head") << int(NameRows) << 1 << QRectF(60, 60, 100, 25);
    QTest::newRow("value") << int(FieldRows) << 0 << QRectF(198, 58, 300, 25);
    QTest::newRow("check box") << int(BoxRows) << 0 << QRectF(10, 58, 25, 25);
}

// One record takes 120 pixels: a names row is 25 high with 35 below it, a
// field and a box sit beside the head, and the next record's rows lie 120
// lower.
void ParameterViewsTest::pageLayout()
{
    QFETCH(int, part);
    QFETCH(int, row);
    QFETCH(QRectF, place);
    QVERIFY(openBoardPage());

    for (int view : {1, 2}) {
        page->showTab(view);
        const qreal top = columnsTop(view);
        for (int record : {0, 1}) {
            const int index = part == NameRows ? 2 * record + row : record;
            QQuickItem *item = page->row(view, PagePart(part), index);
            QVERIFY(item);
            const QPointF at = item->mapToScene({0, 0});
            QCOMPARE(QRectF(at.x(), at.y() - top - 120 * record, item->width(), item->height()),
                     place);
        }
    }
}

// The list makes the rows in sight and a few beyond, not all of a long
// template's.
void ParameterViewsTest::rowsOnlyInSight()
{
    writeLongTemplates();
    QVERIFY(openBoardPage());
    QQuickItem *list = page->list(1);
    QCOMPARE(list->property("count").toInt(), 75);
    int made = 0;
    for (int k = 0; k < 75; ++k) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                  Q_ARG(int, k));
        made += item != nullptr;
    }
    const int inSight = page->scrollArea(1)->viewport()->height() / 120 + 1;
    QVERIFY2(made >= inSight && made <= inSight + 6, qPrintable(QString::number(made)));
}

void ParameterViewsTest::instructionText()
{
    QVERIFY(openBoardPage());
    const QStringList lines = {
        ";【【分号后面的为注释，请根据注释说明进行相应的参数修改，分号之后的指令会被忽略】】",
        ";基本格式是Mxxx Ixxx，Mxxx Txxx或者Mxxx Sxxx,其中Ixx(是字母I,integer的首字母，不是数字1)后面接的是整数",
        ";可以为十进制，也可以为十六进制(以0x开头)，Sxx后面接的是浮点数",
        ";The contents after semicolon are comments. Please make appropriate parameters according to the comments",
        ";The basic format is Mxxx Ixxx, Mxxx Txxx or Mxxx Sxxx, among which Ixx (it’s the letter I,",
        ";the first letter of integer,rather than the number 1) is followed by an integer.",
        ";The integer can be either decimal or hexadecimal (beginning with 0x ). Sxx is followed by floating-point numbers",
    };
    QQuickItem *root = page->view(1)->rootObject();
    QQuickItem *info = root->childItems().value(0);
    QVERIFY(info && info->inherits("QQuickText"));
    QCOMPARE(info->property("text").toString(), lines.join('\n'));
    QCOMPARE(QPointF(info->x(), info->y()), QPointF(0, 0));
    QCOMPARE(info->property("color").value<QColor>(), QColor("#239fd2"));
    const QFont font = info->property("font").value<QFont>();
    QCOMPARE(font.pixelSize(), 20);
    QVERIFY(font.bold());
}

// Over a template of the sample's length every field and box must stay level
// with its own head: a field taller than a names row would drift down by the
// difference on every record.
void ParameterViewsTest::fieldsStayBesideTheirHeads()
{
    const int records = 70;
    QByteArray longTemplate;
    for (int k = 0; k < records; ++k)
        longTemplate += ";about M" + QByteArray::number(k) + "\nM" + QByteArray::number(k) + " S&1\n";
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", longTemplate);
    QVERIFY(openBoardPage());

    for (int k = 0; k < records; ++k) {
        QQuickItem *head = page->row(1, NameRows, 2 * k + 1);
        QQuickItem *field = page->row(1, FieldRows, k);
        QQuickItem *box = page->row(1, BoxRows, k);
        QVERIFY(head && field && box);
        // On the page, which scrolls to the rows out of sight.
        QQuickItem *root = page->view(1)->rootObject();
        const qreal headTop = head->mapToItem(root, {0, 0}).y();
        QCOMPARE(headTop, columnsTop(1) + 60 + 120 * k);
        QCOMPARE(box->mapToItem(root, {0, 0}).y(), headTop - 2);
        QCOMPARE(field->mapToItem(root, {0, 0}).y(), headTop - 2);
        QCOMPARE(field->height(), head->height());
    }
}

void ParameterViewsTest::columnsShowTheLists_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("first view") << 1;
    QTest::newRow("second view") << 2;
}

void ParameterViewsTest::columnsShowTheLists()
{
    QFETCH(int, view);
    QVERIFY(openBoardPage());
    page->showTab(view);
    const ViewState lists = state(view);
    QCOMPARE(lists.texts.size(), 6);

    QCOMPARE(page->count(view, NameRows), lists.texts.size());
    for (int row = 0; row < lists.texts.size(); ++row) {
        QQuickItem *text = page->row(view, NameRows, row)->childItems().value(0);
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), inOneRow(lists.texts.at(row)));
    }
    // Every record has its field, the last one too.
    QCOMPARE(page->count(view, FieldRows), 3);
    for (int record = 0; record < 3; ++record) {
        QQuickItem *field = page->row(view, FieldRows, record);
        QCOMPARE(field->property("placeholderText").toString(), lists.values.at(record));
        QVERIFY(field->property("text").toString().isEmpty());
    }
    QCOMPARE(page->count(view, BoxRows), 3);
    for (int record = 0; record < 3; ++record) {
        QQuickItem *box = page->row(view, BoxRows, record);
        QCOMPARE(box->isVisible(), lists.flags.at(record) == "true");
    }
}

void ParameterViewsTest::typingStoresTheValue_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("exportedLine");

    QTest::newRow("first view, first record") << 1 << 0 << "7" << QByteArray("\r\nM100 I7\r\n");
    QTest::newRow("first view, last record") << 1 << 2 << "12" << QByteArray("\r\nM300 P12\r\n");
    QTest::newRow("second view, middle record") << 2 << 1 << "0.25" << QByteArray("\r\nM500 S0.25\r\n");
}

void ParameterViewsTest::typingStoresTheValue()
{
    QFETCH(int, view);
    QFETCH(int, record);
    QFETCH(QString, typed);
    QFETCH(QByteArray, exportedLine);
    QVERIFY(openBoardPage());
    const int other = 3 - view;
    // The tab not shown takes its lists when it is shown.
    page->showTab(view);
    const ViewState before = state(view);
    const ViewState otherBefore = state(other);

    QVERIFY(page->type(view, record, typed));

    ViewState expected = before;
    expected.values[record] = typed;
    expected.shownValues[record] = typed;
    expected.edited = true;
    QCOMPARE(state(view).values, expected.values);
    QCOMPARE(state(view).shownValues, expected.shownValues);
    QVERIFY(state(view) == expected);
    QVERIFY(state(other) == otherBefore);

    const QByteArray file = exported(view);
    QVERIFY2(file.contains(exportedLine), file.constData());
    QVERIFY(!exported(other).contains(typed.toLatin1() + "\r\n"));
}

void ParameterViewsTest::emptyEditKeepsTheValue_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("byEnter"); // else by moving to another field
    QTest::newRow("first view, Enter") << 1 << true;
    QTest::newRow("first view, focus moves on") << 1 << false;
    QTest::newRow("second view, Enter") << 2 << true;
    QTest::newRow("second view, focus moves on") << 2 << false;
}

void ParameterViewsTest::emptyEditKeepsTheValue()
{
    QFETCH(int, view);
    QFETCH(bool, byEnter);
    QVERIFY(openBoardPage());
    page->showTab(view);
    const ViewState before = state(view);
    QQuickItem *field = page->row(view, FieldRows, 0);
    QQuickItem *next = page->row(view, FieldRows, 1);

    page->click(view, field);
    QTRY_VERIFY(field->hasActiveFocus());
    // Typed and erased again: the field finishes empty.
    page->keys(view, "9");
    QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_Backspace);
    if (byEnter)
        QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_Return);
    else
        page->click(view, next);
    QTRY_VERIFY(byEnter || next->hasActiveFocus());

    QVERIFY(state(view) == before);
}

void ParameterViewsTest::tickingSwitchesTheHead_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("activeHead");
    QTest::addColumn<QByteArray>("exportedLine");

    QTest::newRow("first view") << 1 << 1 << "M200 S" << QByteArray("\r\nM200 S1.5\r\n");
    QTest::newRow("second view, first record") << 2 << 0 << "M400 T" << QByteArray(";X\r\nM400 T3\r\n");
    QTest::newRow("second view, last record") << 2 << 2 << "M600 I" << QByteArray(";Z\r\nM600 I4\r\n");
}

void ParameterViewsTest::tickingSwitchesTheHead()
{
    QFETCH(int, view);
    QFETCH(int, record);
    QFETCH(QString, activeHead);
    QFETCH(QByteArray, exportedLine);
    QVERIFY(openBoardPage());
    page->showTab(view);
    const int other = 3 - view;
    const ViewState before = state(view);
    const ViewState otherBefore = state(other);
    QVERIFY(!page->checked(view, record));

    QVERIFY(page->tick(view, record));
    QTRY_VERIFY(page->checked(view, record));
    ViewState expected = before;
    expected.texts[2 * record + 1] = activeHead;
    expected.edited = true;
    QCOMPARE(state(view).texts, expected.texts);
    QVERIFY(state(view) == expected);
    QVERIFY(state(other) == otherBefore);
    const QByteArray file = exported(view);
    QVERIFY2(file.contains(exportedLine), file.constData());

    QVERIFY(page->tick(view, record));
    QTRY_VERIFY(!page->checked(view, record));
    QCOMPARE(state(view).texts, before.texts);
    QVERIFY(!exported(view).contains(exportedLine));
    QVERIFY(state(other) == otherBefore);
}

void ParameterViewsTest::boxStartsInTheStateOfItsHead_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("record");
    QTest::newRow("first view") << 1 << 1;
    QTest::newRow("second view") << 2 << 2;
}

// After a box switched a head on, the page opens again without reading the
// template: the box must start checked, and unchecking it comments the head
// out again rather than cutting its "M".
void ParameterViewsTest::boxStartsInTheStateOfItsHead()
{
    QFETCH(int, view);
    QFETCH(int, record);
    QVERIFY(openBoardPage());
    page->showTab(view);
    const QString commented = state(view).texts.at(2 * record + 1);
    QVERIFY(commented.startsWith(';'));

    QVERIFY(page->tick(view, record));
    QTRY_COMPARE(state(view).texts.at(2 * record + 1), commented.mid(1));
    page->openPage();
    page->showTab(view);
    QTRY_VERIFY(page->row(view, BoxRows, record) && page->checked(view, record));
    QCOMPARE(page->row(view, NameRows, 2 * record + 1)->childItems().value(0)->property("text").toString(),
             commented.mid(1));

    QVERIFY(page->tick(view, record));
    QTRY_VERIFY(!page->checked(view, record));
    QCOMPARE(state(view).texts.at(2 * record + 1), commented);
}

void ParameterViewsTest::editsOutsideTheListChangeNothing_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("index");

    for (int view : {1, 2}) {
        const QByteArray name = view == 1 ? "first view" : "second view";
        QTest::newRow(name + ", value before the list") << view << int(FieldRows) << -1;
        QTest::newRow(name + ", value past the list") << view << int(FieldRows) << 3;
        QTest::newRow(name + ", value far past the list") << view << int(FieldRows) << (1 << 30);
        QTest::newRow(name + ", box before the list") << view << int(BoxRows) << -1;
        QTest::newRow(name + ", box past the list") << view << int(BoxRows) << 3;
        QTest::newRow(name + ", box far past the list") << view << int(BoxRows) << (1 << 29);
    }
}

// The page's signals are emitted on the view's records, as the rows do.
void ParameterViewsTest::editsOutsideTheListChangeNothing()
{
    QFETCH(int, view);
    QFETCH(int, part);
    QFETCH(int, index);
    QVERIFY(openBoardPage());
    const ViewState before = state(view);
    const ViewState otherBefore = state(3 - view);
    QObject *source = page->probe.records(view - 1);
    QVERIFY(source);

    if (part == FieldRows) {
        QVERIFY(QMetaObject::invokeMethod(source, "dataFormQml", Q_ARG(int, index),
                                          Q_ARG(QString, "8")));
    } else {
        for (int j : {1, -1})
            QVERIFY(QMetaObject::invokeMethod(source, "dataFormQ", Q_ARG(int, index), Q_ARG(int, j)));
    }
    QVERIFY(state(view) == before);
    QVERIFY(state(3 - view) == otherBefore);
}

void ParameterViewsTest::boxSetsInsteadOfToggling_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("j");

    QTest::newRow("checking an active head") << 1 << 0 << 1;
    QTest::newRow("checking an active head, second view") << 2 << 1 << 1;
    QTest::newRow("unchecking a commented head") << 1 << 1 << -1;
    QTest::newRow("unchecking a commented head, second view") << 2 << 0 << -1;
}

void ParameterViewsTest::boxSetsInsteadOfToggling()
{
    QFETCH(int, view);
    QFETCH(int, record);
    QFETCH(int, j);
    QVERIFY(openBoardPage());
    const ViewState before = state(view);
    QObject *boxes = page->probe.records(view - 1);

    QVERIFY(QMetaObject::invokeMethod(boxes, "dataFormQ", Q_ARG(int, record), Q_ARG(int, j)));
    QVERIFY(state(view) == before);
}

void ParameterViewsTest::instructionsStayAboveTheRows_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("wide window") << QSize(1600, 1000);
    QTest::newRow("the form's size") << QSize(1127, 1045);
    QTest::newRow("narrow window") << QSize(800, 700);
}

// The instruction lines wrap inside the view and end above the first row;
// fields and boxes move down with the names.
void ParameterViewsTest::instructionsStayAboveTheRows()
{
    QFETCH(QSize, windowSize);
    // Narrower than the window allows: the text must wrap at any view width.
    window->centralWidget()->setMinimumSize(0, 0);
    window->resize(windowSize);
    QVERIFY(openBoardPage());

    for (int view : {1, 2}) {
        page->showTab(view);
        QQuickItem *info = instructions(view);
        const qreal viewWidth = page->view(view)->width();
        QVERIFY(viewWidth < windowSize.width());
        QVERIFY2(info->x() + info->property("contentWidth").toReal() <= viewWidth,
                 qPrintable(QString("the instructions reach %1 of %2 pixels")
                                .arg(info->x() + info->property("contentWidth").toReal())
                                .arg(viewWidth)));
        const qreal infoBottom = info->y() + info->property("contentHeight").toReal();
        QQuickItem *block = page->row(view, NameRows, 0);
        QVERIFY(block);
        QVERIFY2(infoBottom < page->sceneRect(block).top(),
                 qPrintable(QString("the instructions end at %1, the first row starts at %2")
                                .arg(infoBottom)
                                .arg(page->sceneRect(block).top())));
        const qreal headTop = page->sceneRect(page->row(view, NameRows, 1)).top();
        QCOMPARE(page->sceneRect(page->row(view, FieldRows, 0)).top(), headTop - 2);
        QCOMPARE(page->sceneRect(page->row(view, BoxRows, 0)).top(), headTop - 2);
    }
}

void ParameterViewsTest::longLineFitsItsRow_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("cutOff");

    QTest::newRow("a little wider than the view")
        << ";" + QString("the X axis homes towards its minimum end ").repeated(3) << false;
    QTest::newRow("far wider than the view")
        << ";" + QString("a comment that goes on ").repeated(150) << true;
    QTest::newRow("two lines, one far too wide")
        << ";first line\r\n;" + QString("then a long one ").repeated(200) << true;
}

// A comment wider than the view stays inside the view's width and above its
// head, so records stay 120 pixels apart; what is cut off shows whole in the
// tip while the mouse is on the row.
void ParameterViewsTest::longLineFitsItsRow()
{
    QFETCH(QString, comment);
    QFETCH(bool, cutOff);
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode",
                       ";short\nM1 S&1\n" + comment.toUtf8().replace("\r\n", "\n")
                           + "\nM2 S&2\n;short again\nM3 S&3\n");
    QVERIFY(openBoardPage());
    QCOMPARE(state(1).texts.at(2), comment + "\r\n");
    QQuickWindow *scene = page->view(1)->quickWindow();
    const qreal viewWidth = page->view(1)->width();

    QQuickItem *text = page->row(1, NameRows, 2)->childItems().value(0);
    QVERIFY(text);
    const QRectF row = page->sceneRect(text);
    QVERIFY(row.right() <= viewWidth);
    const qreal nextTop = page->sceneRect(page->row(1, NameRows, 3)).top();
    QVERIFY(row.top() + text->property("contentHeight").toReal() <= nextTop);
    if (!cutOff)
        QCOMPARE(text->property("text").toString(), comment);
    // Drawn: text up to the row's end, nothing between it and the view's edge.
    const QImage frame = page->view(1)->grabFramebuffer();
    const auto darkPixels = [&frame](int fromX, int toX, int top) {
        int dark = 0;
        for (int y = top; y < top + 25; ++y) {
            for (int x = fromX; x < toX; ++x)
                dark += qGray(frame.pixel(x, y)) < 128 ? 1 : 0;
        }
        return dark;
    };
    QVERIFY(darkPixels(int(row.right()) - 100, int(row.right()), int(row.top())) > 0);
    QCOMPARE(darkPixels(int(row.right()) + 1, int(viewWidth), int(row.top())), 0);
    for (int k = 0; k < 3; ++k) {
        const qreal headTop = page->sceneRect(page->row(1, NameRows, 2 * k + 1)).top();
        QCOMPARE(headTop, columnsTop(1) + 60 + 120 * k);
        QCOMPARE(page->sceneRect(page->row(1, FieldRows, k)).top(), headTop - 2);
    }

    QQuickItem *tip = page->view(1)->rootObject()->findChild<QQuickItem *>("tip");
    QVERIFY(tip);
    QTest::mouseMove(scene, row.center().toPoint());
    QTRY_COMPARE(tip->isVisible(), cutOff);
    if (cutOff) {
        QCOMPARE(tip->property("text").toString(), comment);
        QVERIFY(page->sceneRect(tip).right() <= viewWidth);
        QVERIFY(page->sceneRect(tip).top() >= row.top() + 20);
    }
    // The short rows have no tip.
    QQuickItem *firstName = page->row(1, NameRows, 0)->childItems().value(0);
    QTest::mouseMove(scene, page->sceneRect(firstName).center().toPoint());
    QTRY_VERIFY(!tip->isVisible());
}

// One comment line of megabytes must cost the opening of the page about what
// a plain template costs: the sample alone, then the sample with a 5 MB line
// added to its first comment block. A guard ends the run long before a page
// that lays out the whole line could take the machine's memory.
void ParameterViewsTest::longCommentLineCostsNoMoreThanAPlainPage()
{
    if (!PeakMemory::resetPeak() || PeakMemory::peakKb() < 0)
        QSKIP("this kernel does not let a process reset its peak resident size");
    const QByteArray sample =
        readFileBytes(QStringLiteral(VORLA_SAMPLE_DATA "/vorla/chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode"));
    QVERIFY(!sample.isEmpty());
    QByteArray line = ";";
    while (line.size() < 5 * 1024 * 1024)
        line += "a comment that goes on ";
    QByteArray withLongLine = sample;
    withLongLine.insert(sample.indexOf("\nM") + 1, line + "\n");
    const auto useTemplate = [](const QByteArray &bytes) {
        FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", bytes);
        FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode", bytes);
    };
    // From the board choice until both views have drawn, and the first
    // record's row with its tip too.
    const auto openAndDraw = [this] {
        if (!page->chooseBoard(2) || !drawn(1, [this] { page->openPage(); })
            || !drawn(2, [this] { page->showTab(2); }) || !drawn(1, [this] { page->showTab(1); }))
            return false;
        QQuickItem *text = page->row(1, NameRows, 0)->childItems().value(0);
        QTest::mouseMove(page->view(1)->quickWindow(), page->sceneRect(text).center().toPoint());
        QQuickItem *tip = page->view(1)->rootObject()->findChild<QQuickItem *>("tip");
        return tip && QTest::qWaitFor([tip] { return tip->isVisible(); })
               && !page->view(1)->grabFramebuffer().isNull();
    };
    useTemplate(sample);
    QVERIFY(openBoardPage()); // the first opening loads the page's types
    QVERIFY(!page->view(1)->grabFramebuffer().isNull());
    const PeakMemory::Guard guard(2 * PeakMemory::residentKb());

    PeakMemory::resetPeak();
    QVERIFY(page->chooseBoard(2) && drawn(1, [this] { page->openPage(); })
            && drawn(2, [this] { page->showTab(2); }) && drawn(1, [this] { page->showTab(1); }));
    const qint64 plainKb = PeakMemory::peakKb();

    useTemplate(withLongLine);
    PeakMemory::resetPeak();
    QVERIFY(openAndDraw());
    const qint64 longLineKb = PeakMemory::peakKb();

    QVERIFY(page->probe.paramTexts1().at(0).contains(QString::fromLatin1(line)));
    qInfo("peak resident size: plain template %lld kB, with the 5 MB line %lld kB (%.2fx)",
          plainKb, longLineKb, double(longLineKb) / double(plainKb));
    QVERIFY2(longLineKb <= plainKb * 3 / 2,
             qPrintable(QString("peak resident size %1 kB against %2 kB for the plain template")
                            .arg(longLineKb)
                            .arg(plainKb)));
}

void ParameterViewsTest::minimumHeightsHoldEveryTemplate_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("board");
    for (bool english : {false, true}) {
        for (int board = 1; board <= BoardCatalogue::boardCount; ++board) {
            QTest::newRow(qPrintable(QString("%1, board %2").arg(english ? "English" : "Chinese").arg(board)))
                << english << board;
        }
    }
}

// In a small window the instructions wrap to more lines; the last record
// of every sample template must still lie within the page's height, which
// is all the scroll area lets the user reach.
void ParameterViewsTest::minimumHeightsHoldEveryTemplate()
{
    QFETCH(bool, english);
    QFETCH(int, board);
    FixtureTree::clear();
    FixtureTree::useSample();
    window->resize(1024, 768);
    QVERIFY(page->showWindow());
    QVERIFY(!english || page->chooseLanguage(true));
    QVERIFY(page->chooseBoard(board));
    page->openPage();
    QVERIFY(prompts->take().isEmpty());

    const BoardInfo *info = BoardCatalogue::board(board);
    for (int view : {1, 2}) {
        if (view == 2 && !info->hasSecondTemplate())
            continue;
        page->showTab(view);
        const int records = page->count(view, BoxRows);
        QVERIFY(records > 0);
        const int height = page->pageHeight(view);
        QCOMPARE(height, view == 1 ? info->firstViewHeight : info->secondViewHeight);
        const qreal bottom =
                qMax(page->sceneRect(page->row(view, NameRows, 2 * records - 1)).bottom(),
                     page->sceneRect(page->row(view, BoxRows, records - 1)).bottom());
        QVERIFY2(bottom <= height, qPrintable(QString("view %1: the last record ends at %2 of %3 pixels")
                                                  .arg(view)
                                                  .arg(bottom)
                                                  .arg(height)));
    }
}

void ParameterViewsTest::pastedLineBreaks_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored"); // empty: refused

    QTest::newRow("a value and a stray line") << 1 << 0 << "2\n10" << "";
    QTest::newRow("a spreadsheet cell") << 1 << 0 << "210\n" << "210";
    QTest::newRow("a cell with CR LF") << 2 << 1 << "210\r\n" << "210";
    QTest::newRow("a lone CR at the end") << 1 << 0 << "7\r" << "7";
    QTest::newRow("two line ends") << 1 << 0 << "7\n\n" << "";
    QTest::newRow("a line break in front") << 2 << 1 << "\r\n7" << "";
}

// A value never holds a line break: a pasted line end goes, any other line
// break leaves the value as it was and marks the field red.
void ParameterViewsTest::pastedLineBreaks()
{
    QFETCH(int, view);
    QFETCH(int, record);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    QVERIFY(openBoardPage());
    page->showTab(view);
    const ViewState before = state(view);
    const QByteArray untouched = exported(view);
    const QByteArray oldLine = "\r\n" + before.texts.at(2 * record + 1).toUtf8()
                               + before.values.at(record).toUtf8() + "\r\n";
    QVERIFY(untouched.contains(oldLine));

    QVERIFY(page->paste(view, record, pasted));
    QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_Return);
    QQuickItem *field = page->row(view, FieldRows, record);
    const QImage frame = page->view(view)->grabFramebuffer();
    const QColor border = frame.pixelColor(field->mapToScene({1, field->height() / 2}).toPoint());

    const QByteArray file = exported(view);
    if (stored.isEmpty()) {
        QVERIFY(state(view) == before);
        QCOMPARE(file, untouched);
        QVERIFY2(border.red() > 200 && border.green() < 100 && border.blue() < 100,
                 qPrintable(border.name()));
    } else {
        QCOMPARE(state(view).values.at(record), stored);
        QCOMPARE(state(view).shownValues.at(record), stored);
        QCOMPARE(field->property("text").toString(), stored);
        QByteArray expected = untouched;
        expected.replace(oldLine, "\r\n" + before.texts.at(2 * record + 1).toUtf8() + stored.toUtf8() + "\r\n");
        QCOMPARE(file, expected);
        QVERIFY2(border.red() < 200, qPrintable(border.name()));
    }
}

void ParameterViewsTest::lineBreakNeverStored_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("data");
    QTest::newRow("first view, a stray line") << 1 << "2\n10";
    QTest::newRow("first view, a line end") << 1 << "210\n";
    QTest::newRow("second view, a CR") << 2 << "2\r";
}

// Whatever the page sends, a value with a line break would split the
// parameter line.
void ParameterViewsTest::lineBreakNeverStored()
{
    QFETCH(int, view);
    QFETCH(QString, data);
    QVERIFY(openBoardPage());
    const ViewState before = state(view);
    QObject *fields = page->probe.records(view - 1);

    QVERIFY(QMetaObject::invokeMethod(fields, "dataFormQml", Q_ARG(int, 0), Q_ARG(QString, data)));
    QVERIFY(state(view) == before);
}

void ParameterViewsTest::fieldShowsTheExportedValue_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("byEnter"); // else by moving to another field
    QTest::newRow("first view, Enter") << 1 << 0 << true;
    QTest::newRow("first view, focus moves on") << 1 << 0 << false;
    QTest::newRow("second view, Enter") << 2 << 1 << true;
}

// Typed, taken, then emptied: the field shows the value the file gets, not
// the template's.
void ParameterViewsTest::fieldShowsTheExportedValue()
{
    QFETCH(int, view);
    QFETCH(int, record);
    QFETCH(bool, byEnter);
    QVERIFY(openBoardPage());
    page->showTab(view);
    const QString head = state(view).texts.at(2 * record + 1);
    QQuickItem *field = page->row(view, FieldRows, record);
    QQuickItem *next = page->row(view, FieldRows, record == 0 ? 1 : 0);
    QVERIFY(page->type(view, record, "7"));

    page->click(view, field);
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_Backspace);
    if (byEnter)
        QTest::keyClick(page->view(view)->quickWindow(), Qt::Key_Return);
    else
        page->click(view, next);
    QTRY_VERIFY(byEnter || next->hasActiveFocus());

    QVERIFY(field->property("text").toString().isEmpty());
    QCOMPARE(field->property("placeholderText").toString(), QString("7"));
    const QByteArray file = exported(view);
    QVERIFY2(file.contains("\r\n" + head.toUtf8() + "7\r\n"), file.constData());
}

// One notch moves three records of fields, and the rows move with the bar.
void ParameterViewsTest::wheelNotchMovesThreeRecords()
{
    QVERIFY(openBoardPage());
    QScrollBar *bar = page->scrollArea(1)->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QQuickItem *head = page->row(1, NameRows, 1);
    const auto onScreen = [&] {
        return page->view(1)->mapTo(&page->window, QPoint(0, int(page->sceneRect(head).top()))).y();
    };
    // The scroll area takes the view's minimum height on its next layout.
    QTRY_VERIFY(bar->maximum() > 3 * 120);
    const int before = onScreen();

    page->wheel(1, 1);

    QTRY_VERIFY(bar->value() > 0);
    const qreal pitch = page->sceneRect(page->row(1, NameRows, 3)).top()
                        - page->sceneRect(page->row(1, NameRows, 1)).top();
    QCOMPARE(bar->value(), qRound(3 * pitch));
    QCOMPARE(onScreen(), before - bar->value());
}

void ParameterViewsTest::focusComingBackScrollsNothing_data()
{
    QTest::addColumn<bool>("fromWindow"); // else from the search field
    QTest::newRow("from the search field") << false;
    QTest::newRow("from another window") << true;
}

// The field keeps the view's focus while the user scrolls it out of sight
// and works elsewhere; the focus coming back leaves the page where the user
// put it.
void ParameterViewsTest::focusComingBackScrollsNothing()
{
    QFETCH(bool, fromWindow);
    writeLongTemplates();
    QVERIFY(openBoardPage());
    QScrollBar *bar = page->scrollArea(1)->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 40 * 120);
    QQuickItem *field = page->row(1, FieldRows, 0);
    // Through the view, which takes the window's focus with the click.
    QTest::mouseClick(page->view(1), Qt::LeftButton, {},
                      field->mapToScene(QPointF(20, field->height() / 2)).toPoint());
    QTRY_VERIFY(page->view(1)->hasFocus() && field->hasActiveFocus());
    bar->setValue(30 * 120);

    QWidget other;
    if (fromWindow) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!page->view(1)->hasFocus());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    } else {
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        auto *search = window->findChild<QLineEdit *>("parameterSearch");
        QTRY_VERIFY(search->hasFocus());
        page->view(1)->setFocus(Qt::OtherFocusReason);
    }

    QTRY_VERIFY(page->view(1)->hasFocus() && field->hasActiveFocus());
    QCOMPARE(bar->value(), 30 * 120);
}

void ParameterViewsTest::boxPressReleasedElsewhere_data()
{
    QTest::addColumn<QPoint>("moveBy"); // from the box's centre; release there
    QTest::addColumn<bool>("toggles");
    QTest::newRow("released on the box") << QPoint(0, 0) << true;
    QTest::newRow("moved right, released beside the box") << QPoint(40, 0) << false;
    QTest::newRow("moved down, released on the next record") << QPoint(0, 120) << false;
    QTest::newRow("moved off the view") << QPoint(0, -2000) << false;
}

// A press on a box and a release elsewhere is no click: the box, its head
// and the lists stay as they were.
void ParameterViewsTest::boxPressReleasedElsewhere()
{
    QFETCH(QPoint, moveBy);
    QFETCH(bool, toggles);
    QVERIFY(openBoardPage());
    const ViewState before = state(1);
    QQuickItem *box = page->row(1, BoxRows, 1);
    QVERIFY(box && box->isVisible() && !page->checked(1, 1));
    QQuickWindow *scene = page->view(1)->quickWindow();
    const QPoint centre = page->sceneRect(box).center().toPoint();

    QTest::mousePress(scene, Qt::LeftButton, {}, centre);
    QTest::mouseMove(scene, centre + moveBy / 2);
    QTest::mouseMove(scene, centre + moveBy);
    QTest::mouseRelease(scene, Qt::LeftButton, {}, centre + moveBy);

    QCOMPARE(page->checked(1, 1), toggles);
    QCOMPARE(state(1).edited, toggles);
    QCOMPARE(state(1).texts == before.texts, !toggles);
    QVERIFY(state(1).flags == before.flags && state(1).values == before.values);
}

void ParameterViewsTest::keysScrollThePage_data()
{
    QTest::addColumn<QString>("keys"); // D: Page Down, U: Page Up
    QTest::addColumn<int>("pages");
    QTest::newRow("Page Down") << "D" << 1;
    QTest::newRow("Page Down twice") << "DD" << 2;
    QTest::newRow("Page Down twice, Page Up") << "DDU" << 1;
}

// A key the field does not use goes on to the scroll area, which scrolls.
void ParameterViewsTest::keysScrollThePage()
{
    QFETCH(QString, keys);
    QFETCH(int, pages);
    QVERIFY(openBoardPage());
    QScrollBar *bar = page->scrollArea(1)->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 3 * bar->pageStep());
    QQuickItem *field = page->row(1, FieldRows, 0);
    QTest::mouseClick(page->view(1), Qt::LeftButton, {},
                      field->mapToScene(QPointF(20, field->height() / 2)).toPoint());
    QTRY_VERIFY(field->hasActiveFocus());

    for (QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key == 'D' ? Qt::Key_PageDown : Qt::Key_PageUp);

    QCOMPARE(bar->value(), pages * bar->pageStep());
    QVERIFY(field->hasActiveFocus());
}

void ParameterViewsTest::scrolledRowsAreWhereTheyShow_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("scrolled"); // -1: to the end
    QTest::newRow("first view, at the top") << 1 << 0;
    QTest::newRow("first view, less than the margin down") << 1 << 5;
    QTest::newRow("first view, some records down") << 1 << 700;
    QTest::newRow("first view, at the end") << 1 << -1;
    QTest::newRow("second view, some records down") << 2 << 1500;
}

// Wherever the bar stands, a row is drawn and takes the mouse where it
// would lie if the whole page moved inside the scroll area: at the contents'
// margins, up by the bar's value.
void ParameterViewsTest::scrolledRowsAreWhereTheyShow()
{
    QFETCH(int, view);
    QFETCH(int, scrolled);
    writeLongTemplates();
    QVERIFY(openBoardPage());
    page->showTab(view);
    QScrollArea *area = page->scrollArea(view);
    QScrollBar *bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 1500);
    bar->setValue(scrolled < 0 ? bar->maximum() : scrolled);

    const QMargins margins = area->widget()->layout()->contentsMargins();
    QQuickItem *root = page->view(view)->rootObject();
    const auto shownAt = [&](QQuickItem *item, QPointF point) {
        return QPoint(margins.left(), margins.top() - bar->value())
               + item->mapToItem(root, point).toPoint();
    };
    const QRect viewport = area->viewport()->rect();
    QQuickItem *field = nullptr;
    for (int k = 0; !field && k < page->count(view, FieldRows); ++k) {
        QQuickItem *candidate = page->row(view, FieldRows, k);
        if (viewport.contains(shownAt(candidate, {0, 0}))
            && viewport.contains(shownAt(candidate, {candidate->width(), candidate->height()})))
            field = candidate;
    }
    QVERIFY(field);
    const QPoint border = shownAt(field, {1, field->height() / 2});
    const QPoint inside = shownAt(field, {20, field->height() / 2});

    const QImage drawn = area->viewport()->grab().toImage();
    const QColor skyblue("#239fd2");
    const QColor shown = drawn.pixelColor(border);
    QVERIFY2(qAbs(shown.red() - skyblue.red()) < 16 && qAbs(shown.green() - skyblue.green()) < 16
                 && qAbs(shown.blue() - skyblue.blue()) < 16,
             qPrintable(shown.name()));
    QCOMPARE(qGray(drawn.pixel(inside)), 255);
    QWidget *under = area->viewport()->childAt(inside);
    QCOMPARE(under, page->view(view));
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(area->viewport(), inside));
    QTRY_VERIFY(field->hasActiveFocus());
}

// A view keeps render buffers of its own size; one as tall as the page holds
// many screenfuls. Choosing a board with taller pages and drawing both of
// them must cost less than a single buffer of the second page's height.
void ParameterViewsTest::viewsDrawOnlyWhatShows()
{
    FixtureTree::write("chinese/VorLaR/setting/vorla_R.gcode", firstTemplate);
    QVERIFY(page->showWindow() && page->chooseBoard(1));
    QVERIFY(drawn(1, [this] { page->openPage(); }));
    const qint64 before = PeakMemory::residentKb();

    QVERIFY(page->chooseBoard(2));
    QVERIFY(drawn(1, [this] { page->openPage(); }));
    QVERIFY(drawn(2, [this] { page->showTab(2); }));
    QVERIFY(drawn(1, [this] { page->showTab(1); }));
    const qint64 grown = PeakMemory::residentKb() - before;

    const qint64 pageBufferKb =
        qint64(page->view(2)->width()) * BoardCatalogue::board(2)->secondViewHeight * 4 / 1024;
    qInfo("resident size grew by %lld kB; a buffer of the second page would take %lld kB", grown,
          pageBufferKb);
    QVERIFY2(grown < pageBufferKb, qPrintable(QString::number(grown)));
    for (int view : {1, 2}) {
        QScrollArea *area = page->scrollArea(view);
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 5 * area->viewport()->height());
        QVERIFY(page->view(view)->height() <= area->viewport()->height());
    }
}

void ParameterViewsTest::searchShowsTheMatchInSight_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("first view") << 1 << false;
    QTest::newRow("second view") << 2 << false;
    QTest::newRow("first view, page opened again") << 1 << true;
    QTest::newRow("second view, page opened again") << 2 << true;
}

// A record far down the page is scrolled into the viewport and its frame is
// drawn there, around its rows.
void ParameterViewsTest::searchShowsTheMatchInSight()
{
    QFETCH(int, view);
    QFETCH(bool, reopened);
    writeLongTemplates();
    QVERIFY(openBoardPage());
    if (reopened) {
        QTest::mouseClick(page->button("pushButton_4"), Qt::LeftButton);
        page->openPage();
    }
    page->showTab(view);
    QScrollArea *area = page->scrollArea(view);
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 60 * 120);
    window->findChild<QLineEdit *>("parameterSearch")->setText("about M60");

    QQuickItem *mark = page->view(view)->rootObject()->findChild<QQuickItem *>("searchMark");
    QVERIFY(mark && mark->isVisible());
    QQuickItem *comment = page->row(view, NameRows, 120);
    QVERIFY(comment);
    const auto inViewport = [&](QQuickItem *item, QPointF point) {
        return page->view(view)->mapTo(area->viewport(), item->mapToScene(point).toPoint());
    };
    const QRect viewport = area->viewport()->rect();
    const QPoint top = inViewport(comment, {0, 0});
    QVERIFY2(viewport.contains(top) && viewport.contains(top + QPoint(0, 85)),
             qPrintable(QString("record at %1 of %2").arg(top.y()).arg(viewport.height())));
    const QImage drawn = area->viewport()->grab().toImage();
    const QColor shown = drawn.pixelColor(inViewport(mark, {mark->width() / 2, 1}));
    const QColor frame("#2aab2a");
    QVERIFY2(qAbs(shown.red() - frame.red()) < 16 && qAbs(shown.green() - frame.green()) < 16
                 && qAbs(shown.blue() - frame.blue()) < 16,
             qPrintable(shown.name()));
}

// A view out of sight keeps its items and lists but not what it drew with:
// showing the second tab costs far less than the first opening did, since
// the first tab's view gives back what it drew with, and so does the shown
// tab's view when another page (here the introduction) takes its place.
void ParameterViewsTest::viewsLetGoOfTheirMemoryOutOfSight()
{
    QVERIFY(page->showWindow() && page->chooseBoard(2));
    const qint64 beforeOpening = PeakMemory::heapInUseKb();
    QVERIFY(drawn(1, [this] { page->openPage(); }));
    const qint64 firstTab = PeakMemory::heapInUseKb();
    if (firstTab - beforeOpening < 1024)
        QSKIP("the heap is not the C library's");
    QVERIFY(drawn(2, [this] { page->showTab(2); }));
    const qint64 secondTab = PeakMemory::heapInUseKb();
    qInfo("heap in use grew by %lld kB on the first opening, by %lld kB more for the second tab",
          firstTab - beforeOpening, secondTab - firstTab);
    QVERIFY2(secondTab - firstTab < (firstTab - beforeOpening) / 2,
             qPrintable(QString::number(secondTab - firstTab)));

    QSignalSpy released(page->view(2)->quickWindow(), &QQuickWindow::sceneGraphInvalidated);
    QTest::mouseClick(page->button("pushButton_4"), Qt::LeftButton);
    QCOMPARE(released.count(), 1);
}

// Rows built and thrown away at the first opening stay on the heap until the
// event loop deletes them, and leave it larger and scattered after that: the
// opening must keep nearly all it takes.
void ParameterViewsTest::firstOpeningBuildsTheRowsOnce()
{
    writeLongTemplates();
    QVERIFY(page->showWindow() && page->chooseBoard(2));
    const qint64 before = PeakMemory::heapInUseKb();
    page->openPage();
    const qint64 opened = PeakMemory::heapInUseKb();
    if (opened - before < 1024)
        QSKIP("the heap is not the C library's");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 kept = PeakMemory::heapInUseKb();
    qInfo("the first opening took %lld kB of heap and kept %lld kB", opened - before,
          kept - before);
    QVERIFY2(opened - kept < (kept - before) / 4,
             qPrintable(QString("%1 kB thrown away").arg(opened - kept)));
}

// What a view draws again after being out of sight, on the screen.
void ParameterViewsTest::viewsLookTheSameBackInSight()
{
    QVERIFY(page->showWindow() && page->chooseBoard(2));
    QVERIFY(drawn(1, [this] { page->openPage(); }));
    QVERIFY(drawn(2, [this] { page->showTab(2); }));
    const auto shown = [this](int view) {
        QWidget *area = page->scrollArea(view);
        const QRect onWindow(area->mapTo(window.get(), QPoint()), area->size());
        return window->screen()->grabWindow(window->winId(), onWindow.x(), onWindow.y(),
                                            onWindow.width(), onWindow.height()).toImage();
    };
    // The screen shows a frame a moment after the view has drawn it.
    const QImage second = settledImage([&] { return shown(2); });
    QVERIFY(drawn(1, [this] { page->showTab(1); }));
    const QImage first = settledImage([&] { return shown(1); });
    QVERIFY(!first.isNull() && !second.isNull());

    QTest::mouseClick(page->button("pushButton_4"), Qt::LeftButton);
    QVERIFY(drawn(1, [this] { page->openPage(); }));
    QTRY_COMPARE_WITH_TIMEOUT(shown(1), first, eventTimeoutMs);
    QVERIFY(drawn(2, [this] { page->showTab(2); }));
    QTRY_COMPARE_WITH_TIMEOUT(shown(2), second, eventTimeoutMs);
    QVERIFY(!blank(first) && !blank(second));
}

void ParameterViewsTest::boardChoiceStartsAtTheTop_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("nextBoard"); // 0: none, the page opens again after an edit
    QTest::newRow("first view, another board") << 1 << 3;
    QTest::newRow("first view, the same board") << 1 << 2;
    QTest::newRow("second view, another board") << 2 << 3;
    QTest::newRow("first view, edited, no board choice") << 1 << 0;
    QTest::newRow("second view, edited, no board choice") << 2 << 0;
}

// The scroll position belongs to the lists being edited: a board choice
// starts the page at the top, an opening that keeps the edits keeps it.
void ParameterViewsTest::boardChoiceStartsAtTheTop()
{
    QFETCH(int, view);
    QFETCH(int, nextBoard);
    FixtureTree::write("chinese/VorLaMlite/setting/XYZ-HBOT-Ultimaker.gcode", firstTemplate);
    FixtureTree::write("chinese/VorLaMlite/setting/Delta-Kossel.gcode", secondTemplate);
    QVERIFY(openBoardPage());
    page->showTab(view);
    QScrollBar *bar = page->scrollArea(view)->verticalScrollBar();
    QVERIFY(page->type(view, 0, "9"));
    QTRY_VERIFY(bar->maximum() > 0);
    page->wheel(view, 2);
    QTRY_VERIFY(bar->value() > 0);
    const int scrolled = bar->value();

    prompts->messageAnswer = QMessageBox::Discard;
    if (nextBoard)
        QVERIFY(page->chooseBoard(nextBoard));
    page->openPage();
    page->showTab(view);

    QCOMPARE(bar->value(), nextBoard ? 0 : scrolled);
}

VORLA_TEST_MAIN(ParameterViewsTest)
#include "tst_parameterviews.moc"
