/*
 * Plays a chain of story lines one at a time, with _dialog as the line on screen and _prevDialog
 * as the one before it. A line enters through showStoryDialog, which either sets up speaker,
 * background and typed text or hands a text story to showTextStory. Taps and the end of a text
 * story both lead to continueDialogue, which finishes the typing, starts the next line or ends the
 * chain. Tween callbacks can arrive after the line has changed or the dialogue has ended, so they
 * check _dialog, _ended or _text_story_running before acting. Every ending goes through
 * endStoryShot and endNow, and a new dialogue must start with needsInit set to clear _ended.
 */
#include "Game/Story/ui/StoryDialogUIDialog.h"

#include <algorithm>

#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Player/User.h"
#include "Game/Story/StoryDialogConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/util/Utf8.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Observer.h"
#include "framework/net/LogService.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/EngineUIEx.h"

namespace {
const Tavrel::ScreenClass<StoryDialogUIDialog> kStory{"Story/StoryDialogUIDialog"};

constexpr const char* kTranslucentBg = "{translucent}";
constexpr const char* kUserName = "{user_name}";
constexpr const char* kMainHero = "{user_main_hero}";
constexpr const char* kNoDialog = "NO DIALOG";
// Valid places run from 1 to 3, matching the keys filled in OnAwake and the character_position
// column.
constexpr int kPlaces = 3;
constexpr float kSpeakerScale = 2.0f;  // a speaker stands half as tall as the scene over the text panel

// The search resumes behind the inserted text, so a replacement that itself contains the token
// cannot loop forever. With "Hi {user_name}!" and "Bo", the token is found at 3 and the next
// search starts at 5.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

template <class Ref>
void setActive(const Ref& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

engine::CanvasGroup* groupOf(engine::Node* node) {
    return node ? node->getOrAddComponent<engine::CanvasGroup>() : nullptr;
}
}  // namespace

StoryDialogUIDialog* StoryDialogUIDialog::getInstance() {
    return Tavrel::UIManager::instance().LoadUI<StoryDialogUIDialog>();
}
StoryDialogUIDialog* StoryDialogUIDialog::find() { return Tavrel::UIManager::instance().GetUI<StoryDialogUIDialog>(); }

// The base class's accessors are defined here, where the derived screen is known, so callers can
// use StoryStage without including the screen's header.
StoryStage* StoryStage::getInstance() { return StoryDialogUIDialog::getInstance(); }

StoryStage* StoryStage::find() { return StoryDialogUIDialog::find(); }

std::string StoryDialogUIDialog::figureName(const std::string& character_spine) {
    if (character_spine != kMainHero) return character_spine;
    // Without a main hero the placeholder itself is returned; _onHeroInfoUpdate puts the real
    // figure in once hero data arrives.
    auto hero = Heroes::mainHero();
    return hero ? SpineHeroUtil::GetSpineNameByHero(*hero) : character_spine;
}

std::string StoryDialogUIDialog::withUserName(const std::string& text) {
    std::string out = text;
    replaceAll(out, kUserName, User::name);
    return out;
}

std::string StoryDialogUIDialog::withLineBreaks(const std::string& text) {
    return Tavrel::EngineUIEx::unescapeLineBreaks(text);
}

float StoryDialogUIDialog::typingSeconds(const std::string& text) {
    // Counts code points, not bytes, so accented or Chinese text types at the same pace as plain
    // ASCII. 100 characters take 100 * 0.03 = 3 s.
    return static_cast<float>(engine::toUtf32(text).size()) * kTypingSecondsPerCharacter;
}

void StoryDialogUIDialog::OnAwake() {
    StoryDialogUIDialogGen::OnAwake();
    canvasGroup_top = groupOf(c_group_top ? c_group_top->node() : nullptr);
    canvasGroup_bottom = groupOf(c_group_bottom ? c_group_bottom->node() : nullptr);
    // A widget absent from the layout gives an empty reference, which setUpFigure checks before
    // placing a figure.
    auto mount = [](const auto& ref) {
        return ref ? engine::Ref<engine::Node>(ref->node()) : engine::Ref<engine::Node>();
    };
    characterMountPointDict[1] = mount(c_mount_character_1);
    characterMountPointDict[2] = mount(c_mount_character_2);
    characterMountPointDict[3] = mount(c_mount_character_3);
    if (engine::Node* layer = node()->findDeep("UIMaskLayer"))
        if (auto image = layer->getComponent<engine::Image>()) image->setColor({0, 0, 0, 0.5f});
}

void StoryDialogUIDialog::OnShow() {
    StoryDialogUIDialogGen::OnShow();
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &StoryDialogUIDialog::_onHeroInfoUpdate},
                                   false);
    postSound("bgm_main");
}

// The detach names the same object and method as the attach in OnShow; the two have to be changed
// together.
void StoryDialogUIDialog::OnHide() {
    Observer::getInstance().update(ObserverCode::GUIDE_BATTLE_BGM_START);
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &StoryDialogUIDialog::_onHeroInfoUpdate});
    StoryDialogUIDialogGen::OnHide();
}

void StoryDialogUIDialog::OnDestroyed() {
    releaseFigure();
    StoryDialogUIDialogGen::OnDestroyed();
}

void StoryDialogUIDialog::showScreen() {
    Tavrel::LayerManager::instance().addToLayer(this, Tavrel::LayerType::GUIDE);
    SetVisible(true);
}

void StoryDialogUIDialog::hideScreen() { SetVisible(false); }
bool StoryDialogUIDialog::isShown() const { return node()->activeInHierarchy(); }

// Covers the dialogue text only. A text story types through textStorySequence, so it never counts
// as typing here.
bool StoryDialogUIDialog::isTyping() const { return dialogTextTweener && dialogTextTweener->playing(); }

// Forgets both lines, so the next dialogue line finds no predecessor and sets up its figure
// afresh.
void StoryDialogUIDialog::init() {
    _prevDialog = nullptr;
    _dialog = nullptr;
}

// Entry point for each line of a chain. needsInit is true for the first line and false when
// continueDialogue or playNext moves on, which keeps _prevDialog for the speaker comparison. A
// null line still resets the state but shows nothing and fires no event.
void StoryDialogUIDialog::showStoryDialog(GuideStoryDialogConfig* line, bool needsInit) {
    _needsRemoving = false;
    if (needsInit) {
        init();
        _ended = false;
    }
    if (!line) return;
    // Passing continueDialogue as the completion is what carries the chain on after a text story.
    // showTextStory fires the show event itself, hence the return.
    if (line->isTextStory()) return showTextStory(line, {this, &StoryDialogUIDialog::continueDialogue});
    _dialog = line;
    showDialogueLine();
    ShowVoice(*line);
    // Fired last, so a listener already finds this line in dialog().
    storyDialogShowEvent.invoke(*line);
}

void StoryDialogUIDialog::showDialogueLine() {
    if (!_dialog) return;
    if (c_text_dialog_content) c_text_dialog_content->setText("");
    setActive(c_button_skip, _dialog->skippable);
    // Compares the names as written in the table, before figureName resolves them, so two
    // successive lines of the same speaker keep the figure standing instead of loading it again.
    bool changed = !_prevDialog || _prevDialog->character_spine != _dialog->character_spine;
    if (changed) {
        releaseFigure();
        setUpFigure(figureName(_dialog->character_spine), _dialog->character_position);
    }
    if (c_text_character_name) c_text_character_name->setText(withUserName(_dialog->character_name()));
    loadBackground(*_dialog);
    // The background animation: the cover turns black and clears on the next frame, then the content fades in
    // and the text types out. Typing also starts at once, so it restarts when the cover has cleared. A tap may
    // move on before the animation ends: what is left of it then belongs to a line no longer shown, and stays
    // away from the next one (a text story's end would be taken for a tap on a line still typing).
    GuideStoryDialogConfig* line = _dialog;
    auto typeIfShown = [this, line] {
        if (_dialog == line) typeDialogue();
    };
    if (c_image_front_mask) {
        c_image_front_mask->setColor({0, 0, 0, 1});
        if (canvasGroup_top) canvasGroup_top->setAlpha(0);
        if (canvasGroup_bottom) canvasGroup_bottom->setAlpha(0);
        engine::tween::alpha(c_image_front_mask.get(), 0, 0)
            .setTarget(node())
            .onComplete({this, [this, line, typeIfShown] {
                             if (_dialog == line) contentAnimation(typeIfShown);
                         }});
    }
    if (changed)
        contentAnimation(typeIfShown);
    else
        typeDialogue();
}

// Clears the cover, fades both groups in together and runs the continuation when the bottom group,
// which gets the only completion callback, is done. Without a bottom group the continuation runs
// at once, so the text is still typed.
void StoryDialogUIDialog::contentAnimation(std::function<void()> then) {
    if (c_image_front_mask) c_image_front_mask->setColor({0, 0, 0, 0});
    setActive(c_group_top, true);
    setActive(c_group_bottom, true);
    if (canvasGroup_top) engine::tween::alpha(canvasGroup_top.get(), 1, kContentFadeSeconds).setTarget(node());
    if (!canvasGroup_bottom) return then();
    engine::tween::alpha(canvasGroup_bottom.get(), 1, kContentFadeSeconds)
        .setTarget(node())
        .onComplete({this, [then = std::move(then)] { then(); }});
}

void StoryDialogUIDialog::typeDialogue() {
    // Typing can start twice for one line, at once and again after the fade. The earlier tween has
    // to go first, or two tweens would write to the same text.
    if (dialogTextTweener) dialogTextTweener->kill();
    if (!c_text_dialog_content) return;
    c_text_dialog_content->setText("");
    std::string text = _dialog ? withUserName(_dialog->dialog()) : kNoDialog;
    dialogTextTweener =
        &engine::tween::typeText(c_text_dialog_content.get(), text, typingSeconds(text)).setTarget(node());
}

void StoryDialogUIDialog::loadBackground(const GuideStoryDialogConfig& line) {
    if (line.bg.empty()) return;
    if (line.bg == kTranslucentBg) {
        if (c_image_background) c_image_background->setEnabled(false);
        return;
    }
    if (c_image_background) c_image_background->setEnabled(true);
    if (!c_mount_background_env) return;
    // The previous environment is removed before the new one is mounted under the same node, so
    // backgrounds do not pile up.
    Tavrel::DynamicBackgroundManager::ClearBg(c_mount_background_env->node());
    Tavrel::DynamicBackgroundManager::SetBg(line.bg, c_mount_background_env->node(), true, nullptr);
}

void StoryDialogUIDialog::setUpFigure(const std::string& name, int place) {
    // A line without a speaker has an empty name, and place 0 lies outside 1 to 3; either way no
    // figure is shown.
    if (name.empty() || place < 1 || place > kPlaces) return;
    auto mount = characterMountPointDict[place];
    if (!mount) return;
    _spine = Tavrel::SpineManager::getInstance().getSpine(name, mount.get(), true);
    // ISpineHero is not used as a component directly, so the cast finds out whether the figure has
    // a node to scale.
    if (auto* figure = dynamic_cast<engine::Component*>(_spine)) figure->node()->setLocalScale(kSpeakerScale);
}

void StoryDialogUIDialog::releaseFigure() {
    if (_spine) Tavrel::SpineManager::destroySpine(_spine);
}

void StoryDialogUIDialog::ShowVoice(GuideStoryDialogConfig& line) {
    if (line.voice.empty()) return;
    auto* audio = Tavrel::AudioManager::Instance();
    if (!audio) return;
    if (!_story_voice.empty()) audio->StopSound(_story_voice);
    // The path is remembered so that the next voiced line can stop this one; a voice "a1" becomes
    // "story/a1.ogg".
    _story_voice = "story/" + line.voice + ".ogg";
    audio->PlaySound(_story_voice, false, 1.0f);
}

void StoryDialogUIDialog::_OnClickButton_dialog_continue() {
    StoryDialogUIDialogGen::_OnClickButton_dialog_continue();
    continueDialogue();
}

// Reached from a tap on the dialogue and from the end of a text story. The first tap during typing
// only completes the text; the next one moves on. A negative next id, or one without a row, leaves
// next null and ends the dialogue.
void StoryDialogUIDialog::continueDialogue() {
    if (_ended) return;
    if (isTyping()) {
        dialogTextTweener->complete();
        return;
    }
    GuideStoryDialogConfig* next = nullptr;
    // Only the raw pointer leaves this block and is kept across frames, so the config table must
    // keep its rows alive while a story plays.
    if (_dialog && _dialog->next_dialog_id >= 0)
        if (auto row = GuideStoryDialogConfig::Get(_dialog->next_dialog_id)) next = row.get();
    if (!next) return endStoryShot(false);
    // A non-null next implies a non-null _dialog. Two dialogue lines follow each other directly; a
    // change to or from a text story goes through the black cover, which also clears figure and
    // background.
    if (!_dialog->isTextStory() && !next->isTextStory()) {
        _prevDialog = _dialog;
        return showStoryDialog(next, false);
    }
    hideStoryDialog({this, [this, next] { playNext(next); }});
}

void StoryDialogUIDialog::playNext(GuideStoryDialogConfig* next) {
    // A skip may arrive between the start of the cover and its completion; the next line must not
    // start then.
    if (_ended) return;
    _prevDialog = _dialog;
    _dialog = nullptr;
    showStoryDialog(next, false);
}

void StoryDialogUIDialog::showTextStory(GuideStoryDialogConfig* line, engine::Callback<void()> completion) {
    _needsRemoving = false;
    if (!_dialog) _ended = false;  // a text story of its own, not a line of a running dialogue
    // A typing tween left running would make continueDialogue treat the end of this text story as
    // a tap that completes the typing, and the chain would stall.
    if (dialogTextTweener) dialogTextTweener->kill();
    _dialog = line;
    _text_story_completion = std::move(completion);
    setActive(c_group_top, false);
    setActive(c_group_bottom, false);
    if (c_image_front_mask) c_image_front_mask->setColor({0, 0, 0, 1});
    if (!c_text_story || !line) return;
    // The previous text story faded this text to alpha 0, so its colour is restored before typing.
    c_text_story->setColor(engine::Color::white());
    c_text_story->setText("");
    // The column is cast to an enum, so it is held to 0 to 8 first; a 12 would become 8.
    c_text_story->setAlignment(static_cast<engine::TextAnchor>(std::clamp(line->text_anchor, 0, 8)));
    setActive(c_text_story, true);
    _text_story_running = true;
    std::string text = withLineBreaks(line->dialog());
    auto& sequence = engine::tween::sequence();
    // The steps run one after another: a text of 100 characters types for 3 s, brings up the
    // continue button, holds 4 s and fades for 1 s, 8 s in all.
    sequence.append(engine::tween::typeText(c_text_story.get(), text, typingSeconds(text)))
        .appendCallback({this, [this] { setActive(c_button_story_continue, true); }})
        .appendInterval(kTextStoryHoldSeconds)
        .append(engine::tween::color(c_text_story.get(), {1, 1, 1, 0}, kTextStoryFadeSeconds));
    sequence.setTarget(node()).onComplete({this, &StoryDialogUIDialog::finishTextStory});
    textStorySequence = &sequence;
    storyDialogShowEvent.invoke(*line);
}

// Can be called by the sequence's end, the continue button and endStoryShot; the running flag lets
// only the first call through.
void StoryDialogUIDialog::finishTextStory() {
    if (!_text_story_running) return;
    _text_story_running = false;
    _needsRemoving = true;
    if (c_text_story) c_text_story->setText("");
    setActive(c_text_story, false);
    setActive(c_button_story_continue, false);
    // The completion is moved out before it is called, because it may start another text story
    // that stores its own completion in the member.
    auto completion = std::move(_text_story_completion);
    _text_story_completion = {};
    if (completion) completion();
}

void StoryDialogUIDialog::_OnClickButton_story_continue() {
    StoryDialogUIDialogGen::_OnClickButton_story_continue();
    if (textStorySequence && textStorySequence->playing()) textStorySequence->complete();
    finishTextStory();
}

void StoryDialogUIDialog::hideStoryDialog(engine::Callback<void()> completion) {
    if (!c_image_front_mask) {
        if (completion) completion();
        return;
    }
    c_image_front_mask->setColor({0, 0, 0, 0});
    engine::tween::alpha(c_image_front_mask.get(), 1, 0)
        .setTarget(node())
        .onComplete({this, [this, completion] {
                         if (c_mount_background_env)
                             Tavrel::DynamicBackgroundManager::ClearBg(c_mount_background_env->node());
                         // Figure and background go while the cover is black, and before the
                         // completion, which may already set up the next line's figure.
                         releaseFigure();
                         if (completion) completion();
                     }});
}

void StoryDialogUIDialog::endStoryShot(bool rightNow) {
    // A hidden stage or a dialogue already ended is left alone, which keeps the end event from
    // firing twice.
    if (!isShown() || _ended) return;
    // The dialogue counts as ended before a running text story is finished, so its completion goes no further.
    _ended = true;
    if (textStorySequence && textStorySequence->playing()) textStorySequence->complete();
    finishTextStory();
    setActive(c_button_skip, false);
    // With rightNow the end event fires within this call; otherwise it waits for the cover to turn
    // black.
    if (rightNow) return endNow();
    hideStoryDialog({this, &StoryDialogUIDialog::endNow});
}

void StoryDialogUIDialog::endNow() {
    _needsRemoving = true;
    GuideStoryDialogConfig* last = _dialog;
    _prevDialog = _dialog;
    // Cleared before the event, so a listener that starts another dialogue from it does not have
    // its new line wiped afterwards.
    _dialog = nullptr;
    if (last) storyDialogShotEndEvent.invoke(*last);
}

void StoryDialogUIDialog::_OnClickButton_skip() {
    StoryDialogUIDialogGen::_OnClickButton_skip();
    Tavrel::LogService::LogButtonClick("story_dialog_skip");
    endStoryShot(false);
}

// Swaps the figure in place when the main hero's data changes during a line the main hero speaks,
// for example after a new skin. Other speakers are unaffected, and without a main hero the current
// figure stays.
void StoryDialogUIDialog::_onHeroInfoUpdate(const engine::Any&) {
    if (!_dialog || _dialog->character_spine != kMainHero) return;
    auto hero = Heroes::mainHero();
    if (!hero) return;
    releaseFigure();
    setUpFigure(SpineHeroUtil::GetSpineNameByHero(*hero), _dialog->character_position);
}
