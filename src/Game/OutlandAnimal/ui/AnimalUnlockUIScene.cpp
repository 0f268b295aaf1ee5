/*
 * Draws the page of one animal and runs its befriending as a chain of delayed steps. The acquire
 * button only sends a request; the ANIMAL_ACQUIRE_UPDATE notice starts the unlock effect, a
 * scheduled call then swaps the figure, the mask fades, and the end of the fade starts the typing.
 * The end of the typing offers the continue button, which goes back to the redrawn info panel. The
 * steps share _animal_cid, and OnHideScene cancels whichever of them is still pending.
 */
#include "Game/OutlandAnimal/ui/AnimalUnlockUIScene.h"

#include "Game/OutlandAnimal/AnimalCommand.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/ui/AnimalStoryUIDialog.h"
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/util/Utf8.h"
#include "framework/assets/AudioManager.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using AnimalUi::setText;
using AnimalUi::show;

const Tavrel::ScreenClass<AnimalUnlockUIScene> kUnlock{AnimalUnlockUIScene::PREFAB_PATH};

constexpr float kUnlockEffectSeconds = 0.8f;
constexpr float kMaskFadeSeconds = 2.0f;
constexpr float kSecondsPerUnit = 0.03f;

// The second field of the talent's first level: the value an animal not yet owned is shown with.
int32_t firstTalentValue(const OutlandAnimalTalentConfig& talent) { return talent.Entry(1).second; }

}  // namespace

void AnimalUnlockUIScene::Open(int32_t animal_cid) {
    Tavrel::SceneManager::instance().pushScene<AnimalUnlockUIScene>(engine::Any(animal_cid));
}

void AnimalUnlockUIScene::OnShowScene(const engine::Any& param) {
    AnimalUnlockUISceneGen::OnShowScene(param);
    // A parameter that holds no int32_t leaves the id of the former showing in place.
    if (const auto* cid = param.tryGet<int32_t>()) _animal_cid = *cid;
    Observer::getInstance().attach(ObserverCode::ANIMAL_ACQUIRE_UPDATE, {this, &AnimalUnlockUIScene::_AcquireAnimal},
                                   false);
    _UpdateInfo();
}

void AnimalUnlockUIScene::OnHideScene() {
    AnimalUnlockUISceneGen::OnHideScene();
    Observer::getInstance().detach(ObserverCode::ANIMAL_ACQUIRE_UPDATE, {this, &AnimalUnlockUIScene::_AcquireAnimal});
    // A befriending left half-way stops here, so the scene opens on the info panel the next time, whichever
    // animal it shows then.
    Tavrel::Global::Instance()->unRegisterScheduleOnce(_unlock_step);
    _unlock_step = {};
    // The end of the fade starts the typing and the end of the typing shows the continue button,
    // so both tweens are stopped along with the scheduled step, before the widgets go back to
    // their resting state.
    if (c_mask_story) engine::tween::killTweensOf(c_mask_story->node());
    if (c_text_dialog_content) engine::tween::killTweensOf(c_text_dialog_content->node());
    show(c_jiesuo_effect, false);
    show(c_mask_story, false);
    show(c_panel_dialog, false);
    show(c_panel_animal, true);
}

// Both config rows are fetched before the first text is set, so a missing one is logged and the
// page keeps what it showed.
void AnimalUnlockUIScene::_UpdateInfo() {
    Tavrel::RedDotManager::instance().TriggerCustomStateCheck(Tavrel::RedDotNodes::OUTLAND_ANIMAL_ACQUIRE, "");
    auto row = OutlandAnimalConfig::Get(_animal_cid);
    if (!row) return engine::log::error("兽娘配置不存在，配置id为{}", _animal_cid);
    auto talent = OutlandAnimalTalentConfig::Get(_animal_cid);
    if (!talent) return engine::log::error("兽娘天赋配置不存在，配置id为{}", _animal_cid);
    setText(c_text_animal_name, row->name());
    setText(c_text_age, Lang::get("年龄：") + " " + row->age);
    setText(c_text_race, Lang::get("种族：") + " " + row->race());
    setText(c_text_talent_name, Lang::get(talent->name));
    // With a first-level value of 5 the text ends in " + 5%".
    setText(c_text_talent_info, talent->desc() + " + " + std::to_string(firstTalentValue(*talent)) + "%");
    AnimalProxy& animals = AnimalProxy::getInstance();
    const bool owned = static_cast<bool>(animals.GetAnimal(_animal_cid));
    show(c_image_acquire, owned);
    show(c_image_top_hide, !owned);
    show(c_image_bottome_hide, !owned);
    show(c_button_story, !owned);
    const bool can_acquire = animals.IfHaveAnimalCanAcquire(_animal_cid);
    // For an owned animal the heart is left as it stands; during a befriending _AcquireAnimal has
    // already hidden it.
    if (!owned) show(c_image_big_love, can_acquire);
    show(c_button_acquire, can_acquire);
    // Ownership decides both flags: an owned animal is in colour and can be handled, one not owned
    // is grey and still.
    if (c_spine_parent) AnimalUi::showFigure(_spine, _animal_cid, c_spine_parent->node(), owned, owned);
}

void AnimalUnlockUIScene::_OnClickButton_acquire() {
    AnimalUnlockUISceneGen::_OnClickButton_acquire();
    // The button's visibility follows IfHaveAnimalCanAcquire alone, so ownership is tested here
    // before a request goes out.
    if (AnimalProxy::getInstance().GetAnimal(_animal_cid)) return Prompt::autoAlert(Lang::get("ANIMAL_ALREADY_HAVE"));
    AnimalCommand::RequestAcquireAnimal(_animal_cid);
}

void AnimalUnlockUIScene::_OnClickButton_story() {
    AnimalUnlockUISceneGen::_OnClickButton_story();
    AnimalStoryUIDialog::Open(_animal_cid);
}

void AnimalUnlockUIScene::_OnClickButton_dialog_continue() {
    AnimalUnlockUISceneGen::_OnClickButton_dialog_continue();
    show(c_panel_animal, true);
    show(c_panel_dialog, false);
    _UpdateInfo();
}

void AnimalUnlockUIScene::_OnClickButton_close() {
    AnimalUnlockUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

void AnimalUnlockUIScene::_AcquireAnimal(const engine::Any&) {
    show(c_image_big_love, false);
    show(c_jiesuo_effect, true);
    // The handle is kept so that OnHideScene can cancel the step if the player leaves during the
    // effect.
    _unlock_step = Tavrel::Global::Instance()->registerScheduleOnce_canStop(
        kUnlockEffectSeconds, {this, &AnimalUnlockUIScene::_AfterUnlockEffect});
}

void AnimalUnlockUIScene::_AfterUnlockEffect() {
    show(c_jiesuo_effect, false);
    show(c_panel_animal, false);
    // Brought to life for the dialogue, not yet to be handled: the next drawing hands it over.
    if (c_spine_parent) AnimalUi::showFigure(_spine, _animal_cid, c_spine_parent->node(), true, false);
    // The voice goes by the animal's skin id, or by 0 when the proxy holds no such animal.
    AnimalInfoPtr animal = AnimalProxy::getInstance().GetAnimal(_animal_cid);
    if (auto* audio = Tavrel::AudioManager::Instance())
        audio->PlaySound(GetAnimalSpineSoundName(animal ? animal->skin_cid : 0));
    _ShowAcquireDialog();
}

void AnimalUnlockUIScene::_ShowAcquireDialog() {
    // Hidden until _TypeDialogue has finished, so the player cannot continue from a half-typed
    // line.
    show(c_button_dialog_continue, false);
    auto row = OutlandAnimalConfig::Get(_animal_cid);
    setText(c_text_character_name, (row ? row->name() : std::string()) + ":");
    show(c_panel_animal, false);
    engine::Image* mask = c_mask_story.get();
    // Without a mask there is no fade whose end could start the typing, so it starts at once.
    if (!mask) return _TypeDialogue();
    // Begins as opaque black and fades to clear. The mask then stays active, though invisible,
    // until the typing ends.
    mask->setColor(engine::Color{0, 0, 0, 1});
    mask->node()->setActive(true);
    engine::tween::color(mask, engine::Color{0, 0, 0, 0}, kMaskFadeSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete({this, &AnimalUnlockUIScene::_TypeDialogue});
}

void AnimalUnlockUIScene::_TypeDialogue() {
    show(c_panel_dialog, true);
    engine::Text* text = c_text_dialog_content.get();
    auto row = OutlandAnimalConfig::Get(_animal_cid);
    const std::string line = row ? row->dialog() : std::string();
    auto done = [this] {
        show(c_mask_story, false);
        show(c_button_dialog_continue, true);
    };
    // With no text widget the closing step runs directly; otherwise the continue button would stay
    // hidden and the dialogue could not be left through it.
    if (!text) return done();
    text->setText("");
    // The time grows with the line: 40 UTF-16 units take 40 * 0.03 = 1.2 seconds. A character
    // stored as a surrogate pair counts twice.
    const float seconds = static_cast<float>(engine::utf16Length(line)) * kSecondsPerUnit;
    engine::tween::typeText(text, line, seconds).setEase(engine::Ease::Linear).onComplete({this, done});
}
