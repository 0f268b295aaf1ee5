#pragma once
// How a mesh's vertex becomes the draw list's: placed by an affine matrix, on the pixel grid for graphics that
// align to pixels, faded by an alpha and made grey. Where the processor has SSE2 (every x86-64), a vertex is
// placed with its figures side by side in registers; elsewhere one figure at a time. Both give the same result to
// the bit: the same products and sums, in the same order, in single precision.

#include <glm/mat3x3.hpp>

#include <cstddef>

#include "engine/render/Mesh.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::placing {

// Screen positions of graphics that align to pixels are put on a grid of this many steps a pixel, as a graphics
// card's rasteriser puts every corner. A glyph's corner that the text put on a whole pixel comes out of its
// matrices a hair off it (69.99999): the software renderer cuts its rectangles to whole pixels and draws such a
// glyph a pixel early, and the gaps between small letters come out a pixel too wide or too narrow.
inline constexpr float kGridSteps = 256;

// 1.5 * 2^23: a float of this size has no fraction, so adding it and taking it away again rounds to a whole number
// by the float adder's own rounding (the maths library's round is a call).
inline constexpr float kRounder = 12582912.f;

// Steps on the grid rounded to whole steps and brought back to pixels. Within 16,384 pixels of the origin the
// result is the nearest step; past it, where no screen reaches, a step or a few units in the last place off it.
inline float stepsOnGrid(float steps) {
    return ((steps + kRounder) - kRounder) * (1 / kGridSteps);  // a power of two: exact, and no division
}

// The matrix's figures are read once, and the choices made once per mesh, not once per vertex. On the grid, the
// figures are taken times the grid's steps, so that the sums come out in steps: scaled by a power of two, each
// product and sum is the same to the bit, and the rounding takes an addition, a subtraction and a multiplication.
// Unless `Faded`, the alpha is one and the colour is left as it is (a float times one is that float).
template <bool Grey, bool OnGrid, bool Faded = true>
class Shading {
  public:
    static constexpr float kScale = OnGrid ? kGridSteps : 1;

    Shading(const glm::mat3& m, float alpha)
        : m00_(m[0][0] * kScale),
          m01_(m[0][1] * kScale),
          m10_(m[1][0] * kScale),
          m11_(m[1][1] * kScale),
          m20_(m[2][0] * kScale),
          m21_(m[2][1] * kScale),
          alpha_(alpha) {
#if defined(__SSE2__)
        x_ = _mm_setr_ps(m00_, m01_, 0, 0);
        y_ = _mm_setr_ps(m10_, m11_, 0, 0);
        t_ = _mm_setr_ps(m20_, m21_, 0, 0);
        alphas_ = _mm_set1_ps(alpha_);
        alphaLane_ = _mm_castsi128_ps(_mm_setr_epi32(0, -1, 0, 0));
#endif
    }

    // One figure at a time.
    Vertex plain(Vertex v) const {
        const float x = v.position.x, y = v.position.y;
        v.position = {m00_ * x + m10_ * y + m20_, m01_ * x + m11_ * y + m21_};
        if constexpr (OnGrid) v.position = {stepsOnGrid(v.position.x), stepsOnGrid(v.position.y)};
        if constexpr (Faded) v.color.a *= alpha_;
        if constexpr (Grey) grey(v);
        return v;
    }

    Vertex operator()(const Vertex& v) const {
#if defined(__SSE2__)
        // The vertex's ten figures as three loads: x y r g, b a u v, and the second coordinate.
        static_assert(sizeof(Vertex) == 10 * sizeof(float) && offsetof(Vertex, color) == 2 * sizeof(float) &&
                      offsetof(Vertex, uv) == 6 * sizeof(float) && offsetof(Vertex, uv1) == 8 * sizeof(float));
        const float* in = &v.position.x;
        const __m128 front = _mm_loadu_ps(in);
        const __m128 middle = _mm_loadu_ps(in + 4);
        const __m128d back = _mm_load_sd(reinterpret_cast<const double*>(in + 8));
        const __m128 x = _mm_shuffle_ps(front, front, _MM_SHUFFLE(0, 0, 0, 0));
        const __m128 y = _mm_shuffle_ps(front, front, _MM_SHUFFLE(1, 1, 1, 1));
        __m128 at = _mm_add_ps(_mm_add_ps(_mm_mul_ps(x_, x), _mm_mul_ps(y_, y)), t_);
        if constexpr (OnGrid) {
            const __m128 rounder = _mm_set1_ps(kRounder);
            at = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(at, rounder), rounder), _mm_set1_ps(1 / kGridSteps));
        }
        Vertex out;
        float* to = &out.position.x;
        // The position beside the colour's red and green as they were, and the colour's alpha faded beside the
        // other figures as they were.
        _mm_storeu_ps(to, _mm_shuffle_ps(at, front, _MM_SHUFFLE(3, 2, 1, 0)));
        if constexpr (Faded) {
            const __m128 faded = _mm_mul_ps(middle, alphas_);
            _mm_storeu_ps(to + 4, _mm_or_ps(_mm_and_ps(alphaLane_, faded), _mm_andnot_ps(alphaLane_, middle)));
        } else {
            _mm_storeu_ps(to + 4, middle);
        }
        _mm_store_sd(reinterpret_cast<double*>(to + 8), back);
        if constexpr (Grey) grey(out);
        return out;
#else
        return plain(v);
#endif
    }

  private:
    static void grey(Vertex& v) {
        const float l = 0.299f * v.color.r + 0.587f * v.color.g + 0.114f * v.color.b;
        v.color.r = v.color.g = v.color.b = l;
    }

    float m00_, m01_, m10_, m11_, m20_, m21_, alpha_;
#if defined(__SSE2__)
    __m128 x_, y_, t_, alphas_, alphaLane_;
#endif
};

}  // namespace engine::placing
