#ifndef FIELDTYPING_H
#define FIELDTYPING_H

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

// Receives a field's text while it is being typed, before the field is
// finished: the page keeps it so that an edit still being typed outlives a
// crash too. The declarative view's signal needs a slot to connect to.
class FieldTyping : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(int index, const QString &text)>;
    FieldTyping(Handler typed, QObject *parent)
        : QObject(parent)
        , typed(std::move(typed))
    {
    }

public slots:
    void typing(int index, const QString &text) { typed(index, text); }

private:
    Handler typed;
};

#endif // FIELDTYPING_H
