#ifndef CONTROLNAMES_H
#define CONTROLNAMES_H

class QWidget;

// What a screen reader calls the window's controls, in the window's
// language: the buttons drawn as pictures only, the fields and the text
// views. Captioned buttons are named by their captions where those are set.
namespace ControlNames {
void name(QWidget *window, bool english);
}

#endif // CONTROLNAMES_H
