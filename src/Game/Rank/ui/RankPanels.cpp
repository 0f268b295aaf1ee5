/*
 * Fills and refreshes the four ranking lists. When shown, a panel registers for its observer code
 * and asks RankCommand for its list; the update handler then ignores the event's argument, reads
 * the records from RankProxy and passes them to the row list. Hiding the panel removes the
 * registration. The tower panel serves four lists through one code and one row list, and its
 * toggles choose which of them is asked for.
 */
#include "Game/Rank/ui/RankPanels.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/widgets/RankRows.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<PanelRankFightValueUITpl> kFight{"Rank/Tpl/PanelRankFightValueUITpl"};
const Tavrel::ScreenClass<PanelRankHeroUITpl> kHero{"Rank/Tpl/PanelRankHeroUITpl"};
const Tavrel::ScreenClass<PanelRankDungeonUITpl> kDungeon{"Rank/Tpl/PanelRankDungeonUITpl"};
const Tavrel::ScreenClass<PanelRankSkyTowerUITpl> kTower{"Rank/Tpl/PanelRankSkyTowerUITpl"};

// Sent with every request below, those of the towers included, so the lists all ask for the same
// length.
constexpr int32_t kListCount = 100;

RankProxy& ranks() { return RankProxy::getInstance(); }

template <class Row, class Binder>
Row* attach(const engine::Ref<Binder>& child) {
    // Gives null when the child is not bound, which is why the own-row pointers are tested before
    // each use.
    return child ? Tavrel::SceneObjectEx::AddComponentIfNeeded<Row>(child->node()) : nullptr;
}
}  // namespace

// --- fight value ---

void PanelRankFightValueUITpl::OnAwake() {
    PanelRankFightValueUITplGen::OnAwake();
    _rank_info_self = attach<ItemRankFightValueUITpl>(c_itemrankfightvalueuitpl_self);
    _lst_rank_info.init(c_content_rank.get());
}

void PanelRankFightValueUITpl::OnShow() {
    PanelRankFightValueUITplGen::OnShow();
    // Registered before the request goes out, so that an answer finds the handler in place. OnHide
    // detaches with the same code and method; the two must stay a pair, or a hidden panel would go
    // on redrawing.
    Observer::getInstance().attach(ObserverCode::RANK_FIGHT_VALUE,
                                   {this, &PanelRankFightValueUITpl::_onRankFightValueUpdate}, false);
    RankCommand::requestRankTopInfo(RankType::BATTLE_FIGHT_VALUE, kListCount);
    // Done here and not in the update handler, so an update that arrives while the panel is open
    // does not call for another reset.
    _lst_rank_info.resetPosition();
}

void PanelRankFightValueUITpl::OnHide() {
    PanelRankFightValueUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::RANK_FIGHT_VALUE,
                                   {this, &PanelRankFightValueUITpl::_onRankFightValueUpdate});
}

void PanelRankFightValueUITpl::_onRankFightValueUpdate(const engine::Any&) {
    if (_rank_info_self) _rank_info_self->setInfo(ranks().rank_fight_value_self);
    _lst_rank_info.show(ranks().lst_fight_value);
}

// --- hero ---

void PanelRankHeroUITpl::OnAwake() {
    PanelRankHeroUITplGen::OnAwake();
    _lst_rank_info.init(c_content_rank.get());
}

void PanelRankHeroUITpl::OnShow() {
    PanelRankHeroUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::RANK_HERO, {this, &PanelRankHeroUITpl::_onRankHeroUpdate}, false);
    RankCommand::requestRankTopInfo(RankType::HERO_FIGHT_VALUE, kListCount);
    _lst_rank_info.resetPosition();
}

void PanelRankHeroUITpl::OnHide() {
    PanelRankHeroUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::RANK_HERO, {this, &PanelRankHeroUITpl::_onRankHeroUpdate});
}

// This panel has no own row, so an update touches the list alone.
void PanelRankHeroUITpl::_onRankHeroUpdate(const engine::Any&) { _lst_rank_info.show(ranks().lst_hero_info); }

// --- dungeon ---

void PanelRankDungeonUITpl::OnAwake() {
    PanelRankDungeonUITplGen::OnAwake();
    _rank_info_self = attach<ItemRankDungeonUITpl>(c_itemrankdungeonuitpl_self);
    _lst_rank_info.init(c_content_rank.get());
}

void PanelRankDungeonUITpl::OnShow() {
    PanelRankDungeonUITplGen::OnShow();
    // The third argument is left out here, where the two panels above pass false. That is what
    // lets this panel redraw from the rows already held while its request is still on the way.
    Observer::getInstance().attach(ObserverCode::RANK_DUNGEON, {this, &PanelRankDungeonUITpl::_onRankDungeonUpdate});
    RankCommand::requestRankTopInfo(RankType::DUNGEON, kListCount);
    _lst_rank_info.resetPosition();
}

void PanelRankDungeonUITpl::OnHide() {
    PanelRankDungeonUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::RANK_DUNGEON, {this, &PanelRankDungeonUITpl::_onRankDungeonUpdate});
}

void PanelRankDungeonUITpl::_onRankDungeonUpdate(const engine::Any&) {
    if (_rank_info_self) _rank_info_self->setInfo(ranks().rank_dungeon_self);
    _lst_rank_info.show(ranks().lst_dungeon);
}

// --- towers ---

void PanelRankSkyTowerUITpl::OnAwake() {
    PanelRankSkyTowerUITplGen::OnAwake();
    _rank_info_self = attach<ItemRankSkyTowerUITpl>(c_itemrankskytoweruitpl_self);
    _lst_rank_info.init(c_content_rank.get());
}

void PanelRankSkyTowerUITpl::OnShow() {
    PanelRankSkyTowerUITplGen::OnShow();
    // Switching the sky tower back on asks for its list through the toggle's handler.
    const bool was_on = !c_sky_tower || c_sky_tower->isOn();
    // The old state has to be read before this call, since afterwards the toggle is on in either
    // case.
    if (c_sky_tower) c_sky_tower->setIsOn(true);
    // Looked up again at each showing, so a level reached since the last one is taken into
    // account.
    if (c_tower_list)
        c_tower_list->node()->setActive(
            Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::PROFESSION_TOWER)));
    Observer::getInstance().attach(ObserverCode::RANK_SKY_TOWER_LAYER,
                                   {this, &PanelRankSkyTowerUITpl::_onRankSkyTowerUpdate});
    // Keeps it to one request per showing. If the soldier tower was chosen last, the sky tower
    // toggle was off, the switch above ran its handler and that has already asked. If the sky
    // tower was still on, or its toggle is not bound, no handler ran and the request is made here.
    if (was_on) RankCommand::requestRankTopInfo(RankType::SKY_TOWER_LAYER, kListCount);
    _lst_rank_info.resetPosition();
}

void PanelRankSkyTowerUITpl::OnHide() {
    PanelRankSkyTowerUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::RANK_SKY_TOWER_LAYER,
                                   {this, &PanelRankSkyTowerUITpl::_onRankSkyTowerUpdate});
}

void PanelRankSkyTowerUITpl::_onRankSkyTowerUpdate(const engine::Any&) {
    const auto& self = ranks().rank_sky_tower_self;
    // Without a record for the player the own row is left as it was. Only the layer and the rank
    // are passed on; ShowSelf takes the rest from the live profile.
    if (_rank_info_self && self) _rank_info_self->ShowSelf(self->tower_layer, self->rank);
    _lst_rank_info.show(ranks().lst_sky_tower_layer_info);
}

void PanelRankSkyTowerUITpl::refreshinfo(RankType type) {
    // Anything but a tower type would bring an answer that this panel's handler and row class are
    // not made for.
    if (!ServerShared::IsTowerRank(type)) return;
    RankCommand::requestRankTopInfo(type, kListCount);
    _lst_rank_info.resetPosition();
}

// Sends no request itself but leaves that to the toggle. SOLDIER_TOWER_LAYER, for example,
// switches on c_soldier_tower, whose handler calls refreshinfo with the same type. A type outside
// the four changes nothing.
void PanelRankSkyTowerUITpl::ShowPanel(RankType type) {
    switch (type) {
        case RankType::SKY_TOWER_LAYER:
            if (c_sky_tower) c_sky_tower->setIsOn(true);
            return;
        case RankType::SOLDIER_TOWER_LAYER:
            if (c_soldier_tower) c_soldier_tower->setIsOn(true);
            return;
        case RankType::ARCHER_TOWER_LAYER:
            if (c_archer_tower) c_archer_tower->setIsOn(true);
            return;
        case RankType::WIZARD_TOWER_LAYER:
            if (c_wizard_tower) c_wizard_tower->setIsOn(true);
            return;
        default:
            return;
    }
}

void PanelRankSkyTowerUITpl::_OnClicksky_tower(bool on) {
    PanelRankSkyTowerUITplGen::_OnClicksky_tower(on);
    // Acts only on the toggle going on; the one going off would otherwise ask for the list being
    // left.
    if (on) refreshinfo(RankType::SKY_TOWER_LAYER);
}

void PanelRankSkyTowerUITpl::_OnClicksoldier_tower(bool on) {
    PanelRankSkyTowerUITplGen::_OnClicksoldier_tower(on);
    if (on) refreshinfo(RankType::SOLDIER_TOWER_LAYER);
}

void PanelRankSkyTowerUITpl::_OnClickarcher_tower(bool on) {
    PanelRankSkyTowerUITplGen::_OnClickarcher_tower(on);
    if (on) refreshinfo(RankType::ARCHER_TOWER_LAYER);
}

void PanelRankSkyTowerUITpl::_OnClickwizard_tower(bool on) {
    PanelRankSkyTowerUITplGen::_OnClickwizard_tower(on);
    if (on) refreshinfo(RankType::WIZARD_TOWER_LAYER);
}
