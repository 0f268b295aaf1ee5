/*
 * Runs the sign-up scene before the fights and the ladder scene during them. Both draw from the
 * ZSZZProxy store: button clicks send commands, an info update triggers a redraw, and a one-second
 * tick moves the count-down. When its stage is over, a scene stops its tick, pops itself and lets
 * ZSZZCommand::Show pick what comes next. Showing registers the listener and the tick, and hiding
 * must remove both.
 */
#include "Game/Arena/ui/ZSZZScreens.h"

#include <algorithm>
#include <cstdint>

#include "Game/Arena/ArenaProxy.h"
#include "Game/Arena/ArenaScreens.h"
#include "Game/Arena/ZSZZProxy.h"
#include "Game/Arena/ui/ArenaUIScene.h"
#include "Game/Arena/ui/ZSZZParts.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/UserSession.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgZSZZUserRankInfo;
using ProtoMessage::MsgZSZZUserReportBase;

using RankWidgets::setText;
using RankWidgets::show;

namespace {
// These entries let other code open the screens through openScreen with a plain request value,
// without knowing the scene classes. The first two push a scene, while the reward entry opens a
// pop-up over the current one.
const Tavrel::ScreenEntry<ZSZZSignUpScreen> kSignUpEntry{
    [](const ZSZZSignUpScreen&) { Tavrel::SceneManager::instance().pushScene<ZSZZSignUpUIScene>(); }};
const Tavrel::ScreenEntry<ZSZZScreen> kWarEntry{
    [](const ZSZZScreen&) { Tavrel::SceneManager::instance().pushScene<ZSZZUIScene>(); }};
const Tavrel::ScreenEntry<ZSZZGetRewardScreen> kGetRewardEntry{
    [](const ZSZZGetRewardScreen&) { ZSZZGetRewardUIDialog::Open(); }};
// Ties each class to its layout path.
const Tavrel::ScreenClass<ZSZZSignUpUIScene> kSignUp{"ZhuShenZhiZhan/ZSZZSignUpUIScene"};
const Tavrel::ScreenClass<ZSZZUIScene> kWar{"ZhuShenZhiZhan/ZSZZUIScene"};
const Tavrel::ScreenClass<ItemZSZZUserInfoUITpl> kLadderRow{"ZhuShenZhiZhan/Tpl/ItemZSZZUserInfoUITpl"};
}  // namespace

using namespace ZSZZParts;

// --- sign-up scene ---

void ZSZZSignUpUIScene::OnAwake() {
    ZSZZSignUpUISceneGen::OnAwake();
    _lst_reward = {iconOn(c_uithinguitpl_1), iconOn(c_uithinguitpl_2), iconOn(c_uithinguitpl_3)};
    const bool review = Tavrel::AssetsHost::isReview();
    // Exactly one of the two backgrounds is visible, depending on whether this is a review build.
    show(c_image2_bg, !review);
    show(c_image2_sh, review);
}

void ZSZZSignUpUIScene::OnShowScene(const engine::Any& param) {
    ZSZZSignUpUISceneGen::OnShowScene(param);
    // The store holds the node of the scene now in front, and the rank effect is played on that
    // node.
    zszz().transform_show = node();
    zszz().play_rank_effect = {this, [this](uint32_t rank) { ArenaUIScene::PlayRankEffect(node(), rank); }};
    // The scene advertises the reward in row 1 of the table. If that row is missing, an empty
    // string hides all the icons.
    engine::Ptr<ZszzRankRewardConfig> first = ZszzRankRewardConfig::Get(1);
    showReward(_lst_reward, first ? first->reward : std::string{});
    // The first redraw may find the stage over and leave; then nothing more is set up.
    if (!_redraw()) return;
    Observer::getInstance().attach(ObserverCode::ZSZZ_INFO_UPDATE, {this, &ZSZZSignUpUIScene::_onInfo}, false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &ZSZZSignUpUIScene::_tick});
}

void ZSZZSignUpUIScene::OnHideScene() {
    ZSZZSignUpUISceneGen::OnHideScene();
    // Cleared only while it still points at this scene. Another scene may have put its own node
    // there before this one was hidden.
    if (zszz().transform_show.get() == node()) zszz().transform_show = {};
    Observer::getInstance().detach(ObserverCode::ZSZZ_INFO_UPDATE, {this, &ZSZZSignUpUIScene::_onInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ZSZZSignUpUIScene::_tick});
}

void ZSZZSignUpUIScene::_onInfo(const engine::Any&) { _redraw(); }

void ZSZZSignUpUIScene::_leave() {
    // The tick is stopped before the scene goes, so a further second can't leave and route a
    // second time.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ZSZZSignUpUIScene::_tick});
    leaveAndRoute();
}

// Returns false when there is no arena or its fights have begun, after leaving the scene.
// OnShowScene relies on this to avoid registering callbacks on a scene that is already gone.
bool ZSZZSignUpUIScene::_redraw() {
    const auto& arena = zszz().arena_info;
    if (!arena || Tavrel::TimeUtil::now() >= arena->fight_time_start()) {
        _leave();
        return false;
    }
    setText(c_text_title, Lang::format("ZSZZ_SIGN_UP_TITLE", arena->arena_id()));
    // The player is signed up when their own arena id equals that of the arena on offer. An id
    // left from an earlier arena does not match, so the sign-up part shows.
    const bool signed_up = arena->arena_id() == zszz().arena_id;
    show(c_sceneobject_wait_fight, signed_up);
    show(c_sceneobject_sign_up, !signed_up);
    // Fills the count-down at once instead of up to a second later. It has to follow the two show
    // calls, because _tick reads which part is active.
    _tick();
    return true;
}

void ZSZZSignUpUIScene::_tick() {
    const auto& arena = zszz().arena_info;
    if (!arena) return;
    const int32_t now = Tavrel::TimeUtil::now();
    if (c_sceneobject_wait_fight && c_sceneobject_wait_fight->node()->activeSelf()) {
        const int32_t left = arena->fight_time_start() - now;
        // Fight time has come: a signed-up player is moved on. With the start at 1000 and now at
        // 990 the text counts 10 seconds; at 1000 the scene leaves.
        if (left <= 0) return _leave();
        setText(c_text_wait_fight, Lang::format("ZSZZ_WAIT_FIGHT_COUNT_DOWN", countDown(left)));
    }
    if (c_sceneobject_sign_up && c_sceneobject_sign_up->node()->activeSelf()) {
        // Between the end of sign-up and the fights the count-down rests at 0.
        const int32_t left = std::max(0, arena->sign_up_time_end() - now);
        setText(c_text_sign_up_left_time, Lang::format("ZSZZ_SIGN_UP_COUNT_DOWN", countDown(left)));
    }
}

void ZSZZSignUpUIScene::_OnClickButton_sign_up() {
    ZSZZSignUpUISceneGen::_OnClickButton_sign_up();
    // The sign-up red dot goes out at the click, before the server has answered.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ZSZZ_SIGN_UP, false);
    ZSZZCommand::SignUp();
}

void ZSZZSignUpUIScene::_OnClickButton_report() {
    ZSZZSignUpUISceneGen::_OnClickButton_report();
    // No arena has been joined at this point, so 0 is passed instead of an arena id.
    ZSZZReportUIDialog::Open(0);
}

void ZSZZSignUpUIScene::_OnClickButton_help() {
    ZSZZSignUpUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpEntry});
}

void ZSZZSignUpUIScene::_OnClickButton_close() {
    ZSZZSignUpUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

// --- ladder row ---

bool ItemZSZZUserInfoUITpl::CheckCanFight(int32_t rank_self, int32_t rank) {
    // A rival may stand up to five ranks above or one below. From rank 10 that is ranks 5 to 11:
    // 10-5 gives 5 and 10-11 gives -1. The leader has nobody above, so rank 3 (1-3 gives -2) is
    // allowed as an extra target. The own rank gives 0 and passes too, so the caller has to rule
    // it out.
    const int32_t d = rank_self - rank;
    return (d >= -1 && d <= 5) || (rank_self == 1 && rank == 3);
}

// Fills a row for the top three as well as for the pooled list. Without a record the texts and the
// fight button are cleared, since there is nobody to challenge.
void ItemZSZZUserInfoUITpl::SetInfo(const std::optional<MsgZSZZUserRankInfo>& record) {
    _user_info = record;
    if (!record) {
        setText(c_text_user_name, "");
        setText(c_text_fightpower, "");
        setText(c_text_rank, "");
        show(c_button_fight, false);
        return;
    }
    // Stored because the fight button opens the dialog by rank and _JumpToSelf decides by it
    // whether to scroll.
    rank = record->rank();
    setText(c_text_user_name, "Lv." + std::to_string(record->level()) + " " + record->name());
    setText(c_text_fightpower, std::to_string(record->fight_power()));
    setText(c_text_rank, Lang::format("ZSZZ_USER_RANK", rank));
    showHead(c_image_head, c_image_face_frame, record->face(), record->face_frame_id(), ownerKey());
    const bool own = record->uid() == UserSession::uid;
    // Whether a rival is in reach depends on the player's current rank in the store, so rows need
    // a redraw after that rank changes.
    const bool can = !own && CheckCanFight(zszz().rank_self, rank);
    show(c_button_fight, can && !own);
    show(c_button_can_not_fight, !can && !own);
    // The own row has no button: the name takes the button's room rather than stopping short of an empty one.
    if (engine::Node* buttons = c_button_fight ? c_button_fight->node()->parent() : nullptr) buttons->setActive(!own);
    show(c_imagebg_self, own);
    show(c_imagebg_other, !own);
}

void ItemZSZZUserInfoUITpl::_OnClickButton_fight() {
    ItemZSZZUserInfoUITplGen::_OnClickButton_fight();
    ZSZZFightUIDialog::Open(rank);
}

void ItemZSZZUserInfoUITpl::_OnClickButton_head() {
    ItemZSZZUserInfoUITplGen::_OnClickButton_head();
    // Empty rows and the player's own head do nothing.
    if (!_user_info || _user_info->uid() == UserSession::uid) return;
    if (isRobot(*_user_info)) return Prompt::autoAlert(Lang::get("ZSZZ_ROBOT_HEAD_CLICK"));
    FriendCommand::GetOtherUserInfo(_user_info->uid());
}

// --- war scene ---

ZSZZUIScene::ZSZZUIScene() = default;
ZSZZUIScene::~ZSZZUIScene() = default;

void ZSZZUIScene::OnAwake() {
    ZSZZUISceneGen::OnAwake();
    const engine::Ref<Tavrel::UIBinder> top[] = {c_itemzszzuserinfouitpl_rank1, c_itemzszzuserinfouitpl_rank2,
                                                 c_itemzszzuserinfouitpl_rank3};
    // A missing top binder leaves its entry unset, and _fill skips null rows.
    for (int i = 0; i < kTopRows; ++i)
        if (top[i])
            _lst_item_rank_top[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemZSZZUserInfoUITpl>(top[i]->node());
    _pool = std::make_unique<Tavrel::SceneObjectPool<ItemZSZZUserInfoUITpl>>();
    if (c_itemzszzuserinfouitpl) _pool->SetTemplateObjectTemplate(c_itemzszzuserinfouitpl->node());
}

void ZSZZUIScene::OnDestroyed() {
    // The pool goes before the base class tears down the scene whose nodes it uses.
    _pool.reset();
    ZSZZUISceneGen::OnDestroyed();
}

void ZSZZUIScene::OnShowScene(const engine::Any& param) {
    ZSZZUISceneGen::OnShowScene(param);
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ZSZZ_FIGHT_COUNT_VOID, false);
    zszz().transform_show = node();
    zszz().play_rank_effect = {this, [this](uint32_t rank) { ArenaUIScene::PlayRankEffect(node(), rank); }};
    Observer::getInstance().attach(ObserverCode::ZSZZ_INFO_UPDATE, {this, &ZSZZUIScene::_redraw});
    // The rows are drawn by _redraw when the info update fires; the tick only handles time and the
    // pending jump.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &ZSZZUIScene::_tick});
}

std::string ZSZZUIScene::_scrollTweenId() const {
    // The object's address makes the id unique among living scenes, so killing this tween can't
    // stop the scroll of another one.
    return "ZSZZUIScene.scroll." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void ZSZZUIScene::OnHideScene() {
    ZSZZUISceneGen::OnHideScene();
    // The tween moves a node of this scene, so it must not run on after the scene is hidden.
    engine::tween::kill(_scrollTweenId());
    if (zszz().transform_show.get() == node()) zszz().transform_show = {};
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ZSZZUIScene::_tick});
    Observer::getInstance().detach(ObserverCode::ZSZZ_INFO_UPDATE, {this, &ZSZZUIScene::_redraw});
}

// Top rows come first, then the pooled ones. Entries for missing top binders are null, so callers
// have to check.
std::vector<ItemZSZZUserInfoUITpl*> ZSZZUIScene::rows() const {
    std::vector<ItemZSZZUserInfoUITpl*> all(_lst_item_rank_top.begin(), _lst_item_rank_top.end());
    if (_pool)
        for (ItemZSZZUserInfoUITpl* row : _pool->GetActive(0)) all.push_back(row);
    return all;
}

void ZSZZUIScene::_fill(ItemZSZZUserInfoUITpl* row, int32_t rank) {
    if (!row) return;
    auto record = zszz().GetUserRankInfo(rank);
    row->SetInfo(record);
    // Remembers the row that shows the player, which is the target of _JumpToSelf.
    if (record && record->uid() == UserSession::uid) _item_self = row;
}

// Rebuilds the whole ladder from the store at every info update: the fixed top rows by index, the
// rest from the pool.
void ZSZZUIScene::_redraw(const engine::Any&) {
    setText(c_text_fight_count, Lang::format("ZSZZ_FIGHT_COUNT", zszz().fight_count));
    for (int i = 0; i < kTopRows; ++i) _fill(_lst_item_rank_top[i], i + 1);
    if (_pool) {
        _pool->DespawnToHideLayer(0);
        engine::Node* content = c_content_user ? c_content_user->node() : nullptr;
        // Starts at rank 4, after the fixed rows, and runs to the larger of the highest rank and
        // the minimum group size. With rank_max 9 and a minimum of 15 the pool supplies ranks 4 to
        // 15.
        for (int32_t rank = kTopRows + 1; rank <= zszz().rank_max || rank <= global().ZSZZ_BATTLE_GROUP_USER_COUNT_MIN;
             ++rank) {
            ItemZSZZUserInfoUITpl* row = _pool->Spawn(content, 0);
            if (!row) continue;
            row->node()->setAsLastSibling();
            row->node()->setName("Rank_" + std::to_string(rank));
            _fill(row, rank);
        }
    }
    // The jump is left to the next tick because it reads row positions, which the rows just
    // spawned may not have yet.
    _if_need_jump_to_self = true;
}

void ZSZZUIScene::_tick() {
    const int32_t left = zszz().fight_time_end - Tavrel::TimeUtil::now();
    if (left <= 0) {
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ZSZZUIScene::_tick});
        // Pop-ups belong to their own manager and would outlive the scene, so a fight dialog could
        // stay open after the fights ended.
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        return leaveAndRoute();
    }
    setText(c_text_time_left, Lang::format("ZSZZ_TIME_LEFT", countDown(left)));
    if (_if_need_jump_to_self) {
        // Cleared before the call, because _JumpToSelf sets it again when it has to be retried.
        _if_need_jump_to_self = false;
        _JumpToSelf();
    }
}

// Scrolls the ladder so that the player's row comes into view, four row heights below the top
// where there is room. Both the tick after a redraw and the own-rank button call it.
void ZSZZUIScene::_JumpToSelf() {
    if (!_item_self) {
        // The player's row is not known yet, so the next tick tries again.
        _if_need_jump_to_self = true;
        return;
    }
    engine::Node* content = c_content_user_all ? c_content_user_all->node() : nullptr;
    if (!content || !content->parent()) return;
    const int32_t r = _item_self->rank;
    float target = 0;
    engine::Node* row = _item_self->node();
    // Positions fall below zero going down, so the sign is turned to get a scroll distance. With
    // the row at -900, its parent at -400 and a height of 100, this gives 1300 - 400 = 900. The
    // top three keep target 0.
    if (r > kTopRows) target = -(row->localPosition().y + row->parent()->localPosition().y + 4 * row->sizeDelta().y);
    // Stops at the end of the list: a content height of 1500 in a view of 800 can scroll 700 at
    // most, so 900 becomes 700.
    target = std::min(target, content->rect().height - content->parent()->rect().height);
    if (target > 0 || r <= kTopRows) {
        // Leftover momentum and any earlier tween would pull the same node, so both are stopped
        // before the new scroll starts.
        if (c_scrollview_info) c_scrollview_info->stopMovement();
        engine::tween::kill(_scrollTweenId());
        const float to = std::max(0.f, target);
        const float from = content->anchoredPosition().y;
        // The duration grows with the distance, so together with linear easing the scroll speed is
        // the same for near and far rows.
        engine::tween::moveAnchoredY(content, to, std::abs(to - from) * DURATION_HEIGHT)
            .setEase(engine::Ease::Linear)
            .setId(_scrollTweenId());
    } else {
        // A pooled row without a positive target gets another try at the next tick, when the sizes
        // may have changed.
        _if_need_jump_to_self = true;
    }
}

void ZSZZUIScene::_OnClickButton_reward() {
    ZSZZUISceneGen::_OnClickButton_reward();
    ZSZZRewardUIDialog::Open();
}

void ZSZZUIScene::_OnClickButton_buy_fight_count() {
    ZSZZUISceneGen::_OnClickButton_buy_fight_count();
    ZSZZCommand::BuyFightCount();
}

void ZSZZUIScene::_OnClickButton_help() {
    ZSZZUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpEntry});
}

void ZSZZUIScene::_OnClickButton_close() {
    ZSZZUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

void ZSZZUIScene::_OnClickButton_report() {
    ZSZZUISceneGen::_OnClickButton_report();
    // Asks for the reports of the arena the player is fighting in.
    ZSZZReportUIDialog::Open(zszz().arena_id);
}

void ZSZZUIScene::_OnClickButton_rank_self() {
    ZSZZUISceneGen::_OnClickButton_rank_self();
    _JumpToSelf();
}

void ZSZZUIScene::_OnClickButton_array() {
    ZSZZUISceneGen::_OnClickButton_array();
    // The editor opens on the current defending team with the main hero locked. It hands the
    // edited lineup to the commit function, so this scene keeps no copy.
    Tavrel::openScreen(HeroLineupScreen{.heroes = zszz().team_defend(),
                                        .lock_main_hero = true,
                                        .commit = &ZSZZCommand::RequesChangeDefendTeam,
                                        .substitutes = true});
}
