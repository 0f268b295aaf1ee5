#pragma once
// Named materials. The renderer knows a fixed set; a graphic names one of them. Grey materials draw the
// texture's luminance.

#include <string_view>

namespace engine::material {

inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kGrey = "Grey";
inline constexpr std::string_view kGreyMasked = "GreyMasked";
inline constexpr std::string_view kFigureDefault = "FigureDefault";
inline constexpr std::string_view kFigureGrey = "FigureGrey";

bool isGrey(std::string_view name);
// Whether the renderer knows this name.
bool known(std::string_view name);

}  // namespace engine::material
