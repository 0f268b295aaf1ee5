/*
 * Shows another player's profile as a pop-up card and sends the actions taken on it. A successful
 * profile reply reaches _GetOtherUserInfoSucc, which queues the pop-up with the message as its
 * parameter; OnShowDialog subscribes to the proxies and Refresh fills the card from a private copy
 * kept in _msg. The click handlers mostly just send commands with the shown uid. The card changes
 * when a proxy announces success, which runs RefreshBlacklist or RefreshFriend, so the
 * subscriptions must last exactly as long as the card is showing.
 */
#include "Game/Friend/ui/OtherPlayerInfoUIDialog.h"

#include "Game/Friend/FriendScreens.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Friend/BlacklistProxy.h"
#include "Game/Friend/FriendHooks.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Friend/widgets/IconPlayerUITpl.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "UserProtocol.pb.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ProtoMessage::MsgOtherUserHeroInfoResult;
using ProtoMessage::MsgOtherUserInfoResult;

namespace {
const Tavrel::ScreenClass<OtherPlayerInfoUIDialog> kDialog{OtherPlayerInfoUIDialog::PREFAB_PATH};
// A screen request without a profile falls back to the empty default message, so the card opens
// blank instead of dereferencing null.
const Tavrel::ScreenEntry<OtherPlayerInfoScreen> kOtherPlayerScreen{[](const OtherPlayerInfoScreen& s) {
    OtherPlayerInfoUIDialog::_GetOtherUserInfoSucc(
        s.profile ? *s.profile : ProtoMessage::MsgOtherUserInfoResult::default_instance());
}};
// The initialiser runs at program load and only queues Initialize; the proxy is subscribed to when
// the login startup steps run.
const bool kStartup =
    LoginStartup::add("OtherPlayerInfoUIDialog.Initialize", [] { OtherPlayerInfoUIDialog::Initialize(); });

// Lineup positions up to and including 6 go to the main row and higher ones to the substitutes:
// position 6 is drawn in c_sceneobject_team, position 7 in c_sceneobject_tibu.
constexpr int32_t kMainRowLastPosition = 6;
// A hero icon is drawn smaller than its own size here, so that a full row of six fits the dialog's width (the
// layout's lineup cells are 104 units wide against the icon's 120).
constexpr float kLineupIconScale = 104.0f / 120.0f;
constexpr const char* kOutlandFunction = "outland";

// Tolerates a null component, so a widget absent from the layout is simply skipped.
void setActive(engine::Component* c, bool on) {
    if (c) c->node()->setActive(on);
}
}  // namespace

// The static flag makes repeated calls harmless. Without it a second login would subscribe again
// and each reply would queue the card twice.
void OtherPlayerInfoUIDialog::Initialize() {
    static bool done = false;
    if (done) return;
    done = true;
    FriendProxy::getInstance().OnGetOtherUserInfoSucc.add({&OtherPlayerInfoUIDialog::_GetOtherUserInfoSucc});
}

// The first value in the braces is what OnShowDialog receives as its parameter. It has to remain a
// MsgOtherUserInfoResult, because tryGet there looks for exactly that type and Refresh does
// nothing when it gets null.
void OtherPlayerInfoUIDialog::_GetOtherUserInfoSucc(const MsgOtherUserInfoResult& msg) {
    Tavrel::PopUpManager::instance().AddPopUp<OtherPlayerInfoUIDialog>({msg, true, true, 0.5f});
}

const std::string& OtherPlayerInfoUIDialog::Uid() { return FriendCommand::ShownPlayer(); }

void OtherPlayerInfoUIDialog::OnAwake() {
    OtherPlayerInfoUIDialogGen::OnAwake();
    // The pool needs its template before Refresh spawns the first hero icon.
    if (c_iconhero02uitpl) _ui_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
    // Set once here, since Refresh touches neither of these two.
    setActive(c_img_del_chat.get(), false);
    setActive(c_image_vip_from_bg.get(), false);
}

void OtherPlayerInfoUIDialog::OnDestroyed() {
    _ui_pool.UnloadAllAsset();
    OtherPlayerInfoUIDialogGen::OnDestroyed();
}

// Subscribes before filling the card. Each add here has a matching remove in OnHideDialog with the
// same object and method; a new subscription needs both halves, or a hidden card would go on
// reacting to proxy events.
void OtherPlayerInfoUIDialog::OnShowDialog(const engine::Any& param) {
    OtherPlayerInfoUIDialogGen::OnShowDialog(param);
    auto& blacklist = BlacklistProxy::getInstance();
    auto& friends = FriendProxy::getInstance();
    blacklist.OnAddToBlacklistSucc.add({this, &OtherPlayerInfoUIDialog::RefreshBlacklist});
    blacklist.OnReleaseFromBlacklistSucc.add({this, &OtherPlayerInfoUIDialog::RefreshBlacklist});
    friends.OnRequestToBeFriendSucc.add({this, &OtherPlayerInfoUIDialog::onFriendRequested});
    friends.OnRemoveFriendSucc.add({this, &OtherPlayerInfoUIDialog::RefreshFriend});
    friends.OnGetOtherUserHeroInfoSucc.add({this, &OtherPlayerInfoUIDialog::GetOtherUserHeroInfoSucc});
    Refresh(param.tryGet<MsgOtherUserInfoResult>());
}

void OtherPlayerInfoUIDialog::OnHideDialog() {
    OtherPlayerInfoUIDialogGen::OnHideDialog();
    auto& blacklist = BlacklistProxy::getInstance();
    auto& friends = FriendProxy::getInstance();
    blacklist.OnAddToBlacklistSucc.remove({this, &OtherPlayerInfoUIDialog::RefreshBlacklist});
    blacklist.OnReleaseFromBlacklistSucc.remove({this, &OtherPlayerInfoUIDialog::RefreshBlacklist});
    friends.OnRequestToBeFriendSucc.remove({this, &OtherPlayerInfoUIDialog::onFriendRequested});
    friends.OnRemoveFriendSucc.remove({this, &OtherPlayerInfoUIDialog::RefreshFriend});
    friends.OnGetOtherUserHeroInfoSucc.remove({this, &OtherPlayerInfoUIDialog::GetOtherUserHeroInfoSucc});
}

// The reference points into _msg, so it must not be kept across a Refresh, which replaces that
// message.
const ProtoMessage::MsgCoreUserInfo& OtherPlayerInfoUIDialog::shownUser() const {
    return _msg ? _msg->user_info() : ProtoMessage::MsgCoreUserInfo::default_instance();
}

// Before the first profile this compares the empty default uid, which is why RefreshBlacklist and
// RefreshFriend test _msg first.
bool OtherPlayerInfoUIDialog::isSelf() const { return shownUser().uid() == UserSession::uid; }

// Redraws the whole card for a new profile and may run repeatedly on the same dialog. A null
// message leaves the current contents as they are.
void OtherPlayerInfoUIDialog::Refresh(const MsgOtherUserInfoResult* msg) {
    if (!msg) return;
    // The copy frees the card from the lifetime of the caller's message. It is complete before the
    // old one is released, so passing shown() back in also works.
    _msg = std::make_shared<const MsgOtherUserInfoResult>(*msg);
    FriendCommand::SetShownPlayer(shownUser().uid());
    const int group = static_cast<int>(id());
    // Returns the icons of the previous profile to the pool; otherwise a second Refresh would add
    // its lineup to the old one. The dialog's own id serves as the group, matching the Spawn call
    // below.
    _ui_pool.DespawnToHideLayer(group);

    const auto& info = shownUser();
    c_text_name->setText(Utils::GetUserNameText(info.level(), info.name(), info.server_name()));
    c_text_desc->setText(Utils::GetUserDescText(info.guild_name(), info.zone()));
    // Experience that matches no VIP row is shown as level 0.
    auto vip = VipConfigManager::getInstance().getConfigByExp(info.vip_exp());
    c_text_vip_from_lv->setText(std::to_string(vip ? vip->level : 0));
    c_text_fight_value->setText(std::to_string(info.battle_fight_value()));
    // The head component is attached on the first Refresh and reused by later ones.
    if (!_player_info && c_iconplayeruitpl)
        _player_info = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconPlayerUITpl>(c_iconplayeruitpl->node());
    if (_player_info) _player_info->SetInfo(info.face(), info.face_frame_id());
    c_text_content->setText(info.signature());

    for (const auto& hero_msg : _msg->hero_infos()) {
        HeroRef hero = Heroes::record(hero_msg);
        // A hero for which no record can be made is left out, and the rest of the lineup is still
        // drawn.
        if (!hero) continue;
        auto* row = hero->position <= kMainRowLastPosition ? c_sceneobject_team.get() : c_sceneobject_tibu.get();
        IconHero02UITpl* icon = _ui_pool.Spawn(row ? row->node() : nullptr, group);
        if (!icon) continue;
        icon->node()->setLocalScale(kLineupIconScale);
        icon->OnClickHeroIcon = {this, &OtherPlayerInfoUIDialog::OnClickHeroIcon};
        icon->UpdateTileListItemData(hero, false, false, false);
        // The main hero carries the player's name. This follows the data update so that the update
        // cannot overwrite it.
        if (hero->is_main_hero) icon->setName(info.name());
        icon->EnableDrag(true);
        // Moving each icon to the end keeps a row in the order of hero_infos, even when the pool
        // hands back icons that already had a place among the children.
        icon->node()->setAsLastSibling();
    }

    c_text_outland_level->setText(std::to_string(info.outland_level()));
    setActive(c_button_outland.get(), Utils::CheckFunctionOpen(kOutlandFunction) && FriendHooks::canVisitOutland());

    const bool self = isSelf();
    setActive(c_button_chat.get(), !self);
    // RefreshBlacklist and RefreshFriend return at once for the player's own card, so the four
    // images have to be hidden here; they might still be visible from a previously shown player.
    if (self) {
        setActive(c_img_add_blacklist.get(), false);
        setActive(c_img_remove_blacklist.get(), false);
        setActive(c_img_add_friend.get(), false);
        setActive(c_img_remove_friend.get(), false);
        return;
    }
    RefreshBlacklist();
    RefreshFriend();
}

void OtherPlayerInfoUIDialog::RefreshBlacklist() {
    if (!_msg || isSelf()) return;
    const bool listed = BlacklistProxy::getInstance().InBlacklist(shownUser().uid());
    setActive(c_img_add_blacklist.get(), !listed);
    setActive(c_img_remove_blacklist.get(), listed);
}

void OtherPlayerInfoUIDialog::RefreshFriend() {
    if (!_msg || isSelf()) return;
    auto& friends = FriendProxy::getInstance();
    const std::string& uid = shownUser().uid();
    const bool is_friend = friends.ContainFriend(uid);
    setActive(c_img_add_friend.get(), !is_friend);
    setActive(c_img_remove_friend.get(), is_friend);
    // While the player is not a friend, the add button is disabled if a request to that uid is
    // already in Requests. onFriendRequested leads here too, so the button greys out once the
    // request succeeds.
    if (!is_friend && c_button_add_friend) {
        const bool asked = std::find(friends.Requests.begin(), friends.Requests.end(), uid) != friends.Requests.end();
        c_button_add_friend->setInteractable(!asked);
    }
}

// Only asks for the details. The reply comes back through OnGetOtherUserHeroInfoSucc to
// GetOtherUserHeroInfoSucc, which opens the hero screen.
void OtherPlayerInfoUIDialog::OnClickHeroIcon(const HeroRef& hero) {
    if (!hero || !_msg) return;
    FriendCommand::GetOtherUserHeroInfo(shownUser().uid(), hero->hid);
}

void OtherPlayerInfoUIDialog::GetOtherUserHeroInfoSucc(const MsgOtherUserHeroInfoResult& msg) {
    // Both messages are copied into shared pointers, so the hero screen does not depend on this
    // card staying open.
    Tavrel::openScreen(OtherHeroInfoScreen{std::make_shared<MsgOtherUserHeroInfoResult>(msg),
                                           std::make_shared<ProtoMessage::MsgCoreUserInfo>(shownUser())});
}

// Friendship is checked at the moment of the click, because the button is shown for strangers as
// well; they get an alert instead of a chat.
void OtherPlayerInfoUIDialog::_OnClickButton_chat() {
    OtherPlayerInfoUIDialogGen::_OnClickButton_chat();
    const std::string& uid = shownUser().uid();
    if (!FriendProxy::getInstance().ContainFriend(uid)) return Prompt::autoAlert(Lang::get("FRIEND_NOT_TIPS"));
    FriendHooks::openPrivateChat(uid);
}

void OtherPlayerInfoUIDialog::_OnClickButton_del_chat() {
    OtherPlayerInfoUIDialogGen::_OnClickButton_del_chat();
    const std::string& uid = shownUser().uid();
    if (!FriendProxy::getInstance().ContainFriend(uid)) return Prompt::autoAlert(Lang::get("FRIEND_NOT_TIPS"));
    FriendHooks::removePrivateChat(uid);
}

// The images do not swap here but in RefreshBlacklist, after the proxy reports success, so a
// failed request leaves the card unchanged.
void OtherPlayerInfoUIDialog::_OnClickButton_add_blacklist() {
    OtherPlayerInfoUIDialogGen::_OnClickButton_add_blacklist();
    FriendCommand::AddToBlacklist(shownUser().uid());
}

void OtherPlayerInfoUIDialog::_OnClickButton_remove_blacklist() {
    OtherPlayerInfoUIDialogGen::_OnClickButton_remove_blacklist();
    FriendCommand::ReleaseFromBlacklist(shownUser().uid());
}

void OtherPlayerInfoUIDialog::_OnClickButton_add_friend() {
    OtherPlayerInfoUIDialogGen::_OnClickButton_add_friend();
    FriendCommand::RequestToBeFriend(shownUser().uid());
}

void OtherPlayerInfoUIDialog::_OnClickButton_remove_friend() {
    OtherPlayerInfoUIDialogGen::_OnClickButton_remove_friend();
    FriendCommand::RemoveFriend(shownUser().uid());
}

void OtherPlayerInfoUIDialog::_OnClickButton_outland() {
    OtherPlayerInfoUIDialogGen::_OnClickButton_outland();
    FriendHooks::visitOutland(shownUser().uid());
}
