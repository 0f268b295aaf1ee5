// Gallery sample of the growth-task dialog: the chain's boss task in progress, as the task store holds it once
// the level task before it has been claimed.
#include <memory>

#include "Game/Task/ui/GrowUpTaskUIDialog.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

GALLERY_SAMPLE(GrowUpTaskUIDialog) {
    constexpr int kBossTask = 400102;
    GrowUpTaskUIDialog::Open();
    auto* dialog = Tavrel::UIManager::instance().GetUI<GrowUpTaskUIDialog>();
    auto task = std::make_shared<TaskInfo>(kBossTask);
    task->config = TaskConfigManager::getInstance().getConfig(kBossTask);
    task->state = ServerShared::TaskState::ACCEPT;
    if (dialog && dialog->view()) dialog->view()->setTaskInfo(task);
}
