#include "dataobject.h"

#include "textcodec.h"

DataObject::DataObject(QObject *parent)
    : DataObject(own, parent)
{
}

DataObject::DataObject(QStringList &source, QObject *parent)
    : QObject(parent)
    , mylist(source)
{
    // The page reads modelData.data / modelData.index; registering again is harmless.
    qRegisterMetaType<arrayData>("arrayData");
}

QVariantList DataObject::getmylist()
{
    QVariantList list;
    list.reserve(mylist.size());
    for (int i = 0; i < mylist.size(); ++i) {
        arrayData entry;
        entry.data = TextCodec::forDisplay(mylist.at(i)); // the list keeps the bytes to write
        entry.index = i;
        list.append(QVariant::fromValue(entry));
    }
    return list;
}

void DataObject::setmylist(const QStringList &list)
{
    Q_ASSERT(&mylist == &own);
    own = list;
}
