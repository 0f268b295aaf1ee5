/*
 * Turns the player's VIP exp into a level and draws the dialog and its bonus cell from it. That
 * level sets the progress panel, the range of pages and the state of the claim button.
 * privilegeVipLevel holds the page, with -1 for not chosen yet; refreshPrivilegePanel then picks
 * one and hands the page's award to the cell. The cell keeps the last award and level, so exp and
 * bonus changes can redraw it without the dialog. A claim goes out through VipGiftLink, and a
 * scheduled refresh picks the page anew a moment later.
 */
#include "Game/GiftPack/ui/VIPUIDialog.h"

#include <algorithm>
#include <map>
#include "Game/GiftPack/GiftPackScreens.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/GiftPack/ui/PackageCenterUIScene.h"
#include "Game/GiftPack/ui/VipGiftLink.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/ClickTipsIcon.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "update/VersionProxy.h"

namespace {
using WidgetRefs::setText;
using WidgetRefs::show;
const Tavrel::ScreenClass<VIPUIDialog> kVip{VIPUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<VipScreen> kVipScreen{[](const VipScreen&) { VIPUIDialog::Open(); }};

constexpr float kMaskAlpha = 0.5f;
constexpr float kClaimRefreshSeconds = 0.3f;

// Falls back to level 0 when no config row matches the exp, so callers need no null check.
int32_t currentLevel() {
    auto row = VipConfigManager::getInstance().getConfigByExp(User::vip_exp);
    return row ? row->level : 0;
}

// A privilege's format text with its one argument in place of "{0}".
std::string fillFirst(std::string format, const std::string& arg) {
    // The search resumes behind the inserted text, so an argument that itself contains "{0}" is
    // not expanded again and the loop ends. With "5", the format "{0} of {0}" becomes "5 of 5".
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

// Level 3 gives 8. Levels outside 0 to 31 give 0, since a shift that far is undefined for 32 bits;
// their bonus then tests as unclaimed.
uint32_t levelBit(int32_t level) { return level >= 0 && level < 32 ? (1u << level) : 0u; }

// The one owner of the claim's delayed page refresh, which outlives the dialog's showing.
struct ClaimRefresh : engine::Object {
    // The scheduler gets this static object rather than a widget as its target, so the pending
    // call holds no pointer to a dialog that may be gone by then.
    static ClaimRefresh& instance() {
        static ClaimRefresh refresh;
        return refresh;
    }
    void run() {
        auto* dialog = Tavrel::UIManager::instance().GetUI<VIPUIDialog>();
        if (!dialog) return;
        // Forgetting the page forces a new choice: at level 5, once bonuses 1 to 3 are marked
        // claimed, the dialog moves on to page 4.
        dialog->privilegeVipLevel = -1;
        dialog->refreshPrivilegePanel(true);
    }
};
}  // namespace

// ---- bonus preview ----

void VipBonusPreviewUITpl::OnAwake() {
    VipBonusPreviewUITplGen::OnAwake();
    // Slots and _icons run in parallel, so both must keep the same length and order.
    const engine::Ref<Tavrel::UIBinder>* slots[] = {&c_uithinguitpl1, &c_uithinguitpl2, &c_uithinguitpl3};
    for (std::size_t i = 0; i < _icons.size(); ++i) _icons[i] = attachClickTips(*slots[i]);
}

void VipBonusPreviewUITpl::OnShow() {
    VipBonusPreviewUITplGen::OnShow();
    User::observer.attach(User::OBSERVER_VIP_EXP_CHANGE, {this, &VipBonusPreviewUITpl::RefreshInfo}, true);
    // Listening starts before the reload, so the change it brings finds this cell. OnHide must
    // remove the same object and method pairs.
    VipGiftLink::addBonusChange({this, &VipBonusPreviewUITpl::refresh});
    VipGiftLink::reloadBonus();
}

void VipBonusPreviewUITpl::OnHide() {
    VipBonusPreviewUITplGen::OnHide();
    User::observer.detach(User::OBSERVER_VIP_EXP_CHANGE, {this, &VipBonusPreviewUITpl::RefreshInfo});
    VipGiftLink::removeBonusChange({this, &VipBonusPreviewUITpl::refresh});
}

void VipBonusPreviewUITpl::OnDestroyed() {
    // With both fields cleared, a later RefreshInfo does nothing.
    _award.reset();
    _level = -1;
    VipBonusPreviewUITplGen::OnDestroyed();
}

void VipBonusPreviewUITpl::RefreshInfo(const engine::Any&) {
    if (_award && _level != -1) ShowBonusConfig(_award, _level);
}

void VipBonusPreviewUITpl::HideThing() {
    for (auto& icon : _icons)
        if (icon) icon->node()->setActive(false);
}

void VipBonusPreviewUITpl::HideBtn() {
    show(c_button_receive, false);
    show(c_button_received, false);
    show(c_button_unlock, false);
}

// Stores the page first, because updateStatus and the claim click read _level later. An empty
// award still draws the title and buttons, just without items.
void VipBonusPreviewUITpl::ShowBonusConfig(const std::optional<std::string>& award, int32_t level) {
    if (!award) return;
    _award = award;
    _level = level;
    HideThing();
    if (!award->empty()) {
        std::vector<std::string> parts = Tavrel::splitText(*award, '|');
        // Items beyond the third are dropped. An icon stays hidden when its part is absent or
        // yields no thing.
        for (std::size_t i = 0; i < _icons.size() && i < parts.size(); ++i) {
            ThingPtr thing = ThingFactory::create(parts[i]);
            if (!_icons[i] || !thing) continue;
            _icons[i]->node()->setActive(true);
            _icons[i]->showThing(thing, false, false, false, false, true);
        }
    }
    setText(c_text_vip_level, Lang::format("EVERY_DAY_TEQUAN", level));
    HideBtn();
    int32_t current = currentLevel();
    auto state = VipGiftLink::bonusState();
    // Without a bonus state no bit is set, so a level already reached shows as claimable.
    uint32_t mask = state ? state->vip_level_getted : 0;
    if (level < current) {
        updateStatus(mask);
    } else if (level == current) {
        // The current level's bit stays set from earlier days, so the claim time decides as well:
        // a claim made yesterday leaves the button claimable, one made today does not.
        bool claimed_today =
            (mask & levelBit(level)) != 0 && state && state->get_award_timestamp >= Tavrel::TimeUtil::getTimeOfToday();
        _Set_Btn_Visible(!claimed_today);
    } else if (level <= VipConfigManager::getInstance().level_max()) {
        show(c_button_unlock, true);
    }
}

// For levels below the current one the bit alone decides, whatever the day of the claim.
void VipBonusPreviewUITpl::updateStatus(uint32_t bonus_mask) {
    bool claimed = (bonus_mask & levelBit(_level)) != 0;
    show(c_button_receive, !claimed);
    show(c_red_dot, !claimed);
    show(c_button_received, claimed);
}

void VipBonusPreviewUITpl::_Set_Btn_Visible(bool claimable) {
    show(c_red_dot, claimable);
    show(c_button_receive, claimable);
    show(c_button_received, !claimable);
}

void VipBonusPreviewUITpl::_OnClickButton_receive() {
    VipBonusPreviewUITplGen::_OnClickButton_receive();
    VipGiftLink::claimBonus(_level);
    // The click changes no button itself. The page is picked again after the delay, by when the
    // new claim state may have arrived.
    Tavrel::Global::Instance()->registerScheduleOnce(kClaimRefreshSeconds,
                                                     {&ClaimRefresh::instance(), &ClaimRefresh::run});
}

// ---- dialog ----

void VIPUIDialog::Open(const std::string&) {
    Tavrel::PopUpOptions options;
    options.mask_alpha = kMaskAlpha;
    options.click_mask_close = false;
    Tavrel::PopUpManager::instance().AddPopUp<VIPUIDialog>(options);
}

VipConfigManager& VIPUIDialog::vipConfigMgr() { return VipConfigManager::getInstance(); }

void VIPUIDialog::OnAwake() {
    VIPUIDialogGen::OnAwake();
    if (c_vipbonuspreviewuitpl)
        _bonus = Tavrel::SceneObjectEx::AddComponentIfNeeded<VipBonusPreviewUITpl>(c_vipbonuspreviewuitpl->node());
    bool review = VersionProxy::Instance().IsReview();
    show(c_image_bg, !review);
    show(c_image_sh, review);
}

void VIPUIDialog::OnShowDialog(const engine::Any& param) {
    VIPUIDialogGen::OnShowDialog(param);
    // Exp changes redraw only the level panel here; the bonus cell listens for itself, and the
    // chosen page stays put.
    User::observer.attach(User::OBSERVER_VIP_EXP_CHANGE, {this, &VIPUIDialog::refreshVipInfoPanel}, false);
    refreshVipInfoPanel();
    refreshPrivilegePanel(true);
}

void VIPUIDialog::OnHideDialog() {
    User::observer.detach(User::OBSERVER_VIP_EXP_CHANGE, {this, &VIPUIDialog::refreshVipInfoPanel});
    VIPUIDialogGen::OnHideDialog();
}

void VIPUIDialog::refreshVipInfoPanel(const engine::Any&) {
    auto& vips = vipConfigMgr();
    auto current = vips.getConfigByExp(User::vip_exp);
    int32_t level = current ? current->level : 0;
    auto next = vips.getNextLevelConfig(level);
    setText(c_text_vip_from_lv, std::to_string(level));
    // At the last level there is no next row, so the progress parts hide and nothing below is
    // computed.
    show(c_panel_vip_lv_progress, next != nullptr);
    show(c_panel_privilege_content_1, next != nullptr);
    if (!next || !current) return;
    // Both numbers count from the current level's threshold. With thresholds 100 and 300 and 150
    // exp, the text is "50/200", the slider 0.25 and the remainder 150.
    int64_t need = static_cast<int64_t>(next->vip_exp) - current->vip_exp;
    int64_t have = static_cast<int64_t>(User::vip_exp) - current->vip_exp;
    setText(c_text_vip_lv_progress, std::to_string(have) + "/" + std::to_string(need));
    if (c_slider_vip_lv_progress) {
        c_slider_vip_lv_progress->setRange(0, 1);
        // Equal thresholds would divide by zero, so the bar then shows full.
        c_slider_vip_lv_progress->setValueWithoutNotify(need > 0 ? static_cast<float>(have) / need : 1.f);
    }
    setText(c_text_privilege_content_1, Lang::get("CHARGE_VIP_LV_TIPS_TWO", {"{num}", std::to_string(need - have),
                                                                             "{viplv}", std::to_string(next->level)}));
}

// Bits 1 to 3 set give 4. Bit 0 is not looked at, and the result may lie above the player's level,
// so the caller must compare.
int32_t VIPUIDialog::HaveNotReceiveBonusVipLevel() {
    auto state = VipGiftLink::bonusState();
    if (!state) return 0;
    for (int32_t level = 1; level <= kPageTop; ++level)
        if ((state->vip_level_getted & levelBit(level)) == 0) return level;
    return 0;
}

// `units` holds entries such as "key:label0:label1" parted by "|", and `contents` one format per
// position. A value picks the label at its own index, or is printed as a number when its key has
// no labels.
std::string VIPUIDialog::privilegeLines(const VipConfig& row, const std::string& units, const std::string& contents) {
    std::map<std::string, std::vector<std::string>> labels;
    for (const std::string& unit : Tavrel::splitText(units, '|')) {
        if (unit.empty()) continue;
        std::vector<std::string> pieces = Tavrel::splitText(unit, ':');
        labels[pieces[0]] = std::vector<std::string>(pieces.begin() + 1, pieces.end());
    }
    std::vector<std::string> formats = Tavrel::splitText(contents, '|');
    // The order must match the formats in `contents`. Skipped entries still use up their position,
    // so removing one would shift the later texts.
    const std::pair<const char*, int32_t> entries[kPositions] = {
        {"fast_fight_buy_count", row.fast_fight_buy_count},
        {"gold_coin_buy_count", row.gold_coin_buy_count},
        {"shop_mys_adv_item_count", row.shop_mys_adv_item_count},
        {"hero_adventure_count", row.hero_adventure_count},
        {"skip_battle", row.skip_battle},
        {"world_guild_boss_auto_join", row.guild_dungeon_battle_count},
        {"sky_stone_buy_count", row.sky_stone_buy_count},
        {"trial_count", row.trial_count},
        {"daily_dungeon_buy_count_arr", 0},  // an array: it keeps its place and gives no line
        {"world_boss_num", row.world_boss_count},
        {"warcraft_city_num", row.warcraft_city_num},
    };
    std::string lines;
    for (int position = 0; position < kPositions; ++position) {
        auto [key, value] = entries[position];
        if (value <= 0 || static_cast<std::size_t>(position) >= formats.size()) continue;
        auto found = labels.find(key);
        std::string shown;
        if (found != labels.end() && !found->second.empty()) {
            // With two labels, value 1 shows the second and value 2 gives no line.
            if (static_cast<std::size_t>(value) >= found->second.size()) continue;
            shown = found->second[static_cast<std::size_t>(value)];
        } else {
            shown = std::to_string(value);
        }
        lines += fillFirst(formats[static_cast<std::size_t>(position)], "<color=#00FF00>" + shown + "</color>");
        lines += "\n";
    }
    return lines;
}

void VIPUIDialog::refreshPrivilegePanel(bool on_show) {
    auto& vips = vipConfigMgr();
    int32_t current = currentLevel();
    if (privilegeVipLevel < 0) {
        privilegeVipLevel = current;
        if (on_show) {
            int32_t unclaimed = HaveNotReceiveBonusVipLevel();
            // An unclaimed level wins only when the player has reached it. At level 5 with 1 and 2
            // claimed, page 3 opens; with 1 to 5 claimed the search returns 6 and page 5 stays.
            if (unclaimed != 0 && unclaimed <= privilegeVipLevel) privilegeVipLevel = unclaimed;
        }
    }
    int32_t page = privilegeVipLevel;
    // At level 12 the last page is 15. With a table up to 18, level 15 reaches page 16, and at
    // level 18 the cap below turns 19 back into 18.
    int32_t top = (current >= kPageTop && current <= vips.level_max()) ? current + 1 : kPageTop;
    top = std::min(top, vips.level_max());
    show(c_button_privilege_prev, page > 0);
    show(c_button_privilege_next, page < top);
    setText(c_text_privilege_title, Lang::get("VIP_PRIVILEGE_TITLE", {"{viplv}", std::to_string(page)}));
    if (auto row = VipConfig::Get(page))
        setText(c_text_privilege_content_2,
                privilegeLines(*row, Lang::get("VIP_PRIVILEGE_UNIT"), Lang::get("VIP_PRIVILEGE_CONTENT")));
    std::optional<std::string> award = VipGiftLink::bonusAward(page);
    if (_bonus) {
        _bonus->node()->setActive(award.has_value());
        if (award) _bonus->ShowBonusConfig(award, page);
    }
    if (c_giftvippackageitemuitpl) VipGiftLink::showPackage(c_giftvippackageitemuitpl->node(), page);
}

void VIPUIDialog::_OnClickButton_privilege_prev() {
    VIPUIDialogGen::_OnClickButton_privilege_prev();
    // No range check happens here; the refresh keeps the page in range by hiding this button at
    // page 0 and the next button at the last page.
    --privilegeVipLevel;
    refreshPrivilegePanel(false);
}

void VIPUIDialog::_OnClickButton_privilege_next() {
    VIPUIDialogGen::_OnClickButton_privilege_next();
    ++privilegeVipLevel;
    refreshPrivilegePanel(false);
}

void VIPUIDialog::_OnClickButton_Chongzhi() {
    VIPUIDialogGen::_OnClickButton_Chongzhi();
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    PackageCenterUIScene::Open("1");
}

void VIPUIDialog::_OnClickButton_close() {
    VIPUIDialogGen::_OnClickButton_close();
    // Resets the page so that the next showing chooses one afresh.
    privilegeVipLevel = -1;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
