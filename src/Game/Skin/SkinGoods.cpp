// Using skin goods from the bag: a skin the player holds already asks first, since the goods then only extend it
// or turn into other goods.

#include "Game/Item/Goods.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// Every path that uses the goods ends in GoodsBase::_onUseImplement, either at once or from the OK
// click.
void askThenUse(engine::Ptr<GoodsSkinConfig> row, const HeroSkinInfo& skin, int cfg_id, int count) {
    if (!skin.is_had()) return GoodsBase::_onUseImplement(cfg_id, count, "");
    // Kept as long long so that adding duration_time below is done in the wider type.
    auto now = static_cast<long long>(Tavrel::TimeUtil::now());
    int end = skin.end_time;
    std::string question;
    // An end of 0 or less counts as beyond any duration. With now 1000 and duration_time 500, an
    // end of 1600 asks the first question, while 1500 falls through to the second.
    if (row->give_goods_count >= 1 && row->give_goods_id >= 1 && (end <= 0 || end > now + row->duration_time)) {
        auto give = GoodsConfigManager::getInstance().getConfig(row->give_goods_id);
        question = Lang::format("HERO_SKIN_LIMIT_GOODS_DESC_1", give ? give->name() : std::string{});
    } else if (end >= 1) {
        question = Lang::get("HERO_SKIN_LIMIT_GOODS_DESC_2");
    } else {
        // Held with no positive end time and no goods to give instead: nothing is asked or used.
        return;
    }
    Prompt::OKCancel options;
    // The click comes after this function has returned, so the id and count are captured by value.
    options.ok_click_callback = {&GoodsManager::getInstance(),
                                 [cfg_id, count] { GoodsBase::_onUseImplement(cfg_id, count, ""); }};
    Prompt::alertOKCancel(question, std::move(options));
}

const SkinGoodsUse kSkinGoods{+[](int cfg_id, int count) {
    auto row = GoodsSkinConfig::Get(cfg_id);
    if (!row) return;
    if (auto skin = HeroSkinProxy::GetSkin(row->skin_cid)) return askThenUse(row, *skin, cfg_id, count);
    // The skin is looked up once more after the reply; if still absent, the use ends silently
    // without another request.
    HeroSkinCommand::RequestHeroSkinInfo({&GoodsManager::getInstance(), [row, cfg_id, count] {
                                              if (auto skin = HeroSkinProxy::GetSkin(row->skin_cid))
                                                  askThenUse(row, *skin, cfg_id, count);
                                          }});
}};

}  // namespace
