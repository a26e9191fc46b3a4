// Not a test: how long opening a parameter file into a view takes, from the
// click on the tab's open button until the view has drawn the taken values,
// against opening the parameters page itself (side-button click until the
// view has drawn), for the sample template with the most records, exported
// once, as both templates of VorLa M. The two alternate; medians of 20.
//
// Run under a virtual display:
//   QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1600x1200x24" tests/bench/open/bench_open

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "benchgoal.h"
#include "parameterpagedriver.h"
#include "templatereader.h"
#include "testsupport.h"

namespace {

const int openings = 20;
const double goal = 1.2;

QString largestSample()
{
    QString largest;
    int most = -1;
    QDirIterator it(QStringLiteral(VORLA_SAMPLE_DATA), {"*.gcode"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ParameterTemplate read;
        TemplateReader::readFile(path, &read);
        if (read.flags.size() > most) {
            most = read.flags.size();
            largest = path;
        }
    }
    return largest;
}

// Milliseconds until the view has rendered the frame after action; negative
// when it drew none within 60 s.
double timeToFrame(QQuickWidget *view, const std::function<void()> &action)
{
    QSignalSpy rendered(view->quickWindow(), &QQuickWindow::afterRendering);
    QElapsedTimer clock;
    clock.start();
    action();
    if (rendered.isEmpty() && !rendered.wait(60000))
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    setToolkitAttributes();
    QApplication app(argc, argv);
    RecordingPrompts prompts;
    const QString sample = largestSample();
    const QByteArray bytes = readFileBytes(sample);
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", bytes);
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode", bytes);
    QTemporaryDir out;
    const QString file = out.filePath("exported.gcode");

    MainWindow window;
    ParameterPageDriver page(window);
    if (!page.showWindow() || !page.chooseBoard(2))
        return 1;
    page.openPage();
    prompts.fileAnswers = QStringList{file};
    page.clickArrow(1);
    auto *openButton = window.findChild<QPushButton *>("openButton_1");
    auto *restoreButton = window.findChild<QPushButton *>("restoreButton_1");

    QVector<double> pageTimes;
    QVector<double> openTimes;
    prompts.messageAnswer = QMessageBox::Discard;
    for (int i = 0; i < openings; ++i) {
        // The page reads its template afresh, as on its first opening.
        QTest::mouseClick(restoreButton, Qt::LeftButton);
        page.openFirmwareList();
        pageTimes << timeToFrame(page.view(1), [&] { page.openPage(); });
        prompts.fileAnswers = QStringList{file};
        openTimes << timeToFrame(page.view(1),
                                 [&] { QTest::mouseClick(openButton, Qt::LeftButton); });
        if (pageTimes.last() < 0 || openTimes.last() < 0)
            return 1;
    }
    FixtureTree::clear();
    std::printf("%s: records=%d page_open_median_ms=%.1f open_file_median_ms=%.1f\n",
                qPrintable(QDir(QStringLiteral(VORLA_SAMPLE_DATA)).relativeFilePath(sample)),
                int(page.probe.paramFlags1().size()), median(pageTimes), median(openTimes));
    printGoal("open file / page open", median(openTimes) / median(pageTimes), goal,
              QString::asprintf("medians of %d", openings).toUtf8());
    return 0;
}
