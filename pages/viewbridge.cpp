/*
 * Ties a QQuickWidget's page to a list model. The constructor makes the model, build() loads the
 * page and gives its root the model, and from then on edits leave as the model's signals, while
 * the frame and the positions go through properties of the root. Until the root exists, namesTop()
 * answers 0 and markRecord() nothing.
 */
#include "viewbridge.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUrl>
#include <QtMath>

#include "layoutrules.h"
#include "parameterlistmodel.h"
#include "viewaccess.h"

// The model is a child of the widget and goes with it; the bridge deletes neither.
ViewBridge::ViewBridge(QQuickWidget *view, const EditState &state)
    : view(view)
    , model(new ParameterListModel(state, view))
{
    ViewAccess::install();
}

bool ViewBridge::built() const
{
    return !view->source().isEmpty();
}

void ViewBridge::build(QObject *window, const char *valueSlot, const char *flagSlot,
                       const std::function<void(int, const QString &)> &typed,
                       const std::function<void()> &rowsMoved,
                       const std::function<void(int)> &showRecord)
{
    view->setSource(QUrl("qrc:/controls.qml"));
    // Null when the page did not load; nothing is connected then.
    QQuickItem *root = view->rootObject();
    if (!root)
        return;
    root->setProperty("records", QVariant::fromValue<QObject *>(model));
    // The two window slots arrive as text, which only the string form of connect takes, so the
    // signal signatures here must match the model's declarations.
    QObject::connect(model, SIGNAL(dataFormQml(int, QString)), window, valueSlot);
    QObject::connect(model, SIGNAL(dataFormQ(int, int)), window, flagSlot);
    QObject::connect(model, &ParameterListModel::typing, view, typed);
    QObject::connect(model, &ParameterListModel::rowsMoved, view, rowsMoved);
    QObject::connect(model, &ParameterListModel::sightWanted, view, [this, showRecord](int record) {
        // Record 3 has its top three pitches below namesTop().
        showRecord(namesTop() + record * LayoutRules::parameterRecordPitch);
    });
}

void ViewBridge::showLists(bool english)
{
    model->refresh(english);
}

void ViewBridge::finishTyping()
{
    view->quickWindow()->contentItem()->setFocus(false);
}

int ViewBridge::namesTop() const
{
    const QQuickItem *root = view->rootObject();
    // Rounded up, while markRecord() rounds to the nearest: a columnsTop of 40.3 gives 41 here and
    // 40 for record 0 there.
    return root ? qCeil(root->property("columnsTop").toReal()) : 0;
}

std::optional<int> ViewBridge::markRecord(int record)
{
    QQuickItem *root = view->rootObject();
    if (!root)
        return std::nullopt;
    // A record past the model's rows is treated like -1: the frame goes and no top is returned.
    const bool marked = record >= 0 && record < model->rowCount();
    root->setProperty("markedRecord", marked ? record : -1);
    if (!marked)
        return std::nullopt;
    return qRound(root->property("columnsTop").toReal()
                  + record * LayoutRules::parameterRecordPitch);
}
