#include "platform/desktop/picture_memory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace quorvel {
namespace {

constexpr std::size_t HUGE_PAGE = 2 << 20;

// Touching a picture's memory for the first time, 4 kB at a go, costs more than decoding it.
void* allocateAligned(std::size_t alignment, std::size_t size) {
    if (size < HUGE_PAGE || alignment > HUGE_PAGE) return memalign(alignment, size);
    void* block = memalign(HUGE_PAGE, size);
    if (block) madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void* allocate(std::size_t size) {
    return allocateAligned(alignof(std::max_align_t), size);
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

// Without a GPU the OpenGL driver keeps its textures in memory from this function, and offers no hook as SDL
// does. Standing in for the C library's own takes a third off the game's start there.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || !std::has_single_bit(alignment)) return EINVAL;
    void* memory = quorvel::allocateAligned(alignment, size);
    if (!memory) return ENOMEM;
    *block = memory;
    return 0;
}
