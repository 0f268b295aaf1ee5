/*
 * Draws the skin collections as a list and, for one collection, its skins and reward boxes. The
 * data joins configuration tables with the owned skins held by HeroSkinProxy; a collection id
 * leads from a list entry to the detail scene, and a skin leads from there to HeroSkinUIScene.
 * Each refresh returns the pooled widgets and spawns them again, so a widget may still carry the
 * state of its last use when UpdateItem runs. Handlers added when a screen is shown are removed
 * when it is hidden.
 */
#include "Game/Skin/ui/SkinCollectScreens.h"

#include <algorithm>

#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/ui/HeroSkinUIScene.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::setText;

using WidgetRefs::show;
const Tavrel::ScreenClass<HeroSkinCollectPanelUITpl> kPanel{"Main/HeroArchive/Tpl/HeroSkinCollectPanelUITpl"};
const Tavrel::ScreenClass<ItemSkinCollectUITpl> kEntry{"Main/HeroArchive/Tpl/ItemSkinCollectUITpl"};
const Tavrel::ScreenClass<HeroSkinCollectDetailUIScene> kDetail{"Hero/HeroSkinCollectDetailUIScene"};
const Tavrel::ScreenClass<ItemSkinCollectDetailUITpl> kSkin{"Hero/Tpl/ItemSkinCollectDetailUITpl"};
const Tavrel::ScreenClass<ItemSkinCollectGiftUITpl> kGift{"Hero/Tpl/ItemSkinCollectGiftUITpl"};
constexpr const char* kRedDot = "HERO_SKIN_COLLECT_REDDOT";
constexpr const char* kCollectFolder = "Assets/Textures/UIResources/Common/~pictures/SkinCollect/";
constexpr const char* kHeroFolder = "Assets/Textures/UIResources/Common/~pictures/Hero/";
constexpr const char* kQualityFolder = "Assets/Textures/UIResources/Common/~pictures/HeroQuality/";
constexpr int kFaqId = 194793;
constexpr glm::vec2 kGiftSize{80, 110};
// Qualities above this share its background, so a skin of quality 8 loads the picture of quality
// 6.
constexpr int32_t kHighestBgQuality = 6;
// Where the name and the red dot sit for a picture whose figure stands right (name left) or left.
constexpr glm::vec2 kLeftPos{24, -16}, kRightPos{-24, -16}, kLeftRP{8, -8}, kRightRP{-8, -8};

// Hides the image, then shows it with the picture once it has loaded (and the image still lives).
void loadInto(const engine::Ref<engine::Image>& image, const std::string& path, int owner) {
    if (!image) return;
    // A pooled entry may still show the picture of another row; hidden, it shows nothing until the
    // right one arrives, and it stays hidden if the load gives no sprite.
    image->node()->setActive(false);
    engine::Ref<engine::Image> target = image;
    ItemSprites::load(path, owner, [target](engine::Shared<engine::Sprite> sprite) {
        if (!target || !sprite) return;
        target->setSprite(sprite);
        target->node()->setActive(true);
    });
}

// Places a node at a corner of its parent: top-left or top-right.
void placeTop(engine::Node* node, bool left, glm::vec2 pos) {
    if (!node) return;
    // Both anchors and the pivot share the corner, so the position is the gap from it: kRightPos
    // {-24, -16} puts the node's top-right corner 24 left of and 16 below the parent's.
    const glm::vec2 corner = left ? glm::vec2(0, 1) : glm::vec2(1, 1);
    node->setAnchors(corner, corner);
    node->setPivot(corner);
    node->setAnchoredPosition(pos);
}

int ownedCount(int32_t collect_id) { return HeroSkinProxy::getInstance().GetSkinCountByCollectId(collect_id); }

void openFaq() { Tavrel::openScreen(FaqScreen{kFaqId}); }
}  // namespace

// ---- the list ----

void ItemSkinCollectUITpl::UpdateItem(const HeroSkinCollectConfig& row) {
    // Kept for the click, which opens the detail scene by this id alone.
    _collect_id = row.collect_id;
    // The collection id as text is the key under kRedDot, so each entry's dot follows its own
    // collection.
    if (c_image_rp)
        Tavrel::RedDotManager::instance().RegistRedDotSceneObject(kRedDot, std::to_string(_collect_id),
                                                                  c_image_rp->node());
    loadInto(c_image_collect, kCollectFolder + row.icon, static_cast<int>(ownerKey()));
    if (c_text_collect_name) {
        c_text_collect_name->setText(row.name());
        c_text_collect_name->setAlignment(row.is_left ? engine::TextAnchor::UpperLeft : engine::TextAnchor::UpperRight);
        placeTop(c_text_collect_name->node(), row.is_left, row.is_left ? kLeftPos : kRightPos);
    }
    if (c_image_rp) placeTop(c_image_rp->node(), row.is_left, row.is_left ? kLeftRP : kRightRP);
    // The total counts the configured skins of the collection while the other number counts owned
    // ones, so 3 owned of 10 configured gives 3 and 10.
    const auto total = HeroSkinUnlockConfigManager::getInstance().GetListByCollectCid(_collect_id).size();
    setText(c_text_progress, Lang::format("SKIN_COLLECT_PROGRESS", ownedCount(_collect_id), total));
}

void ItemSkinCollectUITpl::_OnClickButton_choose() {
    ItemSkinCollectUITplGen::_OnClickButton_choose();
    HeroSkinCollectDetailUIScene::Open(_collect_id);
}

void HeroSkinCollectPanelUITpl::OnAwake() {
    HeroSkinCollectPanelUITplGen::OnAwake();
    // Spawn works from this template, so it has to be set before OnShow draws the first entries.
    if (c_itemskincollectuitpl) _pool.SetTemplateObjectTemplate(c_itemskincollectuitpl->node());
}

void HeroSkinCollectPanelUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    HeroSkinCollectPanelUITplGen::OnDestroyed();
}

void HeroSkinCollectPanelUITpl::OnShow() {
    HeroSkinCollectPanelUITplGen::OnShow();
    auto& store = HeroSkinProxy::getInstance();
    // Ownership changes by loading as well as by purchase, and either alters the counts; the
    // direct call below covers data that is already there.
    store.OnLoadSkinInfoSucc.add({this, &HeroSkinCollectPanelUITpl::_RefreshUI});
    store.OnSkinBuySucc.add({this, &HeroSkinCollectPanelUITpl::_OnSkinBuy});
    _RefreshUI();
}

void HeroSkinCollectPanelUITpl::OnHide() {
    auto& store = HeroSkinProxy::getInstance();
    store.OnLoadSkinInfoSucc.remove({this, &HeroSkinCollectPanelUITpl::_RefreshUI});
    store.OnSkinBuySucc.remove({this, &HeroSkinCollectPanelUITpl::_OnSkinBuy});
    HeroSkinCollectPanelUITplGen::OnHide();
}

void HeroSkinCollectPanelUITpl::_RefreshUI() {
    _pool.DespawnToHideLayer(0);
    engine::Node* content = c_content_skin_collect ? c_content_skin_collect->node() : nullptr;
    for (const auto& [id, row] : HeroSkinCollectConfig::ConfigMap()) {
        if (!row || !row->is_open) continue;
        ItemSkinCollectUITpl* entry = _pool.Spawn(content);
        if (!entry) return;
        entry->UpdateItem(*row);
        // A reused entry may sit anywhere among its siblings; moving each one to the end in turn
        // leaves them in table order.
        entry->node()->setAsLastSibling();
    }
}

void HeroSkinCollectPanelUITpl::_OnSkinBuy(int32_t skin_cid) {
    // The list is brought up to date first, so it is right when the player comes back from the
    // skin scene.
    _RefreshUI();
    if (HeroSkinInfoPtr skin = HeroSkinProxy::GetSkin(skin_cid))
        HeroSkinUIScene::Open(HeroSkinUISceneParam{skin, SkinDataType::HERO});
}

void HeroSkinCollectPanelUITpl::_OnClickButton_help() {
    HeroSkinCollectPanelUITplGen::_OnClickButton_help();
    openFaq();
}

// ---- the detail scene ----

void ItemSkinCollectDetailUITpl::UpdateItem(const HeroSkinInfoPtr& skin) {
    // Stored before the checks, because the click opens whatever skin was set last.
    _skin = skin;
    show(c_image_rp, false);
    if (!skin || !skin->config) return;
    const HeroSkinUnlockConfig& row = *skin->config;
    HeroRef hero = Heroes::find(row.hero_cid);
    // Two overlays give three states: without the hero both show, with the hero but not the skin
    // only the first shows, and with both neither does.
    show(c_image_hide, !hero || !skin->is_had());
    show(c_image_unlock, !hero);
    setText(c_text_unlock_desc, Lang::get("请先获取英雄"));
    setText(c_text_skin_name, row.name());
    const int owner = static_cast<int>(ownerKey());
    loadInto(c_image_hero, kHeroFolder + row.avatar_icon_b, owner);
    const int32_t quality = std::min(row.avatar_quality, kHighestBgQuality);
    loadInto(c_image_bg, kQualityFolder + std::string(DressParts::QualityName(quality)) + "_BG.png", owner);
}

void ItemSkinCollectDetailUITpl::_OnClickButton_click() {
    ItemSkinCollectDetailUITplGen::_OnClickButton_click();
    if (_skin) HeroSkinUIScene::Open(HeroSkinUISceneParam{_skin, SkinDataType::COLLECT});
}

void ItemSkinCollectGiftUITpl::UpdateItem(int32_t progress, const std::string& reward, int32_t collect_id) {
    _progress = progress;
    _reward = reward;
    _collect_id = collect_id;
    setText(c_text_active, std::to_string(progress));
    engine::Ptr<HeroSkinCollectConfig> row = HeroSkinCollectConfig::Get(collect_id);
    // A collection that is missing or has no steps divides by 1 instead of 0.
    const float max = row && row->max_progress > 0 ? static_cast<float>(row->max_progress) : 1.0f;
    // The box sits on the bar at its share of the largest step; it keeps its own size off any layout.
    node()->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node()->setSizeDelta(kGiftSize);
    // Maps 0 to the bar's left end and the largest step to its right end: step 10 of 20 lands at
    // 0.5 * 530 - 200 = 65.
    node()->setAnchoredPosition({static_cast<float>(progress) / max * (_end_pos_x - _start_pos_x) + _start_pos_x, 0});
    const HeroSkinCollectInfo* info = HeroSkinCollectProxy::Instance().GetCollectInfo(collect_id);
    const bool claimed = info && info->IfGetProgressReward(progress);
    show(c_image_gift_open, claimed);
    show(c_image_gift_close, !claimed);
    // Claimable is decided here and only read on click: with 5 owned, an unclaimed step of 5
    // lights up and a step of 10 does not.
    _if_can_get_reward = !claimed && ownedCount(collect_id) >= progress;
    show(c_effect_guang, _if_can_get_reward);
    // The button's state effects have to act on the picture that is visible, open or closed.
    if (c_button_gift)
        c_button_gift->setTargetGraphic(claimed ? static_cast<engine::Graphic*>(c_image_gift_open.get())
                                                : static_cast<engine::Graphic*>(c_image_gift_close.get()));
}

void ItemSkinCollectGiftUITpl::_OnClickButton_gift() {
    ItemSkinCollectGiftUITplGen::_OnClickButton_gift();
    if (_progress == 0 || _reward.empty()) return;
    // A claimed box and one not reached yet both fall through to the preview. After a claim the
    // scene redraws when SKIN_COLLECT_GET_REWARD is sent.
    if (_if_can_get_reward) return HeroSkinCommand::RequestGetSkinCollectReward(_collect_id, _progress);
    Tavrel::openScreen(TitleRewardScreen{_reward});
}

void HeroSkinCollectDetailUIScene::Open(int32_t collect_id) {
    Tavrel::SceneManager::instance().pushScene<HeroSkinCollectDetailUIScene>(collect_id);
}

void HeroSkinCollectDetailUIScene::OnAwake() {
    HeroSkinCollectDetailUISceneGen::OnAwake();
    if (c_itemskincollectdetailuitpl) _skin_pool.SetTemplateObjectTemplate(c_itemskincollectdetailuitpl->node());
    if (c_itemskincollectgiftuitpl) _gift_pool.SetTemplateObjectTemplate(c_itemskincollectgiftuitpl->node());
}

void HeroSkinCollectDetailUIScene::OnDestroyed() {
    _skin_pool.UnloadAllAsset();
    _gift_pool.UnloadAllAsset();
    HeroSkinCollectDetailUISceneGen::OnDestroyed();
}

void HeroSkinCollectDetailUIScene::OnShowScene(const engine::Any& param) {
    HeroSkinCollectDetailUISceneGen::OnShowScene(param);
    // Shown without an id, the scene keeps the collection it had. The type here must match the
    // int32_t given by Open, or the id would be ignored.
    if (const int32_t* id = param.tryGet<int32_t>()) _collect_id = *id;
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::HERO);
    Observer::getInstance().attach(ObserverCode::SKIN_COLLECT_GET_REWARD,
                                   {this, &HeroSkinCollectDetailUIScene::_Refresh});
}

void HeroSkinCollectDetailUIScene::OnHideScene() {
    Observer::getInstance().detach(ObserverCode::SKIN_COLLECT_GET_REWARD,
                                   {this, &HeroSkinCollectDetailUIScene::_Refresh});
    HeroSkinCollectDetailUISceneGen::OnHideScene();
}

void HeroSkinCollectDetailUIScene::_Refresh(const engine::Any&) {
    engine::Ptr<HeroSkinCollectConfig> row = HeroSkinCollectConfig::Get(_collect_id);
    if (!row) return;
    // A collection without steps shows an empty bar.
    const float fill = row->max_progress > 0
                           ? static_cast<float>(ownedCount(_collect_id)) / static_cast<float>(row->max_progress)
                           : 0.0f;
    // The bar is measured against the largest step, the same scale the boxes are placed by, so 5
    // owned of 20 fills a quarter; owning more than the largest step stays at full.
    if (c_complet_image) c_complet_image->setFillAmount(std::min(fill, 1.0f));
    setText(c_collect_name, row->name());
    _skin_pool.DespawnToHideLayer(0);
    std::vector<HeroSkinInfoPtr> list = HeroSkinProxy::getInstance().GetOneSkinCollectList(_collect_id);
    // Skins that compare equal keep the store's order, so they do not jump about between
    // refreshes.
    std::stable_sort(list.begin(), list.end(),
                     [](const HeroSkinInfoPtr& a, const HeroSkinInfoPtr& b) { return a->CompareTo(*b); });
    for (const HeroSkinInfoPtr& skin : list) {
        ItemSkinCollectDetailUITpl* entry = _skin_pool.Spawn(c_content_skin ? c_content_skin->node() : nullptr);
        if (!entry) break;
        entry->node()->setAsLastSibling();
        entry->UpdateItem(skin);
    }
    _gift_pool.DespawnToHideLayer(0);
    // No sibling order is set here, since each box computes its own place on the bar from its
    // step.
    for (const auto& [progress, reward] : row->dic_progress__reward) {
        ItemSkinCollectGiftUITpl* gift = _gift_pool.Spawn(c_node_gift ? c_node_gift->node() : nullptr);
        if (!gift) break;
        gift->UpdateItem(progress, reward, _collect_id);
    }
}

void HeroSkinCollectDetailUIScene::_OnClickButton_help() {
    HeroSkinCollectDetailUISceneGen::_OnClickButton_help();
    openFaq();
}

void HeroSkinCollectDetailUIScene::_OnClickButton_return() {
    HeroSkinCollectDetailUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}
