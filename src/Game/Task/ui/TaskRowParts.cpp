/*
 * Draws the shared parts of a task view from its table row and follows a task's link. startShowing
 * comes first: the row it returns feeds showButtons, and that row's reward text feeds showRewards.
 * followLink needs just the stored id and looks the row up again, so a click depends on nothing
 * kept from drawing.
 */
#include "Game/Task/ui/TaskRowParts.h"

#include <charconv>

#include "Game/Common/LinkUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Task/TaskProxy.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/TextSplit.h"
#include "framework/net/LogService.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/text/Lang.h"

namespace taskrow {

using ServerShared::TaskState;

std::vector<std::string> split(const std::string& text, char by) {
    if (text.empty()) return {};
    return Tavrel::splitText(text, by);
}

TaskConfigPtr startShowing(const TaskInfo* task, engine::Button* accept, int& task_id) {
    // Comes before the lookup, so the button stays dead when there is no task or no table row.
    if (accept) accept->setInteractable(false);
    auto config = task ? TaskConfigManager::getInstance().getConfig(task->cfg_id) : nullptr;
    task_id = config ? task->cfg_id : 0;
    return config;
}

void showButtons(const Buttons& row, const ITaskConfig& config, TaskState state) {
    bool linked = !config.link.empty();
    if (row.text_accept) row.text_accept->setText(Lang::get(linked ? "TASK_BUTTON_GO" : "TASK_BUTTON_IN_PROGRESS"));
    if (row.accept) {
        row.accept->setInteractable(linked);
        row.accept->node()->setActive(state == TaskState::ACCEPT);
    }
    if (row.get_reward) row.get_reward->node()->setActive(state == TaskState::GET_REWARD);
    if (row.complete) row.complete->node()->setActive(state != TaskState::ACCEPT && state != TaskState::GET_REWARD);
}

void showRewards(std::span<const engine::Ref<UIThingClickTips>> icons, const std::string& reward, bool show_name) {
    // The icons may still show an earlier task with more rewards; without this pass the extra ones
    // would stay on screen.
    for (const auto& icon : icons)
        if (icon) icon->node()->setActive(false);
    auto items = split(reward, '|');
    for (std::size_t i = 0; i < items.size() && i < icons.size(); ++i) {
        UIThingClickTips* icon = icons[i].get();
        ThingPtr thing = ThingFactory::create(items[i]);
        // The index still moves on, so if the second of three pieces makes no thing, icons 0 and 2
        // show and icon 1 stays hidden.
        if (!icon || !thing) continue;
        icon->node()->setActive(true);
        icon->showThing(thing, false, show_name, false, false, true);
    }
}

int followLink(int task_id) {
    auto config = TaskConfigManager::getInstance().getConfig(task_id);
    if (!config || config->link.empty()) return 0;
    auto fields = split(config->link, '|');
    int type = 0;
    const std::string& first = fields[0];
    auto [end, err] = std::from_chars(first.data(), first.data() + first.size(), type);
    // The whole piece must be a number: "12" passes, while "12x" stops at the x and an empty piece
    // gives an error, so both are refused.
    if (err != std::errc() || end != first.data() + first.size()) {
        engine::log::error("task {} has a link that does not start with a link type: {}", task_id, config->link);
        return 0;
    }
    // Pieces after the second are ignored: "5|20|7" starts type 5 with "20".
    LinkUtils::linkStart(type, fields.size() > 1 ? fields[1] : std::string());
    return type;
}

}  // namespace taskrow
