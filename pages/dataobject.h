#ifndef DATAOBJECT_H
#define DATAOBJECT_H

#include <QObject>
#include <QStringList>
#include <QVariantList>

// One string of a DataObject list with its position, as the declarative page
// reads it (modelData.data, modelData.index).
class arrayData
{
    Q_GADGET
    Q_PROPERTY(QString data MEMBER data)
    Q_PROPERTY(int index MEMBER index)

public:
    QString data;
    int index = 0;
};
Q_DECLARE_METATYPE(arrayData)

// A string list handed to the declarative page as a context property: its
// own, or one that lives elsewhere and is read where it lies, so that no copy
// has to be kept in step with it.
class DataObject : public QObject
{
    Q_OBJECT

public:
    explicit DataObject(QObject *parent = nullptr);
    DataObject(QStringList &source, QObject *parent);

    // The entries as the page shows them: bytes a text could not read as U+FFFD.
    Q_INVOKABLE QVariantList getmylist();
    // Only for a list of its own.
    void setmylist(const QStringList &list);

private:
    QStringList own;

public:
    QStringList &mylist;
};

#endif // DATAOBJECT_H
