#pragma once
// The tabs of the hero page that other features fill. The hero page (the player's own hero) and the view of another
// player's hero each have a tab per feature that grows a hero: armour, training, gems, special armour. The feature
// that owns a tab binds its panel on the tab's node, and for another player's hero fills it from the reply; it
// registers both from its own screen code, so the hero page includes none of those panels:
//
//   const HeroPageTab kArmorTab{HeroConst::TAB_ARMOR, &HeroPageTabs::bindOn<PanelArmorUITpl>};
//   const HeroViewTab kArmorView{HeroConst::TAB_ARMOR, &HeroPageTabs::bindOn<PanelArmorViewUITpl>,
//                                [](Tavrel::UITemplate& panel, const OtherHeroView& view) { ... }};
//
// A tab that nothing registers has no panel: its toggle shows nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "engine/core/Node.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UITemplate.h"

class Observer;
namespace ProtoMessage {
class MsgCoreUserInfo;
class MsgOtherUserHeroInfoResult;
}  // namespace ProtoMessage

// What the view of another player's hero shows: the server's reply, its owner and the hero made from it.
struct OtherHeroView {
    const ProtoMessage::MsgOtherUserHeroInfoResult& reply;
    const ProtoMessage::MsgCoreUserInfo& owner;
    const HeroRef& hero;
};

namespace HeroPageTabs {
using Bind = std::function<Tavrel::UITemplate*(engine::Node&)>;
using Fill = std::function<void(Tavrel::UITemplate&, const OtherHeroView&)>;

// Adds the panel class on the tab's node (or finds the one there).
template <class Panel>
Tavrel::UITemplate* bindOn(engine::Node& node) {
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(&node);
}

// The panel of that tab bound on the node; null when no feature registers the tab or there is no node.
Tavrel::UITemplate* bindPage(int tab, engine::Node* node);
Tavrel::UITemplate* bindView(int tab, engine::Node* node);
// Fills a view panel bound by bindView from another player's hero.
void fillView(int tab, Tavrel::UITemplate& panel, const OtherHeroView& view);

// What a tab's panel, or a screen opened from one, asks of the page under it; nothing when that page is closed.
// The hero page switches to that tab.
void showTab(int tab);
// The hero page plays the shown hero's level-up.
void levelUpDone();
// The view of another player's hero opens its attribute list.
void showViewAttributes();
}  // namespace HeroPageTabs

// The favour heart beside the hero's figure and the rename button under its name belong to the hero archive,
// which registers what the heart shows and what the taps open. The page redraws the heart on the `redraw` codes
// and the name on the `renamed` codes of the archive's bus while it shows. While nothing is registered the heart
// and the rename button stay hidden.
struct HeroFavourHeart {
    struct Look {
        bool vowed = false;
        float fill = 0.0f;  // how far toward the vow, 0 to 1
    };
    std::optional<Look> (*look)(const HeroInfo& hero);  // nothing: the heart hides
    void (*open)(const HeroInfo& hero);
    void (*rename)(const HeroInfo& hero);  // shown for a vowed hero only
    Observer& (*bus)();
    std::vector<int32_t> redraw;
    std::vector<int32_t> renamed;
};

namespace HeroPageTabs {
// The registered heart; null while none is.
const HeroFavourHeart* favourHeart();
}  // namespace HeroPageTabs

// Registers the favour heart; a static object of the feature that owns it.
struct HeroPageFavour {
    explicit HeroPageFavour(HeroFavourHeart heart);
};

// A tab of the player's own hero page; a static object beside the panel's class.
struct HeroPageTab {
    HeroPageTab(int tab, HeroPageTabs::Bind bind);
};

// A tab of the view of another player's hero; a static object beside the panel's class.
struct HeroViewTab {
    HeroViewTab(int tab, HeroPageTabs::Bind bind, HeroPageTabs::Fill fill);
};
