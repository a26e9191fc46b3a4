// A template edited as the view edits it (values without line breaks, optional
// records switched on or off), exported, and put back into a fresh read of the
// template, exports to the same text. The input is the template's bytes, then
// a NUL byte, then the edits.
#include <QByteArray>

#include <cstdlib>

#include "parameterfile.h"
#include "parameterimport.h"
#include "templatereader.h"
#include "textcodec.h"

namespace {

const QString separator = QStringLiteral("; ==================================");

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString withoutSwitch(const QString &line)
{
    return line.startsWith(QLatin1Char(';')) ? line.mid(1) : line;
}

// Per record one control byte: bit 0 switches an optional record, bit 1 sets
// a new value of (byte >> 2) bytes. Records without a command word are left
// alone: a file cannot carry them.
void edit(const QByteArray &edits, ParameterTemplate *t)
{
    int at = 0;
    for (int k = 0; k < t->flags.size() && at < edits.size(); ++k) {
        const uchar control = uchar(edits.at(at++));
        QString &head = t->texts[2 * k + 1];
        if (ParameterImport::commandWord(withoutSwitch(head)).isEmpty())
            continue;
        if ((control & 1) && t->flags.at(k) == QLatin1String("true"))
            head = head.mid(1);
        if (control & 2) {
            const int size = control >> 2;
            QString value = QString::fromUtf8(edits.mid(at, size));
            at += size;
            value.remove(QLatin1Char('\r'));
            value.remove(QLatin1Char('\n'));
            t->values[k] = value;
        }
    }
}

// The two cases the header names as not carried: a value that runs into the
// head's word, and a line that reads like the separator. A line is read as
// the board reads it, so blanks around a value and a ";" after the head are
// not carried either, nor "&" in the value of a file of one record, which
// reads as a template.
bool carriable(const ParameterTemplate &t)
{
    for (int k = 0; k < t.flags.size(); ++k) {
        const QString head = t.texts.at(2 * k + 1);
        const QString &value = t.values.at(k);
        if (value != value.trimmed() || withoutSwitch(head).contains(QLatin1Char(';'))
            || value.contains(QLatin1Char(';'))
            || (t.flags.size() == 1 && value.contains(QLatin1Char('&'))))
            return false;
        const QString line = head + value;
        if (ParameterImport::commandWord(withoutSwitch(line))
            != ParameterImport::commandWord(withoutSwitch(head)))
            return false;
        if (line == separator || TextCodec::lines(t.texts.at(2 * k)).contains(separator))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int split = input.indexOf('\0');
    const QByteArray templateBytes = split < 0 ? input : input.left(split);
    const QByteArray edits = split < 0 ? QByteArray() : input.mid(split + 1);
    const ParameterTemplate fresh = TemplateReader::parseBytes(templateBytes);

    // Any text at all as the file: the template keeps its shape.
    const ParameterImport::Result any =
            ParameterImport::apply(fresh, TextCodec::decode(edits).text);
    require(any.applied.texts.size() == fresh.texts.size());
    require(any.applied.values.size() == fresh.values.size());
    require(any.applied.flags == fresh.flags);

    ParameterTemplate edited = fresh;
    edit(edits, &edited);
    if (!carriable(edited))
        return 0;
    const QString file = ParameterFile::text(edited.texts, edited.values);
    const ParameterImport::Result back =
            ParameterImport::apply(TemplateReader::parseBytes(templateBytes), file);
    require(ParameterFile::text(back.applied.texts, back.applied.values) == file);
    require(back.applied.texts == edited.texts && back.applied.values == edited.values);
    require(back.unknownLines.isEmpty() && back.keptOn.isEmpty() && back.otherHeadLines.isEmpty());
    // A file of records without words has no parameter lines: then nothing is reported.
    require(back.hasParameterLines == (back.valuesTaken > 0));
    require(back.valuesTaken + back.missingRecords.size()
            == (back.hasParameterLines ? fresh.flags.size() : 0));
    return 0;
}
