#pragma once
// The quality colour palette and rich-text colour tags. Colour texts are "#" and six or eight hexadecimal digits
// (red, green, blue and, with eight, alpha).

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavrel::ColorUtil {

inline constexpr std::string_view WHITE = "#FFFFFFFF";
inline constexpr std::string_view GREEN = "#ADD373FF";
inline constexpr std::string_view BLUE = "#6ACDF5FF";
inline constexpr std::string_view PURPLE = "#FF67FFFF";
inline constexpr std::string_view ORANGE = "#FA931AFF";
inline constexpr std::string_view RED = "#FF3838FF";
inline constexpr std::string_view GREY = "#A0A5ABFF";
inline constexpr std::string_view PINK = "#F19EC2FF";
inline constexpr std::string_view TEXT_GREEN = "#00FF00FF";
inline constexpr std::string_view TEXT_RED = "#FF0909FF";
inline constexpr std::string_view ENEMY_NAME_COLOR = RED;
inline constexpr std::string_view TEAMMATE_NAME_COLOR = "#56cfff";
inline constexpr std::string_view DAMAGE_NUMBER_COLOR = "#fdc689";
inline constexpr std::string_view TRANSLATE = "#5dbfd4";

// A colour value, components from 0 to 1.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Reads a colour text; white for a text that is not one.
Rgba parseColor(std::string_view text);

// The colour text of a quality: 2 green, 3 blue, 4 purple, 5 orange, 6 red, 7 pink, anything else white.
std::string_view getStrColor(int quality);
Rgba getColor(int quality);

std::string makeRichTextColor(std::string_view txt, std::string_view color);
std::string makeRichTextColor(std::string_view txt, int quality);
void makeRichTextColor(std::string& txt, std::string_view color);
void makeRichTextColor(std::string& txt, int quality);

// "have/need" as abbreviated numbers, green when have reaches need, else red.
std::string makeRichTextCountNeed(std::int64_t countNeed, std::int64_t countHave);

std::string_view GetArmorIllusionColor(int illusionLevel);

}  // namespace Tavrel::ColorUtil
