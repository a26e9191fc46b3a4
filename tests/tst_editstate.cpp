// One view's edit state: what storing, switching, carrying to the other
// language and reading afresh do to its lists and marks, and which values
// it finds wrong.

#include <QRegularExpression>
#include <QTest>

#include "editstate.h"
#include "templatereader.h"

namespace {

// Records 0..2: a travel in millimetres (a float with a range), a fan
// switch (an integer, off in the template), a speed (an integer).
const char chineseText[] =
    ";X轴行程（毫米，范围50～1000）\r\nM4001 S&220\r\n"
    ";风扇\r\n~M4005 I&1\r\n"
    ";速度\r\nM4010 I&30\r\n";
// The same words in another order, as the other language's template may
// have them, and a record the first lacks.
const char englishText[] =
    ";Speed\r\nM4010 I&30\r\n"
    ";X travel (mm, range 50 to 1000)\r\nM4001 S&220\r\n"
    ";Bed size\r\nM4020 S&200\r\n"
    ";Fan\r\n~M4005 I&1\r\n";

// The literals hold Chinese text in UTF-8, so they are decoded explicitly. Tests that look at the
// codec set it on the result themselves.
ParameterTemplate parsed(const char *text)
{
    ParameterTemplate read = TemplateReader::parse(QString::fromUtf8(text));
    return read;
}

// The common starting point: values 220, 1 and 30 with the heads "M4001 S", ";M4005 I" and "M4010
// I". No edit is marked yet, and the tests rely on edited and unexported being false here.
EditState freshState()
{
    EditState state;
    state.readFrom(parsed(chineseText), "/tree/zh/board.gcode");
    return state;
}

} // namespace

// QTest keeps column values by meta-type, so this list type has to be declared before addColumn()
// and QFETCH use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(QList<EditRecovery::Record>)

class EditStateTest : public QObject
{
    Q_OBJECT

private slots:
    void readFromKeepsTheTemplate();
    void store_data();
    void store();
    void storeEndsOnlyItsOwnTyping();
    void switchRecord_data();
    void switchRecord();
    void carryGoesByCommandWord();
    void carryReportsWhatFindsNoPlace();
    void takeEditsMarksThem_data();
    void takeEditsMarksThem();
    void forgetLeavesNothing();
    void problems_data();
    void problems();
    void unexportedRecords_data();
    void unexportedRecords();
};

void EditStateTest::readFromKeepsTheTemplate()
{
    EditState state;
    // Leftovers of an earlier state, set to show which of them readFrom() clears and which it
    // leaves.
    state.fieldTexts = QStringList{"9", "9", "9"};
    state.edited = true;
    ParameterTemplate read = parsed(chineseText);
    read.codec = "GB18030";
    state.readFrom(read, "/tree/zh/board.gcode");
    QCOMPARE(state.values, (QStringList{"220", "1", "30"}));
    // Only the "~" line is flagged. The same line is switched off, which its head shows by the
    // leading ";".
    QCOMPARE(state.flags, (QStringList{"false", "true", "false"}));
    QCOMPARE(state.templateValues, state.values);
    QCOMPARE(state.templateHeads, (QStringList{"M4001 S", ";M4005 I", "M4010 I"}));
    QCOMPARE(state.codec, QByteArray("GB18030"));
    QCOMPARE(state.templatePath, QString("/tree/zh/board.gcode"));
    // Fresh lists start from their placeholders; the marks are the caller's.
    QVERIFY(state.fieldTexts.isEmpty());
    // A caller that wants a clean state after reading afresh has to reset this mark itself.
    QVERIFY(state.edited);
}

// The rows separate three results: whether the text is accepted, what the lists then hold, and
// whether there is something new to export. fieldTexts may be empty, in which case storing must
// not fill it.
void EditStateTest::store_data()
{
    QTest::addColumn<QStringList>("fieldTexts");
    QTest::addColumn<bool>("unexportedBefore");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("fieldTextsAfter");
    QTest::addColumn<bool>("unexported");

    const QStringList none;
    const QStringList fresh{"220", "1", "30"};
    QTest::newRow("new value") << none << false << 0 << "500" << true
                               << QStringList{"500", "1", "30"} << none << true;
    QTest::newRow("last record") << none << false << 2 << "31" << true
                                 << QStringList{"220", "1", "31"} << none << true;
    // Finishing a field again with its text is no new edit to export.
    QTest::newRow("same value again") << none << false << 0 << "220" << true << fresh << none
                                      << false;
    // Storing an unchanged value may not clear the mark either, or an earlier edit would count as
    // exported.
    QTest::newRow("same value keeps an older edit unexported")
        << none << true << 0 << "220" << true << fresh << none << true;
    // An empty text is refused, so leaving a field blank cannot erase a value.
    QTest::newRow("empty text keeps the value") << none << false << 0 << "" << false << fresh
                                                << none << false;
    // Each value belongs to one line of the template, so a text with a line break is refused, and
    // so is one with a carriage return.
    QTest::newRow("line break") << none << false << 0 << "5\n0" << false << fresh << none << false;
    QTest::newRow("carriage return") << none << false << 1 << "5\r" << false << fresh << none
                                     << false;
    // Three records end at index 2, so 3 is the first index outside; -1 below is the one before
    // the list.
    QTest::newRow("past the last record") << none << false << 3 << "5" << false << fresh << none
                                          << false;
    QTest::newRow("before the first record") << none << false << -1 << "5" << false << fresh
                                             << none << false;
    // Typed over a value taken from a file, it is what the field shows on
    // reopening.
    QTest::newRow("over a field text") << QStringList{"221", "", "32"} << false << 2 << "40" << true
                                       << QStringList{"220", "1", "40"}
                                       << QStringList{"221", "", "40"} << true;
    // An empty entry means the field shows no text of its own. Storing fills just entry 1 and
    // leaves its neighbours 221 and 32.
    QTest::newRow("into a field without text") << QStringList{"221", "", "32"} << false << 1 << "0"
                                               << true << QStringList{"220", "0", "30"}
                                               << QStringList{"221", "0", "32"} << true;
}

void EditStateTest::store()
{
    QFETCH(QStringList, fieldTexts);
    QFETCH(bool, unexportedBefore);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(QStringList, values);
    QFETCH(QStringList, fieldTextsAfter);
    QFETCH(bool, unexported);

    EditState state = freshState();
    state.fieldTexts = fieldTexts;
    state.unexported = unexportedBefore;
    QCOMPARE(state.store(index, text), stored);
    QCOMPARE(state.values, values);
    QCOMPARE(state.fieldTexts, fieldTextsAfter);
    // edited follows acceptance, while unexported follows a real change: storing 220 over 220 sets
    // the first and not the second.
    QCOMPARE(state.edited, stored);
    QCOMPARE(state.unexported, unexported);
    // The template's own values are what the marks compare with.
    QCOMPARE(state.templateValues, (QStringList{"220", "1", "30"}));
}

// typingIndex names the field being typed into, or -1 for none. Storing another record must leave
// it alone, as the user may still be in that field.
void EditStateTest::storeEndsOnlyItsOwnTyping()
{
    EditState state = freshState();
    state.type(1, "4");
    state.store(0, "300");
    QCOMPARE(state.typingIndex, 1);
    // A refused text finishes the field too.
    state.store(1, "4\n");
    // The mark ends even though store() turned the text down; otherwise the unfinished text would
    // go on counting as an edit.
    QCOMPARE(state.typingIndex, -1);
    QCOMPARE(state.values.at(1), QString("1"));
}

// The result says whether the head really changed, and the marks follow it. An empty head in a row
// stands for a record that does not exist.
void EditStateTest::switchRecord_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("switched");
    QTest::addColumn<QString>("head");

    QTest::newRow("off record on") << 1 << true << true << "M4005 I";
    QTest::newRow("on record off") << 0 << false << true << ";M4001 S";
    // A box and a head that already agree: the head keeps its first letter.
    QTest::newRow("on record on") << 0 << true << false << "M4001 S";
    // Adding the ";" without looking would give ";;M4005 I" here, and one "+" would no longer
    // switch the record on.
    QTest::newRow("off record off") << 1 << false << false << ";M4005 I";
    QTest::newRow("last record off") << 2 << false << true << ";M4010 I";
    QTest::newRow("past the last record") << 3 << true << false << QString();
    QTest::newRow("before the first record") << -1 << true << false << QString();
}

void EditStateTest::switchRecord()
{
    QFETCH(int, record);
    QFETCH(bool, on);
    QFETCH(bool, switched);
    QFETCH(QString, head);

    EditState state = freshState();
    const QStringList before = state.texts;
    QCOMPARE(state.switchRecord(record, on), switched);
    QCOMPARE(state.edited, switched);
    QCOMPARE(state.unexported, switched);
    // Comparing the whole list with a copy that differs in one head also shows that no description
    // and no other record was touched.
    QStringList expected = before;
    if (switched)
        expected[2 * record + 1] = head;
    QCOMPARE(state.texts, expected);
    // Covers the rows where nothing was switched as well. Rows outside the list are left out,
    // since they have no head to read.
    if (!head.isEmpty())
        QCOMPARE(state.texts.at(2 * record + 1), head);
}

// The other template's order and records, the user's values and states.
void EditStateTest::carryGoesByCommandWord()
{
    EditState state = freshState();
    state.store(0, "500");
    state.store(2, "45");
    state.switchRecord(1, true);
    // Texts in the old record order, which would stand in the wrong fields after the move.
    state.fieldTexts = QStringList{"500", "", "45"};
    ParameterTemplate other = parsed(englishText);
    other.codec = "ISO-8859-1";

    // The records move by command word: the X travel goes from 0 to 1, the fan from 1 to 3 and the
    // speed from 2 to 0.
    const QStringList notCarried = state.carryTo(other, "/tree/en/board.gcode");

    // M4020 exists only in the new template. It keeps that template's 200 and is not reported,
    // because nothing of the user's is lost.
    QVERIFY2(notCarried.isEmpty(), qPrintable(notCarried.join(" | ")));
    QCOMPARE(state.values, (QStringList{"45", "500", "200", "1"}));
    // Entry 7 is the head of record 3, the fan. It was switched on before the move, so it has no
    // ";" although the new template has the line off.
    QCOMPARE(state.texts.at(7), QString("M4005 I"));
    QCOMPARE(state.texts.at(0), QString(";Speed\r\n"));
    QCOMPARE(state.flags.size(), 4);
    QCOMPARE(state.templatePath, QString("/tree/en/board.gcode"));
    QCOMPARE(state.codec, QByteArray("ISO-8859-1"));
    // The marks compare with the new template.
    QCOMPARE(state.templateValues, (QStringList{"30", "220", "200", "1"}));
    // These heads keep the ";" of the fan, so its being on still shows as a difference from the
    // template.
    QCOMPARE(state.templateHeads, (QStringList{"M4010 I", "M4001 S", "M4020 S", ";M4005 I"}));
    // Still edits, still unwritten.
    QVERIFY(state.edited);
    QVERIFY(state.unexported);
    // The fields start from the carried values as placeholders.
    QVERIFY(state.fieldTexts.isEmpty());
}

void EditStateTest::carryReportsWhatFindsNoPlace()
{
    EditState state;
    // The head "M I" has no number after its letter, so it cannot be matched with a line of the
    // other template.
    state.readFrom(parsed(";A\r\nM4001 S&1\r\n;B\r\nM4099 S&2\r\n;C\r\n~M I&3\r\n"), "/zh.gcode");
    state.store(1, "7");
    const QStringList notCarried = state.carryTo(parsed(englishText), "/en.gcode");
    // The head without a command word first, then the line of a word the
    // other template lacks.
    QCOMPARE(notCarried.size(), 2);
    // This line comes last in its template and was never edited, yet it is reported, and first.
    QCOMPARE(notCarried.at(0), QString(";M I"));
    QVERIFY2(notCarried.at(1).contains("M4099"), qPrintable(notCarried.at(1)));
    // M4001 brings its 1 along although nobody typed it, replacing the 220: carrying takes the
    // view's values, not just the edits.
    QCOMPARE(state.values, (QStringList{"30", "1", "200", "1"}));
}

void EditStateTest::takeEditsMarksThem_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("with changes") << true;
    QTest::newRow("nothing restored") << false;
}

// The lists from the applied template, the codec and marks from the fresh
// one it was applied to.
void EditStateTest::takeEditsMarksThem()
{
    QFETCH(bool, changed);
    EditState state = freshState();
    // Starts as the opposite of what is expected, so both rows show that takeEdits() sets the mark
    // and does not merely leave it.
    state.unexported = !changed;
    ParameterTemplate fresh = parsed(englishText);
    fresh.codec = "GB18030";
    ParameterTemplate applied = fresh;
    // Record 1 is the X travel here, 220 in the fresh template, so value and template value differ
    // after the call.
    applied.values[1] = "600";
    applied.codec = "UTF-8";
    state.takeEdits(applied, fresh, "/en.gcode", {"", "600", "", ""}, changed);
    QCOMPARE(state.values, (QStringList{"30", "600", "200", "1"}));
    QCOMPARE(state.templateValues, (QStringList{"30", "220", "200", "1"}));
    // The differing codecs show that the one of the template as read counts, not the one on the
    // edited copy.
    QCOMPARE(state.codec, QByteArray("GB18030"));
    QCOMPARE(state.fieldTexts, (QStringList{"", "600", "", ""}));
    QCOMPARE(state.templatePath, QString("/en.gcode"));
    QCOMPARE(state.edited, changed);
    QCOMPARE(state.unexported, changed);
}

void EditStateTest::forgetLeavesNothing()
{
    EditState state = freshState();
    state.fieldTexts = QStringList{"1", "2", "3"};
    state.forget();
    QVERIFY(state.texts.isEmpty() && state.values.isEmpty() && state.flags.isEmpty());
    QVERIFY(state.templatePath.isEmpty());
    QVERIFY(state.templateValues.isEmpty() && state.templateHeads.isEmpty());
    QVERIFY(state.fieldTexts.isEmpty());
    // Without records there are no entries, whereas a filled state gives one per record, empty
    // where the value is fine.
    QVERIFY(state.problems(true).isEmpty());
}

// An index of -1 stores nothing, so the template's own values are judged. english selects the
// language of the reasons; the template is the Chinese one in each row.
void EditStateTest::problems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QList<int>>("wrong"); // records with a reason

    QTest::newRow("template values") << -1 << QString() << true << QList<int>();
    QTest::newRow("float where an integer goes") << 2 << "1.5" << true << QList<int>{2};
    // The range 50 to 1000 comes from the record's Chinese description and applies with English
    // reasons too. Both ends belong to it: 49 is wrong, 1000 is not.
    QTest::newRow("below the range") << 0 << "49" << true << QList<int>{0};
    QTest::newRow("range end") << 0 << "1000" << true << QList<int>();
    QTest::newRow("above the range, Chinese") << 0 << "1000.5" << false << QList<int>{0};
    QTest::newRow("letters in the first record") << 0 << "abc" << false << QList<int>{0};
    // The record is off and its head starts with ";", but x is still no integer.
    QTest::newRow("switched-off head still checked") << 1 << "x" << true << QList<int>{1};
}

void EditStateTest::problems()
{
    QFETCH(int, index);
    QFETCH(QString, value);
    QFETCH(bool, english);
    QFETCH(QList<int>, wrong);

    // store() accepts letters and values out of range; only problems() judges them.
    EditState state = freshState();
    if (index >= 0)
        state.store(index, value);
    const QStringList found = state.problems(english);
    QCOMPARE(found.size(), 3);
    for (int k = 0; k < found.size(); ++k) {
        // The list keeps an entry for every record, so the position k tells which one a reason
        // belongs to.
        QCOMPARE(!found.at(k).isEmpty(), wrong.contains(k));
        // In the window's language.
        if (!found.at(k).isEmpty())
            QCOMPARE(found.at(k).contains(QRegularExpression("[\\x{4e00}-\\x{9fff}]")), !english);
    }
}

// Lists what differs from the template while something is unexported, with the field being typed
// into counted as if it were stored.
void EditStateTest::unexportedRecords_data()
{
    QTest::addColumn<int>("storedIndex"); // -1: none
    QTest::addColumn<bool>("exported");
    QTest::addColumn<int>("typingIndex"); // -1: none
    QTest::addColumn<QString>("typingText");
    QTest::addColumn<QList<EditRecovery::Record>>("records");

    const EditRecovery::Record stored{0, "M4001 S", "500", true};
    QTest::newRow("no edits") << -1 << false << -1 << QString() << QList<EditRecovery::Record>();
    QTest::newRow("stored") << 0 << false << -1 << QString() << QList<EditRecovery::Record>{stored};
    // 500 still differs from the template's 220, but the export has cleared the mark, so nothing
    // is listed.
    QTest::newRow("stored and exported") << 0 << true << -1 << QString()
                                         << QList<EditRecovery::Record>();
    // A field being typed into counts as it will once finished.
    QTest::newRow("typing") << -1 << false << 2 << "45" << QList<EditRecovery::Record>{
        {2, "M4010 I", "45", true}};
    // The new typing makes the view unexported again, and then all its differences are listed, the
    // exported 500 included.
    QTest::newRow("typing after an export") << 0 << true << 2 << "45"
                                            << QList<EditRecovery::Record>{
                                                   stored, {2, "M4010 I", "45", true}};
    // Typed text passes the same rules as in store(): a line break, an empty text or an index past
    // the lists adds nothing.
    QTest::newRow("typing a line break") << -1 << false << 2 << "4\n5"
                                         << QList<EditRecovery::Record>();
    QTest::newRow("typing an empty field") << -1 << false << 2 << ""
                                           << QList<EditRecovery::Record>();
    QTest::newRow("typing past the lists") << -1 << false << 3 << "1"
                                           << QList<EditRecovery::Record>();
}

void EditStateTest::unexportedRecords()
{
    QFETCH(int, storedIndex);
    QFETCH(bool, exported);
    QFETCH(int, typingIndex);
    QFETCH(QString, typingText);
    QFETCH(QList<EditRecovery::Record>, records);

    EditState state = freshState();
    if (storedIndex >= 0)
        state.store(storedIndex, "500");
    // Stands for an export. It has to come after store(), which sets the mark.
    if (exported)
        state.unexported = false;
    if (typingIndex >= 0)
        state.type(typingIndex, typingText);
    QCOMPARE(state.unexportedRecords(), records);
    // Counting the field typed into leaves the stored values alone.
    QCOMPARE(state.values.at(2), QString("30"));
}

// No application object is created, so the tests here must do without an event loop and widgets.
QTEST_APPLESS_MAIN(EditStateTest)
#include "tst_editstate.moc"
