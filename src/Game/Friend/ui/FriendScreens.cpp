/*
 * Draws the friends dialog and turns its clicks into requests. Clicks on rows and panels go out
 * through FriendCommand or FriendHooks; answers come back as events on FriendProxy and
 * BlacklistProxy, and the visible panel then rebuilds its rows from the lists those proxies hold.
 * The dialog keeps one panel selected at a time and shows or hides it, which starts and ends that
 * panel's listening. Rows come from a pool, so ShowInfo has to set again whatever an earlier
 * player may have left on them. Each listener added on show needs its exact counterpart removed on
 * hide.
 */
#include "Game/Friend/ui/FriendScreens.h"

#include <algorithm>
#include "Game/Friend/FriendScreens.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Friend/BlacklistProxy.h"
#include "Game/Friend/FriendConfig.h"
#include "Game/Friend/FriendHooks.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Friend/ui/OtherPlayerInfoUIDialog.h"
#include "Game/Friend/widgets/IconPlayerUITpl.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/system/Clipboard.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Number.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

using namespace ProtoMessage;

namespace {
const Tavrel::ScreenClass<FriendsUIDialog> kDialog{FriendsUIDialog::PREFAB_PATH};
// The screen's param is passed along, but Open ignores it, so opening through this entry lands on
// the same tab as a direct call.
const Tavrel::ScreenEntry<FriendsScreen> kFriendsScreen{[](const FriendsScreen& s) { FriendsUIDialog::Open(s.param); }};

constexpr const char* kOutlandFunction = "outland";
// One day, 24 * 60 * 60, counted from the moment a request was confirmed. OnSecondUpdate adds it
// to a time from TimeUtil::now(), so both must be in seconds.
constexpr int32_t kRequestCooldownSeconds = 86400;

FriendProxy& friends() { return FriendProxy::getInstance(); }

// Switches the whole node, not just the component, so everything else on that node appears or
// vanishes with it. A missing binding is skipped.
void setActive(engine::Component* c, bool on) {
    if (c) c->node()->setActive(on);
}

// Level 12 and name "Ann" give "Lv.12 Ann". The rows and the player's own summary share this so
// that both read alike.
std::string levelName(int32_t level, const std::string& name) { return "Lv." + std::to_string(level) + " " + name; }

// Lets callers pass a binding that may be absent: an empty reference becomes a null node, which
// headButton and ShowPlayerRow both check for.
template <class Binder>
engine::Node* nodeOf(const engine::Ref<Binder>& b) {
    return b ? b->node() : nullptr;
}

// The clickable head of a recommendation, request or blacklist row: a button on the head object.
template <class Row>
engine::Ref<engine::Button> headButton(Row* row, engine::Node* head, void (Row::*action)()) {
    // The empty result leaves the caller's _btn_view unset, so the row simply has no clickable
    // head.
    if (!head) return {};
    auto* button = Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::Button>(head);
    // Every call adds one more listener, even when the button component already existed. The
    // callers therefore test _btn_view first; without that a second OnAwake would make one tap ask
    // for the player twice.
    button->onClick.add({row, [row, head, action] {
                             Tavrel::uiHost().postSound("btn_click", head);
                             (row->*action)();
                         }});
    return engine::Ref<engine::Button>(button);
}

}  // namespace

// Works for all four row types because it sees only plain pointers. The caller's head reference is
// filled in here and must live in the row, or the component would be looked up again on every
// call. The result is null when the row has neither a head component nor a head node.
IconPlayerUITpl* ShowPlayerRow(const PlayerRowFields& f, engine::Ref<IconPlayerUITpl>& head,
                               const MsgFriendBaseModel& p) {
    if (!head && f.head) head = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconPlayerUITpl>(f.head);
    if (head) head->SetInfo(p.face(), p.face_frame_id());
    if (f.fight_value) f.fight_value->setText(std::to_string(p.fight_value()));
    if (f.level_name) f.level_name->setText(levelName(p.level(), p.name()));
    // A player without a guild gets a translated placeholder, so the field never keeps the guild
    // of the player shown before.
    if (f.guild_name)
        f.guild_name->setText(p.guild_name().empty() ? Lang::get("USER_GUILD_NAME_DEFAULT") : p.guild_name());
    return head.get();
}

// The four row classes bind the same four names but get them from separate generated bases, so a
// common function could not reach them. The macro writes the same fields() for each; renaming one
// of these bindings in a single row breaks only that row's expansion.
#define PLAYER_ROW_FIELDS(Row)                                                                \
    PlayerRowFields Row::fields() const {                                                     \
        return {nodeOf(c_iconplayeruitpl), c_text_fight_value.get(), c_text_level_name.get(), \
                c_text_guild_name.get()};                                                     \
    }
PLAYER_ROW_FIELDS(FriendItemUITpl)
PLAYER_ROW_FIELDS(FriendRecommendItemUITpl)
PLAYER_ROW_FIELDS(FriendRequestItemUITpl)
PLAYER_ROW_FIELDS(BlackListItemUITpl)
#undef PLAYER_ROW_FIELDS

// --- rows ---

void FriendItemUITpl::ShowInfo(const MsgFriendModel& model) {
    const auto& p = model.user_info();
    _uid = p.uid();
    // Undoes an earlier ShowAdd, since a row may come back from the pool still showing the add
    // button.
    setActive(c_img_add.get(), false);
    setActive(c_button_chat.get(), true);
    setActive(c_button_outland.get(), true);
    // Both cases assign a material, so a row that last showed an offline friend does not stay grey
    // for one who is online.
    if (IconPlayerUITpl* head = ShowPlayerRow(fields(), _player_info, p))
        head->SetMaterial(model.online() ? std::string() : std::string(engine::material::kGreyMasked));
    c_text_outland_level->setText(std::to_string(p.outland_level()));
    // The button stays only if the function is open and the hook allows a visit as well. The hook
    // is not asked while the function is closed.
    setActive(c_button_outland.get(), Utils::CheckFunctionOpen(kOutlandFunction) && FriendHooks::canVisitOutland());
    auto& dots = Tavrel::RedDotManager::instance();
    if (c_image_red_point) {
        // The dot is registered under the friend's uid, so each row follows its own chat and not a
        // shared one. The event posted next carries this friend's current state to the same node
        // and uid.
        dots.RegistRedDotSceneObject(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, _uid, c_image_red_point->node());
        dots.postEvent(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, model.chat_red_point(), _uid, "");
    }
}

// Turns a filled row into one for a stranger: add replaces chat and outland. Call it after
// ShowInfo, which sets the uid that the add button sends and would hide the button again if it ran
// later.
void FriendItemUITpl::ShowAdd() {
    setActive(c_img_add.get(), true);
    setActive(c_button_chat.get(), false);
    setActive(c_button_outland.get(), false);
}

void FriendItemUITpl::_OnClickButton_add() {
    FriendItemUITplGen::_OnClickButton_add();
    FriendCommand::RequestToBeFriend(_uid);
}

void FriendItemUITpl::_OnClickButton_chat() {
    FriendItemUITplGen::_OnClickButton_chat();
    FriendHooks::openPrivateChat(_uid);
    // Opening the chat counts as having seen it, so the red point of this friend alone is
    // consumed.
    friends().ConsumeChatRedPoint(_uid);
}

void FriendItemUITpl::_OnClickButton_outland() {
    FriendItemUITplGen::_OnClickButton_outland();
    FriendHooks::visitOutland(_uid);
}

void FriendItemUITpl::_OnClickButton_view() {
    FriendItemUITplGen::_OnClickButton_view();
    FriendCommand::GetOtherUserInfo(_uid);
}

void FriendRecommendItemUITpl::OnAwake() {
    FriendRecommendItemUITplGen::OnAwake();
    // Runs after the generated OnAwake, as it reads a binding of that class. The test keeps the
    // click listener single if the row awakes again.
    if (!_btn_view) _btn_view = headButton(this, nodeOf(c_iconplayeruitpl), &FriendRecommendItemUITpl::onHead);
}

void FriendRecommendItemUITpl::ShowInfo(const MsgFriendBaseModel& model) {
    // Zero means that no request is running, which makes the panel's tick pass over this row. A
    // time left from an earlier player would otherwise start writing a countdown here.
    RequestTime = 0;
    Uid = model.uid();
    ShowPlayerRow(fields(), _player_info, model);
    setActive(c_button_img.get(), true);
    setActive(c_text_time.get(), false);
}

// Swaps the add button for the countdown and notes when it began. The text is emptied first
// because the next tick writes the first real value; until then an old countdown could be seen.
void FriendRecommendItemUITpl::SetTimeActive() {
    c_text_time->setText("");
    RequestTime = Tavrel::TimeUtil::now();
    setActive(c_button_img.get(), false);
    setActive(c_text_time.get(), true);
}

void FriendRecommendItemUITpl::SetTime(const std::string& text) { c_text_time->setText(text); }

void FriendRecommendItemUITpl::_OnClickButton_add() {
    FriendRecommendItemUITplGen::_OnClickButton_add();
    // Nothing on the row changes yet. The button gives way to the countdown only when the panel
    // hears that the request succeeded and finds this row by its Uid.
    FriendCommand::RequestToBeFriend(Uid);
    GameSDKManager::getInstance().ReportGameEvent("custom_social", "add_friend", "1");
}

void FriendRecommendItemUITpl::onHead() { FriendCommand::GetOtherUserInfo(Uid); }

void FriendRequestItemUITpl::OnAwake() {
    FriendRequestItemUITplGen::OnAwake();
    if (!_btn_view) _btn_view = headButton(this, nodeOf(c_iconplayeruitpl), &FriendRequestItemUITpl::onHead);
}

void FriendRequestItemUITpl::ShowInfo(const MsgFriendRequestModel& model) {
    _uid = model.user_info().uid();
    // The whole message is kept because the refuse prompt needs the player's name later.
    _msg = model;
    ShowPlayerRow(fields(), _player_info, model.user_info());
    setActive(c_text_level_name.get(), true);
}

void FriendRequestItemUITpl::_OnClickButton_refuse() {
    FriendRequestItemUITplGen::_OnClickButton_refuse();
    Prompt::OKCancel options;
    // The uid is copied into the callback, not read from the row when OK is pressed. While the
    // prompt is open the list may be rebuilt and this row given to another player, who would then
    // be refused instead.
    const std::string uid = _uid;
    options.ok_click_callback = {this, [uid] { FriendCommand::RefuseToBeFriend(uid); }};
    options.ok_text = Lang::get("OK");
    options.cancel_text = Lang::get("CANCEL");
    Prompt::alertOKCancel(Lang::format("FRIEND_REFUSE_TIPS", _msg.user_info().name()), options);
}

// Agreeing needs no confirmation, unlike refusing. The row itself stays until the success event
// makes the requests panel rebuild.
void FriendRequestItemUITpl::_OnClickButton_agree() {
    FriendRequestItemUITplGen::_OnClickButton_agree();
    FriendCommand::AgreeToBeFriend(_uid);
}

void FriendRequestItemUITpl::onHead() { FriendCommand::GetOtherUserInfo(_uid); }

void BlackListItemUITpl::OnAwake() {
    BlackListItemUITplGen::OnAwake();
    if (!_btn_view) _btn_view = headButton(this, nodeOf(c_iconplayeruitpl), &BlackListItemUITpl::onHead);
}

void BlackListItemUITpl::ShowInfo(const MsgBlacklistModel& model) {
    _uid = model.user_info().uid();
    ShowPlayerRow(fields(), _player_info, model.user_info());
}

void BlackListItemUITpl::_OnClickButton_btn() {
    BlackListItemUITplGen::_OnClickButton_btn();
    // Only sends the request; the row leaves the list when the blacklist panel rebuilds on the
    // release event.
    FriendCommand::ReleaseFromBlacklist(_uid);
}

void BlackListItemUITpl::onHead() { FriendCommand::GetOtherUserInfo(_uid); }

// --- the friends tab ---

void PanelFriendsUITpl::OnShow() {
    PanelFriendsUITplGen::OnShow();
    auto& f = friends();
    // The listeners go in before the request at the end, so an answer that arrives at once is
    // still heard. Loading and agreeing share one handler, as both simply mean that the list must
    // be drawn again.
    f.OnGetFriendInfoSucc.add({this, &PanelFriendsUITpl::onFriends});
    f.OnRemoveFriendSucc.add({this, &PanelFriendsUITpl::onRemoved});
    f.OnSearchFriendInfoSucc.add({this, &PanelFriendsUITpl::SearchFriendInfoSucc});
    f.OnRequestToBeFriendSucc.add({this, &PanelFriendsUITpl::onRequested});
    f.OnAgreeToBeFriendSucc.add({this, &PanelFriendsUITpl::onFriends});
    FriendCommand::GetFriendAllInfoRequest();
}

void PanelFriendsUITpl::OnHide() {
    PanelFriendsUITplGen::OnHide();
    auto& f = friends();
    // Each pair of object and method must match the one added in OnShow. One left behind would
    // keep redrawing a hidden tab, and would be called twice after the next show.
    f.OnGetFriendInfoSucc.remove({this, &PanelFriendsUITpl::onFriends});
    f.OnRemoveFriendSucc.remove({this, &PanelFriendsUITpl::onRemoved});
    f.OnSearchFriendInfoSucc.remove({this, &PanelFriendsUITpl::SearchFriendInfoSucc});
    f.OnRequestToBeFriendSucc.remove({this, &PanelFriendsUITpl::onRequested});
    f.OnAgreeToBeFriendSucc.remove({this, &PanelFriendsUITpl::onFriends});
}

// Reads the list from the proxy and not from the event, so it relies on the proxy having updated
// Friends before it fires.
void PanelFriendsUITpl::onFriends() { RefreshUI(friends().Friends); }

void PanelFriendsUITpl::onRemoved() {
    RefreshUI(friends().Friends);
    auto& popups = Tavrel::PopUpManager::instance();
    // The other player's info dialog may still be open over the list when a friend is removed, so
    // it is closed too, but only if it is showing.
    if (popups.IsShow<OtherPlayerInfoUIDialog>()) popups.RemovePopUp<OtherPlayerInfoUIDialog>();
}

void PanelFriendsUITpl::onRequested(const std::string&) { Prompt::autoAlert(Lang::get("FRIEND_REQUEST_HAS_SEND")); }

// Rebuilds the whole tab, own summary included. The list may be all friends or only the matches of
// a local search; the header count is taken from the proxy either way, so 2 matches among 30
// friends still count as 30.
void PanelFriendsUITpl::RefreshUI(const std::vector<MsgFriendModel>& list) {
    clearRows();
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<FriendsUIDialog>()) dialog->SetFriendCountTitle();

    c_text_level_name->setText(levelName(User::level, User::name));
    c_text_social_code->setText("ID:" + std::to_string(User::id));
    // The guild the player is in now: the login's guild name is not kept up as the player joins or leaves.
    const auto& guild = GuildProxy::getInstance().Guild();
    c_text_guild_name->setText(guild ? guild->name() : std::string());
    c_text_fight_value->setText(std::to_string(HeroProxy::getInstance().getFightValueInBattle()));
    c_image_head->setSprite(Utils::loadUserFace(User::face, ownerKey()));
    if (c_button_head && c_button_head->node()->parent()) {
        engine::Node* holder = c_button_head->node()->parent();
        for (std::size_t i = 0; i < holder->childCount(); ++i) {
            engine::Node* child = holder->child(i);
            // The border sits on a sibling of the head button and is found by node name, so
            // renaming that node in the prefab silently drops the border. The search stops at the
            // first match.
            if (child->name() != "ImageHeadBg") continue;
            auto* border = Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(child);
            border->LoadBorder(User::face_frame_id);
            break;
        }
    }

    // Sorted works on its own copy, so the order of the proxy's list is left alone.
    for (const auto& entry : Sorted(list)) {
        FriendItemUITpl* row = spawnRow();
        if (!row) continue;
        row->ShowInfo(entry);
    }
    refreshEffects(nodeOf(c_scroll_view_content));
}

std::vector<MsgFriendModel> PanelFriendsUITpl::Sorted(std::vector<MsgFriendModel> friends) {
    // With A offline at 900, B online at 100 and C online at 300 the result is C, B, A: fight
    // value decides only between friends of the same online state. Equal friends compare false
    // both ways, as the sort requires.
    std::stable_sort(friends.begin(), friends.end(), [](const MsgFriendModel& a, const MsgFriendModel& b) {
        if (a.online() != b.online()) return a.online();
        return a.user_info().fight_value() > b.user_info().fight_value();
    });
    return friends;
}

void PanelFriendsUITpl::SearchFriendInfoSucc(const std::vector<MsgFriendModel>& found) {
    // An empty answer leaves the rows that are on screen as they are.
    if (found.empty()) return;
    clearRows();
    for (const auto& entry : found) {
        // The search can find the player too, who must not be offered as a friend to add.
        if (entry.user_info().uid() == User::uid) continue;
        FriendItemUITpl* row = spawnRow();
        if (!row) continue;
        row->ShowInfo(entry);
        // People who are already friends keep the chat row; the others are switched to the add
        // button, after ShowInfo has filled them in.
        if (!friends().ContainFriend(entry.user_info().uid())) row->ShowAdd();
    }
}

// Looks among the friends already held before asking the server. The name test is a case-sensitive
// substring match: "an" finds "Dan" but not "Ann". A single local match is enough to end the
// search here; otherwise the text is read as a number, and 0 is sent when it is not one.
void PanelFriendsUITpl::_OnClickButton_search() {
    PanelFriendsUITplGen::_OnClickButton_search();
    const std::string text = c_inputfield_search->text();
    if (text.empty()) return Prompt::autoAlert(Lang::get("INPUT_CANNOT_BE_EMPTY"));
    std::vector<MsgFriendModel> matches;
    for (const auto& f : friends().Friends)
        if (f.user_info().name().find(text) != std::string::npos) matches.push_back(f);
    if (!matches.empty()) return RefreshUI(matches);
    FriendCommand::SearchFriendInfo(engine::tryParseNumber<int32_t>(text).value_or(0));
}

void PanelFriendsUITpl::_OnClickButton_copy_code() {
    PanelFriendsUITplGen::_OnClickButton_copy_code();
    // Copies the bare number without the "ID:" shown on the label, so that pasted into the search
    // field it can be parsed as a number.
    engine::clipboard::setText(std::to_string(User::id));
}

// --- the recommendation tab ---

void PanelFriendsRecommendUITpl::OnShow() {
    PanelFriendsRecommendUITplGen::OnShow();
    // Drops the references kept from the last time the tab was shown; their rows were already
    // given back in OnHide.
    _ui_list.clear();
    friends().OnGetRecommendInfoSucc.add({this, &PanelFriendsRecommendUITpl::RefreshUI});
    friends().OnRequestToBeFriendSucc.add({this, &PanelFriendsRecommendUITpl::RequestToBeFriendSucc});
    // The tick drives the countdowns, so it runs only while the tab is shown and must be
    // unregistered in OnHide.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelFriendsRecommendUITpl::OnSecondUpdate});
    FriendCommand::GetRecommendInfo();
}

void PanelFriendsRecommendUITpl::OnHide() {
    PanelFriendsRecommendUITplGen::OnHide();
    friends().OnGetRecommendInfoSucc.remove({this, &PanelFriendsRecommendUITpl::RefreshUI});
    friends().OnRequestToBeFriendSucc.remove({this, &PanelFriendsRecommendUITpl::RequestToBeFriendSucc});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelFriendsRecommendUITpl::OnSecondUpdate});
    // Comes after the tick and the listeners are gone, so neither can write to a row that is back
    // in the pool.
    clearRows();
}

void PanelFriendsRecommendUITpl::RefreshUI() {
    for (const auto& entry : friends().Recommends) {
        FriendRecommendItemUITpl* row = spawnRow();
        if (!row) continue;
        row->ShowInfo(entry);
        // The reference is kept beside the pool because the success event and the tick both need
        // to go through these rows again.
        _ui_list.emplace_back(row);
    }
    refreshEffects(nodeOf(c_scroll_view_content));
}

// Only the row with this uid starts its countdown, and the loop ends there. The message appears
// even when no row matches.
void PanelFriendsRecommendUITpl::RequestToBeFriendSucc(const std::string& uid) {
    Prompt::autoAlert(Lang::get("好友请求已发送"));
    for (const auto& row : _ui_list)
        if (row && row->Uid == uid) return row->SetTimeActive();
}

void PanelFriendsRecommendUITpl::OnSecondUpdate() {
    const int32_t now = Tavrel::TimeUtil::now();
    for (const auto& row : _ui_list) {
        if (!row || row->RequestTime < 1) continue;
        // For a request at 1000 and a time of 4600, 1000 - 4600 + 86400 leaves 82800 seconds, or
        // 23 hours. Once the day has passed the value stays at 0 instead of turning negative; the
        // add button returns only when ShowInfo fills the row again.
        const int32_t left = std::max(0, row->RequestTime - now + kRequestCooldownSeconds);
        row->SetTime(Tavrel::TimeUtil::GetTimeStrHHMMSS(left, "h ", "m ", "s", false, false, ""));
    }
}

// --- the requests tab ---

void PanelFriendsRequestUITpl::OnShow() {
    PanelFriendsRequestUITplGen::OnShow();
    // Draws from the requests the proxy already holds. Unlike the other tabs, this one sends no
    // request of its own when shown.
    Refresh();
    friends().OnGetFriendRequestInfoSucc.add({this, &PanelFriendsRequestUITpl::Refresh});
    friends().OnRefuseToBeFriendSucc.add({this, &PanelFriendsRequestUITpl::Refresh});
    friends().OnAgreeToBeFriendSucc.add({this, &PanelFriendsRequestUITpl::Refresh});
}

void PanelFriendsRequestUITpl::OnHide() {
    PanelFriendsRequestUITplGen::OnHide();
    friends().OnGetFriendRequestInfoSucc.remove({this, &PanelFriendsRequestUITpl::Refresh});
    friends().OnRefuseToBeFriendSucc.remove({this, &PanelFriendsRequestUITpl::Refresh});
    friends().OnAgreeToBeFriendSucc.remove({this, &PanelFriendsRequestUITpl::Refresh});
}

// Loading, refusing and agreeing all end here with a full rebuild, so a handled request vanishes
// only if the proxy has dropped it from BeRequests before firing.
void PanelFriendsRequestUITpl::Refresh() {
    clearRows();
    for (const auto& entry : friends().BeRequests) {
        FriendRequestItemUITpl* row = spawnRow();
        if (!row) continue;
        row->ShowInfo(entry);
    }
    // The hint depends on the data and not on the rows, so a row that failed to spawn does not
    // make the list claim to be empty.
    WidgetRefs::show(c_text_empty, friends().BeRequests.empty());
    refreshEffects(nodeOf(c_scroll_view_content));
}

// --- the blacklist tab ---

void PanelBlackListUITpl::OnShow() {
    PanelBlackListUITplGen::OnShow();
    auto& b = BlacklistProxy::getInstance();
    // Loading, adding and releasing share one handler, since each of them calls for the same full
    // rebuild.
    b.OnGetBlacklistInfoSucc.add({this, &PanelBlackListUITpl::RefreshUI});
    b.OnAddToBlacklistSucc.add({this, &PanelBlackListUITpl::RefreshUI});
    b.OnReleaseFromBlacklistSucc.add({this, &PanelBlackListUITpl::RefreshUI});
    FriendCommand::GetBlacklist();
}

void PanelBlackListUITpl::OnHide() {
    PanelBlackListUITplGen::OnHide();
    auto& b = BlacklistProxy::getInstance();
    b.OnGetBlacklistInfoSucc.remove({this, &PanelBlackListUITpl::RefreshUI});
    b.OnAddToBlacklistSucc.remove({this, &PanelBlackListUITpl::RefreshUI});
    b.OnReleaseFromBlacklistSucc.remove({this, &PanelBlackListUITpl::RefreshUI});
}

void PanelBlackListUITpl::RefreshUI() {
    clearRows();
    // Held by value, so the loop does not depend on the proxy's own list staying unchanged while
    // rows are being made.
    const std::vector<MsgBlacklistModel> entries = BlacklistProxy::getInstance().Entries();
    for (const auto& entry : entries) {
        BlackListItemUITpl* row = spawnRow();
        if (!row) continue;
        row->ShowInfo(entry);
    }
    refreshEffects(nodeOf(c_scroll_view_content));
}

// --- the dialog ---

void FriendsUIDialog::Open(const std::string&) {
    Tavrel::PopUpManager::instance().AddPopUp<FriendsUIDialog>({{}, true, true, 0.5f});
}

void FriendsUIDialog::OnAwake() {
    FriendsUIDialogGen::OnAwake();
    // Puts the panel class on the bound node and hides it, so that the dialog starts with no tab
    // showing. If a binding is missing, its panel reference stays empty, which ShowPanel accepts.
    auto attach = []<class Panel>(auto& binder, engine::Ref<Panel>& panel) {
        if (!binder) return;
        panel = Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(binder->node());
        panel->SetVisible(false);
    };
    attach(c_panelfriendsuitpl, _panel_friends);
    attach(c_panelfriendsrecommenduitpl, _panel_recommends);
    attach(c_panelfriendsrequestuitpl, _panel_requests);
    attach(c_panelblacklistuitpl, _panel_blacklists);
}

void FriendsUIDialog::OnShowDialog(const engine::Any& param) {
    FriendsUIDialogGen::OnShowDialog(param);
    // Set without notifying, because the toggle's handler would call ShowPanel as well and the tab
    // would be shown twice.
    if (c_toggle_myfriends) c_toggle_myfriends->setIsOnWithoutNotify(true);
    ShowPanel(FriendPanelType::Friends);
    // The count in the header follows a friend accepted or removed from any tab, not only the friends tab.
    friends().OnAgreeToBeFriendSucc.add({this, &FriendsUIDialog::SetFriendCountTitle});
    friends().OnRemoveFriendSucc.add({this, &FriendsUIDialog::SetFriendCountTitle});
}

void FriendsUIDialog::OnHideDialog() {
    FriendsUIDialogGen::OnHideDialog();
    // Both listeners must go here, since OnShowDialog adds them again each time the dialog is
    // shown.
    friends().OnAgreeToBeFriendSucc.remove({this, &FriendsUIDialog::SetFriendCountTitle});
    friends().OnRemoveFriendSucc.remove({this, &FriendsUIDialog::SetFriendCountTitle});
    if (_select_panel) _select_panel->SetVisible(false);
    // With the selection cleared, the next ShowPanel has no old tab to hide, and shownPanel()
    // answers None while the dialog is closed.
    _select_panel = {};
    _select_type = FriendPanelType::None;
}

// Hides the old tab before showing the new one, so the old one stops listening first. Choosing the
// current tab again hides and shows it, which loads it afresh. A type without a case leaves title
// null: the previous panel is shown again, and its type and heading stay.
void FriendsUIDialog::ShowPanel(FriendPanelType type) {
    if (_select_panel) _select_panel->SetVisible(false);
    const char* title = nullptr;
    switch (type) {
        case FriendPanelType::Friends:
            _select_panel = _panel_friends;
            title = "FRIEND_MY";
            break;
        case FriendPanelType::Recommends:
            _select_panel = _panel_recommends;
            title = "FRIEND_RECOMMEND";
            break;
        case FriendPanelType::Requests:
            _select_panel = _panel_requests;
            title = "FRIEND_REQUEST";
            break;
        case FriendPanelType::Blacklists:
            _select_panel = _panel_blacklists;
            title = "BLACKLIST";
            break;
        default:
            break;
    }
    if (title) {
        _select_type = type;
        c_text_name->setText(Lang::get(title));
    }
    if (_select_panel) _select_panel->SetVisible(true);
}

// With 12 friends and a limit of 50 the text receives "12/50". It needs no argument, so the agree
// and remove events can call it directly, as the friends tab does on each redraw.
void FriendsUIDialog::SetFriendCountTitle() {
    const std::string count =
        std::to_string(friends().Friends.size()) + "/" + std::to_string(FriendConfig::Instance().friend_max_count);
    c_text_friend_count->setText(Lang::format("FRIEND_CURRENT_COUNT", count));
}

void FriendsUIDialog::_OnClickButton_close() {
    postSound("btn_close");
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void FriendsUIDialog::_OnClickToggle_MyFriends(bool on) {
    // A toggle also reports being switched off. Ignoring that leaves the tab change to the toggle
    // that was switched on; the three handlers below do the same.
    if (!on) return;
    FriendsUIDialogGen::_OnClickToggle_MyFriends(on);
    ShowPanel(FriendPanelType::Friends);
}

void FriendsUIDialog::_OnClickToggle_FriendsRecommend(bool on) {
    if (!on) return;
    FriendsUIDialogGen::_OnClickToggle_FriendsRecommend(on);
    ShowPanel(FriendPanelType::Recommends);
}

void FriendsUIDialog::_OnClickToggle_FriendsRequest(bool on) {
    if (!on) return;
    FriendsUIDialogGen::_OnClickToggle_FriendsRequest(on);
    ShowPanel(FriendPanelType::Requests);
}

void FriendsUIDialog::_OnClickToggle_Blacklist(bool on) {
    if (!on) return;
    FriendsUIDialogGen::_OnClickToggle_Blacklist(on);
    ShowPanel(FriendPanelType::Blacklists);
}
