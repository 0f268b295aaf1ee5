/*
 * Shows one hero's fragment progress, skills and base attributes, and lets the player compose the
 * hero. The show parameter is turned into a hero id by HeroIdOf; OnShowScene keeps that id with
 * the held and needed counts, and the button handlers later work from these three stored values.
 * OnAwake has to prepare the skill pool and attribute rows before _showInfo can fill them.
 * Composing and loading skin info both finish in callbacks, so what happens after a tap may run
 * much later than the tap itself.
 */
#include "Game/Summon/ui/FragmentSummonUIScene.h"

#include "Game/Battle/SkillConfig.h"
#include "Game/Battle/SpineHero.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/Summon/SummonScreens.h"
#include "engine/core/Node.h"
#include "engine/text/Text.h"
#include "engine/util/Number.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "update/VersionProxy.h"

namespace {
const Tavrel::ScreenClass<FragmentSummonUIScene> kFragmentScene{FragmentSummonUIScene::PREFAB_PATH};

// Written by the screen entry below and recognised by HeroIdOf, so both depend on this one
// spelling.
constexpr std::string_view kArchivePrefix = "archive";
// The hero's job number and ".png" complete this path, so job 3 loads the file ending in
// img_job3.png.
constexpr const char* kJobFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";

// Tolerates a widget that is not bound, so callers need no null check of their own.
template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}
}  // namespace

// Both origins reach the same scene with differently typed parameters: hero 1024 from the archive
// travels as the text "archive|1024", otherwise as the integer 1024.
static const Tavrel::ScreenEntry<FragmentSummonScreen> kFragmentSummonScreenEntry{[](const FragmentSummonScreen& s) {
    if (!s.from_archive) return FragmentSummonUIScene::Open(s.hero);
    Tavrel::SceneManager::instance().pushScene<FragmentSummonUIScene>(std::string(kArchivePrefix) + "|" +
                                                                      std::to_string(s.hero));
}};
// A shard's detail in the bag summons here.
static const ShardSummonPage kShardDetail{+[](int hero_cid) { Tavrel::openScreen(FragmentSummonScreen{hero_cid}); }};

void FragmentSummonUIScene::Open(int32_t hero_cfg_id) {
    Tavrel::SceneManager::instance().pushScene<FragmentSummonUIScene>(hero_cfg_id);
}

// For "archive|1024" the bar is at index 7, so the text from index 8 on gives 1024. The prefix
// without a bar gives 0, and text without the prefix is parsed as a number itself. OnShowScene
// treats an id below 1 as no hero.
int32_t FragmentSummonUIScene::HeroIdOf(const engine::Any& param) {
    if (const auto* text = param.tryGet<std::string>()) {
        if (!text->starts_with(kArchivePrefix)) return engine::parseLenient<int32_t>(*text);
        auto bar = text->find('|');
        return bar == std::string::npos ? 0 : engine::parseLenient<int32_t>(text->substr(bar + 1));
    }
    if (const auto* id = param.tryGet<int32_t>()) return *id;
    return 0;
}

void FragmentSummonUIScene::OnAwake() {
    FragmentSummonUISceneGen::OnAwake();
    // The pool needs its template before _showInfo spawns the first skill row.
    if (c_fragmentsummonskilluitpl) _skill_pool.SetTemplateObjectTemplate(c_fragmentsummonskilluitpl->node());
    const engine::Ref<Tavrel::UIBinder>* rows[] = {&c_fragmentsummonattributeuitpl1, &c_fragmentsummonattributeuitpl2,
                                                   &c_fragmentsummonattributeuitpl3, &c_fragmentsummonattributeuitpl4,
                                                   &c_fragmentsummonattributeuitpl5};
    // The list above must have as many entries as _attrs, whose size bounds this loop. A row that
    // is not bound leaves its slot null, and _showInfo skips it.
    for (std::size_t i = 0; i < _attrs.size(); ++i)
        if (*rows[i])
            _attrs[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<FragmentSummonAttributeUITpl>((*rows[i])->node());
}

void FragmentSummonUIScene::OnDestroyed() {
    _skill_pool.UnloadUnusedAsset();
    FragmentSummonUISceneGen::OnDestroyed();
}

void FragmentSummonUIScene::OnShowScene(const engine::Any& param) {
    FragmentSummonUISceneGen::OnShowScene(param);
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    // A request left over from an earlier show must not open the skin scene for the hero shown
    // now.
    _skin_asked = false;
    _cfg_id = HeroIdOf(param);
    // Nothing below runs without a hero id; the compose handler makes the same test on _cfg_id.
    if (_cfg_id < 1) return;
    auto debris = DebrisConfig::Get(_cfg_id);
    _needed = debris ? debris->position_count : 0;
    // Holding no fragments can come back as a null entry, which counts as 0.
    ThingPtr held = DebrisProxy::getInstance().getDebrisInfo(_cfg_id);
    _held = held ? held->count() : 0;
    auto hero = HeroConfig::Get(_cfg_id);
    // The old figure goes first, because the next statement overwrites the only pointer this scene
    // keeps to it.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(SpineHeroUtil::getSpineNameByAwake(_cfg_id, 0),
                                                               c_sceneobject_hero_skin->node(), false,
                                                               Tavrel::SpineMaterialType::GRAY);
    // A hero not owned yet only stands there: a tap on its figure plays nothing.
    if (auto* figure = dynamic_cast<SpineHero*>(_spine_hero)) {
        figure->enableClick = false;
        figure->node()->setLocalScale(kFigureScale);
    }
    c_text_hero_have->setText(Lang::get("碎片已收集") + std::to_string(_held) + "/" + std::to_string(_needed));
    // The label uses the same comparison as the compose handler, so the two must change together:
    // 30 of 50 reads GET_DEBRIS, while 50 of 50 offers the summon.
    if (auto label = c_button_compose->node()->getComponentInChildren<engine::Text>())
        label->setText(Lang::get(_held < _needed ? "GET_DEBRIS" : "召唤"));
    c_text_hero_name->setText(hero ? hero->name() : std::string());
    if (hero)
        if (auto sprite = Utils::loadSprite(kJobFolder + std::to_string(hero->job) + ".png", ownerKey()))
            c_image_job->setSprite(sprite);
    _showInfo();
    // In review mode both buttons are hidden; otherwise the group button still depends on its own
    // function being open.
    const bool review = VersionProxy::Instance().IsReview();
    setShown(c_button_hero_skin, !review);
    setShown(c_button_hero_group, !review && Utils::CheckFunctionOpen("hero_group"));
}

void FragmentSummonUIScene::OnHideScene() {
    // With the flag cleared, a skin reply that arrives after hiding opens nothing.
    _skin_asked = false;
    Tavrel::SpineManager::destroySpine(_spine_hero);
    FragmentSummonUISceneGen::OnHideScene();
}

void FragmentSummonUIScene::_showInfo() {
    // Rows from the previous show go back to the pool before the config lookup, so they neither
    // pile up nor remain when the hero has no config.
    _skill_pool.DespawnAllToHideLayer();
    _showTab(true);
    auto hero = HeroConfig::Get(_cfg_id);
    if (!hero) return;
    // Active skills are listed before passive ones, and an id without a skill config is left out.
    for (const auto* ids : {&hero->lst_skill_ids_active, &hero->lst_skill_ids_passive})
        for (int32_t sid : *ids) {
            auto skill = SkillConfig::Get(sid);
            if (!skill) continue;
            FragmentSummonSkillUITpl* row = _skill_pool.Spawn(c_scroll_view_content->node());
            if (!row) continue;
            row->SetInfo(*skill);
            // A pooled row may already sit anywhere among its siblings; moving it to the end keeps
            // the list in config order.
            row->node()->setAsLastSibling();
        }
    c_text_fight_value->setText(std::to_string(hero->fight_power_initial));
    // Entries pair with _attrs by index, so this order decides which row shows which attribute,
    // and there must be at least as many entries as rows.
    const std::pair<const char*, int> values[] = {{"力量", hero->str_initial},
                                                  {"潜力", hero->potential},
                                                  {"智力", hero->int_initial},
                                                  {"敏捷", hero->agi_initial},
                                                  {"耐力", hero->sta_initial}};
    for (std::size_t i = 0; i < _attrs.size(); ++i)
        if (_attrs[i]) _attrs[i]->SetInfo(Lang::get(values[i].first), values[i].second);
}

// The toggles are set without notifying, so switching tabs from code does not run the click
// handlers that call this method.
void FragmentSummonUIScene::_showTab(bool skill) {
    if (c_toggle_tab_skill) c_toggle_tab_skill->setIsOnWithoutNotify(skill);
    if (c_toggle_tab_armor) c_toggle_tab_armor->setIsOnWithoutNotify(!skill);
    setShown(c_panel_skill, skill);
    setShown(c_panel_attr, !skill);
}

void FragmentSummonUIScene::_OnClickToggle_tab_skill(bool on) {
    FragmentSummonUISceneGen::_OnClickToggle_tab_skill(on);
    // The toggle being switched off also reports a change; acting only on the one switched on lets
    // a single call set both panels.
    if (on) _showTab(true);
}

void FragmentSummonUIScene::_OnClickToggle_tab_armor(bool on) {
    FragmentSummonUISceneGen::_OnClickToggle_tab_armor(on);
    if (on) _showTab(false);
}

void FragmentSummonUIScene::_OnClickButton_compose() {
    FragmentSummonUISceneGen::_OnClickButton_compose();
    if (_cfg_id < 1) return;
    // Compares the counts taken when the scene was shown; they are not read again here.
    if (_held < _needed) {
        Utils::checkThingEnough(ServerShared::ThingType::Debris, _cfg_id, _needed, true);
        return;
    }
    // The reply comes later and its handler pops this scene, so the lambda carries a copy of the
    // id instead of the scene pointer.
    const int32_t id = _cfg_id;
    HeroCommand::requestComposeHero(id, [id](const ProtoMessage::MsgHeroInfoResult&) {
        Tavrel::SceneManager::instance().popScene();
        Tavrel::openScreen(HeroComposeSuccessScreen{id});
    });
}

// Opens the skin scene at once when the default skin's info is already held. Otherwise it sets the
// flag and asks for the info, and _onSkinInfoLoaded finishes the job. A hero whose default skin is
// 0 has nothing to open.
void FragmentSummonUIScene::_OnClickButton_hero_skin() {
    FragmentSummonUISceneGen::_OnClickButton_hero_skin();
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(kHeroSkinLevelOpenId, "hero_skin")) return;
    if (Heroes::defaultSkin(_cfg_id) == 0) return;
    if (HeroSkinProxy::GetSkin(Heroes::defaultSkin(_cfg_id))) return _openSkin();
    _skin_asked = true;
    HeroSkinCommand::RequestHeroSkinInfo({this, &FragmentSummonUIScene::_onSkinInfoLoaded});
}

// Only the reply the skin button asked for opens the skin scene; a skin-info reply that arrives for any other
// reason while this screen shows opens nothing.
void FragmentSummonUIScene::_onSkinInfoLoaded() {
    if (!_skin_asked) return;
    // Cleared before the lookup, so one tap is answered by one reply, even if that reply did not
    // bring the skin.
    _skin_asked = false;
    if (HeroSkinProxy::GetSkin(Heroes::defaultSkin(_cfg_id))) _openSkin();
}

void FragmentSummonUIScene::_openSkin() { Tavrel::openScreen(HeroSkinScreen{Heroes::defaultSkin(_cfg_id)}); }

void FragmentSummonUIScene::_OnClickButton_hero_group() {
    FragmentSummonUISceneGen::_OnClickButton_hero_group();
    Tavrel::openScreen(HeroGroupScreen{_cfg_id});
}

void FragmentSummonUIScene::_OnClickButton_close() {
    FragmentSummonUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}
