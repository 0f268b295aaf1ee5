/*
 * Keeps each hero's four trained values, their changes, the unsaved-change flag and the training
 * count, and derives from them the tier, the break and the red dot. Replies about the player's own
 * heroes end in UnPack, which writes the state first and then informs the observers, the guide and
 * the red dot. The tier is worked out anew on each question, so it cannot fall behind the values.
 * The auto-training settings are separate and shared by all heroes.
 */
#include "Game/HeroGrowth/HeroTrainProxy.h"

#include <algorithm>
#include <limits>

#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/HeroGrowth/HeroTrainConfigs.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

using ServerShared::AttributeBase;

namespace {
// Goods held for the training red dot, though one training takes one.
constexpr int kRedDotItems = 20;

HeroTrainProxy& proxy() { return HeroTrainProxy::getInstance(); }

// The hero ids are read when the list step runs, not when it is registered, so the heroes must be
// loaded by then.
const bool kSteps =
    LoginStartup::add("HeroTrainProxy.Initialize", [] { proxy().Initialize(); }) &&
    LoginStartup::add("HeroTrainCommand.getAutoTrainSetting", [] { HeroTrainCommand::getAutoTrainSetting(); }) &&
    LoginStartup::add("HeroTrainCommand.requestHeroTrainInfoList",
                      [] { HeroTrainCommand::requestHeroTrainInfoList(HeroProxy::getInstance().list_hid()); }) &&
    LoginStartup::add("HeroTrainProxy.CheckRedDot", [] { proxy().CheckRedDot(); });

// Values are matched to kTrainAttributes by position, so both arrays must keep that table's order;
// a swap would store one attribute under another's name without any error.
void setAll(TrainInfoMap& attrs, const ProtoMessage::MsgHeroTrainInfo& info, bool with_changes) {
    const int32_t values[] = {info.strength(), info.agility(), info.intelligence(), info.stamina()};
    const int32_t changes[] = {info.strength_change(), info.agility_change(), info.intelligence_change(),
                               info.stamina_change()};
    for (std::size_t i = 0; i < std::size(kTrainAttributes); ++i)
        attrs[kTrainAttributes[i]].SetInfo(values[i], with_changes ? changes[i] : 0);
}

template <class Reply>
void post(const std::string& path, Tavrel::HttpForm form, engine::Callback<void(const Reply&)> done, bool block,
          bool mask) {
    // The block flag is passed twice, so those two settings of the request cannot differ here.
    GameService::HttpPost<Reply>(path, form, std::move(done), {}, block, mask, block);
}

// What the hero's holder reads of the training: the lineup's inheritance offer weighs it, and the inheritance's
// reply carries both heroes' blocks.
int64_t trainedTotal(const std::string& hid) {
    // A hero not seen before sums to 0, because getTrainInfo creates its entries with zeros. The
    // sum is 64 bits wide, so four large 32-bit values cannot overflow it.
    int64_t sum = 0;
    for (const auto& [type, entry] : proxy().getTrainInfo(hid)) sum += entry.attr_value;
    return sum;
}

void storeTraining(const std::string& hid, const ProtoMessage::MsgHeroTrainInfo& block) {
    // The block has no training count, so the stored count becomes 0. The true holds back
    // UPDATE_HERO_TRAIN_INFO, while the guide trigger and the red dot recheck still run.
    proxy().UnPack(hid, block, true, 0);
}

const HeroTrainingSource kTraining{{.trained = &trainedTotal, .store = &storeTraining}};

void storeReply(const ProtoMessage::MsgHeroTrainInfoResult& reply) { proxy().onGetHeroTrainUIInfoResult(reply, false); }

// Shared by the single training, the one-key training, the break and the save: each reply carries
// the hero's new state, which storeReply writes and announces.
void train(const std::string& path, Tavrel::HttpForm form) {
    post<ProtoMessage::MsgHeroTrainInfoResult>(path, std::move(form), {&proxy(), &storeReply}, true, false);
}
}  // namespace

// Null or empty input still gives all four attributes, at 0, so a caller can read each one without
// a check.
engine::OrderedMap<AttributeBase, int32_t> Utils::GetAttributeValueDict(const TrainInfoMap* train_info) {
    engine::OrderedMap<AttributeBase, int32_t> values;
    if (!train_info || train_info->empty()) {
        for (AttributeBase type :
             {AttributeBase::AGILITY, AttributeBase::INTELLIGENCE, AttributeBase::STAMINA, AttributeBase::STRENGTH})
            values.set(type, 0);
        return values;
    }
    for (const auto& [type, entry] : *train_info) values.set(type, entry.attr_value);
    return values;
}

HeroTrainProxy& HeroTrainProxy::getInstance() {
    return engine::instanceUntilStartOver<HeroTrainProxy>([] { return new HeroTrainProxy; });
}

void HeroTrainProxy::Initialize() {
    // The red dot depends on the training items held, so a change of goods can turn it on or off
    // for any hero.
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, [this](const engine::Any&) { CheckRedDot(); }});
}

// Asking for an unknown hero adds it with four zero entries, so even a read can grow the map. The
// loops over the attributes rely on these entries being there.
TrainInfoMap& HeroTrainProxy::entries(const std::string& hid) {
    auto [it, fresh] = _dic___hid___attr_type__train_info.try_emplace(hid);
    if (fresh)
        for (AttributeBase type : kTrainAttributes) it->second.set(type, HeroTrainInfo{type, 0, 0});
    return it->second;
}

const TrainInfoMap& HeroTrainProxy::getTrainInfo(const std::string& hid) { return entries(hid); }

void HeroTrainProxy::onGetHeroTrainUIInfoResult(const ProtoMessage::MsgHeroTrainInfoResult& result,
                                                bool update_attr_only) {
    // A reply for a hero the player does not hold is dropped before UnPack could create entries
    // for it.
    if (!HeroProxy::getInstance().getHero(result.hid())) return;
    UnPack(result.hid(), result.result(), update_attr_only, result.train_count());
}

void HeroTrainProxy::onGetHeroTrainInfoListResult(const ProtoMessage::MsgHeroTrainInfoListResult& result) {
    // The true silences the signal per hero, so a list of 50 heroes gives one list signal after
    // the loop instead of 50.
    for (const auto& entry : result.results()) onGetHeroTrainUIInfoResult(entry, true);
    observer.update(static_cast<int32_t>(ObserverCode::UPDATE_HERO_TRAIN_INFO_LIST));
}

void HeroTrainProxy::UnPack(const std::string& hid, const ProtoMessage::MsgHeroTrainInfo& info, bool update_attr_only,
                            int train_count) {
    // All three stores are written before the first signal, since observers may read the flag, the
    // count and the values at once.
    dic_have_change[hid] = info.change_not_save();
    dic_train_count[hid] = train_count;
    // Changes are stored as sent, whatever the flag says; ifHaveChange tells whether they are
    // still unsaved.
    setAll(entries(hid), info, true);
    if (!update_attr_only) observer.update(static_cast<int32_t>(ObserverCode::UPDATE_HERO_TRAIN_INFO));
    GuideSignals::trigger(ServerShared::SpecialTriggerType::HERO_TRAIN);
    CheckRedDot(hid);
}

// Writes into the same entries as UnPack but leaves the flag and the count alone and sends no
// signal. Changes become 0 unless the reply marks them as unsaved.
const TrainInfoMap& HeroTrainProxy::PackTrainInfo(const ProtoMessage::MsgHeroTrainInfoResult& result) {
    TrainInfoMap& attrs = entries(result.hid());
    setAll(attrs, result.result(), result.result().change_not_save());
    return attrs;
}

// A hero without a stored reply has no unsaved change.
bool HeroTrainProxy::ifHaveChange(const std::string& hid) const {
    auto found = dic_have_change.find(hid);
    return found != dic_have_change.end() && found->second;
}

int32_t HeroTrainProxy::getTrainCount(const std::string& hid) const {
    auto found = dic_train_count.find(hid);
    return found == dic_train_count.end() ? 0 : found->second;
}

engine::Ptr<HeroTrainTypeConfig> HeroTrainProxy::tierOf(const TrainInfoMap& attrs) {
    // The start values lie at the opposite ends of the range, so the first entry replaces both.
    // Values 80, 95, 100 and 120 give lowest 80 and highest 120.
    int32_t lowest = std::numeric_limits<int32_t>::max(), highest = std::numeric_limits<int32_t>::min();
    for (const auto& [type, entry] : attrs) {
        lowest = std::min(lowest, entry.attr_value);
        highest = std::max(highest, entry.attr_value);
    }
    return HeroTrainTypeConfigManager::getInstance().GetTrainConfig(lowest, highest);
}

engine::Ptr<HeroTrainTypeConfig> HeroTrainProxy::GetTrainConfig(const HeroInfo& hero) {
    return tierOf(entries(hero.hid));
}

// Full means every value has reached the cap of the hero's own tier. With caps 100 and 200, four
// values of 100 are full; raising one to 120 moves the hero to the second tier, where it is not
// full. An empty table gives no tier and so false.
bool HeroTrainProxy::IsTrainFull(const HeroInfo& hero) {
    engine::Ptr<HeroTrainTypeConfig> tier = GetTrainConfig(hero);
    if (!tier) return false;
    for (const auto& [type, entry] : entries(hero.hid))
        if (entry.attr_value < tier->train_max) return false;
    return true;
}

bool HeroTrainProxy::CanBreak(const HeroInfo& hero) {
    // Has to come before type_max is read, because finding the tier loads the table that sets it.
    engine::Ptr<HeroTrainTypeConfig> tier = GetTrainConfig(hero);
    // The last tier can be full but has nothing to break into: with a type_max of 5, a full tier 4
    // passes and a full tier 5 does not.
    return IsTrainFull(hero) && tier && tier->type < HeroTrainTypeConfigManager::getInstance().type_max;
}

bool HeroTrainProxy::IfCanShowRedDot(const HeroInfo& hero) {
    // Heroes outside the battle lineup get no dot, however many items are held.
    if (!Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_TRAIN)) || !hero.IsInBattle())
        return false;
    // A full hero cannot use more items in this tier, so its dot depends on the break alone.
    if (IsTrainFull(hero)) return CanBreak(hero);
    engine::Ptr<HeroTrainTypeConfig> tier = GetTrainConfig(hero);
    // goods_cost is the id of the training item, not an amount; 19 of them show no dot, 20 do.
    return tier && Utils::checkThingEnough(ServerShared::ThingType::Goods, tier->goods_cost, kRedDotItems, false);
}

void HeroTrainProxy::CheckRedDot(const std::string& hid) {
    HeroRef hero = HeroProxy::getInstance().getHero(hid);
    if (!hero) return;
    // Training data is keyed by hid, but the dot by the hero's config id. False is posted as well,
    // which clears an old dot.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO__TRAIN__VIRTUAL, IfCanShowRedDot(*hero), {},
                                                std::to_string(hero->cid));
}

void HeroTrainProxy::CheckRedDot() {
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList())
        if (hero) CheckRedDot(hero->hid);
}

namespace HeroTrainCommand {

void requestHeroTrainUIInfo(const std::string& hid, bool mask, Done callback) {
    post<ProtoMessage::MsgHeroTrainInfoResult>("lobby/out/get_hero_train_ui_info",
                                               UserSession::packHttpParam({{"hid", hid}}),
                                               {&proxy(),
                                                [callback](const ProtoMessage::MsgHeroTrainInfoResult& reply) {
                                                    // The reply is stored first, so the callback can
                                                    // read the new values from the proxy. It also runs
                                                    // when the reply was dropped for a hero not held.
                                                    storeReply(reply);
                                                    if (callback) callback();
                                                }},
                                               true, mask);
}

void requestHeroTrainInfoList(const std::vector<std::string>& hids) {
    std::string joined;
    // Ids "a" and "b" become "a,b"; an empty list sends an empty string.
    for (std::size_t i = 0; i < hids.size(); ++i) joined += (i ? "," : "") + hids[i];
    post<ProtoMessage::MsgHeroTrainInfoListResult>(
        "lobby/out/get_hero_train_info_list", UserSession::packHttpParam({{"hid_str", joined}}),
        {&proxy(),
         [](const ProtoMessage::MsgHeroTrainInfoListResult& reply) { proxy().onGetHeroTrainInfoListResult(reply); }},
        true, false);
}

// The reply goes straight to the caller and is not stored, so another player's hero does not mix
// with the player's own training data.
void requestOtherHeroTrainInfo(const std::string& other_uid, const std::string& hid, OtherDone callback) {
    post<ProtoMessage::MsgHeroTrainInfoResult>("lobby/out/get_other_hero_train_info",
                                               UserSession::packHttpParam({{"other_uid", other_uid}, {"hid", hid}}),
                                               std::move(callback), true, false);
}

void getAutoTrainSetting() {
    GameService::HttpPost<ProtoMessage::MsgHeroTrainSettingInfo>(
        "lobby/out/get_hero_train_setting", UserSession::packHttpParam({}),
        {&proxy(),
         [](const ProtoMessage::MsgHeroTrainSettingInfo& reply) {
             // Replaces the values in memory; until this reply arrives, readers see whatever
             // AutoTrainSetting held before.
             AutoTrainSetting::max_try_time = reply.max_try_time();
             AutoTrainSetting::main_attr_weight = reply.main_attr_weight();
             AutoTrainSetting::use_auto_cancel = reply.use_auto_cancel();
         }},
        {}, false, false, false);
}

void saveAutoTrainSetting(int32_t max_try_time, int32_t main_attr_weight, bool use_auto_cancel) {
    // The settings take effect at once and are then sent. No reply is handled, so they stay as set
    // here even when the request fails.
    AutoTrainSetting::max_try_time = max_try_time;
    AutoTrainSetting::main_attr_weight = main_attr_weight;
    AutoTrainSetting::use_auto_cancel = use_auto_cancel;
    GameService::HttpPost("lobby/out/save_hero_train_setting",
                          UserSession::packHttpParam({{"max_try_time", max_try_time},
                                                      {"main_attr_weight", main_attr_weight},
                                                      {"use_auto_cancel", use_auto_cancel ? "True" : "False"}}),
                          {}, {}, false, false, false);
}

void requestHeroTrain(const std::string& hid, int32_t train_type) {
    train("lobby/out/change_hero_train", UserSession::packHttpParam({{"hid", hid}, {"train_type", train_type}}));
}

void requestOneKeyHeroTrain(const std::string& hid, int32_t train_type) {
    train("lobby/out/one_key_change_hero_train",
          UserSession::packHttpParam({{"hid", hid}, {"train_type", train_type}}));
}

void requestHeroTrainBreak(const std::string& hid) {
    train("lobby/out/break_hero_train", UserSession::packHttpParam({{"hid", hid}}));
}

// Both answers go through the same request, with the choice sent as the text "True" or "False".
// The reply then refreshes the values and the unsaved-change flag.
void requestHeroTrainSave(const std::string& hid, bool save) {
    train("lobby/out/save_hero_train_change",
          UserSession::packHttpParam({{"hid", hid}, {"save", save ? "True" : "False"}}));
}

}  // namespace HeroTrainCommand
