/*
 * Closes a held descriptor once: moving leaves -1 in the source, which closes nothing.
 */
#include "descriptor.h"

#include <unistd.h>

Descriptor::Descriptor(Descriptor &&other) noexcept
    : fd(other.fd)
{
    other.fd = -1;
}

Descriptor::~Descriptor()
{
    reset();
}

void Descriptor::reset(int other)
{
    if (fd >= 0)
        ::close(fd);
    fd = other;
}
