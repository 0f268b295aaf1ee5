#pragma once
// The abyss run as the server last sent it: the step (five make a layer, three layers a run), the enemies' base
// power and level, the branches offered now, the heroes' lasting health by config id, the halidoms held and
// offered, and the award of a layer just closed. The open abyss scene listens through three callbacks.
//
//   AbyssDataManager::Instance().ReloadData({this, &AbyssUIScene::Redraw});

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AbyssProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"

namespace ServerShared {
enum class AbyssBranchType : int32_t { FIGHT = 1, SHOP = 2, SPRING = 3, BOSS = 4 };
enum class AbyssBranchFightDifficulty : int32_t { EASY = 1, NORMAL = 2, DIFFICULT = 3, BOSS = 4 };
}  // namespace ServerShared

class AbyssBranchInfoFight;
class AbyssBranchInfoBoss;
class AbyssBranchInfoShop;
class AbyssBranchInfoSpring;

// What a branch card shows for each kind.
class IAbyssBranchUI {
  public:
    virtual ~IAbyssBranchUI() = default;
    virtual void ShowFightBranch(const std::shared_ptr<AbyssBranchInfoFight>& branch) = 0;
    virtual void ShowBossBranch(const std::shared_ptr<AbyssBranchInfoBoss>& branch) = 0;
    virtual void ShowShopBranch(const std::shared_ptr<AbyssBranchInfoShop>& branch) = 0;
    virtual void ShowSpringBranch(const std::shared_ptr<AbyssBranchInfoSpring>& branch) = 0;
};

// One branch of the current step. Branches are held by shared pointer: applying a reply rebuilds the list that
// owns the branch whose reply is being applied.
class IAbyssBranchInfo : public std::enable_shared_from_this<IAbyssBranchInfo> {
  public:
    virtual ~IAbyssBranchInfo() = default;
    virtual int32_t idx() const = 0;
    virtual int32_t type() const = 0;
    // Applies the handle reply (Base64 text); false when it does not decode, and nothing changes then.
    virtual bool OnHandleResult(const std::string& reply) = 0;
    virtual void Show(IAbyssBranchUI& card) = 0;
};

class AbyssBranchInfoFight : public IAbyssBranchInfo {
  public:
    AbyssBranchInfoFight(int32_t index, const ProtoMessage::MsgAbyssBranch& msg);
    int32_t idx() const override { return _idx; }
    int32_t type() const override { return static_cast<int32_t>(ServerShared::AbyssBranchType::FIGHT); }
    bool OnHandleResult(const std::string& reply) override;
    void Show(IAbyssBranchUI& card) override;

    int32_t difficulty = 0;
    std::vector<std::pair<int32_t, int32_t>> enemys;  // hero config id, health in thousandths
    std::string award;

  private:
    int32_t _idx = 0;
};

class AbyssBranchInfoBoss : public AbyssBranchInfoFight {
  public:
    using AbyssBranchInfoFight::AbyssBranchInfoFight;
    int32_t type() const override { return static_cast<int32_t>(ServerShared::AbyssBranchType::BOSS); }
};

class AbyssBranchInfoShop : public IAbyssBranchInfo {
  public:
    AbyssBranchInfoShop(int32_t index, const ProtoMessage::MsgAbyssBranch& msg);
    int32_t idx() const override { return _idx; }
    int32_t type() const override { return static_cast<int32_t>(ServerShared::AbyssBranchType::SHOP); }
    bool OnHandleResult(const std::string& reply) override;
    void Show(IAbyssBranchUI& card) override;

    std::vector<int32_t> shop_items;

  private:
    int32_t _idx = 0;
};

class AbyssBranchInfoSpring : public IAbyssBranchInfo {
  public:
    explicit AbyssBranchInfoSpring(int32_t index) : _idx(index) {}
    int32_t idx() const override { return _idx; }
    int32_t type() const override { return static_cast<int32_t>(ServerShared::AbyssBranchType::SPRING); }
    bool OnHandleResult(const std::string& reply) override;
    void Show(IAbyssBranchUI& card) override;

  private:
    int32_t _idx = 0;
};

namespace AbyssBranchInfoFactory {
// The branch of a message's type; null for a type the client does not know.
std::shared_ptr<IAbyssBranchInfo> Create(int32_t index, const ProtoMessage::MsgAbyssBranch& msg);
}  // namespace AbyssBranchInfoFactory

class AbyssDataManager : public engine::Object {
  public:
    static constexpr int kStepsPerLayer = 5;
    static constexpr int kLayers = 3;
    static constexpr int kFullHp = 1000;
    static AbyssDataManager& Instance();

    int32_t step = 0;
    int64_t enemy_fight_power = 0;
    int32_t enemy_level = 0;
    int32_t refresh_timestamp = 0;
    std::optional<std::vector<std::string>> team;
    std::string layer_award;
    bool need_enter_next_layer = false;
    int32_t last_step = 0;

    std::function<void(int32_t difficulty, const ProtoMessage::MsgAbyssFightResult&)> OnFightResult;
    std::function<void()> OnHandle;
    std::function<void(int32_t option)> OnHalidomChoose;

    void Initialize();
    void OnUserEnterAbyss();
    void ReloadData(engine::Callback<void()> callback = {});
    void Handle(const std::shared_ptr<IAbyssBranchInfo>& branch, const std::string& param,
                engine::Callback<void()> callback = {});
    void ChooseHalidom(int32_t option);
    // type 1 revives a fallen hero, 2 heals a hurt one.
    void UseGoods(int32_t type, int32_t hero_config_id, engine::Callback<void()> callback = {});

    void OnDataUpdate(const ProtoMessage::MsgUserAbyssFullInfo& info);
    int32_t layer() const;
    bool finish() const;
    int32_t GetHeroHp(int32_t hero_config_id) const;
    void ForEachBranch(const std::function<void(const std::shared_ptr<IAbyssBranchInfo>&, int32_t)>& each) const;
    void ForeachHurtHero(const std::function<void(int32_t, int32_t)>& each) const;
    void ForeachDeadHero(const std::function<void(int32_t, int32_t)>& each) const;
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgAbyssHalidom>& GetHalidoms() const;
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgAbyssHalidom>& GetHalidomOptions() const;
    void EnterNextLayer() { need_enter_next_layer = false; }
    std::string redDotKey() const;

  private:
    AbyssDataManager() = default;
    void _CheckRedDot(const engine::Any& = {});

    std::vector<std::shared_ptr<IAbyssBranchInfo>> _branch;
    std::optional<ProtoMessage::MsgUserAbyssFullInfo> _raw_info;
    engine::OrderedMap<int32_t, int32_t> _hero_hp;  // by config id, in the order the state lists them
};
