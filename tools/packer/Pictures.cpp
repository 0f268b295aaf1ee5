/*
 * Parses the one-line descriptions of pictures and heroes and draws them in memory into PNG bytes.
 * The parsers fill a PictureSpec or explain a bad line in their error text. drawPicture then works
 * in a fixed order: the shape with its gradient and frame, the glyph over it, and the encoding; it
 * returns an empty string with error set when a step fails. Heroes take the same path, since
 * parseHeroLine rewrites its line as a picture line and derives the other two pictures from the
 * result.
 */
#include "Pictures.h"

#include "engine/util/Utf8.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

namespace pack {

namespace {

constexpr int kMaxSide = 2048;
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kLetterFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* kSymbolFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kLetterSize = 96;
constexpr int kEmojiStrike = 109;  // the colour font's only bitmap size
// The part of the picture that a glyph which is not standing may fill: in a picture 100 pixels
// high, at most 70.
constexpr float kGlyphShare = 0.7f;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Signed distance to the shape's edge in pixels: negative inside.
float shapeDistance(const std::string& shape, float x, float y, float w, float h) {
    // The shapes are symmetric about the centre, so the point is folded into one quarter and
    // measured there.
    float px = std::abs(x - w / 2), py = std::abs(y - h / 2);
    float hw = w / 2, hh = h / 2;
    if (shape == "circle") {
        // The shorter side sets the radius: a 200x100 picture gets a circle of radius 50 in its
        // middle.
        float r = std::min(hw, hh);
        return std::hypot(px, py) - r;
    }
    if (shape == "diamond") {
        float len = std::hypot(hw, hh);
        // The edge in this quarter is the line px/hw + py/hh = 1, and dividing by len turns its
        // equation into pixels. For 100x100 the centre gives -2500 / 70.7, about -35.4.
        return (px * hh + py * hw - hw * hh) / len;
    }
    // A 96x96 round picture gets corners of radius 48 / 3 = 16; rect takes the same formula with
    // radius 0.
    float radius = shape == "round" ? std::min(hw, hh) / 3 : 0;
    float qx = px - (hw - radius), qy = py - (hh - radius);
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    // The first term counts only beyond the straight sides, the second only within them. At the
    // centre of that 96x96 picture, qx and qy are -32, which gives 0 - 32 - 16 = -48, the distance
    // to the nearest side.
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// Gives a at t = 0 and b at t = 1. The difference is taken as an int, so b may be the smaller one;
// t has to stay within 0 and 1 for the result to fit a byte.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Starts the font renderer at the first glyph, so pictures without one do not need it. Later calls
// find it running.
bool ensureTtf(std::string& error) {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return false;
}

bool isAscii(const std::string& s) {
    // The bytes are read as unsigned, because those from 0x80 up would be negative in a signed
    // char and pass the test.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x80; });
}

enum class GlyphFont { Letters, Emoji, Symbols };

// Letters are drawn in Noto Sans Bold and pictures from the colour emoji font; a text the emoji font has no
// picture for, such as an arrow (the emoji arrows sit in a grey square), is drawn as plain symbols.
GlyphFont glyphFontOf(const std::string& text, TTF_Font* emoji) {
    if (isAscii(text)) return GlyphFont::Letters;
    for (char32_t c : engine::toUtf32(text))
        if (c != 0xFE0F && !TTF_GlyphIsProvided32(emoji, static_cast<Uint32>(c))) return GlyphFont::Symbols;
    return GlyphFont::Emoji;
}

// The glyph drawn white on see-through, and whether it is plain symbols.
Surface renderGlyph(const std::string& text, bool& symbols, std::string& error) {
    if (!ensureTtf(error)) return nullptr;
    TTF_Font* font = TTF_OpenFont(kEmojiFont, kEmojiStrike);
    // When the emoji font cannot be opened there is nothing to ask about the text, so the letter
    // font is tried for whatever it holds.
    GlyphFont kind = font ? glyphFontOf(text, font) : GlyphFont::Letters;
    if (kind != GlyphFont::Emoji) {
        // Closed before the other font is opened, so that one font at most is open and the single
        // close after drawing is enough.
        if (font) TTF_CloseFont(font);
        font = TTF_OpenFont(kind == GlyphFont::Symbols ? kSymbolFont : kLetterFont, kLetterSize);
    }
    if (!font) {
        error = std::string("cannot open the glyph font: ") + TTF_GetError();
        return nullptr;
    }
    symbols = kind == GlyphFont::Symbols;
    SDL_Color white{255, 255, 255, 255};
    Surface drawn(TTF_RenderUTF8_Blended(font, text.c_str(), white));
    TTF_CloseFont(font);
    if (!drawn) error = std::string("cannot draw glyph: ") + TTF_GetError();
    return drawn;
}

// The smallest rectangle that holds every pixel the glyph draws (the whole surface when it draws none).
SDL_Rect drawnBounds(SDL_Surface* surface) {
    // In this format the bytes lie in the order red, green, blue, alpha on every machine, so byte
    // 3 of a pixel is its cover.
    Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {0, 0, surface->w, surface->h};
    // The limits start inside out; maxX still at -1 after the loop means that no pixel was drawn.
    int minX = rgba->w, minY = rgba->h, maxX = -1, maxY = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {0, 0, surface->w, surface->h};
    // Both limits belong to the rectangle: columns 3 to 7 make a width of 5.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Lays the src part of the glyph over the canvas at dst, enlarged: each pixel blends its four nearest glyph
// pixels (their colour weighted by their cover), so a glyph drawn larger than its font's bitmap keeps smooth
// edges instead of growing into steps.
void blendEnlarged(SDL_Surface* glyph, const SDL_Rect& src, SDL_Surface* canvas, const SDL_Rect& dst) {
    Surface rgba(SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || src.w < 1 || src.h < 1 || dst.w < 1 || dst.h < 1) return;
    const auto* from = static_cast<const std::uint8_t*>(rgba->pixels);
    auto* to = static_cast<std::uint8_t*>(canvas->pixels);
    auto texel = [&](int x, int y) {
        // Neighbours beyond the cut-out repeat its edge pixel, so nothing outside src is read or
        // bleeds in.
        x = std::clamp(x, src.x, src.x + src.w - 1), y = std::clamp(y, src.y, src.y + src.h - 1);
        return from + y * rgba->pitch + x * 4;
    };
    const float stepX = static_cast<float>(src.w) / dst.w, stepY = static_cast<float>(src.h) / dst.h;
    for (int y = std::max(0, dst.y); y < std::min(canvas->h, dst.y + dst.h); ++y) {
        // Pixel centres are matched, hence the halves. Doubling 50 pixels to 100 gives a step of
        // 0.5, so the first pixel falls at 0.5 * 0.5 - 0.5 = -0.25 from the start of src. floor
        // makes that -1 with a share of 0.75, where a plain cast would give 0 and a negative
        // share.
        float fy = src.y + (y - dst.y + 0.5f) * stepY - 0.5f;
        int y0 = static_cast<int>(std::floor(fy));
        float ty = fy - y0;
        for (int x = std::max(0, dst.x); x < std::min(canvas->w, dst.x + dst.w); ++x) {
            float fx = src.x + (x - dst.x + 0.5f) * stepX - 0.5f;
            int x0 = static_cast<int>(std::floor(fx));
            float tx = fx - x0;
            float sum[4] = {0, 0, 0, 0};
            const std::uint8_t* corners[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1),
                                              texel(x0 + 1, y0 + 1)};
            const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            for (int k = 0; k < 4; ++k) {
                // The colour counts by its cover, so the hidden colour of a see-through pixel does
                // not tint the edge. The four weights add up to 1, which keeps sum[3] the mean
                // cover.
                float a = corners[k][3] / 255.f * weights[k];
                for (int c = 0; c < 3; ++c) sum[c] += corners[k][c] * a;
                sum[3] += a;
            }
            if (sum[3] <= 0) continue;
            std::uint8_t* p = to + y * canvas->pitch + x * 4;
            // What still shows of the canvas below the glyph. Half cover over an opaque pixel
            // gives 0.5 + 0.5 = 1; over an empty one it stays 0.5 and the colour is the glyph's
            // alone. The sum is divided by out because the canvas stores colours not multiplied by
            // alpha, and out is above 0 after the test before.
            float under = p[3] / 255.f * (1 - sum[3]);
            float out = sum[3] + under;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(std::clamp(std::lround((sum[c] + p[c] * under) / out), 0L, 255L));
            p[3] = static_cast<std::uint8_t>(std::clamp(std::lround(out * 255), 0L, 255L));
        }
    }
}

}  // namespace

std::optional<Colour> parseColour(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    int v[4] = {0, 0, 0, 255};
    // "#ff8000" runs for i = 0, 2 and 4 and gives 255, 128, 0; the alpha keeps its preset 255
    // unless two more digits follow.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = hi * 16 + lo;
    }
    return Colour{static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]),
                  static_cast<std::uint8_t>(v[3])};
}

// Fills out as it reads, so after a false result it may hold half a description and must not be
// drawn. The first four words have a fixed place; frame and side may follow in either order.
bool parsePictureLine(const std::string& line, PictureSpec& out, std::string& error) {
    std::istringstream in(line);
    std::string size, fill;
    if (!(in >> out.path >> out.shape >> size >> fill))
        return error =
                   "expected: <asset path> <shape> <W>x<H> <fill> [frame <colour> <width>] [side left|right] "
                   "[glyph <text>]",
               false;
    out.standing = out.path.starts_with(kFigureFolder);
    if (out.shape != "rect" && out.shape != "round" && out.shape != "circle" && out.shape != "diamond")
        return error = "unknown shape \"" + out.shape + "\" (rect, round, circle, diamond)", false;
    auto x = size.find('x');
    try {
        // Thrown only to reach the catch below, so that a missing x, a word that is no number and
        // a number too large for an int share one message.
        if (x == std::string::npos) throw std::invalid_argument("size");
        std::size_t used = 0;
        out.width = std::stoi(size.substr(0, x), &used);
        out.height = std::stoi(size.substr(x + 1));
    } catch (...) {
        return error = "bad size \"" + size + "\" (use WxH, such as 96x96)", false;
    }
    if (out.width <= 0 || out.height <= 0 || out.width > kMaxSide || out.height > kMaxSide)
        return error = "size out of range: " + size, false;
    // "#ff0000..#0000ff" fades from the first colour at the top to the second at the bottom.
    // Without dots the one colour serves as both.
    auto dots = fill.find("..");
    auto top = parseColour(fill.substr(0, dots));
    auto bottom = dots == std::string::npos ? top : parseColour(fill.substr(dots + 2));
    if (!top || !bottom) return error = "bad fill \"" + fill + "\" (#rrggbb, #rrggbbaa or #top..#bottom)", false;
    out.top = *top;
    out.bottom = *bottom;
    std::string word;
    while (in >> word) {
        if (word == "frame") {
            std::string colour;
            if (!(in >> colour >> out.frameWidth) || !(out.frame = parseColour(colour)) || out.frameWidth <= 0)
                return error = "frame needs a colour and a width in pixels", false;
        } else if (word == "side") {
            if (!(in >> out.side) || (out.side != "left" && out.side != "right"))
                return error = "side is left or right", false;
        } else if (word == "glyph") {
            // Takes the rest of the line, spaces included, so glyph has to be the last word: a
            // frame written after it would become part of the text.
            std::getline(in >> std::ws, out.glyph);
            if (out.glyph.empty()) return error = "glyph needs a text", false;
        } else {
            return error = "unknown word \"" + word + "\"", false;
        }
    }
    return true;
}

bool parseHeroLine(const std::string& line, HeroLook& out, std::string& error) {
    std::istringstream in(line);
    std::string rest;
    if (!(in >> out.name) || !std::getline(in >> std::ws, rest) || rest.empty())
        return error = "expected: <name> <fill> [frame <colour> <width>] glyph <text>", false;
    bool plain = std::all_of(out.name.begin(), out.name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain) return error = "a hero name holds only a-z, 0-9 and _: \"" + out.name + "\"", false;
    std::string png = out.name + ".png";
    // "knight #ff0000 glyph K" is read as a picture line for knight.png with "round 128x128" put
    // in front of the fill, so the options and messages of pictures hold for heroes too.
    if (!parsePictureLine(std::string(kHeroFaceFolder) + png + " round 128x128 " + rest, out.face, error)) return false;
    if (out.face.glyph.empty()) return error = "a hero needs a glyph", false;
    const Colour clear{0, 0, 0, 0};
    // Portrait and figure take over the glyph; with the fill cleared and the frame gone, it is all
    // that is drawn.
    out.portrait = out.face;
    out.portrait.path = kHeroPortraitFolder + png;
    out.portrait.shape = "rect";
    out.portrait.width = 160;
    out.portrait.height = 200;
    out.portrait.top = out.portrait.bottom = clear;
    out.portrait.frame.reset();
    out.figure = out.portrait;
    out.figure.path = kFigureFolder + png;
    // Set by hand, because this spec was not read by parsePictureLine, which would derive it from
    // the folder.
    out.figure.standing = true;
    return true;
}

// One skeleton serves all heroes, as it names none. Its size and region of 160x200 must match the
// figure picture set up in parseHeroLine. Each animation ends on the values it began with, so it
// can repeat or give way to another without a jump.
std::string heroFigureJson() {
    return R"({"size":[160,200],"regions":{"body":[0,0,160,200]},)"
           R"("bones":[{"name":"root"},{"name":"body","parent":"root","region":"body","pivot":[0.5,0]}],)"
           R"("animations":{)"
           R"("idle":{"duration":1.2,"bones":{"body":{"translate":[[0,0,0],[0.6,0,6],[1.2,0,0]],)"
           R"("scale":[[0,1,1],[0.6,1.03,0.97],[1.2,1,1]]}}},)"
           R"("action":{"duration":0.6,"bones":{"body":{"translate":[[0,0,0],[0.2,0,30],[0.6,0,0]],)"
           R"("rotate":[[0,0],[0.2,-8],[0.6,0]]}}},)"
           R"("attack":{"duration":0.5,"bones":{"body":{"translate":[[0,0,0],[0.15,0,40],[0.5,0,0]]}}},)"
           R"("hit":{"duration":0.3,"bones":{"body":{"translate":[[0,0,0],[0.1,-10,0],[0.3,0,0]],)"
           R"("alpha":[[0,1],[0.1,0.6],[0.3,1]]}}}}})"
           "\n";
}

// The name goes into the JSON unescaped, which relies on parseHeroLine letting through only a-z,
// 0-9 and _.
std::string heroFigureTemplateJson(const std::string& name) {
    return R"({"name":"Spine_)" + name + R"(","components":[{"type":"SpineHero","fields":{"skeleton":")" + name +
           R"("}}]})";
}

std::string drawPicture(const PictureSpec& spec, std::string& error) {
    Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, spec.width, spec.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!canvas) return error = SDL_GetError(), std::string();
    auto* pixels = static_cast<std::uint8_t*>(canvas->pixels);
    const float w = static_cast<float>(spec.width), h = static_cast<float>(spec.height);
    for (int y = 0; y < spec.height; ++y) {
        // Runs from 0 in the first row to exactly 1 in the last; a picture one pixel high has no
        // last row to divide by and takes the top colour.
        float t = spec.height > 1 ? static_cast<float>(y) / (spec.height - 1) : 0.f;
        Colour fill{mix(spec.top.r, spec.bottom.r, t), mix(spec.top.g, spec.bottom.g, t),
                    mix(spec.top.b, spec.bottom.b, t), mix(spec.top.a, spec.bottom.a, t)};
        for (int x = 0; x < spec.width; ++x) {
            float d = shapeDistance(spec.shape, x + 0.5f, y + 0.5f, w, h);
            // Softens the edge over one pixel: a centre half a pixel inside is fully covered, one
            // on the edge half, one half a pixel outside not at all.
            float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            Colour c = fill;
            if (spec.frame) {
                // The frame lies within the shape. With a width of 4, its share rises from 0 at d
                // = -4.5 over one half at -4 to 1 at -3.5, so its inner edge is soft as well.
                float inFrame = std::clamp(d + spec.frameWidth + 0.5f, 0.f, 1.f);
                c = {mix(fill.r, spec.frame->r, inFrame), mix(fill.g, spec.frame->g, inFrame),
                     mix(fill.b, spec.frame->b, inFrame), mix(fill.a, spec.frame->a, inFrame)};
            }
            std::uint8_t* p = pixels + y * canvas->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
            p[3] = static_cast<std::uint8_t>(std::lround(c.a * coverage));
        }
    }
    if (!spec.glyph.empty()) {
        bool symbols = false;
        Surface glyph = renderGlyph(spec.glyph, symbols, error);
        if (!glyph) return {};
        // A standing glyph is a figure: cut to what it draws, it fills its picture as a figure fills the stage
        // drawn for it. A symbol, thin in its line, is cut the same way and fills the share of the picture an
        // emoji does; any other glyph keeps that share with its margins.
        float scale = kGlyphShare * std::min(w / glyph->w, h / glyph->h);
        SDL_Rect src{0, 0, glyph->w, glyph->h};
        if (spec.standing || symbols) src = drawnBounds(glyph.get());
        if (symbols) scale = kGlyphShare * std::min(w / src.w, h / src.h);
        // Comes after the symbol case on purpose: a standing symbol fills its picture too.
        if (spec.standing) scale = std::min(w / src.w, h / src.h);
        SDL_Rect dst{0, 0, std::max(1, static_cast<int>(src.w * scale)), std::max(1, static_cast<int>(src.h * scale))};
        // A standing glyph rests on the lower edge of the picture; others are centred in height.
        dst.y = spec.standing ? spec.height - dst.h : (spec.height - dst.h) / 2;
        // For a glyph centred in height, a side placement leaves the same gap beside it as above
        // it: 56 pixels high in a picture of 80 gives 12.
        const int inset = std::max(0, (spec.height - dst.h) / 2);
        if (spec.side == "left")
            dst.x = inset;
        else if (spec.side == "right")
            dst.x = spec.width - dst.w - inset;
        else
            dst.x = (spec.width - dst.w) / 2;
        // Only enlarging needs the smooth blend; at equal or smaller size SDL scales, with blend
        // mode set so that the glyph's see-through parts leave the shape visible.
        if (dst.w > src.w || dst.h > src.h) {
            blendEnlarged(glyph.get(), src, canvas.get(), dst);
        } else {
            SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
            SDL_BlitScaled(glyph.get(), &src, canvas.get(), &dst);
        }
    }
    // A stored PNG is never larger than the raw pixels plus per-row and chunk overhead.
    std::vector<char> buffer(static_cast<std::size_t>(spec.width) * spec.height * 4 + spec.height * 16 + 65536);
    // The size fits the int: at the largest picture, 2048x2048, it comes to 16,875,520 bytes.
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 tells SDL_image to leave the stream open, since its position is still needed; both
    // paths therefore close it themselves.
    if (IMG_SavePNG_RW(canvas.get(), rw, 0) != 0) {
        SDL_RWclose(rw);
        return error = std::string("cannot encode PNG: ") + IMG_GetError(), std::string();
    }
    // The position after writing is the length of the PNG; the rest of the buffer is unused and
    // must not be returned.
    auto size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

}  // namespace pack
