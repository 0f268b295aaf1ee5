/*
 * Fills the pop-up of one tower layer and routes its buttons to a fight, a lineup or a replay.
 * OpenFor picks one of two dialog classes by tower; both rest on TowerLayerDialog, whose
 * OnShowDialog stores the layer and tower that the button handlers read later. The sky tower's
 * dialog also listens for layer records for as long as it is shown. In the profession dialog a
 * saved team leads to _Battle and an empty one to _ChangeTeam, whose lineup screen comes back to
 * _Battle through its commit callback.
 */
#include "Game/Tower/ui/SkyTowerLayerUIDialog.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Tower/ProfressionTowerProxy.h"
#include "Game/Tower/SkyTowerCommand.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "Game/Tower/ui/SkyTowerReplayUIDialog.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/ObserverCode.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<ItemSkyTowerNpcUITpl> kNpcIcon{ItemSkyTowerNpcUITpl::PREFAB_PATH};
const Tavrel::ScreenClass<SkyTowerLayerUIDialog> kSkyDialog{SkyTowerLayerUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ProfressionTowerLayerUIDialog> kProfessionDialog{ProfressionTowerLayerUIDialog::PREFAB_PATH};

engine::Node* npcTemplate() {
    auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ItemSkyTowerNpcUITpl>());
    return Tavrel::uiHost().instantiateTemplate(path);
}

// The title and hint of the lineup dialog of each profession tower.
std::pair<const char*, const char*> lineupTexts(TowerType tower) {
    switch (tower) {
        case TowerType::SOLDIER_TOWER:
            return {"战士布阵", "只可上阵战士职业女神"};
        case TowerType::ARCHER_TOWER:
            return {"射手布阵", "只可上阵射手职业女神"};
        case TowerType::WIZARD_TOWER:
            return {"法师布阵", "只可上阵法师职业女神"};
        default:
            return {"布阵", ""};
    }
}

// A team counts as set as soon as one slot is filled. A saved text of "||" splits into three empty
// slots and so counts as no team.
bool holdsHero(const std::vector<std::string>& hids) {
    for (const auto& hid : hids)
        if (!hid.empty()) return true;
    return false;
}

// Keeps empty slots, so every hero stays at its position: "a||b" gives "a", "", "b". An empty text
// gives one empty slot, never an empty list.
std::vector<std::string> splitTeam(const std::string& team) {
    std::vector<std::string> hids;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = team.find('|', start);
        hids.push_back(team.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return hids;
}

// The inverse of splitTeam: the bar goes before every entry but the first, so "a", "", "b" becomes
// "a||b" again and no slot shifts.
std::string joinTeam(const std::vector<std::string>& hids) {
    std::string text;
    for (std::size_t i = 0; i < hids.size(); ++i) text += (i ? "|" : "") + hids[i];
    return text;
}

// OnShowDialog takes the record back out with tryGet, so the type wrapped here and the type asked
// for there must stay the same.
Tavrel::PopUpOptions popUp(const ProfressionTowerConfig& record) {
    return {.param = engine::Any(record), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f};
}
}  // namespace

void ItemSkyTowerNpcUITpl::OnAwake() {
    ItemSkyTowerNpcUITplGen::OnAwake();
    // The order matters: showSkyNpc lights the first npc.star entries of this list.
    _stars = {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5};
}

void ItemSkyTowerNpcUITpl::showSkyNpc(const NpcFields& npc) {
    const auto colour = Tavrel::ColorUtil::getColor(npc.quality);
    show(c_image_frame_quality, true);
    c_image_frame_quality->setColor({colour.r, colour.g, colour.b, colour.a});
    // Every star is set on or off, so nothing is left from an earlier use of the icon. With
    // npc.star at 3, indexes 0 to 2 are shown and 3 and 4 hidden. The index is cast to signed so
    // that a negative count would light none.
    for (std::size_t i = 0; i < _stars.size(); ++i) show(_stars[i], static_cast<int32_t>(i) < npc.star);
    c_image_icon->setSprite(Utils::loadUserFace(npc.avatar_path, ownerKey()));
}

void ItemSkyTowerNpcUITpl::showProfessionNpc(const NpcFields& npc) {
    // Frame and stars are switched off explicitly, because a pooled icon may still have them on.
    show(c_image_frame_quality, false);
    for (const auto& star : _stars) show(star, false);
    c_image_icon->setSprite(Utils::loadUserFace(npc.avatar_path, ownerKey()));
}

// The pool is made at the first call and then kept by the dialog, so its icons can be reused from
// one showing to the next.
template <class Gen>
Tavrel::SceneObjectPoolAutoSetTemplate<ItemSkyTowerNpcUITpl>& TowerLayerDialog<Gen>::npcPool() {
    if (!_npc_pool)
        _npc_pool =
            std::make_unique<Tavrel::SceneObjectPoolAutoSetTemplate<ItemSkyTowerNpcUITpl>>(&npcTemplate, nullptr);
    return *_npc_pool;
}

template <class Gen>
void TowerLayerDialog<Gen>::OnShowDialog(const engine::Any& param) {
    Gen::OnShowDialog(param);
    const auto* record = param.tryGet<ProfressionTowerConfig>();
    // Without a record _layer and _tower keep their values, at first layer 1 of the common tower,
    // and an overriding OnShowDialog carries on with those.
    if (!record) return;
    _layer = record->layer;
    _tower = record->type;
    this->c_text_title->setText(Lang::format("SKY_TOWER_LAYER", _layer));
    // The record passed in serves only as a key; the contents come from the table's row for that
    // tower and layer, and fill is skipped when there is none.
    if (const ProfressionTowerConfig* row = ProfressionConfigManager::getInstance().Find(_tower, _layer)) fill(*row);
    // The fight is offered up to one layer above the tower's progress: with GetLayer at 7, layers
    // 1 to 8 show the group and layer 9 hides it.
    show(this->c_fight_group, _layer <= SkyTowerProxy::getInstance().GetLayer(_tower) + 1);
}

template <class Gen>
bool TowerLayerDialog<Gen>::fightShown() const {
    return this->c_fight_group && this->c_fight_group->node()->activeSelf();
}

template <class Gen>
void TowerLayerDialog<Gen>::fill(const ProfressionTowerConfig& record) {
    auto& rewards = UIThingClickTipsPool::getInstance();
    // The reward pool is shared, so the group id limits this to the dialog's own icons. It has to
    // come before spawning, or the rewards of the layer shown before would stay in the row.
    rewards.DespawnToHideLayer(groupId());
    if (!record.reward_first.empty()) {
        // If no things can be made from the text, an empty list takes their place and the reward
        // row stays blank.
        for (const ThingPtr& thing :
             ThingFactory::CreateThings(record.reward_first, false).value_or(std::vector<ThingPtr>{})) {
            UIThing* icon = rewards.Spawn(this->c_layout_rewards->node(), groupId());
            if (icon) icon->showThing(thing, false, false, false);
        }
    }
    auto& pool = npcPool();
    pool.DespawnToHideLayer(groupId());
    int32_t sum = 0;
    for (int32_t id : record.normal_monster_npc_id_list) {
        // The test depends on the tower alone: for a tower numbered above 3 no enemy is shown and
        // the sum stays 0.
        if (static_cast<int32_t>(_tower) > 3) continue;
        NpcFields* npc = towerNpc(_tower, id);
        if (!npc) continue;
        ItemSkyTowerNpcUITpl* icon = pool.Spawn(this->c_layout_npc->node(), groupId());
        // An enemy without a table entry or an icon is left out of the sum as well, so the total
        // covers only the enemies on display.
        if (!icon) continue;
        if (_tower == TowerType::Common) {
            icon->node()->setLocalScale({kSkyNpcScale, kSkyNpcScale, 1});
            icon->showSkyNpc(*npc);
            sum += npc->attr.fight_value;
        } else {
            icon->node()->setLocalScale({professionNpcScale(), professionNpcScale(), 1});
            icon->showProfessionNpc(*npc);
            // Outside the common tower the subclass decides. Two enemies of 1000 and 1500 give
            // 2500 in the profession dialog, while sumEveryNpc in the sky dialog would leave 0.
            if (sumEveryNpc()) sum += npc->attr.fight_value;
        }
    }
    this->c_text_npc_fight_value->setText(std::to_string(sum));
    this->c_text_desc->setText(record.desc);
}

template <class Gen>
void TowerLayerDialog<Gen>::fightWithMainLineup() {
    // Copied before close, so that nothing after it reads a member of a dialog already removed.
    const int32_t layer = _layer;
    const TowerType tower = _tower;
    close();
    SkyTowerCommand::requestSkyTowerFight(layer, SkyTowerCommand::mainLineupText(), tower);
}

template <class Gen>
void TowerLayerDialog<Gen>::close() {
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

template <class Gen>
void TowerLayerDialog<Gen>::OnDestroyed() {
    // The member is tested directly instead of going through npcPool, which would create a pool
    // just to unload it.
    if (_npc_pool) _npc_pool->UnloadUnusedAsset();
    Gen::OnDestroyed();
}

// The template's methods are defined in this source file, so other files can link only against the
// instances named here. A dialog built on another generated base needs its own line.
template class TowerLayerDialog<UICodeGenerate::SkyTowerLayerUIDialogGen>;
template class TowerLayerDialog<UICodeGenerate::ProfressionTowerLayerUIDialogGen>;

void SkyTowerLayerUIDialog::OpenFor(const ProfressionTowerConfig& record) {
    auto& popups = Tavrel::PopUpManager::instance();
    if (record.type == TowerType::Common)
        popups.AddPopUp<SkyTowerLayerUIDialog>(popUp(record));
    else
        popups.AddPopUp<ProfressionTowerLayerUIDialog>(popUp(record));
}

// The base call comes first because it sets _layer, which the rest reads. The listener is attached
// before the request, so that a notification following it is not missed, and the direct OnRecords
// call shows what the proxy holds in the meantime.
void SkyTowerLayerUIDialog::OnShowDialog(const engine::Any& param) {
    TowerLayerDialog::OnShowDialog(param);
    SkyTowerProxy::getInstance().observer.attach(ObserverCode::SKY_TOWER_LAYER_INFO,
                                                 {this, &SkyTowerLayerUIDialog::OnRecords}, false);
    OnRecords();
    SkyTowerCommand::requestLayerRecord(_layer);
}

void SkyTowerLayerUIDialog::OnHideDialog() {
    // The code and the object and method pair must match those given to attach, or the hidden
    // dialog would go on being called.
    SkyTowerProxy::getInstance().observer.detach(ObserverCode::SKY_TOWER_LAYER_INFO,
                                                 {this, &SkyTowerLayerUIDialog::OnRecords});
    TowerLayerDialog::OnHideDialog();
}

void SkyTowerLayerUIDialog::OnRecords(const engine::Any&) {
    auto& towers = SkyTowerProxy::getInstance();
    c_text_record_time->setText(
        towers.getLayerRecordName(_layer, static_cast<int32_t>(ServerShared::SkyTowerRecordType::FIGHT_EARLY)));
    c_text_record_fight_value->setText(
        towers.getLayerRecordName(_layer, static_cast<int32_t>(ServerShared::SkyTowerRecordType::FIGHT_VALUE_MIN)));
    // Shown for layers the tower's progress has reached: with GetLayer at 7 it is on for layer 7
    // and off for layer 8, although layer 8 can be fought.
    show(c_image_close, towers.GetLayer(_tower) >= _layer);
}

void SkyTowerLayerUIDialog::_OnClickButton_fight() {
    SkyTowerLayerUIDialogGen::_OnClickButton_fight();
    fightWithMainLineup();
}

void SkyTowerLayerUIDialog::_OnClickButton_team() {
    SkyTowerLayerUIDialogGen::_OnClickButton_team();
    close();
    Tavrel::openScreen(HeroArrayScreen{});
    Tavrel::LogService::LogButtonClick("battle_line_up");
}

void SkyTowerLayerUIDialog::_OnClickButton_replay() {
    SkyTowerLayerUIDialogGen::_OnClickButton_replay();
    // This dialog stays open underneath. The layer must go as an int32_t, since the replay dialog
    // falls back to layer 1 for a parameter of another type.
    Tavrel::PopUpManager::instance().AddPopUp<SkyTowerReplayUIDialog>(
        {.param = engine::Any(_layer), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void ProfressionTowerLayerUIDialog::_OnClickButton_fight() {
    ProfressionTowerLayerUIDialogGen::_OnClickButton_fight();
    if (_tower == TowerType::Common) return fightWithMainLineup();
    // A team with no hero in any slot opens the lineup instead of being sent into a fight.
    if (!holdsHero(splitTeam(SkyTowerProxy::getInstance().GetTeam(_tower)))) return _ChangeTeam();
    _Battle(_tower, _layer, this);
}

void ProfressionTowerLayerUIDialog::_OnClickButton_team() {
    ProfressionTowerLayerUIDialogGen::_OnClickButton_team();
    _ChangeTeam();
}

// Static, because the lineup's commit calls it when no dialog is left and passes null for it.
// Tower and layer arrive by value and so outlive the close below. Each failed check returns before
// that close, so a refused fight leaves the dialog on screen.
void ProfressionTowerLayerUIDialog::_Battle(TowerType tower, int32_t layer, ProfressionTowerLayerUIDialog* open) {
    auto& towers = SkyTowerProxy::getInstance();
    if (!ProfressionTowerProxy::getInstance().IsOpen(tower, true)) return;
    const auto layers = static_cast<int32_t>(ProfressionConfigManager::getInstance().GetConfigs(tower).size());
    // The table's row count is the tower's height: with 100 rows, a GetLayer of 100 means that
    // nothing is left to climb.
    if (towers.GetLayer(tower) >= layers) return Prompt::autoAlert(Lang::get("SKY_TOWER_LAYER_MAX"));
    if (towers.GetBattle_num(tower) <= 0) return Prompt::autoAlert(Lang::get("PROFRESSION_NUM_NO"));
    if (open) open->close();
    SkyTowerCommand::requestSkyTowerFight(layer, towers.GetTeam(tower), tower);
}

void ProfressionTowerLayerUIDialog::_ChangeTeam() {
    const auto [title, text] = lineupTexts(_tower);
    // The lineup dialog commits after this dialog has closed; the callback keeps the tower and layer itself.
    const TowerType tower = _tower;
    const int32_t layer = _layer;
    Tavrel::openScreen(HeroLineupScreen{.heroes = splitTeam(SkyTowerProxy::getInstance().GetTeam(_tower)),
                                        .commit = {&SkyTowerProxy::getInstance(),
                                                   [tower, layer](const std::vector<std::string>& hids) {
                                                       // An empty lineup is neither saved nor fought, so
                                                       // the team saved before remains.
                                                       if (!holdsHero(hids)) return;
                                                       // The team must be stored before _Battle, which
                                                       // takes no team but reads it from the proxy.
                                                       SkyTowerProxy::getInstance().SetTeam(tower, joinTeam(hids));
                                                       _Battle(tower, layer, nullptr);
                                                   }},
                                        .substitutes = true,
                                        .ignored_cids = SkyTowerProxy::getInstance().GetIgoreCid(_tower),
                                        .show_ignored = false,
                                        .title = title,
                                        .desc = text});
    close();
    Tavrel::LogService::LogButtonClick("battle_line_up");
}
