/*
 * Lists the armor pieces that can be fused, lets the player mark them one by one or by quality,
 * and sends the marked ids as one fusion command. An armor change rebuilds the rows through
 * _onArmorUpdate, and a fusion result arrives through the observer in _onFusionSucc, which shows
 * the rewards. A row's mark lives in its select image alone, so selecting, flipping and collecting
 * ids all go through that image. Observers are attached in OnShow and detached in OnHide.
 */
#include "Game/Armor/ui/ArmorFusion.h"

#include <algorithm>

#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingManager.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

namespace {
const Tavrel::ScreenClass<ItemArmorFusionUITpl> kRow{ItemArmorFusionUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<PanelFusionUITpl> kPanel{PanelFusionUITpl::OBJECT_TEMPLATE_PATH};
constexpr int kQualityPurple = static_cast<int>(ServerShared::QualityType::PURPLE);
constexpr int kQualityOrange = static_cast<int>(ServerShared::QualityType::ORANGE);
constexpr int kQualityRed = static_cast<int>(ServerShared::QualityType::RED);
constexpr int kMoneyFusion = static_cast<int>(ServerShared::MoneyType::FUSION);
constexpr int kThingMoney = static_cast<int>(ThingType::Money);
// The double reward shows the base amount with the double mark.
constexpr int kDoubleReward = 2;

// Both type and id must match, since the id is only compared against money ids when the thing is
// money.
bool isFusionMoney(const ProtoMessage::MsgThing& thing) {
    return thing.thing_type() == kThingMoney && thing.thing_id() == kMoneyFusion;
}
}  // namespace

void ItemArmorFusionUITpl::OnAwake() { Binding(); }

// Sets the row up once, whether OnAwake or ShowArmor gets here first. Without a node it returns
// before setting the flag, so a later call can still do the work.
void ItemArmorFusionUITpl::Binding() {
    if (_hasInit || !node()) return;
    _hasInit = true;
    ItemArmorFusionUITplGen::OnAwake();
    if (c_iconarmor01uitpl)
        _icon_armor = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmor>(c_iconarmor01uitpl->node());
    if (_icon_armor) {
        _icon_armor->Binding();
        // A click on the icon flips the row's mark.
        _icon_armor->call_back = {this, &ItemArmorFusionUITpl::flip};
    }
    SetSelected(false);
}

// Binds first, because a row may be given a piece before its OnAwake has run. A null piece is
// stored too, and then selectQuality and selectedIds pass over the row.
void ItemArmorFusionUITpl::ShowArmor(const HeroArmorPtr& shown) {
    Binding();
    armor = shown;
    if (!shown) return;
    if (_icon_armor) _icon_armor->setInfo(shown);
    if (c_text_level) c_text_level->setText("Lv." + std::to_string(shown->level));
}

void ItemArmorFusionUITpl::SetSelected(bool selected) {
    if (c_image_select) c_image_select->node()->setActive(selected);
}

// Reads the mark back from the image's active state; a row without that image is never selected.
bool ItemArmorFusionUITpl::IsSelected() const { return c_image_select && c_image_select->node()->activeSelf(); }

void ItemArmorFusionUITpl::flip() { SetSelected(!IsSelected()); }

void PanelFusionUITpl::OnAwake() {
    PanelFusionUITplGen::OnAwake();
    _lst_armor_icons.adopt(c_itemarmorfusionuitpl);
    if (c_image_fusion_icon)
        c_image_fusion_icon->setSprite(
            ItemSprites::loadNow(Utils::GetMoneyIconFullName(kMoneyFusion), static_cast<int>(ownerKey())));
}

void PanelFusionUITpl::OnShow() {
    PanelFusionUITplGen::OnShow();
    auto& bus = ArmorProxy::getInstance().observer;
    bus.attach(ArmorConst::OBSERVER_ARMOR_CHANGE, {this, &PanelFusionUITpl::_onArmorUpdate});
    bus.attach(ArmorConst::OBSERVER_ARMOR_FUSION, {this, &PanelFusionUITpl::_onFusionSucc}, false);
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &PanelFusionUITpl::_onMoneyUpdate});
}

// Detaches the same three handlers that OnShow attached, so a hidden panel is not called and
// showing it again does not attach them twice.
void PanelFusionUITpl::OnHide() {
    auto& bus = ArmorProxy::getInstance().observer;
    bus.detach(ArmorConst::OBSERVER_ARMOR_CHANGE, {this, &PanelFusionUITpl::_onArmorUpdate});
    bus.detach(ArmorConst::OBSERVER_ARMOR_FUSION, {this, &PanelFusionUITpl::_onFusionSucc});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &PanelFusionUITpl::_onMoneyUpdate});
    _lst_armor_icons.clear();
    PanelFusionUITplGen::OnHide();
}

void PanelFusionUITpl::_onMoneyUpdate(const engine::Any&) {
    if (c_text_fusion_value) c_text_fusion_value->setText(std::to_string(User::fusion));
}

void PanelFusionUITpl::_onArmorUpdate(const engine::Any&) {
    // The rebuilt rows start unmarked, so both quality switches go back to off with them.
    orange_selected = purple_selected = false;
    ArmorProxy::getInstance().getArmorCanFusion(_lst_armor);
    // Lowest quality first, then lowest level, with ties left in the order the proxy gave. Quality
    // and level pairs (3, 10), (2, 50), (3, 5) come out as (2, 50), (3, 5), (3, 10).
    std::stable_sort(_lst_armor.begin(), _lst_armor.end(), [](const HeroArmorPtr& a, const HeroArmorPtr& b) {
        if (a->quality != b->quality) return a->quality < b->quality;
        return a->level < b->level;
    });
    _lst_armor_icons.clear();
    for (const auto& armor : _lst_armor) {
        // Only qualities from 1 up to red get a row.
        if (armor->quality < 1 || armor->quality > kQualityRed) continue;
        ItemArmorFusionUITpl* row = _lst_armor_icons.take(c_content_select ? c_content_select->node() : nullptr);
        if (!row) return;
        row->ShowArmor(armor);
        // Needed besides Binding, which unmarks a row only the first time; a row used before could
        // otherwise keep its mark.
        row->SetSelected(false);
    }
    if (c_image_red_point)
        c_image_red_point->node()->setActive(
            ArmorProxy::getInstance().IfInBattleHerosNotHavePowerfulArmorAndUnDressArmorMoreThanTwenty());
}

// Sets every shown row of that quality to the given state, overriding marks the player made by
// hand, and leaves other qualities alone.
void PanelFusionUITpl::selectQuality(int quality, bool selected) {
    for (auto& row : _lst_armor_icons.shown())
        if (row && row->armor && row->armor->quality == quality) row->SetSelected(selected);
}

void PanelFusionUITpl::_OnClickButton_select_orange() {
    PanelFusionUITplGen::_OnClickButton_select_orange();
    // The switch decides the direction, not the rows: after a first press marks all orange pieces,
    // a second unmarks them, even if some were flipped by hand in between.
    orange_selected = !orange_selected;
    selectQuality(kQualityOrange, orange_selected);
}

void PanelFusionUITpl::_OnClickButton_select_purple() {
    PanelFusionUITplGen::_OnClickButton_select_purple();
    purple_selected = !purple_selected;
    selectQuality(kQualityPurple, purple_selected);
}

// Joins the ids of the marked rows with '|' and no trailing separator: pieces "17" and "23" give
// "17|23". With nothing marked the result is empty, which _OnClickButton_fusion_start takes as no
// selection.
std::string PanelFusionUITpl::selectedIds() const {
    std::string ids;
    for (const auto& row : _lst_armor_icons.shown()) {
        if (!row || !row->IsSelected() || !row->armor) continue;
        if (!ids.empty()) ids += '|';
        ids += row->armor->armor_id;
    }
    return ids;
}

void PanelFusionUITpl::_OnClickButton_fusion_start() {
    PanelFusionUITplGen::_OnClickButton_fusion_start();
    std::string ids = selectedIds();
    // Stops before the event report and the command, so an empty selection only shows the prompt.
    if (ids.empty()) return Prompt::autoAlert(Lang::get("ARMOR_FUSION_UNSELECT"));
    GameSDKManager::getInstance().ReportGameEvent("custom_active", "melt_armor", "1");
    ArmorCommand::fusionArmor(ids);
}

void PanelFusionUITpl::_onFusionSucc(const engine::Any& things) {
    const auto* list = things.tryGet<google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>>();
    if (!list) return;
    // Without the double reward everything fits in one dialog. With it the list is split, because
    // only the fusion money is shown with the double mark.
    if (!ArmorProxy::getInstance().in_make_scene_and_double_reward()) {
        ThingManager::ShowThingsInDialog(*list, true, "", false, -1);
        return;
    }
    google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing> fusion, rest;
    for (const auto& thing : *list) {
        if (!isFusionMoney(thing)) {
            *rest.Add() = thing;
            continue;
        }
        auto* halved = fusion.Add();
        *halved = thing;
        // The received count already includes the doubling, so 240 is shown as 120 with the mark.
        // The copy is changed, not the received list.
        halved->set_count(thing.count() / kDoubleReward);
    }
    // Each dialog opens only if its part has entries, so a reward of fusion money alone does not
    // bring up a second, empty one.
    if (!fusion.empty()) ThingManager::ShowThingsInDialog(fusion, true, "", true, -1);
    if (!rest.empty()) ThingManager::ShowThingsInDialog(rest, true, "", false, -1);
}
