// Not a test: how long the machine-parameters page takes from the click on its
// side button until its views have drawn their rows, and the peak resident
// memory of the process meanwhile, for the largest sample template, for the
// same template with one comment line of 5 MB, and for a generated one of
// 2,000 records. Both templates of VorLa M get the same file. The second view
// lies on a hidden tab and draws only once its tab is clicked, so two times
// are printed: until the first view has drawn, and until the second has too
// after a click on its tab. The long comment line is compared with the plain
// sample as ratios.
//
// The floor, measured in the same run with its openings alternating with the
// page's: one declarative view the size the user sees of the page's first
// view, showing as many text fields and visible check boxes as both views
// have drawn (pagefloor.qml), from handing it the values until it has drawn
// them. The last lines give the page (until both views have drawn) against
// the floor.
//
// Run under a virtual display:
//   QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1600x1200x24" tests/bench/page/bench_page

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "benchgoal.h"
#include "parameterpagedriver.h"
#include "peakmemory.h"
#include "templatereader.h"
#include "testsupport.h"

namespace {

const int openings = 20;
const int generatedRecords = 2000;
const double goal = 1.5;
const PagePart columns[] = {NameRows, FieldRows, BoxRows};

struct Case
{
    QString name;
    QByteArray bytes;
    int records;
};

int recordCount(const QString &path)
{
    ParameterTemplate read;
    TemplateReader::readFile(path, &read);
    return read.flags.size();
}

Case largestSample()
{
    Case largest{QString(), QByteArray(), -1};
    QDirIterator it(QStringLiteral(VORLA_SAMPLE_DATA), {"*.gcode"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const int records = recordCount(path);
        if (records > largest.records) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            largest = {"sample " + QDir(QStringLiteral(VORLA_SAMPLE_DATA)).relativeFilePath(path),
                       file.readAll(), records};
        }
    }
    return largest;
}

// The sample with one more comment line of about 5 MB before its first
// parameter line, so the line joins that record's comment block.
Case withLongComment(const Case &sample)
{
    const int firstParameter = sample.bytes.indexOf("\nM") + 1;
    QByteArray line = ";";
    while (line.size() < 5 * 1024 * 1024)
        line += "a comment that goes on ";
    QByteArray bytes = sample.bytes;
    bytes.insert(firstParameter, line + "\n");
    return {sample.name + " with a 5 MB comment line", bytes, sample.records};
}

// Every third parameter is switched off, so every third box shows.
Case generated(int records)
{
    QByteArray bytes;
    for (int k = 0; k < records; ++k) {
        bytes += ";parameter " + QByteArray::number(k) + ", what it does\n";
        bytes += (k % 3 == 0 ? "~M" : "M") + QByteArray::number(k) + " S&" + QByteArray::number(k)
                 + "\n";
    }
    return {QString("generated"), bytes, records};
}

// Runs action and waits until the view has rendered its next frame (a view
// inside a widget renders into a texture and swaps nothing itself); false
// after 60 s.
bool actAndWaitForFrame(QQuickWidget *view, const std::function<void()> &action)
{
    QSignalSpy rendered(view->quickWindow(), &QQuickWindow::afterRendering);
    action();
    if (!rendered.isEmpty() || rendered.wait(60000))
        return true;
    std::fprintf(stderr, "%s drew no frame\n", qPrintable(view->objectName()));
    return false;
}

// Rows of a part the view has created (only the visible ones when
// visibleOnly).
int delegates(ParameterPageDriver &page, int view, PagePart part, bool visibleOnly = false)
{
    QQuickItem *list = page.list(view);
    int created = 0;
    for (int i = 0, n = list->property("count").toInt(); i < n; ++i) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                  Q_ARG(int, i));
        if (!item)
            continue;
        const char *names[] = {"commentRow", "headRow"};
        const QList<const char *> parts = part == NameRows ? QList<const char *>{names[0], names[1]}
                                        : QList<const char *>{part == FieldRows ? "field" : "box"};
        for (const char *name : parts) {
            const auto *row = item->property(name).value<QQuickItem *>();
            created += row && ((part == BoxRows && !visibleOnly) || row->isVisible()) ? 1 : 0;
        }
    }
    return created;
}

// The part of a view the user sees: the viewport of the scroll area it lies
// in, or the whole view.
QSize shownSize(QWidget *view)
{
    for (QWidget *w = view->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            return area->viewport()->size().boundedTo(view->size());
    }
    return view->size();
}

// Made once the page has drawn both views: the rows they drew, shown in the
// size the user sees of the first view.
class Floor
{
public:
    explicit Floor(ParameterPageDriver &page)
    {
        const QStringList *shown[] = {&page.probe.paramValues1(), &page.probe.paramValues2()};
        for (int view : {1, 2}) {
            values += shown[view - 1]->mid(0, delegates(page, view, FieldRows));
            boxes += delegates(page, view, BoxRows, true);
        }
        widget.setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget.setSource(QUrl::fromLocalFile(QFINDTESTDATA("pagefloor.qml")));
        widget.resize(shownSize(page.view(1)));
        widget.rootObject()->setProperty("boxes", boxes);
    }

    // Milliseconds from handing over the values until they are drawn. The
    // view shows, empty, only for this, so that it never stands in the way
    // of the page's openings; negative on failure.
    double open()
    {
        if (!actAndWaitForFrame(&widget, [this] { widget.show(); }))
            return -1;
        QElapsedTimer clock;
        clock.start();
        if (!actAndWaitForFrame(&widget, [this] { setValues(values); }))
            return -1;
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!actAndWaitForFrame(&widget, [this] { setValues({}); }))
            return -1;
        widget.hide();
        return ms;
    }

    QSize size() const { return widget.size(); }

    QStringList values;
    int boxes = 0;

private:
    void setValues(const QStringList &shown)
    {
        widget.rootObject()->setProperty("values", shown);
    }

    QQuickWidget widget;
};

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Ratio
{
    double ratio;
    QByteArray detail;
};

struct Figures
{
    double firstViewMs;
    qint64 peakKb;
};

// Prints the case's figures; false when a view failed to draw.
bool run(const Case &c, QVector<Ratio> *summary, Figures *figures)
{
    PeakMemory::resetPeak();
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", c.bytes);
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode", c.bytes);
    MainWindow window;
    ParameterPageDriver page(window);
    if (!page.showWindow() || !page.chooseBoard(2))
        return false;

    QVector<double> slot;
    QVector<double> firstView;
    QVector<double> bothViews;
    QVector<double> floorTimes;
    std::unique_ptr<Floor> floor;
    QElapsedTimer clock;
    for (int i = 0; i < openings; ++i) {
        clock.start();
        const auto open = [&] {
            page.openPage();
            slot.append(clock.nsecsElapsed() / 1e6);
        };
        // Opened again over unchanged lists, the shown view has nothing new
        // to draw.
        if (i == 0 ? !actAndWaitForFrame(page.view(1), open) : (open(), false))
            return false;
        firstView.append(clock.nsecsElapsed() / 1e6);
        if (!actAndWaitForFrame(page.view(2), [&] { page.showTab(2); }))
            return false;
        bothViews.append(clock.nsecsElapsed() / 1e6);
        if (!actAndWaitForFrame(page.view(1), [&] { page.showTab(1); }))
            return false;
        if (!floor)
            floor = std::make_unique<Floor>(page);
        floorTimes.append(floor->open());
        if (floorTimes.last() < 0)
            return false;
    }

    QStringList created;
    for (int view : {1, 2}) {
        for (PagePart column : columns)
            created << QString("%1/%2").arg(delegates(page, view, column)).arg(page.count(view, column));
    }
    *figures = {median(firstView), PeakMemory::peakKb()};
    std::printf("%s: records=%d openings=%d first_opening_ms=%.1f click_handled_median_ms=%.1f "
                "first_view_median_ms=%.1f both_views_median_ms=%.1f peak_rss_kb=%lld "
                "delegates(created/rows names,fields,boxes; view 1 then 2)=%s\n",
                qPrintable(c.name), c.records, openings, firstView.first(), median(slot),
                median(firstView), median(bothViews), static_cast<long long>(figures->peakKb),
                qPrintable(created.join(' ')));
    std::printf("%s floor: %dx%d view, %d fields, %d boxes shown, median_ms=%.1f\n",
                qPrintable(c.name), floor->size().width(), floor->size().height(),
                int(floor->values.size()), floor->boxes, median(floorTimes));
    std::fflush(stdout);
    summary->append({median(bothViews) / median(floorTimes),
                     QString::asprintf("%s, %d records: page %.1f ms, floor %.1f ms, medians of %d",
                                       qPrintable(c.name), c.records, median(bothViews),
                                       median(floorTimes), openings)
                         .toUtf8()});
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    setToolkitAttributes();
    QApplication app(argc, argv);
    RecordingPrompts prompts;
    QVector<Ratio> summary;
    const Case sample = largestSample();
    Figures plain;
    Figures longComment;
    Figures many;
    const bool ok = run(sample, &summary, &plain)
                    && run(withLongComment(sample), &summary, &longComment)
                    && run(generated(generatedRecords), &summary, &many);
    FixtureTree::clear();
    if (ok) {
        std::printf("5 MB comment line against the plain sample: time %.2fx, peak memory %.2fx\n",
                    longComment.firstViewMs / plain.firstViewMs,
                    double(longComment.peakKb) / double(plain.peakKb));
    }
    for (const Ratio &r : summary)
        printGoal("page open / floor", r.ratio, goal, r.detail);
    return ok ? 0 : 1;
}
