/*
 * Stores the player's heroes, keeps them in step with server replies and answers lookups, counts
 * and orderings over them. Records sit in two maps sharing the same objects, one by hid and one by
 * config id; practice legend heroes enter only the first. Hero replies run through SyncHeros,
 * which updates records, rebuilds the lineup, then sends the collected observer codes and
 * OnHeroSync. Request callbacks sync first and raise their own signal afterwards, so listeners
 * read the new state. The shown hero is one more shared reference, moved along the sorted list by
 * SetPre and SetNext.
 */
#include "Game/Hero/HeroProxy.h"

#include <algorithm>

#include "Game/Common/GuideSignals.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroTables.h"
#include "Game/Hero/Heroes.h"
#include "Game/Player/User.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Number.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "platform/GameSDKManager.h"

using ServerShared::HeroState;

namespace {
// Shorter ids are left out of getHeroList, and with it of the sorted list and the previous/next
// stepping.
constexpr std::size_t kPlayerHeroIdLength = 10;
constexpr int32_t kHeroGetMyCid = 2058;
constexpr int32_t kFirstReportedQualityLevel = 5;
// Key of the HeroCountInBattleConfig row whose level the player must reach before the new-slot
// marker can show.
constexpr int32_t kArraySlotMarkerRow = 10;

bool isPlayerHero(const HeroInfo& hero) { return hero.hid.size() >= kPlayerHeroIdLength; }

const char* firstGetEvent(int32_t quality_level) {
    switch (quality_level) {
        case 5:
            return "hero_firstgetSRPlus";
        case 6:
            return "hero_firstgetSSR";
        case 7:
            return "hero_firstgetSSRPlus";
        default:
            return nullptr;
    }
}
}  // namespace

HeroProxy& HeroProxy::getInstance() {
    return engine::instanceUntilStartOver<HeroProxy>([] { return new HeroProxy; });
}

// The config id counts only when the hid is new; for a known hid it is ignored and the stored
// record comes back. A new hid with a config id already in use takes over that id's entry in the
// second map.
HeroRef HeroProxy::_createOrGetHero(const std::string& hid, int32_t cid) {
    if (!_hid__hero__dic.contains(hid)) {
        HeroRef fresh = HeroRef::make(hid);
        _hid__hero__dic.set(hid, fresh);
        _cfg_id___hero__dic.set(cid, fresh);
    }
    return _hid__hero__dic.at(hid);
}

void HeroProxy::SyncHeros(const ProtoMessage::MsgHeroInfoResult* msg, bool isinit) {
    if (!msg) return;
    HeroInfo::CodeSet codes;
    for (const ProtoMessage::MsgHeroInfo& source : msg->hero_infos()) {
        // A copy, because the message is const and unpackHeroInfo may write the default skin into
        // it.
        ProtoMessage::MsgHeroInfo info = source;
        // A partial update (cid 0) of a stored hero carries no config id to check.
        bool partial = info.cid() == 0 && _hid__hero__dic.contains(info.hid());
        if (!isinit && !partial) {
            engine::Ptr<HeroConfig> row = HeroConfig::Get(info.cid());
            if (!row) {
                engine::log::error("hero sync stopped: hero {} has config id {} without a hero row", info.hid(),
                                   info.cid());
                return;
            }
            // Must run before the hero is stored: the report asks whether a hero of this quality
            // level is already held, and would otherwise find the new one.
            _reportNewHero(*row);
        }
        HeroRef hero = _createOrGetHero(info.hid(), info.cid());
        hero->unpackHeroInfo(info, codes);
        if (hero->is_main_hero) {
            main_hid = info.hid();
            // Only fills an empty face, so a face that is already set survives every sync.
            if (User::face.empty()) User::face = Heroes::avatar(hero->cid, 0);
        }
        // Sent per hero inside the loop, before the lineup is rebuilt; a listener here still sees
        // the old lst_hid_in_battle.
        Observer::getInstance().update(ObserverCode::UPDATE_HERO_INFO, engine::Any(hero));
    }
    // Comes before the collected codes go out, so listeners to UPDATE_HERO_POSITION find the new
    // lineup. Each code is sent once, however many heroes asked for it.
    _rebuildLineup();
    for (ObserverCode code : codes) Observer::getInstance().update(code);
    OnHeroSync();
}

// True for a non-main hero of level 5 or above when no other hero of that level is stored. The
// first level 6 hero sends "hero_firstgetSSR" and a second one stops at IsHeroQualityLevel; a
// first level 8 hero returns true without an event, as firstGetEvent has no name for it.
bool HeroProxy::_reportNewHero(const HeroConfig& row) {
    auto& sdk = GameSDKManager::getInstance();
    if (row.cid == kHeroGetMyCid) sdk.ReportGameEvent("custom_money_change", "gethero_my");
    if (row.isMain() || row.quality_level < kFirstReportedQualityLevel || IsHeroQualityLevel(row.quality_level))
        return false;
    if (const char* event = firstGetEvent(row.quality_level)) sdk.ReportGameEvent("custom_active", event);
    return true;
}

void HeroProxy::_rebuildLineup() {
    lst_hid_in_battle.clear();
    hero_count_in_battle = 0;
    for (const auto& [hid, hero] : _hid__hero__dic) {
        if (!hero->IsInBattle()) continue;
        lst_hid_in_battle.push_back(hid);
        ++hero_count_in_battle;
    }
    // The hid map walks in store order, so the list has to be sorted by position; heroes sharing a
    // position keep their store order.
    std::stable_sort(lst_hid_in_battle.begin(), lst_hid_in_battle.end(), [this](const auto& a, const auto& b) {
        HeroRef ha = getHero(a), hb = getHero(b);
        if (!ha || !hb) return false;
        return ha->position < hb->position;
    });
}

void HeroProxy::SyncHeroAttribute(const ProtoMessage::MsgHeroAttributeResult* msg) {
    if (!msg) return;
    HeroRef hero = getHero(msg->hid());
    if (!hero) return;
    // The server's show flag decides whether changed values raise the attribute alert.
    hero->unpackAttributeInfo(msg->attr_all(), msg->show(), true);
    Observer::getInstance().update(ObserverCode::UPDATE_HERO_ATTRIBUTE);
}

void HeroProxy::onAwakeSuccess(const ProtoMessage::MsgHeroInfoResult& msg) {
    if (msg.hero_infos().empty()) return;
    SyncHeros(&msg, false);
    OnAwakeSucc(msg.hero_infos(0).cid());
}

void HeroProxy::onAddHeroAwakeExp(const ProtoMessage::MsgHeroInfoResult& msg) {
    if (msg.hero_infos().empty()) return;
    const std::string hid = msg.hero_infos(0).hid();
    HeroRef hero = getHero(hid);
    // Kept as a number before the sync, because the sync changes the same shared record and the
    // old level could not be read afterwards.
    int32_t before = hero ? hero->awake_info->raise_level() : 0;
    SyncHeros(&msg, false);
    hero = getHero(hid);
    if (hero && hero->awake_info->raise_level() != before) action_raise_level_add(hid, 1);
}

// Stores a temporary hero under its hid only, so lookups and counts by config id do not see it. An
// existing hid is left untouched, and the detached unpack collects no observer codes.
void HeroProxy::CreateHeroPracticeLegendHero(const std::string& hid, int32_t cid,
                                             const ProtoMessage::MsgHeroInfo& legend) {
    if (_hid__hero__dic.contains(hid)) return;
    HeroRef hero = HeroRef::make(hid);
    hero->is_for_hero_legend = true;
    ProtoMessage::MsgHeroInfo msg = legend;
    msg.set_hid(hid);
    msg.set_cid(cid);
    _hid__hero__dic.set(hid, hero);
    hero->unpackHeroInfo(msg);
}

void HeroProxy::RemoveHeroPracticeLegendHero(const std::string& hid) {
    // The shown hero holds its own reference and would outlive the erase. It is cleared directly
    // rather than through setShowHero, so no HERO_SHOW_CHANGE is sent.
    if (cur_show_hero && cur_show_hero->hid == hid && cur_show_hero->is_for_hero_legend) cur_show_hero = nullptr;
    _hid__hero__dic.erase(hid);
}

void HeroProxy::ChangeHeroPrivateName(const std::string& hid, const std::string& name) {
    if (HeroRef hero = getHero(hid)) hero->private_name = name;
}

void HeroProxy::SetHeroVowed(const std::string& hid) {
    if (HeroRef hero = getHero(hid)) hero->vowed = true;
}

HeroRef HeroProxy::getHero(const std::string& hid) const {
    const HeroRef* found = _hid__hero__dic.find(hid);
    return found ? *found : nullptr;
}

HeroRef HeroProxy::getHero(int32_t cid) const {
    const HeroRef* found = _cfg_id___hero__dic.find(cid);
    return found ? *found : nullptr;
}

// The order of the ids is a preference: the first one with a stored hero wins, and null means none
// has one.
HeroRef HeroProxy::getHero(const std::vector<int32_t>& cids) const {
    for (int32_t cid : cids)
        if (HeroRef hero = getHero(cid)) return hero;
    return nullptr;
}

std::vector<std::string> HeroProxy::list_hid() const {
    std::vector<std::string> ids;
    for (const auto& [hid, hero] : _hid__hero__dic) ids.push_back(hid);
    return ids;
}

std::vector<HeroRef> HeroProxy::getHeroList() const {
    std::vector<HeroRef> list;
    for (const auto& [hid, hero] : _hid__hero__dic)
        if (isPlayerHero(*hero)) list.push_back(hero);
    return list;
}

std::vector<HeroRef> HeroProxy::getHeroList(const std::function<bool(const HeroInfo&)>& accept) const {
    std::vector<HeroRef> list = getHeroList();
    std::erase_if(list, [&](const HeroRef& hero) { return !accept(*hero); });
    return list;
}

std::vector<HeroRef> HeroProxy::getHeroList(HeroState any_of) const {
    return getHeroList([any_of](const HeroInfo& hero) { return hero.HasState(any_of); });
}

// Sort order: main hero, lineup by position, advanced heroes, then higher quality level, awake
// count and god-awake count, and last the lower config id. A level 5 hero in the lineup therefore
// precedes a level 7 hero outside it. Each test decides only on a difference, which keeps the
// order consistent for the sort.
bool HeroProxy::Compare(const HeroInfo& a, const HeroInfo& b) {
    if (a.is_main_hero != b.is_main_hero) return a.is_main_hero;
    bool a_in = a.IsInBattle(), b_in = b.IsInBattle();
    if (a_in && b_in && a.position != b.position) return a.position < b.position;
    if (a_in != b_in) return a_in;
    if (a.if_advance != b.if_advance) return a.if_advance;
    int32_t qa = a.hero_config ? a.hero_config->quality_level : 0;
    int32_t qb = b.hero_config ? b.hero_config->quality_level : 0;
    if (qa != qb) return qa > qb;
    if (a.awake_info->awake() != b.awake_info->awake()) return a.awake_info->awake() > b.awake_info->awake();
    if (a.awake_info->god_awake() != b.awake_info->god_awake())
        return a.awake_info->god_awake() > b.awake_info->god_awake();
    if (a.cid != b.cid) return a.cid < b.cid;
    // Equal config ids keep their store order (a stable sort), so the order stays strict and weak.
    return false;
}

std::vector<HeroRef> HeroProxy::getHeroSortList() const {
    std::vector<HeroRef> list = getHeroList();
    std::stable_sort(list.begin(), list.end(), [](const HeroRef& a, const HeroRef& b) { return Compare(*a, *b); });
    return list;
}

// In store order; callers that need the slots in sequence use getHeroListInBattleByPosition.
std::vector<HeroRef> HeroProxy::getHeroListInBattle() const {
    std::vector<HeroRef> list;
    for (const auto& [hid, hero] : _hid__hero__dic)
        if (hero->IsInBattle()) list.push_back(hero);
    return list;
}

std::vector<HeroRef> HeroProxy::getHeroListInBattleByPosition() const {
    std::vector<HeroRef> list = getHeroListInBattle();
    std::stable_sort(list.begin(), list.end(),
                     [](const HeroRef& a, const HeroRef& b) { return a->position < b->position; });
    return list;
}

// Attribute maps are never cleared, so an empty base map means that no base attribute has reached
// this record yet.
std::vector<HeroRef> HeroProxy::GetHeroWithoutAttrList() const {
    std::vector<HeroRef> list;
    for (const auto& [hid, hero] : _hid__hero__dic)
        if (hero->dic_attr_base.empty()) list.push_back(hero);
    return list;
}

std::set<int32_t> HeroProxy::GetHeroCidInBattle() const {
    std::set<int32_t> cids;
    for (const HeroRef& hero : getHeroListInBattle()) cids.insert(hero->cid);
    return cids;
}

bool HeroProxy::IsMainHeroPosition(int32_t position) const {
    for (const HeroRef& hero : getHeroListInBattle())
        if (hero->is_main_hero && hero->position == position) return true;
    return false;
}

// Counts non-main heroes through the config-id map. An advanced hero is judged by its god row
// unless ignore_advance is set: with table level 6 and god level 7 it counts for 7 normally and
// for 6 with the flag. An advanced hero without a god row is skipped.
int32_t HeroProxy::getHeroCount(int32_t quality_level, bool ignore_advance) const {
    int32_t count = 0;
    for (const auto& [cid, hero] : _cfg_id___hero__dic) {
        if (!hero->hero_config || !hero->awake_info || hero->hero_config->isMain()) continue;
        int32_t judged = hero->quality_level();
        if (hero->if_advance && !ignore_advance) {
            engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(hero->cid);
            if (!god) continue;
            judged = god->quality_level;
        }
        if (judged == quality_level) ++count;
    }
    return count;
}

// Unlike getHeroCount, it judges an advanced hero by its ordinary quality level.
int32_t HeroProxy::GetHeroCountByQualityLevelWithoutMain(int32_t quality_level) const {
    int32_t count = 0;
    for (const auto& [cid, hero] : _cfg_id___hero__dic)
        if (!hero->is_main_hero && hero->quality_level() == quality_level) ++count;
    return count;
}

// Walks the hid map, so a practice legend hero counts here although the two counts above do not
// see it.
bool HeroProxy::IsHeroQualityLevel(int32_t quality_level) const {
    for (const auto& [hid, hero] : _hid__hero__dic)
        if (!hero->is_main_hero && hero->quality_level() == quality_level) return true;
    return false;
}

bool HeroProxy::ifHeroAwakeMax(int32_t cid) const {
    HeroRef hero = getHero(cid);
    if (!hero || !hero->awake_info) return false;
    return hero->awake_info->awake() >= hero->awake_info->awake_max();
}

// One hero that is not stored makes the answer false, while an empty set gives true.
bool HeroProxy::ifHeroAwakeMax(const std::set<int32_t>& cids) const {
    return std::all_of(cids.begin(), cids.end(), [this](int32_t cid) { return ifHeroAwakeMax(cid); });
}

bool HeroProxy::IfHeroGodAwakeMax(int32_t cid) const {
    HeroRef hero = getHero(cid);
    if (!hero || !hero->awake_info) return false;
    return hero->awake_info->god_awake() >= hero->awake_info->god_awake_max();
}

bool HeroProxy::IfHeroGodAwakeMax(const std::set<int32_t>& cids) const {
    return std::all_of(cids.begin(), cids.end(), [this](int32_t cid) { return IfHeroGodAwakeMax(cid); });
}

// Choosing the hero already shown does nothing, not even a fresh request. Null clears the choice
// without a request but still notifies when asked. The overloads by config id never notify.
void HeroProxy::setShowHero(const HeroRef& value, bool notify) {
    if (value == cur_show_hero) return;
    // Set before the requests and the notification, so whatever they trigger finds the new hero.
    cur_show_hero = value;
    if (value) {
        HeroCommand::requestHeroInfo(value->hid);
        HeroCommand::requestHeroAttribute(value->hid);
    }
    if (notify) Observer::getInstance().update(ObserverCode::HERO_SHOW_CHANGE);
}

void HeroProxy::setShowHero(int32_t cid) { setShowHero(getHero(cid), false); }

void HeroProxy::setShowHero(const std::vector<int32_t>& cids) { setShowHero(getHero(cids), false); }

namespace {
int indexOf(const std::vector<HeroRef>& list, const HeroRef& hero) {
    auto found = std::find(list.begin(), list.end(), hero);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}
}  // namespace

// -1 at the first place of the sorted list, 1 at the last and 0 between. The first place is tested
// first, so a single hero gives -1.
int HeroProxy::GetShowHeroPos() const {
    std::vector<HeroRef> list = getHeroSortList();
    int index = indexOf(list, cur_show_hero);
    if (index == 0) return -1;
    if (index == static_cast<int>(list.size()) - 1) return 1;
    return 0;
}

void HeroProxy::SetPre() {
    std::vector<HeroRef> list = getHeroSortList();
    int index = indexOf(list, cur_show_hero);
    // Covers both the first hero (0) and a shown hero that is not in the list (-1).
    if (index <= 0) return;
    setShowHero(list[index - 1], true);
}

void HeroProxy::SetNext() {
    std::vector<HeroRef> list = getHeroSortList();
    int index = indexOf(list, cur_show_hero);
    // Without the test for a negative index, a shown hero missing from the list would jump to the
    // first entry.
    if (index < 0 || index >= static_cast<int>(list.size()) - 1) return;
    setShowHero(list[index + 1], true);
}

int64_t HeroProxy::getFightValueInBattle() const {
    int64_t sum = 0;
    for (const HeroRef& hero : getHeroListInBattle()) sum += hero->fight_value;
    return sum;
}

// Takes hids joined by "|". An unknown id adds nothing and a repeated one counts again: "a|b|a"
// with a at 500 and b unknown gives 1000.
int64_t HeroProxy::getFightValue(const std::string& team) const {
    int64_t sum = 0;
    std::string::size_type start = 0;
    while (start <= team.size()) {
        auto end = team.find('|', start);
        if (HeroRef hero = getHero(team.substr(start, end == std::string::npos ? std::string::npos : end - start)))
            sum += hero->fight_value;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return sum;
}

int64_t HeroProxy::GetTrainPower(const HeroInfo& hero) const {
    // The added ones keep the product above zero for an untrained hero without stars, which gives
    // 1; star 2 with 100 trained gives 3 * 101 = 303. The star is widened first, so the arithmetic
    // runs in 64 bits.
    return (int64_t{hero.awake_info->star()} + 1) * (1 + heroTrained(hero.hid));
}

int32_t HeroProxy::GetSkinCid(int32_t cid) {
    HeroRef hero = getHero(cid);
    if (!hero) return Heroes::defaultSkin(cid);
    // The default is written back into the stored record, so this lookup can change the hero.
    if (hero->skin_cid == 0) hero->skin_cid = Heroes::defaultSkin(cid);
    return hero->skin_cid;
}

// Takes the first row whose count reaches the position, so it relies on the rows walking in rising
// count. With count 1 at level 1 and count 2 at level 5, position 2 gives 5; position 3 is beyond
// the table and gets the last row's level, also 5. No rows gives 0.
int32_t HeroProxy::GetPositionOpenLevel(int32_t position) const {
    const auto& rows = HeroCountInBattleConfig::ConfigMap();
    int32_t last = 0;
    for (const auto& [key, row] : rows) {
        if (row->count >= position) return row->level;
        last = row->level;
    }
    return last;
}

int32_t HeroProxy::GetMaxOpenedPositionCount(int32_t player_level) const {
    int32_t count = 0;
    for (const auto& [key, row] : HeroCountInBattleConfig::ConfigMap())
        if (row->level <= player_level && row->count > count) count = row->count;
    return count;
}

// The open count is part of the key, so a mark set at 3 slots no longer applies at 4 and the
// marker can show again. Server id and player name keep the marks of different players on one
// device apart.
std::string HeroProxy::_arraySlotKey() const {
    return std::to_string(User::server_id) + User::name + ":clicked_hero_array_new_" +
           std::to_string(GetMaxOpenedPositionCount(User::level));
}

// Shows until UpdateNewOpenArraySlot stores 1 under the key for the current slot count.
bool HeroProxy::HaveNewOpenArraySlot() const {
    engine::Ptr<HeroCountInBattleConfig> gate = HeroCountInBattleConfig::Get(kArraySlotMarkerRow);
    if (!gate || User::level < gate->level) return false;
    return Tavrel::LocalData::getInstance().getInt(_arraySlotKey()) == 0;
}

void HeroProxy::UpdateNewOpenArraySlot() const { Tavrel::LocalData::getInstance().setInt(_arraySlotKey(), 1); }

void HeroProxy::RequestAddArrayPosition(const std::string& hid, int32_t position) {
    HeroRef hero = getHero(hid);
    _add_hid = hid;
    // Recorded before sending, because the reply's sync will already have set the battle state; a
    // hero that is not stored counts as out.
    _add_was_out = !hero || !hero->HasState(HeroState::HERO_STATE_BATTLE);
    GameService::HttpPost<ProtoMessage::MsgHeroInfoResult>(
        "lobby/out/add_array_position", User::packHttpParam({{"hid", hid}, {"position", std::to_string(position)}}),
        {this, &HeroProxy::_onAddArrayPosition}, {&GuideSignals::onHttpFail}, true, false, true);
}

void HeroProxy::_onAddArrayPosition(const ProtoMessage::MsgHeroInfoResult& msg) {
    // The sync comes first because both signals and the group check below read the new lineup.
    SyncHeros(&msg, false);
    OnChangeHeroPositionSucc();
    OnAddHeroPositionSucc(_add_hid, _add_was_out);
    HeroRef added = getHero(_add_hid);
    if (!added) return;
    // Groups are checked against the config ids now in battle, and each active group that includes
    // the added hero opens its own screen.
    std::set<int32_t> lineup = GetHeroCidInBattle();
    if (const auto* groups = HeroGroupConfigManager::getInstance().GetConfigByHcid(added->cid))
        for (HeroGroupConfig* group : *groups)
            if (group->CheckActive(lineup)) Tavrel::openScreen(AttributeChangeScreen{.group = group});
}

void HeroProxy::RemoveArrayPosition(const std::string& hid) {
    GameService::HttpPost<ProtoMessage::MsgHeroInfoResult>(
        "lobby/out/remove_array_position", User::packHttpParam({{"hid", hid}}),
        {this, &HeroProxy::_onRemoveArrayPosition}, {&GuideSignals::onHttpFail}, true, false, true);
}

void HeroProxy::_onRemoveArrayPosition(const ProtoMessage::MsgHeroInfoResult& msg) {
    SyncHeros(&msg, false);
    OnChangeHeroPositionSucc();
}

void HeroProxy::RequestInheritAttribute(const Tavrel::HttpForm& form) {
    GameService::HttpPost<ProtoMessage::MsgHeroInheritResult>("lobby/out/inherit_hero_attribute_new", form,
                                                              {this, &HeroProxy::_onInherit},
                                                              {&GuideSignals::onHttpFail}, true, true, true);
}

// Uses only entries 1 and 2 of the reply and leaves entry 0 alone; a reply with two heroes syncs
// just entry 1.
void HeroProxy::_onInherit(const ProtoMessage::MsgHeroInheritResult& msg) {
    constexpr int kFirst = 1, kSecond = 2;
    ProtoMessage::MsgHeroInfoResult pair;
    for (int i : {kFirst, kSecond})
        if (i < msg.hero_infos_size()) *pair.add_hero_infos() = msg.hero_infos(i);
    SyncHeros(&pair, false);
    // Training blocks pair with heroes by index, so one is stored only when both lists reach it.
    // This happens before the success signal, so its listeners can read the new training.
    for (int i : {kFirst, kSecond})
        if (i < msg.hero_infos_size() && i < msg.hero_train_size())
            storeHeroTraining(msg.hero_infos(i).hid(), msg.hero_train(i));
    OnInheritAttributeSucc(msg);
}
