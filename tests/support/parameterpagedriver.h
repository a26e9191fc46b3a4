#ifndef PARAMETERPAGEDRIVER_H
#define PARAMETERPAGEDRIVER_H

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QtMath>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "windowdriver.h"

// The parts of a parameter view's rows: the names column has a comment and a
// head row per record (rows 2k and 2k + 1), fields and boxes one per record.
enum PagePart { NameRows, FieldRows, BoxRows };

// Drives the machine-parameters page of a real window as a user does: the
// board by the board button and the selector panel, the page by its side
// button, and the two declarative views by mouse and key events sent to each
// view's own window at the item's scene position.
class ParameterPageDriver : public WindowDriver
{
public:
    explicit ParameterPageDriver(MainWindow &window)
        : WindowDriver(window)
        , window(window)
    {
    }

    // An active window lets a click give a text field the keyboard focus.
    bool showWindow()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    void openPage() { QTest::mouseClick(button("pushButton_5"), Qt::LeftButton); }

    // The export arrow of a view's tab.
    void clickArrow(int number)
    {
        showTab(number);
        QTest::mouseClick(button(number == 1 ? "pushButton_10" : "pushButton_16"),
                          Qt::LeftButton);
    }

    QQuickWidget *view(int number) const
    {
        return number == 1 ? probe.ui()->quickWidget : probe.ui()->quickWidget_2;
    }

    // Shows the view's tab by clicking it in the tab bar.
    void showTab(int number)
    {
        QTabBar *bar = probe.ui()->tabWidget->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(number - 1).center());
    }

    // The list of a view's records: one row per record.
    QQuickItem *list(int number) const
    {
        QQuickItem *root = view(number)->rootObject();
        return root ? root->property("recordList").value<QQuickItem *>() : nullptr;
    }

    // What the view's records give the page for a role, one entry per
    // record that has one; a switch as "true" or "false".
    QStringList shown(int number, const char *role) const
    {
        QStringList entries;
        if (const QAbstractItemModel *model = records(number)) {
            const int key = model->roleNames().key(role);
            for (int k = 0; k < model->rowCount(); ++k) {
                const QVariant entry = model->data(model->index(k, 0), key);
                if (entry.isValid())
                    entries << entry.toString();
            }
        }
        return entries;
    }

    // The model the view's list shows.
    const QAbstractItemModel *records(int number) const
    {
        QQuickItem *listView = list(number);
        return listView ? qobject_cast<const QAbstractItemModel *>(
                                  listView->property("model").value<QObject *>())
                        : nullptr;
    }

    // How many rows of the part the view shows.
    int count(int number, PagePart part) const
    {
        const QAbstractItemModel *model = records(number);
        if (!model)
            return list(number) ? 0 : -1;
        int rows = 0;
        for (int k = 0; k < model->rowCount(); ++k) {
            const QModelIndex index = model->index(k, 0);
            const auto has = [&](const char *role) {
                return model->data(index, model->roleNames().key(role)).isValid();
            };
            if (part == NameRows)
                rows += 1 + has("head");
            else if (part == FieldRows)
                rows += has("value");
            else
                ++rows;
        }
        return rows;
    }

    // Scrolls the view's page so that the stretch from top lies in sight,
    // once the scroll area has taken the page's height.
    void scrollTo(int number, qreal top, qreal height) const
    {
        QScrollArea *area = scrollArea(number);
        const int needed = qRound(top + height) - area->viewport()->height();
        (void)QTest::qWaitFor([&] { return area->verticalScrollBar()->maximum() >= needed; }, 2000);
        area->ensureVisible(0, area->widget()->layout()->contentsMargins().top()
                                   + qRound(top + height / 2),
                            0, qRound(height / 2) + 10);
    }

    // The delegate of a record, once the list has made it: records out of
    // sight are scrolled to first, as the user would, unless inSightOnly.
    QQuickItem *record(int number, int index, bool inSightOnly = false) const
    {
        QQuickItem *listView = list(number);
        if (!listView || index < 0 || index >= listView->property("count").toInt())
            return nullptr;
        const auto made = [&] {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                      Q_ARG(int, index));
            return item;
        };
        if (inSightOnly)
            return made();
        if (!made()) {
            const qreal top = view(number)->rootObject()->property("columnsTop").toReal()
                              + 120 * index;
            scrollTo(number, top, 120);
        }
        QQuickItem *item = nullptr;
        return QTest::qWaitFor([&] { return (item = made()) != nullptr; }) ? item : nullptr;
    }

    // A row of the part: a comment or head row, a field or a box; with
    // inSightOnly only one the view has made where it is scrolled to.
    QQuickItem *row(int number, PagePart part, int index, bool inSightOnly = false) const
    {
        QQuickItem *item = record(number, part == NameRows ? index / 2 : index, inSightOnly);
        if (!item)
            return nullptr;
        const char *name = part == BoxRows ? "box" : part == FieldRows ? "field"
                         : index % 2 ? "headRow" : "commentRow";
        QQuickItem *shown = item->property(name).value<QQuickItem *>();
        return shown && (shown->isVisible() || part == BoxRows) ? shown : nullptr;
    }

    // Where the item lies in the view it is drawn in.
    static QRectF sceneRect(QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // A row out of sight is scrolled to first, as the user would.
    void click(int number, QQuickItem *item)
    {
        const QRectF shown = sceneRect(item);
        if (shown.top() < 0 || shown.bottom() > view(number)->height())
            scrollTo(number, item->mapToItem(view(number)->rootObject(), QPointF(0, 0)).y(),
                     item->height());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view(number)->quickWindow(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Key events for the Latin-1 text, sent to the view's window.
    void keys(int number, const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(view(number)->quickWindow(), c.toLatin1());
    }

    // Clicks the record's text field, types text and finishes with Enter.
    bool type(int number, int record, const QString &text)
    {
        QQuickItem *field = row(number, FieldRows, record);
        if (!field)
            return false;
        click(number, field);
        if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }))
            return false;
        keys(number, text);
        QTest::keyClick(view(number)->quickWindow(), Qt::Key_Return);
        return true;
    }

    // Puts text on the clipboard, clicks the record's field and pastes with
    // Ctrl+V (no Enter).
    bool paste(int number, int record, const QString &text)
    {
        QQuickItem *field = row(number, FieldRows, record);
        if (!field)
            return false;
        QGuiApplication::clipboard()->setText(text);
        click(number, field);
        if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }))
            return false;
        QTest::keyClick(view(number)->quickWindow(), Qt::Key_V, Qt::ControlModifier);
        return true;
    }

    QScrollArea *scrollArea(int number) const
    {
        return number == 1 ? probe.ui()->scrollArea_2 : probe.ui()->scrollArea_3;
    }

    // How far the view's page reaches: the view shows only the part in
    // sight, over contents as tall as the page and its margins.
    int pageHeight(int number) const
    {
        QWidget *contents = scrollArea(number)->widget();
        const QMargins margins = contents->layout()->contentsMargins();
        return qMax(0, contents->minimumHeight() - margins.top() - margins.bottom());
    }

    // Wheel notches (positive: down the page) as the display sends them, at
    // the middle of the view's visible part: the window hands the event to
    // the widget under the pointer and up its parents until one takes it.
    void wheel(int number, int notches)
    {
        QWidget *viewport = scrollArea(number)->viewport();
        const QPoint local = viewport->mapTo(&window, viewport->rect().center());
        QWheelEvent event(local, window.mapToGlobal(local), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(window.windowHandle(), &event);
    }

    bool tick(int number, int record)
    {
        QQuickItem *box = row(number, BoxRows, record);
        if (!box)
            return false;
        click(number, box);
        return true;
    }

    bool checked(int number, int record) const
    {
        QQuickItem *box = row(number, BoxRows, record);
        return box && box->property("checked").toBool();
    }

    MainWindow &window;
};

// What a view has put on the window: where its page lay in the view's last
// frame, and whether the view has painted that frame onto the window since.
class ShownFrame : public QObject
{
public:
    explicit ShownFrame(QQuickWidget *view)
        : view(view)
    {
        connect(view->quickWindow(), &QQuickWindow::afterRendering, this, [this] {
            drawnAt = this->view->rootObject()->y();
            painted = false;
        }, Qt::DirectConnection);
        view->installEventFilter(this);
    }

    // Runs action and waits until the window shows a frame drawn after it,
    // of the page where it lies now.
    bool shownAfter(const std::function<void()> &action)
    {
        drawnAt = qQNaN();
        action();
        return QTest::qWaitFor([this] { return painted && drawnAt == view->rootObject()->y(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QQuickWidget *const view;
    qreal drawnAt = qQNaN();
    bool painted = false;
};

// A window whose prompts are recorded, driven through its parameters page.
struct ParameterPageWindow
{
    RecordingPrompts prompts;
    MainWindow window;
    ParameterPageDriver page{window};
};

#endif // PARAMETERPAGEDRIVER_H
