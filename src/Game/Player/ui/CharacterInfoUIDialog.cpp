/*
 * Shows the player's profile and serves as the starting point for renaming, avatars, settings,
 * links and account switching. refresh() writes most of the fields in one pass, while level,
 * experience, frame and the frame's red point are written only by their observer handlers. The
 * observers are attached on show and detached on hide. Changes made in the dialogs opened from
 * here come back as User or FaceFrameManager events, not as return values. Pages outside this
 * group of dialogs are reached through followProfileLink() and openProfileHelp().
 */
#include "Game/Player/ui/CharacterInfoUIDialog.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/PackageUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/PlayerScreens.h"
#include "Game/Player/ProfileHooks.h"
#include "Game/Player/User.h"
#include "Game/Player/ui/ChangeAvatarUIDialog.h"
#include "Game/Player/ui/ChangeNameUIDialog.h"
#include "Game/Player/ui/CharacterSettingUIDialog.h"
#include "Game/Player/ui/CommunityLinkUrlUIDialog.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/LanguageUIDialog.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/text/ShieldWordManager.h"
#include "platform/AppInfo.h"
#include "platform/GameSDKBridge.h"
#include "platform/GameSDKManager.h"

namespace {
// Kept for the effect of its constructor during static initialisation; nothing in this file refers
// to it by name.
const Tavrel::ScreenClass<CharacterInfoUIDialog> kCharacterInfo{CharacterInfoUIDialog::PREFAB_PATH};

template <class T>
void open() {
    Tavrel::PopUpManager::Instance()->AddPopUp<T>();
}

// True if the account is bound to the provider with this code. bind_types is a plain list,
// searched from the start.
bool isBound(int code) { return std::ranges::find(User::bind_types, code) != User::bind_types.end(); }
}  // namespace

// Formats progress as "exp/need(pct%)". The cast drops the fraction, so 199 of 200 gives 99.5 and
// reads "199/200(99%)". A need below 1 skips the division and shows 100, so 0 of 0 reads
// "0/0(100%)". The percentage is not capped: 250 of 200 reads 125%.
std::string CharacterInfoUIDialog::expLine(int64_t exp, int64_t need) {
    int pct = 100;
    if (need >= 1) pct = static_cast<int>(static_cast<float>(exp) * 100.0f / static_cast<float>(need));
    return std::to_string(exp) + "/" + std::to_string(need) + "(" + std::to_string(pct) + "%)";
}

// Zone 0 stands for no zone and is shown as dashes: zone 0 with text "S1" gives "-- (S1)", zone 3
// gives "3 (S1)".
std::string CharacterInfoUIDialog::zoneLine(int zone, const std::string& zone_server_text) {
    return (zone == 0 ? std::string("--") : std::to_string(zone)) + " (" + zone_server_text + ")";
}

static const Tavrel::ScreenEntry<CharacterInfoScreen> kCharacterInfoScreenEntry{
    [](const CharacterInfoScreen&) { Tavrel::PopUpManager::instance().AddPopUp<CharacterInfoUIDialog>({}); }};

void CharacterInfoUIDialog::OnAwake() {
    CharacterInfoUIDialogGen::OnAwake();
    // The provider backgrounds are switched off once here and are not switched on again by
    // refresh(), which deals only with the provider buttons.
    c_bg_huawei->node()->setActive(false);
    c_bg_gamecenter->node()->setActive(false);
    c_bg_google->node()->setActive(false);
    c_bg_facebook->node()->setActive(false);
    // The notice button is hidden in a review build. This is decided once, when the dialog awakes,
    // not at each showing.
    c_button_gonggao->node()->setActive(!Tavrel::uiHost().isReview());
}

void CharacterInfoUIDialog::OnShowDialog(const engine::Any& param) {
    CharacterInfoUIDialogGen::OnShowDialog(param);
    refresh();
    // Each attach here needs its twin in OnHideDialog(), with the same event and method. One left
    // out would keep calling into this dialog after it is hidden, and would be attached again at
    // the next showing.
    User::observer.attach(User::OBSERVER_FACE_CHANGE, {this, &CharacterInfoUIDialog::onFace});
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &CharacterInfoUIDialog::onLevel});
    User::observer.attach(User::OBSERVER_EXP_CHANGE, {this, &CharacterInfoUIDialog::onExp});
    User::observer.attach(User::OBSERVER_NAME_CHANGE, {this, &CharacterInfoUIDialog::onName});
    User::observer.attach(User::OBSERVER_SIGNATURE_CHANGE, {this, &CharacterInfoUIDialog::onSignature});
    auto& frames = FaceFrameManager::getInstance();
    frames.observer.attach(FaceFrameManager::OBSERVER_FACE_FRAME_DATA_UPDATE,
                           {this, &CharacterInfoUIDialog::onFrameData});
    frames.observer.attach(FaceFrameManager::OBSERVER_FACE_FRAME_CHANGE, {this, &CharacterInfoUIDialog::onFrameChange});
    // onBind() runs the whole of refresh(), which has already run above.
    User::observer.attach(User::OBSERVER_BIND_CHANGE, {this, &CharacterInfoUIDialog::onBind}, false);
    // Visibility is settled at showing time; the press handler checks the same function again,
    // since its state may have changed while the dialog was open.
    c_go_gift_code->node()->setActive(Utils::CheckFunctionOpenAndPrompt("gift_code", true));
}

void CharacterInfoUIDialog::OnHideDialog() {
    User::observer.detach(User::OBSERVER_FACE_CHANGE, {this, &CharacterInfoUIDialog::onFace});
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &CharacterInfoUIDialog::onLevel});
    User::observer.detach(User::OBSERVER_EXP_CHANGE, {this, &CharacterInfoUIDialog::onExp});
    User::observer.detach(User::OBSERVER_NAME_CHANGE, {this, &CharacterInfoUIDialog::onName});
    User::observer.detach(User::OBSERVER_SIGNATURE_CHANGE, {this, &CharacterInfoUIDialog::onSignature});
    auto& frames = FaceFrameManager::getInstance();
    frames.observer.detach(FaceFrameManager::OBSERVER_FACE_FRAME_DATA_UPDATE,
                           {this, &CharacterInfoUIDialog::onFrameData});
    frames.observer.detach(FaceFrameManager::OBSERVER_FACE_FRAME_CHANGE, {this, &CharacterInfoUIDialog::onFrameChange});
    User::observer.detach(User::OBSERVER_BIND_CHANGE, {this, &CharacterInfoUIDialog::onBind});
    CharacterInfoUIDialogGen::OnHideDialog();
}

// Fills the fields from User in one pass. It can be run again at any time, as onBind() does,
// because it only overwrites values and spawns nothing.
void CharacterInfoUIDialog::refresh() {
    const int vip_level = User::vip_level();
    c_button_vip_on->node()->setActive(vip_level > 0);
    c_text_vip_level->setText(std::to_string(vip_level));
    c_img_face->setSprite(Utils::loadUserFace(User::face, ownerKey()));
    c_text_name->setText(User::name);
    c_text_id->setText(User::uid);
    c_text_guild->setText(User::guild_name);
    c_text_dungeon->setText(std::to_string(profileStage()));
    c_text_zone->setText(zoneLine(User::zone, User::zone_server_text));
    c_text_server->setText(profileServerLine(User::entry_name));
    c_inputfield_signature->setTextWithoutNotify(User::signature);
    struct Provider {
        int code;
        engine::Button* on;
        engine::Button* off;
    };
    // The row shows which providers are bound and offers no action: the "on" buttons stay hidden,
    // and an "off" button is visible exactly when its provider is bound, but cannot be pressed. An
    // account bound only to FACEBOOK shows just c_button_facebook_off.
    for (const Provider& p : {Provider{GOOGLE, c_button_google_on.get(), c_button_google_off.get()},
                              Provider{GAEMCENTER, c_button_gamecenter_on.get(), c_button_gamecenter_off.get()},
                              Provider{FACEBOOK, c_button_facebook_on.get(), c_button_facebook_off.get()},
                              Provider{HUAWEI, c_button_huawei_on.get(), c_button_huawei_off.get()}}) {
        p.on->node()->setActive(false);
        p.off->node()->setActive(isBound(p.code));
        p.off->setInteractable(false);
    }
    // An account bound to no provider says so, as the account switch does, instead of leaving the row blank.
    c_text_no_bindings->node()->setActive(User::bind_types.empty());
}

// Loads the new face and switches the image off if no sprite came back; the next face that does
// load switches it on again.
void CharacterInfoUIDialog::onFace(const engine::Any&) {
    auto sprite = Utils::loadUserFace(User::face, ownerKey());
    c_img_face->setSprite(sprite);
    c_img_face->setEnabled(sprite != nullptr);
}

// refresh() does not set the level text, so this handler is the one place where it is written.
void CharacterInfoUIDialog::onLevel(const engine::Any&) { c_text_level->setText("Lv." + std::to_string(User::level)); }

// The text needs both values, the experience within the current level and the amount that level
// requires, so it is rebuilt whole on each event.
void CharacterInfoUIDialog::onExp(const engine::Any&) {
    c_text_exp->setText(expLine(User::exp_at_cur_level, User::level_up_need_exp));
}

// Bindings affect several buttons and the no-bindings text together, so the full refresh is used
// instead of a partial update.
void CharacterInfoUIDialog::onBind(const engine::Any&) { refresh(); }

void CharacterInfoUIDialog::onName(const engine::Any&) { c_text_name->setText(User::name); }

// Uses the WithoutNotify form because the text comes from stored data, not from the player's
// typing, and should not be reported as an edit.
void CharacterInfoUIDialog::onSignature(const engine::Any&) {
    c_inputfield_signature->setTextWithoutNotify(User::signature);
}

void CharacterInfoUIDialog::onFrameData(const engine::Any&) {
    c_image_face_frame_red_point->node()->setActive(FaceFrameManager::getInstance().RedPoint());
}

// The border component is added at the first call and reused afterwards, so repeated frame changes
// do not stack up components on the icon's node.
void CharacterInfoUIDialog::onFrameChange(const engine::Any&) {
    c_icon_frame->node()->getOrAddComponent<FaceBorder>()->LoadBorder(User::face_frame_id, -1);
}

// Plays the sound and closes by itself; unlike the other button handlers here, it does not call
// the generated base version.
void CharacterInfoUIDialog::_OnClickButton_close() {
    postSound("btn_close");
    onBtnCloseClick();
}

void CharacterInfoUIDialog::_OnClickButton_change_name() {
    CharacterInfoUIDialogGen::_OnClickButton_change_name();
    open<ChangeNameUIDialog>();
}

void CharacterInfoUIDialog::_OnClickButton_change_face() {
    CharacterInfoUIDialogGen::_OnClickButton_change_face();
    open<ChangeAvatarUIDialog>();
}

void CharacterInfoUIDialog::_OnClickButton_setting() {
    CharacterInfoUIDialogGen::_OnClickButton_setting();
    open<CharacterSettingUIDialog>();
}

void CharacterInfoUIDialog::_OnClickButton_change_signature() {
    CharacterInfoUIDialogGen::_OnClickButton_change_signature();
    // The text is cut to the allowed width first, so the comparison and the word check both see
    // exactly what would be sent. If a player only adds characters beyond the limit to a signature
    // that already fills it, the cut text equals the stored one and counts as no change.
    std::string text = Utils::GetSubStringByByteLength(c_inputfield_signature->text(), kSignatureWidth);
    if (text == User::signature) {
        Prompt::autoAlert(Lang::get("SIGNATURE_NO_CHANGE"));
        return;
    }
    if (!Tavrel::ShieldWordManager::getInstance().CheckStringValid(text)) {
        Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
        return;
    }
    // The field is not updated here; onSignature() writes the stored text back when the change is
    // announced.
    User::changeSignature(text);
}

void CharacterInfoUIDialog::_OnClickButton_switch() {
    CharacterInfoUIDialogGen::_OnClickButton_switch();
    // The flag is set before the request so that anything the request sets off already finds it
    // true.
    GameSDKBridge::Instance().IsExitGame = true;
    GameSDKBridge::Instance().RequestSDKUserProfile();
}

void CharacterInfoUIDialog::_OnClickButton_switch_server() {
    CharacterInfoUIDialogGen::_OnClickButton_switch_server();
    if (!Utils::CheckFunctionOpenAndPrompt("switch_server", true)) return;
    followProfileLink(ProfileLinkTo::SwitchServer);
}

// Shared by both VIP buttons, so the gate, the page and the report are the same for players with
// and without a VIP level. The event is reported only once the gate has been passed.
void CharacterInfoUIDialog::openVip() {
    if (!Utils::CheckFunctionOpenAndPrompt("vip_privilege", true)) return;
    followProfileLink(ProfileLinkTo::Vip);
    GameSDKManager::getInstance().ReportGameEvent("custom_recharge_check", "check_vip_privilege", "1");
}

void CharacterInfoUIDialog::_OnClickButton_vip_on() {
    CharacterInfoUIDialogGen::_OnClickButton_vip_on();
    openVip();
}

void CharacterInfoUIDialog::_OnClickButton_vip_off() {
    CharacterInfoUIDialogGen::_OnClickButton_vip_off();
    openVip();
}

void CharacterInfoUIDialog::_OnClickButton_gift_code() {
    CharacterInfoUIDialogGen::_OnClickButton_gift_code();
    if (Utils::CheckFunctionOpenAndPrompt("gift_code", true)) followProfileLink(ProfileLinkTo::GiftCode);
}

void CharacterInfoUIDialog::_OnClickButton_community() {
    CharacterInfoUIDialogGen::_OnClickButton_community();
    open<CommunityLinkUrlUIDialog>();
}

void CharacterInfoUIDialog::_OnClickButton_Gonggao() {
    CharacterInfoUIDialogGen::_OnClickButton_Gonggao();
    followProfileLink(ProfileLinkTo::Notices);
}

void CharacterInfoUIDialog::_OnClickButton_language() {
    CharacterInfoUIDialogGen::_OnClickButton_language();
    open<Tavrel::LanguageUIDialog>();
}

void CharacterInfoUIDialog::_OnClickButton_privacy_clause() {
    // Korean packages read their privacy address from a setting of their own. If the chosen
    // setting is empty, the press opens nothing, and there is no fallback to the other key.
    CharacterInfoUIDialogGen::_OnClickButton_privacy_clause();
    const char* key = Utils::IsKorPackage() ? "privacy.url_kor" : "privacy.url";
    std::string url = engine::Settings::instance().getString(key);
    if (!url.empty()) platform::openUrl(url);
}

// This and the next handler differ only in the help topic they pass on: terms here, disputes
// below.
void CharacterInfoUIDialog::_OnClickButton_tdsqyf() {
    CharacterInfoUIDialogGen::_OnClickButton_tdsqyf();
    openProfileHelp(kFaqTerms);
}

void CharacterInfoUIDialog::_OnClickButton_zjjjf() {
    CharacterInfoUIDialogGen::_OnClickButton_zjjjf();
    openProfileHelp(kFaqDisputes);
}
