// Slots not written yet; each is removed from here when its page lands.
#include "mainwindow.h"
#include "dataobject.h"

