// The program's allocator: blocks of every size stay apart and keep what was written in them while others of
// the same and other sizes come and go, freed with or without their size, across frames and threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include "engine/core/Memory.h"

namespace {

struct Held {
    unsigned char* p;
    std::size_t size;
    unsigned char mark;
};

Held take(std::size_t size, unsigned char mark) {
    auto* p = static_cast<unsigned char*>(::operator new(size));
    std::memset(p, mark, size);
    return {p, size, mark};
}

bool intact(const Held& h) {
    for (std::size_t i = 0; i < h.size; ++i)
        if (h.p[i] != h.mark) return false;
    return true;
}

// Sizes around every list's edges and past the largest kept size, freed by turns with and without their size.
void churn(int rounds) {
    std::vector<Held> held;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t size : {1u, 7u, 8u, 9u, 16u, 24u, 25u, 40u, 100u, 333u, 1024u, 4095u, 4096u, 4097u, 9000u})
            held.push_back(take(size, static_cast<unsigned char>(held.size() * 37 + round)));
        for (std::size_t i = round % 2; i < held.size(); i += 2) {
            ASSERT_TRUE(intact(held[i])) << held[i].size;
            if (i % 3 == 0)
                ::operator delete(held[i].p);
            else
                ::operator delete(held[i].p, held[i].size);
            held[i] = take(held[i].size, static_cast<unsigned char>(i + 101));
        }
        engine::memory::frameBegins();
    }
    for (const Held& h : held) {
        EXPECT_TRUE(intact(h)) << h.size;
        ::operator delete(h.p, h.size);
    }
}

}  // namespace

TEST(Allocator, BlocksStayApartAndKeepTheirContentsAcrossFramesAndThreads) {
    churn(40);
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) workers.emplace_back([] { churn(20); });
    // Blocks made here and freed by a worker, and the other way round.
    std::vector<Held> handed;
    for (std::size_t size = 1; size < 5000; size += 97) handed.push_back(take(size, 0x5A));
    std::thread freer([&handed] {
        for (const Held& h : handed) ::operator delete(h.p, h.size);
    });
    freer.join();
    for (auto& w : workers) w.join();
    std::thread maker([&handed] {
        handed.clear();
        for (std::size_t size = 1; size < 5000; size += 97) handed.push_back(take(size, 0xA5));
    });
    maker.join();
    for (const Held& h : handed) {
        EXPECT_TRUE(intact(h)) << h.size;
        ::operator delete(h.p);
    }
    churn(5);
}
