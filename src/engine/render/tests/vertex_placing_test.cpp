// A vertex placed with its figures side by side comes out as one placed a figure at a time, to the bit: on and off
// the pixel grid, faded or not and made grey, for matrices that scale, turn and move it.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/render/VertexPlacing.h"

using namespace engine;

namespace {

template <bool Grey, bool OnGrid, bool Faded = true>
void expectSameToTheBit(std::mt19937& random) {
    std::uniform_real_distribution<float> figure(-3000, 3000), unit(0, 1), scale(-4, 4);
    for (int m = 0; m < 200; ++m) {
        glm::mat3 matrix{1.0f};
        matrix[0][0] = scale(random);
        matrix[0][1] = m % 2 ? scale(random) : 0;
        matrix[1][0] = m % 2 ? scale(random) : 0;
        matrix[1][1] = scale(random);
        matrix[2][0] = figure(random);
        matrix[2][1] = figure(random);
        const placing::Shading<Grey, OnGrid, Faded> shading(matrix, Faded && m % 3 ? unit(random) : 1.f);
        for (int k = 0; k < 50; ++k) {
            Vertex v;
            // Whole and half pixels too, where the grid's rounding ties.
            v.position = k % 5 ? glm::vec2{figure(random), figure(random)} : glm::vec2{k * 0.5f, -k * 0.25f};
            v.color = {unit(random), unit(random), unit(random), unit(random)};
            v.uv = {unit(random), unit(random)};
            v.uv1 = {k % 2 ? unit(random) : 0, figure(random)};
            const Vertex side = shading(v), one = shading.plain(v);
            ASSERT_EQ(std::memcmp(&side, &one, sizeof(Vertex)), 0) << "matrix " << m << ", vertex " << k;
            if constexpr (!Faded) {
                // Left unfaded at full alpha as a fade by one leaves it.
                const Vertex faded = placing::Shading<Grey, OnGrid, true>(matrix, 1)(v);
                ASSERT_EQ(std::memcmp(&side, &faded, sizeof(Vertex)), 0) << "matrix " << m << ", vertex " << k;
            }
        }
    }
}

TEST(VertexPlacing, SideBySideIsTheSameAsOneFigureAtATime) {
    std::mt19937 random(7);
    expectSameToTheBit<false, false>(random);
    expectSameToTheBit<false, true>(random);
    expectSameToTheBit<true, false>(random);
    expectSameToTheBit<true, true>(random);
    expectSameToTheBit<false, true, false>(random);
}

TEST(VertexPlacing, GridRoundsToTheNearestStep) {
    const placing::Shading<false, true> shading(glm::mat3{1.0f}, 1);
    Vertex v;
    v.position = {69.99999f, 10.5f / 256 + 1e-4f};
    const Vertex out = shading(v);
    EXPECT_EQ(out.position.x, 70.f);
    EXPECT_EQ(out.position.y, 11.f / 256);
}

}  // namespace
