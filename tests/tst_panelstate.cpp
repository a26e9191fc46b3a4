// The selector panel's five flags and what each event does to them, written
// as the lists that are open before and after.
#include <QTest>

#include "panelstate.h"

using List = PanelState::List;

namespace {

// Ties the word used in the test tables to the enum value passed to click() and to the flag that
// stores the list's state, so rows can be written as plain strings.
struct Named
{
    const char *name;
    List list;
    // True means closed, so withOpen() and openLists() both negate it.
    bool PanelState::*closed;
};

// The order here is the order openLists() writes names in, so an expected string must follow it:
// "board firmware" can match, "firmware board" can't.
const Named lists[] = {
    {"board", List::board, &PanelState::boardClosed},
    {"language", List::language, &PanelState::languageClosed},
    {"firmware", List::firmware, &PanelState::firmwareClosed},
    {"screenUi", List::screenUi, &PanelState::screenUiClosed},
    {"modules", List::modules, &PanelState::modulesClosed},
};

// "board firmware": those two open, the rest closed.
PanelState withOpen(const QString &open)
{
    PanelState state;
    // An empty string gives no names, which leaves all five flags closed. The order of the words
    // doesn't matter here, and a word that is not in the table is ignored.
    const QStringList names = open.split(' ', Qt::SkipEmptyParts);
    for (const Named &n : lists)
        state.*n.closed = !names.contains(n.name);
    return state;
}

QString openLists(const PanelState &state)
{
    QStringList names;
    for (const Named &n : lists) {
        if (!(state.*n.closed))
            names << n.name;
    }
    return names.join(' ');
}

// Returns nullptr for an unknown name. The tests dereference the result directly, so a list name
// in a data row must be spelled as in the table.
const Named *named(const QString &name)
{
    for (const Named &n : lists) {
        if (name == n.name)
            return &n;
    }
    return nullptr;
}

} // namespace

class TestPanelState : public QObject
{
    Q_OBJECT

private slots:
    void startsClosed();
    void events_data();
    void events();
    void sideListOfAPosition_data();
    void sideListOfAPosition();
};

void TestPanelState::startsClosed()
{
    // Joining no names gives an empty string, so this passes only if a default-constructed state
    // has all five flags set to closed.
    QCOMPARE(openLists(PanelState()), QString());
}

// An event is a list's name (a click on its button), "closeAll" or
// "closeAllButFirmware". opens: what the click returns.
void TestPanelState::events_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("opens");

    QTest::newRow("board opens") << "" << "board" << "board" << true;
    QTest::newRow("board closes") << "board" << "board" << "" << false;
    QTest::newRow("language replaces board") << "board" << "language" << "language" << true;
    QTest::newRow("board replaces a side list but firmware")
        << "screenUi" << "board" << "board" << true;
    // Unlike screenUi in the row above, an open firmware list keeps its flag when board opens, so
    // two names remain.
    QTest::newRow("board leaves firmware marked open")
        << "firmware" << "board" << "board firmware" << true;
    QTest::newRow("language leaves firmware marked open")
        << "firmware" << "language" << "language firmware" << true;
    // The click goes by the list's own flag: firmware is already open, so it closes and board
    // stays as it was.
    QTest::newRow("firmware under the board list closes")
        << "board firmware" << "firmware" << "board" << false;
    QTest::newRow("firmware opens") << "" << "firmware" << "firmware" << true;
    QTest::newRow("screen UI replaces firmware") << "firmware" << "screenUi" << "screenUi" << true;
    QTest::newRow("modules replaces board and firmware")
        << "board firmware" << "modules" << "modules" << true;
    QTest::newRow("modules closes") << "modules" << "modules" << "" << false;
    QTest::newRow("a closing click leaves the others")
        << "language firmware" << "language" << "firmware" << false;
    QTest::newRow("close all") << "language firmware" << "closeAll" << "" << false;
    QTest::newRow("close all of a side list") << "modules" << "closeAll" << "" << false;
    QTest::newRow("introduction keeps firmware")
        << "board firmware" << "closeAllButFirmware" << "firmware" << false;
    QTest::newRow("introduction closes screen UI")
        << "screenUi" << "closeAllButFirmware" << "" << false;
}

void TestPanelState::events()
{
    QFETCH(QString, before);
    QFETCH(QString, event);
    QFETCH(QString, after);
    QFETCH(bool, opens);

    PanelState state = withOpen(before);
    // Stays false for the two closeAll events, which is why their rows expect false in the opens
    // column.
    bool opened = false;
    if (event == "closeAll")
        state.closeAll();
    else if (event == "closeAllButFirmware")
        state.closeAllButFirmware();
    else
        opened = state.click(named(event)->list);
    // Compares all five flags at once, so a list that wrongly stays open or closes fails the row
    // too.
    QCOMPARE(openLists(state), after);
    QCOMPARE(opened, opens);
}

// The top-bar lists never answer for a position.
void TestPanelState::sideListOfAPosition_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("sideList");

    QTest::newRow("none") << "" << "";
    QTest::newRow("board") << "board" << "";
    QTest::newRow("language") << "language" << "";
    QTest::newRow("firmware") << "firmware" << "firmware";
    QTest::newRow("firmware under the board list") << "board firmware" << "firmware";
    QTest::newRow("screen UI") << "screenUi" << "screenUi";
    QTest::newRow("modules") << "modules" << "modules";
}

void TestPanelState::sideListOfAPosition()
{
    QFETCH(QString, open);
    QFETCH(QString, sideList);

    const std::optional<List> list = withOpen(open).openSideList();
    // A mismatch returns from the test here, so below a present value implies a non-empty sideList
    // and named() is not asked for "".
    QCOMPARE(list.has_value(), !sideList.isEmpty());
    if (list)
        QCOMPARE(*list, named(sideList)->list);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestPanelState)
#include "tst_panelstate.moc"
