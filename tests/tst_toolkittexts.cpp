// The toolkit's own texts in the real dialogs the client opens (standard
// buttons, the save dialog's labels and its replace question) follow the
// interface language, from the start and across switches.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>

#include "parameterpagedriver.h"
#include "testsupport.h"
#include "toolkittexts.h"

namespace {

// The Debian package of the toolkit's translations puts it there.
const char chineseFile[] = "/qtbase_zh_CN.qm";

bool hasHan(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}

// The texts that are in the wrong language: for Chinese those without a
// Chinese character, for English those with one.
QStringList wrongLanguage(const QStringList &texts, bool english)
{
    QStringList wrong;
    for (const QString &text : texts) {
        if (text.isEmpty() || hasHan(text) == english)
            wrong << (text.isEmpty() ? QString("(empty)") : text);
    }
    return wrong;
}

QStringList buttonTexts(const QList<QAbstractButton *> &buttons)
{
    QStringList texts;
    for (const QAbstractButton *button : buttons)
        texts << button->text();
    return texts;
}

// What a real modal box showed.
struct BoxLook
{
    bool opened = false;
    QString text;
    QStringList buttons;
};

BoxLook lookOf(const QMessageBox &box)
{
    return {true, box.text(), buttonTexts(box.buttons())};
}

// Calls handler with the next message box that opens; a file dialog still
// open beneath it may be the modal widget for a moment before.
void answerNextBox(const std::function<void(QMessageBox *)> &handler)
{
    answerNextModal([handler](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            handler(box);
        else
            answerNextBox(handler);
    });
}

// Clicks a button of a shown dialog once it takes clicks.
bool press(QWidget *dialog, QAbstractButton *button)
{
    if (!button || !QTest::qWaitForWindowExposed(dialog)
        || !QTest::qWaitFor([button] { return button->isEnabled(); }))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace

class ToolkitTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restoreQuestion_data();
    void restoreQuestion();
    void saveDialog_data();
    void saveDialog();
    void missingTranslationKeepsEnglish();

private:
    void languages_data();
    bool start(const QList<bool> &switches);

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ParameterPageDriver> page;
};

void ToolkitTextsTest::initTestCase()
{
    if (!QFile::exists(ToolkitTexts::systemFolder() + chineseFile))
        QSKIP("the toolkit's Chinese translation is not installed (package qttranslations5-l10n)");
    FixtureTree::useSample();
}

void ToolkitTextsTest::init()
{
    window.reset(new MainWindow);
    page.reset(new ParameterPageDriver(*window));
}

void ToolkitTextsTest::cleanup()
{
    page.reset();
    window.reset();
}

// The languages chosen one after the other after the start.
void ToolkitTextsTest::languages_data()
{
    QTest::addColumn<QList<bool>>("switches");
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese from the start") << QList<bool>() << false;
    QTest::newRow("switched to English") << QList<bool>{true} << true;
    QTest::newRow("back to Chinese") << QList<bool>{true, false} << false;
    QTest::newRow("English again") << QList<bool>{true, false, true} << true;
}

// The languages, then VorLa M's parameters page, whose second tab has a
// padded title.
bool ToolkitTextsTest::start(const QList<bool> &switches)
{
    if (!page->showWindow())
        return false;
    for (const bool english : switches) {
        if (!page->chooseLanguage(english))
            return false;
    }
    if (!page->chooseBoard(2))
        return false;
    page->openPage();
    return page->view(2)->status() == QQuickWidget::Ready;
}

void ToolkitTextsTest::restoreQuestion_data()
{
    languages_data();
}

// The question names the tab without its padding; its Discard and Cancel
// speak the language.
void ToolkitTextsTest::restoreQuestion()
{
    QFETCH(QList<bool>, switches);
    QFETCH(bool, english);
    QVERIFY(start(switches));
    page->showTab(2);
    QVERIFY(page->type(2, 0, "31"));

    auto seen = std::make_shared<BoxLook>();
    answerNextBox([seen](QMessageBox *box) {
        *seen = lookOf(*box);
        press(box, box->button(QMessageBox::Cancel));
    });
    QTest::mouseClick(window->findChild<QPushButton *>("restoreButton_2"), Qt::LeftButton);

    QVERIFY(seen->opened);
    QCOMPARE(seen->text,
             english ? QString("Give up the changes in Delta/Kossel and restore the template's values?")
                     : QString::fromUtf8("放弃 Delta及Kossel 中的修改，恢复模板的值吗？"));
    QCOMPARE(seen->buttons.size(), 2);
    const QStringList wrong = wrongLanguage(seen->buttons, english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(" | ")));
    QVERIFY(page->probe.parameterView(1).edited);
}

void ToolkitTextsTest::saveDialog_data()
{
    languages_data();
}

// The save dialog's labels and buttons, and the replace question it asks
// itself about a file that is there; No keeps the file.
void ToolkitTextsTest::saveDialog()
{
    QFETCH(QList<bool>, switches);
    QFETCH(bool, english);
    QVERIFY(start(switches));
    QTemporaryDir outDir;
    QVERIFY(outDir.isValid());
    const QString existing = outDir.filePath("machine.gcode");
    QVERIFY(writeFileBytes(existing, "earlier\r\n"));

    auto labels = std::make_shared<QStringList>();
    auto question = std::make_shared<BoxLook>();
    auto failed = std::make_shared<QString>();
    answerNextModal([=](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            *failed = "not a file dialog";
            return;
        }
        for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            auto *label = dialog->findChild<QLabel *>(name);
            *labels << (label ? label->text() : QString());
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
        if (buttons)
            *labels << buttonTexts(buttons->buttons());
        auto *field = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (!buttons || !field) {
            *failed = "the dialog lacks its buttons or its name field";
            dialog->reject();
            return;
        }
        field->setText(existing);
        answerNextBox([question](QMessageBox *box) {
            *question = lookOf(*box);
            press(box, box->button(QMessageBox::No));
        });
        if (!press(dialog, buttons->button(QDialogButtonBox::Save)))
            *failed = "the save button took no click";
        dialog->reject();
    });
    page->clickArrow(2);

    QVERIFY2(failed->isEmpty(), qPrintable(*failed));
    QCOMPARE(labels->size(), 5);
    QStringList wrong = wrongLanguage(*labels, english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(" | ")));
    QVERIFY(question->opened);
    QVERIFY2(question->text.contains("machine.gcode"), qPrintable(question->text));
    wrong = wrongLanguage(QStringList(question->buttons) << question->text, english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(" | ")));
    QCOMPARE(readFileBytes(existing), QByteArray("earlier\r\n"));
}

// Without the file the dialogs keep the toolkit's English; with it back they
// speak Chinese again.
void ToolkitTextsTest::missingTranslationKeepsEnglish()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const auto buttons = [] {
        const QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No);
        return buttonTexts(box.buttons());
    };
    QVERIFY(!ToolkitTexts::use(false, empty.path()));
    QStringList wrong = wrongLanguage(buttons(), true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(" | ")));
    QVERIFY(ToolkitTexts::use(false));
    wrong = wrongLanguage(buttons(), false);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(" | ")));
}

VORLA_TEST_MAIN(ToolkitTextsTest)
#include "tst_toolkittexts.moc"
