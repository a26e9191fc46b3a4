#include "clientmain.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

#include "commandline.h"
#include "mainwindow.h"
#include "windowmemory.h"

namespace {

int termPipe[2] = {-1, -1};

// Only what is safe in a signal handler: one byte down the pipe, which the
// event loop reads.
void noteTerm(int)
{
    const char byte = 1;
    const ssize_t written = ::write(termPipe[1], &byte, 1);
    (void)written;
}

// SIGTERM (a logout, a shutdown, a kill) ends the run the way the session's
// end does: the unexported edits stay for the next start, nothing is asked.
void endOnTerm(MainWindow &window)
{
    if (::pipe2(termPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(termPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        window.keepEditsForNextStart();
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = noteTerm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

// The toolkit closes the windows at the session's end, after this.
void endWithSession(QApplication &app, MainWindow &window)
{
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.keepEditsForNextStart(); });
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &window,
                     [&window](QSessionManager &) { window.recordEditsNow(); });
#else
    Q_UNUSED(app);
    Q_UNUSED(window);
#endif
}

// --help and --version answer from an application object that needs no
// display, made on a copy of the arguments so that the toolkit's gets them
// whole.
std::optional<int> answerWithoutDisplay(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc + 1);
    int count = argc;
    const QCoreApplication core(count, arguments.data());
    const CommandLine::Reading line = CommandLine::beforeToolkit(QCoreApplication::arguments());
    if (line.outcome != CommandLine::Reading::Answer)
        return std::nullopt;
    std::fputs(line.text.toLocal8Bit().constData(), stdout);
    return EXIT_SUCCESS;
}

} // namespace

int runClient(int &argc, char **argv)
{
    if (const std::optional<int> answered = answerWithoutDisplay(argc, argv))
        return *answered;
    setToolkitAttributes();
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/vorla-client.png")));
    const CommandLine::Reading line = CommandLine::afterToolkit(QCoreApplication::arguments());
    if (line.outcome == CommandLine::Reading::Refuse) {
        std::fputs(line.text.toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    }
    installFontSubstitutes();
    installLegibleColours();
    MainWindow window;
    WindowMemory::attach(window);
    endOnTerm(window);
    endWithSession(app, window);
    window.show();
    // A file named opens on its page once the question about the last
    // session's edits is answered (its box would let a timer of its own run
    // meanwhile).
    const QString file = line.file;
    QTimer::singleShot(0, &window, [&window, file] {
        window.offerRecoveredEdits();
        if (!file.isEmpty())
            window.openParameterFile(file);
    });
    return app.exec();
}

void setToolkitAttributes()
{
    // The declarative views and the web view share one process.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Scaling is always on in Qt 6, which would also make up for a rounded
    // factor in the text alone (a 150 % desktop's text at 1.5x in a window
    // at 2x); the text is scaled with the widgets, as in Qt 5.
    if (!qEnvironmentVariableIsSet("QT_DPI_ADJUSTMENT_POLICY"))
        qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
#else
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    // Whole factors only: the form's one-pixel lines and its pictures, drawn
    // at 1x and 2x, stay on whole device pixels, and a display that reports
    // 100 DPI instead of 96 is not enlarged by 4 %. A 150 % desktop gets the
    // window at 2x, text and all: a little large, but sharp and laid out as
    // at 100 %.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void installLegibleColours()
{
    // Half-strength black shows as #7f7f7f on white, 4.0:1; this is the
    // nearest grey that reaches 4.5:1. Disabled fields may stay faint.
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x76, 0x76, 0x76));
    QApplication::setPalette(palette);
}

void installFontSubstitutes()
{
    const QStringList families = {QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("Noto Sans CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), families);
    QFont::insertSubstitutions(QStringLiteral("微软雅黑 Light"), families);
}
