/*
 * Runs the guild's popups: the member card, another guild's card, the emblem choice and the small
 * dialogs that edit the name, notice, join condition and mail text. They fill themselves from the
 * guild holder when shown, check input locally, and pass requests on through the guild commands or
 * the holder. The member card listens to the holder's events while it is shown and closes when a
 * result arrives, not when its button is pressed. The mail text is not sent from here but handed
 * to whoever listens for it. Emblem items are pooled and report their choice to the dialog, which
 * sends it on commit.
 */
#include "Game/Guild/ui/GuildDialogs.h"

#include <charconv>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Friend/FriendHooks.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Guild/GuildCommand.h"
#include "Game/Guild/GuildConfigs.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/Guild/ui/GuildPanels.h"
#include "Game/Guild/ui/GuildUIScene.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/FaceBorder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/StringUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/text/ShieldWordManager.h"

namespace {
using WidgetRefs::setText;
using WidgetRefs::show;
using namespace ProtoMessage;
namespace Color = Tavrel::ColorUtil;

// Each constant ties a screen class to its resource path; nothing below refers to them by name.
const Tavrel::ScreenClass<GuildMemberSettingUIDialog> kSetting{"Guild/GuildMemberSettingUIDialog"};
const Tavrel::ScreenClass<GuildInfoUIDialog> kInfo{"Guild/GuildInfoUIDialog"};
const Tavrel::ScreenClass<EditGuildNameUIDialog> kName{"Guild/EditGuildNameUIDialog"};
const Tavrel::ScreenClass<EditGuildNoticeUIDialog> kNotice{"Guild/EditGuildNoticeUIDialog"};
const Tavrel::ScreenClass<EditGuildJoinConditionUIDialog> kCondition{"Guild/EditGuildJoinConditionUIDialog"};
const Tavrel::ScreenClass<EditGuildMailContentUIDialog> kMail{"Guild/EditGuildMailContentUIDialog"};
const Tavrel::ScreenClass<ChangeGuildEmblemUIDialog> kEmblem{"Guild/ChangeGuildEmblemUIDialog"};
const Tavrel::ScreenClass<ItemEmblemChangeUITpl> kEmblemItem{"Guild/Tpl/ItemEmblemChangeUITpl"};

GuildProxy& proxy() { return GuildProxy::getInstance(); }

// A field missing from the layout reads as empty text, so the name, notice and join-condition
// dialogs answer it like an empty input.
std::string inputOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }
bool banned(std::string_view t) { return !Tavrel::ShieldWordManager::getInstance().CheckStringValid(t); }

// Takes the key of a text, not the text itself; the callback runs when the player presses OK.
void confirm(const std::string& key, engine::Callback<void()> ok) {
    Prompt::alertOKCancel(Lang::get(key), {.ok_click_callback = std::move(ok)});
}
void close(Tavrel::UIDialog* dialog) { Tavrel::PopUpManager::instance().RemovePopUp(dialog); }
}  // namespace

// ---------------- member card ----------------

void GuildMemberSettingUIDialog::Open(const std::string& uid) {
    // The uid travels as a std::string, and OnShowDialog looks for exactly that type. The mask is
    // fully transparent, so the screen behind the card is not dimmed.
    Tavrel::PopUpManager::instance().AddPopUp<GuildMemberSettingUIDialog>({.param = uid, .mask_alpha = 0.0f});
}

// The buttons are hidden before the member is looked up, because SetInfo returns early for an
// unknown member and otherwise touches only the buttons of the case that applies. A missing
// parameter becomes an empty uid.
void GuildMemberSettingUIDialog::OnShowDialog(const engine::Any& param) {
    GuildMemberSettingUIDialogGen::OnShowDialog(param);
    proxy().OnSetMemberPositionSuc.add({this, &GuildMemberSettingUIDialog::OnSetMemberPositionSuc});
    proxy().OnLeaveGuildSuc.add({this, &GuildMemberSettingUIDialog::OnLeaveGuildSuc});
    proxy().OnRemoveMemberSuc.add({this, &GuildMemberSettingUIDialog::OnRemoveMemberSuc});
    ShowActions();
    const auto* uid = param.tryGet<std::string>();
    SetInfo(uid ? *uid : std::string());
}

// Mirrors the subscriptions made on showing. One left behind would let a later result act on a
// hidden card and would be added again at the next showing.
void GuildMemberSettingUIDialog::OnHideDialog() {
    GuildMemberSettingUIDialogGen::OnHideDialog();
    proxy().OnSetMemberPositionSuc.remove({this, &GuildMemberSettingUIDialog::OnSetMemberPositionSuc});
    proxy().OnLeaveGuildSuc.remove({this, &GuildMemberSettingUIDialog::OnLeaveGuildSuc});
    proxy().OnRemoveMemberSuc.remove({this, &GuildMemberSettingUIDialog::OnRemoveMemberSuc});
}

// Despite its name it hides all five action buttons; SetInfo then shows those that apply.
void GuildMemberSettingUIDialog::ShowActions() {
    show(c_bgleft_leave, false);
    show(c_bgleft_remove, false);
    show(c_bgleft_turn_leader, false);
    show(c_bgrgiht_set_vice_leader, false);
    show(c_bgright_del_vice_leader, false);
}

void GuildMemberSettingUIDialog::SetInfo(const std::string& uid) {
    _member = proxy().GetMember(uid);
    if (!_member) return;
    const auto& m = *_member;
    setText(c_text_name, m.name());
    setText(c_text_fight_value, std::to_string(m.fight_value()));
    GuildPresence presence = guildPresence(m.online(), m.offline_time(), Tavrel::TimeUtil::now());
    setText(c_text_online, presence.text);
    if (c_text_online)
        if (auto c = engine::Color::parse(presence.green ? Color::TEXT_GREEN : Color::TEXT_RED))
            c_text_online->setColor(*c);
    setText(c_text_contribution, std::to_string(m.total_contribution()));
    // The border component is reused if the node already has one, so repeated showings do not pile
    // up copies.
    if (c_image_face_frame)
        c_image_face_frame->node()->getOrAddComponent<FaceBorder>()->LoadBorder(m.face_frame_id(), -1);
    // A member without a face gets the picture 1001.png.
    if (c_img_challenger_face)
        c_img_challenger_face->setSprite(Utils::loadUserFace(m.face().empty() ? "1001.png" : m.face(), ownerKey()));
    const auto& me = proxy().Self();
    // Without an own record the viewer counts as an ordinary member and is offered no action.
    const int32_t mine = me ? me->postion() : GuildProxy::kNormal;
    if (me && m.uid() == me->uid()) {
        // A leader may leave only as the last member: with one member the button shows, with two
        // it stays hidden until the leadership is handed over. Everyone else may leave at any
        // time.
        show(c_bgleft_leave, mine != GuildProxy::kLeader || proxy().Members().size() == 1);
    } else if (mine == GuildProxy::kLeader) {
        // On another member's card only the leader gets actions. A vice leader can be made leader
        // or demoted; any other member can be removed or promoted. Removing a vice leader
        // therefore takes a demotion first.
        const bool vice = m.postion() == GuildProxy::kViceLeader;
        show(c_bgleft_turn_leader, vice);
        show(c_bgright_del_vice_leader, vice);
        show(c_bgleft_remove, !vice);
        show(c_bgrgiht_set_vice_leader, !vice);
    }
}

void GuildMemberSettingUIDialog::Close() { close(this); }

// The generated handler is left out on purpose of sound: this button plays the closing sound in
// place of the usual click.
void GuildMemberSettingUIDialog::_OnClickButton_Close() {
    postSound("btn_close");
    Close();
}

void GuildMemberSettingUIDialog::_OnClickButton_turn_leader() {
    GuildMemberSettingUIDialogGen::_OnClickButton_turn_leader();
    // Handing over the leadership is confirmed first. The uid is read when OK is pressed, from the
    // member the card holds at that moment.
    confirm("GUILD_MEMBER_TURN_LEADER_TIPS",
            {this, [this] { GuildCommand::RequestSetMemberPosition(_uid(), GuildProxy::kLeader); }});
}

void GuildMemberSettingUIDialog::_OnClickButton_leave() {
    GuildMemberSettingUIDialogGen::_OnClickButton_leave();
    confirm("CONFIRM_EXIT_THE_GUILD", {this, [] { GuildCommand::RequestLeave(); }});
}

void GuildMemberSettingUIDialog::_OnClickButton_remove() {
    GuildMemberSettingUIDialogGen::_OnClickButton_remove();
    confirm("GUILD_MEMBER_REMOVE_TIPS", {this, [this] { GuildCommand::RequestRemoveMember(_uid()); }});
}

void GuildMemberSettingUIDialog::_OnClickButton_set_vice_leader() {
    GuildMemberSettingUIDialogGen::_OnClickButton_set_vice_leader();
    // Promotion and demotion go out at once, without a question; the card stays open until the
    // position result arrives.
    GuildCommand::RequestSetMemberPosition(_uid(), GuildProxy::kViceLeader);
}

void GuildMemberSettingUIDialog::_OnClickButton_del_vice_leader() {
    GuildMemberSettingUIDialogGen::_OnClickButton_del_vice_leader();
    GuildCommand::RequestSetMemberPosition(_uid(), GuildProxy::kNormal);
}

void GuildMemberSettingUIDialog::_OnClickButton_friends() {
    GuildMemberSettingUIDialogGen::_OnClickButton_friends();
    FriendCommand::GetOtherUserInfo(_uid());
}

void GuildMemberSettingUIDialog::_OnClickButton_privatechat() {
    GuildMemberSettingUIDialogGen::_OnClickButton_privatechat();
    // A private chat opens only with a friend; for anyone else a short message says why nothing
    // opens.
    if (FriendProxy::getInstance().ContainFriend(_uid()))
        FriendHooks::openPrivateChat(_uid());
    else
        Prompt::autoAlert(Lang::get("FRIEND_NOT_TIPS"));
}

void GuildMemberSettingUIDialog::OnSetMemberPositionSuc(const MsgGuildSetMemberPositionResult&) { Close(); }
void GuildMemberSettingUIDialog::OnRemoveMemberSuc(const MsgGuildKickOutResult&) { Close(); }

// The holder is cleared before the red dots are checked, since they are worked out from the guild
// it holds and would otherwise stay lit. The guild scene, if it is loaded, then switches to the
// join panel.
void GuildMemberSettingUIDialog::OnLeaveGuildSuc() {
    Close();
    proxy().Clear();
    // Out of the guild: its red dots go off with it.
    proxy().CheckRedPoint();
    proxy().CheckMembershipRedDots();
    if (auto* scene = GuildUIScene::Loaded()) scene->ShowToggle(GuildToggleType::Empty, GuildPanelType::Join);
}

// ---------------- another guild's card ----------------

void GuildInfoUIDialog::Open(const MsgGuildModel& guild) {
    Tavrel::PopUpManager::instance().AddPopUp<GuildInfoUIDialog>({.param = guild, .mask_alpha = 0.5f});
}

void GuildInfoUIDialog::OnShowDialog(const engine::Any& param) {
    GuildInfoUIDialogGen::OnShowDialog(param);
    // The model is copied into the dialog, because the join button needs it after this call has
    // returned.
    if (const auto* guild = param.tryGet<MsgGuildModel>()) _model = *guild;
    setText(c_text_guild, _model.name() + " Lv." + std::to_string(_model.level()));
    if (c_image_logo) c_image_logo->setSprite(GuildUtils::LoadGuildLogo(_model.logo(), ownerKey()));
    const bool in_guild = static_cast<bool>(proxy().Guild());
    show(c_text_tips, in_guild);
    const int64_t f = HeroProxy::getInstance().getFightValueInBattle();
    const int64_t limit = _model.fight_value_limit();
    // The required fight value turns red when the player is below it; exactly reaching it counts
    // as enough.
    setText(c_text_fight_value,
            Color::makeRichTextColor(Lang::format("需要战力", limit), f < limit ? Color::RED : Color::WHITE));
    if (c_button_ok) {
        // Grey and disabled are different things here. The button is grey whenever joining is
        // impossible, but it stays clickable if just one reason applies, so that the press can
        // explain it. With no guild and 500 of 1000 fight value it is grey, and a tap names the
        // required value. In a guild and too weak as well, it does not react.
        c_button_ok->setInteractable(!in_guild || f >= limit);
        if (auto image = c_button_ok->node()->getComponent<engine::Image>()) image->setGrey(f < limit || in_guild);
    }
}

void GuildInfoUIDialog::_OnClickButton_ok() {
    GuildInfoUIDialogGen::_OnClickButton_ok();
    // The value is read again, as it may have changed since the card was shown. Being too weak is
    // reported before being in a guild already.
    const int64_t f = HeroProxy::getInstance().getFightValueInBattle();
    if (f < _model.fight_value_limit()) return Prompt::autoAlert(Lang::format("需要战力", _model.fight_value_limit()));
    if (proxy().Guild()) return Prompt::autoAlert(Lang::get("当前已有公会，无法加入"));
    GuildCommand::RequestJoinGuild(_model.gid());
}

void GuildInfoUIDialog::_OnClickButton_close() {
    GuildInfoUIDialogGen::_OnClickButton_close();
    close(this);
}

// ---------------- rename ----------------

void EditGuildNameUIDialog::OnShowDialog(const engine::Any& param) {
    GuildEditDialog::OnShowDialog(param);
    const auto& g = proxy().Guild();
    // Without a guild record the rename is not free, so the price is shown.
    const bool free = g && g->change_name_free();
    show(c_text_free, free);
    show(c_text_cost, !free);
    show(c_image_icon, !free);
    if (!free)
        setText(c_text_cost,
                Lang::get("Changing cost:") + std::to_string(GuildCommonConfig::Instance().rename_cost_money));
}

// The checks run from cheap to final: empty name, forbidden word, then the price. Each stops with
// its own message and leaves the dialog open for another try; after a request it closes when the
// holder reports success.
void EditGuildNameUIDialog::_OnClickButton_ok() {
    EditGuildNameUIDialogGen::_OnClickButton_ok();
    const std::string n = inputOf(c_inputfield_new_name);
    if (n.empty()) return Prompt::autoAlert(Lang::get("INPUT_EMPTY"));
    if (banned(n)) return Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
    // A rename shown as free is not held back for the price it does not cost.
    const auto& g = proxy().Guild();
    // The flag is read anew instead of being kept from the showing, because a guild load in
    // between may have changed it.
    const bool free = g && g->change_name_free();
    if (!free &&
        !Utils::checkThingEnough(ServerShared::ThingType::Money, static_cast<int32_t>(ServerShared::MoneyType::GOLD),
                                 GuildCommonConfig::Instance().rename_cost_money, true))
        return;
    GuildCommand::RequestChangeName(n);
}

// ---------------- announcement ----------------

void EditGuildNoticeUIDialog::_OnClickButton_ok() {
    // Filtering comes first, so removed characters neither weigh anything nor count as content: a
    // notice of two emoji becomes empty and is answered as such.
    const std::string a = Tavrel::StringUtil::Filter(inputOf(c_inputfield_content));
    // A letter weighs 1 and a Chinese character 2. The limit itself still passes: 200 letters or
    // 100 Chinese characters are sent, one more of either is refused.
    if (Tavrel::StringUtil::GetStringLengthEN1OT2(a) > kWeightLimit)
        return Prompt::autoAlert(Lang::get("TEXT_LENGTH_LIMIT"));
    if (a.empty()) return Prompt::autoAlert(Lang::get("INPUT_EMPTY"));
    if (banned(a)) return Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
    GuildCommand::RequestEditAnnouncement(a);
}

// ---------------- join condition ----------------

void EditGuildJoinConditionUIDialog::_OnClickButton_ok() {
    EditGuildJoinConditionUIDialogGen::_OnClickButton_ok();
    const std::string t = inputOf(c_inputfield_fight_value_limit);
    if (t.empty()) return Prompt::autoAlert(Lang::get("INPUT_EMPTY"));
    int32_t value = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text has to be one number. "12a" stops before its end, "3000000000" does not fit
    // into 32 bits, and a leading space or plus sign is not accepted; all of these end in the same
    // message. -1 is refused although it parses.
    if (error != std::errc() || end != t.data() + t.size() || value == -1)
        return Prompt::autoAlert(Lang::get("INPUT_ERROR"));
    GuildCommand::RequestEditFightValueLimit(value);
}

// ---------------- guild mail text ----------------

void EditGuildMailContentUIDialog::Close() { close(this); }

void EditGuildMailContentUIDialog::_OnClickButton_ok() {
    EditGuildMailContentUIDialogGen::_OnClickButton_ok();
    // Too long a text is shortened here, not refused as in the notice. The cut keeps the character
    // that reaches the limit of 100: after 99 letters one Chinese character still stays. The word
    // check then sees just what will be handed on.
    const std::string c =
        Utils::GetSubStringByByteLength(Tavrel::StringUtil::Filter(inputOf(c_inputfield_content)), kWeightLimit);
    if (banned(c)) return Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
    // Listeners receive the text during this call, before the dialog closes.
    proxy().OnEditMailContentSuc.invoke(c);
    Close();
}

void EditGuildMailContentUIDialog::_OnClickButton_cancel() {
    EditGuildMailContentUIDialogGen::_OnClickButton_cancel();
    Close();
}

void EditGuildMailContentUIDialog::_OnClickButton_close() {
    postSound("btn_close");
    Close();
}

// ---------------- emblem ----------------

void ItemEmblemChangeUITpl::setEmblemInfo(GuildEmblemConfig* row, bool, engine::ToggleGroup* group,
                                          UpdateSelEmblem selected, bool is_selected) {
    // The item does not own the row. The dialog's choice is this same pointer, so the row has to
    // outlive both.
    emblemCfg = row;
    if (c_image_emblem && row)
        c_image_emblem->setSprite(Utils::loadSprite(GuildEmblemConfig::kFolder + row->picture, ownerKey()));
    // The callback must be stored before the toggle is touched: switching it on below can call it
    // at once.
    _UpdateSelEmblem = std::move(selected);
    if (c_toggle_emblem) {
        c_toggle_emblem->setGroup(group);
        // A pooled item may still be on from an earlier showing. Resetting it silently reports no
        // choice and makes the switch below a real change, which notifies. That notification is
        // how the guild's current emblem becomes the dialog's selection.
        c_toggle_emblem->setIsOnWithoutNotify(false);
        if (is_selected) c_toggle_emblem->setIsOn(true);
    }
    show(c_image_select, is_selected);
}

void ItemEmblemChangeUITpl::selEmblem() {
    if (c_toggle_emblem) c_toggle_emblem->setIsOn(true);
}

// Choosing one item makes the group switch off the previous one, so this runs for both. Each
// updates its own frame, but only the one switched on reports to the dialog.
void ItemEmblemChangeUITpl::_OnClickToggle_emblem(bool on) {
    ItemEmblemChangeUITplGen::_OnClickToggle_emblem(on);
    show(c_image_select, on);
    if (on) _UpdateSelEmblem(this);
}

void ChangeGuildEmblemUIDialog::OnBind() {
    ChangeGuildEmblemUIDialogGen::OnBind();
    if (c_itememblemchangeuitpl) _pool.SetTemplateObjectTemplate(c_itememblemchangeuitpl->node());
}

void ChangeGuildEmblemUIDialog::OnShowDialog(const engine::Any& param) {
    ChangeGuildEmblemUIDialogGen::OnShowDialog(param);
    _ShowEmblemPanel();
}

// Items and map have to go together: the next showing builds nothing while the map still has
// entries, so despawning alone would leave an empty list.
void ChangeGuildEmblemUIDialog::OnHideDialog() {
    ChangeGuildEmblemUIDialogGen::OnHideDialog();
    _pool.Despawn(kGroup);
    _item_emblem_maps.clear();
}

void ChangeGuildEmblemUIDialog::OnDestroyed() {
    // The pool is emptied while the dialog's own nodes are still there, before the base class
    // tears down.
    _pool.UnloadAllAsset();
    ChangeGuildEmblemUIDialogGen::OnDestroyed();
}

void ChangeGuildEmblemUIDialog::_ShowEmblemPanel() {
    if (!_item_emblem_maps.empty()) return;
    // Each showing starts without a choice: one left from an earlier showing would be sent unseen.
    _emblem_select = nullptr;
    const int32_t current = proxy().Logo();
    const auto count = static_cast<int32_t>(GuildEmblemConfig::ConfigMap().size());
    // Asks for ids from 1 up to the number of rows, which gives a fixed order. An id without a row
    // is skipped, so the table has to be numbered from 1 without gaps for every emblem to be
    // listed.
    for (int32_t id = 1; id <= count; ++id)
        if (auto row = GuildEmblemConfig::Get(id)) _setEmblemInfo(row.get(), id == current, id == current);
}

void ChangeGuildEmblemUIDialog::_setEmblemInfo(GuildEmblemConfig* row, bool shown, bool selected) {
    if (!row || _item_emblem_maps.contains(row->id) || !c_itememblemchangeuitpl) return;
    auto* item = _pool.Spawn(c_itememblemchangeuitpl->node()->parent(), kGroup);
    if (!item) return;
    // A reused item may sit anywhere among its siblings; moving it to the end keeps the list in
    // the order of the ids.
    item->node()->setAsLastSibling();
    _item_emblem_maps[row->id] = item;
    // For the current emblem the callback already runs inside this call, so the choice must have
    // been reset before the list is built.
    item->setEmblemInfo(row, shown, c_togglegroup_emblem.get(), {this, &ChangeGuildEmblemUIDialog::_onUpdateEmblem},
                        selected);
}

void ChangeGuildEmblemUIDialog::_onUpdateEmblem(ItemEmblemChangeUITpl* item) {
    if (item) _emblem_select = item->emblemCfg;
}

void ChangeGuildEmblemUIDialog::_OnClickButton_commit() {
    ChangeGuildEmblemUIDialogGen::_OnClickButton_commit();
    // Sends only a real change. With emblem 3 in use, choosing 5 sends 5, while choosing 3 again
    // or nothing at all just closes. The dialog does not wait for the reply.
    if (_emblem_select && _emblem_select->id != proxy().Logo()) proxy().changeGuildEmblem(_emblem_select->id);
    close(this);
}

void ChangeGuildEmblemUIDialog::_OnClickButton_cancel() {
    ChangeGuildEmblemUIDialogGen::_OnClickButton_cancel();
    // Puts the choice back on the emblem the guild has. This must come before closing, which
    // empties the map.
    auto found = _item_emblem_maps.find(proxy().Logo());
    if (found != _item_emblem_maps.end()) found->second->selEmblem();
    // Cancel always closes, also for a guild whose emblem is not listed.
    close(this);
}

void ChangeGuildEmblemUIDialog::_OnClickButton_close() {
    // Nothing in this method closes the dialog, so the generated handler is relied on for that and
    // for the click; the closing sound follows it.
    ChangeGuildEmblemUIDialogGen::_OnClickButton_close();
    postSound("btn_close");
}
