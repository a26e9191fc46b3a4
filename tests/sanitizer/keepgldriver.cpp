// Sanitizer builds only: Mesa unloads its GL driver before the leak check
// runs, which leaves the driver's own leaks without a module name to be
// suppressed by. Loading it first, never to be unloaded, keeps it mapped.
#include <dlfcn.h>

__attribute__((constructor)) static void keepGlDriverLoaded()
{
    dlopen(VORLA_GL_DRIVER, RTLD_NOW | RTLD_NODELETE);
}
