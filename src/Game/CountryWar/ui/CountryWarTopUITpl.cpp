/*
 * Draws the war map's top bar and the foldable guide inside it. When the bar is shown, it works
 * out the day, stage and waiting texts for that moment and decides whether the guide appears.
 * While the guide is shown, it listens for map, team list and declaration changes and rebuilds its
 * whole list from pooled entries. An entry keeps the city it was last given, and its buttons lead
 * to that city. The bar's own buttons open the war's other screens, and some of them are refused
 * once the worship stage has begun.
 */
#include "Game/CountryWar/ui/CountryWarTopUITpl.h"

#include <algorithm>

#include "Game/Common/WidgetRefs.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarDialogs.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::setText;

// No other code here names these three objects. They do their work by being constructed at
// start-up, each tying a class to its layout path.
const Tavrel::ScreenClass<CountryWarTopUITpl> kBar{"CountryWar/Tpl/CountryWarTopUITpl"};
const Tavrel::ScreenClass<CountryWarOpGuideUITpl> kGuide{"CountryWar/Tpl/CountryWarOpGuideUITpl"};
const Tavrel::ScreenClass<CountryWarOPGuideItemUITpl> kGuideItem{"CountryWar/Tpl/CountryWarOPGuideItemUITpl"};

constexpr int kHelpFaq = 186920;
// OnShow and OnHide both walk this one array, so a code added here is attached and detached alike.
constexpr ObserverCode kGuideCodes[] = {ObserverCode::COUNTRY_WAR_MAP_INFO_UPDATE,
                                        ObserverCode::COUNTRY_WAR_TEAM_LIST_UPDATE, ObserverCode::COUNTRY_WAR_DECLARE};

using WidgetRefs::show;

}  // namespace

// ---- the guide's entry ----

void CountryWarOPGuideItemUITpl::UpdateInfo(const engine::Ptr<CountryWarCityConfig>& city, bool is_attack,
                                            const std::string& text) {
    // Entries are pooled, so the city is replaced on each call and the buttons act on the latest
    // one. A null city is allowed: the entry is drawn with an empty name and id 0, and its buttons
    // then do nothing beyond the base class's handling.
    _city_config = city;
    const int32_t id = city ? city->city_id : 0;
    const std::string name = city ? city->name() : std::string();
    show(c_image_attack_bg, is_attack);
    show(c_image_defend_bg, !is_attack);
    show(c_button_attack, is_attack);
    show(c_button_defend, !is_attack);
    // Only the side being shown gets new texts. The hidden side may still hold those of an earlier
    // use, which is why the backgrounds and buttons are switched on every call.
    if (is_attack) {
        setText(c_text_attack_city_name, name);
        setText(c_text_attack, text);
        setText(c_text_attack_team_count, std::to_string(CountryWarUtils::GetCityAttackTeamCount(id)));
    } else {
        setText(c_text_defend_city_name, name);
        setText(c_text_defend, text);
        setText(c_text_defend_team_count, std::to_string(CountryWarUtils::GetCityDefendTeamCount(id)));
    }
}

void CountryWarOPGuideItemUITpl::_OnClickButton_attack() {
    CountryWarOPGuideItemUITplGen::_OnClickButton_attack();
    if (_city_config) CountryWarUtils::MoveToCityAndOpenDialog(_city_config->city_id);
}

void CountryWarOPGuideItemUITpl::_OnClickButton_defend() {
    CountryWarOPGuideItemUITplGen::_OnClickButton_defend();
    if (_city_config) CountryWarUtils::MoveToCityAndOpenDialog(_city_config->city_id);
}

// ---- the guide ----

void CountryWarOpGuideUITpl::OnAwake() {
    CountryWarOpGuideUITplGen::OnAwake();
    // The entry laid out in the guide serves as the pool's template, so this has to happen before
    // the first spawn.
    if (c_countrywaropguideitemuitpl) _pool.SetTemplateObjectTemplate(c_countrywaropguideitemuitpl->node());
}

void CountryWarOpGuideUITpl::OnShow() {
    CountryWarOpGuideUITplGen::OnShow();
    // The callback is the pair of this object and _UpdateInfo, and OnHide must pass the same pair
    // for the detach to match.
    for (ObserverCode code : kGuideCodes)
        Observer::getInstance().attach(code, {this, &CountryWarOpGuideUITpl::_UpdateInfo}, false);
}

void CountryWarOpGuideUITpl::OnHide() {
    CountryWarOpGuideUITplGen::OnHide();
    for (ObserverCode code : kGuideCodes)
        Observer::getInstance().detach(code, {this, &CountryWarOpGuideUITpl::_UpdateInfo});
    // Entries go back under the same owner key they were spawned with. The key separates this
    // guide's entries from other spawn groups, so spawning, listing and returning must all use it.
    _pool.DespawnToHideLayer(static_cast<int>(ownerKey()));
}

std::vector<CountryWarOPGuideItemUITpl*> CountryWarOpGuideUITpl::entries() const {
    return _pool.GetActive(static_cast<int>(ownerKey()));
}

void CountryWarOpGuideUITpl::_Add(const engine::Ptr<CountryWarCityConfig>& city, bool is_attack,
                                  const std::string& text) {
    engine::Node* parent = c_content_item ? c_content_item->node() : node();
    if (auto* entry = _pool.Spawn(parent, static_cast<int>(ownerKey()))) {
        entry->node()->setName("Guide_City_" + std::to_string(city ? city->city_id : 0));
        entry->UpdateInfo(city, is_attack, text);
        // A reused entry can come back at an old place among its siblings. Moving it to the end
        // makes the order on screen the order of the _Add calls.
        entry->node()->setAsLastSibling();
    }
}

// Rebuilds everything instead of patching single entries: the old ones are returned first, then
// attack entries are added, then defence entries. A refresh also leaves the list unfolded, even if
// the player had folded it.
void CountryWarOpGuideUITpl::_UpdateInfo(const engine::Any&) {
    _count = 0;
    _pool.DespawnToHideLayer(static_cast<int>(ownerKey()));
    const bool officer = GuildProxy::getInstance().IsLeaderOrViceLeader();
    const int32_t most = CountryWarCommonConfig::Instance().declared_count_max;
    int declared = 0;
    for (const auto& [id, city] : CountryWarUtils::GetAllNearbyCity()) {
        const CountryWarCityState state = CountryWarUtils::GetCityState(id, false);
        if (state == CountryWarCityState::None) continue;
        // Only the leader or a vice leader can act on a city that is open for declaration, so
        // other members do not see it listed. Cities in any other state but None are listed for
        // everyone.
        if (state == CountryWarCityState::CanDeclare && !officer) continue;
        if (declared >= most && state == CountryWarCityState::CanDeclare) continue;
        _Add(city, true, Lang::get(state == CountryWarCityState::CanDeclare ? "宣战" : "进攻"));
        ++_count;
        if (state == CountryWarCityState::Declared) ++declared;
    }
    for (const auto& [id, city] : CountryWarUtils::GetAllOwnCity()) {
        // The call needs these two to write into; the guide uses just its yes or no.
        CountryWarEmbattlePtr defender;
        std::vector<CountryWarEmbattlePtr> attackers;
        if (!CountryWarUtils::IsCityInDeclare(id, defender, attackers, true)) continue;
        _Add(city, false, Lang::get("防御"));
        ++_count;
    }
    // The panel grows by one entry height per city up to kMostShown, and the rest is left to
    // scrolling. Two cities give 30 + 53 * 2 = 136, while eight give 30 + 53 * 6 = 348. _count
    // itself stays uncapped.
    _height = kHeadHeight + kEntryHeight * std::min(_count, kMostShown);
    _SetSize(_height);
    show(c_scrollview_content, true);
    show(c_button_up, false);
    // An empty list offers no fold button, since only the head's height is left.
    show(c_button_down, _count > 0);
}

void CountryWarOpGuideUITpl::_SetSize(int height) {
    node()->setSizeDelta({static_cast<float>(kWidth), static_cast<float>(height)});
}

// Folding hides the list but keeps its entries, _count and _height, so unfolding needs no rebuild.
void CountryWarOpGuideUITpl::_OnClickButton_down() {
    CountryWarOpGuideUITplGen::_OnClickButton_down();
    show(c_button_up, true);
    show(c_button_down, false);
    show(c_scrollview_content, false);
    _SetSize(kFoldedHeight);
}

void CountryWarOpGuideUITpl::_OnClickButton_up() {
    CountryWarOpGuideUITplGen::_OnClickButton_up();
    // With nothing to unfold, the panel stays as it is and a toast asks the player to wait for the
    // guild leader to declare.
    if (_count == 0) return Prompt::autoAlert(Lang::get("请等待会长宣战"));
    show(c_button_up, false);
    show(c_button_down, true);
    show(c_scrollview_content, true);
    // _height comes from the last _UpdateInfo, which may have run while the list was folded.
    _SetSize(_height);
}

// ---- the bar ----

void CountryWarTopUITpl::OnAwake() {
    CountryWarTopUITplGen::OnAwake();
    // The guide's node belongs to the bar's layout. If the layout has none, _op_guide stays null,
    // and guide() returns null too.
    if (c_countrywaropguideuitpl)
        _op_guide =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<CountryWarOpGuideUITpl>(c_countrywaropguideuitpl->node());
}

// The anchors are relative to the parent, so they are set after the move to the slot. A null slot
// leaves the bar under its present parent but still stretches and shows it.
void CountryWarTopUITpl::Show(engine::Node* slot) {
    if (slot) node()->setParent(slot, false);
    node()->setAnchors({0, 0}, {1, 1});
    node()->stretch();
    SetVisible(true);
}

void CountryWarTopUITpl::OnShow() {
    CountryWarTopUITplGen::OnShow();
    // The bar attaches no observer of its own, so the guide's visibility and the texts below are
    // settled at each showing and not followed afterwards.
    if (_op_guide) _op_guide->SetVisible(CountryWarUtils::InCelueTime());
    const auto& info = CountryWarProxy::getInstance().season_info;
    // The worship stage has no fight day to count, so the day is hidden and fixed texts stand in
    // for the stage and the wait.
    if (CountryWarUtils::IsInMoBaiStage()) {
        show(c_text_day, false);
        setText(c_text_stage, CountryWarActivityStageEx::ToLang(CountryWarActivityStage::Settle));
        setText(c_text_timewait, Lang::get("COUNTRY_WAR_SEASON_OVER"));
    } else {
        show(c_text_day, true);
        // Day 3 of 7 reads "第3/7日". Without season info the text keeps what it had.
        if (info) setText(c_text_day, Lang::format("第{0}/{1}日", info->free_fight_day(), info->free_fight_days()));
        const CountryWarActivityStage stage = CountryWarUtils::CurrentActivityStage();
        setText(c_text_stage, CountryWarActivityStageEx::ToLang(stage));
        setText(c_text_timewait, CountryWarUtils::GetStageTimeWaitLang(stage));
    }
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
}

// True means the tap is refused and the player has already been told, so a caller just returns. It
// guards the stage, horn, reward and own team buttons; return, help, situation, tasks and shop
// work in every stage.
bool CountryWarTopUITpl::_RefusedAfterWar() {
    if (!CountryWarUtils::IsInMoBaiStage()) return false;
    Prompt::autoAlert(Lang::get("活动已结束，无法操作"));
    return true;
}

void CountryWarTopUITpl::_OnClickButton_return() {
    CountryWarTopUITplGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void CountryWarTopUITpl::_OnClickButton_help() {
    CountryWarTopUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpFaq});
}

void CountryWarTopUITpl::_OnClickStage_Btn() {
    CountryWarTopUITplGen::_OnClickStage_Btn();
    if (!_RefusedAfterWar()) CountryWarDialogs::OpenDailyTime();
}

void CountryWarTopUITpl::_OnClickButton_haojiao() {
    CountryWarTopUITplGen::_OnClickButton_haojiao();
    if (!_RefusedAfterWar()) CountryWarDialogs::OpenHornUsage();
}

void CountryWarTopUITpl::_OnClickButton_bonus_preview() {
    CountryWarTopUITplGen::_OnClickButton_bonus_preview();
    if (_RefusedAfterWar()) return;
    // Player against player ranks guilds or players for rewards, so the preview follows the
    // current mode: the rank rewards in PVP, the daily rewards otherwise.
    if (CountryWarUtils::IsCurrentPVP())
        CountryWarDialogs::OpenRankReward();
    else
        CountryWarDialogs::OpenPveDailyReward();
}

void CountryWarTopUITpl::_OnClickButton_own_team() {
    CountryWarTopUITplGen::_OnClickButton_own_team();
    if (!_RefusedAfterWar()) CountryWarDialogs::OpenOwnTeams();
}

void CountryWarTopUITpl::_OnClickButton_zhankuang() {
    CountryWarTopUITplGen::_OnClickButton_zhankuang();
    CountryWarDialogs::OpenSituation();
    CountryWarProxy::getInstance().UpdateZhanKuanTime();
}

void CountryWarTopUITpl::_OnClickButton_task() {
    CountryWarTopUITplGen::_OnClickButton_task();
    CountryWarDialogs::OpenTasks();
}

void CountryWarTopUITpl::_OnClickButton_shop() {
    CountryWarTopUITplGen::_OnClickButton_shop();
    CountryWarDialogs::OpenShop();
}
