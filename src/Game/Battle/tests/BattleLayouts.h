#pragma once
// Layouts of the checkout for widget tests: every src/**/ui/*.xml by class name, each root with its binder,
// links in texts as the client builds them.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/layout/LayoutKeys.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/text/HyperlinkText.h"

namespace battletest {

inline void useCheckoutLayouts() {
    namespace fs = std::filesystem;
    engine::layout::setBinderHook([](engine::Node* root, engine::LayoutKeys& keys) -> engine::Component* {
        auto* binder = root->getOrAddComponent<Tavrel::UIBinder>();
        for (const auto& [key, component] : keys.entries())
            if (component) binder->bind(key, component.get());
        return binder;
    });
    engine::layout::setSource([](std::string_view name) -> std::optional<engine::layout::Source> {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(CORVALA_SOURCE_DIR) / "src")) {
            if (e.path().filename() != std::string(name) + ".xml") continue;
            std::ifstream in(e.path());
            std::stringstream body;
            body << in.rdbuf();
            return engine::layout::Source{body.str(), e.path().string()};
        }
        return std::nullopt;
    });
    if (!engine::layout::hasKind("HyperlinkText"))
        engine::layout::registerKind("HyperlinkText", {[](engine::Node* node, const engine::layout::Attributes& a,
                                                          engine::layout::BuildContext&) -> engine::Component* {
                                         auto* text = node->addComponent<Tavrel::HyperlinkText>();
                                         text->setFontSize(static_cast<int>(a.number("fontSize", 22)));
                                         if (auto color = a.color("color")) text->setColor(*color);
                                         text->setRichText(a.flag("rich", true));
                                         return text;
                                     }});
}

// A layout built under parent, with its class's widget on the root.
template <class Widget>
Widget* layoutWidget(const std::string& layout, engine::Node* parent = nullptr) {
    engine::Node* root = engine::layout::instantiate(layout, parent);
    return root ? root->addComponent<Widget>() : nullptr;
}

inline engine::Node* layoutNode(const std::string& layout, engine::Node* parent = nullptr) {
    return engine::layout::instantiate(layout, parent);
}

}  // namespace battletest
