/*
 * Turns whatever the dialog was opened with into one config row and lists that row's skills. Open
 * queues the dialog through PopUpManager, and OnShowDialog tries the accepted parameter types in
 * turn before falling back to the limited summon. All of these paths end in listRow, which takes
 * its rows from _skill_pool, so the pool needs the template that OnAwake gives it.
 */
#include "Game/Hero/ui/HeroSkillItemsUIDialog.h"

#include <string_view>

#include "EventProtocol.pb.h"
#include "Game/Battle/SkillConfig.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroScreens.h"
#include "engine/util/Number.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "protocol/ServerShared.h"

namespace {
const Tavrel::ScreenClass<HeroSkillItemsUIDialog> kDialog{"Hero/HeroSkillItemsUIDialog"};

// The kind and the id of an item string "type:id:count"; 0 for a field that is missing or not a number.
std::pair<int32_t, int32_t> kindAndId(std::string_view thing) {
    const auto first = thing.find(':');
    const std::string_view type = thing.substr(0, first);
    std::string_view id;
    if (first != std::string_view::npos) {
        id = thing.substr(first + 1);
        // Without a second colon find returns npos and substr keeps the rest, so "17:1024:5" and
        // "17:1024" both give {17, 1024}.
        id = id.substr(0, id.find(':'));
    }
    return {engine::parseLenient<int32_t>(type), engine::parseLenient<int32_t>(id)};
}
}  // namespace

static const Tavrel::ScreenEntry<HeroSkillItemsScreen> kHeroSkillItemsScreenEntry{
    [](const HeroSkillItemsScreen& s) { HeroSkillItemsUIDialog::Open(s.subject); }};

void HeroSkillItemsUIDialog::Open(const engine::Any& param) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroSkillItemsUIDialog>({.param = param});
}

void HeroSkillItemsUIDialog::OnAwake() {
    HeroSkillItemsUIDialogGen::OnAwake();
    if (c_fragmentsummonskilluitpl) _skill_pool.SetTemplateObjectTemplate(c_fragmentsummonskilluitpl->node());
}

void HeroSkillItemsUIDialog::OnDestroyed() {
    HeroSkillItemsUIDialogGen::OnDestroyed();
    _skill_pool.UnloadUnusedAsset();
}

void HeroSkillItemsUIDialog::OnShowDialog(const engine::Any& param) {
    HeroSkillItemsUIDialogGen::OnShowDialog(param);
    // The rows of the last showing go back to the pool first, because listRow only appends.
    _skill_pool.DespawnAllToHideLayer();
    if (c_panel_skill) c_panel_skill->node()->setActive(true);
    if (const int32_t* cid = param.tryGet<int32_t>()) {
        listRow(HeroConfig::Get(*cid).get());
        return;
    }
    if (const auto* offer = param.tryGet<ProtoMessage::MsgEventSummonDebrisConfig>()) {
        const auto [type, cid] = kindAndId(offer->debris());
        listByType(type, cid);
        return;
    }
    const LimitedSummonHero::Subject limited = limitedSummonHero();
    listByType(limited.thing_type, limited.hero_cid);
}

// The same hero id can be looked up in either table, so the thing type has to pick the table
// first. Any other type leaves the list empty.
void HeroSkillItemsUIDialog::listByType(int32_t thing_type, int32_t hero_cid) {
    if (thing_type == static_cast<int32_t>(ServerShared::ThingType::GodDebris))
        listRow(GodHeroConfig::Get(hero_cid).get());
    else if (thing_type == static_cast<int32_t>(ServerShared::ThingType::Debris))
        listRow(HeroConfig::Get(hero_cid).get());
}

void HeroSkillItemsUIDialog::listRow(const HeroSkillLists* row) {
    if (!row || !c_scroll_view_content) return;
    for (const auto* ids : {&row->lst_skill_ids_active, &row->lst_skill_ids_passive})
        for (int32_t sid : *ids) {
            engine::Ptr<SkillConfig> skill = SkillConfig::Get(sid);
            // A skill id without a config row is skipped, and the ids after it are still listed.
            if (!skill) continue;
            FragmentSummonSkillUITpl* item = _skill_pool.Spawn(c_scroll_view_content->node());
            if (!item) continue;
            item->SetInfo(*skill);
            // A row from the pool may not sit last among the children, so each one is moved to the
            // end to keep the config order.
            item->node()->setAsLastSibling();
        }
}

int HeroSkillItemsUIDialog::rowCount() const {
    if (!c_scroll_view_content) return 0;
    int count = 0;
    // Counts the direct children that carry the row component, so other nodes under the content do
    // not add to the number.
    for (std::size_t i = 0; i < c_scroll_view_content->node()->childCount(); ++i)
        if (c_scroll_view_content->node()->child(i)->getComponent<FragmentSummonSkillUITpl>()) ++count;
    return count;
}
