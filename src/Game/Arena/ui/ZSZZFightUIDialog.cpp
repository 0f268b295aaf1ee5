// The ZSZZ fight dialog: the rival's rank row and defending team, the fight and the lineup.
#include "Game/Arena/ui/ZSZZScreens.h"

#include <cstdint>
#include <cstdlib>

#include "Game/Arena/ZSZZProxy.h"
#include "Game/Arena/ui/ZSZZParts.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Rank/widgets/WidgetHelpers.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

using RankWidgets::show;

namespace {
// Ties the dialog class to its layout path; the LoadUI call in Open names only the class.
const Tavrel::ScreenClass<ZSZZFightUIDialog> kFight{"ZhuShenZhiZhan/ZSZZFightUIDialog"};
}  // namespace

using namespace ZSZZParts;

// Only the rank is passed. The record is looked up when the dialog is shown, so it is as fresh as
// the store.
void ZSZZFightUIDialog::Open(int32_t rank) { popUp(Tavrel::UIManager::instance().LoadUI<ZSZZFightUIDialog>(), rank); }

void ZSZZFightUIDialog::OnAwake() {
    ZSZZFightUIDialogGen::OnAwake();
    if (c_itemzszzrankuitpl)
        _item_rank_info = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemZSZZRankUITpl>(c_itemzszzrankuitpl->node());
    // A missing slot is stored as null instead of being skipped, so the list keeps one entry per
    // slot and both fill loops check for null.
    for (const auto& slot : {c_iconhero02uitpl1, c_iconhero02uitpl2, c_iconhero02uitpl3, c_iconhero02uitpl4,
                             c_iconhero02uitpl5, c_iconhero02uitpl6})
        _lst_hero_icon.push_back(slot ? Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(slot->node())
                                      : nullptr);
}

void ZSZZFightUIDialog::OnShowDialog(const engine::Any& param) {
    ZSZZFightUIDialogGen::OnShowDialog(param);
    const int* rank = param.tryGet<int>();
    _rank_show = rank ? *rank : 0;
    _rank_info = zszz().GetUserRankInfo(_rank_show);
    // A rank without a record has nobody to fight, so the dialog closes itself before it listens
    // or requests anything. A missing parameter becomes rank 0 and goes through the same lookup.
    if (!_rank_info) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    if (_item_rank_info) _item_rank_info->SetInfo(_rank_info);
    // The team area stays hidden until a team is known, so heroes of the previous rival never show
    // under the new name.
    show(c_sceneobject_player, false);
    // A robot's team is built locally from the store. Only a real player's lineup has to be
    // requested.
    if (_rank_info->is_robot()) return _showRobotTeam();
    // Attached before the request so the reply finds its listener. OnHideDialog detaches the same
    // pair, also when the robot branch never attached it.
    Observer::getInstance().attach(ObserverCode::ZSZZ_DEFEND_INFO, {this, &ZSZZFightUIDialog::_onDefendInfo}, false);
    ZSZZCommand::RequestDefendInfo(_rank_info->uid());
}

void ZSZZFightUIDialog::OnHideDialog() {
    ZSZZFightUIDialogGen::OnHideDialog();
    Observer::getInstance().detach(ObserverCode::ZSZZ_DEFEND_INFO, {this, &ZSZZFightUIDialog::_onDefendInfo});
}

// Receives the rival's lineup, fills the icons from the left and adds up the heroes' fight values.
void ZSZZFightUIDialog::_onDefendInfo(const engine::Any& payload) {
    const auto* team = payload.tryGet<ZSZZDefendTeam>();
    // A payload of another type is ignored, and the team area stays as it was.
    if (!team) return;
    show(c_sceneobject_player, true);
    int64_t total = 0;
    std::size_t shown = 0;
    for (const HeroRef& hero : team->heroes) {
        if (shown == _lst_hero_icon.size()) break;
        IconHero02UITpl* icon = _lst_hero_icon[shown++];
        if (!icon || !hero) continue;
        icon->node()->setActive(true);
        icon->UpdateTileListItemData(hero, false, false);
        icon->OnClickHeroIcon = {this, &ZSZZFightUIDialog::_onHero};
        // The main hero stands for the player, so its icon carries the player's name.
        if (hero->is_main_hero) icon->setName(team->name);
        total += hero->fight_value;
    }
    // Icons past the last hero may still be active from an earlier showing. A team of 4 on 6 slots
    // turns off the last two.
    for (std::size_t i = shown; i < _lst_hero_icon.size(); ++i)
        if (_lst_hero_icon[i]) _lst_hero_icon[i]->node()->setActive(false);
    // The sum of the heroes just received replaces the power that the rank record supplied.
    if (_item_rank_info) _item_rank_info->SetFightValue(total);
}

// The robot's team is built from the team the server sent last, at every showing.
void ZSZZFightUIDialog::_showRobotTeam() {
    const int64_t weakest = ZSZZProxy::WeakestLineupFightValue();
    std::vector<engine::Ptr<HeroConfig>> robots;
    for (const std::string& id : zszz().robot_team) {
        // The ids arrive as text. One that has no hero row is dropped here, so it takes no icon
        // and does not count in the total below.
        int32_t cid = std::atoi(id.c_str());
        if (auto row = HeroConfig::Get(cid)) robots.push_back(row);
    }
    show(c_sceneobject_player, true);
    std::size_t shown = 0;
    for (const auto& row : robots) {
        if (shown == _lst_hero_icon.size()) break;
        IconHero02UITpl* icon = _lst_hero_icon[shown++];
        if (!icon) continue;
        icon->node()->setActive(true);
        icon->UpdateTileListItemData(row, 0, 0, 0, false, false, true);
        // Robot heroes have no player behind them to query, so any click handler left on the icon
        // is cleared.
        icon->OnClickHeroIcon = {};
        if (row->isMain()) {
            icon->setName(Lang::get("ZSZZ_ROBOT_NAME"));
            icon->SetQualityLevel(zszz().robot_quality_level, false);
        }
    }
    for (std::size_t i = shown; i < _lst_hero_icon.size(); ++i)
        if (_lst_hero_icon[i]) _lst_hero_icon[i]->node()->setActive(false);
    // Robots have no fight values of their own. Each counts as the weakest lineup value: with 1000
    // and 5 robots the row shows 5000. The 64-bit cast keeps the product from being computed in a
    // narrower type.
    if (_item_rank_info) _item_rank_info->SetFightValue(weakest * static_cast<int64_t>(robots.size()));
}

void ZSZZFightUIDialog::_onHero(const HeroRef& hero) {
    // The hero details belong to the rival, so the request needs the rival's uid as well as the
    // hero's hid.
    if (hero && _rank_info) FriendCommand::GetOtherUserHeroInfo(_rank_info->uid(), hero->hid);
}

void ZSZZFightUIDialog::_OnClickButton_fight() {
    ZSZZFightUIDialogGen::_OnClickButton_fight();
    if (!_rank_info) return;
    // Sends the record together with the rank it was opened for, then closes the dialog.
    ZSZZCommand::FightRival(*_rank_info, _rank_show);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void ZSZZFightUIDialog::_OnClickButton_array() {
    ZSZZFightUIDialogGen::_OnClickButton_array();
    // The gate check shows its own prompt. When the lineup is still locked, the dialog stays open.
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::BATTLE_LINEUP)) return;
    Tavrel::openScreen(HeroArrayScreen{});
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
