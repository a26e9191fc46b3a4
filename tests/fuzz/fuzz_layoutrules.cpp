// Any start state and run of resizes: no widget shows or hides, a repeated
// size moves nothing, and the run ends where one resize to its last size
// would.
#include <cstdio>
#include <cstdlib>

#include "layoutsequence.h"

namespace {

// Reads the input as little-endian 16-bit numbers; zeros once it runs out.
class Numbers
{
public:
    Numbers(const uint8_t *data, size_t size)
        : data(data)
        , size(size)
    {
    }

    int next(int low, int high)
    {
        unsigned value = 0;
        for (int i = 0; i < 2; ++i)
            value |= (at < size ? data[at++] : 0u) << (8 * i);
        return low + int(value % unsigned(high - low + 1));
    }

    QRect rect()
    {
        if (next(0, 1) == 0)
            return QRect(0, 0, 0, 0);
        const int x = next(-50, 3000);
        const int y = next(-50, 3000);
        return QRect(x, y, next(-50, 3000), next(-50, 3000));
    }

    bool empty() const { return at >= size; }

private:
    const uint8_t *data;
    size_t size;
    size_t at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Numbers in(data, size);
    LayoutSequence::Conditions conditions;
    conditions.english = in.next(0, 1);
    conditions.oneScreenSize = in.next(0, 1);
    conditions.centralTop = in.next(0, 40);

    LayoutSequence::WindowState start;
    LayoutRules::PageGeometries &p = start.pages;
    for (QRect *r : {&p.parameters, &p.selectorPanel, &p.webView, &p.problemCases, &p.notes,
                     &p.getFirst, &p.getSecond, &p.getThird, &p.boardPicture, &start.scrollAreas,
                     &start.saveButtons, &start.hints})
        *r = in.rect();

    QVector<QSize> sizes;
    while (!in.empty() && sizes.size() < 32)
        sizes.append(QSize(in.next(0, 4000), in.next(0, 4000)));

    const QString fault = LayoutSequence::checkSequence(start, sizes, conditions);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
