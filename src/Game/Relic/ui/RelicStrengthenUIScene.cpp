/*
 * Drives the relic forge page and its automatic strengthening dialog, turning taps on relics into
 * commands that name a target and its materials. A tap in the list or on a shown icon goes to
 * _OnItemClick, which changes the target or the picked materials and then redraws. The redraw
 * works from shared state: _UpdateRelicNeed derives the remaining quotas and the set of picked
 * ids, and the list items read both to mark or lock themselves, so items must be refreshed after
 * it. RELIC_UPDATE runs the same steps for the whole page while the scene is shown. The dialog
 * instead takes ready proposals from the store and sends the ticked ones, singly or as one batch.
 */
#include "Game/Relic/ui/RelicStrengthenUIScene.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Relic/RelicCommand.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/widgets/RelicAttributeFixdUITpl.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "Game/Summon/SummonEnums.h"
#include "Game/Summon/SummonScreens.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;

// Each entry ties a class to the prefab it is built from, so a moved prefab has to be changed here
// as well.
const Tavrel::ScreenClass<RelicStrengthenUIScene> kForge{RelicStrengthenUIScene::PREFAB_PATH};
const Tavrel::ScreenClass<ItemRelicStrengthenUITpl> kForgeItem{"Relic/Tpl/ItemRelicStrengthenUITpl"};
const Tavrel::ScreenClass<RelicAutoStrengthenUIDialog> kAuto{"Relic/RelicAutoStrengthenUIDialog"};
const Tavrel::ScreenClass<ItemRelicAutoStrengthenUITpl> kAutoItem{"Relic/Tpl/ItemRelicAutoStrengthenUITpl"};

constexpr float kFullOpacity = 1.0f;
// Marks a slot that still waits for a material, so that it differs from a picked one at full
// opacity.
constexpr float kGhostOpacity = 0.5f;
// Materials above R+ ask before they are used up.
constexpr int32_t kAskAboveLevel = 3;

// Puts the relic icon component on a nested widget's node, or reuses the one already there. A
// missing widget gives null, which is why the icons are tested before use.
engine::Ref<UIThingRelic> relicIconOn(const engine::Ref<Tavrel::UIBinder>& nested) {
    if (!nested) return nullptr;
    return nested->node()->getOrAddComponent<UIThingRelic>();
}

RelicProxy& store() { return RelicProxy::getInstance(); }
}  // namespace

void ItemRelicStrengthenUITpl::OnAwake() {
    ItemRelicStrengthenUITplGen::OnAwake();
    _icon_relic = relicIconOn(c_uithinguitpl);
    // The item's own button takes the touch; the icon only shows.
    if (_icon_relic) _icon_relic->SetTouchEnable(false);
}

// A null relic is stored but the old picture stays; the item then reports an empty id and ignores
// clicks.
void ItemRelicStrengthenUITpl::SetRelic(const RelicInfoPtr& relic) {
    _relic = relic;
    if (!relic) return;
    if (_icon_relic) _icon_relic->SetRelic(relic, kFullOpacity);
    show(c_image_dress, relic->is_dressed());
}

void ItemRelicStrengthenUITpl::SetSelect(bool on) { show(c_image_select, on); }
void ItemRelicStrengthenUITpl::SetLock(bool on) { show(c_image_lock, on); }

// The numbers come from the target's remaining needs. With level 5, no kind asked for (relic_cid
// 0) and materials missing, a level 5 relic is open and a level 4 one locked; once if_need turns
// false the level 5 one locks too.
void ItemRelicStrengthenUITpl::SetLock(int32_t quality_level, int32_t relic_cid, bool if_need, bool if_need_same) {
    // Level 0 means that no target sets a demand, so the relic stays open to be picked as the
    // target itself.
    if (quality_level == 0 || !_relic) return SetLock(false);
    const bool pickable = _relic->quality_level == quality_level && if_need &&
                          (relic_cid == 0 || (_relic->cfg_id == relic_cid && if_need_same));
    SetLock(!pickable);
}

// The lock picture's active state is the only record of the lock; there is no separate flag to
// keep in step. Without that picture an item never counts as locked.
bool ItemRelicStrengthenUITpl::locked() const { return c_image_lock && c_image_lock->node()->activeSelf(); }

void ItemRelicStrengthenUITpl::_OnClickButton_click() {
    ItemRelicStrengthenUITplGen::_OnClickButton_click();
    // This test is what keeps an unsuitable or surplus relic out of the materials, since
    // _OnItemClick checks neither level, kind nor count.
    if (!_relic || locked()) return;
    act_click(_relic);
}

// Lets a RelicStrengthenScreen value open the forge with the relic it carries.
static const Tavrel::ScreenEntry<RelicStrengthenScreen> kRelicStrengthenScreenEntry{
    [](const RelicStrengthenScreen& s) { RelicStrengthenUIScene::Open(s.relic); }};

void RelicStrengthenUIScene::Open(const RelicInfoPtr& relic) {
    engine::Any param;
    // With no relic the parameter stays empty, and OnShowScene reads that as no target.
    if (relic) param = relic;
    Tavrel::SceneManager::instance().pushScene<RelicStrengthenUIScene>(std::move(param));
}

void RelicStrengthenUIScene::OnAwake() {
    RelicStrengthenUISceneGen::OnAwake();
    if (c_relicattributefixduitpl)
        _relic_attr = c_relicattributefixduitpl->node()->getOrAddComponent<RelicAttributeFixdUITpl>();
    _icon_relic_select = relicIconOn(c_uithinguitpl_select);
    _lst_icon_need = {relicIconOn(c_uithinguitpl_need1), relicIconOn(c_uithinguitpl_need2)};
    _lst_obj_need = {c_image_need1, c_image_need2};
    // The order must follow the levels from 1 to 14, because a badge is known only by its place in
    // the array.
    _dic__quality_level__image.images = {c_image_n,        c_image_r,        c_image_r_plus,   c_image_sr,
                                         c_image_sr_plus,  c_image_ssr,      c_image_ssr_plus, c_image_ur,
                                         c_image_ur_plus,  c_image_ur_plus1, c_image_ur_plus2, c_image_ur_plus3,
                                         c_image_ur_plus4, c_image_ur_plus5};
    if (c_itemrelicstrengthenuitpl) _pool.SetTemplateObjectTemplate(c_itemrelicstrengthenuitpl->node());
}

// Takes the target from the parameter and starts listening for relic changes. Showing the scene
// again with the same target keeps the materials already picked.
void RelicStrengthenUIScene::OnShowScene(const engine::Any& param) {
    RelicStrengthenUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    const RelicInfoPtr* given = param.tryGet<RelicInfoPtr>();
    RelicInfoPtr target = given ? *given : nullptr;
    // Materials picked for another target are not this one's.
    if (target != _relic_select) _lst_relic_need.clear();
    _relic_select = target;
    show(c_group_select, static_cast<bool>(_relic_select));
    Observer::getInstance().attach(ObserverCode::RELIC_UPDATE, {this, &RelicStrengthenUIScene::_UpdateRelic});
}

void RelicStrengthenUIScene::OnHideScene() {
    // The pair must equal the one attached in OnShowScene; otherwise a hidden page would go on
    // being redrawn.
    Observer::getInstance().detach(ObserverCode::RELIC_UPDATE, {this, &RelicStrengthenUIScene::_UpdateRelic});
    RelicStrengthenUISceneGen::OnHideScene();
}

void RelicStrengthenUIScene::OnDestroyed() {
    _pool.UnloadAllAsset();
    RelicStrengthenUISceneGen::OnDestroyed();
}

// The order matters: stale materials go first, then the target is checked, then the quotas are
// counted from what is left, and last the list is built, whose items read those quotas.
void RelicStrengthenUIScene::_UpdateRelic(const engine::Any&) {
    // A picked material that the store no longer holds (sold, spent or deleted by a change set) is let go.
    std::erase_if(_lst_relic_need,
                  [](const RelicInfoPtr& relic) { return !relic || store().GetRelic(relic->relic_id) != relic; });
    _UpdateRelicSelect();
    _UpdateRelicNeed();
    _UpdateRelicList();
}

void RelicStrengthenUIScene::_UpdateRelicSelect() {
    // A target that can rise no further is dropped here. If its maximum is 14, the strengthening
    // from 13 to 14 is followed by an empty page at the next update. A relic without configuration
    // or no longer held goes the same way.
    if (!_relic_select || !_relic_select->config_relic ||
        _relic_select->quality_level >= _relic_select->config_relic->quality_level_max ||
        !store().CheckRelicHave(_relic_select->relic_id)) {
        _relic_select = nullptr;
        return _ClearSelect();
    }
    const RelicInfo& relic = *_relic_select;
    show(c_button_strengthen, true);
    show(c_group_select, true);
    if (_relic_attr) _relic_attr->SetRelic(_relic_select);
    if (_icon_relic_select) {
        _icon_relic_select->SetRelic(_relic_select, kFullOpacity);
        // Tapping the large icon reports the target itself, which _OnItemClick takes as a wish to
        // put it back.
        _icon_relic_select->act_relic_click = {this, &RelicStrengthenUIScene::_OnItemClick};
    }
    c_text_name->setText(relic.name());
    c_text_attr_exclusive->setText(relic.attr_exclusive_desc());
    if (c_image_relic)
        c_image_relic->setSprite(
            Utils::loadSprite(RelicConfig::kBigIconFolder + relic.config_relic->icon_path, ownerKey()));
    _ShowQualityLevel(relic.quality_level);
    _UpdateIconRelicSelect();
}

// Expects _relic_select to be null already, so that the set of picked ids comes out empty. The
// quotas are zeroed before the items are refreshed, which leaves every listed relic unmarked and
// unlocked.
void RelicStrengthenUIScene::_ClearSelect() {
    _ClearNeed();
    _UpdateIconRelicSelect();
    _lst_relic_need.clear();
    c_text_relic_need->setText(Lang::get("RELIC_STRENGTHEN_SELECT"));
    show(c_group_select, false);
    _UpdateAllItemState();
    show(c_button_strengthen, false);
}

// Zero in all four fields stands for no demand. The strengthen button goes dead with them and only
// _UpdateRelicNeed makes it usable again.
void RelicStrengthenUIScene::_ClearNeed() {
    _relic_cid_need = 0;
    _relic_cid_need_count = 0;
    _quality_level_need = 0;
    _relic_need_count_all = 0;
    if (c_button_strengthen) c_button_strengthen->setInteractable(false);
}

// Rebuilds the ids that the list shows as selected: the target and its materials. It must run
// after either changes and before the items are refreshed.
void RelicStrengthenUIScene::_UpdateIconRelicSelect() {
    _hash_set_id_select.clear();
    if (!_relic_select) return;
    _hash_set_id_select.insert(_relic_select->relic_id);
    for (const auto& relic : _lst_relic_need) _hash_set_id_select.insert(relic->relic_id);
}

void RelicStrengthenUIScene::_ShowQualityLevel(int32_t quality_level) {
    _dic__quality_level__image.Show(quality_level);
}

// Turns the target's level row into what is still missing, and fills the material slots to match.
// If the row asks for 2 relics, both of the target's kind, and one such is picked, both counts
// fall to 1: slot 0 shows the pick, slot 1 a ghost, and the button stays off.
void RelicStrengthenUIScene::_UpdateRelicNeed() {
    _ClearNeed();
    _UpdateIconRelicSelect();
    // Leaving here keeps the zeros from _ClearNeed, so no list item is locked while there is no
    // target or no row for its level.
    if (!_relic_select || !_relic_select->config_quality_level) return;
    const auto& row = *_relic_select->config_quality_level;
    _quality_level_need = row.need_quality_level;
    _relic_cid_need_count = row.need_same_count;
    // A kind of 0 means that any relic of the needed level will do.
    _relic_cid_need = row.need_same_count >= 1 ? _relic_select->cfg_id : 0;
    _relic_need_count_all = row.need_all_count;
    c_text_relic_need->setText(Lang::get(row.content));
    std::size_t slot = 0;
    for (; slot < _lst_relic_need.size() && slot < kSlots; ++slot) {
        const RelicInfoPtr& material = _lst_relic_need[slot];
        --_relic_need_count_all;
        if (material->cfg_id == _relic_select->cfg_id) --_relic_cid_need_count;
        show(_lst_obj_need[slot], true);
        if (auto& icon = _lst_icon_need[slot]) {
            // Touch and handler are set anew for each pick, because the slot may have been a ghost
            // before: that turns touch off, and clear() drops the handler.
            icon->SetTouchEnable(true);
            icon->SetRelic(material, kFullOpacity);
            icon->act_relic_click = {this, &RelicStrengthenUIScene::_OnItemClick};
        }
    }
    // Goes on from the first slot without a pick. A negative count is raised to 0 before the cast,
    // which would otherwise make it a huge unsigned number.
    for (; slot < static_cast<std::size_t>(std::max(0, row.need_all_count)) && slot < kSlots; ++slot) {
        show(_lst_obj_need[slot], true);
        auto& icon = _lst_icon_need[slot];
        if (!icon) continue;
        if (_relic_cid_need_count >= 1) {
            // This relic is built only for display from the kind and level; the store does not
            // hold it.
            icon->SetRelic(RelicInfoPtr::make(_relic_cid_need, _quality_level_need), kGhostOpacity);
        } else {
            // clear() must come first: it restores full opacity and shows the texts again, which
            // ShowQualityLevelOnly then fades and hides.
            icon->clear();
            icon->ShowQualityLevelOnly(_quality_level_need, kGhostOpacity);
        }
        // A ghost must not be tapped, or its icon could hand _OnItemClick something that was never
        // picked.
        icon->SetTouchEnable(false);
    }
    for (; slot < kSlots; ++slot) show(_lst_obj_need[slot], false);
    _UpdateIconRelicSelect();
    if (c_button_strengthen)
        c_button_strengthen->setInteractable(static_cast<int32_t>(_lst_relic_need.size()) == row.need_all_count);
}

void RelicStrengthenUIScene::_UpdateRelicList() {
    // The list holds plain pointers to pooled items, so it is emptied before the pool takes them
    // back.
    _lst_item.clear();
    _pool.DespawnAllToHideLayer();
    for (const RelicInfoPtr& relic : store().GetLstRelicStrengthen()) _CreateItem(relic);
}

void RelicStrengthenUIScene::_CreateItem(const RelicInfoPtr& relic) {
    ItemRelicStrengthenUITpl* item = c_content_relics ? _pool.Spawn(c_content_relics->node()) : nullptr;
    if (!item) return;
    // A pooled item may sit anywhere among its siblings; moving each one to the end keeps the
    // store's order on screen.
    item->node()->setAsLastSibling();
    // Named by the relic, so that a guide or a test finds the item of one relic.
    item->node()->setName("Relic_Strengthen_" + relic->relic_id);
    item->SetRelic(relic);
    item->act_click = {this, &RelicStrengthenUIScene::_OnItemClick};
    _UpdateItemState(*item);
    _lst_item.push_back(item);
}

// A picked relic is never locked, even when the quotas are full, because tapping it again is how
// it is taken back.
void RelicStrengthenUIScene::_UpdateItemState(ItemRelicStrengthenUITpl& item) {
    const bool selected = _hash_set_id_select.count(item.relic_id()) != 0;
    item.SetSelect(selected);
    if (selected)
        item.SetLock(false);
    else
        item.SetLock(_quality_level_need, _relic_cid_need, _relic_need_count_all > 0, _relic_cid_need_count > 0);
}

void RelicStrengthenUIScene::_UpdateAllItemState() {
    for (ItemRelicStrengthenUITpl* item : _lst_item)
        if (item) _UpdateItemState(*item);
}

// With a target set, a tap drops the target, returns a material or adds one; without one, it picks
// the target. A worn relic is refused as a material but may be a target.
void RelicStrengthenUIScene::_OnItemClick(const RelicInfoPtr& relic) {
    if (!relic) return;
    if (_relic_select) {
        if (relic == _relic_select) {
            _relic_select = nullptr;
            // With the target gone this clears the page and the materials, and the
            // _UpdateRelicNeed below then finds nothing to count.
            _UpdateRelicSelect();
        } else if (auto at = std::find(_lst_relic_need.begin(), _lst_relic_need.end(), relic);
                   at != _lst_relic_need.end()) {
            _lst_relic_need.erase(at);
        } else if (!relic->is_dressed()) {
            _lst_relic_need.push_back(relic);
        } else {
            // Nothing has changed at this point, so the redraw is skipped.
            return Prompt::autoAlert(Lang::get("RELIC_DRESSED"));
        }
        _UpdateRelicNeed();
        return _UpdateAllItemState();
    }
    if (relic->IfQualityLevelMax()) return Prompt::autoAlert(Lang::get("RELIC_QUALITY_LEVEL_MAX"));
    _lst_relic_need.clear();
    _relic_select = relic;
    _UpdateRelicSelect();
    _UpdateRelicNeed();
    _UpdateAllItemState();
}

void RelicStrengthenUIScene::_OnClickButton_strengthen() {
    RelicStrengthenUISceneGen::_OnClickButton_strengthen();
    if (!_relic_select || !_relic_select->config_quality_level) return;
    if (static_cast<int32_t>(_lst_relic_need.size()) < _relic_select->config_quality_level->need_all_count)
        return Prompt::autoAlert(Lang::get("RELIC_COUNT_NOT_ENOUGH"));
    // One material over the limit is enough to ask: levels 3 and 4 bring up the question, 3 and 3
    // do not.
    const bool ask = std::any_of(_lst_relic_need.begin(), _lst_relic_need.end(),
                                 [](const RelicInfoPtr& r) { return r->quality_level > kAskAboveLevel; });
    if (!ask) return _Strengthen();
    Prompt::OKCancel options;
    options.ok_click_callback = {this, &RelicStrengthenUIScene::_Strengthen};
    Prompt::alertOKCancel(Lang::get("RELIC_CONFIRM_HAVE_SR"), std::move(options));
}

void RelicStrengthenUIScene::_Strengthen() {
    // Tested again because the call may come from the confirmation, and an update may have dropped
    // the target while that was open.
    if (!_relic_select) return;
    std::string ids;
    // Must be joined before the list is cleared below; ids 8 and 9 become "8|9".
    for (const auto& relic : _lst_relic_need) ids += (ids.empty() ? "" : "|") + relic->relic_id;
    _ClearNeed();
    _UpdateIconRelicSelect();
    // The target is kept, so the next update shows it at its new level, ready for another round.
    _lst_relic_need.clear();
    RelicCommand::StrengthenRelic(_relic_select->relic_id, ids);
}

void RelicStrengthenUIScene::_OnClickButton_get() {
    RelicStrengthenUISceneGen::_OnClickButton_get();
    Tavrel::openScreen(SummonScreen{std::to_string(static_cast<int>(ServerShared::SummonTab::RELIC))});
}

void RelicStrengthenUIScene::_OnClickButton_help() {
    RelicStrengthenUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void RelicStrengthenUIScene::_OnClickButton_auto_strengthen() {
    RelicStrengthenUISceneGen::_OnClickButton_auto_strengthen();
    Tavrel::PopUpManager::instance().AddPopUp<RelicAutoStrengthenUIDialog>();
}

void RelicStrengthenUIScene::_OnClickButton_close() {
    RelicStrengthenUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

void ItemRelicAutoStrengthenUITpl::OnAwake() {
    ItemRelicAutoStrengthenUITplGen::OnAwake();
    _icon_relic_to = relicIconOn(c_uithinguitpl_to);
    _icon_relic_get = relicIconOn(c_uithinguitpl_get);
    _lst_icon_relic_from = {relicIconOn(c_uithinguitpl_from1), relicIconOn(c_uithinguitpl_from2)};
}

void ItemRelicAutoStrengthenUITpl::InitSelect() {
    // Items are pooled and may come back unticked, so every proposal starts ticked; the toggle's
    // listeners are not told.
    if (c_toggle_select) c_toggle_select->setIsOnWithoutNotify(true);
}

bool ItemRelicAutoStrengthenUITpl::is_on() const { return c_toggle_select && c_toggle_select->isOn(); }

// Fills the icons and both id strings that the dialog sends. Target 7 with materials 8 and 9 gives
// "7,8,9" for a batch and "8|9" for a single command.
void ItemRelicAutoStrengthenUITpl::SetInfo(const std::string& target_id, const std::vector<std::string>& material_ids) {
    RelicInfoPtr target = store().GetRelic(target_id);
    if (_icon_relic_to) _icon_relic_to->SetRelic(target, kFullOpacity);
    relic_id_to = target_id;
    relic_id_auto_strengthen = target_id;
    relic_id_from.clear();
    std::size_t shown = 0;
    for (const std::string& id : material_ids) {
        relic_id_auto_strengthen += "," + id;
        relic_id_from += (relic_id_from.empty() ? "" : "|") + id;
        if (shown < _lst_icon_relic_from.size() && _lst_icon_relic_from[shown]) {
            show(_lst_icon_relic_from[shown], true);
            _lst_icon_relic_from[shown]->SetRelic(store().GetRelic(id), kFullOpacity);
        }
        // Counts materials beyond the two icons as well: a third has no picture, but its id is
        // still in both strings.
        ++shown;
    }
    for (; shown < _lst_icon_relic_from.size(); ++shown) show(_lst_icon_relic_from[shown], false);
    show(c_text_plus_from2, material_ids.size() > 1);
    if (target && _icon_relic_get) {
        // The level is raised on a copy, because the target belongs to the store and has not been
        // strengthened yet.
        RelicInfoPtr raised = target->Copy();
        raised->SetQualityLevel(target->quality_level + 1);
        _icon_relic_get->SetRelic(raised, kFullOpacity);
    }
}

void RelicAutoStrengthenUIDialog::OnAwake() {
    RelicAutoStrengthenUIDialogGen::OnAwake();
    if (c_itemrelicautostrengthenuitpl) _pool.SetTemplateObjectTemplate(c_itemrelicautostrengthenuitpl->node());
}

void RelicAutoStrengthenUIDialog::OnShowDialog(const engine::Any& param) {
    RelicAutoStrengthenUIDialogGen::OnShowDialog(param);
    _lst_item.clear();
    _pool.DespawnAllToHideLayer();
    const auto& proposal = store().dic___relic_id_to___lst__relic_id_from;
    // Follows the order of the store's target list; a target without an entry in the proposal map
    // gets no item.
    for (const RelicInfoPtr& target : store().lst_relic_can_auto_strengthen) {
        auto materials = proposal.find(target->relic_id);
        if (materials == proposal.end()) continue;
        ItemRelicAutoStrengthenUITpl* item = c_content_infos ? _pool.Spawn(c_content_infos->node()) : nullptr;
        if (!item) continue;
        item->node()->setAsLastSibling();
        _lst_item.push_back(item);
        item->InitSelect();
        item->SetInfo(target->relic_id, materials->second);
    }
}

void RelicAutoStrengthenUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    RelicAutoStrengthenUIDialogGen::OnDestroyed();
}

// One tick sends a single command and several send one batch, while none just closes the dialog.
void RelicAutoStrengthenUIDialog::_OnClickButton_ok() {
    RelicAutoStrengthenUIDialogGen::_OnClickButton_ok();
    std::vector<ItemRelicAutoStrengthenUITpl*> ticked;
    for (auto* item : _lst_item)
        if (item && item->is_on()) ticked.push_back(item);
    if (ticked.size() == 1) {
        RelicCommand::StrengthenRelic(ticked[0]->relic_id_to, ticked[0]->relic_id_from);
    } else if (ticked.size() > 1) {
        std::string groups;
        // Here "|" parts whole groups and "," the ids within one, as in "7,8,9|10,11"; in
        // relic_id_from "|" parts the materials.
        for (auto* item : ticked) groups += (groups.empty() ? "" : "|") + item->relic_id_auto_strengthen;
        RelicCommand::StrengthenRelics(groups);
    }
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
