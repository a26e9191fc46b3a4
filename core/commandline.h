#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QString>
#include <QStringList>

// The client's command line: --help, --version and one parameter file to
// open. The toolkit takes its own options (-platform, -style, -session, ...)
// out of the arguments while the application is made, and that needs a
// display. So the line is read twice: before, for the answers that need no
// display, while any other option may still be the toolkit's; and after,
// when an option left over is one that nobody knows.
// Both readings need the application object (the usage names the program).
namespace CommandLine {

struct Reading
{
    enum Outcome { Run, Answer, Refuse };
    Outcome outcome = Run;
    // Answer: the text for standard output; Refuse: for standard error.
    QString text;
    // Run, after the toolkit: the parameter file named, or empty. More files
    // than one are not refused; the first opens.
    QString file;
};

// Help or version; anything else runs on.
Reading beforeToolkit(const QStringList &arguments);
// An unknown option is refused; otherwise the file.
Reading afterToolkit(const QStringList &arguments);

} // namespace CommandLine

#endif // COMMANDLINE_H
