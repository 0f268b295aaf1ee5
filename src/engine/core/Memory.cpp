// The program's operator new and delete: small blocks freed by the main thread are kept by it, in lists by size,
// and handed out again. A screen that opens makes thousands of nodes, components, meshes and strings
// and frees them all when it closes; without these lists, the heap files every one of them away in its bins
// and has to find them again on the next opening. What is kept is bounded, and what two whole frames did not take
// again goes back to the heap (engine/core/Memory.h); larger blocks, and other threads' blocks, go straight to it.
//
// Memory checkers follow every allocation themselves: under them the standard operators stay.
#include "engine/core/Memory.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CORVALA_KEEP_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define CORVALA_KEEP_BLOCKS 0
#endif
#endif
#ifndef CORVALA_KEEP_BLOCKS
#define CORVALA_KEEP_BLOCKS 1
#endif

#if CORVALA_KEEP_BLOCKS

namespace {

// List c holds blocks with room for at least c * 16 + 8 bytes: the sizes the heap itself hands out, so that asking
// it for a list's size wastes nothing.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 4096;
constexpr std::size_t listOf(std::size_t size) { return (size + 7) / kGrain; }
constexpr std::size_t roomOf(std::size_t list) { return list * kGrain + 8; }
constexpr std::size_t kSizes = listOf(kLargest) + 1;
constexpr std::size_t kKeptPerThread = std::size_t{4} << 20;

struct Block {
    Block* next;
};

enum class State : unsigned char { Unused, Open, Closed };

// Zero-initialised and trivially destroyed, so that reading them never waits on a constructor. Blocks freed
// since the frame began are in head; those freed in the frame before are in older, those of the frame before that
// in oldest, and these go back to the heap when the next frame begins: a screen that closes in one frame serves
// the one made in its place when that draws one frame later, as the making takes a frame of its own.
struct Lists {
    Block* head[kSizes];
    Block* older[kSizes];
    Block* oldest[kSizes];
    std::size_t bytes;        // in all three
    std::size_t olderBytes;   // in older
    std::size_t oldestBytes;  // in oldest
    State state;
};
thread_local Lists lists;

void release(Block*& list) {
    while (Block* b = list) {
        list = b->next;
        std::free(b);
    }
}

// The oldest blocks go back to the heap; the others become a frame older.
void age() {
    if (lists.bytes == 0) return;
    for (std::size_t c = 0; c < kSizes; ++c) {
        release(lists.oldest[c]);
        lists.oldest[c] = lists.older[c];
        lists.older[c] = lists.head[c];
        lists.head[c] = nullptr;
    }
    lists.bytes -= lists.oldestBytes;
    lists.oldestBytes = lists.olderBytes;
    lists.olderBytes = lists.bytes - lists.oldestBytes;
}

void releaseAll() {
    for (std::size_t c = 0; c < kSizes; ++c) {
        release(lists.head[c]);
        release(lists.older[c]);
        release(lists.oldest[c]);
    }
    lists.bytes = lists.olderBytes = lists.oldestBytes = 0;
}

// Gives every kept block back to the heap when its thread ends.
struct Closer {
    ~Closer() {
        lists.state = State::Closed;
        releaseAll();
    }
};

// The first use in a thread. Only the first thread to allocate keeps blocks: the main thread, where screens are
// made and torn down; workers that load and fetch go to the heap, and hold nothing back from it.
[[gnu::noinline]] bool start() {
    static std::atomic<bool> taken{false};
    if (lists.state != State::Unused) return lists.state == State::Open;
    if (taken.exchange(true)) {
        lists.state = State::Closed;
        return false;
    }
    thread_local Closer closer;  // its first use arranges for the lists to be emptied when the thread ends
    [[maybe_unused]] Closer* volatile touched = &closer;
    lists.state = State::Open;
    return true;
}

bool open() { return lists.state == State::Open || (lists.state == State::Unused && start()); }

// Puts the block in list c, when the thread still keeps blocks and has room for it.
bool keep(void* p, std::size_t c) {
    const std::size_t kept = roomOf(c);
    if (lists.state != State::Open || lists.bytes + kept > kKeptPerThread) return false;
    auto* b = static_cast<Block*>(p);
    b->next = lists.head[c];
    lists.head[c] = b;
    lists.bytes += kept;
    return true;
}

// Everything but a newer kept block: the thread's first allocation, sizes of no list, an older or oldest block, an
// empty list, a full heap.
[[gnu::noinline]] void* allocateSlowly(std::size_t size) {
    if (size == 0) size = 1;
    if (size <= kLargest) {
        const std::size_t c = listOf(size);
        if (open()) {
            if (Block* b = lists.head[c]) {
                lists.head[c] = b->next;
                lists.bytes -= roomOf(c);
                return b;
            }
            if (Block* b = lists.older[c]) {
                lists.older[c] = b->next;
                lists.bytes -= roomOf(c);
                lists.olderBytes -= roomOf(c);
                return b;
            }
            if (Block* b = lists.oldest[c]) {
                lists.oldest[c] = b->next;
                lists.bytes -= roomOf(c);
                lists.oldestBytes -= roomOf(c);
                return b;
            }
        }
        size = roomOf(c);  // the block may serve any size of its list later
    }
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

// A block of no list (or of list 0, freed with size 0), or one the thread does not keep.
[[gnu::noinline]] void releaseSlowly(void* p, std::size_t size) noexcept {
    if (p && size == 0 && keep(p, 0)) return;
    std::free(p);
}

}  // namespace

// The common cases stay short: a block taken from its list, or put back on it. A frame that builds a screen takes
// most of its blocks from the older ones, freed when the screen before it closed.
void* operator new(std::size_t size) {
    Lists& l = lists;
    const std::size_t below = size - 1;  // sizes 1 to kLargest: below kLargest
    if (below < kLargest && l.state == State::Open) [[likely]] {
        const std::size_t c = listOf(size);
        Block** head = &l.head[c];
        if (Block* b = *head) [[likely]] {
            *head = b->next;
            l.bytes -= roomOf(c);
            return b;
        }
        Block** older = &l.older[c];
        if (Block* b = *older) {
            *older = b->next;
            l.bytes -= roomOf(c);
            l.olderBytes -= roomOf(c);
            return b;
        }
    }
    [[clang::musttail]] return allocateSlowly(size);
}

void operator delete(void* p) noexcept {
    if (!p) return;
    if (lists.state == State::Open) {
        // The heap knows how much room the block has; a block of a larger list also serves smaller sizes.
        const std::size_t room = malloc_usable_size(p);
        if (room >= roomOf(0) && room < roomOf(kSizes) && keep(p, (room - roomOf(0)) / kGrain)) return;
    }
    std::free(p);
}

// The size asked for names the block's list without asking the heap.
void operator delete(void* p, std::size_t size) noexcept {
    Lists& l = lists;
    const std::size_t below = size - 1;
    if (p && below < kLargest && l.state == State::Open) [[likely]] {
        const std::size_t c = listOf(size);
        const std::size_t kept = roomOf(c);
        if (l.bytes + kept <= kKeptPerThread) [[likely]] {
            Block** head = &l.head[c];
            auto* b = static_cast<Block*>(p);
            b->next = *head;
            *head = b;
            l.bytes += kept;
            return;
        }
    }
    releaseSlowly(p, size);
}

void engine::memory::frameBegins() { age(); }

#else

void engine::memory::frameBegins() {}

#endif
