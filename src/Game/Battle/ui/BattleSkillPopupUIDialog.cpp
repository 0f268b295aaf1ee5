/*
 * Shows a pop-up with the skill's name and the fighter's figure when one of the player's own
 * fighters uses a marked skill on screen, and holds the battle step meanwhile. ShowSkillNameEffect
 * either runs the callback at once or loads the dialog and passes the callback to _show, which
 * starts a timer. When the timer ends the step goes on, and the dialog hides unless it has been
 * shown again since. The count and the current skill name live in one shared state.
 */
#include "Game/Battle/ui/BattleSkillPopupUIDialog.h"

#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIParticleSystem.h"

namespace {

const Tavrel::ScreenClass<BattleSkillPopupUIDialog> kPopup{BattleSkillPopupUIDialog::PREFAB_PATH};

// Shared by all pop-ups. The count only grows, while the name is cleared when a pop-up hides.
struct PopupState {
    int begun = 0;
    std::string skill_name;
};

PopupState& state() {
    static PopupState s;
    return s;
}

}  // namespace

int BattleSkillPopupUIDialog::shownCount() { return state().begun; }
const std::string& BattleSkillPopupUIDialog::shownSkillName() { return state().skill_name; }

// Returns false when the callback has already run inside this call, and true when it will come
// after kDuration.
bool BattleSkillPopupUIDialog::ShowSkillNameEffect(SkillConfig& row, IEntityBattleUI* widget, BattleCallback callback,
                                                   IBattlePlayControl* control) {
    // The null checks come first, since the later conditions use both pointers.
    const bool shown = control && widget && !widget->isEnemy() && row.show_popup && control->onScreen();
    if (!shown) {
        callback();
        return false;
    }
    auto info = widget->getEntityInfo();
    const std::string figure_name = info ? info->getSpineName() : std::string();
    auto* dialog = Tavrel::UIManager::instance().LoadUI<BattleSkillPopupUIDialog>();
    if (!dialog) {
        // Without its template the pop-up still holds the step for its time.
        ++state().begun;
        Tavrel::Global::Instance()->registerScheduleOnce(kDuration, std::move(callback));
        return true;
    }
    // The sound is tied to the dialog's node, so it can be posted only once the dialog is loaded.
    Tavrel::uiHost().postSound("sk_launch", dialog->node());
    dialog->_show(figure_name, row.name(), std::move(callback));
    return true;
}

void BattleSkillPopupUIDialog::_show(const std::string& figure_name, const std::string& skill_name,
                                     BattleCallback callback) {
    node()->setActive(true);
    // Numbers this showing so that an old timer cannot hide a newer one. Shown at 0 s as 1 and
    // again at 0.4 s as 2, the timer at 1 s finds 2 and leaves the dialog up, and the one at 1.4 s
    // hides it.
    const int mine = ++_idx;
    ++state().begun;
    state().skill_name = skill_name;
    Tavrel::LayerManager::instance().addToLayer(this, Tavrel::LayerType::FLOAT);
    // The step goes on at 1 s even when the pop-up itself is gone by then.
    engine::Ref<BattleSkillPopupUIDialog> self(this);
    // Owned by the dispatcher's node and not by the dialog, so the timer outlasts the dialog. The
    // reference is tested before use for the same reason.
    Tavrel::Global::Instance()->registerScheduleOnce(
        kDuration, {Tavrel::MainThreadDispatcher::node(), [self, mine, callback = std::move(callback)] {
                        // Runs before the number is compared, so if the step it resumes shows this
                        // dialog again, the new number keeps it from being hidden.
                        callback();
                        if (self && self->_idx == mine) self->_hide();
                    }});
    // An earlier pop-up's figure is given back before the new one is made.
    releaseFigure();
    // Without this place in the template, the pop-up shows its texts and no figure.
    if (c_cav_spine) {
        auto* made = Tavrel::SpineManager::getInstance().getSpine(figure_name, c_cav_spine->node(), true,
                                                                  Tavrel::SpineMaterialType::NOMRAL, false);
        _spine_hero = dynamic_cast<SpineHero*>(made);
    }
    if (_spine_hero) {
        _spine_hero->enableClick = false;
        _spine_hero->SetAnimation(Tavrel::CommonGlobalConfig::Instance().SPINE_HERO_ANIMATION_ACTION, {}, kPoseTimeOut);
    }
    if (c_text_shadow) c_text_shadow->setText(skill_name);
    if (c_text_skillname) c_text_skillname->setText(skill_name);
}

// Does nothing when no figure is held, so both _show and _hide can call it freely.
void BattleSkillPopupUIDialog::releaseFigure() {
    if (!_spine_hero) return;
    Tavrel::ISpineHero* held = _spine_hero.get();
    Tavrel::SpineManager::destroySpine(held);
    _spine_hero.reset();
}

void BattleSkillPopupUIDialog::_hide() {
    state().skill_name.clear();
    Tavrel::UIManager::instance().RemoveUI(this);
    releaseFigure();
    Tavrel::LayerManager::instance().addToLayer(this, Tavrel::LayerType::HIDE);
}

void BattleSkillPopupUIDialog::OnShow() {
    BattleSkillPopupUIDialogGen::OnShow();
    // There may be no particle manager, and then there is nothing to register with.
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance())
        particles->registRendererChangeCallBack({this, &BattleSkillPopupUIDialog::_onPSMRendererChange});
}

void BattleSkillPopupUIDialog::OnHide() {
    // Uses the same object and method as OnShow so that the entry can be matched, and removes it
    // before the base class hides.
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance())
        particles->unregistRendererChangeCallBack({this, &BattleSkillPopupUIDialog::_onPSMRendererChange});
    BattleSkillPopupUIDialogGen::OnHide();
}

// Lets battle code ask for the pop-up through a plain function, with the same result and the same
// rule for the callback.
bool showSkillNamePopup(SkillConfig& row, IEntityBattleUI* widget, BattleCallback callback,
                        IBattlePlayControl* control) {
    return BattleSkillPopupUIDialog::ShowSkillNameEffect(row, widget, std::move(callback), control);
}
