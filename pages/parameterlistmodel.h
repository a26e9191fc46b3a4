#ifndef PARAMETERLISTMODEL_H
#define PARAMETERLISTMODEL_H

#include <QAbstractListModel>
#include <QStringList>

struct EditState;

// The records of one parameter view as the declarative page shows them, one
// row per record, read where the view's edit state keeps its lists. The page
// reports its edits through the signals.
class ParameterListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        CommentRole = Qt::UserRole + 1,
        HeadRole,
        // Undefined for a record without a value, which has no field.
        ValueRole,
        FieldTextRole,
        ValueChangedRole,
        TemplateValueRole,
        ProblemRole,
        // The record has a box; switched on follows its head.
        SwitchableRole,
        SwitchedOnRole,
        SwitchChangedRole,
        TemplateHeadRole,
    };

    ParameterListModel(const EditState &state, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Tab goes through the fields, then the boxes that show: the stop after
    // (or before) a record's field or box, as 2 * record + 1 for a box and
    // 2 * record for a field; -1 when there is none. From record -1 it is
    // the first (or last) stop.
    Q_INVOKABLE int tabStop(int record, bool box, bool forward) const;

    // Tells the page which rows the state's lists changed in since the last
    // call: only those rows' bindings are evaluated again, and the rows are
    // made again only when the number of records changed.
    void refresh(bool english);

signals:
    // A field was finished with its text, a box set on (1) or off (-1).
    void dataFormQml(int i, const QString &data);
    void dataFormQ(int i, int j);
    // A field's text as it is typed.
    void typing(int i, const QString &data);
    // The rows moved on the page, as its instructions rewrapped.
    void rowsMoved();
    // The page needs the record's row made: it is to be scrolled into sight.
    void sightWanted(int record);

private:
    // What the page last showed: shares the state's lists until they
    // change, so it costs no copy.
    struct Shown
    {
        QStringList texts, values, flags, templateValues, templateHeads, fieldTexts;
        bool english = false;
    };

    static int records(const QStringList &texts, const QStringList &flags);
    QVector<int> changedRoles(int record) const;
    void remember(bool english);

    const EditState &state;
    Shown shown;
};

#endif // PARAMETERLISTMODEL_H
