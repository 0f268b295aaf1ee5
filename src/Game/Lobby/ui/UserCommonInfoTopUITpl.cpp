/*
 * Mirrors the player's data into the strip's widgets while it is shown. OnShow writes name, server
 * and face itself, then attaches six handlers to the observers of User and FaceFrameManager;
 * OnHide detaches the same six. The handlers ignore their argument and read the current values
 * again, so they can run at any time while the widgets exist. Level, money, frame and red point
 * are filled by their handlers alone, so they rely on the run that comes with attaching.
 */
#include "Game/Lobby/ui/UserCommonInfoTopUITpl.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Login/BigRegionHelper.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/PlayerScreens.h"
#include "Game/Player/User.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<UserCommonInfoTopUITpl> kStrip{"Main/TopInfo/UserCommonInfoTopUITpl"};
constexpr float kFullBar = 1.0f;
constexpr float kPercent = 100.0f;
}  // namespace

// Both values are cast before dividing, since an integer division would give 0 for any unfinished
// level: 50 of 200 gives 0.25. A need of 0 returns early because the division would yield infinity
// or NaN, which levelLine cannot turn into an int.
float UserCommonInfoTopUITpl::expRatio(int64_t exp, int64_t need) {
    if (need == 0) return kFullBar;
    return static_cast<float>(exp) / static_cast<float>(need);
}

// The percentage is cut, not rounded: 199 of 200 is 0.995 and shows as 99%, so 100% does not
// appear before the bar is full. If formatting yields nothing, the line is empty.
std::string UserCommonInfoTopUITpl::levelLine(int level, float ratio) {
    int percent = static_cast<int>(ratio * kPercent);
    return LangBase::formatNumbered(kLevelFormat, {std::to_string(level), std::to_string(percent)}).value_or("");
}

std::string UserCommonInfoTopUITpl::serverLine(const std::string& entry_name) {
    return BigRegionHelper::EntryLine(entry_name);
}

void UserCommonInfoTopUITpl::OnAwake() {
    UserCommonInfoTopUITplGen::OnAwake();
    // The slider only displays experience, so input is switched off to keep the player from
    // dragging it.
    if (c_slider_exp) c_slider_exp->setInteractable(false);
}

void UserCommonInfoTopUITpl::OnShow() {
    UserCommonInfoTopUITplGen::OnShow();
    c_text_main_name->setText(User::name);
    c_text_main_server->setText(serverLine(User::entry_name));
    // Runs after both texts are set, so the layout is computed from the new strings at once.
    if (c_layout_name_server) engine::layout::rebuildImmediate(c_layout_name_server->node());
    // Must come before the face handler is attached: that handler leaves an empty face alone, so
    // the default picture set here stays.
    c_img_face->setSprite(Utils::loadUserFace(User::face.empty() ? kDefaultFace : User::face, ownerKey()));
    User::observer.attach(User::OBSERVER_FACE_CHANGE, {this, &UserCommonInfoTopUITpl::_onFaceChanged});
    User::observer.attach(User::OBSERVER_EXP_CHANGE, {this, &UserCommonInfoTopUITpl::_onExpUpdate});
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &UserCommonInfoTopUITpl::_showMoney});
    User::observer.attach(User::OBSERVER_NAME_CHANGE, {this, &UserCommonInfoTopUITpl::_onNameChanged});
    auto& frames = FaceFrameManager::getInstance().observer;
    frames.attach(FaceFrameManager::OBSERVER_FACE_FRAME_DATA_UPDATE,
                  {this, &UserCommonInfoTopUITpl::_onFaceFrameDataUpdate});
    frames.attach(FaceFrameManager::OBSERVER_FACE_FRAME_CHANGE, {this, &UserCommonInfoTopUITpl::_onFaceFrameChanged});
}

void UserCommonInfoTopUITpl::OnHide() {
    UserCommonInfoTopUITplGen::OnHide();
    // Each detach repeats the event and handler pair of its attach in OnShow; a handler added
    // there needs its line here, or it stays attached while the strip is hidden.
    User::observer.detach(User::OBSERVER_FACE_CHANGE, {this, &UserCommonInfoTopUITpl::_onFaceChanged});
    User::observer.detach(User::OBSERVER_EXP_CHANGE, {this, &UserCommonInfoTopUITpl::_onExpUpdate});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &UserCommonInfoTopUITpl::_showMoney});
    User::observer.detach(User::OBSERVER_NAME_CHANGE, {this, &UserCommonInfoTopUITpl::_onNameChanged});
    auto& frames = FaceFrameManager::getInstance().observer;
    frames.detach(FaceFrameManager::OBSERVER_FACE_FRAME_DATA_UPDATE,
                  {this, &UserCommonInfoTopUITpl::_onFaceFrameDataUpdate});
    frames.detach(FaceFrameManager::OBSERVER_FACE_FRAME_CHANGE, {this, &UserCommonInfoTopUITpl::_onFaceFrameChanged});
}

void UserCommonInfoTopUITpl::_onNameChanged(const engine::Any&) { c_text_main_name->setText(User::name); }

void UserCommonInfoTopUITpl::_onExpUpdate(const engine::Any&) {
    float ratio = expRatio(User::exp_at_cur_level, User::level_up_need_exp);
    c_slider_exp->setValue(ratio);
    c_text_main_lvnumber->setText(levelLine(User::level, ratio));
}

void UserCommonInfoTopUITpl::_showMoney(const engine::Any&) {
    // The diamond label shows User::gold, while the coin label shows User::coin.
    c_text_main_diamond->setText(Tavrel::Num2StrUtil::fromNumber(User::gold, Tavrel::NumberFormatType::UNIT));
    c_text_main_coin->setText(Tavrel::Num2StrUtil::fromNumber(User::coin, Tavrel::NumberFormatType::UNIT));
}

// A face that loads no picture leaves the avatar switched off rather than showing the old one.
void UserCommonInfoTopUITpl::_onFaceChanged(const engine::Any&) {
    if (User::face.empty()) return;
    auto sprite = Utils::loadUserFace(User::face, 0);
    c_img_face->setSprite(sprite);
    c_img_face->setEnabled(static_cast<bool>(sprite));
}

// Frame 0 is drawn only when it replaces another frame; a first show with it keeps the template's frame.
void UserCommonInfoTopUITpl::_onFaceFrameChanged(const engine::Any&) {
    // The flag outlives hiding: frame 0 at first returns here, frame 5 is loaded and sets the
    // flag, and a later 0 is then loaded over 5.
    if (User::face_frame_id == 0 && !_frame_drawn) return;
    engine::Node* frame = c_image_face_frame->node();
    auto found = frame->getComponent<FaceBorder>();
    // The border component is added once and reused for later frames, so they don't stack up on
    // the node.
    FaceBorder* border = found ? found.get() : frame->addComponent<FaceBorder>();
    border->LoadBorder(User::face_frame_id);
    _frame_drawn = true;
}

void UserCommonInfoTopUITpl::_onFaceFrameDataUpdate(const engine::Any&) {
    c_image_face_frame_red_point->node()->setActive(FaceFrameManager::getInstance().RedPoint());
}

void UserCommonInfoTopUITpl::_OnClickButton_user_info() {
    postSound("btn_head");
    // The check prompts the player itself when the function is closed, so nothing more is shown
    // here.
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::PERSONAL_INFORMATION)) return;
    Tavrel::openScreen(CharacterInfoScreen{});
}

void UserCommonInfoTopUITpl::_OnClickButton_main_diamond() {
    postSound("btn_addition");
    LinkUtils::linkStart(LinkType::OPEN_GIFT_CENTER, "1");
}

void UserCommonInfoTopUITpl::_OnClickButton_main_coin() {
    postSound("btn_addition");
    Utils::ShowBuyCoinDialog();
}
