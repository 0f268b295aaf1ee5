#include "app/LayoutTemplates.h"

#include "engine/assets/Asset.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/UIBinder.h"

namespace app {
namespace {

// Packed layouts are shared by every screen; they belong to no screen's asset owner.
constexpr int kLayoutOwnerKey = 1;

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

}  // namespace

void installLayoutTemplates() {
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
