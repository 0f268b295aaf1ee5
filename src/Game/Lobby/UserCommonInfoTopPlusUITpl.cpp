/*
 * Drives the lobby's shared top bar: a left column and a right group of buttons that both fold,
 * the battle value, and the taps that open feature screens. OnAwake builds the button lists once;
 * later changes set a flag in them or a fold state and then redraw from both. A left entry shows
 * when it is wanted and either the column is open or its slot is among the first kShownWhenFolded.
 * A single instance moves from slot to slot, so it has to leave a page before that page is
 * destroyed.
 */
#include "Game/Lobby/UserCommonInfoTopPlusUITpl.h"

#include <algorithm>

#include "Game/Activity/SignInUIDialog.h"
#include "Game/Common/GateUtils.h"
#include "Game/Friend/FriendsUIDialog.h"
#include "Game/GiftPack/FirstChargeUIDialog.h"
#include "Game/GiftPack/GiftPackUIScene.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Holiday/ActivityHolidayUIScene.h"
#include "Game/Item/BagUIDialog.h"
#include "Game/LifeActivity/SevenDayUIDialog.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Lobby/FunctionProxy.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/Lobby/MainIconConfig.h"
#include "Game/Lobby/UserCommonInfoTopUITpl.h"
#include "Game/Mail/MailUIDialog.h"
#include "Game/Rank/RankUIScene.h"
#include "Game/Shop/ShopUIScene.h"
#include "Game/Task/TaskUIDialog.h"
#include "Game/TimedEvent/EventUIScene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/HiddenLayer.h"
#include "framework/net/LogService.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"
#include "update/VersionProxy.h"

namespace {
const Tavrel::ScreenClass<UserCommonInfoTopPlusUITpl> kTopBar{"Main/TopInfo/UserCommonInfoTopPlusUITpl"};
// The comma expression runs AddCacheUI during static initialisation; the true is there only to
// give the constant a value.
const bool kCached = (Tavrel::UIManager::instance().AddCacheUI<UserCommonInfoTopPlusUITpl>(), true);

constexpr const char* kRedPoint = "ImageRP";
constexpr float kFightIconStep = 15;
constexpr float kFightIconStart = 20;

// Looks at direct children only and returns the first match; a null widget, or one without a dot,
// gives null.
engine::Node* redPointOf(engine::Node* widget) {
    if (!widget) return nullptr;
    for (std::size_t i = 0; i < widget->childCount(); ++i)
        if (widget->child(i)->name() == kRedPoint) return widget->child(i);
    return nullptr;
}

bool redPointVisible(engine::Node* widget) {
    engine::Node* dot = redPointOf(widget);
    // Reads the dot's own flag, not whether it can be seen, so a dot on a button hidden by folding
    // still counts. _RefreshLeftDownRed depends on that.
    return dot && dot->activeSelf();
}

void setRedPointVisible(engine::Node* widget, bool visible) {
    if (engine::Node* dot = redPointOf(widget)) dot->setActive(visible);
}

// Every button below a node, at any depth, in child order.
void collectButtons(engine::Node* at, std::vector<engine::Node*>& out) {
    for (std::size_t i = 0; i < at->childCount(); ++i) {
        engine::Node* child = at->child(i);
        if (child->getComponent<engine::Button>()) out.push_back(child);
        // The search goes on below a button too, so a button nested in another is listed right
        // after it.
        collectButtons(child, out);
    }
}
}  // namespace

UserCommonInfoTopPlusUITpl* UserCommonInfoTopPlusUITpl::Instance() {
    auto& ui = Tavrel::UIManager::instance();
    // Asking first means GetUI is reached only for a loaded bar. Callers get null before that,
    // while Load brings the bar in.
    if (!ui.isLoaded(Tavrel::screenClassName<UserCommonInfoTopPlusUITpl>())) return nullptr;
    return ui.GetUI<UserCommonInfoTopPlusUITpl>();
}

UserCommonInfoTopPlusUITpl* UserCommonInfoTopPlusUITpl::Load() {
    return Tavrel::UIManager::instance().LoadUI<UserCommonInfoTopPlusUITpl>();
}

void UserCommonInfoTopPlusUITpl::OnAwake() {
    UserCommonInfoTopPlusUITplGen::OnAwake();
    if (c_usercommoninfotopuitpl) {
        engine::Node* strip = c_usercommoninfotopuitpl->node();
        // Reuses the strip's component if the layout already carries one and adds it otherwise.
        // Without a strip _user_info is not set here, which is why the icon getters test it.
        auto found = strip->getComponent<UserCommonInfoTopUITpl>();
        _user_info = found ? found.get() : strip->addComponent<UserCommonInfoTopUITpl>();
    }
    engine::Node* left = c_left_buttons->node();
    // Each direct child starts as wanted, even one that is inactive in the layout.
    for (std::size_t i = 0; i < left->childCount(); ++i) _left_buttons.emplace_back(left->child(i), true);
    // The table decides the column's order. A row that names no child is skipped, and a child that
    // no row names stays out of the sort list, so _RefreshPosition neither places nor hides it.
    for (const auto& [id, row] : MainIconSortConfig::ConfigMap()) {
        for (std::size_t i = 0; i < left->childCount(); ++i) {
            if (left->child(i)->name() != row->icon_name) continue;
            _left_button_sort_list.emplace_back(left->child(i));
            break;
        }
    }
    std::vector<engine::Node*> right;
    collectButtons(c_right_buttons->node(), right);
    // Only buttons active in the layout are taken, so unfolding never turns on one that was
    // switched off there. This has to run before the first _ShowRightIconActive, because folding
    // deactivates the buttons and they would then be missed.
    for (engine::Node* button : right)
        if (button->activeSelf()) _right_buttons.emplace_back(button, true);
    if (VersionProxy::Instance().IsReview()) {
        for (auto& [button, allowed] : _right_buttons) {
            if (button.get() != c_button_rank->node()) continue;
            // Clearing the flag is what lasts: hiding the node alone would be undone by the next
            // unfolding.
            allowed = false;
            button->setActive(false);
        }
        // Has to follow the filling of _left_buttons, since it changes only entries it finds
        // there.
        SetLeftButtonWanted(c_button_main_shouchong->node(), false);
    }
    setRedPointVisible(c_button_main_shop->node(), true);
    Tavrel::UIManager::instance().addBeforeUIDestroyed({this, &UserCommonInfoTopPlusUITpl::_beforeUIDestroyed});
}

void UserCommonInfoTopPlusUITpl::OnDestroyed() {
    // Undoes the registration made in OnAwake, so the manager is not left calling a bar that is
    // gone.
    Tavrel::UIManager::instance().removeBeforeUIDestroyed({this, &UserCommonInfoTopPlusUITpl::_beforeUIDestroyed});
    UserCommonInfoTopPlusUITplGen::OnDestroyed();
}

// The fold states live in the bar and only the arrow taps change them, so it comes back as the
// player left it, on whichever page it is docked.
void UserCommonInfoTopPlusUITpl::OnShow() {
    UserCommonInfoTopPlusUITplGen::OnShow();
    _updateFightValue();
    _ShowRightIconActive();
    _ShowLeftFoderButton();
    _RefreshPosition();
}

void UserCommonInfoTopPlusUITpl::_beforeUIDestroyed(Tavrel::UITemplate* ui) {
    if (!ui || ui == this) return;
    // Walks up from the bar's slot to see whether the page about to be destroyed contains it. If
    // so, the bar is parked in the hidden layer, as it would otherwise go down with the page's
    // nodes. For any other page the walk ends at the root and nothing changes.
    for (engine::Node* at = node()->parent(); at; at = at->parent()) {
        if (at != ui->node()) continue;
        Tavrel::HiddenLayer::park(node());
        SetVisible(false);
        return;
    }
}

engine::Image* UserCommonInfoTopPlusUITpl::GetCoinIcon() const {
    return _user_info ? _user_info->GetCoinIcon() : nullptr;
}

engine::Image* UserCommonInfoTopPlusUITpl::GetAvatar() const {
    return _user_info ? _user_info->GetAvatar() : nullptr;
}

void UserCommonInfoTopPlusUITpl::Show(engine::Node* slot) {
    // A node has one parent, so docking here also takes the bar out of its previous slot.
    node()->setParent(slot, false);
    SetVisible(true);
}

// Tells whether the entry belongs in the column, not whether it can be seen: a folded entry is
// inactive but still wanted. A node that is not listed counts as unwanted.
bool UserCommonInfoTopPlusUITpl::IsLeftButtonWanted(engine::Node* entry) const {
    for (const auto& [button, wanted] : _left_buttons)
        if (button.get() == entry) return wanted;
    return false;
}

void UserCommonInfoTopPlusUITpl::SetLeftButtonWanted(engine::Node* entry, bool wanted) {
    for (auto& [button, flag] : _left_buttons)
        if (button.get() == entry) flag = wanted;
    _ShowLeftFoderButton();
    _RefreshPosition();
}

void UserCommonInfoTopPlusUITpl::_ShowLeftFoderButton() {
    bool review = VersionProxy::Instance().IsReview();
    // Outside review exactly one of the two arrows shows; in review neither does, so the fold
    // state cannot be changed by a tap.
    c_button_left_down->node()->setActive(!review && !_is_left_button_folder_open);
    c_button_left_up->node()->setActive(!review && _is_left_button_folder_open);
}

void UserCommonInfoTopPlusUITpl::_RefreshPosition() {
    // Slots count from 1 and only wanted entries use one up, so the column closes its gaps: with
    // A, B and C in order and B unwanted, A takes slot 1 and C slot 2.
    int slot = 1;
    for (const auto& entry : _left_button_sort_list) {
        if (!entry) continue;
        if (!IsLeftButtonWanted(entry.get())) {
            entry->setActive(false);
            continue;
        }
        // A slot without a table row leaves the entry where it was, but the entry still uses up
        // the slot.
        if (auto position = MainIconPositionConfig::Get(slot))
            entry->setAnchoredPosition({float(position->icon_position_x), float(position->icon_position_y)});
        entry->setActive(slot <= kShownWhenFolded || _is_left_button_folder_open);
        ++slot;
    }
}

// Counts wanted entries just as _RefreshPosition numbers its slots, so the arrow's dot speaks only
// for entries that folding hides. With a limit of 4, a dot on the fourth entry is ignored and one
// on the fifth lights the arrow.
void UserCommonInfoTopPlusUITpl::_RefreshLeftDownRed() {
    int wanted = 0;
    bool red = false;
    for (const auto& entry : _left_button_sort_list) {
        if (!entry || !IsLeftButtonWanted(entry.get())) continue;
        // The count must stay on the left of the &&, so that it advances for entries without a dot
        // too.
        if (++wanted > kShownWhenFolded && redPointVisible(entry.get())) red = true;
    }
    setRedPointVisible(c_button_left_down->node(), red);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_left_down() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_left_down();
    _is_left_button_folder_open = true;
    _ShowLeftFoderButton();
    _RefreshPosition();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_left_up() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_left_up();
    _is_left_button_folder_open = false;
    // Worked out at the moment of folding, when the down arrow starts to stand in for the entries
    // it hides.
    _RefreshLeftDownRed();
    _ShowLeftFoderButton();
    _RefreshPosition();
}

void UserCommonInfoTopPlusUITpl::_ShowRightIconActive() {
    c_button_right_down->node()->setActive(!_is_right_icon_open);
    c_button_right_up->node()->setActive(_is_right_icon_open);
    // Unlike the left column, folding hides the whole group; unfolding brings back only the
    // allowed buttons.
    for (const auto& [button, allowed] : _right_buttons)
        if (button) button->setActive(_is_right_icon_open && allowed);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_right_down() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_right_down();
    _is_right_icon_open = true;
    _ShowRightIconActive();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_right_up() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_right_up();
    _is_right_icon_open = false;
    _ShowRightIconActive();
}

void UserCommonInfoTopPlusUITpl::_updateFightValue() {
    std::string text = std::to_string(HeroProxy::getInstance().getFightValueInBattle());
    c_text_fight_value->setText(text);
    // Moves the icon along with the length of the number, digits being counted and not measured:
    // "123456" has 6, so x is 15 * 6 + 20 = 110.
    c_image_fight_value->node()->setAnchoredPosition({kFightIconStep * float(text.size()) + kFightIconStart, 0});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_rank() {
    postSound("btn_modular");
    // The level gate goes first, so a player who fails both gets only the level prompt.
    if (!LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID::RANK)) return;
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::RANK)) return;
    GameSDKManager::getInstance().ReportGameEvent("custom_active", "open_rank", "1");
    RankUIScene::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_friend() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::FRIEND)) return;
    GameSDKManager::getInstance().ReportGameEvent("custom_social", "open_friend", "1");
    FriendsUIDialog::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_task() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::TASK)) return;
    Tavrel::LogService::LogButtonClick("main_task");
    TaskUIDialog::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_bag() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::BAG)) return;
    BagUIDialog::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_mail() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::MAIL)) return;
    MailUIDialog::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_shop() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::SHOP)) return;
    Tavrel::LogService::LogButtonClick("main_shop");
    ShopUIScene::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_fight_value() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_fight_value();
}

// Has no gate on the tap; in review OnAwake marks the entry unwanted, which keeps it out of the
// column.
void UserCommonInfoTopPlusUITpl::_OnClickButton_main_shouchong() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_shouchong();
    FirstChargeUIDialog::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_sign_in() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_sign_in();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_SIGN_IN)) return;
    SignInUIDialog::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_sevenday() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_sevenday();
    SevenDayUIDialog::Open();
}

// This entry, zhaohuan and hot open the same EventUIScene with no argument to tell them apart; of
// the three, only hot checks a function gate first.
void UserCommonInfoTopPlusUITpl::_OnClickButton_main_god() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_god();
    EventUIScene::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_zhaohuan() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_zhaohuan();
    EventUIScene::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_hot() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_hot();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::HOT_ACTIVITY)) return;
    EventUIScene::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_holiday() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_holiday();
    // The check shows its own prompt, so a refused tap just returns.
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::ACTIVITY_HOLIDAY)) return;
    ActivityHolidayUIScene::Open();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_gift() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_gift();
    GiftPackUIScene::Open();
}
