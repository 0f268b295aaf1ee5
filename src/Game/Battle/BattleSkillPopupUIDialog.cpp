/*
 * Decides whether a skill's name is shown, and runs the caller's continuation at once or after
 * kDuration. All battles share one PopupState; its counter tells a timer whether its own pop-up is
 * still the newest.
 */
#include "Game/Battle/BattleSkillPopupUIDialog.h"

#include "Game/Battle/BattleRenderLayer.h"
#include "framework/core/Global.h"
#include "framework/ui/UIHost.h"

namespace {

struct PopupState {
    int idx = 0;
    std::string skill_name;
    std::string figure_name;
};

PopupState& state() {
    static PopupState s;
    return s;
}

void hide() {
    state().skill_name.clear();
    state().figure_name.clear();
}

// Hides the shown pop-up when another battle or scene takes the particle layer.
class PopupLayerWatch : public engine::Object {
  public:
    static PopupLayerWatch& instance() {
        static PopupLayerWatch watch;
        return watch;
    }
    void arm() { BattleRenderLayer::registRendererChangeCallBack({this, &PopupLayerWatch::onChange}); }

  private:
    void onChange() { hide(); }
};

}  // namespace

int BattleSkillPopupUIDialog::shownCount() { return state().idx; }
const std::string& BattleSkillPopupUIDialog::shownSkillName() { return state().skill_name; }

bool BattleSkillPopupUIDialog::ShowSkillNameEffect(SkillConfig& row, IEntityBattleUI* widget, BattleCallback callback,
                                                   IBattlePlayControl* control) {
    const bool shown = control && widget && !widget->isEnemy() && row.show_popup &&
                       BattleRenderLayer::current() == control->getSkillLayer();
    if (!shown) {
        callback();
        return false;
    }
    // Arming again for each pop-up is harmless, because an equal callback is not added to the
    // listener list twice.
    PopupLayerWatch::instance().arm();
    Tavrel::uiHost().postSound("sk_launch", widget->transform());
    const int mine = ++state().idx;
    state().skill_name = row.name();
    auto info = widget->getEntityInfo();
    state().figure_name = info ? info->getSpineName() : std::string();
    Tavrel::Global::Instance()->registerScheduleOnce(
        kDuration, BattleCallback{Tavrel::MainThreadDispatcher::node(), [mine, callback = std::move(callback)] {
                                      callback();
                                      if (state().idx == mine) hide();
                                  }});
    return true;
}
