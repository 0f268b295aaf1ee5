#include "app/LayoutTemplates.h"

#include <list>
#include <unordered_map>

#include "Game/Common/PictureUtils.h"
#include "engine/assets/Asset.h"
#include "engine/assets/TemplateInstance.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/FileLists.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/HyperlinkText.h"

namespace app {
namespace {

// Packed layouts are shared by every screen; they belong to no screen's asset owner.
constexpr int kLayoutOwnerKey = Tavrel::AssetManager::kNoOwner;
constexpr float kLinkFontSize = 26;

engine::layout::Element toElement(const engine::TemplateNode& node) {
    engine::layout::Element element;
    if (!node.components.empty()) {
        const auto& stored = node.components.front();
        element.kind = stored.type;
        element.attributes.reserve(stored.fields.size());
        for (const auto& [name, value] : stored.fields) element.attributes.push_back({name, value});
    }
    element.children.reserve(node.children.size());
    for (const auto& child : node.children) element.children.push_back(toElement(child));
    return element;
}

// Text with links, for notices: the size, colour and rich-text switch of its element.
engine::Component* buildHyperlinkText(engine::Node* node, const engine::layout::Attributes& a,
                                      engine::layout::BuildContext&) {
    auto* text = node->addComponent<Tavrel::HyperlinkText>();
    text->setFontSize(static_cast<int>(a.number("fontSize", kLinkFontSize)));
    if (auto color = a.color("color")) text->setColor(*color);
    text->setRichText(a.flag("rich", true));
    text->setHorizontalOverflow(a.flag("wrap", true) ? engine::HorizontalOverflow::Wrap
                                                     : engine::HorizontalOverflow::Overflow);
    text->setAlignment(engine::layout::textAlign(a, engine::TextAnchor::UpperLeft));
    if (a.has("text")) text->setHyperText(a.text("text"));
    return text;
}

// About what an element holds in memory, for the cap of kept layouts.
std::size_t bytesOf(const engine::layout::Element& element) {
    std::size_t bytes = sizeof(element) + element.kind.size();
    for (const auto& a : element.attributes) bytes += sizeof(a) + a.name.size() + a.value.size();
    for (const auto& child : element.children) bytes += bytesOf(child);
    return bytes;
}

// The layouts read lately, by asset path, within a cap on their size: most screens include the same bars, rows
// and buttons, whose assets go with the scene that loaded them, and each would be read from its package again
// for the next screen. The least recently asked for leaves first.
class KeptLayouts {
  public:
    using Doc = std::shared_ptr<const engine::layout::Document>;
    Doc find(const std::string& path) {
        auto it = byPath_.find(path);
        if (it == byPath_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return it->second->doc;
    }
    void keep(const std::string& path, Doc doc) {
        const std::size_t bytes = bytesOf(doc->root);
        if (bytes > kKeptBytes || byPath_.contains(path)) return;
        order_.push_front({path, std::move(doc), bytes});
        byPath_.emplace(path, order_.begin());
        bytes_ += bytes;
        while (bytes_ > kKeptBytes) {
            bytes_ -= order_.back().bytes;
            byPath_.erase(order_.back().path);
            order_.pop_back();
        }
    }

  private:
    static constexpr std::size_t kKeptBytes = std::size_t{3} << 20;
    struct Kept {
        std::string path;
        Doc doc;
        std::size_t bytes;
    };
    std::list<Kept> order_;  // the most recently asked for first
    std::unordered_map<std::string, std::list<Kept>::iterator> byPath_;
    std::size_t bytes_ = 0;
};

KeptLayouts& keptLayouts() {
    static KeptLayouts kept;
    return kept;
}

std::shared_ptr<const engine::layout::Document> packedLayout(const std::string& path) {
    if (auto kept = keptLayouts().find(path)) return kept;
    auto asset = Tavrel::AssetManager::Instance().LoadSync<engine::TemplateAsset>(path, kLayoutOwnerKey);
    if (!asset) return nullptr;
    auto doc = std::make_shared<engine::layout::Document>();
    doc->file = path;
    doc->root = toElement(asset->root());
    if (!engine::layout::isRootKind(doc->root.kind)) return nullptr;
    keptLayouts().keep(path, doc);
    return doc;
}

}  // namespace

void installLayoutTemplates() {
    // An Include names another layout by its class; it comes from the packed templates like a screen.
    engine::layout::setSource([](std::string_view className) -> std::optional<engine::layout::Source> {
        // A packed Include may name the template by its asset path.
        bool byPath = className.find('/') != std::string_view::npos;
        std::string path = byPath ? std::string(className) : Tavrel::UIManager::instance().GetUIPath(className);
        if (path.empty())
            if (auto listed = Tavrel::UIObjectTemplateFileList::Instance().GetAssetPath(std::string(className)))
                path = *listed;
        if (path.empty()) return std::nullopt;
        auto doc = packedLayout(path);
        if (!doc) return std::nullopt;
        return engine::layout::Source{{}, path, std::move(doc)};
    });
    // Every road that makes a packed template (at once, in the background, pooled) builds layouts as layouts.
    engine::setLayoutTemplateBuilder([](const engine::TemplateNode& root, engine::Node* parent) -> engine::Node* {
        engine::layout::Document doc;
        doc.file = root.name;
        doc.root = toElement(root);
        if (!engine::layout::isRootKind(doc.root.kind)) return nullptr;
        return engine::layout::build(doc, parent);
    });
    // A layout's pictures are packed pictures, named by their asset path.
    engine::layout::setSpriteResolver(
        [](std::string_view name) { return Utils::loadSprite(std::string(name), kLayoutOwnerKey); });
    if (!engine::layout::hasKind("HyperlinkText")) engine::layout::registerKind("HyperlinkText", {buildHyperlinkText});
    Tavrel::UIBinder::installAsLayoutBinder();
}

engine::Node* instantiateLayoutTemplate(const std::string& path) {
    auto doc = packedLayout(path);
    return doc ? engine::layout::build(*doc, nullptr) : nullptr;
}

}  // namespace app
