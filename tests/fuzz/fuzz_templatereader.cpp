// Any bytes read as a template give well-formed lists.
#include <QByteArray>

#include <cstdlib>

#include "templatereader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const ParameterTemplate t = TemplateReader::parseBytes(bytes);
    const int records = t.flags.size();
    if (t.texts.size() != 2 * records || t.values.size() != records)
        std::abort();
    for (int k = 0; k < records; ++k) {
        const QString &block = t.texts.at(2 * k);
        const QString &head = t.texts.at(2 * k + 1);
        const bool optional = t.flags.at(k) == QLatin1String("true");
        if (!block.startsWith(QLatin1Char(';')) || !block.endsWith(QLatin1String("\r\n")))
            std::abort();
        if (head.isEmpty() || head.at(0) != QLatin1Char(optional ? ';' : 'M'))
            std::abort();
        if (head.contains(QLatin1Char('\n')) || t.values.at(k).contains(QLatin1Char('&')))
            std::abort();
    }
    return 0;
}
