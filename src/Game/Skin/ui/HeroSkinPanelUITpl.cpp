/*
 * Rebuilds two pooled groups of skin cards, and the balances shown with them, from the skin store.
 * OnShowPanel subscribes to store, hero, money and goods events and then asks for the skin data;
 * the handlers all go through RefreshUI, which clears both groups and fills them again.
 * OnHidePanel drops the same subscriptions, so an event added to one of the two methods belongs in
 * the other as well.
 */
#include "Game/Skin/ui/HeroSkinPanelUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinUpgradeConfig.h"
#include "Game/Skin/ui/HeroSkinUIScene.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<HeroSkinPanelUITpl> kPanel{"Main/HeroArchive/Tpl/HeroSkinPanelUITpl"};
constexpr const char* kGoodsIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Goods/";

using WidgetRefs::show;

// A skin the panel lists: its row shows it and its first hero exists.
bool listed(const HeroSkinInfoPtr& skin) {
    // The test for an empty hero_cid has to come before front(), which needs at least one element.
    // It also lets the card code count on a config being there.
    if (!skin || !skin->config || !skin->config->is_show || skin->config->hero_cid.empty()) return false;
    return HeroConfig::Get(skin->config->hero_cid.front()) != nullptr;
}
}  // namespace

void HeroSkinPanelUITpl::OnAwake() {
    HeroSkinPanelUITplGen::OnAwake();
    // The pool gets its template here, ahead of the first RefreshUI, because Spawn makes the cards
    // from it.
    if (c_heroskinicon01uitpl) _item_pool.SetTemplateObjectTemplate(c_heroskinicon01uitpl->node());
}

void HeroSkinPanelUITpl::OnDestroyed() {
    // The pooled cards are released before the generated base class tears down the panel.
    _item_pool.UnloadAllAsset();
    HeroSkinPanelUITplGen::OnDestroyed();
}

void HeroSkinPanelUITpl::OnShowPanel(const engine::Any&) {
    auto& store = HeroSkinProxy::getInstance();
    store.OnLoadSkinInfoSucc.add({this, &HeroSkinPanelUITpl::OnLoadSkinInfoSucc});
    store.OnSkinBuySucc.add({this, &HeroSkinPanelUITpl::OnSkinBuySucc});
    store.OnSkinPutupSucc.add({this, &HeroSkinPanelUITpl::OnSkinPutupSucc});
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroSkinPanelUITpl::OnHeroInfoChange});
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &HeroSkinPanelUITpl::OnMoneyChange});
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HeroSkinPanelUITpl::OnGoodsChange});
    // Sent after the handlers are attached, so that the reply finds them in place. Nothing is
    // drawn in this method: the cards appear once one of the events calls RefreshUI.
    HeroSkinCommand::RequestHeroSkinInfo();
}

void HeroSkinPanelUITpl::OnHidePanel() {
    auto& store = HeroSkinProxy::getInstance();
    store.OnLoadSkinInfoSucc.remove({this, &HeroSkinPanelUITpl::OnLoadSkinInfoSucc});
    store.OnSkinBuySucc.remove({this, &HeroSkinPanelUITpl::OnSkinBuySucc});
    store.OnSkinPutupSucc.remove({this, &HeroSkinPanelUITpl::OnSkinPutupSucc});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroSkinPanelUITpl::OnHeroInfoChange});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &HeroSkinPanelUITpl::OnMoneyChange});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HeroSkinPanelUITpl::OnGoodsChange});
}

std::vector<HeroSkinIcon01UITpl*> HeroSkinPanelUITpl::cards(int group) const { return _item_pool.GetActive(group); }

void HeroSkinPanelUITpl::RefreshUI() {
    // Both groups are handed back before any card is spawned, so cards can be reused and no skin
    // remains from the previous fill.
    _item_pool.DespawnToHideLayer(kNotOwned);
    _item_pool.DespawnToHideLayer(kOwned);
    auto& store = HeroSkinProxy::getInstance();
    // Returns the number of cards placed, not the number of skins given: five skins of which two
    // are not listed give 3. The titles depend on this count, so a group with only unlisted skins
    // shows no title.
    auto fill = [this](const std::vector<HeroSkinInfoPtr>& skins, int group, engine::Node* content) {
        int shown = 0;
        for (const HeroSkinInfoPtr& skin : skins) {
            if (!listed(skin)) continue;
            HeroSkinIcon01UITpl* card = _item_pool.Spawn(content, group);
            if (!card) break;
            // A reused card may still sit at its old place among its siblings; moving each one to
            // the end in turn keeps the order of the list.
            card->node()->setAsLastSibling();
            card->UpdateItem(skin);
            ++shown;
        }
        return shown;
    };
    const int not_owned =
        fill(store.GetNotHaveSkinList(), kNotOwned, c_image_los_content ? c_image_los_content->node() : nullptr);
    show(c_go_los_title, not_owned > 0);
    const int owned = fill(store.GetHadSkinList(), kOwned, c_image_get_content ? c_image_get_content->node() : nullptr);
    show(c_go_get_title, owned > 0);
    show(c_image_get_content, owned > 0);
    RefreshCost();
}

void HeroSkinPanelUITpl::RefreshCost() {
    // The four balances come from row 1 of the cost table. Without that row they keep what they
    // showed before.
    engine::Ptr<HeroSkinCostConfig> row = HeroSkinCostConfig::Get(1);
    if (!row) return;
    RefreshCostIcon(false, row->goods_id_1, c_button_goods_1, c_text_goods_1);
    RefreshCostIcon(false, row->goods_id_2, c_button_goods_2, c_text_goods_2);
    RefreshCostIcon(false, row->goods_id_3, c_button_goods_3, c_text_goods_3);
    RefreshCostIcon(true, row->money_type, c_button_money, c_text_money);
}

void HeroSkinPanelUITpl::RefreshCostIcon(bool money, int32_t id, const engine::Ref<engine::Button>& button,
                                         const engine::Ref<engine::Text>& text) {
    // Stays empty when the goods row is unknown or the icon does not load, and the button then
    // keeps its present picture. The amount is written in either case, even when there is no
    // button.
    engine::Shared<engine::Sprite> sprite;
    if (money) {
        sprite = Utils::loadMoneyIcon(id, ownerKey());
        if (text) text->setText(Tavrel::Num2StrUtil::fromNumber(User::getMoney(id), Tavrel::NumberFormatType::UNIT));
    } else {
        if (engine::Ptr<IGoodsConfig> goods = GoodsConfigManager::getInstance().getConfig(id))
            sprite = Utils::loadSprite(kGoodsIconFolder + goods->icon(), ownerKey());
        if (text) text->setText(std::to_string(GoodsManager::getInstance().getGoodsCount(id)));
    }
    if (!button) return;
    if (auto image = button->node()->getComponent<engine::Image>(); image && sprite) image->setSprite(sprite);
}

// The lists are rebuilt first, so the bought skin has already changed group when the scene opens
// over the panel. An id the store does not know only refreshes.
void HeroSkinPanelUITpl::OnSkinBuySucc(int32_t skin_cid) {
    RefreshUI();
    if (HeroSkinInfoPtr skin = HeroSkinProxy::GetSkin(skin_cid))
        HeroSkinUIScene::Open(HeroSkinUISceneParam{skin, SkinDataType::HERO});
}
