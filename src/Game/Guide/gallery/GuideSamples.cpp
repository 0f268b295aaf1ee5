// The guide's presentations as the guide starts them: the overlay's first step on the campaign page's task
// button, and a story line with its speaker.

#include "Game/Campaign/gallery/CampaignPage.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Guide/ui/OperationGuideUIDialog.h"
#include "Game/Story/ui/StoryDialogUIDialog.h"
#include "framework/ui/GallerySample.h"

namespace {
constexpr int kOpenTasksStep = 1001;
constexpr int kSpokenLine = 101;
constexpr int kFirstStepAfterPrologue = GuideManager::kFirstStepAfterPrologue;
}  // namespace

GALLERY_SAMPLE(OperationGuideUIDialog) {
    sample::openCampaignPage();
    GuideManager::Instance()->StartOprGuide(kOpenTasksStep, kFirstStepAfterPrologue, {}, false, false);
}

GALLERY_SAMPLE(StoryDialogUIDialog) { GuideManager::Instance()->StartStoryDialog(kSpokenLine); }
// The spoken line, some eighty characters, types in before the picture, as a player who waits reads it.
GALLERY_OPENING(StoryDialogUIDialog, Tavrel::gallery::framesOf(80 * StoryDialogUIDialog::kTypingSecondsPerCharacter));
// The guide's pointer grows into place over the task button.
GALLERY_OPENING(OperationGuideUIDialog, Tavrel::gallery::framesOf(OperationGuideUIDialog::kIndicatorGrowSeconds));
