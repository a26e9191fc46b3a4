/*
 * Support code for tests that drive widgets: it gives the process a throwaway data folder, answers
 * prompts, waits for drawing to rest, feeds text to fields and builds the data tree. A recorded
 * prompt is first appended to the calls, then shown to whileOpen, and only then answered, so the
 * hook can still set the answer of the very prompt it is called for. Waiting is done by polling
 * while events keep running, so the drawing or dialog waited for can make progress.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTimer>

void useOwnDataFolder()
{
    // Static so that the folder lasts until the program exits; a plain local would be deleted on
    // return while XDG_DATA_HOME still named it.
    static QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder for the user's data");
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
}

RecordingPrompts::RecordingPrompts()
{
    Prompts::install(this);
}

// A replacement made before this one goes stays installed.
RecordingPrompts::~RecordingPrompts()
{
    if (Prompts::current() == this)
        Prompts::install(nullptr);
}

QMessageBox::StandardButton RecordingPrompts::message(QWidget *, QMessageBox::Icon icon,
                                                      const QString &title, const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    PromptCall call;
    call.kind = PromptCall::Message;
    call.icon = icon;
    call.title = title;
    call.text = text;
    call.buttons = buttons;
    call.defaultButton = defaultButton;
    calls.append(call);
    // The hook gets the local record, not the list's element, so it may call take() without
    // invalidating its argument.
    if (whileOpen)
        whileOpen(call);
    if (messageAnswer != QMessageBox::NoButton)
        return messageAnswer;
    // Here the first button is the one with the lowest flag value, whatever the default: Yes | No
    // gives Yes, as 0x4000 lies below 0x10000.
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = static_cast<QMessageBox::StandardButton>(1u << bit);
        if (buttons & button)
            return button;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton RecordingPrompts::labelledMessage(QWidget *, QMessageBox::Icon icon,
                                                              const QString &title,
                                                              const QString &text,
                                                              const LabelledButtons &buttons,
                                                              QMessageBox::StandardButton defaultButton)
{
    PromptCall call;
    call.kind = PromptCall::Choice;
    call.icon = icon;
    call.title = title;
    call.text = text;
    call.defaultButton = defaultButton;
    for (const auto &button : buttons) {
        call.buttons |= button.first;
        call.buttonTexts << button.second;
    }
    calls.append(call);
    if (whileOpen)
        whileOpen(call);
    // The empty check guards first() below; without buttons the answer is NoButton. First here
    // means the caller's order, not the flag value as in message().
    if (choiceAnswer != QMessageBox::NoButton || buttons.isEmpty())
        return choiceAnswer;
    return buttons.first().first;
}

QMessageBox::StandardButton RealChoicePrompts::labelledMessage(
        QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
        const LabelledButtons &buttons, QMessageBox::StandardButton defaultButton)
{
    // The qualified call skips the recording override, so such a question reaches neither calls
    // nor whileOpen.
    return Prompts::labelledMessage(parent, icon, title, text, buttons, defaultButton);
}

QString RecordingPrompts::openFileName(QWidget *, const QString &caption, const QString &dir,
                                       const QString &filter)
{
    PromptCall call;
    call.kind = PromptCall::OpenFile;
    call.title = caption;
    call.dir = dir;
    call.filter = filter;
    return answerFile(call);
}

QString RecordingPrompts::saveFileName(QWidget *, const QString &caption, const QString &dir,
                                       const QString &filter, const QString &defaultSuffix)
{
    PromptCall call;
    call.kind = PromptCall::SaveFile;
    call.title = caption;
    call.dir = dir;
    call.filter = filter;
    call.defaultSuffix = defaultSuffix;
    return answerFile(call);
}

QString RecordingPrompts::answerFile(const PromptCall &call)
{
    calls.append(call);
    if (whileOpen)
        whileOpen(call);
    // Each prompt uses up one answer, so a later dialog gets the next in the list.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QList<PromptCall> RecordingPrompts::take()
{
    QList<PromptCall> taken;
    taken.swap(calls);
    return taken;
}

bool blank(const QImage &image)
{
    // A null image has no pixels to compare and counts as blank, so a null result of
    // settledImage() does too.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}

QImage settledImage(const std::function<QImage()> &grab, int timeoutMs)
{
    QImage last = grab();
    int same = 1;
    // The grab above counts as the first of three. A differing grab restarts the count at 1: A, B,
    // B, B rests on the fourth.
    const bool rested = QTest::qWaitFor(
        [&] {
            QTest::qWait(50);
            const QImage now = grab();
            same = now == last ? same + 1 : 1;
            last = now;
            return same >= 3;
        },
        timeoutMs);
    return rested ? last : QImage();
}

void typeText(QWidget *field, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(c);
            QApplication::sendEvent(field, &commit);
        }
    }
}

void answerNextModal(const std::function<void(QWidget *)> &handler, int timeoutMs)
{
    // On the heap because this function returns at once, before the modal opens; a caller about to
    // block in a dialog must call it first.
    auto *timer = new QTimer;
    auto *elapsed = new int(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, handler, timeoutMs] {
        *elapsed += timer->interval();
        QWidget *modal = QApplication::activeModalWidget();
        // Polls every 20 ms; once the time is up without a modal, the timer ends and the handler
        // is never called.
        if (!modal && *elapsed < timeoutMs)
            return;
        // Stopped before the handler runs: that may spin an event loop, where another tick would
        // use the deleted counter. The timer is emitting right now, hence deleteLater().
        timer->stop();
        timer->deleteLater();
        delete elapsed;
        if (modal)
            handler(modal);
    });
    timer->start();
}

QString FixtureTree::root()
{
    return QCoreApplication::applicationDirPath() + "/data";
}

void FixtureTree::clear()
{
    const QFileInfo info(root());
    // The link test comes first because exists() follows links: a dangling one would report false
    // and stay behind.
    if (info.isSymLink())
        QFile::remove(root());
    else if (info.exists())
        QDir(root()).removeRecursively();
}

void FixtureTree::useSample()
{
    // QFile::link() does not replace an existing entry, so the old tree must go first.
    clear();
    QFile::link(QStringLiteral(VORLA_SAMPLE_DATA), root());
}

void FixtureTree::write(const QString &relativePath, const QByteArray &bytes)
{
    // Writing through the link would change the sample files themselves.
    if (QFileInfo(root()).isSymLink())
        qFatal("the sample tree is read-only; clear() before writing fixtures");
    const QString path = root() + "/vorla/" + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeFileBytes(path, bytes))
        qFatal("cannot write fixture %s", qPrintable(path));
}
