#ifndef EXPORTORACLE_H
#define EXPORTORACLE_H

// What a parameter file must hold, worked out from a template's bytes the
// way the user reads the format, without the client's reader or writer: a
// record is a run of ";" lines followed directly by an "M" or "~" line; the
// export writes every record's comment lines, its head joined to its value
// (the last "&" dropped, a leading "~" written as ";"), a separator line
// between records, CR LF after every line and one "\n" at the end. Bytes are
// never decoded, so an export that changes a byte it had no reason to touch
// shows up as a difference.

#include <QByteArray>
#include <QList>

namespace ExportOracle {

struct Record
{
    QList<QByteArray> comments;
    QByteArray head; // ";" in place of a leading "~"
    QByteArray value;
    bool optional = false; // the template switched it off with "~"
};

inline QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> result = bytes.split('\n');
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast(); // a final line end opens no line
    for (QByteArray &line : result) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return result;
}

inline QList<Record> records(const QByteArray &templateBytes)
{
    QList<Record> result;
    QList<QByteArray> run;
    for (const QByteArray &line : lines(templateBytes)) {
        const char first = line.isEmpty() ? '\0' : line.at(0);
        if (first == ';') {
            run.append(line);
            continue;
        }
        if ((first == 'M' || first == '~') && !run.isEmpty()) {
            Record record;
            record.comments = run;
            const int split = line.lastIndexOf('&');
            record.head = split < 0 ? line : line.left(split);
            record.value = split < 0 ? QByteArray() : line.mid(split + 1);
            record.optional = first == '~';
            if (record.optional)
                record.head[0] = ';';
            result.append(record);
        }
        run.clear();
    }
    return result;
}

// A check box that is ticked switches its parameter on, one that is cleared
// switches it off.
inline void setSwitched(Record *record, bool on)
{
    const bool isOn = !record->head.startsWith(';');
    if (on && !isOn)
        record->head.remove(0, 1);
    else if (!on && isOn)
        record->head.prepend(';');
}

inline QByteArray parameterFile(const QList<Record> &records)
{
    QByteArray file;
    for (int k = 0; k < records.size(); ++k) {
        for (const QByteArray &comment : records.at(k).comments)
            file += comment + "\r\n";
        file += records.at(k).head + records.at(k).value;
        if (k < records.size() - 1)
            file += "\r\n; ==================================";
        file += "\r\n";
    }
    return file + "\n";
}

inline int firstOptional(const QList<Record> &records, int from = 0)
{
    for (int k = from; k < records.size(); ++k) {
        if (records.at(k).optional)
            return k;
    }
    return -1;
}

} // namespace ExportOracle

#endif // EXPORTORACLE_H
