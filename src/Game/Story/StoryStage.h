#pragma once
// The story dialog as the guide drives it, without its screen: the guide shows the stage, plays a dialogue or a
// text story on it, listens to its two events and hides it once needsRemoving is set after the end. The story's
// dialog is the one stage (ui/StoryDialogUIDialog.h).

#include "engine/core/Callback.h"
#include "engine/ui/Event.h"

struct GuideStoryDialogConfig;
namespace engine {
class Node;
}

class StoryStage {
  public:
    // The stage, loaded on first use; null when it cannot load.
    static StoryStage* getInstance();
    static StoryStage* find();

    virtual ~StoryStage() = default;

    // On the guide layer, shown / hidden.
    virtual void showScreen() = 0;
    virtual void hideScreen() = 0;
    virtual bool isShown() const = 0;

    virtual void showStoryDialog(GuideStoryDialogConfig* line, bool needsInit) = 0;
    virtual void showTextStory(GuideStoryDialogConfig* line, engine::Callback<void()> completion) = 0;
    virtual void endStoryShot(bool rightNow) = 0;
    virtual bool needsRemoving() const = 0;
    // The node the stage's sounds play at.
    virtual engine::Node* stageNode() = 0;

    engine::Event<GuideStoryDialogConfig&> storyDialogShowEvent;
    engine::Event<GuideStoryDialogConfig&> storyDialogShotEndEvent;
};
