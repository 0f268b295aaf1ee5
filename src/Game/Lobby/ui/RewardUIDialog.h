#pragma once
// The shared pop-up of items just received: twenty icons to a page, the close button pages on and closes after
// the last page. Sets that arrive while it is open wait and follow, the newest first; each set's close callback
// runs when the dialog hides after showing it.
//
//   RewardUIDialog::showRewards(things, true, "", {}, false, -1);

#include <string>
#include <vector>

#include "Game/Item/Thing.h"
#include "RewardUIDialogGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace Tavrel {
class EffectController;
}

class RewardUIDialog : public UICodeGenerate::RewardUIDialogGen {
  public:
    static constexpr int SHOW_COUNT_MAX = 20;
    struct RewardModel {
        std::vector<ThingPtr> things;
        bool show_name = true;
        std::string title;
        engine::Callback<void()> close_callback;
    };

    static void showRewards(const std::vector<ThingPtr>& things, bool show_name, const std::string& title,
                            engine::Callback<void()> close_callback, bool show_double_bonues, int max_bonus_index);

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void onBtnCloseClick() override;
    int shownCount() const { return _shown; }
    int highlightCount() const { return static_cast<int>(_lst_effect.size()); }
    std::size_t waitingCount() const { return _lst_thing_wait.size(); }

  private:
    void _SetThingArray(const std::vector<ThingPtr>* things, bool show_name, const std::string& title,
                        engine::Callback<void()> close_callback, int max_bonus_index = -1);
    void _showThings(const std::vector<ThingPtr>& page, int max_bonus_index = -1);
    std::vector<ThingPtr> _nextWaitingPage();
    void _returnIcons();

    std::vector<ThingPtr> _lst_thing_wait;
    std::vector<RewardModel> _lst_reward_models;
    bool _show_name = true;
    bool _show_double_bonues = false;
    engine::Callback<void()> _close_callback;
    std::vector<engine::Ref<Tavrel::EffectController>> _lst_effect;
    int _shown = 0;
};
