/*
 * Takes a pull of the lucky cat from the lever to the reward screen. The lever checks event,
 * level, step and gold, then sends the next step through LuckyCatManager; the reply enters _Spin,
 * which stores the award in _show_award and rolls the wheels. Each wheel reports its arrival, and
 * the last one schedules _Finish. _show_award is the shared state: _Finish, the close button and a
 * reply to a hidden dialog each take it out and empty it before calling it, so whichever comes
 * first is the one that opens the reward.
 */
#include "Game/Summon/ui/LuckyCatUIDialog.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/Summon/LuckyCatConfig.h"
#include "Game/Summon/LuckyCatManager.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/core/Node.h"
#include "framework/core/Global.h"
#include "framework/core/Scheduler.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<LuckyCatUIDialog> kScreen{"LuckyCat/LuckyCatUIDialog"};

constexpr int kGoldType = 1, kGoldId = 2;
constexpr int kTenThousands = 10000;

bool eventOpen() { return EventManager::Instance().IsEventOpen(LuckyCatManager::kEventId); }
}  // namespace

static const Tavrel::ScreenEntry<LuckyCatScreen> kLuckyCatScreenEntry{
    [](const LuckyCatScreen&) { LuckyCatUIDialog::Open(); }};

void LuckyCatUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<LuckyCatUIDialog>({.click_mask_close = false, .mask_alpha = 0.5f});
}

// Always gives five digits, padded with leading zeros: 1234 becomes 0, 1, 2, 3, 4. An award above
// 99999 keeps its last five digits, so 123456 becomes 2, 3, 4, 5, 6.
std::vector<int> LuckyCatUIDialog::digitsOf(int award) {
    std::vector<int> digits;
    for (int power = kTenThousands; power >= 1; power /= 10) digits.push_back(award / power % 10);
    return digits;
}

void LuckyCatUIDialog::OnShow() {
    LuckyCatUIDialogGen::OnShow();
    _ShowFirstDigits();
    _Reset();
    // Step, cost and title are filled in by the callback, so until it runs only the resting look
    // set above is in place.
    LuckyCatManager::Instance().ReloadInfo({this, &LuckyCatUIDialog::_RefreshWithInfo});
    c_finish_effect->node()->setActive(false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &LuckyCatUIDialog::_ShowTime});
}

void LuckyCatUIDialog::OnHide() {
    LuckyCatUIDialogGen::OnHide();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &LuckyCatUIDialog::_ShowTime});
}

// Returns lever, light and wheels to rest and undoes the lock _Spin puts on the button. It leaves
// c_finish_effect alone, which lets _Finish turn that on just before calling this.
void LuckyCatUIDialog::_Reset() {
    c_light_anim->node()->setActive(false);
    c_button_enable->setInteractable(true);
    c_ganzi_1->node()->setActive(true);
    c_ganzi_2->node()->setActive(false);
    _ResetWheels();
}

void LuckyCatUIDialog::_ShowTime() {
    c_txt_count_down->setText(EventManager::Instance().GetEventCountDownText(LuckyCatManager::kEventId).first);
}

void LuckyCatUIDialog::_RefreshWithInfo() {
    if (LuckyCatManager::Instance().info) _Refresh(*LuckyCatManager::Instance().info);
}

void LuckyCatUIDialog::_Refresh(const ProtoMessage::MsgLuckyCatInfo& info) {
    // Once the event is over the player gets a toast and the widgets keep their last values.
    if (!eventOpen()) return Prompt::autoAlert(Lang::get("活动已结束"));
    // With a max_id of 8 and step 3, 5 pulls are left, the bar stands at 0.375 and the cost comes
    // from row 4. A max_id of 0 gives an empty bar instead of a division by zero.
    const int max_id = LuckyCatStepConfig::Manager().max_id;
    c_text_count_left->setText(std::to_string(max_id - info.step()));
    c_prograss_slider->setValue(max_id > 0 ? static_cast<float>(info.step()) / static_cast<float>(max_id) : 0.0f);
    auto next = LuckyCatStepConfig::Find(info.step() + 1);
    c_button_enable->node()->setActive(static_cast<bool>(next));
    c_button_disable->node()->setActive(!next);
    if (next) {
        c_text_cost->setText(std::to_string(next->cost));
        c_txt_title->setText(next->desc);
    } else {
        // Every step pulled, or a step outside the table: the current step's cost when it has a row.
        auto current = LuckyCatStepConfig::Find(info.step());
        c_text_cost->setText(current ? std::to_string(current->cost) : std::string());
        c_txt_title->setText(Lang::get("已领取全部奖励"));
    }
    c_ganzi_1->node()->setActive(true);
    c_ganzi_2->node()->setActive(false);
    c_zuanshi_effect->node()->setActive(false);
}

void LuckyCatUIDialog::_OnClickButton_enable() {
    LuckyCatUIDialogGen::_OnClickButton_enable();
    auto* event = EventManager::Instance().GetEvent(LuckyCatManager::kEventId);
    if (!event || !eventOpen()) return Prompt::autoAlert(Lang::get("活动已结束"));
    if (User::level < event->open_level()) return Prompt::autoAlert(Lang::get("USER_LEVEL_INVALID"));
    const auto& info = LuckyCatManager::Instance().info;
    // No info means no step to pull yet, so the press does nothing.
    if (!info) return;
    auto next = LuckyCatStepConfig::Find(info->step() + 1);
    if (!next) return;
    if (!Utils::checkThingEnough(kGoldType, kGoldId, next->cost, true)) return;
    // Sends the same step whose cost was just checked. The wheels start only when the reply calls
    // _Spin.
    LuckyCatManager::Instance().Handle(info->step() + 1, {this, &LuckyCatUIDialog::_Spin});
}

void LuckyCatUIDialog::_Spin(int award) {
    const std::string things = std::to_string(kGoldType) + ":" + std::to_string(kGoldId) + ":" + std::to_string(award);
    // Captures the reward string by value and nothing of the dialog, so it can run while the
    // dialog is hidden. For an award of 500 the string is 1:2:500.
    _show_award = [things] {
        auto list = ThingFactory::CreateThings(things);
        if (list) Tavrel::openScreen(RewardScreen{*list, true, "", {}});
    };
    // Closed before the reply came: the wheels cannot roll, so the award shows now.
    if (!IsShow()) {
        auto show = std::move(_show_award);
        _show_award = nullptr;
        return show();
    }
    c_zuanshi_effect->node()->setActive(true);
    // The lever stays locked for the whole roll; _Reset unlocks it.
    c_button_enable->setInteractable(false);
    c_light_anim->node()->setActive(true);
    c_ganzi_1->node()->setActive(false);
    c_ganzi_2->node()->setActive(true);
    c_finish_effect->node()->setActive(false);
    // Must be zero before the wheels start, or arrivals counted in the last spin would end this
    // one early.
    _arrived = 0;
    _RollWheels(digitsOf(award));
}

// The first four arrivals only count up; the fifth schedules _Finish. All kDigits wheels have to
// report for the spin to end.
void LuckyCatUIDialog::_OnSpinnerArrived() {
    if (++_arrived < kDigits) return;
    Tavrel::Global::Instance()->registerScheduleOnce(kFinishDelay, {this, &LuckyCatUIDialog::_Finish});
}

void LuckyCatUIDialog::_Finish() {
    // Empty when the close button has already shown the award; then only the visuals are finished.
    // The member is cleared before the call, so nothing the call triggers can find the award still
    // pending.
    if (_show_award) {
        auto show = std::move(_show_award);
        _show_award = nullptr;
        show();
    }
    c_finish_effect->node()->setActive(true);
    _Reset();
    // Comes last so that the new count, cost and title appear after the wheels have stopped, not
    // during the roll.
    _RefreshWithInfo();
}

void LuckyCatUIDialog::_OnClickButton_close() {
    LuckyCatUIDialogGen::_OnClickButton_close();
    Tavrel::LogService::LogButtonClick("main_fortune_cat_close");
    // With no spin pending, closing ends here. Otherwise the award opens now and the _Finish still
    // to come finds nothing to show.
    if (!_show_award) return;
    auto show = std::move(_show_award);
    _show_award = nullptr;
    show();
}

void LuckyCatUIDialog::_OnClickButton_tips() {
    LuckyCatUIDialogGen::_OnClickButton_tips();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
