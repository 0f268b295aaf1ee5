#include "framework/ui/text/HyperlinkText.h"

#include <regex>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/util/Utf8.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, HyperlinkText> kHyperlink{"HyperlinkText"};

const std::regex& hrefPattern() {
    static const std::regex pattern(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return pattern;
}

const std::vector<std::regex>& unShownPatterns() {
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> list;
        for (const char* p :
             {"<b>", "</b>", "<i>", "</i>", R"(<size=([^>\n\s]+)>)", "</size>", R"(<color=([^>\n\s]+)>)", "</color>"})
            list.emplace_back(p);
        return list;
    }();
    return patterns;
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
    int total = 0;
    std::string s(text);
    for (const auto& pattern : unShownPatterns())
        for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it) total += units(it->str());
    return total;
}

std::string HyperlinkText::GetOutputText(std::string_view source) {
    _lst_href_info.clear();
    std::string out;
    std::string s(source);
    std::size_t copy = 0;
    int unShown = 0;
    for (std::sregex_iterator it(s.begin(), s.end(), hrefPattern()), end; it != end; ++it) {
        const std::smatch& m = *it;
        std::string chunk = s.substr(copy, static_cast<std::size_t>(m.position()) - copy);
        out += chunk;
        int b = units(out);
        std::string linkText = m[2].str();
        int linkUnShown = _GetUnShowLength(linkText);
        out += linkText;
        unShown += _GetUnShowLength(chunk);
        int first = b - unShown;
        HyperlinkInfo info;
        info.start_index = 4 * first;
        info.end_index = 4 * (first - linkUnShown + units(linkText)) - 1;
        info.name = m[1].str();
        _lst_href_info.push_back(std::move(info));
        copy = static_cast<std::size_t>(m.position() + m.length());
        unShown += linkUnShown;
    }
    out += s.substr(copy);
    return out;
}

void HyperlinkText::measure(engine::Mesh& mesh) {
    int count = static_cast<int>(mesh.vertices.size());
    for (auto& link : _lst_href_info) {
        link.boxes.clear();
        if (link.start_index >= count) continue;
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
