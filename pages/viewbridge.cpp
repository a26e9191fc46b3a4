#include "viewbridge.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUrl>
#include <QtMath>

#include <utility>

#include "dataobject.h"
#include "editstate.h"
#include "fieldtyping.h"
#include "layoutrules.h"
#include "textcodec.h"
#include "viewaccess.h"

namespace {

// A property new to the context re-evaluates every binding of the page,
// which builds all its rows again; known, empty, before the page is built,
// each later setting touches only the bindings that read it.
void defineEmptyLists(QQmlContext *qml, DataObject *values, DataObject *flags)
{
    const QVariant none = QVariant::fromValue(QStringList());
    const std::pair<const char *, QVariant> properties[] = {
        {"nameModel", none},
        {"key", QVariant::fromValue<QObject *>(values)},
        {"TF", QVariant::fromValue<QObject *>(flags)},
        {"templateValues", none},
        {"templateHeads", none},
        {"fieldTexts", none},
        {"problems", none},
    };
    for (const auto &[name, value] : properties) {
        if (!qml->contextProperty(QString::fromLatin1(name)).isValid())
            qml->setContextProperty(QString::fromLatin1(name), value);
    }
}

} // namespace

ViewBridge::ViewBridge(QQuickWidget *view, DataObject *values, DataObject *flags)
    : view(view)
    , values(values)
    , flags(flags)
{
    ViewAccess::install();
}

bool ViewBridge::built() const
{
    return !view->source().isEmpty();
}

void ViewBridge::build(QObject *window, const char *valueSlot, const char *flagSlot,
                       const std::function<void(int, const QString &)> &typed,
                       const std::function<void()> &namesMoved)
{
    defineEmptyLists(view->rootContext(), values, flags);
    view->setSource(QUrl("qrc:/controls.qml"));
    QQuickItem *root = view->rootObject();
    if (!root)
        return;
    if (QObject *fields = root->findChild<QObject *>("myQmlB")) {
        QObject::connect(fields, SIGNAL(dataFormQml(int, QString)), window, valueSlot);
        auto *typing = new FieldTyping(typed, view);
        QObject::connect(fields, SIGNAL(typing(int, QString)), typing, SLOT(typing(int, QString)));
    }
    if (QObject *boxes = root->findChild<QObject *>("myQmlC"))
        QObject::connect(boxes, SIGNAL(dataFormQ(int, int)), window, flagSlot);
    if (QQuickItem *names = namesColumn())
        QObject::connect(names, &QQuickItem::yChanged, view, namesMoved);
}

void ViewBridge::showLists(const EditState &state, const QStringList &problems)
{
    QQmlContext *qml = view->rootContext();
    qml->setContextProperty("nameModel", QVariant::fromValue(TextCodec::forDisplay(state.texts)));
    qml->setContextProperty("key", values);
    qml->setContextProperty("TF", flags);
    qml->setContextProperty("templateValues", TextCodec::forDisplay(state.templateValues));
    qml->setContextProperty("templateHeads", TextCodec::forDisplay(state.templateHeads));
    qml->setContextProperty("fieldTexts", TextCodec::forDisplay(state.fieldTexts));
    showProblems(problems);
}

void ViewBridge::showProblems(const QStringList &problems)
{
    view->rootContext()->setContextProperty("problems", QVariant::fromValue(problems));
}

void ViewBridge::finishTyping()
{
    view->quickWindow()->contentItem()->setFocus(false);
}

int ViewBridge::namesTop() const
{
    const QQuickItem *names = namesColumn();
    return names ? qCeil(names->y()) : 0;
}

std::optional<int> ViewBridge::markRecord(int record)
{
    QQuickItem *root = view->rootObject();
    QQuickItem *mark = root ? root->findChild<QQuickItem *>("searchMark") : nullptr;
    if (!mark)
        return std::nullopt;
    // The lists make rows far down the page only once asked to.
    if (record >= 0) {
        const qreal below = root->property("columnsTop").toReal()
                + (record + 1) * LayoutRules::parameterRecordPitch;
        QMetaObject::invokeMethod(root, "buildRowsTo", Q_ARG(QVariant, below));
    }
    QQuickItem *row = record < 0 ? nullptr : nameRow(2 * record);
    mark->setVisible(row != nullptr);
    if (!row)
        return std::nullopt;
    const int y = qRound(row->mapToItem(root, QPointF(0, 0)).y());
    mark->setProperty("recordTop", y - root->property("columnsTop").toReal());
    return y;
}

QQuickItem *ViewBridge::namesColumn() const
{
    QQuickItem *root = view->rootObject();
    return root ? root->findChild<QQuickItem *>("myQmlA") : nullptr;
}

// The delegate of a names row, when the list has made it.
QQuickItem *ViewBridge::nameRow(int row) const
{
    QQuickItem *column = namesColumn();
    if (!column || column->childItems().isEmpty())
        return nullptr;
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(column->childItems().first(), "itemAtIndex",
                              Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    return item;
}
