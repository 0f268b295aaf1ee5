#pragma once
// Layouts of the checkout for widget tests: every layout by class name, each root with its binder, the battle,
// hero and player-head screens registered as templates, and links in texts as the client builds them.

#include <string>

#include "Game/Player/tests/PlayerTestKit.h"
#include "framework/ui/text/HyperlinkText.h"

namespace battletest {

inline void useCheckoutLayouts() {
    const auto src = playertest::sourceDir() / "src";
    playertest::addLayouts({src / "Game/Battle/ui", src / "Game/Battle/preview/ui", src / "Game/Friend/ui",
                            src / "Game/Hero/ui", src / "Game/Lobby/ui", src / "Game/Campaign/ui"});
    if (engine::layout::hasKind("HyperlinkText")) return;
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
