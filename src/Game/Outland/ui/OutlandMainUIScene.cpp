/*
 * Draws the outland map, either the player's own or one being visited, with its building markers,
 * the friends list and the info panels. The visit proxy's last_other_outland decides the mode:
 * null means the own outland, and the scene's _Refresh hands it to the five markers and switches
 * the widgets to match. Clicks mostly send requests and change little themselves; redrawing
 * follows from observer events, which are attached in OnShow and detached in OnHide. Markers also
 * poll the clock, because the held amounts grow without any event. Moving between outlands arrives
 * as CHANGE_OUTLAND_IN_SCENE and is drawn after a delay under a cloud effect.
 */
#include "Game/Outland/ui/OutlandMainUIScene.h"
#include "Game/Item/Thing.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Outland/OutlandConfigs.h"
#include "Game/Outland/OutlandScreens.h"
#include "Game/Outland/ui/OutlandBuildingDialogs.h"
#include "Game/Outland/ui/OutlandVisitDialogs.h"
#include "Game/OutlandAnimal/OutlandAnimalScreens.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/User.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Number.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/ServerShared.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<OutlandMainUIScene> kMain{"OutLand/OutlandMainUIScene"};
const Tavrel::ScreenClass<OutlandMapResBuildingUITpl> kMarker{"OutLand/Tpl/OutlandMapResBuildingUITpl"};
const Tavrel::ScreenClass<OutlandFriendsUITpl> kFriends{"OutLand/Tpl/OutlandFriendsUITpl"};
const Tavrel::ScreenClass<OutlandFriendInfoUITpl> kFriend{"OutLand/Tpl/OutlandFriendInfoUITpl"};
// Lets other code, such as the entrance dialog, open this scene through the OutlandMainScreen
// request without knowing its class.
const Tavrel::ScreenEntry<OutlandMainScreen> kMainScreen{[](const OutlandMainScreen&) { OutlandMainUIScene::Open(); }};

constexpr const char* kCloudEffect = "yunwu_Effect";
constexpr const char* kUnlockEffect = "kuangshijiesuoEffect";
constexpr const char* kLikeEffect = "dianzanEffcet";
constexpr const char* kFunctionAnimal = "outland_animal";
constexpr const char* kFunctionWarcraft = "outland_warcraft";
constexpr const char* kFunctionHeart = "outland_heart";

OutlandVisitProxy& visits() { return OutlandVisitProxy::getInstance(); }
OutlandBuildingProxy& buildings() { return OutlandBuildingProxy::getInstance(); }

// Without an effect manager or a parent node nothing is played, so callers need not check either.
void playEffect(const char* name, engine::Node* parent, float life) {
    if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && parent)
        effects->Play(name, parent, true, true, 0, life);
}

engine::Node* floatLayer() { return Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::FLOAT); }

// Red from zero down, green from 1 up.
std::string countText(int32_t count) {
    return count < 1 ? Utils::GetRedText(std::to_string(count)) : Utils::GetGreenText(std::to_string(count));
}

// Greys the picture only and does not disable the button. The click handlers therefore repeat the
// conditions and answer with a prompt.
void greyButton(const engine::Ref<engine::Button>& button, bool grey) {
    if (!button) return;
    if (auto image = button->node()->getComponent<engine::Image>()) Tavrel::EngineUIEx::SetGrey(image.get(), grey);
}

void showFace(const engine::Ref<engine::Image>& face, const engine::Ref<engine::Image>& frame, const std::string& png,
              int32_t frame_id, int64_t owner) {
    if (face) face->setSprite(Utils::loadUserFace(png, owner));
    // Entries are pooled and filled again and again; reusing an existing FaceBorder keeps borders
    // from piling up on one frame.
    if (frame) Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(frame->node())->LoadBorder(frame_id, -1);
}

// The product icon of a row: its item with a count of one.
void showProduct(engine::Image* image, const std::string& product, int64_t owner) {
    if (!image) return;
    // If the item or its sprite cannot be had, the image keeps what it showed before.
    if (ThingPtr thing = ThingFactory::create(product + ":1"))
        if (auto sprite = Utils::loadSprite(thing->icon_path(), owner)) image->setSprite(sprite);
}

}  // namespace

// --- a building on the map ---

const OtherOutlandInfo* OutlandMapResBuildingUITpl::_other() const {
    // Looked up at each use instead of being stored, because the proxy owns the record and can
    // replace it between two polls. It may be null even in visit mode, and the callers allow for
    // that.
    return _visit ? visits().last_other_outland.get() : nullptr;
}

void OutlandMapResBuildingUITpl::SetInfo(int32_t building_id, const OtherOutlandInfo* other) {
    _building_id = building_id;
    _visit = other != nullptr;
    _RefreshView();
    // Integer division: buildings 1 to 4 are polled every 3 seconds, building 5 every 4.
    _interval = static_cast<float>(building_id / 5 + 3);
}

void OutlandMapResBuildingUITpl::OnShow() {
    OutlandMapResBuildingUITplGen::OnShow();
    buildings().observer.attach(OutlandBuildingProxy::UPDATE_BUILDING_INFO,
                                {this, &OutlandMapResBuildingUITpl::_RefreshView}, false);
    Tavrel::Global::Instance()->registerUpdate({this, &OutlandMapResBuildingUITpl::_OnUpdate});
}

void OutlandMapResBuildingUITpl::OnHide() {
    buildings().observer.detach(OutlandBuildingProxy::UPDATE_BUILDING_INFO,
                                {this, &OutlandMapResBuildingUITpl::_RefreshView});
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &OutlandMapResBuildingUITpl::_OnUpdate});
    OutlandMapResBuildingUITplGen::OnHide();
}

// Null means the building is not unlocked in the outland being looked at, or that the visited
// record is gone.
OutlandResBuildingInfo* OutlandMapResBuildingUITpl::_GetBuildingInfo(int32_t building_id) const {
    if (_visit) {
        const OtherOutlandInfo* other = _other();
        return other ? other->GetBuilding(building_id) : nullptr;
    }
    return buildings().GetOutlandResBuilidingInfo(building_id);
}

void OutlandMapResBuildingUITpl::_RefreshView(const engine::Any&) {
    OutlandResBuildingInfo* record = _GetBuildingInfo(_building_id);
    auto& table = OutlandBuildingConfigManager::Instance();
    // A building without a record is drawn from its level 1 row, so a locked one still shows its
    // name, icon and product.
    auto row = record ? record->GetCurConfig() : table.GetConfig(_building_id, 1);
    // Both effects go off first, as the marker may have been locked at the last drawing; with a
    // record they stay off.
    show(c_lock_effect, false);
    show(c_can_unlock_effect, false);
    if (row) {
        const int32_t level = record ? record->level : 1;
        c_text_level_name->setText("Lv." + std::to_string(level) + " " + row->name());
        if (auto sprite =
                Utils::loadSprite(OutlandBuildingProxy::GetBuildingIconFullPath(_building_id, level), ownerKey()))
            if (auto image = c_building_icon->node()->getComponent<engine::Image>()) image->setSprite(sprite);
        if (auto image = c_product_image->node()->getComponent<engine::Image>())
            showProduct(image.get(), row->product, ownerKey());
    }
    if (!record) {
        if (c_process_fill) c_process_fill->setFillAmount(0);
        const OtherOutlandInfo* other = _other();
        // During a visit the condition is judged against the visited player's buildings, otherwise
        // against the own ones. A missing row counts as locked.
        const bool unlockable = row && OutlandBuildingProxy::NeedMetAmong(
                                           row->need, other ? other->buildingsById() : buildings().buildingsById());
        show(c_lock_effect, !unlockable);
        show(c_can_unlock_effect, unlockable);
    }
    _RefreshProcessBar();
}

void OutlandMapResBuildingUITpl::_RefreshProcessBar() {
    OutlandResBuildingInfo* record = _GetBuildingInfo(_building_id);
    if (!record) {
        // Without a record the stored results are cleared too, so that nothing from an earlier
        // record still looks collectable.
        _building_res = 0;
        _interval_enough = false;
        show(c_obj_res, false);
        return;
    }
    const OtherOutlandInfo* other = _other();
    // For a visited outland the visit info goes into the calculation as well; for the own one null
    // is passed.
    _building_res = buildings().CalculateRes(record, other ? &other->msg_visit_info : nullptr);
    auto row = record->GetCurConfig();
    // With 150 held and a cap of 600 the fill is 0.25; 700 held would give more than 1 and is cut
    // to a full bar. A missing row or a cap of 0 gives an empty bar instead of a division by zero.
    if (c_process_fill)
        c_process_fill->setFillAmount(
            row && row->max > 0 ? std::min(1.0f, static_cast<float>(_building_res) / static_cast<float>(row->max))
                                : 0.0f);
    // Strictly greater: when exactly the interval has passed since the last collection, it is not
    // yet enough.
    _interval_enough = Tavrel::TimeUtil::now() - record->last_collect_time >
                       Tavrel::CommonGlobalConfig::Instance().OUTLAND_RES_BUILDING_COLLECT_INTERAL;
    // Both parts are needed: a building collected a moment ago keeps its product hidden even if it
    // already holds something.
    show(c_obj_res, _interval_enough && _building_res > 0);
}

// Only the amount is recomputed here. Level, icon and lock effects change through
// UPDATE_BUILDING_INFO, which runs the full _RefreshView.
void OutlandMapResBuildingUITpl::_OnUpdate() {
    _time_counter += static_cast<float>(engine::Clock::instance().deltaTime());
    if (_time_counter < _interval) return;
    _time_counter = 0;
    _RefreshProcessBar();
}

// A visitor's click ends before the base handler. For the owner there are three outcomes: an
// unlocked building opens its dialog, an unmet condition is explained in a prompt, and a met one
// sends the unlock request.
void OutlandMapResBuildingUITpl::_OnClickbuilding_icon() {
    if (_visit) return;
    OutlandMapResBuildingUITplGen::_OnClickbuilding_icon();
    if (buildings().GetOutlandResBuilidingInfo(_building_id)) {
        Tavrel::PopUpManager::instance().AddPopUp<OutlandResBuildingInfoUIDialog>({_building_id});
        return;
    }
    auto& table = OutlandBuildingConfigManager::Instance();
    auto row = table.GetConfig(_building_id, 1);
    if (!row) return;
    if (!buildings().IsNeedMet(row->need)) {
        // The condition is written as building:level, so "2:5" asks for building 2 at level 5.
        // Text that does not split into exactly two parts gives 0 for both.
        auto parts = Tavrel::splitText(row->need, ':');
        int32_t need_building = parts.size() == 2 ? engine::parseLenient<int32_t>(parts[0]) : 0;
        int32_t need_level = parts.size() == 2 ? engine::parseLenient<int32_t>(parts[1]) : 0;
        // The level 1 row is read just for the name; if there is none, the prompt has an empty
        // name.
        auto need_row = table.GetConfig(need_building, 1);
        Prompt::autoAlert(
            Lang::format("{0}到达{1}级时可以解锁", need_row ? need_row->name() : std::string(), need_level));
        return;
    }
    OutlandBuildingCommand::RequestResBuildingUnlock(_building_id);
    // Starts right after the request, without waiting for the answer. The marker itself changes
    // when the building update arrives.
    playEffect(kUnlockEffect, c_building_icon->node(), 1);
}

void OutlandMapResBuildingUITpl::_OnClickproduct_image() {
    if (_visit) return;
    OutlandMapResBuildingUITplGen::_OnClickproduct_image();
    OutlandBuildingCommand::RequestResBuildingCollect(_building_id);
}

// --- the friends' outlands ---

void OutlandFriendInfoUITpl::SetInfo(const ProtoMessage::MsgFriendModel& friend_info) {
    // Kept as a copy: the message comes from a list local to _InitPage, while the status refresh
    // and the click read it later.
    _friend_info = friend_info;
    const auto& user = friend_info.user_info();
    showFace(c_image_avatar, c_image_frame, user.face(), user.face_frame_id(), ownerKey());
    c_text_outland_level->setText(std::to_string(user.outland_level()));
    c_text_name->setText(user.name());
    _RefreshVisitStatus();
}

void OutlandFriendInfoUITpl::OnShow() {
    OutlandFriendInfoUITplGen::OnShow();
    visits().observer().attach(OutlandVisitProxy::DATA_REFRESH, {this, &OutlandFriendInfoUITpl::_RefreshVisitStatus},
                               false);
}

void OutlandFriendInfoUITpl::OnHide() {
    visits().observer().detach(OutlandVisitProxy::DATA_REFRESH, {this, &OutlandFriendInfoUITpl::_RefreshVisitStatus});
    OutlandFriendInfoUITplGen::OnHide();
}

void OutlandFriendInfoUITpl::_RefreshVisitStatus(const engine::Any&) {
    const auto date = Tavrel::TimeUtil::nowDateTime();
    // Packs the date into one number, so 9 March 2024 becomes 20240309, the form in which
    // be_assisted_max_date is compared below.
    const int32_t today = date.year * 10000 + date.month * 100 + date.day;
    const auto& user = _friend_info.user_info();
    // The assist mark needs both: the player has not assisted this friend today, and the friend's
    // be_assisted_max_date is not today. The like mark depends on the player's own likes alone.
    show(c_image_be_assisted,
         !visits().players_be_assisted_today.contains(user.uid()) && user.be_assisted_max_date() != today);
    show(c_image_be_liked, !visits().players_be_liked_today.contains(user.uid()));
}

void OutlandFriendInfoUITpl::_OnClickButton_enter() {
    OutlandFriendInfoUITplGen::_OnClickButton_enter();
    // Only asks for the visit. The map is switched by the scene, which listens for
    // CHANGE_OUTLAND_IN_SCENE.
    OutlandVisitCommand::RequestEnterOtherOutland(_friend_info.user_info().uid(), false);
}

void OutlandFriendsUITpl::OnShow() {
    OutlandFriendsUITplGen::OnShow();
    // The pool takes its template once, however often the list is shown.
    if (!_pool_ready && c_outlandfriendinfouitpl) {
        _pool.SetTemplateObjectTemplate(c_outlandfriendinfouitpl->node());
        _pool_ready = true;
    }
    FriendProxy::getInstance().OnGetFriendAllInfoSucc.add({this, &OutlandFriendsUITpl::_InitPage});
    // Fills the list at once from the friends already held; the listener added above fills it
    // again when a fresh list arrives.
    _InitPage();
}

void OutlandFriendsUITpl::OnHide() {
    _pool.DespawnAllToHideLayer();
    FriendProxy::getInstance().OnGetFriendAllInfoSucc.remove({this, &OutlandFriendsUITpl::_InitPage});
    OutlandFriendsUITplGen::OnHide();
}

void OutlandFriendsUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    OutlandFriendsUITplGen::OnDestroyed();
}

void OutlandFriendsUITpl::_InitPage() {
    // A copy, so that sorting does not reorder the proxy's own list.
    auto friends = FriendProxy::getInstance().Friends;
    show(c_text_none_friend, friends.empty());
    // Highest outland level first, equal levels by uid. The uid is text, so "10" sorts before "9".
    std::stable_sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) {
        if (a.user_info().outland_level() != b.user_info().outland_level())
            return a.user_info().outland_level() > b.user_info().outland_level();
        return a.user_info().uid() < b.user_info().uid();
    });
    _pool.DespawnAllToHideLayer();
    engine::Node* content = c_outlandfriendinfouitpl ? c_outlandfriendinfouitpl->node()->parent() : nullptr;
    for (const auto& model : friends) {
        OutlandFriendInfoUITpl* entry = _pool.Spawn(content);
        if (!entry) continue;
        // The pool may hand back entries in any sibling order; moving each one to the end makes
        // the display follow the sorted list.
        entry->node()->setAsLastSibling();
        entry->SetInfo(model);
    }
}

void OutlandFriendsUITpl::_OnClickButton_pack_up_friends() {
    OutlandFriendsUITplGen::_OnClickButton_pack_up_friends();
    if (!c_friends_list) return;
    engine::Node* list = c_friends_list->node();
    // The slide is relative to the current position, so a second press during it would push the
    // list too far. Touch stays off until the opposite slide has finished, and the show button
    // appears only when this one is complete.
    Tavrel::EngineUIEx::setTouchEnabled(c_button_pack_up_friends.get(), false);
    engine::tween::moveLocalX(list, list->localPosition().x + kSlide, kSlideSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete({this, [this] { show(c_button_show_firends, true); }});
}

void OutlandFriendsUITpl::_OnClickButton_show_firends() {
    OutlandFriendsUITplGen::_OnClickButton_show_firends();
    // Hidden before the slide starts, for the same reason: the list must move back by kSlide
    // exactly once to reach its old place.
    show(c_button_show_firends, false);
    if (!c_friends_list) return;
    engine::Node* list = c_friends_list->node();
    engine::tween::moveLocalX(list, list->localPosition().x - kSlide, kSlideSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete({this, [this] { Tavrel::EngineUIEx::setTouchEnabled(c_button_pack_up_friends.get(), true); }});
}

// --- the scene ---

void OutlandMainUIScene::Open() { Tavrel::SceneManager::instance().pushScene<OutlandMainUIScene>(); }

void OutlandMainUIScene::OnAwake() {
    OutlandMainUISceneGen::OnAwake();
    const std::array<engine::Ref<Tavrel::UIBinder>, 5> slots{c_res_building_1, c_res_building_2, c_res_building_3,
                                                             c_res_building_4, c_res_building_5};
    // Slot i holds building i + 1. An unbound slot gets no marker, which is why the loops over the
    // list test for null.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            _list_res_building[i] =
                Tavrel::SceneObjectEx::AddComponentIfNeeded<OutlandMapResBuildingUITpl>(slots[i]->node());
    if (c_outlandfriendsuitpl)
        Tavrel::SceneObjectEx::AddComponentIfNeeded<OutlandFriendsUITpl>(c_outlandfriendsuitpl->node());
}

void OutlandMainUIScene::OnShow() {
    OutlandMainUISceneGen::OnShow();
    // Read by _RefreshLater, whose scheduled call is not cancelled when the scene is hidden.
    _shown = true;
    visits().observer().attach(OutlandVisitProxy::DATA_REFRESH, {this, &OutlandMainUIScene::_Refresh}, false);
    visits().observer().attach(OutlandVisitProxy::CHANGE_OUTLAND_IN_SCENE,
                               {this, &OutlandMainUIScene::_ChangeOutlandInScene}, false);
    buildings().observer.attach(OutlandBuildingProxy::UPDATE_BUILDING_INFO,
                                {this, &OutlandMainUIScene::_RefreshSelfInfo}, false);
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &OutlandMainUIScene::_OnMoney}, false);
    // The answer reaches the friends list through its own OnGetFriendAllInfoSucc listener. Drawing
    // the scene itself is left to OnShowScene.
    FriendCommand::GetFriendAllInfoRequest();
}

void OutlandMainUIScene::OnShowScene(const engine::Any& param) {
    OutlandMainUISceneGen::OnShowScene(param);
    // The top bar is one shared instance, so each showing has to claim it for this scene's slot.
    if (UserInfoTopUITpl* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), false, false);
    _Refresh();
}

void OutlandMainUIScene::OnHide() {
    _shown = false;
    visits().observer().detach(OutlandVisitProxy::DATA_REFRESH, {this, &OutlandMainUIScene::_Refresh});
    visits().observer().detach(OutlandVisitProxy::CHANGE_OUTLAND_IN_SCENE,
                               {this, &OutlandMainUIScene::_ChangeOutlandInScene});
    buildings().observer.detach(OutlandBuildingProxy::UPDATE_BUILDING_INFO,
                                {this, &OutlandMainUIScene::_RefreshSelfInfo});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &OutlandMainUIScene::_OnMoney});
    OutlandMainUISceneGen::OnHide();
}

void OutlandMainUIScene::_Refresh(const engine::Any&) {
    // Borrowed from the proxy for this one pass. Null stands for the own outland and is passed on
    // as such to the markers and the info panel.
    const OtherOutlandInfo* other = visits().last_other_outland.get();
    for (int32_t i = 0; i < static_cast<int32_t>(_list_res_building.size()); ++i)
        if (_list_res_building[i]) _list_res_building[i]->SetInfo(i + 1, other);
    const bool visit = other != nullptr;
    show(c_ui_other, visit);
    show(c_button_back_self, visit);
    show(c_button_like, visit);
    show(c_button_assist, visit);
    show(c_button_collect_all, !visit);
    show(c_ui_self, !visit);
    show(c_button_close, !visit);
    show(c_mszy_rp, !visit);
    show(c_qjzd_rp, !visit);
    _RefreshOtherUIInfo(other);
    _RefreshSelfInfo();
}

void OutlandMainUIScene::_RefreshSelfInfo(const engine::Any&) {
    // The other two texts are set at once, but the spar count waits for kSparDelay. _ShowSpar
    // reads the amount when it runs, so it shows what is held then, not at the time of this call.
    Tavrel::Global::Instance()->registerScheduleOnce(kSparDelay, {this, &OutlandMainUIScene::_ShowSpar});
    c_text_outland_level->setText(std::to_string(buildings().GetSelfOutlandLevel()));
    c_text_self_speed_value->setText("+" + std::to_string(visits().CurSpeedUpAndTimeRemain().second) + "%");
}

void OutlandMainUIScene::_ShowSpar() {
    c_text_spar_count->setText(std::to_string(Utils::getThingCount(
        ServerShared::ThingType::Money, static_cast<int32_t>(ServerShared::MoneyType::OUTLAND_SPAR))));
}

void OutlandMainUIScene::_RefreshOtherUIInfo(const OtherOutlandInfo* other) {
    // Hidden before the early return, so the button also disappears when going back to the own
    // outland.
    show(c_button_add_friend, false);
    if (!other) return;
    const auto& player = other->msg_player_info;
    const auto& visit = other->msg_visit_info;
    const auto& limits = Tavrel::CommonGlobalConfig::Instance();
    showFace(c_other_avatar, c_other_frame, player.face(), player.face_frame_id(), ownerKey());
    c_text_other_level->setText("Lv." + std::to_string(player.level()));
    c_text_other_name->setText(player.name());
    c_text_other_outland_level->setText(std::to_string(other->outland_level));
    c_text_speed_value->setText("+" + std::to_string(other->GetSpeedUpValue()) + "%");
    // This limit belongs to the visited player: with a limit of 10 and 4 assists received today,
    // the text reads 6/10 with a green 6. The assist and like counts below are what the player has
    // left to give.
    const int32_t left = limits.OUTLAND_DAILY_BE_ASSISTED_LIMIT - visit.be_assisted_count_today();
    c_text_be_assisted_count->setText(
        Lang::format("可被协助{0}/{1}", countText(left), limits.OUTLAND_DAILY_BE_ASSISTED_LIMIT));
    c_text_num_assist_total->setText("/" + std::to_string(limits.OUTLAND_DAILY_ASSIST_LIMIT));
    c_text_num_assist_remain->setText(countText(visits().AssistCountRemain()));
    c_text_num_like_total->setText("/" + std::to_string(limits.OUTLAND_DAILY_LIKE_LIMIT));
    c_text_num_like_remain->setText(countText(visits().LikeCountRemain()));
    auto& friends = FriendProxy::getInstance();
    const bool is_friend = friends.ContainFriend(player.uid());
    // Assisting needs friendship and is possible once a day per player, while a like asks only
    // that none was given today. The click handlers apply the same tests.
    greyButton(c_button_assist, !is_friend || visits().players_be_assisted_today.contains(player.uid()));
    greyButton(c_button_like, visits().players_be_liked_today.contains(player.uid()));
    show(c_button_add_friend, !is_friend);
    // Requests holds the uids already asked, so a pending request greys the button while it stays
    // visible.
    greyButton(c_button_add_friend,
               std::find(friends.Requests.begin(), friends.Requests.end(), player.uid()) != friends.Requests.end());
}

void OutlandMainUIScene::_ChangeOutlandInScene(const engine::Any& same) {
    // True means the outland is still the same one, so it is redrawn at once. False, or a payload
    // that is not a bool, is treated as a move and gets the clouds and the delayed redraw.
    const bool* stayed = same.tryGet<bool>();
    if (stayed && *stayed) return _Refresh();
    playEffect(kCloudEffect, floatLayer(), 2);
    Tavrel::Global::Instance()->registerScheduleOnce(kChangeDelay, {this, &OutlandMainUIScene::_RefreshLater});
}

void OutlandMainUIScene::_RefreshLater() {
    // The scene may have been left meanwhile; it refreshes when it is shown again.
    if (_shown) _Refresh();
}

// Posts its sound itself and skips the base handler, unlike the other click handlers of the scene.
void OutlandMainUIScene::_OnClickButton_close() {
    Tavrel::uiHost().postSound("btn_return", node());
    Tavrel::SceneManager::instance().popScene();
}

void OutlandMainUIScene::_OnClickBuilding_qjzd() {
    // The map's buildings stay in place during a visit, so the click is dropped before the base
    // handler runs. The next two handlers keep the same order: visit test, base handler, function
    // gate, then the screen.
    if (_is_other_outland()) return;
    OutlandMainUISceneGen::_OnClickBuilding_qjzd();
    if (!Utils::CheckFunctionOpen(kFunctionAnimal)) return Prompt::autoAlert(Lang::get("FUNCTION_NOT_OPEN"));
    Tavrel::openScreen(AnimalMapScreen{});
}

void OutlandMainUIScene::_OnClickBuilding_mszy() {
    if (_is_other_outland()) return;
    OutlandMainUISceneGen::_OnClickBuilding_mszy();
    if (!Utils::CheckFunctionOpen(kFunctionWarcraft)) return Prompt::autoAlert(Lang::get("FUNCTION_NOT_OPEN"));
    Tavrel::openScreen(WarcraftCityScreen{});
}

void OutlandMainUIScene::_OnClickBuilding_syzx() {
    if (_is_other_outland()) return;
    OutlandMainUISceneGen::_OnClickBuilding_syzx();
    if (!Utils::CheckFunctionOpen(kFunctionHeart)) return Prompt::autoAlert(Lang::get("FUNCTION_NOT_OPEN"));
    OutlandHeartUIScene::Open();
}

void OutlandMainUIScene::_OnClickButton_collect_all() {
    OutlandMainUISceneGen::_OnClickButton_collect_all();
    // One collectable marker is enough, since a single request covers all buildings; the prompt is
    // reached only when no marker can collect. No visit test is needed, as _Refresh hides this
    // button during visits.
    for (OutlandMapResBuildingUITpl* marker : _list_res_building) {
        if (marker && marker->CanCollect()) return OutlandBuildingCommand::RequestResBuildingCollectAll();
    }
    Prompt::autoAlert(Lang::get("OUTLAND_BUILDING_NO_RES"));
}

void OutlandMainUIScene::_OnClickButton_faq() {
    OutlandMainUISceneGen::_OnClickButton_faq();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void OutlandMainUIScene::_OnClickButton_be_visited_logs() {
    OutlandMainUISceneGen::_OnClickButton_be_visited_logs();
    // Nothing is opened here; the click only asks for the log.
    OutlandVisitCommand::RequestOutlandBeVisitedLog();
}

void OutlandMainUIScene::_OnClickButton_back_self() {
    OutlandMainUISceneGen::_OnClickButton_back_self();
    OutlandVisitCommand::RequestEnterSelfOutland(false);
}

void OutlandMainUIScene::_OnClickButton_like() {
    OutlandMainUISceneGen::_OnClickButton_like();
    const OtherOutlandInfo* other = visits().last_other_outland.get();
    if (!other) return;
    const std::string& uid = other->msg_player_info.uid();
    if (visits().players_be_liked_today.contains(uid))
        return Prompt::autoAlert(Lang::get("OUTLAND_VISIT_LIKE_ALREADY"));
    // The set holds one uid for each player liked today, so its size is the number of likes used.
    // With a limit of 10, nine entries still let this like through and ten do not.
    if (static_cast<int32_t>(visits().players_be_liked_today.size()) >=
        Tavrel::CommonGlobalConfig::Instance().OUTLAND_DAILY_LIKE_LIMIT)
        return Prompt::autoAlert(Lang::get("OUTLAND_VISIT_LIKE_MAX"));
    // Plays with the request, before any answer. Counts and greying follow with the next refresh.
    playEffect(kLikeEffect, floatLayer(), 2);
    OutlandVisitCommand::RequestLikeOtherOutland(uid);
}

void OutlandMainUIScene::_OnClickButton_assist() {
    OutlandMainUISceneGen::_OnClickButton_assist();
    const OtherOutlandInfo* other = visits().last_other_outland.get();
    if (!other) return;
    const std::string& uid = other->msg_player_info.uid();
    // Friendship is tested first, so a stranger gets that reason even if already assisted today.
    // Passing both tests only opens the confirm dialog; no assist is sent from here.
    if (!FriendProxy::getInstance().ContainFriend(uid)) return Prompt::autoAlert(Lang::get("OUTLAND_VISIT_NOT_FRIEND"));
    if (visits().players_be_assisted_today.contains(uid))
        return Prompt::autoAlert(Lang::get("OUTLAND_VISIT_ASSIST_ALREADY"));
    OutlandAssistConfirmUIDialog::Open();
}

void OutlandMainUIScene::_OnClickButton_add_friend() {
    OutlandMainUISceneGen::_OnClickButton_add_friend();
    const OtherOutlandInfo* other = visits().last_other_outland.get();
    if (!other) return;
    const std::string& uid = other->msg_player_info.uid();
    const auto& requests = FriendProxy::getInstance().Requests;
    if (std::find(requests.begin(), requests.end(), uid) != requests.end())
        return Prompt::autoAlert(Lang::get("FRIEND_REQUEST_HAS_SEND"));
    FriendCommand::RequestToBeFriend(uid);
    // Greyed straight away so the press is seen to count; the next refresh works the state out
    // again from Requests.
    greyButton(c_button_add_friend, true);
}
