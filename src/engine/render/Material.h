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
// Texts with inline pictures: a vertex whose second coordinate (uv1) is not zero draws from the graphic's cell
// texture at that coordinate (v counted from the bottom), and a picture of several frames, uv.x of them, steps
// one cell to the right kCellFramesPerSecond times a second. Every other vertex draws as the default.
inline constexpr std::string_view kCells = "Cells";
inline constexpr double kCellFramesPerSecond = 8;

bool isGrey(std::string_view name);
// Whether the renderer knows this name.
bool known(std::string_view name);

}  // namespace engine::material
