#pragma once
// Plays a chain of story lines on the guide layer. A line is a dialogue line (background, the speaker's figure
// at one of three places, name and text typed out, an optional voice) or a text-story line (a passage typed in
// white on black, then held 4 s and faded in 1 s). Each line names the next; the chain ends at a line without a
// valid next one, or on skip. The guide manager shows the screen, listens to its two events and hides it once
// needsRemoving is set after the end.
//
// An ended dialogue plays no further line and fires its end event once, even when a text-story line that was
// still running finishes afterwards.

#include <functional>
#include <map>
#include <string>

#include "Game/Story/StoryStage.h"
#include "StoryDialogUIDialogGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"

struct GuideStoryDialogConfig;
namespace Tavrel {
class ISpineHero;
}
namespace engine {
class Tween;
class CanvasGroup;
}  // namespace engine

class StoryDialogUIDialog : public UICodeGenerate::StoryDialogUIDialogGen, public StoryStage {
  public:
    static constexpr float kTypingSecondsPerCharacter = 0.03f;
    static constexpr float kTextStoryHoldSeconds = 4.f;
    static constexpr float kTextStoryFadeSeconds = 1.f;
    static constexpr float kContentFadeSeconds = 0.1f;

    // The screen, loaded on first use; find() does not load it.
    static StoryDialogUIDialog* getInstance();
    static StoryDialogUIDialog* find();

    // On the guide layer, shown / hidden.
    void showScreen() override;
    void hideScreen() override;
    bool isShown() const override;

    void showStoryDialog(GuideStoryDialogConfig* line, bool needsInit) override;
    void showTextStory(GuideStoryDialogConfig* line, engine::Callback<void()> completion) override;
    void ShowVoice(GuideStoryDialogConfig& line);
    void hideStoryDialog(engine::Callback<void()> completion);
    void endStoryShot(bool rightNow) override;
    void init();

    GuideStoryDialogConfig* dialog() const { return _dialog; }
    GuideStoryDialogConfig* prevDialog() const { return _prevDialog; }
    bool needsRemoving() const override { return _needsRemoving; }
    engine::Node* stageNode() override { return node(); }
    bool isTyping() const;
    const std::string& story_voice() const { return _story_voice; }

    // A speaker's figure name: the main hero's for "{user_main_hero}" once the player has one.
    static std::string figureName(const std::string& character_spine);
    // The line's text as typed: the player's name put in for "{user_name}".
    static std::string withUserName(const std::string& text);
    // A text-story line's text: the two characters backslash-n become a line break.
    static std::string withLineBreaks(const std::string& text);
    // How long typing a text takes: its characters (markup included) at the typing pace.
    static float typingSeconds(const std::string& text);

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_skip() override;
    void _OnClickButton_dialog_continue() override;
    void _OnClickButton_story_continue() override;

  private:
    void showDialogueLine();
    void loadBackground(const GuideStoryDialogConfig& line);
    void setUpFigure(const std::string& name, int place);
    void releaseFigure();
    void contentAnimation(std::function<void()> then);
    void typeDialogue();
    void continueDialogue();
    void playNext(GuideStoryDialogConfig* next);
    void finishTextStory();
    void endNow();
    void _onHeroInfoUpdate(const engine::Any& = {});

    std::string _story_voice;
    engine::Ref<engine::CanvasGroup> canvasGroup_top, canvasGroup_bottom;
    GuideStoryDialogConfig* _prevDialog = nullptr;
    GuideStoryDialogConfig* _dialog = nullptr;
    std::map<int, engine::Ref<engine::Node>> characterMountPointDict;
    engine::Ref<engine::Tween> dialogTextTweener;
    engine::Ref<engine::Tween> textStorySequence;
    engine::Callback<void()> _text_story_completion;
    bool _text_story_running = false;
    bool _ended = false;
    bool _needsRemoving = false;
    Tavrel::ISpineHero* _spine = nullptr;
};
