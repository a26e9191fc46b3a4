#ifndef CLIENTMAIN_H
#define CLIENTMAIN_H

// Creates the application and the one window and runs the event loop.
int runClient(int &argc, char **argv);

// The toolkit's settings that must precede the application object: the form
// is laid out in pixels of a 96-DPI screen, so on a denser desktop the
// toolkit scales it, pictures included, by the desktop's factor rounded to a
// whole one.
void setToolkitAttributes();

// The form's fonts are not on this platform: Latin text takes a condensed
// family, so the captions fit the side bar, the top bar and the panel, and
// Chinese text a simplified-Chinese one. Call before any widget exists.
void installFontSubstitutes();

// Placeholder texts as dark as text needs to be to read on a white field
// (the platform draws them at half strength). Call once the application
// exists, before any widget does.
void installLegibleColours();

#endif // CLIENTMAIN_H
