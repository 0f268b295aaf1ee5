/*
 * Keeps the player's dresses in step with the server and derives the red dots of the dress slots
 * from them. Each dress sits in an id index and in one of two filings by part: worn, under its
 * hero, or unworn, in a list. The user info reply rebuilds everything, while change lists from
 * sync data and dress requests are applied piecewise and then announced as DRESS_INFO. The red dot
 * manager listens for that event, for lineup changes and for the end of data loading, and compares
 * the best unworn dress of a part with what each lineup hero wears.
 */
#include "Game/Skin/HeroDressProxy.h"

#include <algorithm>

#include "BlendProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/core/PathConst.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
const bool kLoginStep =
    LoginStartup::add("DressRedDotManager.Initialize", [] { DressRedDotManager::Instance().Initialize(); });

}  // namespace

namespace DressParts {
// The name is part of the key under which a slot's red dot event is posted. A value outside the
// cases gives an empty view.
std::string_view Name(DressPartType part) {
    switch (part) {
        case DressPartType::TOU_SHI:
            return "TOU_SHI";
        case DressPartType::SHANG_ZHUANG:
            return "SHANG_ZHUANG";
        case DressPartType::XIA_ZHUANG:
            return "XIA_ZHUANG";
        case DressPartType::TUI_SHI:
            return "TUI_SHI";
        case DressPartType::SHOU_SHI:
            return "SHOU_SHI";
        case DressPartType::TE_SHU:
            return "TE_SHU";
    }
    return {};
}

// The empty first entry lets the quality index the table directly: 5 gives "ORANGE", while 0 and 8
// give an empty view.
std::string_view QualityName(int32_t quality) {
    static constexpr std::string_view kNames[] = {"", "WHITE", "GREEN", "BLUE", "PURPLE", "ORANGE", "RED", "PINK"};
    return quality >= 1 && quality < static_cast<int32_t>(std::size(kNames)) ? kNames[quality] : std::string_view{};
}
}  // namespace DressParts

std::string HeroDress::icon_path() const {
    return config ? std::string(Tavrel::PathConst::PATH_ICON_DRESS) + config->icon_path : std::string();
}

// Overwrites the part and hero that the filings go by, so a dress already in the store must be
// unfiled before this runs and filed again after it.
void HeroDress::Unpack(const ProtoMessage::MsgDressInfo& message) {
    dress_id = message.dress_id();
    cfg_id = message.cfg_id();
    level = message.level();
    exp = message.exp();
    dressed_hero_id = message.dressed_hero_id();
    config = DressConfig::Get(cfg_id);
    // The next level's row supplies the experience goal: a level 3 dress shows the total of row 4.
    // When there is no such row the dress is at its maximum and falls back to its own level's row,
    // so exp_max is then the total that reached it.
    config_level = DressLevelConfig::Get(level + 1);
    if_level_max = !config_level;
    if (if_level_max) config_level = DressLevelConfig::Get(level);
    exp_max = config_level && config ? config_level->expNeed(config->quality) : 0;
}

// True when `other` is the better one, not this dress. Quality decides before level, so quality 4
// at level 1 beats quality 3 at level 9; a full tie gives false.
bool HeroDress::IfBetter(const HeroDress& other) const {
    if (other.quality() != quality()) return other.quality() > quality();
    return other.level > level;
}

HeroDressProxy& HeroDressProxy::getInstance() {
    return engine::instanceUntilStartOver<HeroDressProxy>([] { return new HeroDressProxy; });
}

HeroDressProxy::HeroDressProxy() {
    UserParts::setInfoReceiver(UserParts::InfoHolder::Dress, {this, &HeroDressProxy::OnUserInfoResult});
    UserParts::setSyncReceiver(UserParts::SyncHolder::Dresses,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    // A sync block without dresses passes null, which OnDressInfo
                                    // ignores without notifying anyone.
                                    OnDressInfo(block.has_dresses() ? &block.dresses() : nullptr);
                                }});
}

void HeroDressProxy::_Reset() {
    _dic_dress.clear();
    _dic___part___hid__dressed_dress.clear();
    _dic__part__lst_undressed_dress.clear();
    // Indexing creates an empty entry for each part, so the mutable GetUndressedDress returns an
    // empty list rather than null for a part without dresses.
    for (DressPartType part : DressParts::kAll) {
        _dic___part___hid__dressed_dress[part];
        _dic__part__lst_undressed_dress[part];
    }
}

void HeroDressProxy::OnUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    _Reset();
    for (const auto& message : result.dress_info_list()) _InsertDress(message);
}

void HeroDressProxy::OnDressInfo(const ProtoMessage::MsgDressListResult* result) {
    if (!result) return;
    for (const auto& message : result->new_info_list()) _InsertDress(message);
    for (const auto& id : result->deleted_id_list()) _RemoveDress(id);
    // Every changed dress leaves its old place before any is filed again: unfiling a worn dress goes by part and
    // hero, so one pass would lose a dress when two heroes swap.
    for (const auto& message : result->changed_info_list())
        if (const HeroDressPtr* held = _dic_dress.find(message.dress_id())) _RemoveDressedDress(*held);
    // With a single pass, if hero 1 wears A, hero 2 wears B and they swap, A would be filed under
    // hero 2 over B, and unfiling B there would then erase A. A changed dress the store does not
    // know is inserted as new. Known ones are updated in place, so holders of the shared pointer
    // see the new values.
    for (const auto& message : result->changed_info_list()) {
        const HeroDressPtr* held = _dic_dress.find(message.dress_id());
        if (!held) {
            _InsertDress(message);
            continue;
        }
        (*held)->Unpack(message);
        _InsertDressedDress(*held);
    }
    // Fired once the whole list is applied, so observers never read a half-updated store.
    Observer::getInstance().update(ObserverCode::DRESS_INFO);
    Observer::getInstance().update(ObserverCode::HERO_UISCENE_PLAY_ZHANLITISHENG_EFFECT);
}

void HeroDressProxy::_InsertDress(const ProtoMessage::MsgDressInfo& message) {
    if (_dic_dress.contains(message.dress_id())) {
        engine::log::warn("dress {} is already held; the new entry is skipped", message.dress_id());
        return;
    }
    auto dress = std::make_shared<HeroDress>();
    dress->Unpack(message);
    if (!dress->config) engine::log::warn("dress {} has no table row for {}", dress->dress_id, dress->cfg_id);
    _dic_dress.set(dress->dress_id, dress);
    _InsertDressedDress(dress);
}

void HeroDressProxy::_RemoveDress(const std::string& dress_id) {
    const HeroDressPtr* held = _dic_dress.find(dress_id);
    if (!held) return;
    // The copy keeps the dress alive and usable for unfiling, because `held` points into the index
    // and must not be used after the erase.
    HeroDressPtr dress = *held;
    _dic_dress.erase(dress_id);
    _RemoveDressedDress(dress);
}

void HeroDressProxy::_InsertDressedDress(const HeroDressPtr& dress) {
    if (dress->is_dressed())
        _dic___part___hid__dressed_dress[dress->dress_part()][dress->dressed_hero_id] = dress;
    else
        _dic__part__lst_undressed_dress[dress->dress_part()].push_back(dress);
}

// Finds the place from the state, part and hero the dress carries now. A worn entry is erased by
// hero, whichever dress is stored there; an unworn one is matched by pointer.
void HeroDressProxy::_RemoveDressedDress(const HeroDressPtr& dress) {
    if (dress->is_dressed()) {
        auto part = _dic___part___hid__dressed_dress.find(dress->dress_part());
        if (part != _dic___part___hid__dressed_dress.end()) part->second.erase(dress->dressed_hero_id);
        return;
    }
    auto list = _dic__part__lst_undressed_dress.find(dress->dress_part());
    if (list != _dic__part__lst_undressed_dress.end()) std::erase(list->second, dress);
}

HeroDressPtr HeroDressProxy::GetDress(const std::string& dress_id) const {
    const HeroDressPtr* held = _dic_dress.find(dress_id);
    return held ? *held : nullptr;
}

// The result follows the order of DressParts::kAll and leaves out parts where the hero wears
// nothing.
std::vector<HeroDressPtr> HeroDressProxy::GetDressedDress(const std::string& hid) const {
    std::vector<HeroDressPtr> worn;
    for (DressPartType part : DressParts::kAll)
        if (HeroDressPtr dress = GetDressedDress(hid, part)) worn.push_back(dress);
    return worn;
}

HeroDressPtr HeroDressProxy::GetDressedDress(const std::string& hid, DressPartType part) const {
    auto found = _dic___part___hid__dressed_dress.find(part);
    if (found == _dic___part___hid__dressed_dress.end()) return nullptr;
    auto dress = found->second.find(hid);
    return dress == found->second.end() ? nullptr : dress->second;
}

std::vector<HeroDressPtr> HeroDressProxy::GetUndressedDress() const {
    std::vector<HeroDressPtr> all;
    for (const auto& [part, list] : _dic__part__lst_undressed_dress) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// Points at the store's own list, so edits through it change the store, and later change lists
// alter what the caller sees.
std::vector<HeroDressPtr>* HeroDressProxy::GetUndressedDress(DressPartType part) {
    auto found = _dic__part__lst_undressed_dress.find(part);
    return found == _dic__part__lst_undressed_dress.end() ? nullptr : &found->second;
}

HeroDressPtr HeroDressProxy::GetUndressedPowerfulDress(DressPartType part) const {
    auto found = _dic__part__lst_undressed_dress.find(part);
    if (found == _dic__part__lst_undressed_dress.end()) return nullptr;
    HeroDressPtr best;
    // Only a strictly better dress replaces the current pick, so the earliest in the list wins a
    // tie. Null when the part has no unworn dress.
    for (const HeroDressPtr& dress : found->second)
        if (!best || best->IfBetter(*dress)) best = dress;
    return best;
}

int HeroDressProxy::GetUndressedDressCount() const {
    int count = 0;
    for (const auto& [part, list] : _dic__part__lst_undressed_dress) count += static_cast<int>(list.size());
    return count;
}

DressRedDotManager& DressRedDotManager::Instance() {
    return engine::instanceUntilStartOver<DressRedDotManager>([] { return new DressRedDotManager; });
}

void DressRedDotManager::Initialize() {
    // A second call must not attach the handlers again.
    if (_init) return;
    _init = true;
    // The store listens for the user data from here on; login runs this before the user data request.
    HeroDressProxy::getInstance();
    Observer::getInstance().attach(ObserverCode::DRESS_INFO, {this, &DressRedDotManager::_Handle}, false);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_POSITION, {this, &DressRedDotManager::_Handle}, false);
    User::observer.attach(User::OBSERVER_DATA_INIT, {this, &DressRedDotManager::_Handle}, false);
}

void DressRedDotManager::_Handle(const engine::Any&) {
    // The marks are rebuilt from nothing on each event, so a need that has since been met does not
    // linger.
    _dic__hid__hash_set_part.clear();
    _CheckRedDot();
}

bool DressRedDotManager::_IfNeedRedPoint(const std::string& hid, DressPartType part) const {
    auto found = _dic__hid__hash_set_part.find(hid);
    return found != _dic__hid__hash_set_part.end() && found->second.contains(static_cast<int32_t>(part));
}

// Works in two passes: first it marks the parts where a lineup hero could wear something better,
// then it posts a value for each hero and part, marked or not, so that dots also go out.
void DressRedDotManager::_CheckRedDot() {
    auto& store = HeroDressProxy::getInstance();
    const std::vector<HeroRef> lineup = HeroProxy::getInstance().getHeroListInBattle();
    for (DressPartType part : DressParts::kAll) {
        HeroDressPtr best = store.GetUndressedPowerfulDress(part);
        if (!best) continue;
        for (const HeroRef& hero : lineup) {
            if (!hero) continue;
            HeroDressPtr worn = store.GetDressedDress(hero->hid, part);
            // An empty slot counts as improvable by any unworn dress. A worn dress of equal
            // quality and level leaves the part unmarked.
            if (!worn || worn->IfBetter(*best)) _dic__hid__hash_set_part[hero->hid].insert(static_cast<int32_t>(part));
        }
    }
    for (const HeroRef& hero : lineup) {
        if (!hero) continue;
        for (DressPartType part : DressParts::kAll) {
            // A mark alone does not light the dot; the dress feature must also be open. The gate
            // is checked only for marked parts.
            const bool need =
                _IfNeedRedPoint(hero->hid, part) &&
                Utils::CheckFunctionAndLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::DRESS), "dress");
            Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO__DRESS_SLOT, need,
                                                        DressParts::Name(part), std::to_string(hero->cid));
        }
    }
}
