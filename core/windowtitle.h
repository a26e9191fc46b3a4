#ifndef WINDOWTITLE_H
#define WINDOWTITLE_H

#include <QString>

// The main window's title in a language, with the project's major and minor
// version ("V1.5" for 1.5.0).
QString mainWindowTitle(bool english);

#endif // WINDOWTITLE_H
