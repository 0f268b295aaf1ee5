#pragma once
// The custom gifts: offers the server makes to this player, some with slots whose content the player picks
// before buying. The offers are kept by gift id for the life of the process; an offer is open while unbought and
// before its end time. A new or renewed open offer pops up once pop-ups are on (the lobby switches them on after
// its login pop-ups; fights, summons and level-ups switch them off around their result screens, and the login
// pop-ups leave such a hold to the one who put it). `observer` fires OBSERVER_CODE_GIFT_UPDATE after every offer
// list.

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GiftProtocol.pb.h"
#include "framework/core/Observer.h"

struct CustomGiftSelectInfo {
    int32_t gift_type = 0;
    std::optional<ProtoMessage::MsgCustomGiftSelectConfig> config;  // the choice; none for an empty slot
};

class CustomGiftInfo {
  public:
    explicit CustomGiftInfo(int32_t id) : gift_id(id) {}

    int32_t gift_id = 0;  // also the charge config id of its store product
    int32_t end_time = 0;
    bool if_buy = false;
    int32_t special_param = 0;
    ProtoMessage::MsgCustomGiftConfig config;
    std::vector<CustomGiftSelectInfo> lst_select_info;

    // Takes the message; true when it describes an open offer that changed.
    bool fromMsg(const ProtoMessage::MsgCustomGiftInfo& msg);
    static bool checkNeedNotify(bool if_buy, int32_t end_time);
    bool checkNeedNotify() const { return checkNeedNotify(if_buy, end_time); }
    // Negative when this offer is listed before the other.
    int CompareTo(const CustomGiftInfo& other) const;
    // The choices to send with `select` put in every slot of its type.
    std::string GetContentSelect(const CustomGiftSelectInfo& select) const;
};

// The choosable contents the offers brought, by choice id and by type; the first of an id stays.
class CustomGiftSelectConfigManager {
  public:
    static CustomGiftSelectConfigManager& Instance();
    void UpdateConfigs(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCustomGiftSelectConfig>& configs);
    const ProtoMessage::MsgCustomGiftSelectConfig* GetConfig(int32_t cfg_id) const;
    // In the order first received; none for an unknown type.
    const std::vector<int32_t>* GetConfigByType(int32_t type) const;

  private:
    std::map<int32_t, ProtoMessage::MsgCustomGiftSelectConfig> _dic_config;
    std::map<int32_t, std::vector<int32_t>> _dic_type_config;
};

class CustomGiftProxy {
  public:
    static constexpr int OBSERVER_CODE_GIFT_UPDATE = 1;

    static CustomGiftProxy& getInstance();
    // Holds back (false) or lets through (true) the offer pop-ups; `check` re-evaluates them at once.
    static void setCanNotify(bool can, bool check);
    // The login pop-ups' switch-on: lets the pop-ups through and checks at once, unless the last switch was a
    // feature's switch-off (a fight, summon or level-up started within the login); that feature lets them through
    // when its result closes.
    static void letThroughAfterLogin();
    bool canNotify() const { return _can_notify; }
    // Pops the waiting offer up when pop-ups are on.
    void _checkNotify();

    // The open offer that ends first; none without an open offer.
    const CustomGiftInfo* getCustomGiftEarly() const;
    std::optional<int> getCustomGiftEarlyEndTime() const;
    std::vector<const CustomGiftInfo*> getCustomGiftShow() const;
    const CustomGiftInfo* get(int32_t gift_id) const;

    void onUpdateCustomGiftInfo(const ProtoMessage::MsgCustomGiftInfoResult& result);

    Observer observer;
    bool _can_notify = false;
    bool _held = false;  // the last switch, even one that changed nothing, was off
    int32_t _notify_gift_id = 0;

  private:
    std::list<CustomGiftInfo> _dic__gift_id__info;  // in the order the offers first came
};
