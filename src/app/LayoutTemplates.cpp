#include "app/LayoutTemplates.h"

#include "engine/assets/Asset.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/UIBinder.h"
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

}  // namespace

void installLayoutTemplates() {
    if (!engine::layout::hasKind("HyperlinkText")) engine::layout::registerKind("HyperlinkText", {buildHyperlinkText});
    engine::layout::setBinderHook([](engine::Node* root, engine::LayoutKeys& keys) -> engine::Component* {
        auto* binder = root->getOrAddComponent<Tavrel::UIBinder>();
        for (const auto& [key, component] : keys.entries())
            if (component) binder->bind(key, component.get());
        return binder;
    });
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
