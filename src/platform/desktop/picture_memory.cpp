#include "platform/desktop/picture_memory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace quorvel {
namespace {

constexpr std::size_t HUGE_PAGE = 2 << 20;

// Touching a picture's memory for the first time, 4 kB at a go, costs more than decoding it.
void* allocate(std::size_t size) {
    if (size < HUGE_PAGE) return std::malloc(size);  // NOLINT(cppcoreguidelines-no-malloc)
    void* block = nullptr;
    if (posix_memalign(&block, HUGE_PAGE, size) != 0) return nullptr;
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

}  // namespace

void tuneMemoryForPictures() {
    SDL_SetMemoryFunctions(allocate, std::calloc, std::realloc, std::free);
#ifdef M_MMAP_THRESHOLD
    // Otherwise the allocator keeps a freed picture's memory for each thread that decoded one.
    mallopt(M_MMAP_THRESHOLD, HUGE_PAGE / 2);
#endif
}

}  // namespace quorvel
