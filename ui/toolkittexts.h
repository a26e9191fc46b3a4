#ifndef TOOLKITTEXTS_H
#define TOOLKITTEXTS_H

#include <QString>

// The toolkit's own texts in the dialogs the client opens: standard button
// labels, the file dialogs' labels and their replace question. The client
// cannot write these in both languages itself, so they come from the
// toolkit's translations and follow the interface language. Without the
// translation file the dialogs keep their English texts.
namespace ToolkitTexts {

// Where the system keeps the toolkit's translations.
QString systemFolder();
// Gives the toolkit's dialogs the language: English as built in, Chinese
// from the translation in folder, replacing whichever was in use. False when
// Chinese was asked for and folder holds no usable translation.
bool use(bool english, const QString &folder = systemFolder());

} // namespace ToolkitTexts

#endif // TOOLKITTEXTS_H
