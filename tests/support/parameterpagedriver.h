#ifndef PARAMETERPAGEDRIVER_H
#define PARAMETERPAGEDRIVER_H

#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScrollArea>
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

    // The list view inside column "myQmlA", "myQmlB" or "myQmlC".
    QQuickItem *list(int number, const char *column) const
    {
        QQuickItem *root = view(number)->rootObject();
        auto *columnItem = root ? root->findChild<QQuickItem *>(column) : nullptr;
        if (!columnItem || columnItem->childItems().isEmpty())
            return nullptr;
        return columnItem->childItems().first();
    }

    int count(int number, const char *column) const
    {
        QQuickItem *listView = list(number, column);
        return listView ? listView->property("count").toInt() : -1;
    }

    // The delegate of a row, once the list has created it.
    QQuickItem *row(int number, const char *column, int index) const
    {
        QQuickItem *listView = list(number, column);
        QQuickItem *item = nullptr;
        if (!listView)
            return nullptr;
        const bool created = QTest::qWaitFor([&] {
            QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                      Q_ARG(int, index));
            return item != nullptr;
        });
        return created ? item : nullptr;
    }

    // Where the item lies in the view it is drawn in.
    static QRectF sceneRect(QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    void click(int number, QQuickItem *item)
    {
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
        QQuickItem *field = row(number, "myQmlB", record);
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
        QQuickItem *field = row(number, "myQmlB", record);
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
        QQuickItem *box = row(number, "myQmlC", record);
        if (!box)
            return false;
        click(number, box);
        return true;
    }

    bool checked(int number, int record) const
    {
        QQuickItem *box = row(number, "myQmlC", record);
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
