#pragma once
// The heroes' trained base attributes. Each training needs one training item and lets the server change the
// values; the outcome stands as a pending change beside the values until the player keeps or drops it. The tier,
// whether the hero is full and whether it may break into the next tier follow from the values and the tier table.
//
//   const auto& attrs = HeroTrainProxy::getInstance().getTrainInfo(hid);   // four entries, made at 0
//   attrs.find(AttributeBase::STRENGTH)->attr_value
//
// UPDATE_HERO_TRAIN_INFO fires on the proxy's own bus after one hero was stored from a training request,
// UPDATE_HERO_TRAIN_INFO_LIST after the list reply. Values of other players' heroes are kept beside the player's.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "HeroProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"
#include "protocol/ServerShared.h"

class HeroInfo;
struct HeroTrainTypeConfig;

// One base attribute of one hero: its value with any pending change applied, and that change.
struct HeroTrainInfo {
    ServerShared::AttributeBase attr_type = ServerShared::AttributeBase::NONE;
    int32_t attr_value = 0;
    int32_t attr_change = 0;
    void SetInfo(int32_t value, int32_t change) {
        attr_value = value;
        attr_change = change;
    }
};
using TrainInfoMap = engine::OrderedMap<ServerShared::AttributeBase, HeroTrainInfo>;

// The trained attributes, in the order every screen lists them, and the text key that names each.
inline constexpr ServerShared::AttributeBase kTrainAttributes[] = {
    ServerShared::AttributeBase::STRENGTH, ServerShared::AttributeBase::AGILITY,
    ServerShared::AttributeBase::INTELLIGENCE, ServerShared::AttributeBase::STAMINA};
inline const char* trainAttributeKey(ServerShared::AttributeBase type) {
    constexpr const char* keys[] = {"NONE", "STRENGTH", "AGILITY", "INTELLIGENCE", "STAMINA"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(keys) ? keys[index] : keys[0];
}

namespace Utils {
// Each trained attribute's value, pending change included, in the records' order; no records or none at all read
// as the four trained attributes at 0.
engine::OrderedMap<ServerShared::AttributeBase, int32_t> GetAttributeValueDict(const TrainInfoMap* train_info);
}  // namespace Utils

// The player's auto-training settings; the server applies the saved ones to a one-key run.
struct AutoTrainSetting {
    static inline int32_t max_try_time = 100;
    static inline int32_t main_attr_weight = 1;
    static inline bool use_auto_cancel = true;
};

class HeroTrainProxy : public engine::Object {
  public:
    static HeroTrainProxy& getInstance();

    Observer observer;

    void Initialize();
    void onGetHeroTrainUIInfoResult(const ProtoMessage::MsgHeroTrainInfoResult& result, bool update_attr_only);
    void onGetHeroTrainInfoListResult(const ProtoMessage::MsgHeroTrainInfoListResult& result);
    void UnPack(const std::string& hid, const ProtoMessage::MsgHeroTrainInfo& info, bool update_attr_only,
                int train_count);
    // Stores another player's hero: changes only when its pending flag is set; nothing else is touched.
    const TrainInfoMap& PackTrainInfo(const ProtoMessage::MsgHeroTrainInfoResult& result);

    const TrainInfoMap& getTrainInfo(const std::string& hid);
    bool ifHaveChange(const std::string& hid) const;
    int32_t getTrainCount(const std::string& hid) const;
    void setTrainCount(const std::string& hid, int32_t count) { dic_train_count[hid] = count; }
    engine::Ptr<HeroTrainTypeConfig> GetTrainConfig(const HeroInfo& hero);
    bool IsTrainFull(const HeroInfo& hero);
    bool CanBreak(const HeroInfo& hero);
    bool IfCanShowRedDot(const HeroInfo& hero);
    void CheckRedDot(const std::string& hid);
    void CheckRedDot();

    // The tier of these values.
    static engine::Ptr<HeroTrainTypeConfig> tierOf(const TrainInfoMap& attrs);

  private:
    TrainInfoMap& entries(const std::string& hid);

    std::map<std::string, TrainInfoMap> _dic___hid___attr_type__train_info;
    std::map<std::string, bool> dic_have_change;
    std::map<std::string, int32_t> dic_train_count;
};

// The training requests; replies go to HeroTrainProxy. None has a local failure callback.
namespace HeroTrainCommand {
using Done = engine::Callback<void()>;
using OtherDone = engine::Callback<void(const ProtoMessage::MsgHeroTrainInfoResult&)>;
void requestHeroTrainUIInfo(const std::string& hid, bool mask, Done callback = {});
void requestHeroTrainInfoList(const std::vector<std::string>& hids);
void requestOtherHeroTrainInfo(const std::string& other_uid, const std::string& hid, OtherDone callback);
void getAutoTrainSetting();
void saveAutoTrainSetting(int32_t max_try_time, int32_t main_attr_weight, bool use_auto_cancel);
void requestHeroTrain(const std::string& hid, int32_t train_type);
void requestOneKeyHeroTrain(const std::string& hid, int32_t train_type);
void requestHeroTrainBreak(const std::string& hid);
void requestHeroTrainSave(const std::string& hid, bool save);
}  // namespace HeroTrainCommand
