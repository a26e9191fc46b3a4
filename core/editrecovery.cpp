/*
 * Stores parameter edits as JSON and puts them back into a freshly read template. changedRecords
 * finds what differs from the template, write turns the views into bytes, and read checks every
 * entry and drops those that make no sense. fit then compares each surviving record with the
 * current template and either applies it or lists it as skipped. Throughout, record k has its head
 * at texts[2k + 1], and a leading semicolon there means the line is switched off.
 */
#include "editrecovery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace EditRecovery {

namespace {

const QString formatName = QStringLiteral("VorLa client unexported parameter edits");

bool switchedOff(const QString &head)
{
    return head.startsWith(QLatin1Char(';'));
}

QString unswitched(const QString &head)
{
    return switchedOff(head) ? head.mid(1) : head;
}

bool hasLineBreak(const QString &value)
{
    return value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
}

QJsonObject recordObject(const Record &record)
{
    return {{"record", record.index},
            {"head", record.head},
            {"value", record.value},
            {"on", record.on}};
}

QJsonObject viewObject(const ViewEdits &view)
{
    QJsonArray records;
    for (const Record &record : view.records)
        records.append(recordObject(record));
    return {{"board", view.board},
            {"tab", view.tab},
            {"language", view.english ? "english" : "chinese"},
            {"template", view.templatePath},
            {"records", view.recordCount},
            {"changes", records}};
}

// Whole numbers only: a JSON number may be any double.
bool readCount(const QJsonValue &value, int *out)
{
    // A value that is no number becomes -1 and fails. The range is tested before the cast, since
    // converting a double too large for int is undefined; 2.5 fails because the cast gives 2.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 1e9 || number != int(number))
        return false;
    *out = int(number);
    return true;
}

bool readRecord(const QJsonValue &value, int recordCount, Record *out)
{
    const QJsonObject object = value.toObject();
    // The index must lie below the record count stored with the view. On failure out may be half
    // filled, so the caller has to drop it.
    if (!value.isObject() || !readCount(object.value("record"), &out->index)
        || out->index >= recordCount || !object.value("head").isString()
        || !object.value("value").isString() || !object.value("on").isBool())
        return false;
    out->head = object.value("head").toString();
    out->value = object.value("value").toString();
    out->on = object.value("on").toBool();
    return true;
}

// False when the view itself makes no sense; *damaged when some of its
// records did not and were left out.
bool readView(const QJsonValue &value, ViewEdits *out, bool *damaged)
{
    const QJsonObject object = value.toObject();
    const QString language = object.value("language").toString();
    if (!value.isObject() || !readCount(object.value("board"), &out->board) || out->board < 1
        || !readCount(object.value("tab"), &out->tab) || out->tab > 1
        || (language != "english" && language != "chinese")
        || !object.value("template").isString()
        || !readCount(object.value("records"), &out->recordCount)
        || !object.value("changes").isArray())
        return false;
    out->english = language == "english";
    out->templatePath = object.value("template").toString();
    QSet<int> seen;
    for (const QJsonValue &change : object.value("changes").toArray()) {
        Record record;
        // Of two changes to the same record the first is kept. The view survives without the bad
        // one, but the contents are marked damaged.
        if (!readRecord(change, out->recordCount, &record) || seen.contains(record.index)) {
            *damaged = true;
            continue;
        }
        seen.insert(record.index);
        out->records << record;
    }
    return true;
}

// The record at its index in the template still is the one the user
// edited, and takes the edit as it stands.
bool fits(const Record &record, const ParameterTemplate &fresh)
{
    // The index is used unchecked here; fit has already compared it with the count and made sure
    // that texts holds two entries a record.
    const QString &head = fresh.texts.at(2 * record.index + 1);
    const bool switchable = fresh.flags.value(record.index) == QLatin1String("true");
    // Heads are compared without their semicolon. Where the template does not allow switching, the
    // record must have the template's own state: for head ;A only a record that is off fits.
    return unswitched(head) == record.head && (switchable || record.on != switchedOff(head))
           && !hasLineBreak(record.value);
}

} // namespace

QList<Record> changedRecords(const QStringList &texts, const QStringList &values,
                             const QStringList &templateValues, const QStringList &templateHeads)
{
    QList<Record> changed;
    // The loop ends with the shorter list, and value() gives an empty string for a missing entry,
    // so lists of unequal length are not read past their end.
    for (int k = 0; k < templateHeads.size() && 2 * k + 1 < texts.size(); ++k) {
        const QString &head = texts.at(2 * k + 1);
        const QString value = values.value(k);
        if (value == templateValues.value(k)
            && switchedOff(head) == switchedOff(templateHeads.at(k)))
            continue;
        // The head comes from the template, without its semicolon, and the state from the current
        // text. If the template has ;A and the view now has A, the record holds A with on set to
        // true.
        changed << Record{k, unswitched(templateHeads.at(k)), value, !switchedOff(head)};
    }
    return changed;
}

QByteArray write(const QList<ViewEdits> &views)
{
    QJsonArray list;
    for (const ViewEdits &view : views)
        list.append(viewObject(view));
    const QJsonObject file{{"format", formatName}, {"version", formatVersion}, {"views", list}};
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

Contents read(const QByteArray &bytes)
{
    Contents contents;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject file = document.object();
    // The version must match exactly, so an older one is refused just like a newer one. Empty
    // input ends here too, having no format name.
    if (error.error != QJsonParseError::NoError || file.value("format").toString() != formatName
        || file.value("version").toInt() != formatVersion || !file.value("views").isArray()) {
        contents.damaged = true;
        return contents;
    }
    QSet<QPair<int, int>> places; // board and tab; a view shows one language at a time
    for (const QJsonValue &value : file.value("views").toArray()) {
        ViewEdits view;
        // readView can raise the damaged mark and still return true, when it lost some records but
        // the view is usable.
        if (!readView(value, &view, &contents.damaged)
            || places.contains({view.board, view.tab})) {
            contents.damaged = true;
            continue;
        }
        // The place is taken only once a view is accepted, so a broken entry does not shut out a
        // later good one for the same board and tab.
        places.insert({view.board, view.tab});
        contents.views << view;
    }
    return contents;
}

Fitted fit(const ViewEdits &edits, const ParameterTemplate &fresh)
{
    Fitted fitted;
    // Starting from the fresh template means that a skipped record keeps the template's own head
    // and value.
    fitted.applied = fresh;
    const int count = int(fresh.values.size());
    fitted.fieldTexts = QVector<QString>(count).toList();
    // Indexes mean nothing against a different number of records, so every edit is reported as
    // skipped and the template is returned unedited.
    if (count != edits.recordCount || fresh.texts.size() != 2 * count) {
        fitted.templateChanged = true;
        fitted.skipped = edits.records;
        return fitted;
    }
    for (const Record &record : edits.records) {
        if (record.index < 0 || record.index >= count || !fits(record, fresh)) {
            fitted.skipped << record;
            continue;
        }
        // A record with index 2, head A, value 5 and on false writes ;A to texts[5] and 5 to
        // values[2].
        fitted.applied.texts[2 * record.index + 1] =
            record.on ? record.head : QLatin1Char(';') + record.head;
        fitted.applied.values[record.index] = record.value;
        // A record that was only switched leaves its field text empty, though it still counts as
        // restored.
        if (record.value != fresh.values.at(record.index))
            fitted.fieldTexts[record.index] = record.value;
        fitted.restored << record.index;
    }
    return fitted;
}

} // namespace EditRecovery
