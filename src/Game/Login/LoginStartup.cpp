#include "Game/Login/LoginStartup.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"

namespace {

enum class Wave { First, Second, Third, HeroData, AnimalData };

struct Slot {
    const char* name;
    Wave wave;
};

// The order in which the features start after login.
constexpr Slot kSlots[] = {
    {"HeroProxy.Initialize", Wave::First},
    {"HeroPalaceProxy.Initialize", Wave::First},
    {"HeroGodAwakeProxy.Initialize", Wave::First},
    {"HeroGodAwakeCommand.initialize", Wave::First},
    {"HeroTrainProxy.Initialize", Wave::First},
    {"ArmorCommand.initialize", Wave::First},
    {"ChatCommand.initialize", Wave::First},
    {"ChatPrivateProxy.initialize", Wave::First},
    {"DebrisCommand.initialize", Wave::First},
    {"DebrisProxy.Initialize", Wave::First},
    {"AdventureManager.initialize", Wave::First},
    {"MailCommand.initialize", Wave::First},
    {"ChatUIScene.Initialize", Wave::First},
    {"OtherPlayerInfoUIDialog.Initialize", Wave::First},
    {"LevelUpUIDialog.Initialize", Wave::First},
    {"BagCommand.initialize", Wave::First},
    {"ArmorRedDotManager.Initialize", Wave::First},
    {"DressRedDotManager.Initialize", Wave::First},
    {"UserBackCommand.RequestInfo", Wave::First},
    {"FriendCommand.GetFriendRequestInfo", Wave::First},
    {"HeroPracticeCommand.Initialize", Wave::First},
    {"HeroSkinCommand.Initialize", Wave::First},
    {"EggMachineManager.Initialize", Wave::First},
    {"ProfressionTowerProxy.Initialize", Wave::First},
    {"User.initialize", Wave::First},
    {"ThingManager.initialize", Wave::First},
    {"GoodsManager.initialize", Wave::First},
    {"GemManager.initialize", Wave::First},
    {"WorldBossCommand.initialize", Wave::First},
    {"GuildProxy.initialize", Wave::First},
    {"FriendProxy.initialize", Wave::First},
    {"HeroCommand.initialize", Wave::Second},
    {"ActivityControll.Initialize", Wave::Second},
    {"LinkActivityProxy.Initialize", Wave::Second},
    {"GuideUpdateProxy.Initialize", Wave::Third},
    {"DynamicConfigManager.RefreshAllConfig", Wave::Third},
    {"AbyssDataManager.Initialize", Wave::Third},
    {"NoticeCommand.initialize", Wave::Third},
    {"TaskCommand.initialize", Wave::Third},
    {"ZDHJCommand.initialize", Wave::Third},
    {"HotActivityCommand.initaialize", Wave::Third},
    {"LobbyLoginPopupManager.initialize", Wave::Third},
    {"ActivityAdManager.Initialize", Wave::Third},
    {"ActivitySummonScoreManager.Initialize", Wave::Third},
    {"ArenaProxy.Initialize", Wave::Third},
    {"ArenaCommand.requestGetSelfUserInfo", Wave::Third},
    {"AnimalCommand.Initialize", Wave::Third},
    {"AnimalProxy.Initialize", Wave::Third},
    {"ActivityHolidayCommand.RequestCustomGiftSelected", Wave::Third},
    {"ActivityHolidayProxy.RegisterCustomGiftConfig", Wave::Third},
    {"HeroCommand.reloadHeroData", Wave::Third},
    {"AnimalCommand.ReloadAnimalData", Wave::Third},
    {"AnimalCommand.ReloadAnimalFavorabilityData", Wave::Third},
    {"OutlandEntranceCommand.RequestEntranceInfo", Wave::Third},
    {"OutlandBuildingCommand.RequestAllResBuildingInfo", Wave::Third},
    {"OutlandVisitProxy.Init", Wave::Third},
    {"WarcraftCityProxy.Initialize", Wave::Third},
    {"LuckyCatManager.ReloadInfo", Wave::Third},
    {"FaqManager.Initialize", Wave::Third},
    {"DebrisCommand.requestDebrisInfo", Wave::Third},
    {"HeroGodAwakeCommand.RequestGodDebrisInfo", Wave::Third},
    {"HeroTrainCommand.getAutoTrainSetting", Wave::Third},
    {"CustomGiftCommand.initialize", Wave::Third},
    {"SummonCommand.RequestSummonConfig", Wave::Third},
    {"RelicCommand.RequestInfo", Wave::Third},
    {"GuildWarMananger.Initialize", Wave::Third},
    {"GuildAppleManager.Initialize", Wave::Third},
    {"GuildASPLManager.Initialize", Wave::Third},
    {"CountryWarProxy.Initialize", Wave::Third},
    {"EventManager.Initialize", Wave::Third},
    {"SignInProxy.Init", Wave::Third},
    {"FavorabilityProxy.Init", Wave::Third},
    {"RelicCommand.RequestUserRelicResetData", Wave::Third},
    {"RankCommand.CheckZoneReward", Wave::Third},
    {"ActivityHolidayCommand.InitActivityHolidayGetWeekInfo", Wave::Third},
    {"ActivityHolidayCommand.RequestCelebrationInfo", Wave::Third},
    {"ActivityHolidayCopyCommand.RequestCelebrationInfo", Wave::Third},
    {"ActivityHolidayCopyCommand.RequestCustomGiftSelected", Wave::Third},
    {"ActivityHolidayCopyCommand.InitActivityHolidayCopyGetWeekInfo", Wave::Third},
    {"ActivityHolidayCopyProxy.RegisterCustomGiftConfig", Wave::Third},
    {"EventManager.RequestAnimalsInfo", Wave::Third},
    {"HeroTrainCommand.requestHeroTrainInfoList", Wave::HeroData},
    {"SpecialArmorProxy.CheckRedDot", Wave::HeroData},
    {"ArmorRedDotManager.CheckRedDot", Wave::HeroData},
    {"HeroTrainProxy.CheckRedDot", Wave::HeroData},
    {"DebrisProxy.CheckRedDot", Wave::HeroData},
    {"GemRedDotManager.CheckRedDot", Wave::HeroData},
    {"ZSZZCommand.RequestInfoAndPostRedDot", Wave::HeroData},
    {"KFHDProxy.Initialize", Wave::HeroData},
    {"KFHDCommand.KFHDGetInfo", Wave::HeroData},
    {"HeroPalaceProxy.CheckRedDot", Wave::HeroData},
    {"HeroCommand.RequestHeroTalentInfo", Wave::HeroData},
    {"AnimalProxy.CheckFavorRedDot", Wave::AnimalData},
    {"AnimalProxy.CheckAnimalRedDot", Wave::AnimalData},
};

constexpr std::string_view kUserGate = "User.initialize";
constexpr std::string_view kActivityGate = "ActivityControll.Initialize";
constexpr std::string_view kLinkActivityGate = "LinkActivityProxy.Initialize";
constexpr std::string_view kHeroData = "HeroCommand.reloadHeroData";
constexpr std::string_view kAnimalData = "AnimalCommand.ReloadAnimalData";

std::map<std::string, LoginStartup::Gate, std::less<>>& plugged() {
    static std::map<std::string, LoginStartup::Gate, std::less<>> steps;
    return steps;
}

// Runs one step; a gate that nobody plugged in (a test program without that feature) passes at once.
void runStep(std::string_view name, std::function<void()> done) {
    auto found = plugged().find(name);
    if (found == plugged().end()) {
        if (done) done();
        return;
    }
    found->second(done ? std::move(done) : [] {});
}

void runWave(Wave wave, const std::function<void()>& afterGate = {});

// Walks the wave's slots. A gate hands what depends on it to its continuation; the walk goes on.
void runWave(Wave wave, const std::function<void()>& afterGate) {
    for (const Slot& slot : kSlots) {
        if (slot.wave != wave) continue;
        std::string_view name = slot.name;
        if (name == kActivityGate) {
            runStep(name, [afterGate] {
                runStep(kLinkActivityGate, [afterGate] {
                    if (afterGate) afterGate();
                    runWave(Wave::Third);
                });
            });
        } else if (name == kLinkActivityGate) {
            continue;
        } else if (name == kHeroData) {
            runStep(name, [] { runWave(Wave::HeroData); });
        } else if (name == kAnimalData) {
            runStep(name, [] { runWave(Wave::AnimalData); });
        } else {
            runStep(name, {});
        }
    }
}

// The first wave: the second starts when the user data has arrived, but never before the first has ended.
void runFirstWave(const std::function<void()>& firstWaveEnd, const std::function<void()>& enterLobby) {
    struct State {
        bool walking = true;
        bool userLoaded = false;
    };
    auto state = std::make_shared<State>();
    for (const Slot& slot : kSlots) {
        if (slot.wave != Wave::First) continue;
        if (std::string_view(slot.name) != kUserGate) {
            runStep(slot.name, {});
            continue;
        }
        runStep(slot.name, [state, enterLobby] {
            if (state->walking) {
                state->userLoaded = true;
                return;
            }
            runWave(Wave::Second, enterLobby);
        });
    }
    state->walking = false;
    if (firstWaveEnd) firstWaveEnd();
    if (state->userLoaded) runWave(Wave::Second, enterLobby);
}

}  // namespace

bool LoginStartup::isPlugged(std::string_view name) { return plugged().contains(name); }

bool LoginStartup::known(std::string_view name) {
    for (const Slot& slot : kSlots)
        if (name == slot.name) return true;
    return false;
}

bool LoginStartup::addGate(std::string_view name, Gate gate) {
    if (!known(name)) {
        engine::log::error("login start-up: no step named {}", name);
        return false;
    }
    plugged()[std::string(name)] = std::move(gate);
    return true;
}

bool LoginStartup::add(std::string_view name, Step step) {
    return addGate(name, [step = std::move(step)](std::function<void()> done) {
        step();
        done();
    });
}

void LoginStartup::run(std::function<void()> firstWaveEnd, std::function<void()> enterLobby) {
    runFirstWave(firstWaveEnd, enterLobby);
}

std::vector<std::string> LoginStartup::names() {
    std::vector<std::string> out;
    for (const Slot& slot : kSlots) out.emplace_back(slot.name);
    return out;
}
