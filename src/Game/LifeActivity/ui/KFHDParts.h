/*
 * Turns configuration strings into what a panel displays or opens. Reward and link texts go
 * through the same cut at '|'; a reward part then becomes a pooled icon, a link's parts a type and
 * its argument. The helpers hold no state themselves: icons belong to a group number in the shared
 * pool, a figure to the pointer the caller passes in. Calling showRewards or showFigure again with
 * the same group or pointer therefore replaces the earlier result.
 */
#pragma once
// What the KFHD panels share: what they include, their constants, reward icons, progress texts, links and figures.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/RedPointUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/ClickTipsIcon.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/LifeActivity/ui/KFHDPanels.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Task/TaskCommand.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/util/Number.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"
#include "protocol/ServerShared.h"

namespace KFHDParts {

using ServerShared::HeroQualityLevel;
using ServerShared::KFHDType;
using ServerShared::TaskCondition;
using ServerShared::TaskState;
using ServerShared::TaskType;
using WidgetRefs::show;

inline constexpr const char* kQualityFolder = "Assets/Textures/UIResources/Common/~pictures/HeroQuality/";
inline constexpr int kRankFightValueTab = 0;
inline constexpr float kMaskAlpha = 0.5f;
inline constexpr std::size_t kHeroSlots = 5;
inline constexpr const char* kChargeKeepFigure = "BSD2";
inline constexpr float kChargeKeepFigureScale = 0.9f;
inline constexpr const char* kQmkhFigure = "USER_YZ1";
inline constexpr float kQmkhFigureScale = 0.4f;  // a small bust between the skin and the points bar

// An unset widget gives null, which showRewards and showFigure accept: they clear the old content
// and add nothing.
template <class T>
engine::Node* nodeOf(const engine::Ref<T>& widget) {
    return widget ? widget->node() : nullptr;
}

inline std::vector<std::string> split(const std::string& text) {
    // Empty text ends here with no parts, so a blank reward draws no icons; "a|b" gives "a" and
    // "b".
    if (text.empty()) return {};
    return Tavrel::splitText(text, '|');
}

// One click-tip icon per item of the text under the parent, owned by the group.
inline void showRewards(int group, engine::Node* parent, const std::string& reward) {
    auto& icons = UIThingClickTipsPool::getInstance();
    // Runs before the parent check, so a null parent still clears the group. Two parents filled
    // under one group number would take each other's icons.
    icons.DespawnToHideLayer(group);
    if (!parent) return;
    for (const std::string& part : split(reward)) {
        ThingPtr thing = ThingFactory::create(part);
        if (!thing) continue;
        UIThingClickTips* icon = icons.Spawn(parent, group);
        if (!icon) continue;
        // A reused icon may sit anywhere among the children; moving it to the end keeps the icons
        // in the order of the text.
        icon->node()->setAsLastSibling();
        icon->showThing(thing, false, false, false, false, true);
    }
}

// "v/target", or for a best rank (smaller is better, none is 0) "1/1" once within the target.
inline std::string progressText(int condition, int64_t value, int64_t target) {
    // With a target of 10, rank 3 gives "1/1", while rank 11 and the unranked 0 give "0/1".
    if (condition == static_cast<int>(TaskCondition::CHALLENGE_RANK_MAX))
        return value != 0 && value <= target ? "1/1" : "0/1";
    return Lang::format("KFHD_PROGRESS", value, target);
}

// "12|abc" starts link type 12 with "abc"; "12" alone passes an empty argument, and parts after
// the second are ignored. False means that no link was started.
inline bool followLink(const std::string& link) {
    if (link.empty()) return false;
    auto parts = split(link);
    auto type = engine::tryParseNumber<int>(parts[0]);
    if (!type) return false;
    LinkUtils::linkStart(*type, parts.size() > 1 ? parts[1] : std::string());
    return true;
}

inline void preview(const std::string& reward) { Tavrel::openScreen(TitleRewardScreen{reward}); }

// Replaces the figure held in `spine` by `name`'s under the holder, at `scale`.
inline void showFigure(Tavrel::ISpineHero*& spine, const char* name, engine::Node* holder, float scale = 1.f) {
    Tavrel::SpineManager::destroySpine(spine);
    if (!holder) return;
    spine = Tavrel::SpineManager::getInstance().getSpine(name, holder, true, Tavrel::SpineMaterialType::NOMRAL, false);
    // The spine interface is not itself a component type, so the node is reached by a cast; a null
    // figure fails the cast and is skipped.
    if (auto* figure = dynamic_cast<engine::Component*>(spine); figure && scale != 1.f)
        figure->node()->setLocalScale(scale);
}

}  // namespace KFHDParts
