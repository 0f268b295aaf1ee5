/*
 * Keeps one palace record per lined-up hero and derives glareness, attribute bonuses and red dots
 * from them. The user info reply rebuilds the store, while each line-up reply replaces one record,
 * then rechecks that hero's dots and announces the change. The dots compare what the player owns
 * in HeroProxy and HeroSkinProxy with what the record has lit. Slot dots are shared by all heroes:
 * they are posted with the hero's cid as reason and show only when that hero is the one on
 * display.
 */
#include "Game/HeroArchive/HeroPalaceProxy.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/HeroArchive/PalaceConfigs.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserParts.h"
#include "Game/Player/UserSession.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "UserProtocol.pb.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"

namespace {
// Replies with any other result code are dropped by the callbacks below.
constexpr uint32_t kSuccess = 1;
// The skin qualities that have a star slot. The numeric value of each enumerator is compared with
// avatar_quality, so the two must agree.
constexpr HeroPalaceSkinStarType kSkinStars[] = {HeroPalaceSkinStarType::GREEN, HeroPalaceSkinStarType::BLUE,
                                                 HeroPalaceSkinStarType::PURPLE, HeroPalaceSkinStarType::ORANGE,
                                                 HeroPalaceSkinStarType::RED};

// Initialize is registered ahead of the first CheckRedDot, so the custom state checks are meant to
// exist before dots are posted. The && adds the second step only when the first add returned true.
const bool kLoginSteps =
    LoginStartup::add("HeroPalaceProxy.Initialize", [] { HeroPalaceProxy::getInstance().Initialize(); }) &&
    LoginStartup::add("HeroPalaceProxy.CheckRedDot", [] { HeroPalaceProxy::getInstance().CheckRedDot(); });

// These names are the sub keys of the skin slot dots. Registration and posting both take them from
// here, so a dot is always posted under the key its check was registered for.
const char* skinStarName(HeroPalaceSkinStarType type) {
    switch (type) {
        case HeroPalaceSkinStarType::GREEN:
            return "GREEN";
        case HeroPalaceSkinStarType::BLUE:
            return "BLUE";
        case HeroPalaceSkinStarType::PURPLE:
            return "PURPLE";
        case HeroPalaceSkinStarType::ORANGE:
            return "ORANGE";
        case HeroPalaceSkinStarType::RED:
            return "RED";
    }
    return "";
}

// Whole decimal numbers only; a piece that is not one is passed over.
bool parseInt(std::string_view text, int32_t& out) {
    // The end test is what rejects "12a", where from_chars succeeds after two characters. `out`
    // already holds 12 by then, so callers must look at the result before using it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Calls `piece` for each part between separators. "1|3|" gives "1" and "3", with nothing for the
// trailing separator; "1||3" gives an empty piece in the middle; empty text gives no call.
template <class F>
void forEachPiece(std::string_view text, char separator, F&& piece) {
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        piece(text.substr(0, at));
        if (at == std::string_view::npos) return;
        text.remove_prefix(at + 1);
    }
}

bool gateOpen() { return Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_PALACE)); }

bool contains(const std::vector<std::string>& reasons, const std::string& reason) {
    return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
}
}  // namespace

// ---- one record

void HeroPalace::Unpack(const ProtoMessage::MsgHeroPalaceInfo& info) {
    hero_cid = info.cid();
    awake_lineup_star = info.awake_lineup_star();
    skin_lineup_star = info.skin_lineup_star();
    // Unpack also runs on records that already hold data, so the old positions must go before the
    // new ones are read.
    _hashset_awake_lineup_star.clear();
    forEachPiece(awake_lineup_star, '|', [this](std::string_view piece) {
        int32_t pos = 0;
        // "1|3" lights positions 1 and 3. A piece that does not parse is skipped and the others
        // still count.
        if (parseInt(piece, pos)) _hashset_awake_lineup_star.insert(pos);
    });
    _ParseSkin();
}

// Reads entries of the form quality:count, so "2:3|4:1" means three skins lit at quality 2 and one
// at quality 4. An entry without a colon or with a bad number is skipped, and if a quality appears
// twice the later count wins.
void HeroPalace::_ParseSkin() {
    _dic_quality__skin_count.clear();
    forEachPiece(skin_lineup_star, '|', [this](std::string_view entry) {
        const std::size_t colon = entry.find(':');
        int32_t quality = 0, count = 0;
        if (colon == std::string_view::npos) return;
        if (parseInt(entry.substr(0, colon), quality) && parseInt(entry.substr(colon + 1), count))
            _dic_quality__skin_count[quality] = count;
    });
}

int32_t HeroPalace::GetQualitySkinCount(int32_t quality) const {
    // A lookup with find keeps the method const and adds no entry for a quality that has no lit
    // skins.
    auto found = _dic_quality__skin_count.find(quality);
    return found == _dic_quality__skin_count.end() ? 0 : found->second;
}

const std::map<int32_t, int32_t>& HeroPalace::GetSkinLineUpStar() {
    // Parsing again clears and refills the map behind the returned reference, so do not call this
    // or Unpack on the same record while iterating over the result.
    _ParseSkin();
    return _dic_quality__skin_count;
}

int64_t HeroPalace::GetContributionGlareness() const {
    // Each lit awake star is worth the same global amount, whereas a lit skin is worth the amount
    // of its quality's row. Three skins at a quality worth 20 add 60; a quality without a row adds
    // nothing. The casts make the products 64-bit before multiplying.
    int64_t total = static_cast<int64_t>(_hashset_awake_lineup_star.size()) *
                    Tavrel::CommonGlobalConfig::Instance().LINEUP_ONE_AWAKE_STR_ADD_GLARENESS;
    for (const auto& [quality, count] : _dic_quality__skin_count)
        if (engine::Ptr<HeroSkinLightupConfig> row = HeroSkinLightupConfig::Get(quality))
            total += static_cast<int64_t>(count) * row->add_glareness;
    return total;
}

// ---- the store

void HeroPalaceProxy::Initialize() {
    // The receiver is set here so that OnUserInfoResult gets the palace part of the user info. The
    // rest of this method installs the rules that decide when a dot is visible and the hooks that
    // trigger a recheck.
    UserParts::setInfoReceiver(UserParts::InfoHolder::Palace, {this, &HeroPalaceProxy::OnUserInfoResult});
    HeroSkinCommand::RequestHeroSkinInfo();
    auto& dots = Tavrel::RedDotManager::instance();
    // The hero dot without a sub key is held off whatever reasons are posted to it.
    dots.SetCustomStateCheck(
        Tavrel::RedDotNodes::HERO_PALACE_HERO, "",
        [](const std::string&, const std::string&, const std::vector<std::string>&) { return false; });
    // Each hero gets its own dot, keyed by cid, which shows only when that same cid is among the
    // reasons.
    for (const auto& [cid, row] : HeroConfig::ConfigMap())
        dots.SetCustomStateCheck(Tavrel::RedDotNodes::HERO_PALACE_HERO, std::to_string(cid),
                                 [](const std::string&, const std::string& sub,
                                    const std::vector<std::string>& reasons) { return contains(reasons, sub); });
    // The slot dots are not per hero, so reasons from several heroes can be present at once. With
    // reasons 7 and 9 posted, the dot shows while hero 7 or 9 is displayed and stays dark for hero
    // 8.
    auto shown = [this](const std::string&, const std::string&, const std::vector<std::string>& reasons) {
        return _ShownHeroIn(reasons);
    };
    for (HeroPalaceSkinStarType star : kSkinStars)
        dots.SetCustomStateCheck(Tavrel::RedDotNodes::HERO_PALACE_SKIN_SLOT, skinStarName(star), shown);
    dots.SetCustomStateCheck(Tavrel::RedDotNodes::HERO_PALACE_HERO_CAN_LINEUP, "", shown);
    for (int pos = 1; pos <= kAwakeSlots; ++pos)
        dots.SetCustomStateCheck(Tavrel::RedDotNodes::HERO_PALACE_AWAKE_SLOT, std::to_string(pos), shown);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroPalaceProxy::_OnHeroInfo}, false);
    // An awake, new skins or an advance (with the skins it brings) may light a star slot of their hero.
    HeroProxy::getInstance().OnAwakeSucc.remove({this, &HeroPalaceProxy::_OnHeroAwake});
    // The remove above keeps this handler subscribed once if Initialize runs again.
    HeroProxy::getInstance().OnAwakeSucc.add({this, &HeroPalaceProxy::_OnHeroAwake});
    HeroSkinProxy::getInstance().OnHeroSkinsMerged.add({this, &HeroPalaceProxy::_OnHeroSkins});
    HeroGodAwakeProxy::getInstance().OnAdvanceSkinsLoaded.remove({this, &HeroPalaceProxy::_OnHeroSkins});
    HeroGodAwakeProxy::getInstance().OnAdvanceSkinsLoaded.add({this, &HeroPalaceProxy::_OnHeroSkins});
}

void HeroPalaceProxy::_OnHeroAwake(int32_t cid) { CheckRedDot(HeroPalaceCheckRedDotType::AWAKE, cid); }

void HeroPalaceProxy::_OnHeroSkins(int32_t cid) { CheckRedDot(HeroPalaceCheckRedDotType::SKIN, cid); }

bool HeroPalaceProxy::_ShownHeroIn(const std::vector<std::string>& reasons) const {
    // A shown cid of 0 means that no hero is on display, so no slot dot shows.
    return _cur_show_hero_cid != 0 && contains(reasons, std::to_string(_cur_show_hero_cid));
}

void HeroPalaceProxy::_OnHeroInfo(const engine::Any& hero) {
    // A payload of another type, or an empty hero reference, is ignored.
    if (const auto* info = hero.tryGet<HeroRef>(); info && *info)
        CheckRedDot(HeroPalaceCheckRedDotType::HERO, (*info)->cid);
}

void HeroPalaceProxy::OnUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result) {
    // The reply is the full list, so heroes missing from it lose their records. Pointers handed
    // out earlier by GetHeroPalace are invalid after this.
    _dic_hero_palace.clear();
    for (const auto& info : result.palace_info_list()) {
        HeroPalace record;
        record.Unpack(info);
        _dic_hero_palace[info.cid()] = std::move(record);
    }
}

void HeroPalaceProxy::_SyncOneHeroPalce(const ProtoMessage::MsgHeroPalaceInfo& info) {
    // operator[] creates the record when the hero had none, which is how a newly lined-up hero
    // enters the store.
    _dic_hero_palace[info.cid()].Unpack(info);
}

engine::Ptr<HeroPalace> HeroPalaceProxy::GetHeroPalace(int32_t cid) {
    auto found = _dic_hero_palace.find(cid);
    // Points at the entry inside the store, not at a copy. Null means that the hero has not been
    // lined up.
    return found == _dic_hero_palace.end() ? nullptr : engine::Ptr<HeroPalace>(&found->second);
}

void HeroPalaceProxy::SetShowHero(int32_t cid) {
    // Choosing the hero already shown sends no event.
    if (cid == _cur_show_hero_cid) return;
    _cur_show_hero_cid = cid;
    Observer::getInstance().update(ObserverCode::HERO_PALACE_SHOW_CHANGE);
}

// ---- glareness and bonus

int64_t HeroPalaceProxy::GetTotalGlareness() const {
    int64_t total = 0;
    for (const auto& [cid, record] : _dic_hero_palace) total += record.GetContributionGlareness();
    return total;
}

void HeroPalaceProxy::RefreshGlareness(engine::Slider* slider, engine::Text* progress, engine::Text* glareness,
                                       int index) {
    // Shows progress inside the current gear, not the overall total. With a total of 130 and a
    // gear running from 100 to 200, a is 30 and b is 100: the slider goes to 0.3 and the text gets
    // "30/100". If no gear matches the total, the span of gear 1 is used.
    const int64_t total = GetTotalGlareness();
    if (glareness) glareness->setText(std::to_string(total));
    int64_t a = total, b = 0;
    if (engine::Ptr<GlarenessConfig> row = GlarenessConfig::GetGlarenessConfig(total)) {
        a = total - row->start_value;
        b = static_cast<int64_t>(row->end_value) - row->start_value;
    } else if (engine::Ptr<GlarenessConfig> first = GlarenessConfig::Get(1)) {
        b = static_cast<int64_t>(first->end_value) - first->start_value;
    }
    // A gear table without a span shows an empty slider rather than dividing by it.
    const float fraction = b != 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f;
    // Two independent first-time flags are kept: one for index 0 and one shared by every other
    // index.
    const std::size_t slot = index == 0 ? 0 : 1;
    if (slider) {
        // A slide still running from an earlier refresh would keep writing its own values over the
        // new one.
        engine::tween::killTweensOf(slider->node());
        // The flag is set by a slot's first refresh, which jumps straight to the value. Later
        // refreshes slide there from wherever the slider stands.
        if (first_refresh[slot]) {
            engine::tween::floatFromTo(slider->value(), fraction, kSliderSeconds,
                                       {this, [slider](float v) { slider->setValue(v); }})
                .setEase(engine::Ease::Linear)
                .setTarget(slider->node());
        } else {
            slider->setValue(fraction);
            first_refresh[slot] = true;
        }
    }
    if (progress)
        progress->setText(Lang::format("HERO_PALACE_NEXT_CONDITION_TIPS", std::to_string(a) + "/" + std::to_string(b)));
}

// operator[] starts a missing family or attribute at 0, so the first amount needs no special case.
void HeroPalaceProxy::_AddAttribute(int32_t family, int32_t attr, int64_t value) { _dic_attr[family][attr] += value; }

// Rebuilds the whole table on every call and returns a reference to it, so the result holds only
// until the next call. Bonuses come from the glareness gears, the lit awake stars and the lit
// skins.
const HeroPalaceProxy::Attributes& HeroPalaceProxy::GetAllAttributte() {
    _dic_attr.clear();
    const int32_t reached = GlarenessConfig::GetReachId(GetTotalGlareness());
    // Gears add up: having reached gear 3 grants the amounts of gears 1, 2 and 3.
    for (int32_t gear = 1; gear <= reached; ++gear) {
        engine::Ptr<GlarenessConfig> row = GlarenessConfig::Get(gear);
        if (!row) continue;
        _AddAttribute(row->attr_type_type, row->attr_type, row->attr_value);
        _AddAttribute(row->attr_type_type2, row->attr_type2, row->attr_value2);
    }
    for (auto& [cid, record] : _dic_hero_palace) {
        engine::Ptr<HeroConfig> hero = HeroConfig::Get(cid);
        if (!hero) continue;
        // An awake star's bonus depends on the hero's quality level and the star's position, so
        // the same position can give different amounts to different heroes.
        for (int32_t pos : record.GetAwakeLineUpStar())
            if (engine::Ptr<HeroAwakeLightupConfig> row =
                    HeroAwakeLightupConfigManager::getInstance().Find(hero->quality_level, pos)) {
                _AddAttribute(row->attr_type_type, row->attr_type, row->attr_value);
                _AddAttribute(row->attr_type_type2, row->attr_type2, row->attr_value2);
            }
        for (const auto& [quality, count] : record.GetSkinLineUpStar())
            if (engine::Ptr<HeroSkinLightupConfig> row = HeroSkinLightupConfig::Get(quality)) {
                // Skin bonuses grow with the number lit: three skins at 50 each add 150. The cast
                // keeps the product in 64 bits.
                _AddAttribute(row->attr_type_type, row->attr_type, static_cast<int64_t>(count) * row->attr_value);
                _AddAttribute(row->attr_type_type2, row->attr_type2, static_cast<int64_t>(count) * row->attr_value2);
            }
    }
    return _dic_attr;
}

HeroPalaceQualityColor HeroPalaceProxy::GetColorByHeroQualityLevel(int32_t quality_level) {
    using Q = ServerShared::HeroQualityLevel;
    // A grade and its PLUS form share one colour, and every level not listed gets LAN.
    switch (static_cast<Q>(quality_level)) {
        case Q::R:
        case Q::R_PLUS:
            return HeroPalaceQualityColor::ZI;
        case Q::SR:
        case Q::SR_PLUS:
            return HeroPalaceQualityColor::HUANG;
        case Q::SSR:
        case Q::SSR_PLUS:
            return HeroPalaceQualityColor::HONG;
        default:
            return HeroPalaceQualityColor::LAN;
    }
}

// ---- red dots

int32_t HeroPalaceProxy::OwnedSkinCount(int32_t cid, int32_t quality) {
    int32_t count = 0;
    // Skins without a config have no known quality and are not counted.
    for (const HeroSkinInfoPtr& skin : HeroSkinProxy::getInstance().GetSkinsForHcid(cid))
        if (skin->config && skin->config->avatar_quality == quality) ++count;
    return count;
}

bool HeroPalaceProxy::IfHeroCanLineUp(int32_t cid) const {
    // An existing record means the hero is already lined up. The star checks need a record, so for
    // one hero this check and those two are never true together.
    if (!gateOpen() || !HeroConfig::Get(cid) || _dic_hero_palace.count(cid) != 0) return false;
    HeroRef hero = HeroProxy::getInstance().getHero(cid);
    return hero && !hero->is_main_hero;
}

// The common precondition of the star checks: gate open, hero configured, lined up, owned and not
// the main hero. `record` may be filled even when null is returned, so callers test the returned
// hero first.
HeroRef HeroPalaceProxy::_StarHero(int32_t cid, engine::Ptr<HeroPalace>& record) {
    if (!gateOpen() || !HeroConfig::Get(cid)) return nullptr;
    record = GetHeroPalace(cid);
    HeroRef hero = HeroProxy::getInstance().getHero(cid);
    return record && hero && !hero->is_main_hero ? hero : nullptr;
}

bool HeroPalaceProxy::IfHeroHaveAwakeStarCanLineUp(int32_t cid) {
    engine::Ptr<HeroPalace> record;
    HeroRef hero = _StarHero(cid, record);
    if (!hero) return false;
    bool any = false;
    const std::string reason = std::to_string(cid);
    // Posts a dot for every awakened position as well as answering the question, so the loop must
    // not stop at the first unlit star. With awake 3 and positions 1 and 3 lit, it posts false,
    // true, false and returns true.
    for (int32_t pos = 1; pos <= hero->awake_info->awake(); ++pos) {
        const bool unlit = !record->IfLineUpAwakeStar(pos);
        Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO_PALACE_AWAKE_SLOT, unlit,
                                                    std::to_string(pos), reason);
        any = any || unlit;
    }
    return any;
}

bool HeroPalaceProxy::IfHeroHaveSkinStarCanLineUp(int32_t cid) {
    engine::Ptr<HeroPalace> record;
    if (!_StarHero(cid, record)) return false;
    bool any = false;
    const std::string reason = std::to_string(cid);
    for (HeroPalaceSkinStarType star : kSkinStars) {
        const int32_t quality = static_cast<int32_t>(star);
        // The record stores counts, not which skins are lit, so a star can be lit while the lit
        // count is below the owned count: 1 lit of 2 owned gives true.
        const bool can = record->GetQualitySkinCount(quality) < OwnedSkinCount(cid, quality);
        Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO_PALACE_SKIN_SLOT, can, skinStarName(star),
                                                    reason);
        any = any || can;
    }
    return any;
}

bool HeroPalaceProxy::IfSkinStarCanLineUp(int32_t skin_cid) {
    engine::Ptr<HeroSkinUnlockConfig> skin = HeroSkinUnlockConfig::Get(skin_cid);
    if (!skin || skin->hero_cid.empty()) return false;
    // A skin that lists several heroes is judged by the first one. Unlike the per-hero checks,
    // this one posts no dots.
    const int32_t cid = skin->hero_cid.front();
    HeroRef hero = HeroProxy::getInstance().getHero(cid);
    engine::Ptr<HeroPalace> record = GetHeroPalace(cid);
    if (!hero || hero->is_main_hero || !record) return false;
    return record->GetQualitySkinCount(skin->avatar_quality) < OwnedSkinCount(cid, skin->avatar_quality);
}

void HeroPalaceProxy::CheckRedDot(HeroPalaceCheckRedDotType type, int32_t cid) {
    // Each case stores its answer for the hero before the quality toggle is worked out below,
    // because that step reads the stored answers of all heroes.
    switch (type) {
        case HeroPalaceCheckRedDotType::NONE:
            return;
        case HeroPalaceCheckRedDotType::HERO: {
            const bool can = IfHeroCanLineUp(cid);
            _dic_reddot_hero[cid] = can;
            // The dot has no sub key; the cid goes in as the reason, which the check registered in
            // Initialize compares with the shown hero.
            Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO_PALACE_HERO_CAN_LINEUP, can, "",
                                                        std::to_string(cid));
            break;
        }
        case HeroPalaceCheckRedDotType::AWAKE:
            _dic_reddot_awake[cid] = IfHeroHaveAwakeStarCanLineUp(cid);
            break;
        case HeroPalaceCheckRedDotType::SKIN:
            _dic_reddot_skin[cid] = IfHeroHaveSkinStarCanLineUp(cid);
            break;
    }
    _CheckQualityToggleRedDot(cid);
}

bool HeroPalaceProxy::_VisitorDic(const std::map<int32_t, bool>& dic, int32_t quality_level) const {
    for (const auto& [cid, on] : dic) {
        engine::Ptr<HeroConfig> hero = HeroConfig::Get(cid);
        // Cids without a config have no quality level and cannot light a toggle.
        if (on && hero && hero->quality_level == quality_level) return true;
    }
    return false;
}

void HeroPalaceProxy::_CheckQualityToggleRedDot(int32_t cid) {
    engine::Ptr<HeroConfig> hero = HeroConfig::Get(cid);
    if (!hero) return;
    const int32_t level = hero->quality_level;
    // One toggle covers all heroes of a quality level, so it stays lit while any of them still has
    // something to line up, even if this hero's own answers are all false.
    const bool on = _VisitorDic(_dic_reddot_hero, level) || _VisitorDic(_dic_reddot_awake, level) ||
                    _VisitorDic(_dic_reddot_skin, level);
    // The reason is empty because the value already combines every hero of the level.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO_PALACE_PANEL_QUALITY_TOGGLE, on,
                                                std::to_string(level), "");
}

void HeroPalaceProxy::_CheckAllRedDot(int32_t cid) {
    CheckRedDot(HeroPalaceCheckRedDotType::HERO, cid);
    CheckRedDot(HeroPalaceCheckRedDotType::AWAKE, cid);
    CheckRedDot(HeroPalaceCheckRedDotType::SKIN, cid);
}

void HeroPalaceProxy::CheckRedDot() {
    // Walks the owned heroes, so a hero the player does not have gets no answer here.
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList()) _CheckAllRedDot(hero->cid);
}

// ---- one key

void HeroPalaceProxy::ClearLineupStar() {
    list_onekey_lineup_awake_star.clear();
    list_onekey_lineup_skin_star.clear();
}

bool HeroPalaceProxy::IfOneHeroHaveStarNotLineUp(int32_t cid) {
    // The two lists are members that this method fills as a second result for its caller. They are
    // cleared before the first return, so an unowned hero leaves them empty instead of holding the
    // previous hero's stars.
    ClearLineupStar();
    HeroRef hero = HeroProxy::getInstance().getHero(cid);
    if (!hero) return false;
    engine::Ptr<HeroPalace> record = GetHeroPalace(cid);
    // A hero that is not lined up yet has no record, and then every awakened position counts as
    // unlit.
    for (int32_t pos = 1; pos <= hero->awake_info->awake(); ++pos)
        if (!record || !record->IfLineUpAwakeStar(pos)) list_onekey_lineup_awake_star.push_back(pos);
    std::vector<int32_t> qualities;
    for (const auto& [id, skin] : HeroSkinUnlockConfig::ConfigMap()) {
        // Gathers each quality once from all skins that list this hero, whether owned or not;
        // ownership is checked in the next loop.
        const bool lists = std::find(skin->hero_cid.begin(), skin->hero_cid.end(), cid) != skin->hero_cid.end();
        if (lists && std::find(qualities.begin(), qualities.end(), skin->avatar_quality) == qualities.end())
            qualities.push_back(skin->avatar_quality);
    }
    for (int32_t quality : qualities) {
        const int32_t owned = OwnedSkinCount(cid, quality);
        // With a record, a quality is listed when fewer skins are lit than owned; without one, a
        // single owned skin is enough. A quality is listed once however many skins are waiting.
        if (record ? record->GetQualitySkinCount(quality) < owned : owned > 0)
            list_onekey_lineup_skin_star.push_back(quality);
    }
    // A hero without a record counts even when both lists are empty, since the hero itself can
    // still be lined up.
    return !record || !list_onekey_lineup_awake_star.empty() || !list_onekey_lineup_skin_star.empty();
}

// ---- replies

void HeroPalaceProxy::LineUpHeroSuccCallBack(const ProtoMessage::MsgOneHeroPalaceInfoResult& result) {
    if (result.result_code() != kSuccess) return;
    // The store is updated first because both the dot checks and the listeners of the event read
    // the new record.
    _SyncOneHeroPalce(result.palace_info());
    // All three checks run, because a new record turns off the hero's own line-up dot and makes
    // its star slots eligible.
    _CheckAllRedDot(result.palace_info().cid());
    Observer::getInstance().update(ObserverCode::HERO_PALACE_LINEUP_HERO);
}

void HeroPalaceProxy::LineUpAwakeStarSuccCallBack(const ProtoMessage::MsgOneHeroPalaceInfoResult& result) {
    if (result.result_code() != kSuccess) return;
    _SyncOneHeroPalce(result.palace_info());
    // Only awake stars changed, so the hero and skin answers stored earlier still stand.
    CheckRedDot(HeroPalaceCheckRedDotType::AWAKE, result.palace_info().cid());
    Observer::getInstance().update(ObserverCode::HERO_PALACE_LINEUP_AWAKE_STAR);
}

void HeroPalaceProxy::LineUpSkinStarSuccCallBack(const ProtoMessage::MsgOneHeroPalaceInfoResult& result) {
    if (result.result_code() != kSuccess) return;
    _SyncOneHeroPalce(result.palace_info());
    // Lighting a skin star changes only the skin counts, so the other two checks are not repeated.
    CheckRedDot(HeroPalaceCheckRedDotType::SKIN, result.palace_info().cid());
    Observer::getInstance().update(ObserverCode::HERO_PALACE_LINEUP_SKIN_STAR);
}

void HeroPalaceProxy::OneKeyLineUpAllSuccCallBack(const ProtoMessage::MsgOneHeroPalaceInfoResult& result) {
    if (result.result_code() != kSuccess) return;
    _SyncOneHeroPalce(result.palace_info());
    // Hero, awake stars and skins may all have changed in one go, so everything is checked again.
    _CheckAllRedDot(result.palace_info().cid());
    Observer::getInstance().update(ObserverCode::HERO_PALACE_ONEKEY_LINEUP_ALL_STAR);
}

namespace HeroPalaceCommand {

namespace {
using Reply = ProtoMessage::MsgOneHeroPalaceInfoResult;
using Handler = void (HeroPalaceProxy::*)(const Reply&);

// Shared by the four requests, which differ only in path, form and the member function that takes
// the reply. The handler is called on the proxy and tests the result code itself.
void post(const std::string& path, Tavrel::HttpForm form, Handler handler) {
    HeroPalaceProxy& proxy = HeroPalaceProxy::getInstance();
    GameService::HttpPost<Reply>(path, UserSession::packHttpParam(std::move(form)),
                                 {&proxy, [&proxy, handler](const Reply& reply) { (proxy.*handler)(reply); }}, {}, true,
                                 false, true);
}
}  // namespace

void RequestLineupHero(int32_t cid) {
    post("lobby/out/lineup_hero", {{"cid", cid}}, &HeroPalaceProxy::LineUpHeroSuccCallBack);
}

void RequestLineUpAwakeStar(int32_t cid, int32_t star_pos) {
    // star_pos counts from 1, like the positions in the record and in the one-key list.
    post("lobby/out/lineup_awake_star", {{"cid", cid}, {"star_pos", star_pos}},
         &HeroPalaceProxy::LineUpAwakeStarSuccCallBack);
}

void RequestLineUpSkinStar(int32_t cid, int32_t skin_quality) {
    // The request names a quality, not a particular skin, in line with the per-quality counts of
    // the record.
    post("lobby/out/lineup_skin_star", {{"cid", cid}, {"skin_quality", skin_quality}},
         &HeroPalaceProxy::LineUpSkinStarSuccCallBack);
}

void RequestOneKeyLineUpAll(int32_t cid) {
    post("lobby/out/onekey_lineup_all_hero", {{"cid", cid}}, &HeroPalaceProxy::OneKeyLineUpAllSuccCallBack);
}

}  // namespace HeroPalaceCommand
