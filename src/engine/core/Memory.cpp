// The program's operator new and delete: small blocks freed by a thread are kept by it, in lists by size, and
// handed out again to that thread. A screen that opens makes thousands of nodes, components, meshes and strings
// and frees them all when it closes; without these lists, the heap files every one of them away in its bins
// and has to find them again on the next opening. What each thread keeps is bounded; larger blocks, and
// everything once the thread ends, go straight to the heap.
//
// Memory checkers follow every allocation themselves: under them the standard operators stay.
#include <malloc.h>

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

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kSizes = kLargest / kGrain;  // list c holds blocks with room for at least (c + 1) * kGrain
constexpr std::size_t kKeptPerThread = std::size_t{4} << 20;

struct Block {
    Block* next;
};

enum class State : unsigned char { Unused, Open, Closed };

// Zero-initialised and trivially destroyed, so that reading them never waits on a constructor.
struct Lists {
    Block* head[kSizes];
    std::size_t bytes;
    State state;
};
thread_local Lists lists;

// Gives every kept block back to the heap when its thread ends.
struct Closer {
    ~Closer() {
        lists.state = State::Closed;
        for (std::size_t c = 0; c < kSizes; ++c)
            while (Block* b = lists.head[c]) {
                lists.head[c] = b->next;
                std::free(b);
            }
        lists.bytes = 0;
    }
};

// The first use in a thread: arranges for the lists to be emptied when it ends.
[[gnu::noinline]] bool start() {
    thread_local Closer closer;
    [[maybe_unused]] Closer* volatile touched = &closer;
    if (lists.state == State::Unused) lists.state = State::Open;
    return lists.state == State::Open;
}

bool open() { return lists.state == State::Open || (lists.state == State::Unused && start()); }

// Puts the block in list c, when the thread still keeps blocks and has room for it.
bool keep(void* p, std::size_t c) {
    const std::size_t kept = (c + 1) * kGrain;
    if (lists.state != State::Open || lists.bytes + kept > kKeptPerThread) return false;
    auto* b = static_cast<Block*>(p);
    b->next = lists.head[c];
    lists.head[c] = b;
    lists.bytes += kept;
    return true;
}

// Everything but a kept block of a thread that keeps them: the thread's first allocation, sizes of no list, an
// empty list, a full heap.
[[gnu::noinline]] void* allocateSlowly(std::size_t size) {
    if (size == 0) size = 1;
    if (size <= kLargest) {
        const std::size_t c = (size - 1) / kGrain;
        if (open()) {
            if (Block* b = lists.head[c]) {
                lists.head[c] = b->next;
                lists.bytes -= (c + 1) * kGrain;
                return b;
            }
        }
        size = (c + 1) * kGrain;  // the block may serve any size of its list later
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

// The common cases stay short: a block taken from its list, or put back on it.
void* operator new(std::size_t size) {
    Lists& l = lists;
    const std::size_t below = size - 1;  // sizes 1 to kLargest: below kLargest
    if (below < kLargest && l.state == State::Open) [[likely]] {
        Block** head = &l.head[below / kGrain];
        if (Block* b = *head) [[likely]] {
            *head = b->next;
            l.bytes -= (below / kGrain + 1) * kGrain;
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
        if (room >= kGrain && room < kLargest + kGrain && keep(p, room / kGrain - 1)) return;
    }
    std::free(p);
}

// The size asked for names the block's list without asking the heap.
void operator delete(void* p, std::size_t size) noexcept {
    Lists& l = lists;
    const std::size_t below = size - 1;
    if (p && below < kLargest && l.state == State::Open) [[likely]] {
        const std::size_t kept = (below / kGrain + 1) * kGrain;
        if (l.bytes + kept <= kKeptPerThread) [[likely]] {
            Block** head = &l.head[below / kGrain];
            auto* b = static_cast<Block*>(p);
            b->next = *head;
            *head = b;
            l.bytes += kept;
            return;
        }
    }
    releaseSlowly(p, size);
}

#endif
