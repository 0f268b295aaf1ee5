/*
 * Provides the countdown and the reward icons that the practice panels and rows share. It keeps no
 * state: the end time and icon group come from the caller, and the icons from a common pool.
 */
#include "Game/HeroPractice/ui/HeroPracticeUI.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace HeroPracticeUI {

std::string TimeLeftText(int32_t seconds) {
    const std::string time = Tavrel::TimeUtil::GetTimeStrDDHHMMSS(seconds, Lang::get("TIME_UNIT_DAY"), ":", ":", "");
    return Lang::get("活动剩余时间：") + Tavrel::ColorUtil::makeRichTextColor(time, Tavrel::ColorUtil::GREEN);
}

bool CountDown(int32_t end_time, engine::Text* text) {
    // With an end time of 1000, second 999 still shows one second left; at 1000 the result is 0,
    // so the scene closes and false is returned.
    const int32_t left = end_time - Tavrel::TimeUtil::now();
    if (left < 1) {
        Tavrel::SceneManager::instance().popScene();
        Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
        return false;
    }
    if (text) text->setText(TimeLeftText(left));
    return true;
}

void ShowRewardIcons(engine::Node* parent, int group, const std::string& reward, bool masked, bool frame) {
    auto& icons = UIThingClickTipsPool::getInstance();
    // Clearing comes before the early return, so an empty reward also removes the icons of a
    // reused row.
    icons.DespawnToHideLayer(group);
    if (!parent || reward.empty()) return;
    for (const auto& thing : ThingFactory::ReadThings(reward, "hero practice config reply, reward")) {
        if (!thing) continue;
        UIThing* icon = icons.Spawn(parent, group);
        if (!icon) continue;
        icon->showThing(thing, masked, false, false, false, frame);
        // Recycled icons are moved to the end in turn, which keeps them in reward order.
        icon->node()->setAsLastSibling();
    }
}

void ReturnRewardIcons(int group) { UIThingClickTipsPool::getInstance().DespawnToHideLayer(group); }

}  // namespace HeroPracticeUI
