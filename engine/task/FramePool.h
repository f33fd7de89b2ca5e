#pragma once
// Memory for coroutine frames and task contexts: size classes of small cells carved from blocks
// that are kept for reuse, one set per thread. Frames made one after another then sit one after
// another, whatever else is allocated between them, so the task phase walks them as a stream.
// Sanitizer builds take every cell from the heap, so that misuse is still seen. Static.
#include <cstddef>

namespace eng::detail {

class FramePool {
public:
    static void* Allocate(std::size_t size);
    // `size` is the one given to Allocate.
    static void Free(void* memory, std::size_t size) noexcept;
};

} // namespace eng::detail
