#pragma once
// Goods objects: one owned goods stack as the screens see it, of the kind that its goods table decides. The kind
// says whether and how often the stack can be used, what the two use buttons say, and sends the use request.
// A goods object wraps the stored message of the moment it was made and keeps it alive; after a goods change
// the holder asks the store again (GoodsManager::getGoodsInfo).

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/text/Text.h"

namespace ProtoMessage {
class MsgCoreGoodsInfo;
}  // namespace ProtoMessage

class GoodsFunctionalConfig;

enum class GoodsFunctionType : int {
    SYNTHETIZE_SPECIAL_ARMOR = 2,
    FAST_FIGHT = 3,
    COST = 4,
    SKIN_SUMMON_TICKET = 5,
    SYNTHETIZE_HERO = 6,
    CULTIVATION_DAN = 7,
    SELECT_REWARD_BOX = 8,
    FAST_GET_GOODS = 9,
    SYNTHETIZE_RELIC = 10,
};

using GoodsInfoPtr = std::shared_ptr<const ProtoMessage::MsgCoreGoodsInfo>;

class IGoods {
  public:
    virtual ~IGoods() = default;
    virtual int getCfgId() const = 0;
    virtual int getCount() const = 0;
    virtual bool canUse() const = 0;
    virtual bool canUseTen() const = 0;
    virtual bool canUseTenTime() const = 0;
    // The most one use may consume; negative for a functional row whose parameter is incomplete.
    virtual int getMaxUseCount() const = 0;
    virtual void onUse(int count) = 0;
    virtual void onUse(int count, const std::string& addition) = 0;
    virtual void setUseText(engine::Text& one_time, engine::Text& ten_time) const = 0;
};

using GoodsPtr = engine::Shared<IGoods>;

class GoodsBase : public IGoods {
  public:
    explicit GoodsBase(GoodsInfoPtr info) : _info(std::move(info)) {}
    int getCfgId() const final;
    int getCount() const final;
    bool canUse() const override { return false; }
    bool canUseTen() const override { return canUse(); }
    bool canUseTenTime() const override { return true; }
    int getMaxUseCount() const override { return getCount(); }
    void onUse(int count) override { _onUseImplement(getCfgId(), count, ""); }
    void onUse(int count, const std::string& addition) final { _onUseImplement(getCfgId(), count, addition); }
    void setUseText(engine::Text& one_time, engine::Text& ten_time) const override;

    // Posts "lobby/out/use_goods"; a count of 0 sends nothing. The store changes only by the goods push.
    static void _onUseImplement(int cfg_id, int count, const std::string& addition);

  protected:
    GoodsInfoPtr _info;
};

class GoodsTreasureBox : public GoodsBase {
  public:
    using GoodsBase::GoodsBase;
    bool canUse() const override { return true; }
    int getMaxUseCount() const override;
};

class GoodsFunctional : public GoodsBase {
  public:
    explicit GoodsFunctional(GoodsInfoPtr info);
    bool canUse() const override;
    bool canUseTen() const override;
    bool canUseTenTime() const override;
    int getMaxUseCount() const override;
    void onUse(int count) override;
    void setUseText(engine::Text& one_time, engine::Text& ten_time) const override;

  private:
    int functionType() const;
    engine::Ptr<GoodsFunctionalConfig> _config;
};

class GoodsCost : public GoodsBase {
  public:
    using GoodsBase::GoodsBase;
};
class GoodsGift : public GoodsBase {
  public:
    using GoodsBase::GoodsBase;
};
class GoodsHeroGift : public GoodsBase {
  public:
    using GoodsBase::GoodsBase;
};

class GoodsSkin : public GoodsBase {
  public:
    using GoodsBase::GoodsBase;
    bool canUse() const override { return true; }
    bool canUseTen() const override { return false; }
    void onUse(int count) override;
};

class GoodsCustomBox : public GoodsBase {
  public:
    using GoodsBase::GoodsBase;
    bool canUse() const override { return true; }
    int getMaxUseCount() const override;
};

namespace GoodsFactory {
// None for none, for an id without a goods row and for a row of an unknown goods type.
GoodsPtr create(GoodsInfoPtr info);
}  // namespace GoodsFactory
