/*
 * Drives the armor illusion tab and its dialogs from one shared value, the chosen piece's id in
 * ArmorProxy. The select dialog writes that id and fires ARMOR_ILLUSION; the tab answers by hiding
 * its piece widgets, then showing those it has data for at the current and next level. The
 * illusion button sends a request through ArmorCommand, and the success dialog reads the piece
 * back from the store to show the step taken. Widgets must be bound, in OnAwake or Binding, before
 * data is set on them. Stone counts refresh on their own event, without a full redraw.
 */
#include "Game/Armor/ui/ArmorIllusionScreens.h"

#include <algorithm>

#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorScreens.h"
#include "Game/Armor/ui/ArmorAttributesUIDialog.h"
#include "Game/Armor/ui/ArmorUpgradeUIScene.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "protocol/ServerShared.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenEntry<ArmorIllusionSuccessScreen> kArmorIllusionSuccessScreen{
    [](const ArmorIllusionSuccessScreen&) { ArmorIllusionSuccessUIDialog::Open(); }};
const Tavrel::ScreenClass<PanelIllusionUITpl> kPanel{PanelIllusionUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ArmorIllusionSelectUIDialog> kSelect{ArmorIllusionSelectUIDialog::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemArmorIllusionSelectHeroUITpl> kHeroRow{
    ItemArmorIllusionSelectHeroUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemArmorIllusionSelectUITpl> kArmorItem{ItemArmorIllusionSelectUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ArmorIllusionAllPreviewUIDialog> kAllPreview{
    ArmorIllusionAllPreviewUIDialog::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemArmorIllusionPreviewGroupUITpl> kLevelRow{
    ItemArmorIllusionPreviewGroupUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ArmorIllusionPreviewUIDialog> kPreview{ArmorIllusionPreviewUIDialog::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ArmorIllusionStoneBagUIDialog> kStoneBag{ArmorIllusionStoneBagUIDialog::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ArmorIllusionSuccessUIDialog> kSuccess{ArmorIllusionSuccessUIDialog::OBJECT_TEMPLATE_PATH};

// Illusion looks are shown at orange quality without strengthening.
constexpr int kLookQuality = 5;
constexpr int kStoneType = static_cast<int>(ServerShared::ThingType::ARMOR_ILLUSION_STONE);

// Returns the Row component on the holder's node, adding it only when it is not there yet, so a
// second call does not stack another one. A null holder gives a null reference, which is why
// callers test each widget before use.
template <class Row, class Holder>
engine::Ref<Row> attach(const engine::Ref<Holder>& holder) {
    if (!holder) return {};
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<Row>(holder->node());
}

// Wraps a stone's config row in the message ThingFactory reads, so the general thing icons can
// draw it. The tab passes a count of 0 and writes the amounts in its own text; the bag passes the
// real count.
ThingPtr stoneThing(const ArmorIllusionStoneConfig& stone, int count) {
    ProtoMessage::MsgThing message;
    message.set_thing_type(kStoneType);
    message.set_thing_id(stone.cfg_id);
    message.set_count(count);
    message.set_quality(stone.quality);
    return ThingFactory::create(message);
}

// The piece's icon at another illusion level, with that level's look shown.
void showAtLevel(IconArmor& icon, const HeroArmor& piece, int illusion_level) {
    // The look is found by the level asked for, not the piece's own, so one piece can be drawn
    // twice, say at level 2 and at level 3. Level 0 turns the illusion flag off.
    auto look = ArmorIllusionConfig::Get(piece.armor_part, illusion_level);
    icon.setInfo(piece.icon, 0, piece.quality, piece.strengthen_level, illusion_level, illusion_level >= 1, nullptr,
                 look);
}

// The main attribute rows of a piece from one illusion level to the next: one row per main attribute, at most
// two; the second row hides when the piece has one.
void showAttributes(const engine::Ref<ArmorXiLianAttribute>& first, const engine::Ref<ArmorXiLianAttribute>& second,
                    const HeroArmor& piece, int from_level) {
    const engine::Ref<ArmorXiLianAttribute> rows[] = {first, second};
    // The bound is the number of row widgets, so a third main attribute is left out. With one
    // attribute, i = 1 gives has = false: the second row hides and main_attr[1] is not read.
    for (int i = 0; i < 2; ++i) {
        if (!rows[i]) continue;
        const bool has = static_cast<int>(piece.main_attr.size()) > i;
        rows[i]->node()->setActive(has);
        if (has)
            rows[i]->SetIllusionInfo(piece.main_attr[i].attr_type(), piece.strengthen_level,
                                     piece.main_attr[i].attr_value(), piece.armor_part, from_level);
    }
}

// Keeps the order given but drops null holders, so the result may be shorter than the list passed
// in. showSets fills from the front and relies on this order.
std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>> setRows(
    std::initializer_list<engine::Ref<Tavrel::UIBinder>> holders) {
    std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>> rows;
    for (const auto& holder : holders)
        if (holder) rows.push_back(attach<ItemArmorIllusionGroupAttributeUITpl>(holder));
    return rows;
}

}  // namespace

HeroArmorPtr ArmorIllusion::chosenPiece() {
    const std::string& id = ArmorProxy::getInstance().armor_id_illusion;
    return id.empty() ? nullptr : ArmorProxy::getInstance().getArmor(id);
}

void ArmorIllusion::showSets(const std::vector<engine::Ref<ItemArmorIllusionGroupAttributeUITpl>>& rows,
                             int illusion_level) {
    size_t filled = 0;
    // The early return skips a group but does not end the walk, so groups beyond the limit still
    // pass through here. A null row uses up its place, because filled advances before the row is
    // tested.
    ArmorIllusionGroupConfig::getManager().ForEach(illusion_level, [&](ArmorIllusionGroupConfig& group) {
        if (filled >= rows.size() || filled >= static_cast<size_t>(kSetRows)) return;
        if (const auto& shown = rows[filled++]) {
            shown->SetInfo(group, false);
            shown->node()->setActive(true);
        }
    });
    // Rows from filled onward may still show an earlier level's groups. With three rows and two
    // groups, filled is 2 and only rows[2] is hidden; with no group for the level, all of them
    // are.
    for (size_t i = filled; i < rows.size(); ++i) show(rows[i], false);
}

// ---- the tab ----

void PanelIllusionUITpl::OnAwake() {
    PanelIllusionUITplGen::OnAwake();
    _armor_before = attach<IconArmor>(c_iconarmoruitpl_before);
    _armor_end = attach<IconArmor>(c_iconarmoruitpl_end);
    _ui_thing_stone = attach<UIThingClickTips>(c_uithinguitpl_stone);
    _attr_1 = attach<ArmorXiLianAttribute>(c_itemarmorillusionattribute_1);
    _attr_2 = attach<ArmorXiLianAttribute>(c_itemarmorillusionattribute_2);
    _lst_attr_group = setRows({c_itemarmorillusiongroupattributeuitpl_1, c_itemarmorillusiongroupattributeuitpl_2,
                               c_itemarmorillusiongroupattributeuitpl_3});
}

void PanelIllusionUITpl::OnShow() {
    PanelIllusionUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::ARMOR_ILLUSION, {this, &PanelIllusionUITpl::_OnUpdate});
    Observer::getInstance().attach(ObserverCode::ARMOR_ILLUSION_STONE, {this, &PanelIllusionUITpl::_OnStoneUpdate});
}

void PanelIllusionUITpl::OnHide() {
    // The choice ends with the visit. No event is fired, so the tab being hidden is not redrawn
    // for it, and a later chosenPiece() gives null until a new id is set.
    ArmorProxy::getInstance().armor_id_illusion.clear();
    Observer::getInstance().detach(ObserverCode::ARMOR_ILLUSION, {this, &PanelIllusionUITpl::_OnUpdate});
    Observer::getInstance().detach(ObserverCode::ARMOR_ILLUSION_STONE, {this, &PanelIllusionUITpl::_OnStoneUpdate});
    PanelIllusionUITplGen::OnHide();
}

// Hides the widgets that depend on the piece. _OnUpdate runs this first and shows again only what
// it can fill, so its early exits leave blanks rather than the previous piece's data.
void PanelIllusionUITpl::_ClearInfo() {
    show(_armor_before, false);
    show(_armor_end, false);
    show(_ui_thing_stone, false);
    show(c_text_stone_count, false);
    show(_attr_1, false);
    show(_attr_2, false);
    for (const auto& row : _lst_attr_group) show(row, false);
}

// Stone rows are keyed by the level reached, not the level left: a piece at level 2 asks for the
// row of level 3 and its own part. Without such a row, neither the stone display nor the request
// goes ahead.
engine::Ptr<ArmorIllusionStoneConfig> PanelIllusionUITpl::nextStone(const HeroArmor& piece) {
    return ArmorIllusionStoneConfig::Get(piece.illusion_level + 1, piece.armor_part);
}

void PanelIllusionUITpl::_OnUpdate(const engine::Any&) {
    _ClearInfo();
    HeroArmorPtr piece = ArmorIllusion::chosenPiece();
    // The hint takes the comparison's place until a piece is chosen.
    show(c_text_hint, !piece);
    show(c_row_compare, piece != nullptr);
    if (!piece) return;
    if (_armor_before) {
        showAtLevel(*_armor_before, *piece, piece->illusion_level);
        show(_armor_before, true);
    }
    // A missing look row for the next level means there is nothing to compare with. The second
    // icon, the attribute rows and the sets then stay hidden from _ClearInfo, while the first icon
    // still shows.
    const int next = piece->illusion_level + 1;
    if (ArmorIllusionConfig::Get(piece->armor_part, next)) {
        if (_armor_end) {
            showAtLevel(*_armor_end, *piece, next);
            show(_armor_end, true);
        }
        showAttributes(_attr_1, _attr_2, *piece, piece->illusion_level);
        ArmorIllusion::showSets(_lst_attr_group, next);
    }
    _OnStoneUpdate();
}

// Runs as the last part of _OnUpdate and also alone when stone counts change. The early return
// hides nothing itself; it counts on _ClearInfo having hidden the icon and the text when the piece
// was last redrawn.
void PanelIllusionUITpl::_OnStoneUpdate(const engine::Any&) {
    HeroArmorPtr piece = ArmorIllusion::chosenPiece();
    auto stone = piece ? nextStone(*piece) : nullptr;
    if (!stone) return;
    const int held = ArmorProxy::getInstance().GetArmorIllusionStoneCount(stone->cfg_id);
    const int needed = Tavrel::CommonGlobalConfig::Instance().ARMOR_ILLUSION_STONE_COST;
    if (_ui_thing_stone) {
        _ui_thing_stone->showThing(stoneThing(*stone, 0));
        _ui_thing_stone->SetCountVisible(false);
        _ui_thing_stone->SetGrey(held < 1);
        show(_ui_thing_stone, true);
    }
    if (c_text_stone_count) {
        c_text_stone_count->setText(Tavrel::ColorUtil::makeRichTextCountNeed(needed, held));
        show(c_text_stone_count, true);
    }
}

// Both checks alert and stop before the generated handler and the command run, so a refused press
// sends nothing. A piece with no next stone row gets the same alert as one without stones.
void PanelIllusionUITpl::_OnClickButton_illusion() {
    HeroArmorPtr piece = ArmorIllusion::chosenPiece();
    if (!piece) return Utils::alertCode(ServerShared::ResultCode::ARMOR_ILLUSION_NOT_SELECT);
    auto stone = nextStone(*piece);
    if (!stone || ArmorProxy::getInstance().GetArmorIllusionStoneCount(stone->cfg_id) < 1)
        return Utils::alertCode(ServerShared::ResultCode::ARMOR_ILLUSION_STONE_NOT_ENOUGH);
    PanelIllusionUITplGen::_OnClickButton_illusion();
    // The level sent is the current one, not the target. Nothing changes locally here; the tab
    // shows a new level only when it redraws from the store.
    ArmorCommand::IllusionArmor(piece->armor_id, piece->illusion_level);
}

void PanelIllusionUITpl::_OnClickButton_help() {
    PanelIllusionUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{ArmorIllusion::kHelpFaq});
}

void PanelIllusionUITpl::_OnClickButton_preview() {
    PanelIllusionUITplGen::_OnClickButton_preview();
    ArmorIllusionAllPreviewUIDialog::Open();
}

void PanelIllusionUITpl::_OnClickButton_select() {
    PanelIllusionUITplGen::_OnClickButton_select();
    ArmorIllusionSelectUIDialog::Open();
}

void PanelIllusionUITpl::_OnClickButton_stone_bag() {
    PanelIllusionUITplGen::_OnClickButton_stone_bag();
    ArmorIllusionStoneBagUIDialog::Open();
}

// ---- the select dialog ----

void ItemArmorIllusionSelectUITpl::OnAwake() { Binding(); }

// Called from OnAwake and from SetArmor, whichever comes first; the flag makes later calls do
// nothing. Without a node it returns before setting the flag, so a later call can still bind.
void ItemArmorIllusionSelectUITpl::Binding() {
    if (_hasInit || !node()) return;
    _hasInit = true;
    ItemArmorIllusioinSelectUITplGen::OnAwake();
    _icon = attach<IconArmor>(c_iconarmoruitpl);
    if (_icon) {
        _icon->Binding();
        _icon->call_back = {this, &ItemArmorIllusionSelectUITpl::onIconClick};
    }
}

void ItemArmorIllusionSelectUITpl::SetArmor(const HeroArmorPtr& piece) {
    Binding();
    // Stored before the null check, so a row given no piece ends with an empty id instead of one
    // from an earlier use. The dialog takes its pick from this field.
    armor_id = piece ? piece->armor_id : std::string();
    if (!piece) return;
    if (_icon) _icon->setInfo(piece);
    if (c_text_level) c_text_level->setText("Lv." + std::to_string(piece->level));
    const bool chosen = piece->armor_id == ArmorProxy::getInstance().armor_id_illusion;
    show(c_image_select, chosen);
    // Set without notifying, so filling the row does not run the click handler; the selection
    // image is therefore set by hand just above.
    if (c_toggle_select) c_toggle_select->setIsOnWithoutNotify(chosen);
}

bool ItemArmorIllusionSelectUITpl::is_on() const { return c_toggle_select && c_toggle_select->isOn(); }

void ItemArmorIllusionSelectUITpl::_OnClickToggle_select(bool on) {
    ItemArmorIllusioinSelectUITplGen::_OnClickToggle_select(on);
    show(c_image_select, on);
}

// The icon is the bigger target: a tap on it flips the toggle below.
void ItemArmorIllusionSelectUITpl::onIconClick() {
    // Uses the notifying setter, unlike SetArmor, so the handler runs as for a tap on the toggle
    // itself and updates the selection image.
    if (c_toggle_select) c_toggle_select->setIsOn(!c_toggle_select->isOn());
}

void ItemArmorIllusionSelectHeroUITpl::OnAwake() { Binding(); }

void ItemArmorIllusionSelectHeroUITpl::Binding() {
    if (_hasInit || !node()) return;
    _hasInit = true;
    ItemArmorIllusionSelectHeroUITplGen::OnAwake();
    _lst_item.adopt(c_itemarmorillusioinselectuitpl);
}

void ItemArmorIllusionSelectHeroUITpl::SetHero(const HeroRef& hero, engine::ToggleGroup* group) {
    Binding();
    // Cleared before the null check, so a row given no hero shows no pieces.
    _lst_item.clear();
    if (!hero) return;
    if (c_text_hero_name) c_text_hero_name->setText(hero->getNameShow());
    if (c_image_hero_face)
        c_image_hero_face->setSprite(
            Utils::loadUserFace(Heroes::avatar(hero->cid, hero->skin_cid), static_cast<int64_t>(ownerKey())));
    // auto makes this a separate vector, so sorting it leaves the store's order alone. The stable
    // sort keeps that order for pieces of the same part.
    auto worn = ArmorProxy::getInstance().getDressedArmorByHeroId(hero->hid);
    std::stable_sort(worn.begin(), worn.end(),
                     [](const HeroArmorPtr& a, const HeroArmorPtr& b) { return a->armor_part < b->armor_part; });
    for (const auto& piece : worn) {
        ItemArmorIllusionSelectUITpl* item = _lst_item.take(c_transform_armor ? c_transform_armor->node() : nullptr);
        if (!item) return;
        // The dialog passes the same group for each hero, so picking a piece under one hero
        // releases the pick under another.
        if (engine::Toggle* toggle = item->toggle()) toggle->setGroup(group);
        item->SetArmor(piece);
    }
}

std::string ItemArmorIllusionSelectHeroUITpl::GetArmorSelect() const {
    for (const auto& item : _lst_item.shown())
        if (item && item->is_on()) return item->armor_id;
    return {};
}

void ArmorIllusionSelectUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<ArmorIllusionSelectUIDialog>({.mask_alpha = 0.5f});
}

void ArmorIllusionSelectUIDialog::OnAwake() {
    ArmorIllusionSelectUIDialogGen::OnAwake();
    _lst_item.adopt(c_itemarmorillusionselectherouitpl);
}

void ArmorIllusionSelectUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorIllusionSelectUIDialogGen::OnShowDialog(param);
    _lst_item.clear();
    // A lineup hero who wears nothing has nothing to choose: no row.
    for (const auto& hero : HeroProxy::getInstance().getHeroListInBattle()) {
        if (!hero || ArmorProxy::getInstance().getDressedArmorByHeroId(hero->hid).empty()) continue;
        ItemArmorIllusionSelectHeroUITpl* row = _lst_item.take(c_content_hero ? c_content_hero->node() : nullptr);
        if (!row) break;
        row->SetHero(hero, c_togglegroup_armor.get());
    }
    show(c_text_empty, _lst_item.shown().empty());
}

void ArmorIllusionSelectUIDialog::_OnClickButton_select() {
    ArmorIllusionSelectUIDialogGen::_OnClickButton_select();
    std::string picked;
    // Walks the heroes until one reports a pick. Leaving the loop as soon as picked is filled
    // keeps a later hero's empty answer from overwriting it.
    for (const auto& row : _lst_item.shown()) {
        if (row) picked = row->GetArmorSelect();
        if (!picked.empty()) break;
    }
    if (picked.empty()) return Utils::alertCode(ServerShared::ResultCode::ARMOR_ILLUSION_NOT_SELECT);
    // The id must be stored before the event fires, since the tab's redraw reads it through
    // chosenPiece(). With no pick the method has already returned, so the dialog stays open and
    // the old choice stands.
    ArmorProxy::getInstance().armor_id_illusion = picked;
    Observer::getInstance().update(ObserverCode::ARMOR_ILLUSION);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// ---- the previews ----

void ItemArmorIllusionPreviewGroupUITpl::OnAwake() { Binding(); }

// ShowArmor also calls this, because the pool must have adopted its template icon before icons are
// taken from it.
void ItemArmorIllusionPreviewGroupUITpl::Binding() {
    if (_hasInit || !node()) return;
    _hasInit = true;
    ItemArmorIllusionPreviewGroupUITplGen::OnAwake();
    _pool.adopt(c_iconarmoruitpl);
}

// When several groups share a level, the first in map order gives the name. Without a match the
// text is set to empty, which also clears a name from an earlier use.
void ItemArmorIllusionPreviewGroupUITpl::_ShowName(int illusion_level) {
    if (!c_text_group_name) return;
    std::string name;
    for (const auto& [id, group] : ArmorIllusionGroupConfig::ConfigMap()) {
        if (group && group->illusion_level == illusion_level) {
            name = group->name();
            break;
        }
    }
    c_text_group_name->setText(name);
}

void ItemArmorIllusionPreviewGroupUITpl::ShowArmor(int illusion_level) {
    Binding();
    _ShowName(illusion_level);
    _pool.clear();
    for (const auto& [id, look] : ArmorIllusionConfig::ConfigMap()) {
        if (!look || look->illusion_level != illusion_level) continue;
        IconArmor* icon = _pool.take(c_transform_armor ? c_transform_armor->node() : nullptr);
        if (!icon) return;
        // The click callback runs long after this loop has moved on, so it captures its own Ptr to
        // the row by value.
        engine::Ptr<ArmorIllusionConfig> row{look.get()};
        icon->setInfo(look->icon, 0, kLookQuality, 0, illusion_level, true, nullptr, row);
        icon->call_back = {this, [row] { ArmorIllusionPreviewUIDialog::Open(row); }};
    }
}

void ArmorIllusionAllPreviewUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<ArmorIllusionAllPreviewUIDialog>({.mask_alpha = 0.5f});
}

void ArmorIllusionAllPreviewUIDialog::OnAwake() {
    ArmorIllusionAllPreviewUIDialogGen::OnAwake();
    _pool.adopt(c_itemarmorillusionpreviewgroupuitpl);
}

void ArmorIllusionAllPreviewUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorIllusionAllPreviewUIDialogGen::OnShowDialog(param);
    _pool.clear();
    // The set holds each level once, so a level gets one row however many parts have a look at it;
    // the row then gathers those looks itself.
    for (int level : ArmorIllusionConfig::getManager().hash_set_illusion_level) {
        ItemArmorIllusionPreviewGroupUITpl* row = _pool.take(c_transform_group ? c_transform_group->node() : nullptr);
        if (!row) return;
        row->ShowArmor(level);
    }
}

void ArmorIllusionPreviewUIDialog::Open(const engine::Ptr<ArmorIllusionConfig>& row) {
    Tavrel::PopUpManager::instance().AddPopUp<ArmorIllusionPreviewUIDialog>({.param = row, .mask_alpha = 0.5f});
}

void ArmorIllusionPreviewUIDialog::OnAwake() {
    ArmorIllusionPreviewUIDialogGen::OnAwake();
    _icon = attach<IconArmor>(c_iconarmoruitpl);
    _lst_attr_group = setRows({c_itemarmorillusiongroupattributeuitpl_1, c_itemarmorillusiongroupattributeuitpl_2,
                               c_itemarmorillusiongroupattributeuitpl_3});
}

void ArmorIllusionPreviewUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorIllusionPreviewUIDialogGen::OnShowDialog(param);
    // The type is tested before get, so a dialog opened without a row, or with some other type,
    // ends with a null pointer here. The check that follows also covers a Ptr of the right type
    // that holds nothing.
    const auto* row = _show_param.is<engine::Ptr<ArmorIllusionConfig>>()
                          ? &_show_param.get<engine::Ptr<ArmorIllusionConfig>>()
                          : nullptr;
    if (!row || !*row) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    ArmorIllusionConfig& look = **row;
    if (_icon) _icon->setInfo(look.icon, 0, kLookQuality, 0, look.illusion_level, true, nullptr, *row);
    // The raise is stored in thousandths, so dividing by 10 gives per cent: 150 becomes "+15%".
    // The integer division drops the rest, so 125 shows as "+12%".
    if (c_text_attr_value) c_text_attr_value->setText("+" + std::to_string(look.attr_permillage / 10) + "%");
    if (c_text_armor_name) c_text_armor_name->setText(look.name());
    ArmorIllusion::showSets(_lst_attr_group, look.illusion_level);
}

// ---- the stone bag ----

void ArmorIllusionStoneBagUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<ArmorIllusionStoneBagUIDialog>({.mask_alpha = 0.5f});
}

void ArmorIllusionStoneBagUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorIllusionStoneBagUIDialogGen::OnShowDialog(param);
    Observer::getInstance().attach(ObserverCode::ARMOR_ILLUSION_STONE,
                                   {this, &ArmorIllusionStoneBagUIDialog::_OnUpdate});
}

void ArmorIllusionStoneBagUIDialog::OnHideDialog() {
    // Detached before the icons go back, so a stone event cannot spawn new ones afterwards. The
    // pool is shared, and the dialog's id marks which icons are its own to return.
    Observer::getInstance().detach(ObserverCode::ARMOR_ILLUSION_STONE,
                                   {this, &ArmorIllusionStoneBagUIDialog::_OnUpdate});
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ArmorIllusionStoneBagUIDialogGen::OnHideDialog();
}

// Rebuilds the whole list: returns the icons, then spawns one per stone still held, so a stone
// whose count fell to 0 disappears. Skipped entries are not counted, and a store with only such
// entries shows the empty text.
void ArmorIllusionStoneBagUIDialog::_OnUpdate(const engine::Any&) {
    auto& pool = UIThingClickTipsPool::getInstance();
    pool.DespawnToHideLayer(static_cast<int>(id()));
    _shown = 0;
    engine::Node* content = c_content_stone ? c_content_stone->node() : nullptr;
    for (const auto& [stone_id, count] : ArmorProxy::getInstance().dic_illusion_stone) {
        auto stone = ArmorIllusionStoneConfig::Get(stone_id);
        if (count < 1 || !stone || !content) continue;
        UIThing* icon = pool.Spawn(content, static_cast<int>(id()));
        if (!icon) break;
        icon->showThing(stoneThing(*stone, count));
        ++_shown;
    }
    show(c_text_empty, _shown == 0);
}

// ---- the success dialog ----

void ArmorIllusionSuccessUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<ArmorIllusionSuccessUIDialog>({.mask_alpha = 0.5f});
}

void ArmorIllusionSuccessUIDialog::OnAwake() {
    ArmorIllusionSuccessUIDialogGen::OnAwake();
    _icon = attach<IconArmor>(c_iconarmoruitpl);
    _attr_1 = attach<ArmorXiLianAttribute>(c_itemarmorillusionattribute_1);
    _attr_2 = attach<ArmorXiLianAttribute>(c_itemarmorillusionattribute_2);
    _lst_attr_group = setRows({c_itemarmorillusiongroupattributeuitpl_1, c_itemarmorillusiongroupattributeuitpl_2,
                               c_itemarmorillusiongroupattributeuitpl_3});
}

void ArmorIllusionSuccessUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorIllusionSuccessUIDialogGen::OnShowDialog(param);
    // The dialog is given no data, so the chosen id must still be set when it opens; otherwise
    // nothing is filled in.
    HeroArmorPtr piece = ArmorIllusion::chosenPiece();
    if (!piece) return;
    if (_icon) _icon->setInfo(piece);
    // The store is taken to hold the raised piece already, so the step is read backwards: at new
    // level 3 the attributes run from level 2, and the sets are those of level 3. The tab looks
    // ahead and passes the current level instead.
    showAttributes(_attr_1, _attr_2, *piece, piece->illusion_level - 1);
    ArmorIllusion::showSets(_lst_attr_group, piece->illusion_level);
    postSound("huanhua_Effect");
}
