#include "app/LayoutTemplates.h"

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
constexpr int kLayoutOwnerKey = 1;
constexpr float kLinkFontSize = 26;

engine::layout::Element toElement(const engine::TemplateNode& node) {
    engine::layout::Element element;
    if (!node.components.empty()) {
        const auto& stored = node.components.front();
        element.kind = stored.type;
        for (const auto& [name, value] : stored.fields) element.attributes.push_back({name, value});
    }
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
    text->setAlignment(engine::TextAnchor::UpperLeft);
    if (a.has("text")) text->setHyperText(a.text("text"));
    return text;
}

std::shared_ptr<const engine::layout::Document> packedLayout(const std::string& path) {
    auto asset = Tavrel::AssetManager::Instance().LoadSync<engine::TemplateAsset>(path, kLayoutOwnerKey);
    if (!asset) return nullptr;
    auto doc = std::make_shared<engine::layout::Document>();
    doc->file = path;
    doc->root = toElement(asset->root());
    if (!engine::layout::isRootKind(doc->root.kind)) return nullptr;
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
    auto asset = Tavrel::AssetManager::Instance().LoadSync<engine::TemplateAsset>(path, kLayoutOwnerKey);
    if (!asset) return nullptr;
    engine::layout::Document doc;
    doc.file = path;
    doc.root = toElement(asset->root());
    if (!engine::layout::isRootKind(doc.root.kind)) return nullptr;
    return engine::layout::build(doc, nullptr);
}

}  // namespace app
