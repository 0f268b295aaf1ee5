/*
 * Runs one turn of the egg machine as a chain of delayed steps and shows the award at its end. A
 * click asks EggMachineManager for a turn; the reply's award text is stored in _award, the machine
 * shakes, the ball drops after a delay, and its landing opens the reward dialog. _ShowAward
 * empties _award, so whichever path reaches it first shows the award and later ones do nothing.
 * Hiding the dialog in mid-turn cuts the animation short but not the award. A tick each second
 * updates the time left and closes the dialog when it runs out.
 */
#include "Game/Summon/ui/EggMachineUIDialog.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/SummonScreens.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "engine/util/Number.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<EggMachineUIDialog> kScreen{"EggMachine/EggMachineUIDialog"};
constexpr const char* kTimeColour = "#00FF00";
constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeStrength = 6.0f;
// The ball the machine shows before its first turn.
constexpr int kRestingColour = 3;
}  // namespace

static const Tavrel::ScreenEntry<EggMachineScreen> kEggMachineScreenEntry{
    [](const EggMachineScreen&) { EggMachineUIDialog::Open(); }};

void EggMachineUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<EggMachineUIDialog>({.mask_alpha = 0.5f}); }

int EggMachineUIDialog::ballColour(int goods_id) const {
    auto found = _discount_goods_color_index.find(goods_id);
    return found == _discount_goods_color_index.end() ? 0 : found->second;
}

void EggMachineUIDialog::OnAwake() {
    EggMachineUIDialogGen::OnAwake();
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // The colours run against the ticket order: the first ticket has 4, the fourth has 1. None is
    // 0, because ballColour uses 0 for no match.
    _discount_goods_color_index = {{global.LIMIT_SUMMON_DISCOUNT_GOODS_1, 4},
                                   {global.LIMIT_SUMMON_DISCOUNT_GOODS_2, 3},
                                   {global.LIMIT_SUMMON_DISCOUNT_GOODS_3, 2},
                                   {global.LIMIT_SUMMON_DISCOUNT_GOODS_4, 1}};
    _SetBall(kRestingColour);
}

void EggMachineUIDialog::_SetBall(int colour) {
    // The colour number goes into the picture's file name: 3 loads img_ndj_03qiu.png. If no sprite
    // comes back, the ball keeps the one it has.
    auto sprite = Utils::loadSprite(engine::format(kBallPicture, colour), ownerKey());
    if (sprite) c_image_get_ball->setSprite(sprite);
}

void EggMachineUIDialog::OnShow() {
    EggMachineUIDialogGen::OnShow();
    // The buttons are set by _Refresh once the manager calls back.
    EggMachineManager::Instance().ReloadInfo({this, &EggMachineUIDialog::_Refresh});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EggMachineUIDialog::_ShowTime});
    // The first tick is still up to a second away, so the text is filled in now.
    _ShowTime();
}

void EggMachineUIDialog::OnHide() {
    EggMachineUIDialogGen::OnHide();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EggMachineUIDialog::_ShowTime});
    _Machine(false);
    c_niudanyan_effect->node()->setActive(false);
    // A ball still falling lands at once, so its award still shows.
    engine::tween::complete(dropId());
    auto position = c_image_get_ball->node()->localPosition();
    c_image_get_ball->node()->setLocalPosition({position.x, init_pos_y});
}

// The machine's animation: a shake of its body while it runs.
void EggMachineUIDialog::_Machine(bool running) {
    engine::Node* machine = c_niudanji->node();
    // The old shake is killed in both cases, so two never add up and a call with false simply
    // stops the machine.
    engine::tween::killTweensOf(machine);
    if (running) engine::tween::shake(machine, kShakeSeconds, {kShakeStrength, kShakeStrength});
}

void EggMachineUIDialog::_Refresh() {
    auto& manager = EggMachineManager::Instance();
    const bool can = manager.CanHandle();
    c_button_on->node()->setActive(can);
    c_button_disable->node()->setActive(!can);
    c_button_down->node()->setActive(false);
    // The limit reads 0 as long as the manager has no config.
    const int limit = manager.global_config ? manager.global_config->every_day_limit_count() : 0;
    c_text_desc->setText(Lang::format("EGG_MACHINE_CAN_USE_NUM", limit));
}

void EggMachineUIDialog::_ShowTime() {
    const auto& config = EggMachineManager::Instance().global_config;
    // Without a config the end time counts as 0, so the difference is negative and the dialog
    // closes at once.
    const int left = (config ? config->end_time() : 0) - Tavrel::TimeUtil::now();
    if (left < 1) Tavrel::PopUpManager::instance().RemovePopUp(this);
    // The method goes on after asking for the close, so the value is held at 0 to keep negative
    // times out of the text. As an example, 90061 seconds show as 1 day and 1 h 1 min 1 s.
    const int shown = std::max(left, 0);
    const std::string days =
        "<color=" + std::string(kTimeColour) + ">" + std::to_string(shown / Tavrel::TimeUtil::DAY_SECONDS) + "</color>";
    c_text_left_time->setText(
        Lang::format("ACTIVITY_TIME", days,
                     Tavrel::TimeUtil::GetTimeStrHHMMSS(shown % Tavrel::TimeUtil::DAY_SECONDS, "h ", "m ", "s", false,
                                                        false, kTimeColour)));
}

void EggMachineUIDialog::_OnClickButton_On() {
    EggMachineUIDialogGen::_OnClickButton_On();
    // The turns may have run out since the buttons were last set, so the count is checked again
    // before the request.
    if (!EggMachineManager::Instance().CanHandle()) return Prompt::autoAlert(Lang::get("TODAY_NUM_HAVE_NONE"));
    Tavrel::uiHost().postSound("effect_niudan", node());
    EggMachineManager::Instance().Handle({this, &EggMachineUIDialog::_OnHandled});
}

void EggMachineUIDialog::_OnHandled(const std::string& award) {
    // Stored because the later steps are timer and tween callbacks that take no arguments.
    _award = award;
    _Machine(true);
    c_niudanyan_effect->node()->setActive(true);
    Tavrel::Global::Instance()->registerScheduleOnce(kBallDelay, {this, &EggMachineUIDialog::_DropBall});
}

void EggMachineUIDialog::_DropBall() {
    // The dialog was hidden during the delay: skip the fall and show the award directly.
    if (!IsShow()) return _ShowAward();
    Tavrel::uiHost().postSound("effect_niudan_jiangli", node());
    // The goods id is the second field, so "1:205:1" gives 205. A missing or unreadable field
    // gives 0.
    auto fields = Tavrel::splitText(_award, ':');
    const int goods_id = fields.size() > 1 ? engine::tryParseNumber<int>(fields[1]).value_or(0) : 0;
    // A goods that is none of the four tickets has no colour: the ball keeps its picture.
    if (int colour = ballColour(goods_id)) _SetBall(colour);
    engine::tween::moveLocalY(c_image_get_ball->node(), down_pos_y, kDropSeconds)
        .setId(dropId())
        .onComplete({this, &EggMachineUIDialog::_ShowAward});
}

// Includes the dialog's own id, so that finishing one fall can't touch a ball of another dialog.
std::string EggMachineUIDialog::dropId() const { return "egg_ball_" + std::to_string(id()); }

void EggMachineUIDialog::_ShowAward() {
    // The smoke of the turn clears once the ball has landed in the tray.
    c_niudanyan_effect->node()->setActive(false);
    if (_award.empty()) return;
    auto award = std::move(_award);
    // A moved-from string has no guaranteed content; the clear makes the empty test above
    // dependable when this runs a second time.
    _award.clear();
    // An award that yields no things opens no dialog, but the buttons are still refreshed for the
    // turns left.
    if (auto things = ThingFactory::ReadThings(award, "egg machine reply, award"); !things.empty())
        Tavrel::openScreen(RewardScreen{std::move(things), true, "", {}});
    _Refresh();
}

void EggMachineUIDialog::_OnClickButton_disable() {
    EggMachineUIDialogGen::_OnClickButton_disable();
    Prompt::autoAlert(Lang::get("TODAY_NUM_HAVE_NONE"));
}

void EggMachineUIDialog::_OnClickButton_close() {
    EggMachineUIDialogGen::_OnClickButton_close();
    Tavrel::LogService::LogButtonClick("main_gachamachine_close");
}
