/*
 * Plays one conversation row as a chain of tweens, each step started by the completion callback of
 * the one before. ShowState resets the overlay and grows the bubble, the opening line is typed,
 * and the two answers follow after short delays. Picking an answer types the matching reply, and
 * only when that has been typed does a tap close the overlay. The steps share _config, which is
 * set in ShowState and dropped in OnHide, and _tweener, which holds the line being typed. OnHide
 * is where the cleanup happens and where control goes back to the caller through the finish
 * callback.
 */
#include "Game/Lobby/ui/LobbyGirlDialogUITpl.h"

#include <utility>

#include "Game/Lobby/LobbyGirlDialogConfig.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "framework/assets/AudioManager.h"
#include "framework/net/LogService.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<LobbyGirlDialogUITpl> kOverlay{"Main/Lobby/LobbyGirlDialogUITpl"};
constexpr const char* kVoiceExtension = ".ogg";
constexpr engine::Color kPlainBackground = engine::Color::rgba8(0x3B, 0x5F, 0x8A);

void setScale(engine::Node* node, float scale) {
    if (node) node->setLocalScale(scale);
}

void setGuideLayerVisible(bool visible) {
    if (engine::Node* guide = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::GUIDE))
        guide->setActive(visible);
}

void stopVoices() {
    if (auto* audio = Tavrel::AudioManager::Instance()) audio->CleanAllSound();
}
}  // namespace

// Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are skipped,
// so a two-byte letter counts once. The '>' that ends a tag is tested while in_tag is still true,
// so it is left out as well. "<b>Hi</b>" gives 2. After a '<' with no closing '>' nothing more is
// counted.
int LobbyGirlDialogUITpl::visibleCharacters(const std::string& text) {
    int count = 0;
    bool in_tag = false;
    for (unsigned char c : text) {
        if (c == '<') in_tag = true;
        if (!in_tag && (c & 0xC0) != 0x80) ++count;
        if (c == '>') in_tag = false;
    }
    return count;
}

bool LobbyGirlDialogUITpl::typing() const { return _tweener && _tweener->playing(); }

void LobbyGirlDialogUITpl::playVoice(const std::string& name) {
    if (name.empty()) return;
    if (auto* audio = Tavrel::AudioManager::Instance()) audio->PlaySound(name + kVoiceExtension);
}

void LobbyGirlDialogUITpl::ShowState(LobbyGirlDialogConfig* config, const std::string& hero_name, engine::Node* figure,
                                     engine::Shared<engine::Sprite> background, engine::Callback<void()> finish) {
    // A null row leaves the overlay as it was, and the finish callback is neither stored nor run.
    if (!config) return;
    _config = config;
    _finish_call_back = std::move(finish);
    node()->setActive(true);
    // Until the reply of this conversation has been typed, a tap must not close the overlay, even
    // if an earlier conversation ended with the flag set.
    _finish = false;
    c_text_girl_name->setText(hero_name);
    if (auto group = c_canvas_group->node()->getComponent<engine::CanvasGroup>()) {
        group->setAlpha(0);
        engine::tween::alpha(group.get(), 1, kFadeSeconds);
    }
    c_img_bg->setSprite(background);
    // A lobby on its template's plain colour lends that colour instead of a picture.
    c_img_bg->setColor(background ? engine::Color::white() : kPlainBackground);
    if (figure) figure->setParent(c_gameobject_hero_skin->node(), false);
    c_text_girl->setText("");
    // The bubble and both answers start at scale zero, because the later steps only grow them to
    // 1. Without this a second conversation would open with the sizes the last one left.
    setScale(c_userdialog_1->node(), 0);
    setScale(c_userdialog_2->node(), 0);
    setScale(c_girl_dialog->node(), 0);
    // _Choose turns both buttons off, so each new conversation has to turn them on again.
    c_userdialog_1->setInteractable(true);
    c_userdialog_2->setInteractable(true);
    c_group_favorability->node()->setActive(false);
    c_haogan_effect->node()->setActive(false);
    // The guide layer stays hidden for the length of the talk; OnHide brings it back.
    setGuideLayerVisible(false);
    engine::tween::scale(c_girl_dialog->node(), 1.0f, kGrowSeconds)
        .setEase(engine::Ease::OutQuint)
        .onComplete({this, &LobbyGirlDialogUITpl::bubbleGrown});
}

// The typing time follows the visible length, so markup does not slow a line down: 25 visible
// characters take 2.5 seconds. The tween is kept in _tweener so that tap can complete it early.
void LobbyGirlDialogUITpl::typeLine(const std::string& line, engine::Callback<void()> done) {
    c_text_girl->setText("");
    float seconds = kSecondsPerCharacter * static_cast<float>(visibleCharacters(line));
    _tweener =
        &engine::tween::typeText(c_text_girl.get(), line, seconds).setEase(engine::Ease::Linear).onComplete(done);
}

void LobbyGirlDialogUITpl::bubbleGrown() {
    // OnHide clears _config, so a step that still fires after the overlay was hidden stops here.
    if (!_config) return;
    playVoice(_config->sound);
    typeLine(_config->girl_dialog(), {this, &LobbyGirlDialogUITpl::openingTyped});
}

void LobbyGirlDialogUITpl::openingTyped() {
    engine::tween::delayedCall(kFirstAnswerDelay, {this, &LobbyGirlDialogUITpl::showFirstAnswer});
}

void LobbyGirlDialogUITpl::showFirstAnswer() {
    if (!_config) return;
    engine::tween::scale(c_userdialog_1->node(), 1.0f, kGrowSeconds).setEase(engine::Ease::OutQuint);
    c_text_swtich_1->setText(_config->switch_1());
    c_text_swtich_2->setText(_config->switch_2());
    engine::tween::delayedCall(kSecondAnswerDelay, {this, &LobbyGirlDialogUITpl::showSecondAnswer});
}

void LobbyGirlDialogUITpl::showSecondAnswer() {
    engine::tween::scale(c_userdialog_2->node(), 1.0f, kGrowSeconds).setEase(engine::Ease::OutQuint);
}

void LobbyGirlDialogUITpl::_OnClickuserdialog_1() {
    LobbyGirlDialogUITplGen::_OnClickuserdialog_1();
    _Choose(1);
}

void LobbyGirlDialogUITpl::_OnClickuserdialog_2() {
    LobbyGirlDialogUITplGen::_OnClickuserdialog_2();
    _Choose(2);
}

// Common path of both answers. The opening voice is stopped before the reply's voice starts, so
// the two do not overlap.
void LobbyGirlDialogUITpl::_Choose(int answer) {
    if (!_config) return;
    stopVoices();
    playVoice(answer == 1 ? _config->sound_after_switch1 : _config->sound_after_switch2);
    // The favorability group appears only for a row that grants more than zero, while the effect
    // below plays for either answer.
    c_group_favorability->node()->setActive(_config->favorability > 0);
    c_text_add->setText(std::to_string(_config->favorability));
    c_haogan_effect->node()->setActive(true);
    // With both buttons off, a second click during the 0.2 second shrink cannot pick another
    // answer.
    c_userdialog_1->setInteractable(false);
    c_userdialog_2->setInteractable(false);
    engine::tween::scale(c_userdialog_1->node(), 0.0f, kAnswerHideSeconds).setEase(engine::Ease::InQuart);
    engine::tween::scale(c_userdialog_2->node(), 0.0f, kAnswerHideSeconds).setEase(engine::Ease::InQuart);
    Tavrel::LogService::LogButtonClick("main_aurivel_dialogue_election");
    typeLine(answer == 1 ? _config->girl_dialog_after_switch1() : _config->girl_dialog_after_switch2(),
             {this, &LobbyGirlDialogUITpl::replyTyped});
}

void LobbyGirlDialogUITpl::replyTyped() {
    _tweener = nullptr;
    // From here on tap closes the overlay.
    _finish = true;
}

bool LobbyGirlDialogUITpl::isOpen() const { return node()->activeInHierarchy(); }

void LobbyGirlDialogUITpl::onPointerClick(engine::PointerEventData&) { tap(); }

void LobbyGirlDialogUITpl::tap() {
    if (typing()) {
        // The tap that completes a line ends here, so the same tap cannot also close the overlay.
        _tweener->complete();
        return;
    }
    if (_finish) close();
}

void LobbyGirlDialogUITpl::close() { node()->setActive(false); }

void LobbyGirlDialogUITpl::OnHide() {
    LobbyGirlDialogUITplGen::OnHide();
    stopVoices();
    setGuideLayerVisible(true);
    _tweener = nullptr;
    _config = nullptr;
    // The member is emptied before the call, so one conversation runs its callback once, and a
    // callback that starts a new conversation does not have its own callback wiped afterwards.
    if (auto finish = std::exchange(_finish_call_back, {})) finish();
}
