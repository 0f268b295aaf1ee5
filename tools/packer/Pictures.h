#pragma once
// Pictures drawn from one line of a pictures list:
//
//   <asset path> <shape> <W>x<H> <fill> [frame <colour> <width>] [side left|right] [glyph <text>]
//
// shape is rect, round, circle or diamond; fill is a colour (#rrggbb or #rrggbbaa) or a top-to-bottom gradient
// "#top..#bottom"; glyph draws text (an emoji from the colour emoji font, or letters) centred on the picture, or
// standing on its bottom edge for a figure's picture. side moves the glyph to that side of a wide picture, as far
// in from it as from the top and bottom, leaving the rest of a banner free for the texts laid over it.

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
    std::string side;  // "left" or "right"; empty centres the glyph
    // The glyph, cut to what it draws, stands on the bottom edge instead of being centred: a figure's feet are
    // its origin, so the picture must end where the figure does. Every picture in the figure folder stands.
    bool standing = false;
};

// False with a reason when the line is not a picture line.
bool parsePictureLine(const std::string& line, PictureSpec& out, std::string& error);
std::optional<Colour> parseColour(const std::string& text);

// PNG bytes of the drawn picture, or empty with a reason.
std::string drawPicture(const PictureSpec& spec, std::string& error);

// A hero's look, from one line of a heroes list:
//
//   <name> <fill> [frame <colour> <width>] glyph <text>
//
// Every picture of the hero is drawn from it, so the hero shows the same face on every screen: the round face
// of icons, lineup cells and battle avatars, the card and portrait, and the standing figure with its template.
struct HeroLook {
    std::string name;
    PictureSpec face;      // Icon/Face/<name>.png
    PictureSpec portrait;  // Hero/<name>.png
    PictureSpec figure;    // Figures/<name>.png, the one region of the figure <name>
};

bool parseHeroLine(const std::string& line, HeroLook& out, std::string& error);

// The figure description every hero figure shares (one region, standing, acting, attacking and hit), and the
// figure template "Spine_<name>" that names it.
std::string heroFigureJson();
std::string heroFigureTemplateJson(const std::string& name);

inline constexpr const char* kHeroFaceFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
inline constexpr const char* kHeroPortraitFolder = "Assets/Textures/UIResources/Common/~pictures/Hero/";
inline constexpr const char* kFigureFolder = "Assets/GameRes/Figures/";
inline constexpr const char* kFigureTemplateFolder = "Assets/GameRes/SpineObjectTemplates@/High/";

}  // namespace pack
