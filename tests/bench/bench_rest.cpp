// Not a test: the processor time the client takes at rest, with the keyboard
// focus in a field of the parameters page (VorLa M, the sample tree), over
// 10 s, against a floor: a bare window with one focused line edit. Both blink
// their text cursor, nothing else should happen. User and system time of
// the process (the web engine's own processes are not counted); the floor
// runs in a process of its own (this program with --floor), three
// alternating rounds each, medians.
//
// Run under a virtual display:
//   QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1600x1200x24" tests/bench/rest/bench_rest

#include <QApplication>
#include <QProcess>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "benchgoal.h"
#include "parameterpagedriver.h"
#include "testsupport.h"

namespace {

const int rounds = 3;
const int restMs = 10000;
const double goal = 1.5;

double cpuMs()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Processor milliseconds while the event loop runs for restMs, after a
// second to settle.
double atRest()
{
    QTest::qWait(1000);
    const double before = cpuMs();
    QTest::qWait(restMs);
    return cpuMs() - before;
}

// The first text input of the view, found by its type so that it does not
// depend on how the page names its items.
QQuickItem *firstTextInput(QQuickItem *item)
{
    if (item->inherits("QQuickTextInput") && item->isVisible() && item->width() > 0)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = firstTextInput(child))
            return found;
    }
    return nullptr;
}

bool focusField(ParameterPageDriver &page, MainWindow &window)
{
    // Without a window manager nothing gives the focus back once the
    // floor's window has gone; showing the window again takes it.
    window.hide();
    if (!page.showWindow())
        return false;
    QQuickItem *field = firstTextInput(page.view(1)->rootObject());
    if (!field)
        return false;
    page.click(1, field);
    return QTest::qWaitFor([field] { return field->hasActiveFocus(); });
}

bool focusLineEdit(QWidget &bare, QLineEdit &edit)
{
    bare.show();
    bare.activateWindow();
    if (!QTest::qWaitForWindowActive(&bare))
        return false;
    edit.setFocus();
    return edit.hasFocus();
}

// A bare window of the client's size with one focused line edit; prints
// its processor time at rest.
int runFloor()
{
    QWidget bare;
    bare.resize(1200, 864);
    auto *edit = new QLineEdit(&bare);
    (new QVBoxLayout(&bare))->addWidget(edit);
    if (!focusLineEdit(bare, *edit))
        return 1;
    std::printf("cpu_ms=%.1f\n", atRest());
    return 0;
}

// The floor's time from a run of its own; negative on failure.
double floorInOwnProcess()
{
    QProcess floor;
    floor.start(QCoreApplication::applicationFilePath(), {"--floor"});
    if (!floor.waitForFinished(60000) || floor.exitCode() != 0) {
        std::fprintf(stderr, "floor run failed: %s\n", floor.readAllStandardError().constData());
        return -1;
    }
    const QByteArray out = floor.readAllStandardOutput();
    const int at = out.indexOf("cpu_ms=");
    return at < 0 ? -1 : out.mid(at + 7).trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    setToolkitAttributes();
    QApplication app(argc, argv);
    if (app.arguments().contains("--floor"))
        return runFloor();
    RecordingPrompts prompts;
    FixtureTree::useSample();
    MainWindow window;
    ParameterPageDriver page(window);
    if (!page.showWindow() || !page.chooseBoard(2)) {
        std::fprintf(stderr, "no board chosen\n");
        return 1;
    }
    page.openPage();

    QVector<double> client;
    QVector<double> floor;
    for (int i = 0; i < rounds; ++i) {
        floor << floorInOwnProcess();
        if (floor.last() < 0)
            return 1;
        if (!focusField(page, window)) {
            std::fprintf(stderr, "no field took the focus\n");
            return 1;
        }
        client << atRest();
    }
    FixtureTree::clear();
    std::printf("at rest for %d s with a focused field: client %s ms, floor %s ms of processor "
                "time\n",
                restMs / 1000,
                qPrintable(QString::number(median(client), 'f', 1)),
                qPrintable(QString::number(median(floor), 'f', 1)));
    printGoal("rest cpu / floor", median(client) / median(floor), goal,
              QString::asprintf("client %.1f ms, floor %.1f ms over %d s, medians of %d", median(client),
                                median(floor), restMs / 1000, rounds)
                  .toUtf8());
    return 0;
}
