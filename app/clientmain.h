#ifndef CLIENTMAIN_H
#define CLIENTMAIN_H

// Creates the application and the one window and runs the event loop.
int runClient(int &argc, char **argv);

#endif // CLIENTMAIN_H
