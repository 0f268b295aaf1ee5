#pragma once
// The lobby hero's conversation overlay: the speech bubble grows, the hero's line is typed a character every
// tenth of a second, two answers come in, the chosen reply is typed, and a tap closes it. A tap while a line
// is typed shows it whole at once. Hiding the overlay in any way runs the finish callback, which completes
// the conversation. The overlay takes the hero figure over while it plays.

#include <functional>
#include <string>

#include "LobbyGirlDialogUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Tween;
}
struct LobbyGirlDialogConfig;

class LobbyGirlDialogUITpl : public UICodeGenerate::LobbyGirlDialogUITplGen, public engine::IPointerClickHandler {
  public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kSecondsPerCharacter = 0.1f;
    static constexpr float kFirstAnswerDelay = 0.2f;
    static constexpr float kSecondAnswerDelay = 0.1f;
    static constexpr float kAnswerHideSeconds = 0.2f;

    // Plays the row: the hero's name, the figure to take over, the lobby's background picture, and what to
    // run when the overlay hides.
    void ShowState(LobbyGirlDialogConfig* config, const std::string& hero_name, engine::Node* figure,
                   engine::Shared<engine::Sprite> background, engine::Callback<void()> finish);
    bool finished() const { return _finish; }
    bool typing() const;
    bool isOpen() const;
    // A tap on the overlay, the hero figure it holds included: shows a line being typed whole, and once the
    // reply has been typed closes the overlay.
    void tap();
    // Closes the overlay at once, as the back key does; the conversation counts as held.
    void close();

    void onPointerClick(engine::PointerEventData& e) override;
    void _OnClickuserdialog_1() override;
    void _OnClickuserdialog_2() override;
    void OnHide() override;

    // Visible characters of a rich text: markup between angle brackets does not count.
    static int visibleCharacters(const std::string& text);

  private:
    void _Choose(int answer);
    void typeLine(const std::string& line, engine::Callback<void()> done);
    void bubbleGrown();
    void openingTyped();
    void showFirstAnswer();
    void showSecondAnswer();
    void replyTyped();
    static void playVoice(const std::string& name);

    bool _finish = false;
    engine::Ref<engine::Tween> _tweener;
    LobbyGirlDialogConfig* _config = nullptr;
    engine::Callback<void()> _finish_call_back;
};
