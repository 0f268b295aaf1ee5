#pragma once
// The egg machine: its open period and daily limit, the turns used today, and the discount ticket the player has
// chosen for the next activity summon, with the gold price that ticket leaves. None of its requests blocks
// input. The server's reset push replaces the turns used without telling anyone.
//
//   EggMachineManager::Instance().UpdateChooseGoods();
//   int gold = EggMachineManager::Instance().GetEndDiscountGoldCount(config.cost_gold_ten());

#include <optional>
#include <string>

#include "ActivityProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"

namespace Tavrel {
class NetData;
}

class EggMachineManager : public Singleton<EggMachineManager>, public engine::Object {
  public:
    std::optional<ProtoMessage::MsgEggMachineInfo> info;
    std::optional<ProtoMessage::MsgEggMachineGlobalConfig> global_config;
    // The discount ticket chosen for the next activity summon; 0 for none.
    int choose_discount_goods = 0;

    // Once per process: the reset push, then the config and the turns used.
    void Initialize();
    void RequestGlobalConfig();
    void ReloadInfo(engine::Callback<void()> callback = {});
    void Handle(engine::Callback<void(const std::string& award)> callback);

    // Function and level gate, config known and open, and now within the open period, both ends included.
    bool IsOpen() const;
    bool CanHandle() const;
    // Drops the choice when the player no longer holds the chosen ticket.
    void UpdateChooseGoods();
    // The gold price with the chosen ticket: cost × rate ÷ scale rounded up, 0 for a scale of 0; the cost as it
    // is without a choice or without a discount row for it.
    int GetEndDiscountGoldCount(int gold_cost) const;

    void _OnRefreshInfo(Tavrel::NetData& packet);

  private:
    bool _init = false;
};
