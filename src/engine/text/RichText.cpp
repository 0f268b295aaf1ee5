#include "engine/text/RichText.h"

#include <charconv>
#include <cmath>

#include "engine/text/Utf.h"

namespace engine::richtext {

namespace {

enum class TagKind { Bold, Italic, Size, Color };

constexpr std::size_t kLongestTag = 64;  // bytes from '<' to '>'

struct Tag {
    TagKind kind;
    bool closing;
    std::size_t length;  // bytes, '<' to '>'
    float size = 0;
    Color color;
};

std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A well-formed tag from s[i] == '<' to the first '>' after it, at `end`, or nothing: then the '<' is plain text.
std::optional<Tag> readTag(std::string_view s, std::size_t i, std::size_t end) {
    // Longer than any tag is plain text: each '<' of a run of them before one '>' is read only so far.
    if (end - i > kLongestTag) return std::nullopt;
    std::string_view body = s.substr(i + 1, end - i - 1);
    const std::size_t length = end - i + 1;
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    const std::size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : unquote(body.substr(eq + 1));
    if (closing && eq != std::string_view::npos) return std::nullopt;
    if (name == "b" && eq == std::string_view::npos) return Tag{TagKind::Bold, closing, length};
    if (name == "i" && eq == std::string_view::npos) return Tag{TagKind::Italic, closing, length};
    if (name == "size") {
        if (closing) return Tag{TagKind::Size, true, length};
        float size = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // "nan" and "inf" read as numbers too: neither is a size.
        if (ec != std::errc{} || p != value.data() + value.size() || !(size > 0) || !std::isfinite(size))
            return std::nullopt;
        return Tag{TagKind::Size, false, length, size};
    }
    if (name == "color") {
        if (closing) return Tag{TagKind::Color, true, length};
        auto color = Color::parse(value);
        if (!color) return std::nullopt;
        return Tag{TagKind::Color, false, length, 0, *color};
    }
    return std::nullopt;
}

// Walks the markup, calling onText(bytes, style) for each visible code point and onTag(tag) for each tag
// that takes effect. A closing tag with nothing open is plain text.
template <class OnText, class OnTag>
void walk(std::string_view s, bool markup, OnText&& onText, OnTag&& onTag) {
    Style style;
    std::vector<Style> stack;
    std::vector<TagKind> open;
    // The first '>' at or after the last place looked from: each is found once, so that a text of many '<' and
    // no '>' costs its length, not its length for each '<'.
    std::size_t close = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (markup && s[i] == '<' && close != std::string_view::npos) {
            if (close <= i) close = s.find('>', i);
            if (auto tag = close == std::string_view::npos ? std::nullopt : readTag(s, i, close)) {
                const bool matches = !open.empty() && open.back() == tag->kind;
                if (!tag->closing || matches) {
                    if (tag->closing) {
                        style = stack.back();
                        stack.pop_back();
                        open.pop_back();
                    } else {
                        stack.push_back(style);
                        open.push_back(tag->kind);
                        if (tag->kind == TagKind::Bold) style.bold = true;
                        if (tag->kind == TagKind::Italic) style.italic = true;
                        if (tag->kind == TagKind::Size) style.size = tag->size;
                        if (tag->kind == TagKind::Color) style.color = tag->color;
                    }
                    if (!onTag(s.substr(i, tag->length), tag->closing, open)) return;
                    i += tag->length;
                    continue;
                }
            }
        }
        auto [cp, len] = utf::decode8(s, i);
        if (!onText(s.substr(i, len), cp, style)) return;
        i += len;
    }
}

std::string_view closerFor(TagKind kind) {
    switch (kind) {
        case TagKind::Bold:
            return "</b>";
        case TagKind::Italic:
            return "</i>";
        case TagKind::Size:
            return "</size>";
        case TagKind::Color:
            return "</color>";
    }
    return {};
}

}  // namespace

Parsed parse(std::string_view utf8, bool markup) {
    Parsed out;
    if (!markup || utf8.find('<') == std::string_view::npos) {
        // No tag can be in it: every character shows, unstyled.
        out.text.reserve(utf8.size());
        for (std::size_t i = 0; i < utf8.size();) {
            auto [cp, len] = utf::decode8(utf8, i);
            utf::append16(out.text, cp);
            i += len;
        }
        out.styles.assign(out.text.size(), Style{});
        return out;
    }
    // A byte of the input makes at most one unit of text.
    out.text.reserve(utf8.size());
    out.styles.reserve(utf8.size());
    walk(
        utf8, markup,
        [&](std::string_view, char32_t cp, const Style& style) {
            const std::size_t before = out.text.size();
            utf::append16(out.text, cp);
            for (std::size_t unit = before; unit < out.text.size(); ++unit) out.styles.push_back(style);
            return true;
        },
        [](std::string_view, bool, const std::vector<TagKind>&) { return true; });
    return out;
}

std::string cut(std::string_view utf8, int visible) {
    std::string out;
    int shown = 0;
    std::vector<TagKind> open;
    walk(
        utf8, true,
        [&](std::string_view bytes, char32_t cp, const Style&) {
            const int units = static_cast<int>(utf::units16(cp));
            if (shown + units > visible) return false;
            shown += units;
            out += bytes;
            return true;
        },
        [&](std::string_view bytes, bool, const std::vector<TagKind>& nowOpen) {
            // Tags right after the last shown character open nothing visible; stop before them.
            if (shown >= visible && !bytes.starts_with("</")) return false;
            out += bytes;
            open = nowOpen;
            return true;
        });
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += closerFor(*it);
    return out;
}

int visibleLength(std::string_view utf8) {
    int shown = 0;
    walk(
        utf8, true,
        [&](std::string_view, char32_t cp, const Style&) {
            shown += static_cast<int>(utf::units16(cp));
            return true;
        },
        [](std::string_view, bool, const std::vector<TagKind>&) { return true; });
    return shown;
}

bool showsMoreThan(std::string_view utf8, int visible) {
    int shown = 0;
    walk(
        utf8, true,
        [&](std::string_view, char32_t cp, const Style&) {
            shown += static_cast<int>(utf::units16(cp));
            return shown <= visible;
        },
        [](std::string_view, bool, const std::vector<TagKind>&) { return true; });
    return shown > visible;
}

std::vector<int> visibleUnitsAt(std::string_view utf8, const std::vector<std::size_t>& offsets, bool markup) {
    std::vector<int> out;
    out.reserve(offsets.size());
    int shown = 0;
    auto reach = [&](std::size_t at) {
        while (out.size() < offsets.size() && offsets[out.size()] <= at) out.push_back(shown);
    };
    walk(
        utf8, markup,
        [&](std::string_view bytes, char32_t cp, const Style&) {
            reach(static_cast<std::size_t>(bytes.data() - utf8.data()));
            shown += static_cast<int>(utf::units16(cp));
            return true;
        },
        [](std::string_view, bool, const std::vector<TagKind>&) { return true; });
    reach(std::string_view::npos);
    return out;
}

}  // namespace engine::richtext
