/*
 * Works out which parts of each hero have a better unworn armor and turns that into red dots. A
 * change to armor, hero or user data leads to Handle, which recomputes the whole table from
 * ArmorProxy and then calls CheckRedDot to post the dots. The has-better queries read only the
 * stored table, while the illusion check looks at the worn piece and the stones afresh each time.
 */
#include "Game/Armor/ArmorRedDotManager.h"

#include <algorithm>

#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ObserverCode.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "protocol/ServerShared.h"

namespace {
using ServerShared::ArmorPartType;
constexpr ArmorPartType kParts[] = {ArmorPartType::ZHU_WU, ArmorPartType::TOU_KUI, ArmorPartType::XIONG_JIA,
                                    ArmorPartType::JIE_ZI, ArmorPartType::YAO_DAI, ArmorPartType::XIE_ZI};
constexpr const char* kIllusionFunction = "armor_illusion";

const bool kStartup =
    LoginStartup::add("ArmorRedDotManager.Initialize", [] { ArmorRedDotManager::getInstance().Initialize(); });
// Posts dots from whatever table exists. If Handle has not run yet, only the illusion check can
// light a slot.
const bool kHeroDataStep =
    LoginStartup::add("ArmorRedDotManager.CheckRedDot", [] { ArmorRedDotManager::getInstance().CheckRedDot(); });

}  // namespace

void ArmorRedDotManager::Initialize() {
    // A second call would otherwise attach the listeners again.
    if (_init) return;
    _init = true;
    ArmorProxy::getInstance().observer.attach(ArmorConst::OBSERVER_ARMOR_CHANGE, {this, &ArmorRedDotManager::onChange},
                                              false);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &ArmorRedDotManager::onChange}, false);
    User::observer.attach(User::OBSERVER_DATA_INIT, {this, &ArmorRedDotManager::onChange}, false);
}

// Builds the new table aside and moves it in when complete, so no query sees it half filled. The
// comparison also updates recommend scores and list order inside ArmorProxy.
void ArmorRedDotManager::Handle() {
    auto& store = ArmorProxy::getInstance();
    engine::OrderedMap<std::string, std::vector<int32_t>> better;
    for (const auto& hero : HeroProxy::getInstance().getHeroList()) {
        if (!hero) continue;
        // Gives every hero an entry, with an empty list if nothing better exists.
        auto& parts = better[hero->hid];
        for (ArmorPartType type : kParts) {
            const auto part = static_cast<int32_t>(type);
            if (store.GetBetterUndressedArmor(hero->hid, part, hero->job)) parts.push_back(part);
        }
    }
    _more_powerful_undressed_armor_dic = std::move(better);
    CheckRedDot();
}

bool ArmorRedDotManager::IfHasMorePowerfulUndressArmor(const std::string& hero_id) const {
    if (!_more_powerful_undressed_armor_dic) return false;
    const auto* parts = _more_powerful_undressed_armor_dic->find(hero_id);
    return parts && !parts->empty();
}

bool ArmorRedDotManager::IfHasMorePowerfulUndressArmor(const std::string& hero_id, int32_t part) const {
    if (!_more_powerful_undressed_armor_dic) return false;
    const auto* parts = _more_powerful_undressed_armor_dic->find(hero_id);
    return parts && std::find(parts->begin(), parts->end(), part) != parts->end();
}

// Needs the feature to be open, a worn piece, and a configured stone for the next level of that
// part. A piece at illusion level 2 looks up level 3; where no such row exists, the piece can go
// no further and the answer is false.
bool ArmorRedDotManager::IfArmorCanIllusion(const std::string& hero_id, int32_t part) const {
    if (!Utils::CheckFunctionAndLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::ARMOR_ILLUSION),
                                          kIllusionFunction))
        return false;
    HeroArmorPtr worn = ArmorProxy::getInstance().getArmorDressed(hero_id, part);
    if (!worn) return false;
    auto stone = ArmorIllusionStoneConfig::Get(worn->illusion_level + 1, part);
    if (!stone) return false;
    return ArmorProxy::getInstance().GetArmorIllusionStoneCount(stone->cfg_id) >=
           Tavrel::CommonGlobalConfig::Instance().ARMOR_ILLUSION_STONE_COST;
}

// Posts unlit states as well as lit ones, so a dot goes out once its hero leaves the lineup or the
// better piece is gone.
void ArmorRedDotManager::CheckRedDot() {
    auto& dots = Tavrel::RedDotManager::instance();
    for (const auto& hero : HeroProxy::getInstance().getHeroList()) {
        if (!hero) continue;
        const bool in_lineup = hero->IsInBattle();
        const std::string reason = std::to_string(hero->cid);
        bool any_better = false;
        for (ArmorPartType type : kParts) {
            const auto part = static_cast<int32_t>(type);
            const bool better = IfHasMorePowerfulUndressArmor(hero->hid, part);
            any_better = any_better || better;
            // The illusion check runs only for a lineup hero with no better piece for this part,
            // since either reason is enough to light the slot.
            const bool lit = in_lineup && (better || IfArmorCanIllusion(hero->hid, part));
            dots.postEvent(Tavrel::RedDotNodes::HERO__ARMOR_SLOT, lit, std::to_string(part), reason);
        }
        // Covers better pieces alone: a possible illusion upgrade lights its slot but not this
        // dot, because dressing would not resolve it.
        dots.postEvent(Tavrel::RedDotNodes::HERO__ARMOR_AUTO_DRESS_ARMOR, in_lineup && any_better, {}, reason);
    }
}
