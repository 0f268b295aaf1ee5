#pragma once
// What the task dialog's rows and the growth-task view draw alike: the start of showing a task, the go and claim
// buttons by task state, the reward icons filled from a task's reward text, and following a task's link.

#include <span>
#include <string>
#include <vector>

#include "Game/Task/TaskConfig.h"
#include "engine/core/Ref.h"
#include "protocol/ServerShared.h"

class TaskInfo;
class UIThingClickTips;
namespace engine {
class Button;
class Text;
}  // namespace engine

namespace taskrow {

// The pieces between separators; an empty text gives none.
std::vector<std::string> split(const std::string& text, char by);

// The start of showing a task on a row or the growth view: the go button stops reacting until the task's buttons
// are shown, and task_id becomes the task's id. Without a task, or without its table row, task_id is 0, null comes
// back and nothing else changes.
TaskConfigPtr startShowing(const TaskInfo* task, engine::Button* accept, int& task_id);

// The go button and the three state buttons of a row; a view without one passes null.
struct Buttons {
    engine::Text* text_accept;
    engine::Button* accept;
    engine::Button* complete;
    engine::Button* get_reward;
};

// Go reacts only for a linked task and shows while it is in progress; claim shows once it is neither in progress
// nor claimed.
void showButtons(const Buttons& row, const ITaskConfig& config, ServerShared::TaskState state);

// Hides every icon, then fills them in order from the reward text's first pieces.
void showRewards(std::span<const engine::Ref<UIThingClickTips>> icons, const std::string& reward, bool show_name);

// Follows a task's link: "type|param", or a type alone. A type that is not a number is a broken row. The link
// type when the link was followed, else 0.
int followLink(int task_id);

}  // namespace taskrow
