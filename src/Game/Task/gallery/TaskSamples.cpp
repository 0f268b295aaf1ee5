// Gallery samples of the task dialog's three tabs, over the sample player's tasks: the main tab with two tasks
// to claim, the daily tab with its activity bar and chests, and the achievements.
#include <string>

#include "Game/Task/TaskScreens.h"
#include "Game/Task/ui/TaskUIDialog.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(TaskUIDialog) { TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::MAIN))); }
GALLERY_SAMPLE_OF(TaskUIDialog, "daily") { TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::DAILY))); }
GALLERY_SAMPLE_OF(TaskUIDialog, "achievements") {
    TaskUIDialog::Open(std::to_string(static_cast<int>(TaskTab::ACHIEVEMENT)));
}
