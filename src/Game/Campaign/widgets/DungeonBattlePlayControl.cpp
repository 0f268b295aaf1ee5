// The campaign's play control, beside the avatar overlays it puts on the fighters.
#include "Game/Campaign/DungeonBattlePlayControl.h"

#include <algorithm>

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleSound.h"
#include "Game/Battle/EntityInfo.h"
#include "Game/Campaign/widgets/DungeonEntityAvatarBattleUI.h"
#include "Game/Hero/HeroProxy.h"
#include "framework/assets/CommonGlobalConfig.h"

// Outer key: team size. Inner pairs: place in the lineup to index in _attackers_ui, leaving gaps
// for small teams. In a team of three, the third hero (2) goes to index 4.
const std::map<int, std::map<int, int>> DungeonBattlePlayControl::TEAM_UI_IDX_MAPPING = {
    {1, {{0, 2}}},
    {2, {{0, 2}, {1, 3}}},
    {3, {{0, 1}, {1, 2}, {2, 4}}},
    {4, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
    {5, {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}}},
    {6, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
};

// Entities without a battle position follow the base class's rule, the others the table. A team
// size or place that the table lacks gives -1, which callers must skip.
int DungeonBattlePlayControl::_GetUIIdx(const ProtoMessage::MsgBattleEntityInfo& entity, int total, int idx) const {
    if (entity.battle_position() == 0) return BattlePlayControl::_GetUIIdx(entity, total, idx);
    auto row = TEAM_UI_IDX_MAPPING.find(total);
    if (row == TEAM_UI_IDX_MAPPING.end()) return -1;
    auto at = row->second.find(idx);
    return at == row->second.end() ? -1 : at->second;
}

void DungeonBattlePlayControl::init() {
    MonsterBattlePlayControl::init();
    // Five heroes stand in slots 0, 1, 2, 4 and 5: a team size of five must not leave the last one out.
    for (int i = static_cast<int>(_attackers_ui.size()) + 1; i <= kPortraitSlots; ++i) {
        IEntityBattleUI* ui = _createTeammateBattleUI(i);
        if (ui) BattleSound::setListened(ui->transform(), false);
        // Pushed even when no widget was found, so that widget number i always sits at index i -
        // 1.
        _attackers_ui.push_back(slot(ui));
    }
}

// Here i counts from 1, as the node names do. A widget already on the node is reused, so no second
// one is added.
IEntityBattleUI* DungeonBattlePlayControl::_createTeammateBattleUI(int i) {
    engine::Node* group = playergroupuitpl.get();
    engine::Node* slot = group ? group->findDeep("EntityUITpl_0" + std::to_string(i)) : nullptr;
    if (!slot) return nullptr;
    auto* widget = slot->getComponent<DungeonEntityAvatarBattleUI>().get();
    if (!widget) widget = slot->addComponent<DungeonEntityAvatarBattleUI>();
    widget->on_battle_end = {widget, &DungeonEntityAvatarBattleUI::reset};
    return widget;
}

void DungeonBattlePlayControl::ShowTeamate(ProtoMessage::MsgLobbyBattleReport* report) {
    const int limit = Tavrel::CommonGlobalConfig::Instance().BATTLE_ACTIVE_COUNT;
    const int total = std::min(report->entity_attack_size(), limit);
    int idx = 0;
    for (auto& entity : *report->mutable_entity_attack()) {
        // Skipped entities do not use up a place: with a limit of 5 and six attackers at positions
        // 1 to 6, the sixth is dropped and idx runs from 0 to 4, matching a total of 5.
        if (entity.battle_position() > limit) continue;
        const int at = _GetUIIdx(entity, total, idx++);
        if (at < 0 || at >= static_cast<int>(_attackers_ui.size())) continue;
        if (auto* widget = _attackers_ui[at].get()) _onEntityBattleStart(widget, &entity, false);
    }
}

// Shows the player's current lineup without a fight report, by packing the heroes into a report of
// its own. Sorting by position first makes the place in that report the index _GetUIIdx expects.
void DungeonBattlePlayControl::reflashTeamate() {
    auto heroes = HeroProxy::getInstance().getHeroListInBattle();
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const HeroRef& a, const HeroRef& b) { return a->position < b->position; });
    // Held as a member because the entity pointers handed out below point into this message.
    _lineup = std::make_shared<ProtoMessage::MsgLobbyBattleReport>();
    for (const auto& hero : heroes) *_lineup->add_entity_attack() = hero->packMsgBattleEntityInfo();
    // Every widget is hidden first, so a hero who has left the lineup does not stay on display.
    for (auto* widget : teammates()) widget->hide();
    const int total = _lineup->entity_attack_size();
    for (int idx = 0; idx < total; ++idx) {
        auto* entity = _lineup->mutable_entity_attack(idx);
        const int at = _GetUIIdx(*entity, total, idx);
        if (at < 0 || at >= static_cast<int>(_attackers_ui.size())) continue;
        auto* widget = _attackers_ui[at].get();
        auto info = EntityInfoFactory::createEntityInfo(entity, _lineup);
        if (widget && info) widget->show(info, false);
    }
}
