/*
 * Turns a stored goods message into an object of the right kind, and works out its use limit, its
 * button texts and the request a use sends. GoodsFactory::create picks the class from the merged
 * goods tables. The box and functional kinds take their limits from the live counts in
 * GoodsManager, while getCount keeps reporting the wrapped message. Most uses end in
 * _onUseImplement; skins go to useSkinGoods instead, and fast-fight goods pass a check first.
 * Nothing here lowers a count after a use.
 */
#include "Game/Item/Goods.h"

#include "Game/Common/GateUtils.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Player/UserSession.h"
#include "GoodsProtocol.pb.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
constexpr int kTenUses = 10;
constexpr int kHundredUses = 100;
constexpr int kSecondsPerHour = 3600;

int owned(int cfg_id) { return GoodsManager::getInstance().getGoodsCount(cfg_id); }

constexpr int kSpecialArmorLevel = 26;

// The prompting form may show the player a message; the silent one is for plain queries such as
// canUse.
bool specialArmorOpen(bool prompt) {
    return prompt ? Utils::CheckLevelOpenAndPrompt(kSpecialArmorLevel) : Utils::CheckLevelOpen(kSpecialArmorLevel);
}

// The second button names a fixed amount only if that many uses are possible. With a threshold of
// 10, a max of 10 picks many_key and 9 picks all_key.
void setTexts(engine::Text& one, engine::Text& ten, const char* one_key, const char* many_key, const char* all_key,
              int max, int threshold) {
    one.setText(Lang::get(one_key));
    ten.setText(Lang::get(max >= threshold ? many_key : all_key));
}
}  // namespace

int GoodsBase::getCfgId() const { return _info ? _info->cfg_id() : 0; }

int GoodsBase::getCount() const { return _info ? _info->count() : 0; }

void GoodsBase::_onUseImplement(int cfg_id, int count, const std::string& addition) {
    if (count == 0) return;
    GameService::HttpPost(
        "lobby/out/use_goods",
        UserSession::packHttpParam({{"cfg_id", cfg_id}, {"count", count}, {"addition", addition}, {"params", ""}}));
}

void GoodsBase::setUseText(engine::Text& one_time, engine::Text& ten_time) const {
    // Goods that the store counts as treasure boxes are used by the hundred. With 40 possible uses
    // such a box offers "all", while other goods offer ten.
    bool bulk = GoodsManager::getInstance().isGoodsTreasureBox(getCfgId());
    setTexts(one_time, ten_time, "USE_GOODS_ONE_TIME", bulk ? "USE_GOODS_HUNDRED_TIME" : "USE_GOODS_TEN_TIME",
             "USE_ALL_GOODS", getMaxUseCount(), bulk ? kHundredUses : kTenUses);
}

int GoodsTreasureBox::getMaxUseCount() const {
    auto row = GoodsTreasureBoxConfig::Get(getCfgId());
    if (!row) return 0;
    int count = owned(getCfgId());
    // A cost_cfg_id of 0 means opening takes nothing else. Otherwise each box needs one of the
    // cost goods, so 5 boxes with 3 of them give 3.
    return row->cost_cfg_id == 0 ? count : std::min(count, owned(row->cost_cfg_id));
}

int GoodsCustomBox::getMaxUseCount() const { return GoodsCustomBoxConfig::Get(getCfgId()) ? owned(getCfgId()) : 0; }

GoodsFunctional::GoodsFunctional(GoodsInfoPtr info) : GoodsBase(std::move(info)) {
    // Looked up once and kept. Without a row the type reads 0, the limit is 0 and onUse(int) does
    // nothing.
    _config = GoodsFunctionalConfig::Get(getCfgId());
}

int GoodsFunctional::functionType() const { return _config ? _config->function_type : 0; }

int GoodsFunctional::getMaxUseCount() const {
    if (!_config) return 0;
    int have = owned(_config->cfg_id());
    int divisor = 0;
    switch (static_cast<GoodsFunctionType>(functionType())) {
        case GoodsFunctionType::SYNTHETIZE_SPECIAL_ARMOR:
            // Uses the prompting check, so asking for the limit can itself show a message while
            // the level is closed. setUseText asks for it too.
            if (!specialArmorOpen(true)) return 0;
            divisor = engine::parseStrict<int32_t>(_config->function_param);
            break;
        case GoodsFunctionType::COST:
            // Here the parameter is the id of a second goods, and the scarcer of the two sets the
            // limit: 8 of this and 3 of the other give 3.
            return std::min(have, owned(engine::parseLenient<int32_t>(_config->function_param)));
        case GoodsFunctionType::SKIN_SUMMON_TICKET:
        case GoodsFunctionType::SYNTHETIZE_HERO:
        case GoodsFunctionType::CULTIVATION_DAN:
        case GoodsFunctionType::SYNTHETIZE_RELIC: {
            auto parts = Tavrel::splitText(_config->function_param, '|');
            // The parameter needs at least two parts split by "|", the first being the amount one
            // use takes. The -1 marks an incomplete row, which canUse refuses for summon tickets
            // and dans.
            if (parts.size() < 2) return -1;
            divisor = engine::parseStrict<int32_t>(parts[0]);
            break;
        }
        default:
            return have;
    }
    // Whole uses only: 65 held at 20 each give 3. A divisor of 0 counts as 1, which avoids
    // dividing by zero.
    return have / (divisor == 0 ? 1 : divisor);
}

bool GoodsFunctional::canUse() const {
    switch (static_cast<GoodsFunctionType>(functionType())) {
        case GoodsFunctionType::SKIN_SUMMON_TICKET:
        case GoodsFunctionType::CULTIVATION_DAN:
            // A limit of 0 still passes, so too few pieces do not make the goods unusable here;
            // only the -1 of an incomplete parameter does.
            return getMaxUseCount() >= 0;
        case GoodsFunctionType::SYNTHETIZE_SPECIAL_ARMOR:
            return specialArmorOpen(false);
        default:
            return true;
    }
}

bool GoodsFunctional::canUseTen() const {
    if (functionType() == static_cast<int>(GoodsFunctionType::SKIN_SUMMON_TICKET)) return getMaxUseCount() >= 0;
    return canUse();
}

bool GoodsFunctional::canUseTenTime() const {
    return _config && functionType() != static_cast<int>(GoodsFunctionType::FAST_FIGHT);
}

void GoodsFunctional::setUseText(engine::Text& one_time, engine::Text& ten_time) const {
    switch (static_cast<GoodsFunctionType>(functionType())) {
        case GoodsFunctionType::SYNTHETIZE_SPECIAL_ARMOR:
        case GoodsFunctionType::SKIN_SUMMON_TICKET:
        case GoodsFunctionType::SYNTHETIZE_HERO:
        case GoodsFunctionType::SYNTHETIZE_RELIC:
            return setTexts(one_time, ten_time, "SYNTHETIZE_ONE_TIME", "SYNTHETIZE_TEN_TIME", "SYNTHETIZE_ALL",
                            getMaxUseCount(), kTenUses);
        // Dans count by the hundred: 60 possible uses read as "all", 100 as a hundred.
        case GoodsFunctionType::CULTIVATION_DAN:
            return setTexts(one_time, ten_time, "SYNTHETIZE_ONE_TIME", "SYNTHETIZE_HUNDRED_TIME", "SYNTHETIZE_ALL",
                            getMaxUseCount(), kHundredUses);
        default:
            GoodsBase::setUseText(one_time, ten_time);
    }
}

void GoodsFunctional::onUse(int count) {
    if (!_config) return;
    int type = functionType();
    int id = _config->cfg_id();
    // The request names the second goods from the parameter, not this stack's own id.
    if (type == static_cast<int>(GoodsFunctionType::COST)) id = engine::parseLenient<int32_t>(_config->function_param);
    if (type == static_cast<int>(GoodsFunctionType::FAST_FIGHT)) {
        // The check is given the total time in seconds: 2 hours used 3 times is 2 * 3 * 3600 =
        // 21600. The request is sent only from the continuation, hence the return after it.
        int hours = engine::parseLenient<int32_t>(_config->function_param);
        // The continuation outlives this short-lived object, so the store owns it.
        checkFastFightGoods(hours * count * kSecondsPerHour,
                            {&GoodsManager::getInstance(), [id, count] { _onUseImplement(id, count, ""); }});
        return;
    }
    _onUseImplement(id, count, "");
}

// Only this overload reaches useSkinGoods. The one with an addition is final in GoodsBase and
// posts the ordinary use request.
void GoodsSkin::onUse(int count) {
    if (GoodsSkinConfig::Get(getCfgId())) useSkinGoods(getCfgId(), count);
}

namespace GoodsFactory {
GoodsPtr create(GoodsInfoPtr info) {
    if (!info) return nullptr;
    auto row = GoodsConfigManager::getInstance().getConfig(info->cfg_id());
    if (!row) return nullptr;
    // Every goods type is listed and there is no default, so a compiler that warns about unhandled
    // enumerators can point here when a type is added. Unlisted values reach the null below.
    switch (static_cast<GoodsType>(row->goods_type())) {
        case GoodsType::TREASURE_BOX:
            return GoodsPtr(std::make_shared<GoodsTreasureBox>(info));
        case GoodsType::FUNCTIONAL:
            return GoodsPtr(std::make_shared<GoodsFunctional>(info));
        case GoodsType::COST:
            return GoodsPtr(std::make_shared<GoodsCost>(info));
        case GoodsType::GIFT:
            return GoodsPtr(std::make_shared<GoodsGift>(info));
        case GoodsType::SKIN:
            return GoodsPtr(std::make_shared<GoodsSkin>(info));
        case GoodsType::CUSTOM_BOX:
            return GoodsPtr(std::make_shared<GoodsCustomBox>(info));
        case GoodsType::HERO_GIFT:
            return GoodsPtr(std::make_shared<GoodsHeroGift>(info));
    }
    return nullptr;
}
}  // namespace GoodsFactory
