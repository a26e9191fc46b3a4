/*
 * Loads a file through FileReading and decodes it, reporting a failure either as it is or as a
 * text.
 */
#include "textcodec.h"

namespace TextCodec {

bool readFile(const QString &path, DecodedText *out, QString *reason)
{
    FileReading::Failure failure;
    if (readFile(path, FileReading::Kind::Text, out, &failure))
        return true;
    if (reason)
        *reason = failure.reason(true);
    return false;
}

bool readFile(const QString &path, FileReading::Kind kind, DecodedText *out,
              FileReading::Failure *failure)
{
    QByteArray bytes;
    // *out is written only after a successful read; a failure leaves it as it was.
    if (!FileReading::read(path, kind, &bytes, failure))
        return false;
    *out = decode(bytes);
    return true;
}

} // namespace TextCodec
