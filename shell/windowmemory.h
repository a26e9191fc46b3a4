#ifndef WINDOWMEMORY_H
#define WINDOWMEMORY_H

class MainWindow;

// What one run leaves the next, in the toolkit's settings file
// ($XDG_CONFIG_HOME/vorla/vorla-client.conf): the interface language and the
// window's rectangle, nothing else. What a start makes of them is
// StartState's to decide.
namespace WindowMemory {

// Puts the last run's language and rectangle on a window not shown yet, and
// keeps them each time the window is asked to close and when the
// application quits (a SIGTERM ends the run without a close).
void attach(MainWindow &window);

} // namespace WindowMemory

#endif // WINDOWMEMORY_H
