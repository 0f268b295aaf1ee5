/*
 * Draws what the next strengthening step of a worn piece would give and cost, and sends the
 * request for it. OnShowScene stores the part and subscribes; _OnArmorChange then looks the piece
 * up into _armor_select, and _UpdateNextInfo derives the target level, both costs and the before
 * and after rows from it. The confirm button checks the player's money against those same stored
 * costs, so they must be recomputed whenever the piece or a toggle changes. Success comes back by
 * two separate ways: one handler plays the effect, the store's change brings the new numbers.
 */
#include "Game/Armor/ui/ArmorUpgradeUIScene.h"

#include <algorithm>

#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/EffectController.h"
#include "framework/core/Global.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

namespace {

using WidgetRefs::attach;

// Neither object is referred to again in this source; their constructors do the work of tying each
// class to its template path.
const Tavrel::ScreenClass<ArmorUpgradeUIScene> kScene{ArmorUpgradeUIScene::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ArmorXiLianAttribute> kRow{ArmorXiLianAttribute::OBJECT_TEMPLATE_PATH};
constexpr int kTenLevels = 10;
constexpr const char* kStrengthenEffect = "qianghua_Effect";
constexpr float kStrengthenEffectLife = 1.0f;
constexpr int kMoneyCoin = static_cast<int>(ServerShared::MoneyType::COIN);
constexpr int kMoneyEssence = static_cast<int>(ServerShared::MoneyType::ESSENCE);
const engine::Color kWhite = engine::Color::white();
const engine::Color kShort = engine::Color::rgba8(0xE0, 0x46, 0x3C);
const engine::Color kEnough = engine::Color::rgba8(0x4C, 0xAF, 0x50);

std::string shortNumber(int64_t value) {
    return Tavrel::Num2StrUtil::fromNumber(value, Tavrel::NumberFormatType::UNIT);
}

std::string moneyIcon(int money) { return Utils::GetMoneyIconFullName(money); }

}  // namespace

// The value after the step goes back to white on each call, so a tint set on a reused row does not
// survive a refill.
void ArmorXiLianAttribute::setInfo(const std::string& name, const std::string& current, const std::string& next) {
    if (c_text_attribute_01) c_text_attribute_01->setText(name);
    if (c_text_value_01) c_text_value_01->setText(current);
    if (c_text_value_02) {
        c_text_value_02->setText(next);
        c_text_value_02->setColor(kWhite);
    }
}

// Blanks the second value instead of leaving it, since the row may have been filled by the
// three-value form before.
void ArmorXiLianAttribute::setInfo(const std::string& name, const std::string& value) {
    if (c_text_attribute_01) c_text_attribute_01->setText(name);
    if (c_text_value_01) c_text_value_01->setText(value);
    if (c_text_value_02) c_text_value_02->setText("");
}

// Both values use the same strengthen level, so their difference is the illusion step alone: at
// illusion level 2 the row compares levels 2 and 3. _UpdateNextInfo does the reverse, holding the
// illusion level and moving the strengthen level.
void ArmorXiLianAttribute::SetIllusionInfo(int attr_type, int strengthen_level, int base_value, int armor_part,
                                           int illusion_level) {
    using ServerShared::GameUtils::calculateArmorStrengthenAttribute;
    setInfo(AttributeShow::fightName(attr_type) + ": ",
            std::to_string(calculateArmorStrengthenAttribute(strengthen_level, base_value, armor_part, illusion_level)),
            std::to_string(
                calculateArmorStrengthenAttribute(strengthen_level, base_value, armor_part, illusion_level + 1)));
}

void ArmorUpgradeUIScene::Open(int armor_part) {
    Tavrel::SceneManager::instance().pushScene<ArmorUpgradeUIScene>(armor_part);
}

void ArmorUpgradeUIScene::OnAwake() {
    ArmorUpgradeUISceneGen::OnAwake();
    main_armor = attach<IconArmor>(c_iconarmor02uitpl_main);
    value_level = attach<ArmorXiLianAttribute>(c_armorstrengthenattributeuitpl_level);
    value_1 = attach<ArmorXiLianAttribute>(c_armorxilianattributeuitpl_1);
    value_2 = attach<ArmorXiLianAttribute>(c_armorxilianattributeuitpl_2);
    const int owner = static_cast<int>(ownerKey());
    if (c_image_goldeencoin) c_image_goldeencoin->setSprite(ItemSprites::loadNow(moneyIcon(kMoneyCoin), owner));
    if (c_image_jingyuancoin) c_image_jingyuancoin->setSprite(ItemSprites::loadNow(moneyIcon(kMoneyEssence), owner));
}

void ArmorUpgradeUIScene::OnShowScene(const engine::Any& param) {
    ArmorUpgradeUISceneGen::OnShowScene(param);
    if (UserInfoTopUITpl* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), true, false);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    // Set before the listener below is attached, because _OnArmorChange reads it to find the
    // piece. A parameter that is not an int gives part 0.
    _armor_part_type = _show_param.is<int>() ? _show_param.get<int>() : 0;
    ArmorProxy::getInstance().OnStrengthenArmorSucc.add({this, &ArmorUpgradeUIScene::_OnStrengthenArmorSucc});
    if (c_togglecheck_1) c_togglecheck_1->setIsOn(true);
    // OnHideScene does not despawn the effect, so one from an earlier showing may still be held
    // here. The reference is dropped even when there is no effect manager.
    if (_strengthen_effect)
        if (auto* effects = Tavrel::UIEffectManager::Instance()) effects->Despawn(_strengthen_effect.get());
    _strengthen_effect.reset();
    ArmorProxy::getInstance().observer.attach(ArmorConst::OBSERVER_ARMOR_CHANGE,
                                              {this, &ArmorUpgradeUIScene::_OnArmorChange});
}

void ArmorUpgradeUIScene::OnHideScene() {
    // Each removal names the same object and method pair that OnShowScene registered; change both
    // places together, or a hidden scene keeps receiving calls.
    ArmorProxy::getInstance().observer.detach(ArmorConst::OBSERVER_ARMOR_CHANGE,
                                              {this, &ArmorUpgradeUIScene::_OnArmorChange});
    ArmorProxy::getInstance().OnStrengthenArmorSucc.remove({this, &ArmorUpgradeUIScene::_OnStrengthenArmorSucc});
    ArmorUpgradeUISceneGen::OnHideScene();
}

// Without the second toggle in the layout the scene works in single levels.
bool ArmorUpgradeUIScene::tenLevels() const { return c_togglecheck_2 && c_togglecheck_2->isOn(); }

void ArmorUpgradeUIScene::_OnArmorChange(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    // No shown hero and nothing worn at the part both end as null, and both make the scene leave.
    _armor_select = hero ? ArmorProxy::getInstance().getArmorDressed(hero->hid, _armor_part_type) : nullptr;
    if (!_armor_select) {
        // The scene may still be on its way onto the stack; it leaves once it is on top.
        if (auto* pump = Tavrel::Global::Instance())
            pump->nextFrame({this, [this] {
                                 if (Tavrel::SceneManager::instance().PeekScene() == this)
                                     Tavrel::SceneManager::instance().popScene();
                             }});
        // The old texts stay until the scene is popped, but _armor_select is already null, so a
        // confirm in that time sends nothing.
        return;
    }
    if (main_armor) main_armor->setInfo(_armor_select);
    if (c_text_name) c_text_name->setText(_armor_select->name);
    _UpdateNextInfo();
}

void ArmorUpgradeUIScene::_UpdateNextInfo() {
    // Both costs start again from zero on each call, so running this several times for one change
    // does not add them up twice.
    _coin_cost = _essence_cost = 0;
    if (const HeroArmorPtr& armor = _armor_select) {
        const int s = armor->strengthen_level;
        // The first step is priced here for both modes, which is why the loop below starts at s +
        // 2.
        if (auto row = ArmorStrengthenConfig::Get(s + 1)) {
            _coin_cost = row->coin;
            _essence_cost = row->essence;
        }
        int target = s + 1;
        if (tenLevels()) {
            // With s = 12 and player level 30 the cap is 22: row 13 is priced above and the loop
            // adds rows 14 to 22, ten levels in all. With player level 15 the cap is 15 and the
            // loop adds rows 14 and 15.
            const int cap = std::min(User::level, s + kTenLevels);
            target = cap;
            for (int k = s + 2; k <= cap; ++k) {
                auto row = ArmorStrengthenConfig::Get(k);
                // The table may end before the cap. With s = 12 and no row 16, the loop stops at k
                // = 16, the target becomes 15 and the cost covers rows 13 to 15.
                if (!row) {
                    target = k - 1;
                    break;
                }
                _coin_cost += row->coin;
                _essence_cost += row->essence;
            }
        }
        _target_level = target;
        if (value_level) value_level->setInfo(Lang::get("STRENGTHEN_LEVEL"), std::to_string(s), std::to_string(target));
        using ServerShared::GameUtils::calculateArmorStrengthenAttribute;
        // The layout has two attribute rows: a piece with one main attribute hides the second, and
        // a third attribute would not be drawn.
        const engine::Ref<ArmorXiLianAttribute> rows[] = {value_1, value_2};
        for (size_t i = 0; i < std::size(rows); ++i) {
            if (!rows[i]) continue;
            const bool has = i < armor->main_attr.size();
            rows[i]->node()->setActive(has);
            if (!has) continue;
            const auto& attr = armor->main_attr[i];
            rows[i]->setInfo(AttributeShow::fightName(attr.attr_type()),
                             std::to_string(calculateArmorStrengthenAttribute(s, attr.attr_value(), armor->armor_part,
                                                                              armor->illusion_level)),
                             std::to_string(calculateArmorStrengthenAttribute(
                                 target, attr.attr_value(), armor->armor_part, armor->illusion_level)));
        }
    }
    // The cost texts are also written when no piece is selected, and then show a cost of zero
    // against the player's money.
    if (c_text_cost) {
        c_text_cost->setText(shortNumber(_coin_cost) + " / " + shortNumber(User::coin));
        // Having exactly the cost counts as enough: a cost of 500 with 500 coins stays white.
        // Essence follows the same test below but turns green when it suffices.
        c_text_cost->setColor(User::coin < _coin_cost ? kShort : kWhite);
    }
    if (c_text_jingyuancost) {
        c_text_jingyuancost->setText(shortNumber(_essence_cost) + " / " + shortNumber(User::essence));
        c_text_jingyuancost->setColor(User::essence < _essence_cost ? kShort : kEnough);
    }
}

void ArmorUpgradeUIScene::_OnClickToggleCheck_1(bool on) {
    ArmorUpgradeUISceneGen::_OnClickToggleCheck_1(on);
    _UpdateNextInfo();
}

void ArmorUpgradeUIScene::_OnClickToggleCheck_2(bool on) {
    ArmorUpgradeUISceneGen::_OnClickToggleCheck_2(on);
    _UpdateNextInfo();
}

void ArmorUpgradeUIScene::_OnClickButton_confirm() {
    if (!_armor_select) return;
    // The next level may equal the player's level but not pass it: at player level 20 a piece at
    // 19 goes on, a piece at 20 gets the prompt.
    if (User::level < _armor_select->strengthen_level + 1) return Prompt::autoAlert(Lang::get("STRENGTHEN_LEVEL_MAX"));
    // Essence is checked before coin, so a player short of both is stopped by the essence check.
    if (!Utils::checkThingEnough(ThingType::Money, kMoneyEssence, _essence_cost, true)) return;
    if (!Utils::checkThingEnough(ThingType::Money, kMoneyCoin, _coin_cost, true)) return;
    // The request carries the size of the step, 10 or 1, and not the _target_level worked out for
    // display.
    ArmorCommand::strengthenArmor(_armor_select->armor_id, tenLevels() ? kTenLevels : 1);
}

void ArmorUpgradeUIScene::_OnStrengthenArmorSucc() {
    // Played before the checks below, so the sound does not depend on the effect manager or the
    // icon being there.
    postSound("effect_qianghua");
    auto* effects = Tavrel::UIEffectManager::Instance();
    if (!effects || !main_armor) return;
    _strengthen_effect = effects->Play(kStrengthenEffect, main_armor->node(), true, true, 0, kStrengthenEffectLife);
}
