#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QApplication>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

#include <functional>

#include "clientmain.h"
#include "filesupport.h"
#include "prompts.h"
#include "removabledrives.h"

// A test main for tests that show widgets: the application gets the
// client's toolkit settings before it exists, and the widgets its fonts and
// colours.
#define VORLA_TEST_MAIN(TestObject)                                                                \
    int main(int argc, char *argv[])                                                              \
    {                                                                                              \
        VORLA_TEST_APPLICATION(app);                                                               \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The same for a test that runs itself again on desktops of its own (see
// owndesktop.h): there, with the variable set, it runs OnDesktop instead.
#define VORLA_TEST_MAIN_ON_DESKTOPS(TestObject, variable, OnDesktop)                              \
    int main(int argc, char *argv[])                                                              \
    {                                                                                              \
        VORLA_TEST_APPLICATION(app);                                                               \
        if (qEnvironmentVariableIsSet(variable)) {                                                 \
            OnDesktop test;                                                                        \
            return QTest::qExec(&test, argc, argv);                                                \
        }                                                                                          \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

#define VORLA_TEST_APPLICATION(app)                                                                \
    useOwnDataFolder();                                                                            \
    setToolkitAttributes();                                                                        \
    QApplication app(argc, argv);                                                                  \
    installFontSubstitutes();                                                                      \
    installLegibleColours();                                                                       \
    QTEST_SET_MAIN_SOURCE_PATH

// The user's data folder (XDG_DATA_HOME), where the client keeps its
// unexported edits, is a temporary folder of this test run, shared with the
// programs it starts: no test reads or leaves a file in the real home.
void useOwnDataFolder();



// A save dialog starts on the only drive mounted. Run through isolated.sh as
// root, a test sees no drive of the machine; otherwise a test whose dialogs
// would start on the user's stick skips instead of writing onto it.
#define SKIP_WHILE_DRIVES_MOUNTED()                                                                \
    do {                                                                                           \
        if (!RemovableDrives::mounted().isEmpty())                                                 \
            QSKIP("a removable drive is mounted here (as root the tests hide it)");                \
    } while (false)

// One modal prompt the client asked for.
struct PromptCall
{
    enum Kind { Message, Choice, OpenFile, SaveFile };
    Kind kind = Message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;   // message title or dialog caption
    QString text;    // message text
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString dir;     // file dialog start directory
    QString filter;  // file dialog filter
    QString defaultSuffix; // save dialog
    QStringList buttonTexts; // a message box with the caller's button texts
};

// Answers every prompt without a person and records what was asked. Installed
// for its lifetime. File dialogs take their answers from fileAnswers in order
// (an empty string, or no answer left, means cancel).
class RecordingPrompts : public Prompts
{
public:
    RecordingPrompts();
    ~RecordingPrompts() override;

    QMessageBox::StandardButton
    message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) override;
    // Recorded as a Choice with the texts in buttonTexts; choiceAnswer answers.
    QMessageBox::StandardButton
    labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text, const LabelledButtons &buttons,
                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter, const QString &defaultSuffix = QString()) override;

    // Returns the calls so far and forgets them.
    QList<PromptCall> take();

    QList<PromptCall> calls;
    QStringList fileAnswers;
    // NoButton answers a message box with its first button.
    QMessageBox::StandardButton messageAnswer = QMessageBox::NoButton;
    // NoButton answers a choice with its first button.
    QMessageBox::StandardButton choiceAnswer = QMessageBox::NoButton;
    // Runs while a prompt is open, e.g. to change files behind the dialog.
    std::function<void(const PromptCall &)> whileOpen;

private:
    QString answerFile(const PromptCall &call);
};

// The same, but questions with the caller's button texts are the real
// message box, for a test to answer by key.
class RealChoicePrompts : public RecordingPrompts
{
public:
    QMessageBox::StandardButton
    labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                    const QString &text, const LabelledButtons &buttons,
                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) override;
};

// Calls handler with the next modal widget that opens (a real message box or
// dialog) from inside its event loop, e.g. to read it and click a button.
void answerNextModal(const std::function<void(QWidget *)> &handler, int timeoutMs = 20000);

// Key presses for what a keyboard types, an input-method commit for the
// rest (Chinese text reaches a field that way).
void typeText(QWidget *field, const QString &text);

// One colour only: nothing is drawn there. Two grabs that agree prove
// nothing when both are blank.
bool blank(const QImage &image);
// What grab gives once the drawing has come to rest: the same image on
// three grabs in a row, a short while apart, so that an animation has ended
// and a late frame has arrived. A null image when it never rests.
QImage settledImage(const std::function<QImage()> &grab, int timeoutMs = eventTimeoutMs);


// The data tree beside the running test executable: appDir + "/data".
namespace FixtureTree {
QString root();
// Removes the tree (a link to the sample tree is unlinked, never followed).
void clear();
// Makes the tree a link to the repository's sample tree, for reading only.
void useSample();
// Writes a file under appDir + "/data/vorla/" (folders are created).
void write(const QString &relativePath, const QByteArray &bytes);
} // namespace FixtureTree

#endif // TESTSUPPORT_H
