#include "framework/ui/text/HyperlinkText.h"

#include <regex>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/text/RichText.h"
#include "engine/util/Utf8.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, HyperlinkText> kHyperlink{"HyperlinkText"};

const std::regex& hrefPattern() {
    static const std::regex pattern(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return pattern;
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

std::string HyperlinkText::GetOutputText(std::string_view source) {
    _lst_href_info.clear();
    std::string out;
    std::string s(source);
    std::size_t copy = 0;
    std::vector<std::size_t> ends;  // byte offsets in out where each link's text starts and ends
    for (std::sregex_iterator it(s.begin(), s.end(), hrefPattern()), end; it != end; ++it) {
        const std::smatch& m = *it;
        out += s.substr(copy, static_cast<std::size_t>(m.position()) - copy);
        ends.push_back(out.size());
        out += m[2].str();
        ends.push_back(out.size());
        HyperlinkInfo info;
        info.name = m[1].str();
        _lst_href_info.push_back(std::move(info));
        copy = static_cast<std::size_t>(m.position() + m.length());
    }
    out += s.substr(copy);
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
