#pragma once
// A text with links: "<a href=target>link text</a>" markup is stripped for display, the rectangles covered by
// each link's characters are measured after every layout, and a click inside one reports the link's target.
// Indices count UTF-16 units, one glyph quad each; bold, italic, size and colour markup makes no quads.
// Set the text with setHyperText (the source with its anchors); text() then holds what is displayed.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/EventSystem.h"

namespace Tavrel {

class HyperlinkText : public engine::Cloneable<HyperlinkText, engine::Text>, public engine::IPointerClickHandler {
  public:
    struct HyperlinkInfo {
        int start_index = 0;  // first vertex of the link's first character
        int end_index = 0;    // last vertex of its last character
        std::string name;
        std::vector<engine::Rect> boxes;
    };

    HyperlinkText() = default;
    HyperlinkText(const HyperlinkText& other);

    std::function<void(const std::string&)> on_href_click;
    std::function<void()> on_parse_done;

    void setHyperText(std::string source);
    const std::string& sourceText() const { return source_; }
    // The display text of a source text; rebuilds the link list.
    virtual std::string GetOutputText(std::string_view source);
    // UTF-16 length of the markup in a text that draws nothing.
    static int _GetUnShowLength(std::string_view text);
    // A source text cut to its first `units` visible units (anchor markup counts as visible), its rich-text markup
    // closed; a link the cut would split is left out whole. The source itself when it shows no more.
    static std::string cutSource(std::string_view source, int units);
    const std::vector<HyperlinkInfo>& links() const { return _lst_href_info; }
    // A click at a point of the rectangle's local space.
    bool clickLocal(glm::vec2 local);

    void onPointerClick(engine::PointerEventData& e) override;

  protected:
    void awake() override;

  private:
    void measure(engine::Mesh& mesh);
    std::string source_;
    std::vector<HyperlinkInfo> _lst_href_info;
};

}  // namespace Tavrel
