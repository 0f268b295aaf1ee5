#pragma once
// Pictures drawn from one line of a pictures list:
//
//   <asset path> <shape> <W>x<H> <fill> [frame <colour> <width>] [glyph <text>]
//
// shape is rect, round, circle or diamond; fill is a colour (#rrggbb or #rrggbbaa) or a top-to-bottom gradient
// "#top..#bottom"; glyph draws text (an emoji from the colour emoji font, or letters) centred on the picture.

#include <cstdint>
#include <optional>
#include <string>

namespace pack {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct PictureSpec {
    std::string path;
    std::string shape;
    int width = 0, height = 0;
    Colour top, bottom;
    std::optional<Colour> frame;
    int frameWidth = 0;
    std::string glyph;
};

// False with a reason when the line is not a picture line.
bool parsePictureLine(const std::string& line, PictureSpec& out, std::string& error);
std::optional<Colour> parseColour(const std::string& text);

// PNG bytes of the drawn picture, or empty with a reason.
std::string drawPicture(const PictureSpec& spec, std::string& error);

}  // namespace pack
