/*
 * Prepares the screen manager when the module is first asked for and queues the screens to
 * preload. The constructor does the whole set-up: template names, the cache list, then one asset
 * request per screen that KeptPreloads() lets through. The three load hooks only drive the loading
 * screen while those requests run, and each arriving asset is handed to the screen manager. Both
 * modules here live until the game starts over, so the set-up is done again after that.
 */
#include "app/CommonModule.h"

#include <algorithm>

#include "engine/core/Factory.h"

#include "app/LoadingScene.h"
#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "engine/platform/Device.h"
#include "framework/assets/FileLists.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"

namespace {

// One packed template and the classes drawn with it. The views refer to string literals, so they
// stay valid for the whole process.
struct SharedTemplate {
    std::string_view templateName;
    std::initializer_list<std::string_view> classes;
};

// The template is on the left, its users on the right: HonorArenaUIScene, for instance, is built
// from the HonorPVPUIScene template. To let another class share a template, add it to the
// right-hand list.
const SharedTemplate kSharedTemplates[] = {
    {"HonorPVPUIScene", {"HonorArenaUIScene"}},
    {"HonorGuessingUIDialog", {"HonorArenaGuessingUIDialog"}},
    {"AdventureSelectUITpl", {"ItemAdventureSelectUITpl"}},
    {"UIThingUITpl", {"UIThing", "UIThingTouchTips", "UIThingClickTips", "UIThingRelic"}},
    {"LoadingUIScene", {"LoadingScene"}},
    {"AutoAlertUIFlow", {"AutoAlert"}},
    {"ConfirmUIDialog", {"ConfirmDialog"}},
    {"ArmorDetailUITpl", {"ItemArmorSelect"}},
    {"ItemObjectSelectUITpl", {"ItemArmorObjectSelect"}},
    {"ItemBagArmorUITpl", {"ItemBagArmor"}},
    {"BagSaleUIDialog", {"DialogSellArmors", "RelicSellUIDialog"}},
    {"BagPropsDetailUIDialog", {"DialogBagGoodsInfo"}},
    {"BagPatchDetailUIDialog", {"DialogBagDebrisInfo"}},
    {"BagJewelDetailUIDialog", {"DialogBagGemInfo"}},
    {"JewelSynthesisUIDialog", {"DialogGemUpgrade"}},
    {"ItemBagJewelSyntherisUITpl", {"DialogGemUpgradeSelectItem"}},
    {"ItemTaskActiveGiftUITpl", {"ItemTaskActiveGiftUITpl"}},
    {"MailItemUITpl", {"ItemMailUITpl"}},
    {"BattleUIScene", {"DungeonUIScene"}},
    {"HeroAttributeUIDialog", {"HeroAttributeViewUIDialog"}},
    {"SkillUIDialog", {"SkillViewUIDialog"}},
    {"ItemShopChuChuangTiaoUITpl",
     {"ItemShopMysticalchuchuangtiaoUITpl", "ItemShopGoldchuchuangtiaoUITpl", "ItemShopStarStonechuchuangtiaoUITpl",
      "ItemShopGuildchuchuangtiaoUITpl", "ItemShopArenachuchuangtiaoUITpl", "ItemShopHonorchuchuangtiaoUITpl",
      "ItemShopAbysschuchuangtiaoUITpl", "ItemShopGuildApplechuchuangtiaoUITpl",
      "ItemEventGodShopDailychuchuangtiaoUITpl", "ItemEventLuckyPlaceShopDailychuchuangtiaoUITpl",
      "ItemHotActivityShopBuyShelfUITpl"}},
    {"SummonPlaceRewardUIDialog", {"WishPlaceRewardUIDialog"}},
    {"RankRewardUIDialog",
     {"ZSZZRewardUIDialog", "TSHJRewardUIDialog", "ActivityHotWishRankRewardUIDialog",
      "ActivityHolidayDropSummonRankRewardUIDialog", "ActivityHolidayCopyDropSummonRankRewardUIDialog"}},
    {"GuildWarFightUIScene", {"GuildAsplFightUIScene", "GuildBattleFightUIScene"}},
    {"PackegeCenterUIDialog", {"PackageCenterUIScene"}},
    {"CommonRankUIDialog",
     {"ActivityHotWishRankUIDialog", "ActivityHolidayDropSummonRankUIDialog",
      "ActivityHolidayCopyDropSummonRankUIDialog"}},
};

// Nearly the same names as kPreloads, but the lists serve different ends: GrowUpTaskUIDialog is
// preloaded and not put on this cache list. Keep that in mind when adding a screen to one of them.
constexpr std::string_view kCachedScreens[] = {
    "UIThing",       "UIThingTouchTips", "UIThingClickTips", "UIThingRelic",
    "LobbyUIScene",  "DungeonUIScene",   "UserInfoTopUITpl", "UserCommonInfoTopPlusUITpl",
    "MainMenuUITpl", "RewardUIDialog",   "ChatUIScene",
};

constexpr std::string_view kPreloads[] = {
    "UIThing",       "UIThingTouchTips", "UIThingClickTips",   "UIThingRelic",
    "LobbyUIScene",  "DungeonUIScene",   "UserInfoTopUITpl",   "UserCommonInfoTopPlusUITpl",
    "MainMenuUITpl", "RewardUIDialog",   "GrowUpTaskUIDialog", "ChatUIScene",
};

// Appended behind kPreloads, so the order counts: when the cache is too small, KeptPreloads()
// drops unpinned screens from the front of the joined list, and the ones at the end here last
// longest.
constexpr std::string_view kLargeMemoryPreloads[] = {
    "HeroUIScene",
    "HeroArchiveUIScene",
    "BagUIDialog",
    "TaskUIDialog",
    "MailUIDialog",
    "DungeonOfflineRewardUIDialog",
    "SummonNewUIScene",
    "DungeonBossFightUIScene",
    "FightResultUIDialog",
    "CommonHeroArrayUIDialog",
    "CommonMonsterBattleUIScene",
    "WelfareCenterUIDialog",
    "PackageCenterUIScene",
    "PrivilegeCenterUIDialog",
    "EventUIScene",
    "EventUIDialog",
};

int systemMemoryMB() { return engine::device().systemMemoryMB; }

}  // namespace

CommonModule& CommonModule::getInstance() {
    return engine::instanceUntilStartOver<CommonModule>([] { return new CommonModule; });
}

std::vector<std::string_view> CommonModule::PreloadList(int memoryMB) {
    std::vector<std::string_view> out(std::begin(kPreloads), std::end(kPreloads));
    // The limit is inclusive: 1500 MB gets the 28 screens, 1499 MB only the first 12.
    if (memoryMB >= kLargeMemoryMB)
        out.insert(out.end(), std::begin(kLargeMemoryPreloads), std::end(kLargeMemoryPreloads));
    return out;
}

// The order matters. Template names and the cache list go to the screen manager first, because
// KeptPreloads() and addUIRes() then ask that same manager about pins and paths.
CommonModule::CommonModule() {
    Tavrel::RedDotManager::instance().Load();
    auto& files = Tavrel::UIObjectTemplateFileList::Instance();
    for (const auto& shared : kSharedTemplates) {
        // A shared template that is not packed leaves its classes on their own templates.
        if (!files.GetAssetPath(std::string(shared.templateName))) continue;
        for (auto cls : shared.classes) Tavrel::UIManager::ResetUIObjectTemplateName(cls, shared.templateName);
    }
    for (auto cls : kCachedScreens) Tavrel::UIManager::instance().AddCacheUI(cls);
    for (auto className : KeptPreloads(PreloadList(systemMemoryMB()))) addUIRes(className);
}

std::vector<std::string_view> CommonModule::KeptPreloads(std::vector<std::string_view> preloads) {
    const auto& ui = Tavrel::UIManager::instance();
    if (!ui.initialized()) return preloads;
    // The screens that are not pinned are parked as they arrive, in list order, and the first close after the
    // loading keeps the last of them that the cache holds: one asked for before those would be built only to be
    // destroyed before anyone sees it. The screens open now (the version check's bar) and the loading screen,
    // which the module shows next, park after them when they close, each in a place of the cache.
    const auto unpinned = std::ranges::count_if(preloads, [&](std::string_view name) { return !ui.isPinned(name); });
    const std::string loading = Tavrel::screenClassName<LoadingScene>();
    // Counts the places other screens will take after the preloads. The loading screen adds one
    // only if it is neither pinned nor open: pinned it needs no place, and open it is already in
    // openUnpinnedCount().
    const auto later =
        static_cast<std::ptrdiff_t>(ui.openUnpinnedCount()) + (ui.isPinned(loading) || ui.isOpen(loading) ? 0 : 1);
    // With 17 unpinned preloads, a cache of 10 and 2 places needed later, 8 places are left and
    // the surplus is 9. If the later screens need more than the cache holds, the room is taken as
    // 0 and every unpinned preload is surplus.
    auto surplus = std::max<std::ptrdiff_t>(0, unpinned - std::max<std::ptrdiff_t>(0, ui.lruSize() - later));
    std::vector<std::string_view> kept;
    for (std::string_view name : preloads) {
        // Skips the first surplus unpinned names and keeps the rest in their order; in the example
        // above the first 9 go and the last 8 stay. Pinned names pass without using up the
        // surplus.
        if (!ui.isPinned(name) && surplus > 0) {
            --surplus;
            continue;
        }
        kept.push_back(name);
    }
    return kept;
}

// Queues one screen's template. A bad name costs only that screen: the error is logged, no request
// is added and the others still load.
void CommonModule::addUIRes(std::string_view className) {
    auto& ui = Tavrel::UIManager::instance();
    std::string path = ui.GetUIPath(className);
    // A preloaded screen that is not registered or has no packed template is a wiring fault: it is named and
    // left out, and the lobby opens it the slow way.
    if (path.empty() || ui.GetUITypeByName(className).empty() ||
        !engine::Factory<Tavrel::UITemplate>::instance().has(className)) {
        engine::log::error("preload: screen {} is not registered or not packed", className);
        return;
    }
    // The name is copied into the callback because className is only a view, and the callback may
    // run after the caller's text is gone. It tells the screen manager which class the asset
    // belongs to.
    addRequest(path, [name = std::string(className)](const Tavrel::AssetLoadInfo& info) {
        Tavrel::UIManager::instance().OnAssetLoadReceive(name, info.asset.get());
    });
}

// The base class goes first in all three hooks, then the loading screen follows: shown here, moved
// by each progress report and hidden at the end.
void CommonModule::_OnLoadStart() {
    ModuleBase::_OnLoadStart();
    LoadingScene::Show(false);
}

void CommonModule::_OnLoading(float progress) {
    ModuleBase::_OnLoading(progress);
    LoadingScene::SetProgress(progress);
}

void CommonModule::_OnLoadEnd() {
    ModuleBase::_OnLoadEnd();
    LoadingScene::Hide();
}

LobbyModule& LobbyModule::getInstance() {
    return engine::instanceUntilStartOver<LobbyModule>([] { return new LobbyModule; });
}
