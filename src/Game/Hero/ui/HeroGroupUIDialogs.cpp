/*
 * Fills the bond popups from pooled templates: a dialog asks HeroGroupConfigManager for the bond
 * rows of a hero id, spawns items under its scroll content and hands them the rows with the set of
 * lineup hero ids that decides what is active. The pools owned by these classes get their template
 * in OnAwake, use the owner's id() as group key, and are emptied before each refill, so a second
 * showing does not pile up items. The dialog for one hero checks gates and bonds before it is
 * pushed; the one for the whole lineup does not.
 */
#include "Game/Hero/ui/HeroGroupUIDialogs.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroLayout.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<HeroGroupUIDialog> kGroupDialog{"Hero/HeroGroupUIDialog"};
const Tavrel::ScreenClass<HeroGroupAllUIDialog> kAllDialog{"Hero/HeroGroupAllUIDialog"};
constexpr float kItemHeader = 60;
constexpr float kLineHeight = 40;
constexpr float kLineWidth = 556;
constexpr float kLineGap = 4;
constexpr const char* kJobIconPrefix = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";

bool gatesOpen() {
    return Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_GROUP),
                                                     ServerShared::FunctionName::HERO_GROUP);
}

void alertNoGroup() { Utils::alertCode(ServerShared::ResultCode::HERO_GROUP_INFO_UNHAVE); }

// Gives 0 for a hero the player does not own, so bond partners can be drawn before they are
// obtained.
int32_t ownedSkin(int32_t cid) {
    HeroRef owned = HeroProxy::getInstance().getHero(cid);
    return owned ? owned->skin_cid : 0;
}

engine::Node* contentOf(const engine::Ref<engine::ScrollRect>& view) { return view ? view->content() : nullptr; }

}  // namespace

std::string HeroGroupText::bonus(const HeroGroupConfig& group) {
    return Utils::GetStrAttrShow(group.attr_type_type, group.attr_type, group.attr_value, false);
}

void ItemHeroGroupUITpl::OnAwake() {
    ItemHeroGroupUITplGen::OnAwake();
    _icon_self = attach<IconHero02UITpl>(c_iconhero02uitpl_self);
}

// The owner gets its own icon and is left out of the partner row. Its icon carries no off state,
// even when the owner itself is not in the lineup.
void ItemHeroGroupUITpl::SetInfo(HeroGroupConfig& group, int32_t owner_cid, const std::set<int32_t>& lineup_cids) {
    const bool active = group.CheckActive(lineup_cids);
    if (c_text_name) c_text_name->setText(group.group_name());
    if (c_text_attribute) {
        std::string text = HeroGroupText::bonus(group);
        // Only the inactive bonus is wrapped in a colour; an active one keeps the colour the text
        // widget already has.
        c_text_attribute->setText(
            active ? text : Tavrel::ColorUtil::makeRichTextColor(std::string_view(text), HeroGroupText::kInactive));
    }
    if (_icon_self) _icon_self->UpdateTileListItemData(HeroConfig::Get(owner_cid), ownedSkin(owner_cid), 0, 0);
    // This icon pool is shared by all bond items, so the group id keeps their icons apart and the
    // despawn takes back only this item's icons.
    IconHero02UITplPool& pool = IconHero02UITplPool::Instance();
    const int group_id = static_cast<int>(id());
    pool.DespawnToHideLayer(group_id);
    if (!c_sceneobject_other) return;
    for (int32_t member : group.hero_ids) {
        if (member == owner_cid) continue;
        IconHero02UITpl* icon = pool.Spawn(c_sceneobject_other->node(), group_id);
        if (!icon) return;
        HeroLayout::keepOwnSize(icon->node());
        // Being off depends on the lineup, not on ownership. With members 11, 12, 13, owner 11 and
        // lineup {11, 12}, icon 12 is normal and icon 13 is off, even if the player owns 13.
        const bool off = !lineup_cids.count(member);
        icon->UpdateTileListItemData(HeroConfig::Get(member), ownedSkin(member), 0, 0, off, off);
    }
}

// Finds the icons by the same group id that SetInfo spawned them with, so the two must keep using
// the same key.
std::vector<IconHero02UITpl*> ItemHeroGroupUITpl::memberIcons() const {
    return IconHero02UITplPool::Instance().GetActive(static_cast<int>(id()));
}

void HeroGroupUIDialog::ShowDialog(const HeroRef& hero) {
    if (!gatesOpen()) return;
    // A missing hero gets the same message as a hero without bonds. The gates come first, so a
    // closed function is what stops the call in either case.
    if (!hero) return alertNoGroup();
    ShowDialog(hero->cid);
}

// Requests through HeroGroupScreen enter by the HeroRef overload and so pass the gates and the
// null check as well.
static const Tavrel::ScreenEntry<HeroGroupScreen> kHeroGroupScreenEntry{
    [](const HeroGroupScreen& s) { HeroGroupUIDialog::ShowDialog(s.hero); }};

void HeroGroupUIDialog::ShowDialog(int32_t hero_cid) {
    if (!gatesOpen()) return;
    const auto* groups = HeroGroupConfigManager::getInstance().GetConfigByHcid(hero_cid);
    if (!groups || groups->empty()) return alertNoGroup();
    // The parameter must stay an int32_t, because OnShowDialog reads it back with tryGet of
    // exactly that type.
    Tavrel::PopUpManager::instance().AddPopUp<HeroGroupUIDialog>({.param = hero_cid});
}

void HeroGroupUIDialog::OnAwake() {
    HeroGroupUIDialogGen::OnAwake();
    if (c_itemherogroupuitpl) _pool.SetTemplateObjectTemplate(c_itemherogroupuitpl->node());
}

void HeroGroupUIDialog::OnShowDialog(const engine::Any& param) {
    HeroGroupUIDialogGen::OnShowDialog(param);
    const int32_t* cid = param.tryGet<int32_t>();
    // The lookup is repeated here because the dialog can also be shown without ShowDialog's
    // checks. A missing parameter, an id of 0 or below, and a hero without bonds all end in the
    // dialog removing itself.
    const auto* groups = cid && *cid > 0 ? HeroGroupConfigManager::getInstance().GetConfigByHcid(*cid) : nullptr;
    if (!groups || groups->empty()) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    const int group_id = static_cast<int>(id());
    _pool.DespawnToHideLayer(group_id);
    // Taken once per showing, so all items are judged against the same lineup.
    const std::set<int32_t> lineup = HeroProxy::getInstance().GetHeroCidInBattle();
    for (HeroGroupConfig* group : *groups)
        if (ItemHeroGroupUITpl* item = _pool.Spawn(contentOf(c_scrollview_item), group_id))
            item->SetInfo(*group, *cid, lineup);
}

void HeroGroupUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    HeroGroupUIDialogGen::OnDestroyed();
}

std::vector<ItemHeroGroupUITpl*> HeroGroupUIDialog::items() const { return _pool.GetActive(static_cast<int>(id())); }

// Writes one bond as a sentence: the partners' names, without the owner, go into the bond's
// content text, and the bonus follows after a space. For owner 11 and members 11, 12, 13 the
// inserted part is the names of 12 and 13 joined by a comma.
void ItemHeroGroupAttrUITpl::SetInfo(HeroGroupConfig& group, bool active, int32_t owner_cid) {
    std::string names;
    for (int32_t member : group.hero_ids) {
        if (member == owner_cid) continue;
        engine::Ptr<HeroConfig> row = HeroConfig::Get(member);
        if (!names.empty()) names += ", ";
        // A member without a hero row appears as its number, so the list of partners stays
        // complete.
        names += row ? row->name() : std::to_string(member);
    }
    // If the numbered formatting yields nothing, the content text is used as it stands and the
    // names are dropped.
    std::string line =
        Lang::formatNumbered(group.content(), {names}).value_or(group.content()) + " " + HeroGroupText::bonus(group);
    if (c_text_content)
        c_text_content->setText(Tavrel::ColorUtil::makeRichTextColor(
            std::string_view(line), active ? HeroGroupText::kActive : HeroGroupText::kInactive));
}

std::string ItemHeroGroupAttrUITpl::text() const { return c_text_content ? c_text_content->text() : std::string(); }

void ItemHeroGroupAllUITpl::OnAwake() {
    ItemHeroGroupAllUITplGen::OnAwake();
    if (c_itemherogroupattruitpl) _pool.SetTemplateObjectTemplate(c_itemherogroupattruitpl->node());
}

void ItemHeroGroupAllUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    ItemHeroGroupAllUITplGen::OnDestroyed();
}

// Needs the template set in OnAwake. The result counts active bonds from the table rows, so a line
// that fails to spawn is still counted.
int ItemHeroGroupAllUITpl::SetHero(const HeroInfo& hero, const std::set<int32_t>& lineup_cids,
                                   const std::vector<HeroGroupConfig*>& groups) {
    if (c_image_job)
        c_image_job->setSprite(Utils::loadSprite(kJobIconPrefix + std::to_string(hero.job) + ".png", ownerKey()));
    if (c_text_name) c_text_name->setText(hero.name());
    const int group_id = static_cast<int>(id());
    _pool.DespawnToHideLayer(group_id);
    int active_count = 0;
    int index = 0;
    for (HeroGroupConfig* group : groups) {
        const bool active = group->CheckActive(lineup_cids);
        active_count += active ? 1 : 0;
        ItemHeroGroupAttrUITpl* line =
            _pool.Spawn(c_sceneobject_lines ? c_sceneobject_lines->node() : node(), group_id);
        if (!line) continue;
        // The offset advances only for spawned lines, so a failed spawn leaves no gap between
        // lines. The first three lines sit at 60, 104 and 148 below the top edge.
        line->SetInfo(*group, active, hero.cid);
        // Lines stack below the name, one per bond.
        const float y = kItemHeader + static_cast<float>(index++) * (kLineHeight + kLineGap);
        // Anchor and pivot are both at the top centre, so the position is measured from the item's
        // top edge and going down needs a negative y.
        line->node()->setAnchors({0.5f, 1}, {0.5f, 1});
        line->node()->setPivot({0.5f, 1});
        line->node()->setAnchoredPosition({0, -y});
        line->node()->setSizeDelta({kLineWidth, kLineHeight});
    }
    // Header plus one line and gap per bond: three bonds give 60 + 3 * 44 = 192.
    const float height = kItemHeader + static_cast<float>(groups.size()) * (kLineHeight + kLineGap);
    node()->setSizeDelta({node()->sizeDelta().x, height});
    // The height is also given as a preferred height, so that a parent layout group that sizes its
    // children by it reserves the same space. The width stays as the template has it.
    node()->getOrAddComponent<engine::LayoutElement>()->setPreferredHeight(height);
    return active_count;
}

std::vector<ItemHeroGroupAttrUITpl*> ItemHeroGroupAllUITpl::lines() const {
    return _pool.GetActive(static_cast<int>(id()));
}

void HeroGroupAllUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<HeroGroupAllUIDialog>(); }

void HeroGroupAllUIDialog::OnAwake() {
    HeroGroupAllUIDialogGen::OnAwake();
    if (c_itemherogroupalluitpl) _pool.SetTemplateObjectTemplate(c_itemherogroupalluitpl->node());
}

void HeroGroupAllUIDialog::OnShow() {
    HeroGroupAllUIDialogGen::OnShow();
    HeroProxy& store = HeroProxy::getInstance();
    const std::vector<HeroRef> lineup = store.getHeroListInBattle();
    const std::set<int32_t> cids = store.GetHeroCidInBattle();
    const int group_id = static_cast<int>(id());
    _pool.DespawnToHideLayer(group_id);
    // Reset on each showing, as the loop below only adds to it.
    _total = 0;
    for (const HeroRef& hero : lineup) {
        const auto* groups = HeroGroupConfigManager::getInstance().GetConfigByHcid(hero->cid);
        // Lineup heroes without bonds get no item at all, rather than a bare name.
        if (!groups || groups->empty()) continue;
        // The total is summed per hero, so an active bond listed under two lineup heroes counts
        // twice. Heroes with 2 and 1 active bonds give 3.
        if (ItemHeroGroupAllUITpl* item = _pool.Spawn(contentOf(c_scrollview_item), group_id))
            _total += item->SetHero(*hero, cids, *groups);
    }
    // Done after the loop because SetHero changes each item's height; the list is laid out at once
    // with the final sizes.
    if (c_scrollview_item) engine::layout::rebuildImmediate(c_scrollview_item->node());
    if (c_text_count) c_text_count->setText(std::to_string(_total));
}

void HeroGroupAllUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    HeroGroupAllUIDialogGen::OnDestroyed();
}

std::vector<ItemHeroGroupAllUITpl*> HeroGroupAllUIDialog::items() const {
    return _pool.GetActive(static_cast<int>(id()));
}
