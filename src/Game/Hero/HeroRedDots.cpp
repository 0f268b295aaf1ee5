// The talent levels and the hero red dots of the hero store.

#include <algorithm>
#include <string>
#include <string_view>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroTalentConfig.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "HeroProtocol.pb.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"

using ServerShared::HeroTalent;

namespace {
// Must match the key the talent buttons' dot is known by, spelling included; the text is an
// identifier, so correcting it here alone would detach the dot.
constexpr const char* kTalentRedDot = "HEOR_ARCHIVE_PANEL_TALENT__BTN";
constexpr const char* kArchiveHeroRedDot = "HERO_ARCHIVE__HERO";
constexpr const char* kGemSlotRedDot = "HERO__GEM_SLOT";
constexpr HeroTalent kTalents[] = {HeroTalent::Common, HeroTalent::Warrior, HeroTalent::Archer, HeroTalent::Wizard};
// Indexed by the numeric value of a HeroTalent, so the order here has to follow that enum; a
// talent added to kTalents needs its name at the matching index.
constexpr const char* kTalentNames[] = {"None", "Common", "Warrior", "Archer", "Wizard"};
// These texts are the sub keys of the slot dots. Initialize registers a check under each and
// CheckShownHeroRedDots triggers the same ones, so both have to walk the same list.
constexpr const char* kArmorParts[] = {"1", "2", "4", "5", "8", "10"};
constexpr const char* kDressParts[] = {"TOU_SHI", "SHANG_ZHUANG", "XIA_ZHUANG", "TUI_SHI", "SHOU_SHI", "TE_SHU"};
constexpr const char* kFavorRedDot = "HeroUIScene(Clone)|Button_Favorabliity|ImageRP";
// Dots of the hero screen that light for the hero shown there: each is posted for every hero, with his config id
// as the reason. Auto equip's is one of them, so it lights only while the shown hero has a better piece waiting.
constexpr const char* kShownHeroDots[] = {
    "HeroUIScene(Clone)|PanelSkillUITpl|Button_awake|Image_red_point",
    Tavrel::RedDotNodes::HERO__ARMOR_AUTO_DRESS_ARMOR.data(),
    "HeroGodAwakeUIScene(Clone)|Button_god_awake|Image_red_point",
    "HeroUIScene(Clone)|PanelArmorUITpl|Image_red_point_relic",
    "HERO__TRAIN__VIRTUAL",
    kFavorRedDot,
};

// Whole-text match: reason "100" is not found in {"1001"}.
bool hasReason(const std::vector<std::string>& reasons, const std::string& reason) {
    for (const std::string& r : reasons)
        if (r == reason) return true;
    return false;
}
}  // namespace

// Creates an empty record on first use, so levels read as 0 before the server has sent any. The
// reference holds only until the next set_hero_talent, which replaces the object.
const ProtoMessage::MsgHeroTalentInfo& HeroProxy::hero_talent() {
    if (!_hero_talent) _hero_talent = std::make_shared<ProtoMessage::MsgHeroTalentInfo>();
    return *_hero_talent;
}

// Clamps a copy, so a level of -1 is stored as 0 and the caller's message stays untouched. The
// record is replaced before observers are told and the dots checked, because both may read the
// levels back through this store.
void HeroProxy::set_hero_talent(const ProtoMessage::MsgHeroTalentInfo& talent) {
    ProtoMessage::MsgHeroTalentInfo stored = talent;
    stored.set_common_level(std::max(0, stored.common_level()));
    stored.set_warrior_level(std::max(0, stored.warrior_level()));
    stored.set_archer_level(std::max(0, stored.archer_level()));
    stored.set_wizard_level(std::max(0, stored.wizard_level()));
    _hero_talent = std::make_shared<ProtoMessage::MsgHeroTalentInfo>(stored);
    Observer::getInstance().update(ObserverCode::HERO_TALENT_UPDATE, engine::Any(stored));
    CheckHeroTalentRedDot();
}

int32_t HeroProxy::GetHeroTalentLevel(HeroTalent talent) {
    const auto& t = hero_talent();
    switch (talent) {
        case HeroTalent::Common:
            return t.common_level();
        case HeroTalent::Warrior:
            return t.warrior_level();
        case HeroTalent::Archer:
            return t.archer_level();
        case HeroTalent::Wizard:
            return t.wizard_level();
        default:
            return 0;
    }
}

// The common talent caps the others: with common at 5, a warrior level of 4 may rise, but 5 may
// not until common reaches 6. Common itself has no such cap.
bool HeroProxy::IsCommonLevelEnough(HeroTalent talent) {
    return talent == HeroTalent::Common || GetHeroTalentLevel(talent) < GetHeroTalentLevel(HeroTalent::Common);
}

bool HeroProxy::TalentHasNextLevel(HeroTalent talent) {
    engine::Ptr<HeroTalentConfig> next;
    return HeroTalentConfigManager::getInstance().HasNextLevel(talent, GetHeroTalentLevel(talent), next);
}

bool HeroProxy::IsTalentCostEnough(HeroTalent talent, int32_t& current_count,
                                   engine::Ptr<HeroTalentConfig>& next_config,
                                   engine::Ptr<IGoodsConfig>& igoods_config) {
    // Both outputs are reset first so that a talent without a next level leaves no stale count or
    // goods row with the caller.
    current_count = 0;
    igoods_config = nullptr;
    if (!HeroTalentConfigManager::getInstance().HasNextLevel(talent, GetHeroTalentLevel(talent), next_config))
        return false;
    igoods_config = GoodsConfigManager::getInstance().getConfig(next_config->cost_id);
    current_count = GoodsManager::getInstance().getGoodsCount(next_config->cost_id);
    // Holding exactly the cost is enough: 20 held against a cost of 20 passes.
    return current_count >= next_config->cost_count;
}

// The first failing test decides the message, in the order common level, last level, cost. A
// talent that is level with common and also at its last level therefore reports the common level.
// On success lang_error is empty.
bool HeroProxy::IsHeroTalentCanLevelUp(HeroTalent talent, std::string& lang_error, bool check_cost) {
    lang_error.clear();
    if (!IsCommonLevelEnough(talent)) {
        lang_error = Lang::get("通用天赋等级不足");
        return false;
    }
    if (!TalentHasNextLevel(talent)) {
        lang_error = Lang::get("当前天赋已满级");
        return false;
    }
    // Without check_cost, true means only that the levels allow the step; the goods may still be
    // short.
    if (!check_cost) return true;
    int32_t held = 0;
    engine::Ptr<HeroTalentConfig> next;
    engine::Ptr<IGoodsConfig> goods;
    if (IsTalentCostEnough(talent, held, next, goods)) return true;
    // The goods row can be null here, in which case the message is built with an empty name.
    lang_error = Lang::format("GOODS_NOT_ENOUGH", goods ? goods->name() : std::string());
    return false;
}

void HeroProxy::CheckHeroTalentRedDot() {
    auto& dots = Tavrel::RedDotManager::getInstance();
    for (HeroTalent talent : kTalents) {
        std::string ignored;
        // The result is posted when false as well, so a dot lit earlier goes out once the goods
        // are spent or the last level is reached.
        const bool can = IsHeroTalentCanLevelUp(talent, ignored, true) &&
                         Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_TALENT));
        dots.postEvent(kTalentRedDot, can, kTalentNames[static_cast<int>(talent)], "");
    }
}

// The checks read getShowHero() while they run, so the new hero has to be in place before this is
// called. A dot registered with the `shown` check in Initialize needs its trigger here too, under
// the same type and sub key.
void HeroProxy::CheckShownHeroRedDots() {
    auto& dots = Tavrel::RedDotManager::getInstance();
    // The favor dot is compared by text, not by pointer, and held back to be triggered last.
    for (const char* type : kShownHeroDots)
        if (std::string_view(type) != kFavorRedDot) dots.TriggerCustomStateCheck(type, "");
    for (const char* part : kArmorParts) dots.TriggerCustomStateCheck("HERO__ARMOR_SLOT", part);
    for (const char* part : kDressParts) dots.TriggerCustomStateCheck("HERO__DRESS_SLOT", part);
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Slots count from 1 and include the maximum: a maximum of 4 gives "1" to "4", the same keys
    // Initialize registers.
    for (int32_t i = 1; i <= global.GEM_SLOT_COUNT_MAX; ++i)
        dots.TriggerCustomStateCheck(kGemSlotRedDot, std::to_string(i));
    for (int32_t i = 1; i <= global.SPECIAL_ARMOR_DRESS_MAX; ++i)
        dots.TriggerCustomStateCheck("HERO__SPECIAL_ARMOR_SLOT", std::to_string(i));
    dots.TriggerCustomStateCheck(kFavorRedDot, "");
}

void HeroProxy::Initialize() {
    auto& dots = Tavrel::RedDotManager::getInstance();
    // Under the empty sub key this check never lights the dot; only the checks per hero below can.
    dots.SetCustomStateCheck(kArchiveHeroRedDot, "", [](const auto&, const auto&, const auto&) { return false; });
    // One check per table row, keyed by the config id: the dot of hero 1001 lights when "1001" is
    // among the reasons. The hero table must be loaded by now, since later rows would get no
    // check.
    for (const auto& [cid, row] : HeroConfig::ConfigMap())
        dots.SetCustomStateCheck(kArchiveHeroRedDot, std::to_string(cid),
                                 [](const std::string&, const std::string& sub, const std::vector<std::string>& r) {
                                     return hasReason(r, sub);
                                 });
    // Looks the hero up on each run, so one check serves whichever hero is on display. With
    // reasons {"1001", "1002"} it lights for hero 1002 and stays dark for 1003, or when no hero is
    // shown.
    auto shown = [](const std::string&, const std::string&, const std::vector<std::string>& reasons) {
        HeroRef hero = HeroProxy::getInstance().getShowHero();
        return hero && hasReason(reasons, std::to_string(hero->cid));
    };
    for (const char* part : kArmorParts) dots.SetCustomStateCheck("HERO__ARMOR_SLOT", part, shown);
    for (const char* part : kDressParts) dots.SetCustomStateCheck("HERO__DRESS_SLOT", part, shown);
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    for (int32_t i = 1; i <= global.SPECIAL_ARMOR_DRESS_MAX; ++i)
        dots.SetCustomStateCheck("HERO__SPECIAL_ARMOR_SLOT", std::to_string(i), shown);
    for (int32_t i = 1; i <= global.GEM_SLOT_COUNT_MAX; ++i)
        dots.SetCustomStateCheck(kGemSlotRedDot, std::to_string(i), shown);
    for (const char* type : kShownHeroDots) dots.SetCustomStateCheck(type, "", shown);

    // Gaining or spending goods changes which talents can be paid for; changes of the levels
    // themselves are covered by set_hero_talent.
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, [this](const engine::Any&) { CheckHeroTalentRedDot(); }});
}
