/*
 * Draws and runs the armour tab for whichever hero Heroes::shownHero() returns, and defines the
 * slot helpers declared in ArmorPanelParts.h. OnAwake builds the slots once; OnShow redraws and
 * attaches the observers, and OnHide detaches them. A redraw runs from _RefreshUI through
 * _UpdateArmor, which sets the empty and level-max flags, to _updateMoney, which sets the costs.
 * The one-key strengthen button relies on those flags and costs, so it acts on what the last
 * redraw found. Dressing and undressing change no slot directly: a command goes out, and the slots
 * are redrawn when the armour store reports a change.
 */
#include "Game/Armor/ui/ArmorPanels.h"

#include <algorithm>
#include <array>

#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ui/ArmorAttributesUIDialog.h"
#include "Game/Armor/ui/ArmorPanelParts.h"
#include "Game/Armor/ui/ArmorSelectUIDialog.h"
#include "Game/Armor/ui/ButtonArmorUITpl.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "Game/Skin/DressCommand.h"
#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/widgets/DressWidgets.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/EffectController.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::LevelOpenID;

namespace {

using namespace ArmorPanelParts;
using WidgetRefs::setText;
using WidgetRefs::show;

const Tavrel::ScreenClass<PanelArmorUITpl> kPanel{"Hero/Tpl/PanelArmorUITpl"};
const HeroPageTab kArmorTab{HeroConst::TAB_ARMOR, &HeroPageTabs::bindOn<PanelArmorUITpl>};
// Slot keys in order, with their parts; every slot loop and the ids auto-dress sends follow this order.
constexpr const char* kSelectEffect = "xuanzhong_Effect";
constexpr const char* kStrengthenEffect = "qianghua_Effect_2";
constexpr float kSelectEffectLife = 10.0f;
constexpr float kStrengthenEffectLife = 1.0f;
constexpr float kFightValueEffectSeconds = 1.0f;
constexpr int kMoneyCoin = static_cast<int>(ServerShared::MoneyType::COIN);
constexpr int kMoneyEssence = static_cast<int>(ServerShared::MoneyType::ESSENCE);
constexpr int kMoneyHeroExp = static_cast<int>(ServerShared::MoneyType::HERO_EXP);

std::string moneyIcon(int money) { return Utils::GetMoneyIconFullName(money); }

// Sort key for simulate. A part without a config row gets 0, so it goes ahead of parts with a
// positive index.
int strengthenIndex(const HeroArmorPtr& armor) {
    auto row = ArmorDressPartConfig::Get(armor->armor_part);
    return row ? row->strengthen_index : 0;
}

// The two dialogs expect different params: the select dialog reads an int part, while the
// attributes dialog is given the armour piece itself. The caller must fill options.param to match
// the flag.
void popUp(Tavrel::PopUpOptions options, bool select) {
    if (select)
        Tavrel::PopUpManager::instance().AddPopUp<ArmorSelectUIDialog>(std::move(options));
    else
        Tavrel::PopUpManager::instance().AddPopUp<ArmorAttributesUIDialog>(std::move(options));
}
}  // namespace

// Holders are matched to parts by position, so their order here matters: c_buttonarmoruitpl3 sits
// at index 2 and becomes part 10, not part 3.
void PanelArmorUITpl::OnAwake() {
    PanelArmorUITplGen::OnAwake();
    _dic__type__armor_slot = buildSlots({c_buttonarmoruitpl1, c_buttonarmoruitpl2, c_buttonarmoruitpl3,
                                         c_buttonarmoruitpl4, c_buttonarmoruitpl5, c_buttonarmoruitpl6},
                                        true);
    // Each slot starts out acting as an empty one; _UpdateArmor swaps the callback on those that
    // hold a piece.
    for (const auto& [part, slot] : _dic__type__armor_slot)
        if (slot) slot->SetClickCallBack({this, &PanelArmorUITpl::_onClickArmorSlot});
    const std::array<engine::Ref<Tavrel::UIBinder>, DressParts::kAll.size()> dress_holders = {
        c_buttondressuitpl1, c_buttondressuitpl2, c_buttondressuitpl3,
        c_buttondressuitpl4, c_buttondressuitpl5, c_buttondressuitpl6};
    for (size_t i = 0; i < dress_holders.size(); ++i) {
        // A holder that yields no button just leaves its part out of the map. The index still
        // advances, so later holders keep their own parts.
        auto* button = DressWidgets::attach<ButtonDressUITpl>(dress_holders[i]);
        if (!button) continue;
        button->Initialize(DressParts::kAll[i], true);
        button->act_click = {this, &PanelArmorUITpl::_OnDressSlotClick};
        _dic__type__dress_slot.set(static_cast<int32_t>(DressParts::kAll[i]), button);
    }
    if (c_uithinguitpl_relic) _icon_relic = c_uithinguitpl_relic->node()->getOrAddComponent<UIThingRelic>();
    const int owner = static_cast<int>(ownerKey());
    if (c_image_coin) c_image_coin->setSprite(ItemSprites::loadNow(moneyIcon(kMoneyCoin), owner));
    if (c_image_essence) c_image_essence->setSprite(ItemSprites::loadNow(moneyIcon(kMoneyEssence), owner));
    if (c_image_exp) c_image_exp->setSprite(ItemSprites::loadNow(moneyIcon(kMoneyHeroExp), owner));
    auto goods = GoodsConfigManager::getInstance().getConfig(Tavrel::CommonGlobalConfig::Instance().THING_SHEN_HE);
    auto core_icon = goods ? ItemSprites::loadNow(goods->icon_path(), owner) : nullptr;
    if (c_image_goods) c_image_goods->setSprite(core_icon);
    // Without the hero-core picture the count stands alone rather than beside a blank square.
    if (c_image_goods && !core_icon) c_image_goods->setColor({1, 1, 1, 0});
}

// Null both for a part that has no slot and for a slot whose holder was absent when the map was
// built, so callers test the result.
ButtonArmorUITpl* PanelArmorUITpl::slot(int armor_part) const {
    const auto* found = _dic__type__armor_slot.find(armor_part);
    return found ? found->get() : nullptr;
}

void PanelArmorUITpl::OnShow() {
    PanelArmorUITplGen::OnShow();
    // Equal visibility means the armour and dress halves are both on or both off, which is no
    // valid state, so the choice is made afresh. When exactly one is on, the player's last choice
    // survives hiding and showing the tab.
    if (shown(c_sceneobject_armors) == shown(c_sceneobject_dress)) _ShowDress(false);
    _RefreshUI();
    auto& bus = Observer::getInstance();
    ArmorProxy::getInstance().observer.attach(ArmorConst::OBSERVER_ARMOR_CHANGE, {this, &PanelArmorUITpl::_UpdateArmor},
                                              false);
    bus.attach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelArmorUITpl::_RefreshUI}, false);
    bus.attach(ObserverCode::DRESS_INFO, {this, &PanelArmorUITpl::_UpdateDress}, false);
    bus.attach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &PanelArmorUITpl::_onHeroAttribute}, false);
    bus.attach(ObserverCode::UPDATE_HERO_INFO, {this, &PanelArmorUITpl::_onHeroInfoUpdate}, false);
    bus.attach(ObserverCode::RELIC_UPDATE, {this, &PanelArmorUITpl::_OnRelicUpdate}, false);
    bus.attach(ObserverCode::HERO_UISCENE_PLAY_ZHANLITISHENG_EFFECT, {this, &PanelArmorUITpl::_PlayZhanliTishengEffect},
               false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &PanelArmorUITpl::_onHeroInfoUpdate}, false);
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &PanelArmorUITpl::_updateMoney});
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &PanelArmorUITpl::_onLevelChange});
    _CheckFunctionOpen();
}

// Mirrors the attach list in OnShow. An observer added there needs its detach here with the same
// code and method, or the hidden tab would go on reacting to it.
void PanelArmorUITpl::OnHide() {
    auto& bus = Observer::getInstance();
    ArmorProxy::getInstance().observer.detach(ArmorConst::OBSERVER_ARMOR_CHANGE,
                                              {this, &PanelArmorUITpl::_UpdateArmor});
    bus.detach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelArmorUITpl::_RefreshUI});
    bus.detach(ObserverCode::DRESS_INFO, {this, &PanelArmorUITpl::_UpdateDress});
    bus.detach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &PanelArmorUITpl::_onHeroAttribute});
    bus.detach(ObserverCode::UPDATE_HERO_INFO, {this, &PanelArmorUITpl::_onHeroInfoUpdate});
    bus.detach(ObserverCode::RELIC_UPDATE, {this, &PanelArmorUITpl::_OnRelicUpdate});
    bus.detach(ObserverCode::HERO_UISCENE_PLAY_ZHANLITISHENG_EFFECT,
               {this, &PanelArmorUITpl::_PlayZhanliTishengEffect});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &PanelArmorUITpl::_onHeroInfoUpdate});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &PanelArmorUITpl::_updateMoney});
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &PanelArmorUITpl::_onLevelChange});
    if (_effect_select_armor)
        if (auto* effects = Tavrel::UIEffectManager::Instance()) effects->Despawn(_effect_select_armor.get());
    // The reference is dropped along with the effect, so the next OnSelectArmor does not despawn
    // it a second time.
    _effect_select_armor.reset();
    // With the set emptied, a strengthening success that arrives after the tab is hidden plays no
    // slot effects.
    _hash_set_can_strengthen.clear();
    PanelArmorUITplGen::OnHide();
}

// Full redraw, used on show and when the shown hero changes. The default argument lets the same
// method serve as an observer callback and as a plain call.
void PanelArmorUITpl::_RefreshUI(const engine::Any&) {
    if (!Heroes::shownHero()) return;
    // Must come before _UpdateArmor, which passes the flag to each slot and then sets it to true.
    // The pieces a hero already wears are thus drawn with false, and only later armour changes
    // pass true.
    _if_need_equip_effect = false;
    // The slot dots light for the hero shown; a new hero asks them again.
    for (int part : kSlotParts)
        Tavrel::RedDotManager::instance().TriggerCustomStateCheck(Tavrel::RedDotNodes::HERO__ARMOR_SLOT,
                                                                  std::to_string(part));
    for (DressPartType part : DressParts::kAll)
        Tavrel::RedDotManager::instance().TriggerCustomStateCheck(Tavrel::RedDotNodes::HERO__DRESS_SLOT,
                                                                  DressParts::Name(part));
    _UpdateArmor();
    _UpdateDress();
    _onHeroInfoUpdate();
    _onHeroAttribute();
    _OnRelicUpdate();
    postSound("card_open");
    GuideSignals::trigger(ServerShared::SpecialTriggerType::ARMOR_UPDATE);
}

// Redraws from a blank state: all slots are reset first, because the worn list names only the
// occupied parts and a piece just taken off would otherwise stay on screen.
void PanelArmorUITpl::_UpdateArmor(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    // A slot drawn with a piece moves the selection on a tap; one that has emptied since opens the select dialog
    // again.
    for (const auto& [part, slot] : _dic__type__armor_slot) {
        if (!slot) continue;
        slot->reset();
        slot->SetClickCallBack({this, &PanelArmorUITpl::_onClickArmorSlot});
    }
    // Both flags start true and are disproved by the worn pieces. With nothing worn both stay
    // true, which is why the one-key handler tests the empty flag first.
    _if_empty = true;
    _if_level_max = true;
    auto& store = ArmorProxy::getInstance();
    auto counts = store.GetDressedArmorIllusionCount(hero->hid);
    auto worn = store.getDressedArmorByHeroId(hero->hid);
    for (const auto& armor : worn) {
        const auto* slot = _dic__type__armor_slot.find(armor->armor_part);
        // A piece whose part has no slot is skipped entirely, so it does not count towards the two
        // flags either.
        if (!slot || !*slot) continue;
        (*slot)->setArmor(armor, _if_need_equip_effect, illusionSetActive(*armor, counts));
        (*slot)->SetClickCallBack({this, &PanelArmorUITpl::OnSelectArmor});
        _if_empty = false;
        // The player's level caps strengthening. At player level 30, pieces at 30, 30 and 29 leave
        // the flag false, since one step is still open.
        if (armor->strengthen_level < User::level) _if_level_max = false;
    }
    _if_need_equip_effect = true;
    // The costs depend on the worn pieces, so they are worked out again after every slot redraw.
    _updateMoney();
}

// Dry run of one-key strengthening that sends nothing. The need totals cover the steps the purse
// can pay for, the full totals cover the same steps as if money were no limit. The vector is taken
// by value, so sorting it leaves the caller's list alone.
void PanelArmorUITpl::simulate(std::vector<HeroArmorPtr> armors, int& coin_need, int& essence_need, int& coin_full,
                               int& essence_full, std::vector<int>* parts) const {
    // Order decides who gets the money, since earlier pieces draw on the purse first. The stable
    // sort keeps pieces with equal indexes in the order they were passed.
    std::stable_sort(armors.begin(), armors.end(), [](const HeroArmorPtr& a, const HeroArmorPtr& b) {
        return strengthenIndex(a) < strengthenIndex(b);
    });
    coin_need = essence_need = coin_full = essence_full = 0;
    int coin_left = User::coin;
    int essence_left = User::essence;
    const int passes = Tavrel::CommonGlobalConfig::Instance().ARMOR_ONE_KEY_STHENGTHEN_COUNT;
    // A level the strengthening table stops before ends that piece's sum: no later pass counts it.
    std::vector<bool> ended(armors.size(), false);
    // Passes are the outer loop, so each piece is offered one level before any is offered a
    // second. With pieces at levels 3 and 4, player level 5 and three passes, the targets are 4
    // and 5, then 5 alone, because 6 is above the player's level, then none.
    for (int pass = 1; pass <= passes; ++pass) {
        for (size_t i = 0; i < armors.size(); ++i) {
            const auto& armor = armors[i];
            const int target = armor->strengthen_level + pass;
            if (ended[i] || target > User::level) continue;
            auto row = ArmorStrengthenConfig::Get(target);
            if (!row) {
                ended[i] = true;
                continue;
            }
            // A step must fit in both currencies, and one that does not is passed over without
            // ending the run. With 100 coins, ample essence and steps of 60, 70 and 30 coins, the
            // first and third are paid: the need is 90 and the full cost 160.
            if (coin_left >= row->coin && essence_left >= row->essence) {
                coin_need += row->coin;
                essence_need += row->essence;
                coin_left -= row->coin;
                essence_left -= row->essence;
                // A piece can be raised in several passes, but its part is listed once so that its
                // slot plays one effect.
                if (parts && std::find(parts->begin(), parts->end(), armor->armor_part) == parts->end())
                    parts->push_back(armor->armor_part);
            }
            coin_full += row->coin;
            essence_full += row->essence;
        }
    }
}

// Recomputes the costs shown beside the one-key button and keeps them in _coin_need and
// _essence_need, which the button later checks against the purse.
void PanelArmorUITpl::_updateMoney(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    int coin_full = 0, essence_full = 0;
    simulate(ArmorProxy::getInstance().getDressedArmorByHeroId(hero->hid), _coin_need, _essence_need, coin_full,
             essence_full, nullptr);
    // Zero in both means no step is affordable or none is left. Showing the full cost tells the
    // first case apart: with 50 coins and a single open step of 80 coins and 10 essence, the tab
    // shows 80 and 10 rather than nothing. When no step is left the full cost is zero too.
    if (_coin_need < 1 && _essence_need < 1) {
        _coin_need = coin_full;
        _essence_need = essence_full;
    }
    setText(c_text_coin, Tavrel::ColorUtil::makeRichTextCountNeed(_coin_need, User::coin));
    setText(c_text_essence, Tavrel::ColorUtil::makeRichTextCountNeed(_essence_need, User::essence));
    _onHeroInfoUpdate();
}

// The worn relic, the add mark and an empty slot exclude each other: the icon shows only with a
// relic, and the mark only without one and once relics are open at the player's level.
void PanelArmorUITpl::_OnRelicUpdate(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    RelicInfoPtr relic = RelicProxy::getInstance().GetRelicDress(hero->hid);
    if (_icon_relic) _icon_relic->SetRelic(relic, 1);
    show(c_uithinguitpl_relic, relic != nullptr);
    show(c_image_relic_add, levelOpen(LevelOpenID::RELIC) && !relic);
}

// The strengthen button needs both the armour half on screen and the feature unlocked, so gaining
// a level while the dress half is open does not bring it up.
void PanelArmorUITpl::_onLevelChange(const engine::Any&) {
    show(c_image_one_key_strengthen, shown(c_sceneobject_armors) && levelOpen(LevelOpenID::ARMOR_ONE_KEY_STRENGTHEN));
    show(c_image_relic_lock, !levelOpen(LevelOpenID::RELIC));
}

void PanelArmorUITpl::_PlayZhanliTishengEffect(const engine::Any&) {
    show(c_zhanlitisheng_ui_effect, true);
    if (auto* pump = Tavrel::Global::Instance())
        pump->registerScheduleOnce(kFightValueEffectSeconds, {this, &PanelArmorUITpl::_hideZhanliTisheng});
}

void PanelArmorUITpl::_hideZhanliTisheng() { show(c_zhanlitisheng_ui_effect, false); }

// A part with nothing better adds no id, so the list holds at most one id for each slot part, in
// slot order.
void PanelArmorUITpl::_AutoEquipAllArmor(int32_t job, const std::string& hero_id) {
    auto& store = ArmorProxy::getInstance();
    std::vector<std::string> ids;
    for (int part : kSlotParts)
        if (HeroArmorPtr better = store.GetBetterUndressedArmor(hero_id, part, job)) ids.push_back(better->armor_id);
    ArmorCommand::dressArmor(hero_id, ids);
}

// Serves the slots that _UpdateArmor left without a piece. The piece is still looked up at the
// moment of the tap: if there is one its attributes open, otherwise the select dialog opens for
// that part.
void PanelArmorUITpl::_onClickArmorSlot(int armor_part) {
    HeroRef hero = Heroes::shownHero();
    ButtonArmorUITpl* button = slot(armor_part);
    Tavrel::PopUpOptions options;
    if (button && button->getArmor()) {
        options.param = button->getArmor();
        return popUp(std::move(options), false);
    }
    options.param = armor_part;
    popUp(std::move(options), true);
}

// Keeps a single selection effect on the tab. The old one is despawned and its reference cleared
// before the new slot is checked, so an early return leaves nothing selected rather than a stale
// reference.
void PanelArmorUITpl::OnSelectArmor(int armor_part) {
    auto* effects = Tavrel::UIEffectManager::Instance();
    if (!effects) return;
    if (_effect_select_armor) effects->Despawn(_effect_select_armor.get());
    _effect_select_armor.reset();
    ButtonArmorUITpl* button = slot(armor_part);
    if (!button || !button->icon_slot_tans()) return;
    _effect_select_armor = effects->Play(kSelectEffect, button->icon_slot_tans(), true, false, 0, kSelectEffectLife);
}

// One button serves both halves of the tab: it dresses outfits while the dress half is open and
// armour otherwise.
void PanelArmorUITpl::_OnClickButton_autoequip() {
    PanelArmorUITplGen::_OnClickButton_autoequip();
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    if (dressShown()) return _AutoEquipAllDress(hero->hid);
    _AutoEquipAllArmor(hero->job, hero->hid);
}

void PanelArmorUITpl::_OnClickButton_unequip() {
    PanelArmorUITplGen::_OnClickButton_unequip();
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    if (dressShown()) {
        if (!HeroDressProxy::getInstance().GetDressedDress(hero->hid).empty()) DressCommand::UndressAllDress(hero->hid);
        return;
    }
    ArmorCommand::undressAllArmor(hero->hid);
}

void PanelArmorUITpl::_OnClickButton_one_key_strengthen() {
    if (!Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(LevelOpenID::ARMOR_ONE_KEY_STRENGTHEN))) return;
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    PanelArmorUITplGen::_OnClickButton_one_key_strengthen();
    // The refusals run from the most basic to the most specific. An empty hero also has the
    // level-max flag set, so swapping these two tests would show the wrong message.
    if (_if_empty) return Prompt::autoAlert(Lang::get("ONE_KEY_STRENGTHEN_ARMOR_EMPTY"));
    if (_if_level_max) return Prompt::autoAlert(Lang::get("ONE_KEY_STRENGTHEN_ARMOR_LEVEL_MAX"));
    // Essence is tested before coin, so a player short of both stops here and does not reach the
    // buy-coin dialog. When no step is affordable the stored needs are the full cost, which is
    // what makes one of these tests fail.
    if (!Utils::checkThingEnough(ThingType::Money, kMoneyEssence, _essence_need, true)) return;
    if (!Utils::checkThingEnough(ThingType::Money, kMoneyCoin, _coin_need, false)) return Utils::ShowBuyCoinDialog();
    _hash_set_can_strengthen.clear();
    // Totals go into locals so the stored costs stay as displayed; only the list of parts is
    // wanted from this run.
    int coin = 0, essence = 0, coin_full = 0, essence_full = 0;
    simulate(ArmorProxy::getInstance().getDressedArmorByHeroId(hero->hid), coin, essence, coin_full, essence_full,
             &_hash_set_can_strengthen);
    // Subscribed before the command goes out, so the handler is in place whenever the success
    // signal comes.
    ArmorProxy::getInstance().OnStrengthenArmorSucc.add({this, &PanelArmorUITpl::OnStrengthenArmorSucc});
    ArmorCommand::OneKeyStrengthenArmor(hero->hid,
                                        Tavrel::CommonGlobalConfig::Instance().ARMOR_ONE_KEY_STHENGTHEN_COUNT);
}

// Runs once for each request: it unsubscribes first, so strengthening started elsewhere later does
// not replay the effects here. The parts were gathered before the command was sent, because by now
// the purse and levels may have changed.
void PanelArmorUITpl::OnStrengthenArmorSucc() {
    ArmorProxy::getInstance().OnStrengthenArmorSucc.remove({this, &PanelArmorUITpl::OnStrengthenArmorSucc});
    postSound("effect_qianghua");
    if (auto* effects = Tavrel::UIEffectManager::Instance())
        for (int part : _hash_set_can_strengthen)
            if (ButtonArmorUITpl* button = slot(part))
                effects->Play(kStrengthenEffect, button->node(), true, true, 0, kStrengthenEffectLife);
    _hash_set_can_strengthen.clear();
}

// A worn relic opens its details; an empty slot opens the list to choose from.
void PanelArmorUITpl::_OnClickButton_relic() {
    PanelArmorUITplGen::_OnClickButton_relic();
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(LevelOpenID::RELIC), "relic")) return;
    if (_icon_relic && _icon_relic->relic()) return Tavrel::openScreen(RelicInfoScreen{_icon_relic->relic()});
    Tavrel::openScreen(RelicSelectScreen{});
}

// Position in holders picks the part through kSlotParts. A missing holder or component leaves a
// gap in the map instead of shifting the parts after it.
ArmorPanelParts::Slots ArmorPanelParts::buildSlots(const SlotHolders& holders, bool red_dots) {
    Slots slots;
    for (size_t i = 0; i < holders.size(); ++i) {
        if (!holders[i]) continue;
        auto* slot = Tavrel::SceneObjectEx::AddComponentIfNeeded<ButtonArmorUITpl>(holders[i]->node());
        if (!slot) continue;
        slot->Initialize(kSlotParts[i], red_dots);
        slots.set(kSlotParts[i], slot);
    }
    return slots;
}

// Levels below 1 mean the piece has no illusion and so no set. The count is looked up under the
// piece's own level: with counts of two at level 2 and one at level 3, and a minimum of two for
// both, the level 2 pieces glow and the level 3 piece does not. A level missing from the counts
// gives false.
bool ArmorPanelParts::illusionSetActive(const HeroArmor& armor, const engine::OrderedMap<int32_t, int32_t>& counts) {
    if (armor.illusion_level < 1) return false;
    const int32_t* count = counts.find(armor.illusion_level);
    return count && *count >= ArmorIllusionGroupConfigManager::getInstance().GetDressCountMin(armor.illusion_level);
}
