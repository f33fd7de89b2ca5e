#include "engine/task/FramePool.h"

#include <new>

namespace eng::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif

constexpr std::size_t Granule = 16; // every cell keeps the alignment operator new gives
constexpr std::size_t Largest = 512;
constexpr std::size_t Classes = Largest / Granule;
constexpr std::size_t BlockBytes = 64 * 1024;

struct Cell {
    Cell* Next;
};

// The free cells of each size class. Blocks are never given back: a frame made on one thread
// and freed on another simply joins the second thread's list.
thread_local Cell* t_Free[Classes] = {};

std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }

void Refill(std::size_t sizeClass) {
    const std::size_t cellBytes = (sizeClass + 1) * Granule;
    const std::size_t count = BlockBytes / cellBytes;
    auto* block = static_cast<unsigned char*>(::operator new(cellBytes * count));
    Cell* next = nullptr;
    // Linked from the back, so cells are handed out in address order.
    for (std::size_t i = count; i-- > 0;) {
        auto* cell = reinterpret_cast<Cell*>(block + i * cellBytes);
        cell->Next = next;
        next = cell;
    }
    t_Free[sizeClass] = next;
}

} // namespace

void* FramePool::Allocate(std::size_t size) {
    if (!Pooled || size == 0 || size > Largest)
        return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    if (!t_Free[sizeClass])
        Refill(sizeClass);
    Cell* cell = t_Free[sizeClass];
    t_Free[sizeClass] = cell->Next;
    return cell;
}

void FramePool::Free(void* memory, std::size_t size) noexcept {
    if (!memory)
        return;
    if (!Pooled || size == 0 || size > Largest) {
        ::operator delete(memory);
        return;
    }
    auto* cell = static_cast<Cell*>(memory);
    const std::size_t sizeClass = ClassOf(size);
    cell->Next = t_Free[sizeClass];
    t_Free[sizeClass] = cell;
}

} // namespace eng::detail
