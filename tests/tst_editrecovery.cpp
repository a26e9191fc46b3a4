// The recovery file of the unexported edits as data: what of a view goes
// into it, the text it is written as, and how it is put back into a
// template read afresh, including a template that changed since and a file
// that was damaged or cut short.

#include <QTest>

#include "editrecovery.h"
#include "templatereader.h"

using EditRecovery::Record;
using EditRecovery::ViewEdits;

namespace {

// Record 1 and 3 are optional (switched off by "~").
const QString firstTemplate = ";kinematics\nM4100 T&0\n;sensor\n~M4800 I&0\n"
                              ";X steps\nM4201 S&80.0\n;probe\n~M4701 T&3\n";
// The second view has two records, not four, and nothing follows the "&" in its last line, so
// typing into a record without a template value is covered too.
const QString secondTemplate = ";radius\nM4601 S&105.0\n;end\nM4999&\n";

// A view as the page holds it after edits: "k=text" types text into record
// k, "k+" switches record k on, "k-" off.
struct EditedView
{
    // read stays as parsed; edited() changes only the copies in texts and values, and the edits
    // are found by comparing these with it.
    ParameterTemplate read;
    QStringList texts;
    QStringList values;
};

// Applies the edits in order, so the last one for a record decides: "2=9" then "2=80.0" ends at
// 80.0. The record number is a single digit and must exist in the template, since it indexes the
// lists unchecked.
EditedView edited(const QString &templateText, const QStringList &edits)
{
    EditedView view;
    view.read = TemplateReader::parse(templateText);
    view.texts = view.read.texts;
    view.values = view.read.values;
    for (const QString &edit : edits) {
        const int record = edit.left(1).toInt();
        // texts alternates description and command head, so record k has its head at 2k + 1. For
        // "3+" that is texts[7], which goes from ";M4701 T" to "M4701 T". The leading ";" means
        // switched off, and testing for it keeps a repeated "+" or "-" from removing or adding a
        // second character.
        QString &head = view.texts[2 * record + 1];
        if (edit.mid(1, 1) == "=")
            view.values[record] = edit.mid(2);
        else if (edit.mid(1) == "+" && head.startsWith(';'))
            head = head.mid(1);
        else if (edit.mid(1) == "-" && !head.startsWith(';'))
            head = ';' + head;
    }
    return view;
}

// Picks the odd entries, one head per record in record order, so that entry k goes with values[k].
QStringList heads(const QStringList &texts)
{
    QStringList result;
    for (int k = 1; k < texts.size(); k += 2)
        result << texts.at(k);
    return result;
}

// Lets changedRecords() choose the records by comparing the view's present heads and values with
// those of the template as read. The tab is the caller's choice, and roundTrip() later finds the
// matching template by it.
ViewEdits viewEdits(const EditedView &view, int board, int tab, bool english)
{
    ViewEdits edits;
    edits.board = board;
    edits.tab = tab;
    edits.english = english;
    // The Chinese letters in the path make the round trip cover non-ASCII text outside the typed
    // values as well.
    edits.templatePath = QString("/opt/客户端/data/vorla/%1/t%2.gcode")
                                 .arg(english ? "english" : "chinese")
                                 .arg(tab);
    edits.recordCount = view.read.values.size();
    edits.records = EditRecovery::changedRecords(view.texts, view.values, view.read.values,
                                                 heads(view.read.texts));
    return edits;
}

} // namespace

class EditRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void onlyWhatDiffersGoesIn_data();
    void onlyWhatDiffersGoesIn();
    void templateChangedSince_data();
    void templateChangedSince();
    void damagedFile_data();
    void damagedFile();
    void recordsOutsideTheTemplateAreSkipped();
};

void EditRecoveryTest::roundTrip_data()
{
    QTest::addColumn<QStringList>("firstEdits");
    QTest::addColumn<QStringList>("secondEdits");
    QTest::addColumn<bool>("secondEnglish");
    QTest::newRow("a typed value") << QStringList{"2=160.25"} << QStringList() << false;
    // Typed text is kept without being judged: the letters, the decimal comma and the blanks
    // around the 7 must come back character for character.
    QTest::newRow("texts that are no valid values")
        << QStringList{"0=abc", "2=1,5", "3= 7 "} << QStringList() << false;
    QTest::newRow("Chinese letters and quotes")
        << QStringList{"2=七点\"五\\"} << QStringList() << false;
    // Record 3 ends as the template has it, which leaves record 1 as the only change.
    QTest::newRow("switched on and off")
        << QStringList{"1+", "3+", "3-"} << QStringList() << false;
    QTest::newRow("typed into a switched-on record") << QStringList{"1+", "1=9"} << QStringList()
                                                     << false;
    QTest::newRow("two views of two languages")
        << QStringList{"0=1", "3+"} << QStringList{"0=98.5", "1=x"} << true;
}

// What goes into the file and comes back gives the view the user left,
// and the fields that were typed into start with the typed text.
void EditRecoveryTest::roundTrip()
{
    QFETCH(QStringList, firstEdits);
    QFETCH(QStringList, secondEdits);
    QFETCH(bool, secondEnglish);
    const EditedView first = edited(firstTemplate, firstEdits);
    const EditedView second = edited(secondTemplate, secondEdits);
    // Tab 0 goes with firstTemplate and tab 1 with secondTemplate; the loop below relies on this
    // to pick the expected view and the template to fit into.
    QList<ViewEdits> written{viewEdits(first, 2, 0, false)};
    if (!secondEdits.isEmpty())
        written << viewEdits(second, 2, 1, secondEnglish);

    const EditRecovery::Contents contents = EditRecovery::read(EditRecovery::write(written));

    QVERIFY(!contents.damaged);
    QCOMPARE(contents.views, written);
    for (const ViewEdits &view : contents.views) {
        const EditedView &was = view.tab == 0 ? first : second;
        const EditRecovery::Fitted fitted =
            EditRecovery::fit(view, TemplateReader::parse(view.tab == 0 ? firstTemplate
                                                                        : secondTemplate));
        QVERIFY(!fitted.templateChanged);
        QCOMPARE(fitted.skipped, QList<Record>());
        QCOMPARE(fitted.applied.texts, was.texts);
        QCOMPARE(fitted.applied.values, was.values);
        QCOMPARE(fitted.applied.flags, was.read.flags);
        // A record that was only switched gets no field text. "2=160.25" gives "160.25" at entry 2
        // and empty strings elsewhere.
        for (int k = 0; k < was.values.size(); ++k)
            QCOMPARE(fitted.fieldTexts.at(k),
                     was.values.at(k) == was.read.values.at(k) ? QString() : was.values.at(k));
    }
}

void EditRecoveryTest::onlyWhatDiffersGoesIn_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QList<int>>("records");
    QTest::newRow("nothing edited") << QStringList() << QList<int>();
    // The end state counts, not the typing: 80.0 is again the template's text, so the record stays
    // out.
    QTest::newRow("typed back to the template's value") << QStringList{"2=9", "2=80.0"}
                                                        << QList<int>();
    QTest::newRow("switched on and off again") << QStringList{"1+", "1-"} << QList<int>();
    QTest::newRow("one typed, one switched") << QStringList{"0=1", "3+"} << QList<int>{0, 3};
}

void EditRecoveryTest::onlyWhatDiffersGoesIn()
{
    QFETCH(QStringList, edits);
    QFETCH(QList<int>, records);
    const ViewEdits view = viewEdits(edited(firstTemplate, edits), 2, 0, false);
    QList<int> found;
    for (const Record &record : view.records)
        found << record.index;
    QCOMPARE(found, records);
}

void EditRecoveryTest::templateChangedSince_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<bool>("templateChanged");
    QTest::addColumn<QList<int>>("restored");
    // The edits: record 0 typed "1", record 1 switched on, record 2 typed
    // "x", record 3 typed "5" and left off.
    QTest::newRow("unchanged") << firstTemplate << false << QList<int>{0, 1, 2, 3};
    // Five records against the stored four count as a changed template, and nothing is restored,
    // although records 0 to 3 read as before.
    QTest::newRow("a record more")
        << firstTemplate + ";added\nM5000 S&1\n" << true << QList<int>();
    QTest::newRow("a record fewer")
        << QString(firstTemplate).replace(";probe\n~M4701 T&3\n", "") << true << QList<int>();
    // While the count is the same, a different head costs only its own record and templateChanged
    // stays false.
    QTest::newRow("a head renamed")
        << QString(firstTemplate).replace("M4201 S", "M4202 S") << false << QList<int>{0, 1, 3};
    // Record 3 was edited as a switched-off line. Without "~" its head no longer starts with ";",
    // so the typed 5 is skipped.
    QTest::newRow("an optional line made fixed")
        << QString(firstTemplate).replace("~M4701", "M4701") << false << QList<int>{0, 1, 2};
    // A new template value does not stand in the way: record 0 gets the typed 1 in place of the 2.
    QTest::newRow("another value in the template")
        << QString(firstTemplate).replace("T&0", "T&2") << false << QList<int>{0, 1, 2, 3};
}

// Only what still fits its record is taken; the rest is named as skipped.
void EditRecoveryTest::templateChangedSince()
{
    QFETCH(QString, now);
    QFETCH(bool, templateChanged);
    QFETCH(QList<int>, restored);
    const ViewEdits view = viewEdits(edited(firstTemplate, {"0=1", "1+", "2=x", "3=5"}), 2, 0, false);
    const ParameterTemplate fresh = TemplateReader::parse(now);

    const EditRecovery::Fitted fitted = EditRecovery::fit(view, fresh);

    QCOMPARE(fitted.templateChanged, templateChanged);
    QCOMPARE(fitted.restored, restored);
    // No stored record may vanish unreported. With the renamed head, three restored and one
    // skipped make up the four.
    QCOMPARE(fitted.restored.size() + fitted.skipped.size(), view.records.size());
    for (int k = 0; k < fresh.values.size(); ++k) {
        const bool taken = restored.contains(k);
        // Record 1 was only switched, so its value is the fresh template's in either case. For a
        // fifth record value(4) gives an empty string, which goes unused because nothing is
        // restored in that row.
        const QString typed = QStringList{"1", fresh.values.at(1), "x", "5"}.value(k);
        QCOMPARE(fitted.applied.values.at(k), taken ? typed : fresh.values.at(k));
        const QString head = fresh.texts.at(2 * k + 1);
        QCOMPARE(fitted.applied.texts.at(2 * k + 1),
                 taken && k == 1 ? head.mid(1) : head);
    }
}

void EditRecoveryTest::damagedFile_data()
{
    const EditedView first = edited(firstTemplate, {"0=1", "3+"});
    const EditedView second = edited(secondTemplate, {"0=98.5"});
    const QByteArray whole = EditRecovery::write(
        {viewEdits(first, 2, 0, false), viewEdits(second, 2, 1, false)});
    // Replaces every match and depends on the spacing write() puts after the colons. If that
    // changed, nothing would be replaced, and damagedFile() would fail because the file reads as
    // undamaged.
    const auto replaced = [&whole](const QByteArray &from, const QByteArray &to) {
        QByteArray bytes = whole;
        return bytes.replace(from, to);
    };

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("views");
    QTest::addColumn<int>("firstViewRecords");
    QTest::newRow("empty") << QByteArray() << 0 << 0;
    QTest::newRow("not this format") << QByteArray("{\"views\": []}") << 0 << 0;
    QTest::newRow("not JSON") << QByteArray("M4100 T1\r\n") << 0 << 0;
    for (int cut : {1, 2, 3, 4})
        QTest::addRow("cut short at %d/5", cut) << whole.left(whole.size() * cut / 5) << 0 << 0;
    // Two bytes go, because JSON that ends in a line break is still complete without its last
    // byte.
    QTest::newRow("last byte lost") << whole.chopped(2) << 0 << 0;
    QTest::newRow("from a newer client")
        << replaced("\"version\": 1", "\"version\": 2") << 0 << 0;
    // A bad view is dropped alone; the first one stays with its records 0 and 3.
    QTest::newRow("a tab that does not exist") << replaced("\"tab\": 1", "\"tab\": 7") << 1 << 2;
    // Both views are Chinese, so the replacement spoils both and none is left.
    QTest::newRow("an unknown language")
        << replaced("\"language\": \"chinese\"", "\"language\": \"klingon\"") << 0 << 0;
    // The template's four records end at index 3. Only the record is dropped, and its view stays
    // with record 0.
    QTest::newRow("a record beyond the template")
        << replaced("\"record\": 3", "\"record\": 4") << 2 << 1;
    QTest::newRow("a value that is no text")
        << replaced("\"value\": \"1\"", "\"value\": 1") << 2 << 1;
    // Both entries now name the same board, tab and language. Two records in the remaining view
    // show that the earlier entry is kept, since the later one has a single record.
    QTest::newRow("the same view twice") << replaced("\"tab\": 1", "\"tab\": 0") << 1 << 2;
}

// Nothing that does not make sense is taken, and the file says so; what
// does make sense is kept.
void EditRecoveryTest::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, views);
    QFETCH(int, firstViewRecords);

    const EditRecovery::Contents contents = EditRecovery::read(bytes);

    QVERIFY(contents.damaged);
    QCOMPARE(contents.views.size(), views);
    if (views > 0)
        QCOMPARE(contents.views.first().records.size(), firstViewRecords);
}

// Edits that did not come through read() are bounded by the template too.
void EditRecoveryTest::recordsOutsideTheTemplateAreSkipped()
{
    ViewEdits view = viewEdits(edited(firstTemplate, {"0=1"}), 2, 0, false);
    // Index 4 is one past the last of the four records and -1 lies before the first; both have to
    // be skipped without touching the lists.
    view.records << Record{4, "M9 S", "1", true} << Record{-1, "M9 S", "1", true};

    const EditRecovery::Fitted fitted =
        EditRecovery::fit(view, TemplateReader::parse(firstTemplate));

    QCOMPARE(fitted.restored, QList<int>{0});
    QCOMPARE(fitted.skipped.size(), 2);
}

QTEST_APPLESS_MAIN(EditRecoveryTest)
#include "tst_editrecovery.moc"
