#include "app/CommonModule.h"

#include "engine/core/Factory.h"

#include "app/LoadingScene.h"
#include "engine/core/NotBuiltYet.h"
#include "engine/platform/Device.h"
#include "framework/assets/FileLists.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"

namespace {

struct SharedTemplate {
    std::string_view templateName;
    std::initializer_list<std::string_view> classes;
};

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

constexpr std::string_view kCachedScreens[] = {
    "UIThing",       "UIThingTouchTips", "UIThingClickTips", "UIThingRelic",
    "LobbyUIScene",  "DungeonUIScene",   "UserInfoTopUITpl", "UserCommonInfoTopPlusUITpl",
    "MainMenuUITpl", "RewardUIDialog",   "ChatUIScene",
};

struct Preload {
    std::string_view className;
    std::string_view feature;
};

constexpr Preload kPreloads[] = {
    {"UIThing", "item"},
    {"UIThingTouchTips", "item"},
    {"UIThingClickTips", "item"},
    {"UIThingRelic", "gem"},
    {"LobbyUIScene", "lobby"},
    {"DungeonUIScene", "campaign"},
    {"UserInfoTopUITpl", "player"},
    {"UserCommonInfoTopPlusUITpl", "lobby"},
    {"MainMenuUITpl", "lobby"},
    {"RewardUIDialog", "lobby"},
    {"GrowUpTaskUIDialog", "task"},
    {"ChatUIScene", "chat"},
};

constexpr Preload kLargeMemoryPreloads[] = {
    {"HeroUIScene", "hero"},
    {"HeroArchiveUIScene", "hero archive"},
    {"BagUIDialog", "item"},
    {"TaskUIDialog", "task"},
    {"MailUIDialog", "mail"},
    {"DungeonOfflineRewardUIDialog", "campaign"},
    {"SummonNewUIScene", "summon"},
    {"DungeonBossFightUIScene", "campaign"},
    {"FightResultUIDialog", "campaign"},
    {"CommonHeroArrayUIDialog", "hero"},
    {"CommonMonsterBattleUIScene", "campaign"},
    {"WelfareCenterUIDialog", "activity"},
    {"PackageCenterUIScene", "gift pack"},
    {"PrivilegeCenterUIDialog", "gift pack"},
    {"EventUIScene", "timed event"},
    {"EventUIDialog", "timed event"},
};

int systemMemoryMB() { return engine::device().systemMemoryMB; }

}  // namespace

CommonModule& CommonModule::getInstance() {
    static CommonModule* instance = new CommonModule;
    return *instance;
}

std::vector<std::string_view> CommonModule::PreloadList(int memoryMB) {
    std::vector<std::string_view> out;
    for (const auto& p : kPreloads) out.push_back(p.className);
    if (memoryMB >= kLargeMemoryMB)
        for (const auto& p : kLargeMemoryPreloads) out.push_back(p.className);
    return out;
}

CommonModule::CommonModule() {
    Tavrel::RedDotManager::instance().Load();
    auto& files = Tavrel::UIObjectTemplateFileList::Instance();
    for (const auto& shared : kSharedTemplates) {
        // A template that is not packed yet belongs to a feature still to come.
        if (!files.GetAssetPath(std::string(shared.templateName))) continue;
        for (auto cls : shared.classes) Tavrel::UIManager::ResetUIObjectTemplateName(cls, shared.templateName);
    }
    for (auto cls : kCachedScreens) Tavrel::UIManager::instance().AddCacheUI(cls);
    for (const auto& p : kPreloads) addUIRes(p.className, p.feature);
    if (systemMemoryMB() >= kLargeMemoryMB)
        for (const auto& p : kLargeMemoryPreloads) addUIRes(p.className, p.feature);
}

void CommonModule::addUIRes(std::string_view className, std::string_view feature) {
    auto& ui = Tavrel::UIManager::instance();
    std::string path = ui.GetUIPath(className);
    // A screen is preloaded only once its feature has registered the class and packed the template.
    if (path.empty() || ui.GetUITypeByName(className).empty() ||
        !engine::Factory<Tavrel::UITemplate>::instance().has(className)) {
        NotBuiltYet(feature);
        return;
    }
    addRequest(path, [name = std::string(className)](const Tavrel::AssetLoadInfo& info) {
        Tavrel::UIManager::instance().OnAssetLoadReceive(name, info.asset.get());
    });
}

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
    static LobbyModule* instance = new LobbyModule;
    return *instance;
}
