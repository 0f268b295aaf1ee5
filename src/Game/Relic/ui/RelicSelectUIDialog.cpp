/*
 * Lists the relics the hero on show may wear and dresses the hero with the one picked.
 * OnShowDialog asks RelicProxy for the relics, spawns a pooled row for each and points the row's
 * act_click at _OnRelicSelect, so a click travels from the row to the dialog, which sends
 * DressRelic and closes. Rows go back to the pool on hiding and before each fill, and the pool's
 * assets are unloaded on destruction.
 */
#include "Game/Relic/ui/RelicSelectUIDialog.h"

#include "Game/Hero/Heroes.h"
#include "Game/Relic/RelicCommand.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/widgets/RelicAttributeFixdUITpl.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<RelicSelectUIDialog> kSelectDialog{RelicSelectUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ItemRelicSelectUITpl> kSelectItem{"Relic/Tpl/ItemRelicSelectUITpl"};

constexpr float kFullOpacity = 1.0f;
}  // namespace

static const Tavrel::ScreenEntry<RelicSelectScreen> kRelicSelectScreenEntry{
    [](const RelicSelectScreen&) { RelicSelectUIDialog::Open(); }};

void RelicSelectUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<RelicSelectUIDialog>(); }

void ItemRelicSelectUITpl::OnAwake() {
    ItemRelicSelectUITplGen::OnAwake();
    if (c_relicattributefixduitpl)
        _relic_attr = c_relicattributefixduitpl->node()->getOrAddComponent<RelicAttributeFixdUITpl>();
    if (c_uithinguitpl) _icon_relic = c_uithinguitpl->node()->getOrAddComponent<UIThingRelic>();
}

void ItemRelicSelectUITpl::SetInfo(const RelicInfoPtr& relic, const HeroInfo* hero) {
    _relic = relic;
    if (!relic) return;
    if (_icon_relic) _icon_relic->SetRelic(relic, kFullOpacity);
    if (_relic_attr) _relic_attr->SetRelic(relic);
    if (c_text_attr_exclusive) c_text_attr_exclusive->setText(relic->GetAttrExclusiveDesc(hero, false));
}

void ItemRelicSelectUITpl::_OnClickButton_exchange() {
    ItemRelicSelectUITplGen::_OnClickButton_exchange();
    // Hands over the row's own relic; the dialog must have set act_click by then, which it does
    // right after SetInfo.
    act_click(_relic);
}

void RelicSelectUIDialog::OnAwake() {
    RelicSelectUIDialogGen::OnAwake();
    if (c_itemrelicselectuitpl) _pool.SetTemplateObjectTemplate(c_itemrelicselectuitpl->node());
}

void RelicSelectUIDialog::OnShowDialog(const engine::Any& param) {
    RelicSelectUIDialogGen::OnShowDialog(param);
    HeroRef hero = Heroes::shownHero();
    if (!hero) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    _pool.DespawnAllToHideLayer();
    // The hero's job and cid go into this query, whereas the dress request later names the hero by
    // hid.
    auto relics = RelicProxy::getInstance().GetLstRelicUndress(hero->job, hero->cid);
    engine::Node* content = c_content_infos ? c_content_infos->node() : nullptr;
    for (const RelicInfoPtr& relic : relics) {
        ItemRelicSelectUITpl* item = _pool.Spawn(content);
        if (!item) continue;
        // Rows taken from the pool may keep an earlier position, so each is moved last to keep the
        // order in which the proxy returned the relics.
        item->node()->setAsLastSibling();
        // Named by the relic, so that a guide or a test finds the row of one relic.
        item->node()->setName("Relic_Select_" + relic->relic_id);
        item->SetInfo(relic, hero.get());
        item->act_click = {this, &RelicSelectUIDialog::_OnRelicSelect};
    }
    // With nothing to put on, the dialog says so rather than showing an empty list.
    if (c_text_empty) c_text_empty->node()->setActive(relics.empty());
}

void RelicSelectUIDialog::OnHideDialog() {
    _pool.DespawnAllToHideLayer();
    RelicSelectUIDialogGen::OnHideDialog();
}

void RelicSelectUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    RelicSelectUIDialogGen::OnDestroyed();
}

int RelicSelectUIDialog::itemCount() const {
    int count = 0;
    if (!c_content_infos) return 0;
    engine::Node* content = c_content_infos->node();
    // A child counts when it is itself active and carries the row component, which leaves out
    // switched-off rows and other children. activeSelf ignores the parents, so the count does not
    // depend on them being visible.
    for (std::size_t i = 0; i < content->childCount(); ++i)
        if (content->child(i)->activeSelf() && content->child(i)->getComponent<ItemRelicSelectUITpl>()) ++count;
    return count;
}

void RelicSelectUIDialog::_OnRelicSelect(const RelicInfoPtr& relic) {
    HeroRef hero = Heroes::shownHero();
    if (!hero || !relic) return;
    // relic refers to the _relic member of the clicked row, so it is read before RemovePopUp takes
    // the dialog and its rows away.
    RelicCommand::DressRelic(hero->hid, relic->relic_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
