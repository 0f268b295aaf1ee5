/*
 * Shows the outland entrance popup with its four stage tiles and the three bars between them. On
 * awake the dialog turns four bound slots into tiles numbered 1 to 4; from then on each tile
 * redraws itself from the entrance proxy. Tiles and dialog both hook the global update pump while
 * shown and look at the clock every half second. A click on an open stage plays its story, and the
 * claim goes out when that story ends. Entering needs all rewards and the level gate, then a short
 * delay that hiding the dialog cancels.
 */
#include "Game/Outland/ui/OutlandEntranceUIDialog.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Outland/OutlandConfigs.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/OutlandScreens.h"
#include "engine/core/Clock.h"
#include "engine/util/Number.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<OutlandEntranceUIDialog> kEntrance{"Outland/OutlandEntranceUIDialog"};
const Tavrel::ScreenClass<OutlandEntranceRewardUITpl> kStage{"Outland/Tpl/OutlandEntranceRewardUITpl"};
const Tavrel::ScreenEntry<OutlandEntranceScreen> kEntranceScreen{[](const OutlandEntranceScreen&) {
    Tavrel::PopUpManager::instance().AddPopUp<OutlandEntranceUIDialog>({{}, true, false, 0.5f});
}};

OutlandEntranceProxy& entrance() { return OutlandEntranceProxy::Instance(); }

// Not clamped: from 100 to 300, a now of 150 gives 0.25 and a now of 50 gives -0.25, which the
// caller limits. Equal ends would divide by zero, so they act as a step.
float share(int32_t now, int32_t from, int32_t to) {
    if (to == from) return now >= to ? 1.0f : 0.0f;
    return static_cast<float>(now - from) / static_cast<float>(to - from);
}

}  // namespace

// --- a stage ---

std::string OutlandEntranceRewardUITpl::CountDownText(int32_t seconds) {
    // Integer division drops the part day: 90061 seconds count as 1 day. The clock part is handed
    // the full seconds, not the remainder.
    return Lang::format("{0}DAY", seconds / Tavrel::TimeUtil::DAY_SECONDS) +
           Tavrel::TimeUtil::GetTimeStrHMSOfDay(seconds);
}

void OutlandEntranceRewardUITpl::SetInfo(int32_t stage_id) {
    _reward_cid = stage_id;
    _Refresh();
    RefreshTime();
}

void OutlandEntranceRewardUITpl::OnShow() {
    OutlandEntranceRewardUITplGen::OnShow();
    entrance().observer.attach(OutlandEntranceProxy::UPDATE_ENTRANCE_INFO,
                               {this, &OutlandEntranceRewardUITpl::_Refresh}, false);
    Tavrel::Global::Instance()->registerUpdate({this, &OutlandEntranceRewardUITpl::_OnUpdate});
    // Zero means SetInfo has not run yet; it does the first drawing itself.
    if (_reward_cid != 0) {
        _Refresh();
        RefreshTime();
    }
}

void OutlandEntranceRewardUITpl::OnHide() {
    entrance().observer.detach(OutlandEntranceProxy::UPDATE_ENTRANCE_INFO,
                               {this, &OutlandEntranceRewardUITpl::_Refresh});
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &OutlandEntranceRewardUITpl::_OnUpdate});
    OutlandEntranceRewardUITplGen::OnHide();
}

void OutlandEntranceRewardUITpl::_Refresh(const engine::Any&) {
    const bool received = entrance().IsRewardRecive(_reward_cid);
    show(c_image_open, received);
    show(c_image_close, !received);
    RefreshTime();
}

void OutlandEntranceRewardUITpl::RefreshTime() {
    if (_reward_cid == 0 || !OutlandOpenConfig::Get(_reward_cid)) return;
    // Exactly zero seconds left counts as open, in line with the click handler, which treats a
    // stage as locked only while now is before the open time.
    const int32_t left = OutlandEntranceProxy::StageOpenTime(_reward_cid) - Tavrel::TimeUtil::now();
    const bool locked = left > 0;
    show(c_text_complete, !locked);
    show(c_text_time, locked);
    show(c_image_gray, locked);
    if (locked) {
        show(c_image_red, false);
        c_text_time->setText(CountDownText(left));
    } else {
        show(c_image_red, !entrance().IsRewardRecive(_reward_cid));
    }
}

void OutlandEntranceRewardUITpl::_OnUpdate() {
    _time_counter += static_cast<float>(engine::Clock::instance().deltaTime());
    if (_time_counter < _interval) return;
    _time_counter = 0;
    RefreshTime();
}

// The received test comes before the time test, so a claimed stage only prompts. A locked one
// previews its reward; just the open, unclaimed case reaches the story.
void OutlandEntranceRewardUITpl::_OnClickimg_bg() {
    OutlandEntranceRewardUITplGen::_OnClickimg_bg();
    auto row = OutlandOpenConfig::Get(_reward_cid);
    if (!row) return;
    if (entrance().IsRewardRecive(_reward_cid)) return Prompt::autoAlert(Lang::format("已领取"));
    if (Tavrel::TimeUtil::now() < OutlandEntranceProxy::StageOpenTime(_reward_cid)) {
        Tavrel::openScreen(TitleRewardScreen{row->reward});
        return;
    }
    GuideManager* guide = GuideManager::Instance();
    guide->StartStoryDialog(row->story_id, {this, &OutlandEntranceRewardUITpl::_EndStory});
    // Guide events stay off during the story. _EndStory switches them on again, so the two calls
    // must remain a pair.
    guide->EnableEvent(false);
}

bool OutlandEntranceRewardUITpl::_EndStory(GuideStoryDialogConfig&) {
    OutlandEntranceCommand::RequestRecevieReward(_reward_cid);
    GuideManager::Instance()->EnableEvent(true);
    return true;
}

// --- the dialog ---

void OutlandEntranceUIDialog::OnAwake() {
    OutlandEntranceUIDialogGen::OnAwake();
    const std::array<engine::Ref<Tavrel::UIBinder>, 4> stages{c_reward_1, c_reward_2, c_reward_3, c_reward_4};
    // Stage ids start at 1 while the arrays start at 0, hence i + 1. The open time is stored even
    // for a slot that is not bound, because the bars need all four.
    for (int32_t i = 0; i < 4; ++i) {
        if (stages[i])
            Tavrel::SceneObjectEx::AddComponentIfNeeded<OutlandEntranceRewardUITpl>(stages[i]->node())->SetInfo(i + 1);
        _repair_time[i] = OutlandEntranceProxy::StageOpenTime(i + 1);
    }
}

void OutlandEntranceUIDialog::OnShow() {
    OutlandEntranceUIDialogGen::OnShow();
    // Pressing Enter shows this effect and hiding the dialog leaves it on, so it is reset here.
    show(c_effect_enter, false);
    for (int32_t i = 0; i < 4; ++i) _repair_time[i] = OutlandEntranceProxy::StageOpenTime(i + 1);
    _RefreshProrcessBar();
    time_counter = 0;
    Tavrel::Global::Instance()->registerUpdate({this, &OutlandEntranceUIDialog::_OnUpdate});
}

void OutlandEntranceUIDialog::OnHide() {
    // The scheduled _Enter is not unregistered; clearing the flag makes it return without opening
    // the outland.
    _entering = false;
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &OutlandEntranceUIDialog::_OnUpdate});
    OutlandEntranceUIDialogGen::OnHide();
}

void OutlandEntranceUIDialog::_RefreshProrcessBar() {
    const int32_t now = Tavrel::TimeUtil::now();
    const std::array<engine::Ref<engine::Image>, 3> bars{c_process_bar_1, c_process_bar_2, c_process_bar_3};
    // Bar i spans stage i + 1 to stage i + 2. With open times 0, 100 and 300 and a now of 150, the
    // first bar is full and the second is at 50 / 200 = 0.25.
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) bars[i]->setFillAmount(std::clamp(share(now, _repair_time[i], _repair_time[i + 1]), 0.0f, 1.0f));
}

void OutlandEntranceUIDialog::_OnUpdate() {
    time_counter += static_cast<float>(engine::Clock::instance().deltaTime());
    if (time_counter < interval) return;
    time_counter = 0;
    _RefreshProrcessBar();
}

void OutlandEntranceUIDialog::_OnClickButton_enter() {
    OutlandEntranceUIDialogGen::_OnClickButton_enter();
    if (!entrance().IsRewardAllRecevied()) return Prompt::autoAlert(Lang::format("请先领取所有奖励"));
    if (!Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::OUTLAND))) return;
    show(c_effect_enter, true);
    _entering = true;
    Tavrel::Global::Instance()->registerScheduleOnce(kEnterDelay, {this, &OutlandEntranceUIDialog::_Enter});
}

void OutlandEntranceUIDialog::_Enter() {
    if (!_entering) return;
    _entering = false;
    Tavrel::openScreen(OutlandMainScreen{});
    // Comes last, since nothing here may touch the dialog once it is removed.
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
