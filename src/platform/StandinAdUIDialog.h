#pragma once
// The desktop stand-in video's question: it says that it is a stand-in, that no ad plays, and reports the video
// as watched to its reward only when the player presses watched. Close reports a video closed before its end.

#include <functional>
#include <string>

#include "StandinAdUIDialogGen.h"

namespace platform {

class StandinAdUIDialog : public UICodeGenerate::StandinAdUIDialogGen {
  public:
    // Opens the question on the system pop-up layer; false without a screen registry (the stand-in service
    // then plays its scripted video at once).
    static bool Ask(std::function<void()> onWatched, std::function<void()> onClosed);

  protected:
    void _OnClickButton_watched() override;
    void _OnClickButton_close() override;

  private:
    void finish(bool watched);
    std::function<void()> onWatched_, onClosed_;
};

}  // namespace platform
