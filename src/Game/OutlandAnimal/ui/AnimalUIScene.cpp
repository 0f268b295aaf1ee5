/*
 * Drives the page of one animal: its figure, level, attributes, talent and the panel for feeding
 * or punishing it. A goods button checks the click and sends a request through AnimalCommand; the
 * training events then come back over the Observer bus to _UpdateInfo, which redraws the page and
 * animates the experience bar. A goods change redraws just the training panel. OnShowScene and
 * OnHideScene attach and detach the same handlers, so a handler added to one belongs in the other
 * too. _cur_train_type decides which table fills the goods buttons.
 */
#include "Game/OutlandAnimal/ui/AnimalUIScene.h"

#include <fmt/format.h>

#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/ui/AnimalStoryUIDialog.h"
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AudioManager.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using AnimalUi::setText;
using AnimalUi::show;

const Tavrel::ScreenClass<AnimalUIScene> kAnimalScene{AnimalUIScene::PREFAB_PATH};

constexpr float kBarSeconds = 0.6f;
constexpr float kFlashSeconds = 0.4f;

// Gives 0 when the scene was opened without an int32_t id; _UpdateInfo then looks up id 0 like any
// other.
int32_t cidOf(const engine::Any& param) {
    if (const auto* cid = param.tryGet<int32_t>()) return *cid;
    return 0;
}

std::string level(int32_t value) { return "Lv." + std::to_string(value); }

// Rounds to a whole number for display: 12.6 becomes "13", 12.4 becomes "12".
std::string number(float value) { return fmt::format("{:.0f}", value); }

std::string talentLine(const OutlandAnimalTalentConfig& talent, int32_t value) {
    return talent.desc() + "+" + std::to_string(value) + "%";
}

}  // namespace

// ---- the goods buttons ----

void ItemCosumeGoodsUITpl::OnAwake() {
    ItemCosumeGoodsUITplGen::OnAwake();
    _thing = AnimalUi::attach<UIThing>(c_uithinguitpl);
    if (_thing) _thing->onIconClick = {this, [this](const ThingPtr&) { OnClick(); }};
}

// Keeps the row and the animal's record for OnClick, which acts on whatever the last refresh
// stored. The caller passes the row that fits the type and null for the other one.
void ItemCosumeGoodsUITpl::RefreshInfo(TrainType type, int32_t animal_cid, engine::Ptr<OutlandAnimalFeedConfig> feed,
                                       engine::Ptr<OutlandAnimalPunishmentConfig> punish) {
    _type = type;
    _animal_cid = animal_cid;
    _feed = feed;
    _punish = punish;
    _animal = AnimalProxy::getInstance().GetAnimal(animal_cid);
    // The goods widget is attached here if that has not yet succeeded, with the same click handler
    // as in OnAwake.
    if (!_thing) {
        _thing = AnimalUi::attach<UIThing>(c_uithinguitpl);
        if (_thing) _thing->onIconClick = {this, [this](const ThingPtr&) { OnClick(); }};
    }
    const bool feeding = type == TrainType::FEED;
    // Just the row of the chosen type has to exist. Without it the texts stay as they were, and
    // OnClick stops at the same test.
    if (feeding ? !feed : !punish) return;
    const std::string& cost = feeding ? feed->consume_goods : punish->consume_goods;
    setText(c_text_exp, "EXP+" + std::to_string(feeding ? feed->add_exp : punish->add_exp));
    const int have = GoodsManager::getInstance().getGoodsCount(TrainCost::Parse(cost).goods_id);
    setText(c_text_count, std::to_string(have));
    ThingPtr thing = ThingFactory::create(cost);
    if (_thing && thing) {
        // The icon is greyed when none are held. Whether the stock covers the full cost is decided
        // in OnClick: with a cost of 3 and 2 held the icon keeps its colour, but no request goes
        // out.
        _thing->showThing(thing, have < 1, false, false, false, true);
        _thing->SetGrey(have < 1);
    }
    setText(c_text_goods_name, thing ? thing->name() : std::string());
}

void ItemCosumeGoodsUITpl::OnClick() {
    // This flag is shared by all the goods buttons through AnimalCommand; while it is false a
    // click is dropped without a message.
    if (!AnimalCommand::if_train_animal_can_request) return;
    if (!_animal) return;
    // Tested before the goods, so at the top level the player is told about the level and not
    // about missing goods.
    if (_animal->level >= OutlandAnimalLevelConfig::MaxLevel())
        return Prompt::autoAlert(Lang::get("ANIMAL_ALREADY_MAX_LEVEL"));
    const bool feeding = _type == TrainType::FEED;
    if (feeding ? !_feed : !_punish) return;
    TrainCost cost = TrainCost::Parse(feeding ? _feed->consume_goods : _punish->consume_goods);
    if (!Utils::checkThingEnough(ThingType::Goods, cost.goods_id, cost.count, true)) return;
    // The request names the row of the feed or punishment table, not the goods id that the stock
    // check used.
    if (feeding)
        AnimalCommand::RequestFeedAnimal(_animal_cid, _feed->cid);
    else
        AnimalCommand::RequestPunishmentAnimal(_animal_cid, _punish->cid);
}

// ---- the page ----

void AnimalUIScene::Open(int32_t animal_cid) {
    Tavrel::SceneManager::instance().pushScene<AnimalUIScene>(engine::Any(animal_cid));
}

void AnimalUIScene::OnAwake() {
    AnimalUISceneGen::OnAwake();
    // Binders that yield no component are left out, so the list may hold fewer than four entries
    // and its index is the panel's slot.
    for (const auto& binder :
         {c_itemcosumegoodsuitpl_1, c_itemcosumegoodsuitpl_2, c_itemcosumegoodsuitpl_3, c_itemcosumegoodsuitpl_4})
        if (auto* tpl = AnimalUi::attach<ItemCosumeGoodsUITpl>(binder)) _list_consume_goods_tpl.push_back(tpl);
    AnimalCommand::SetTrainEffectPlayer({this, &AnimalUIScene::_PlayEffect});
}

void AnimalUIScene::OnShowScene(const engine::Any& param) {
    AnimalUISceneGen::OnShowScene(param);
    // The id must be set before _UpdateInfo at the end, which looks everything up by it.
    _animal_cid = cidOf(param);
    Observer& bus = Observer::getInstance();
    bus.attach(ObserverCode::ANIMAL_FEED_UPDATE, {this, &AnimalUIScene::_OnTrainUpdate}, false);
    bus.attach(ObserverCode::ANIMAL_PUNISHMENT_UPDATE, {this, &AnimalUIScene::_OnTrainUpdate}, false);
    // The goods a feed spends come in the sync block after its reply: the panel follows the counts held.
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &AnimalUIScene::_OnGoodsChange}, false);
    // True builds the figure and puts the experience bar straight at its value, as there is no
    // earlier state to animate from.
    _UpdateInfo(true, {});
}

void AnimalUIScene::OnHideScene() {
    AnimalUISceneGen::OnHideScene();
    // The figure lasts for one show; the next OnShowScene has it built again through
    // _UpdateInfo(true).
    if (_spine) Tavrel::SpineManager::destroySpine(_spine);
    Observer& bus = Observer::getInstance();
    bus.detach(ObserverCode::ANIMAL_FEED_UPDATE, {this, &AnimalUIScene::_OnTrainUpdate});
    bus.detach(ObserverCode::ANIMAL_PUNISHMENT_UPDATE, {this, &AnimalUIScene::_OnTrainUpdate});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &AnimalUIScene::_OnGoodsChange});
}

void AnimalUIScene::_OnTrainUpdate(const engine::Any& obj) { _UpdateInfo(false, obj); }

// Kept apart from _UpdateInfo, which would also play the voice again and restart the experience
// bar's animation each time a count changes.
void AnimalUIScene::_OnGoodsChange(const engine::Any&) { _RefreshTrainType(); }

// The steps run from what needs least to what needs most: the red dot check needs nothing, the
// figure needs both config rows, and the rest needs an owned animal. An animal not owned thus gets
// its figure, but the texts are not touched.
void AnimalUIScene::_UpdateInfo(bool need_refresh_spine, const engine::Any& obj) {
    Tavrel::RedDotManager::instance().TriggerCustomStateCheck(Tavrel::RedDotNodes::OUTLAND_ANIMAL_STORY, "");
    auto config = OutlandAnimalConfig::Get(_animal_cid);
    if (!config) return engine::log::error("兽娘配置不存在，配置id为{}", _animal_cid);
    auto talent = OutlandAnimalTalentConfig::Get(_animal_cid);
    if (!talent) return engine::log::error("兽娘天赋配置不存在，配置id为{}", _animal_cid);
    if (need_refresh_spine) _RefreshSpine();
    AnimalInfoPtr animal = AnimalProxy::getInstance().GetAnimal(_animal_cid);
    if (!animal) return;
    const std::string voice = GetAnimalSpineSoundName(animal->skin_cid);
    // Plays on every pass that gets this far, so the voice is heard on opening the page and again
    // after each training update.
    if (auto* audio = Tavrel::AudioManager::Instance()) audio->PlaySound(voice);

    setText(c_text_animal_name, config->name());
    setText(c_text_cur_animal_level, level(animal->level));
    const int32_t max = OutlandAnimalLevelConfig::MaxLevel();
    const bool at_max = animal->level >= max;
    _RefreshExp(*animal, need_refresh_spine, obj);

    setText(c_text_punish_tips, Lang::get("ANIMAL_PUNISH_TIPS"));
    _RefreshTrainType();
    setText(c_text_animal_attr_name, Lang::get("属性加成"));

    struct Attribute {
        engine::Ref<engine::Text> value, gain;
        int32_t initial;
        const char* label;
    };
    // Each entry ties the two texts of an attribute to its initial value and its label, so the
    // loop below treats all four alike. A further attribute needs one more entry here.
    const Attribute attributes[] = {{c_str_value, c_str_value_add, config->str_initial, "力量："},
                                    {c_agi_value, c_agi_value_add, config->agi_initial, "敏捷："},
                                    {c_ini_value, c_ini_value_add, config->int_initial, "智力："},
                                    {c_sta_value, c_sta_value_add, config->sta_initial, "耐力："}};
    for (const Attribute& a : attributes) {
        setText(a.value, Lang::get(a.label) + " " + number(AnimalUi::attributeAt(a.initial, animal->level)));
        // Below the top level the text reads like "( +12 )", at the top "( Max )".
        const std::string middle = at_max ? "Max" : "+" + number(AnimalUi::attributeGain(a.initial));
        setText(a.gain, "( " + middle + " )");
    }

    setText(c_text_cur_level, level(animal->level));
    auto [t_level, t_value] = talent->GetTalentValue(animal->level);
    setText(c_text_cur_talent_desc, talentLine(*talent, t_value));
    // t_level counts the talent's steps, not the animal's levels. At step 2 the next step is 3: if
    // IfMaxLevel(3) holds, the top animal level and dashes are shown, otherwise Entry(3) supplies
    // the level and value to print.
    if (talent->IfMaxLevel(t_level + 1)) {
        setText(c_text_next_level, level(max));
        setText(c_text_next_talent_desc, "--------");
    } else {
        auto [next_level, next_value] = talent->Entry(t_level + 1);
        setText(c_text_next_level, level(next_level));
        setText(c_text_next_talent_desc, talentLine(*talent, next_value));
    }
}

// Draws the bar in one of four ways: full at the top level, set at once when the page opens, one
// sweep after a gain within a level, and two sweeps after a level gained.
void AnimalUIScene::_RefreshExp(const AnimalInfo& animal, bool need_refresh_spine, const engine::Any& obj) {
    engine::Image* bar = c_image_exp.get();
    if (!bar) return;
    const int32_t max = OutlandAnimalLevelConfig::MaxLevel();
    if (animal.level >= max) {
        show(c_text_exp, false);
        bar->setFillAmount(1);
        return;
    }
    show(c_text_exp, true);
    auto next = OutlandAnimalLevelConfig::Get(animal.level + 1);
    const int32_t need = next ? next->need_exp : 0;
    setText(c_text_exp, std::to_string(animal.exp) + " / " + std::to_string(need));
    // With 30 of 120 experience the target is 0.25. A missing row for the next level gives a need
    // of 0, which counts as a full bar.
    const float target = need > 0 ? static_cast<float>(animal.exp) / static_cast<float>(need) : 1.0f;
    // An update may come while the last sweep still runs; without this two tweens would write the
    // same bar. The tweens below name this node as their target so that they can be found here.
    engine::tween::killTweensOf(bar->node());
    if (need_refresh_spine) {
        bar->setFillAmount(target);
        return;
    }
    // The training event carries a bool that tells whether a level was gained. The type is tested
    // first, since the payload may be empty or something else.
    const bool levelled = obj.is<bool>() && obj.get<bool>();
    engine::Ref<engine::Image> held = c_image_exp;
    auto setFill = [held](float v) {
        if (held) held->setFillAmount(v);
    };
    // The record is read again when the sweep ends, because the animal may have reached the top
    // level in the meantime; the bar then finishes full and not at the older target.
    auto settle = [this, held] {
        AnimalInfoPtr now = AnimalProxy::getInstance().GetAnimal(_animal_cid);
        if (held && now && now->level >= OutlandAnimalLevelConfig::MaxLevel()) held->setFillAmount(1);
    };
    if (!levelled) {
        engine::tween::floatFromTo(bar->fillAmount(), target, kBarSeconds, {this, setFill})
            .setTarget(bar->node())
            .onComplete({this, settle});
        return;
    }
    // From 0.8 to a target of 0.25 the bar runs up to 1 in 0.6 seconds, drops to 0 and climbs to
    // 0.25 in another 0.6. Several levels gained at once still show as one full run.
    engine::tween::floatFromTo(bar->fillAmount(), 1, kBarSeconds, {this, setFill})
        .setTarget(bar->node())
        .onComplete({this, [this, held, target, setFill, settle] {
                         if (!held) return;
                         held->setFillAmount(0);
                         engine::tween::floatFromTo(0, target, kBarSeconds, {this, setFill})
                             .setTarget(held->node())
                             .onComplete({this, settle});
                     }});
}

void AnimalUIScene::_RefreshSpine() {
    // _spine is the handle that OnHideScene later destroys.
    if (c_spine_parent) AnimalUi::showFigure(_spine, _animal_cid, c_spine_parent->node(), true, true);
}

void AnimalUIScene::_RefreshTrainType() {
    show(c_sceneobject_consume_goods, _cur_train_type != TrainType::NONE);
    show(c_button_punish_tips, _cur_train_type == TrainType::PUNISH);
    // The tips close on every refresh, so a change of goods or of training type also shuts an
    // opened tip.
    show(c_sceneobject_tips, false);
    // Counts the buttons filled. Three rows for four buttons use indexes 0 to 2 and the last loop
    // hides index 3; rows beyond the buttons are not shown. With NONE it stays 0 and all of them
    // are hidden.
    std::size_t slot = 0;
    if (_cur_train_type == TrainType::FEED) {
        for (const auto& [cid, row] : OutlandAnimalFeedConfig::ConfigMap()) {
            if (slot >= _list_consume_goods_tpl.size()) break;
            _list_consume_goods_tpl[slot++]->RefreshInfo(TrainType::FEED, _animal_cid, row.get(), nullptr);
        }
    } else if (_cur_train_type == TrainType::PUNISH) {
        for (const auto& [cid, row] : OutlandAnimalPunishmentConfig::ConfigMap()) {
            if (slot >= _list_consume_goods_tpl.size()) break;
            _list_consume_goods_tpl[slot++]->RefreshInfo(TrainType::PUNISH, _animal_cid, nullptr, row.get());
        }
    }
    // A table shorter than the panel leaves no stale goods behind.
    for (std::size_t i = 0; i < _list_consume_goods_tpl.size(); ++i)
        _list_consume_goods_tpl[i]->node()->setActive(i < slot);
}

void AnimalUIScene::ChooseTrain(TrainType type) {
    auto& toggle = type == TrainType::FEED ? c_toggle_feed : c_toggle_punish;
    // The toggle is switched on instead of setting _cur_train_type here. The handlers flip the
    // type, so one already chosen is left alone. For NONE the line above picks the punish toggle,
    // but the test here stops it from being used.
    if (toggle && type != TrainType::NONE && _cur_train_type != type) toggle->setIsOn(true);
}

void AnimalUIScene::_OnClickToggle_feed(bool state) {
    AnimalUISceneGen::_OnClickToggle_feed(state);
    // The choice flips on each call and does not look at state: from NONE or PUNISH it becomes
    // FEED, from FEED it goes back to NONE, which closes the panel.
    _cur_train_type = _cur_train_type == TrainType::FEED ? TrainType::NONE : TrainType::FEED;
    _RefreshTrainType();
}

void AnimalUIScene::_OnClickToggle_punish(bool state) {
    AnimalUISceneGen::_OnClickToggle_punish(state);
    _cur_train_type = _cur_train_type == TrainType::PUNISH ? TrainType::NONE : TrainType::PUNISH;
    _RefreshTrainType();
}

void AnimalUIScene::_OnClickButton_punish_tips() {
    AnimalUISceneGen::_OnClickButton_punish_tips();
    // Flips what the player sees: a tip that is active itself but under an inactive parent counts
    // as closed.
    if (c_sceneobject_tips) show(c_sceneobject_tips, !c_sceneobject_tips->node()->activeInHierarchy());
}

void AnimalUIScene::_OnClickButton_story() {
    AnimalUISceneGen::_OnClickButton_story();
    AnimalStoryUIDialog::Open(_animal_cid);
}

void AnimalUIScene::_OnClickButton_close() {
    AnimalUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

// Handed to AnimalCommand in OnAwake, which makes it the one entry for the three training effects
// below.
void AnimalUIScene::_PlayEffect(AnimalCommand::TrainEffect effect) {
    switch (effect) {
        case AnimalCommand::TrainEffect::LevelUp:
            return OnLevelUpSuccess();
        case AnimalCommand::TrainEffect::Feed:
            return OnPlayFeedEffect();
        case AnimalCommand::TrainEffect::Punish:
            return OnPlayPunishEffect();
    }
}

void AnimalUIScene::OnLevelUpSuccess() {
    // Without the effect manager or the anchor the visual is skipped, but the sound is still
    // posted.
    if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && c_levelup_effect)
        effects->Play("shengji_Effect", c_levelup_effect->node(), true, true, 0, 1);
    Tavrel::uiHost().postSound("nvshen_shengji", node());
}

void AnimalUIScene::_Flash(const engine::Ref<engine::Image>& effect) {
    if (!effect) return;
    effect->node()->setActive(true);
    Tavrel::Global::Instance()->registerScheduleOnce(kFlashSeconds, {this, [effect] {
                                                                         // The reference is tested again, since the image may
                                                                         // be gone by the time the 0.4 seconds are over.
                                                                         if (effect) effect->node()->setActive(false);
                                                                     }});
}

void AnimalUIScene::OnPlayFeedEffect() { _Flash(c_feed_effect); }

void AnimalUIScene::OnPlayPunishEffect() { _Flash(c_punish_effect); }
