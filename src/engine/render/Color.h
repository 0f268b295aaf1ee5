#pragma once
// A colour with alpha, each channel 0..1. Values above 1 are kept as set (tweens overshoot) and clamped only
// when drawn.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB", "#RRGGBBAA" (the '#' optional) or a name such as "white", "red", "yellow"; nothing otherwise.
    static std::optional<Color> parse(std::string_view text);

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    // Channels clamped to 0..1 and scaled to bytes, for drawing.
    std::uint8_t r8() const { return toByte(r); }
    std::uint8_t g8() const { return toByte(g); }
    std::uint8_t b8() const { return toByte(b); }
    std::uint8_t a8() const { return toByte(a); }

  private:
    static constexpr std::uint8_t toByte(float v) {
        return static_cast<std::uint8_t>((v <= 0 ? 0.f : v >= 1 ? 1.f : v) * 255.f + 0.5f);
    }
};

}  // namespace engine
