#ifndef DESCRIPTOR_H
#define DESCRIPTOR_H

// A file descriptor closed when this ends, so that no way out of a function
// leaves one open; -1 stands for none.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : fd(fd)
    {
    }
    Descriptor(Descriptor &&other) noexcept;
    ~Descriptor();
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd; }
    // Closes the one held and holds other.
    void reset(int other = -1);

private:
    int fd;
};

#endif // DESCRIPTOR_H
