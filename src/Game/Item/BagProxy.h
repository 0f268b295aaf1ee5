#pragma once
// The bag's capacities as the server last sent them, the armor-bag-full test, and the bag's requests. Until the
// first bag info every capacity reads 0. BAG_INFO and then BAG_FULLDOT_UPDATE fire on the global bus after each
// bag info; an armor sale fires BAG_FULLDOT_UPDATE.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace ProtoMessage {
class MsgBagInfo;
class MsgBagInfoResult;
class MsgRelicChangedResult;
}  // namespace ProtoMessage

// What the bag reads of, or hands to, the features whose things it holds; each registers from its own folder.
// Unregistered, the armour bag counts no unworn armour, no monthly card runs and a relic sale's reply is dropped.
struct UnwornArmorCount {
    explicit UnwornArmorCount(std::size_t (*count)());
};
struct MonthCardExpiry {
    // The card's last day, as a day start (Tavrel::TimeUtil::getTimeOfToday), or 0 without a card.
    explicit MonthCardExpiry(std::int32_t (*expiry)());
};
struct RelicsChanged {
    explicit RelicsChanged(void (*changed)(const ProtoMessage::MsgRelicChangedResult& result));
};

class BagProxy : public engine::Object {
  public:
    static BagProxy& getInstance();

    void OnBagInfoResult(const ProtoMessage::MsgBagInfoResult& result);
    // With the monthly card's bonus while the card runs (the day of expiry included).
    int GetArmorCapacity() const;
    int GetRelicCapacity() const;
    int GetDressCapacity() const;
    bool IfArmorFull() const;
    // Runs func at once when the armor bag takes the drop; else asks, with a way to the smelting screen.
    void CheckArmorDrop(int armor_count_drop, engine::Callback<void()> func, engine::Callback<void()> go_to_ronglian);

  private:
    std::shared_ptr<const ProtoMessage::MsgBagInfo> _bag_info;
};

namespace BagCommand {
void initialize();
void RequestBageInfo();
void AddArmorCapacity();
void AddRelicCapacity();
// Ids joined by "|" by the caller.
void SellArmors(const std::string& armor_ids);
void SellGoods(int cfg_id, int count);
void SellRelic(const std::string& relic_ids);
}  // namespace BagCommand
