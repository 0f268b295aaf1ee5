/*
 * Shows the exploration board as a ring of numbered cells with a token, and plays a roll as a
 * timed walk that ends in a reward offer. A tap masks the page's input, notes the token's cell and
 * sends the request; the board's RANDOM_CHECKERBOARD_POINT event then starts _onMove, which books
 * the steps, the landing and the offer as timers. Board data comes from CheckerboardProxy, and a
 * cell that the token leaves or reaches redraws from it before adding its effect. The tab listens
 * to the board and ticks each second between OnShow and OnHide.
 */
#include "Game/Adventure/widgets/TanxianUITpl.h"

#include <algorithm>

#include "Game/Activity/WelfareCenter.h"
#include "Game/Adventure/AdventureScreens.h"
#include "Game/Adventure/CheckerboardCommand.h"
#include "Game/Adventure/CheckerboardProxy.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "engine/anim/Clip.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIDialog.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

const Tavrel::ScreenClass<TanxianUITpl> kTab{"Tanxian/TanxianUITpl"};
const Tavrel::ScreenClass<CheckerboardItemUITpl> kCell{"Tanxian/Tpl/CheckerboardItemUITpl"};

// The board is the welfare centre's exploration page.
const bool kWelfarePage = WelfareCenter::setExplorationPage([](engine::Node* root) -> Tavrel::UITemplate* {
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<TanxianUITpl>(root);
});

constexpr const char* kGoodsIcons = "Assets/Textures/UIResources/Common/~pictures/Icon/Goods/";
constexpr int kMinutesPerHour = 60;
constexpr float kOfferAgainSeconds = 0.3f;
constexpr float kOfferAfterLanding = 1.0f;
constexpr const char* kTokenLandClip = "tanxian_token_land";
constexpr int kDieFaces = 6;

CheckerboardProxy& board() { return CheckerboardProxy::Instance(); }

using WidgetRefs::show;

template <class T>
engine::ClipPlayer* animatorOn(const engine::Ref<T>& widget) {
    // Null when the widget is missing or carries no ClipPlayer, so callers test the result before
    // playing.
    return widget ? widget->node()->template getComponent<engine::ClipPlayer>().get() : nullptr;
}

// Closes one of the board's pop-ups when it is open.
void closeDialog(std::string_view className) {
    auto* dialog = dynamic_cast<Tavrel::UIDialog*>(Tavrel::UIManager::instance().peekUI(className));
    if (dialog && dialog->node()->activeInHierarchy()) Tavrel::PopUpManager::instance().RemovePopUp(dialog);
}

}  // namespace

// ---- a cell

void CheckerboardItemUITpl::OnAwake() {
    CheckerboardItemUITplGen::OnAwake();
    show(c_tanxian_image_effect, false);
    show(c_pos_downeffect, false);
    show(c_pos_upeffect, false);
}

void CheckerboardItemUITpl::Init(int32_t pos_id) {
    // Cells count from 1, and UpdateInfo compares this number with the token's position. It is set
    // before the early return so that a cell without the picture still knows its place.
    _pos_id = pos_id;
    if (!c_image_fast_battle) return;
    const std::string path = std::string(kGoodsIcons) +
                             std::to_string(Tavrel::CommonGlobalConfig::Instance().THING_KUAI_SU_ZHAN_DOU_QUAN_I) +
                             ".png";
    if (auto sprite = Utils::loadSprite(path, ownerKey())) c_image_fast_battle->setSprite(sprite);
}

std::string CheckerboardItemUITpl::GetText(const CheckerboardConfig& row) {
    if (static_cast<CheckerboardType>(row.type) == CheckerboardType::WENHAO) return {};
    if (row.minutes >= kMinutesPerHour)
        return Lang::format("CHECKERBOARD_HOUR_TIPS", CheckerboardConfig::hours(row.minutes));
    return Lang::format("CHECKERBOARD_MINUTE_TIPS", row.minutes);
}

void CheckerboardItemUITpl::UpdateInfo(int32_t cfg_id, int32_t position) {
    _cfg_id = cfg_id;
    // The order is the type number less one: type 1 shows c_image_coin, type 3
    // c_image_fast_battle, type 6 c_image_shenhe. A new kind has to go at the place its number
    // gives.
    const std::array<engine::Ref<engine::Image>, 6> kinds = {c_image_coin,   c_image_exp,      c_image_fast_battle,
                                                             c_image_wenhao, c_image_hero_exp, c_image_shenhe};
    // Everything is hidden first because one cell changes between token, reward and effect;
    // whatever a caller wants on top has to be shown after this call.
    show(c_text_tips, false);
    for (const auto& kind : kinds) show(kind, false);
    show(c_image_pos, false);
    show(c_pos_downeffect, false);
    show(c_pos_upeffect, false);
    show(c_tanxian_image_effect, false);
    if (position == _pos_id) {
        // The token's cell shows the token alone, without reward or text. Stopping the clip ends a
        // landing that is still playing when the board is redrawn.
        if (auto* token = animatorOn(c_image_pos)) token->stop();
        show(c_image_pos, true);
        return;
    }
    auto row = CheckerboardConfig::Get(cfg_id);
    if (!row) return;
    show(c_text_tips, true);
    if (c_text_tips) c_text_tips->setText(GetText(*row));
    if (row->type >= 1 && row->type <= static_cast<int>(kinds.size())) show(kinds[row->type - 1], true);
}

int32_t CheckerboardItemUITpl::ownConfigId() const {
    const auto& info = board().CheckerboardInfo;
    // Turns the cell number into an index: cell 1 reads entry 0. With no info, or a list shorter
    // than the number, the answer is 0.
    if (!info || _pos_id < 1 || _pos_id > info->grid_list_size()) return 0;
    return info->grid_list(_pos_id - 1);
}

void CheckerboardItemUITpl::PlayHidePosAnim() {
    // The board already holds the new position when this plays, so UpdateInfo brings the cell's
    // reward back. The effect is shown afterwards because UpdateInfo hides it, and the token is
    // hidden for the case that the walk ends on the cell where it began.
    UpdateInfo(ownConfigId(), board().CheckerboardInfo ? board().CheckerboardInfo->position() : 0);
    show(c_pos_upeffect, true);
    show(c_image_pos, false);
}

void CheckerboardItemUITpl::PlayShowPosAnim() {
    // Has to come first: it stops the token's clip and hides the effects that the lines below
    // start.
    UpdateInfo(ownConfigId(), board().CheckerboardInfo ? board().CheckerboardInfo->position() : 0);
    show(c_pos_downeffect, true);
    show(c_image_pos, true);
    if (auto* token = animatorOn(c_image_pos)) token->play(kTokenLandClip);
    postSound("fuli_tanxian_touxiang");
}

void CheckerboardItemUITpl::PlayHighlightAnim() {
    // Off and on again, so an effect left on by an earlier pass is activated anew.
    show(c_tanxian_image_effect, false);
    show(c_tanxian_image_effect, true);
    postSound("fuli_tanxian_yidong");
}

// ---- the tab

std::vector<int32_t> TanxianUITpl::StepList(int32_t from, int32_t to) {
    std::vector<int32_t> steps;
    // The cells come from replies: a token said to stand off the ring is not walked to (a cell past the last
    // made a walk of as many cells as the number said, a cell below the first walked through negative indexes).
    if (from < 0 || from > CheckerboardProxy::kCells || to < 1 || to > CheckerboardProxy::kCells) return steps;
    // from and to count cells from 1 while the steps are indexes from 0, so index from is the cell
    // after the token. From 3 to 6 gives 3, 4, 5, which are cells 4, 5 and 6; a from of 0 starts
    // the walk at cell 1.
    if (from < to) {
        for (int32_t i = from; i < to; ++i) steps.push_back(i);
    } else {
        // Past the last cell the walk goes on at the first: on 20 cells, from 18 to 3 gives 18,
        // 19, 0, 1, 2, five steps. Equal cells also come here and give a full round.
        for (int32_t i = from; i < CheckerboardProxy::kCells; ++i) steps.push_back(i);
        for (int32_t i = 0; i < to; ++i) steps.push_back(i);
    }
    return steps;
}

// A roll of 4 names shaizi_04. The clamp covers an empty walk, whose roll of 0 shows face 1, and a
// walk of more than six steps.
std::string TanxianUITpl::DieState(int roll) { return "shaizi_0" + std::to_string(std::clamp(roll, 1, kDieFaces)); }

void TanxianUITpl::OnAwake() {
    TanxianUITplGen::OnAwake();
    const std::array<engine::Ref<Tavrel::UIBinder>, CheckerboardProxy::kCells> nested = {
        c_checkerboarditemuitpl_01, c_checkerboarditemuitpl_02, c_checkerboarditemuitpl_03, c_checkerboarditemuitpl_04,
        c_checkerboarditemuitpl_05, c_checkerboarditemuitpl_06, c_checkerboarditemuitpl_07, c_checkerboarditemuitpl_08,
        c_checkerboarditemuitpl_09, c_checkerboarditemuitpl_10, c_checkerboarditemuitpl_11, c_checkerboarditemuitpl_12,
        c_checkerboarditemuitpl_13, c_checkerboarditemuitpl_14, c_checkerboarditemuitpl_15, c_checkerboarditemuitpl_16,
        c_checkerboarditemuitpl_17, c_checkerboarditemuitpl_18, c_checkerboarditemuitpl_19, c_checkerboarditemuitpl_20};
    for (size_t n = 0; n < nested.size(); ++n) {
        if (!nested[n]) continue;
        auto* cell = nested[n]->node()->getOrAddComponent<CheckerboardItemUITpl>();
        // nested[0] becomes cell 1, and the other methods look a cell up at its number less one,
        // so the list above has to follow the order of the ring.
        cell->Init(static_cast<int32_t>(n + 1));
        _checkerboard_grid_list.push_back(cell);
    }
    if (c_shaizi_01 && c_shaizi_01->node()->childCount() > 0) dice_effect_go = c_shaizi_01->node()->child(0);
}

void TanxianUITpl::OnShow() {
    TanxianUITplGen::OnShow();
    auto& bus = board().observer;
    bus.attach(CheckerboardProxy::UPDATE_CHECKERBOARD_INFO, {this, &TanxianUITpl::UpdateCheckerboardInfo}, false);
    bus.attach(CheckerboardProxy::RANDOM_CHECKERBOARD_POINT, {this, &TanxianUITpl::_onMove}, false);
    bus.attach(CheckerboardProxy::BUY_CHECKERBOARD_STAMINA, {this, &TanxianUITpl::_onBought}, false);
    bus.attach(CheckerboardProxy::RECEIVE_CHECKERBOARD_REWARD, {this, &TanxianUITpl::_onReceived}, false);
    bus.attach(CheckerboardProxy::GIVEUP_CHECKERBOARD_REWARD, {this, &TanxianUITpl::UpdateCheckerboardInfo}, false);
    bus.attach(CheckerboardProxy::RANDOM_CHECKERBOARD_POINT_BTN_REFRESH, {this, &TanxianUITpl::_onBoardBack}, false);
    bus.attach(CheckerboardProxy::CHECKERBOARD_HAS_RECEVIE_REWARD, {this, &TanxianUITpl::_onAlreadyReceived}, false);
    // Events sent while the tab was not attached did not reach it, so the board is drawn from the
    // current data at once.
    UpdateCheckerboardInfo();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &TanxianUITpl::_everySecond});
    _everySecond();
    // A reward left waiting is offered again shortly after the tab shows. CfgId is read when the
    // timer fires, not now.
    if (board().CheckerboardInfo && board().CheckerboardInfo->can_receive())
        Tavrel::Global::Instance()->registerScheduleOnce(
            kOfferAgainSeconds, {this, [] { Tavrel::openScreen(TanxianGridScreen{board().CfgId()}); }});
}

void TanxianUITpl::OnHide() {
    // Each event attached in OnShow is detached here with the same method; an event added there
    // needs its line here.
    auto& bus = board().observer;
    bus.detach(CheckerboardProxy::UPDATE_CHECKERBOARD_INFO, {this, &TanxianUITpl::UpdateCheckerboardInfo});
    bus.detach(CheckerboardProxy::RANDOM_CHECKERBOARD_POINT, {this, &TanxianUITpl::_onMove});
    bus.detach(CheckerboardProxy::BUY_CHECKERBOARD_STAMINA, {this, &TanxianUITpl::_onBought});
    bus.detach(CheckerboardProxy::RECEIVE_CHECKERBOARD_REWARD, {this, &TanxianUITpl::_onReceived});
    bus.detach(CheckerboardProxy::GIVEUP_CHECKERBOARD_REWARD, {this, &TanxianUITpl::UpdateCheckerboardInfo});
    bus.detach(CheckerboardProxy::RANDOM_CHECKERBOARD_POINT_BTN_REFRESH, {this, &TanxianUITpl::_onBoardBack});
    bus.detach(CheckerboardProxy::CHECKERBOARD_HAS_RECEVIE_REWARD, {this, &TanxianUITpl::_onAlreadyReceived});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &TanxianUITpl::_everySecond});
    TanxianUITplGen::OnHide();
}

void TanxianUITpl::_drawTexts() {
    const auto& info = board().CheckerboardInfo;
    const int full = Tavrel::CommonGlobalConfig::Instance().CHECKERBOARD_DEFAULT_STAMINA;
    const int stamina = info ? info->stamina() : 0;
    if (c_txt_progress)
        c_txt_progress->setText(Lang::get("体力") + std::to_string(stamina) + "/" + std::to_string(full));
    // A full amount of 0 gives 0 instead of a division by zero; 15 of 30 gives 0.5.
    if (c_slider_stamina)
        c_slider_stamina->setValue(full > 0 ? static_cast<float>(stamina) / static_cast<float>(full) : 0.0f);
    if (c_text_time_title) c_text_time_title->setText(Lang::get("CHECKERBOARD_STAMINA_RECOVER_TITLE"));
}

void TanxianUITpl::UpdateCheckerboardInfo(const engine::Any&) {
    if (dice_effect_go) dice_effect_go->setActive(false);
    _drawTexts();
    const auto& info = board().CheckerboardInfo;
    if (!info) return;
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (int i = 0; i < info->grid_list_size() && i < static_cast<int>(_checkerboard_grid_list.size()); ++i)
        _checkerboard_grid_list[i]->UpdateInfo(info->grid_list(i), info->position());
}

void TanxianUITpl::_everySecond() {
    const auto& info = board().CheckerboardInfo;
    const int full = Tavrel::CommonGlobalConfig::Instance().CHECKERBOARD_DEFAULT_STAMINA;
    const bool recovering = info && info->stamina() < full;
    show(c_text_time_title, recovering);
    show(c_text_time, recovering);
    if (!recovering) return;
    // With refresh_time 1000 and a current time of 1600, kRecoverSeconds - 600 seconds are left.
    // The sum is made in 64 bits so that it cannot overflow a 32-bit time.
    const int64_t left = int64_t{info->refresh_time()} + kRecoverSeconds - Tavrel::TimeUtil::now();
    if (left < 1) {
        // The countdown has run out: fresh info is asked for and the text stays as it is. It
        // counts again once the info has a later refresh_time.
        CheckerboardCommand::Instance().RequestGetCheckerboardInfo(true);
        return;
    }
    // Minutes and seconds of the half hour it takes.
    if (c_text_time) c_text_time->setText(Tavrel::TimeUtil::GetTimeStrHHMMSS(static_cast<int32_t>(left), true));
}

void TanxianUITpl::_OnClickButton_buy_stamina() {
    TanxianUITplGen::_OnClickButton_buy_stamina();
    Tavrel::openScreen(TanxianBuyStaminaScreen{});
}

void TanxianUITpl::_OnClickButton_random_point() {
    TanxianUITplGen::_OnClickButton_random_point();
    const auto& info = board().CheckerboardInfo;
    if (!info || info->stamina() < Tavrel::CommonGlobalConfig::Instance().CHECKERBOARD_STAMINA_COST) {
        Tavrel::openScreen(TanxianBuyStaminaScreen{});
        return;
    }
    // Keeps a second roll from being tapped until RANDOM_CHECKERBOARD_POINT_BTN_REFRESH reaches
    // _onBoardBack.
    WelfareCenter::setInputMask(true);
    // Noted before the request, since in _onMove the board's position is the new one and the walk
    // needs both ends.
    _old_pos_id = info->position();
    CheckerboardCommand::Instance().RequestRandomCheckerboardPoint();
}

void TanxianUITpl::_onMove(const engine::Any&) {
    // Taken now and captured by the timers, so a later board update does not change where this
    // walk ends or what it offers.
    const int32_t cfg_id = board().CfgId();
    const int32_t position = board().CheckerboardInfo ? board().CheckerboardInfo->position() : 0;
    _drawTexts();
    const auto steps = StepList(_old_pos_id, position);
    const int roll = static_cast<int>(steps.size());
    if (dice_effect_go) dice_effect_go->setActive(true);
    if (auto* die = animatorOn(c_shaizi_effect)) die->play(DieState(roll));
    postSound("fuli_tanxian_shaizi");
    auto* global = Tavrel::Global::Instance();
    const int32_t old_cell = _old_pos_id;
    global->registerScheduleOnce(kDiceSeconds,
                                 {this, [this, old_cell] {
                                      if (old_cell >= 1 && old_cell <= static_cast<int>(_checkerboard_grid_list.size()))
                                          _checkerboard_grid_list[old_cell - 1]->PlayHidePosAnim();
                                  }});
    // With d for kDiceSeconds and s for kStepSeconds, the token leaves its old cell at d. A roll
    // of 3 then lights cells at d + s, d + 2s and d + 3s, lands at d + 4s and opens the offer
    // kOfferAfterLanding later.
    for (size_t k = 0; k < steps.size(); ++k) {
        const int32_t index = steps[k];
        global->registerScheduleOnce(kDiceSeconds + kStepSeconds + kStepSeconds * static_cast<float>(k),
                                     {this, [this, index] {
                                          if (index < static_cast<int>(_checkerboard_grid_list.size()))
                                              _checkerboard_grid_list[index]->PlayHighlightAnim();
                                      }});
    }
    const float landing = kDiceSeconds + kStepSeconds + kStepSeconds * static_cast<float>(roll);
    global->registerScheduleOnce(landing,
                                 {this, [this, position] {
                                      if (position >= 1 && position <= static_cast<int>(_checkerboard_grid_list.size()))
                                          _checkerboard_grid_list[position - 1]->PlayShowPosAnim();
                                  }});
    global->registerScheduleOnce(landing + kOfferAfterLanding,
                                 {this, [cfg_id] { Tavrel::openScreen(TanxianGridScreen{cfg_id}); }});
}

void TanxianUITpl::_onReceived(const engine::Any&) {
    // The confirmation hands its video no follow-up that would close it, so it is closed here
    // before the board is redrawn.
    closeDialog("TanxianCloseConfirmUIDialog");
    UpdateCheckerboardInfo();
}

void TanxianUITpl::_onBought(const engine::Any&) {
    closeDialog("TanxianBuyStaminaUIDialog");
    UpdateCheckerboardInfo();
}

void TanxianUITpl::_onBoardBack(const engine::Any&) {
    // The event comes when a video is about to start or the reward is given up. The mask belongs
    // to the welfare centre, so it is touched only while that is open.
    if (WelfareCenter::isOpen()) WelfareCenter::setInputMask(false);
}

void TanxianUITpl::_onAlreadyReceived(const engine::Any&) { closeDialog("TanxianCloseConfirmUIDialog"); }
