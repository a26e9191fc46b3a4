#ifndef FOCUSMARK_H
#define FOCUSMARK_H

#include <QColor>
#include <QPointer>
#include <QVector>
#include <QWidget>

// A ring around the widget with the keys, drawn above the form so that it
// shows whatever style sheet or picture the widget draws itself with. Views
// that mark their own focus (a declarative page's rows, a web page's links)
// get no ring.
class FocusMark : public QWidget
{
public:
    // A band two pixels wide between two white lines, one pixel each.
    static constexpr int width = 2;
    static const QColor colour;

    FocusMark(QWidget *window, const QVector<QWidget *> &ownMarks);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *now);
    void place();

    const QVector<QWidget *> ownMarks;
    QPointer<QWidget> marked;
};

#endif // FOCUSMARK_H
