#ifndef TEXTS_H
#define TEXTS_H

#include <QString>

class QTranslator;

// The client's own texts are written in English in the code; the tables
// compiled from translations/*.ts give each interface language its texts.
namespace Texts {

// The compiled table of a language, loaded from the resources on first use.
QTranslator *table(bool english);
// Installs the table of a language in place of the other one's, so that the
// forms and the declarative page take it.
void use(bool english);

} // namespace Texts

// The texts of one language, whichever the interface shows; lupdate reads
// the calls of translate like the toolkit's own.
class TextsIn
{
public:
    explicit TextsIn(bool english) : english(english) {}

    QString translate(const char *context, const char *source,
                      const char *disambiguation = nullptr) const;

private:
    bool english;
};

#endif // TEXTS_H
