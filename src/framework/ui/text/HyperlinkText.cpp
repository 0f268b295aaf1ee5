#include "framework/ui/text/HyperlinkText.h"

#include <cctype>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/text/RichText.h"
#include "engine/util/Utf8.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, HyperlinkText> kHyperlink{"HyperlinkText"};

struct Anchor {
    std::size_t begin, end;  // bytes of the whole anchor, "<a href=" to "</a>"
    std::string_view target, text;
};

// The anchors of a text, left to right: "<a href=", a target of one or more characters that are neither '>' nor
// white space, '>', then the link's text up to the first "</a>". An anchor that is never closed is plain text.
// One pass: a text of any length with any number of openings costs its length and no stack.
std::vector<Anchor> anchors(std::string_view s) {
    static constexpr std::string_view kOpen = "<a href=", kClose = "</a>";
    std::vector<Anchor> out;
    std::size_t close = s.find(kClose);
    for (std::size_t at = s.find(kOpen); at != std::string_view::npos; at = s.find(kOpen, at + 1)) {
        const std::size_t target = at + kOpen.size();
        std::size_t after = target;
        while (after < s.size() && s[after] != '>' && !std::isspace(static_cast<unsigned char>(s[after]))) ++after;
        if (after == target || after >= s.size() || s[after] != '>') continue;
        const std::size_t text = after + 1;
        if (close != std::string_view::npos && close < text) close = s.find(kClose, text);
        if (close == std::string_view::npos) break;
        out.push_back({at, close + kClose.size(), s.substr(target, after - target), s.substr(text, close - text)});
        at = close + kClose.size() - 1;
    }
    return out;
}

int units(std::string_view text) { return static_cast<int>(engine::utf16Length(text)); }
}  // namespace

HyperlinkText::HyperlinkText(const HyperlinkText& other) : Cloneable(other), source_(other.source_) {}

void HyperlinkText::awake() {
    engine::Text::awake();
    addMeshModifier({this, &HyperlinkText::measure});
}

void HyperlinkText::setHyperText(std::string source) {
    source_ = std::move(source);
    setText(GetOutputText(source_));
}

int HyperlinkText::_GetUnShowLength(std::string_view text) {
    return units(text) - engine::richtext::visibleLength(text);
}

std::string HyperlinkText::cutSource(std::string_view source, int units) {
    if (!engine::richtext::showsMoreThan(source, units)) return std::string(source);
    std::string cut = engine::richtext::cut(source, units);
    // The tags closed after the cut follow the last character kept; a link opened after the last one closed is cut.
    const std::size_t opened = cut.rfind("<a href="), closed = cut.rfind("</a>");
    if (opened != std::string::npos && (closed == std::string::npos || closed < opened))
        return engine::richtext::cut(cut.substr(0, opened), units);
    return cut;
}

std::string HyperlinkText::GetOutputText(std::string_view source) {
    _lst_href_info.clear();
    std::string out;
    std::size_t copy = 0;
    std::vector<std::size_t> ends;  // byte offsets in out where each link's text starts and ends
    for (const Anchor& anchor : anchors(source)) {
        out += source.substr(copy, anchor.begin - copy);
        ends.push_back(out.size());
        out += anchor.text;
        ends.push_back(out.size());
        HyperlinkInfo info;
        info.name = std::string(anchor.target);
        _lst_href_info.push_back(std::move(info));
        copy = anchor.end;
    }
    out += source.substr(copy);
    // A link's quads are counted as the layout reads the markup of the whole text: each visible unit makes one,
    // markup none (unless rich text is off).
    const std::vector<int> shown = engine::richtext::visibleUnitsAt(out, ends, richText());
    for (std::size_t i = 0; i < _lst_href_info.size(); ++i) {
        _lst_href_info[i].start_index = 4 * shown[2 * i];
        _lst_href_info[i].end_index = 4 * shown[2 * i + 1] - 1;
    }
    return out;
}

void HyperlinkText::measure(engine::Mesh& mesh) {
    int count = static_cast<int>(mesh.vertices.size());
    for (auto& link : _lst_href_info) {
        link.boxes.clear();
        if (link.start_index < 0 || link.start_index >= count) continue;
        glm::vec2 first = mesh.vertices[link.start_index].position;
        glm::vec2 lo = first, hi = first;
        for (int i = link.start_index; i < link.end_index && i < count; ++i) {
            glm::vec2 p = mesh.vertices[i].position;
            if (p.x < lo.x) {
                link.boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
                lo = hi = p;
                continue;
            }
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        link.boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    if (on_parse_done) on_parse_done();
}

bool HyperlinkText::clickLocal(glm::vec2 local) {
    engine::log::debug("hyperlink click at {},{}", local.x, local.y);
    for (auto& link : _lst_href_info)
        for (auto& box : link.boxes)
            if (box.contains(local)) {
                if (on_href_click) on_href_click(link.name);
                return true;
            }
    return false;
}

void HyperlinkText::onPointerClick(engine::PointerEventData& e) {
    engine::Camera* camera = e.pressCamera.get();
    glm::vec2 world = camera ? camera->screenToWorld(e.position) : e.position;
    clickLocal(node()->toLocal(world));
}

}  // namespace Tavrel
