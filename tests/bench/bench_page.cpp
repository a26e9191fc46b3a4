// Not a test: the machine-parameters page against the least a page can do
// to show the same rows, for the largest sample template, for the same
// template with one comment line of 5 MB, and for a generated one of 2,000
// records (both templates of VorLa M get the same file). Three times of the
// page, each until the view concerned has rendered its next frame:
// - first opening: the click on the side button of a fresh window, the
//   board chosen, until the first view has drawn;
// - re-opening: the click again, after another page, with the lists as
//   they were;
// - tab switch: the click on the second tab after the first opening.
//
// The floor, in the same run with its openings alternating with the
// page's: one list view as large as the part of the first view the user
// sees, of the same plain items per row (comment, head, field and box), on
// one list model, from handing it the lists until it has drawn them
// (pagefloor.qml). First openings are compared with the floor's opening,
// re-openings and tab switches with half of it.
//
// Run under a virtual display:
//   QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1600x1200x24" tests/bench/page/bench_page

#include <QAbstractListModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "benchgoal.h"
#include "parameterpagedriver.h"
#include "peakmemory.h"
#include "templatereader.h"
#include "testsupport.h"

namespace {

const int openings = 15;
const int generatedRecords = 2000;
const double openingGoal = 1.5;
const double againGoal = 0.5;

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
    return {QString("generated, %1 records").arg(records), bytes, records};
}

// Milliseconds from action until the view has rendered its next frame (a
// view inside a widget renders into a texture and swaps nothing itself);
// negative when it drew none within 60 s. A view shown again over unchanged
// lists may have nothing new to draw: then, when mayDrawNothing, the time is
// that of the action and the events it posted.
double timeToFrame(QQuickWidget *view, const std::function<void()> &action,
                   bool mayDrawNothing = false)
{
    QSignalSpy rendered(view->quickWindow(), &QQuickWindow::afterRendering);
    QElapsedTimer clock;
    clock.start();
    action();
    if (mayDrawNothing && rendered.isEmpty()) {
        QCoreApplication::processEvents();
        const double handled = clock.nsecsElapsed() / 1e6;
        if (rendered.isEmpty() && !rendered.wait(200))
            return handled;
    }
    if (rendered.isEmpty() && !rendered.wait(60000)) {
        std::fprintf(stderr, "%s drew no frame\n", qPrintable(view->objectName()));
        return -1;
    }
    return clock.nsecsElapsed() / 1e6;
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

// One row per record, the roles the floor's rows show. A comment line is
// cut to what a row can show, as any list of lines would.
class FloorModel : public QAbstractListModel
{
public:
    enum Role { comment = Qt::UserRole, head, value, box };

    void setLists(const QStringList &texts, const QStringList &values, const QStringList &flags)
    {
        beginResetModel();
        this->texts = texts;
        this->values = values;
        this->flags = flags;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(flags.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int r = index.row();
        switch (role) {
        case comment:
            return texts.value(2 * r).left(300).section('\n', 0, 0);
        case head:
            return texts.value(2 * r + 1);
        case value:
            return values.value(r);
        case box:
            return flags.value(r) == QLatin1String("true");
        default:
            return {};
        }
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return {{comment, "comment"}, {head, "head"}, {value, "value"}, {box, "box"}};
    }

private:
    QStringList texts;
    QStringList values;
    QStringList flags;
};

class Floor
{
public:
    Floor(const QSize &size, const QStringList &texts, const QStringList &values,
          const QStringList &flags)
        : texts(texts)
        , values(values)
        , flags(flags)
    {
        widget.rootContext()->setContextProperty("floorModel", &model);
        widget.setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget.setSource(QUrl::fromLocalFile(QFINDTESTDATA("pagefloor.qml")));
        widget.resize(size);
    }

    // Milliseconds from handing over the lists until they are drawn. The
    // view shows, empty, only for this, so that it never stands in the way
    // of the page's openings; negative on failure.
    double open()
    {
        if (timeToFrame(&widget, [this] { widget.show(); }) < 0)
            return -1;
        const double ms = timeToFrame(&widget, [this] { model.setLists(texts, values, flags); });
        if (timeToFrame(&widget, [this] { model.setLists({}, {}, {}); }) < 0)
            return -1;
        widget.hide();
        return ms;
    }

    QSize size() const { return widget.size(); }

private:
    QStringList texts;
    QStringList values;
    QStringList flags;
    FloorModel model;
    QQuickWidget widget;
};

struct Times
{
    double first = -1;
    double again = -1;
    double tab = -1;
    qint64 peakKb = 0;
};

// One run of the page in a fresh window; the floor is made from its lists
// the first time.
bool runPage(std::unique_ptr<Floor> *floor, Times *times)
{
    PeakMemory::resetPeak();
    MainWindow window;
    ParameterPageDriver page(window);
    if (!page.showWindow() || !page.chooseBoard(2))
        return false;
    times->first = timeToFrame(page.view(1), [&] { page.openPage(); });
    times->peakKb = PeakMemory::peakKb();
    times->tab = timeToFrame(page.view(2), [&] { page.showTab(2); });
    if (timeToFrame(page.view(1), [&] { page.showTab(1); }) < 0)
        return false;
    if (!*floor) {
        *floor = std::make_unique<Floor>(shownSize(page.view(1)), page.probe.paramTexts1(),
                                         page.probe.paramValues1(), page.probe.paramFlags1());
    }
    page.openFirmwareList();
    QCoreApplication::processEvents();
    times->again = timeToFrame(page.view(1), [&] { page.openPage(); }, true);
    return times->first >= 0 && times->tab >= 0 && times->again >= 0;
}

struct Line
{
    const char *what;
    double page;
    double floor;
    double goal;
};

// Prints the case's figures; false when a view failed to draw.
bool run(const Case &c, QVector<QPair<QString, Line>> *summary, Times *firstRun)
{
    FixtureTree::clear();
    FixtureTree::write("chinese/VorLaM/setting/XYZ-HBOT-Ultimaker.gcode", c.bytes);
    FixtureTree::write("chinese/VorLaM/setting/Delta-Kossel.gcode", c.bytes);
    std::unique_ptr<Floor> floor;
    QVector<double> first;
    QVector<double> again;
    QVector<double> tab;
    QVector<double> floorTimes;
    qint64 peakKb = 0;
    for (int i = 0; i < openings; ++i) {
        Times times;
        if (!runPage(&floor, &times))
            return false;
        first << times.first;
        again << times.again;
        tab << times.tab;
        peakKb = qMax(peakKb, times.peakKb);
        floorTimes << floor->open();
        if (floorTimes.last() < 0)
            return false;
    }
    *firstRun = {median(first), median(again), median(tab), peakKb};
    std::printf("%s: records=%d openings=%d first_opening_median_ms=%.1f "
                "reopening_median_ms=%.1f tab_switch_median_ms=%.1f peak_rss_kb=%lld; "
                "floor %dx%d view, opening_median_ms=%.1f\n",
                qPrintable(c.name), c.records, openings, median(first), median(again),
                median(tab), static_cast<long long>(peakKb), floor->size().width(),
                floor->size().height(), median(floorTimes));
    std::fflush(stdout);
    const double floorMs = median(floorTimes);
    summary->append({c.name, {"page first opening / floor", median(first), floorMs, openingGoal}});
    summary->append({c.name, {"page re-opening / floor", median(again), floorMs, againGoal}});
    summary->append({c.name, {"page tab switch / floor", median(tab), floorMs, againGoal}});
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    setToolkitAttributes();
    QApplication app(argc, argv);
    RecordingPrompts prompts;
    QVector<QPair<QString, Line>> summary;
    const Case sample = largestSample();
    Times plain;
    Times longComment;
    Times many;
    const bool ok = run(sample, &summary, &plain)
                    && run(withLongComment(sample), &summary, &longComment)
                    && run(generated(generatedRecords), &summary, &many);
    FixtureTree::clear();
    if (!ok)
        return 1;
    std::printf("5 MB comment line against the plain sample: first opening %.2fx the time, "
                "%.2fx the peak memory\n",
                longComment.first / plain.first, double(longComment.peakKb) / double(plain.peakKb));
    for (const auto &entry : summary) {
        const Line &l = entry.second;
        printGoal(l.what, l.page / l.floor, l.goal,
                  QString::asprintf("%s: page %.1f ms, floor opening %.1f ms, medians of %d",
                                    qPrintable(entry.first), l.page, l.floor, openings)
                      .toUtf8());
    }
    return 0;
}
