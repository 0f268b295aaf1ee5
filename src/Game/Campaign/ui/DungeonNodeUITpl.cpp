/*
 * Draws one stage of the campaign's row and plays the unlock when the player has moved on to it.
 * The campaign scene reuses these nodes, so UpdatePosition() sets label, line, highlight and lock
 * afresh; the lock's final state is left to the completion of ShowUnlockAnimation().
 */
#include "Game/Campaign/ui/DungeonNodeUITpl.h"

#include <string>

#include "Game/Campaign/DungeonManager.h"
#include "framework/core/Global.h"

namespace {

// Switching a node off and on again starts over what runs on activation; setting an already active
// node active would not.
void restart(engine::Node* node) {
    if (!node) return;
    node->setActive(false);
    node->setActive(true);
}

}  // namespace

void DungeonNodeUITpl::UpdatePosition(int map_id, int dungeon_id, bool on, int index_in_map, int map_last_dungeon_id,
                                      bool moved) {
    c_img_line->node()->setActive(dungeon_id != map_last_dungeon_id);
    c_text_name->setText(std::to_string(map_id) + "-" + std::to_string(index_in_map));
    const int reached = DungeonManager::getInstance().cur_max_dungeon_id();
    c_img_on->node()->setActive(on);
    engine::Ref<engine::Node> lock(c_img_lock->node());
    // Stages up to the highest one reached are open: with 5 reached, node 5 loses its lock and
    // node 6 keeps it. During the animation this waits for the completion, so the lock stays
    // visible until the end.
    ShowUnlockAnimation(on && moved, {this, [lock, reached, dungeon_id] {
                                          if (auto* node = lock.get()) node->setActive(reached < dungeon_id);
                                      }});
}

void DungeonNodeUITpl::ShowUnlockAnimation(bool play, engine::Callback<void()> completion) {
    engine::Node* effect = c_qianghua_effect->node();
    if (!play) {
        effect->setActive(false);
        completion();
        return;
    }
    restart(c_img_lock->node());
    Tavrel::Global::Instance()->registerScheduleOnce(kUnlockStep, {this, [this, completion = std::move(completion)] {
                                                                       restart(c_qianghua_effect->node());
                                                                       Tavrel::Global::Instance()->registerScheduleOnce(
                                                                           kUnlockStep, std::move(completion));
                                                                   }});
}

// A node can be hidden in the middle of its effect and later serve another stage, so the effect is
// put out here.
void DungeonNodeUITpl::OnDeactivated() {
    DungeonNodeUITplGen::OnDeactivated();
    if (c_qianghua_effect) c_qianghua_effect->node()->setActive(false);
}
