/*
 * Fills the skill widgets with a skill's icon, texts and lock state, and passes taps back to their
 * owners as skill ids. In the dialogs an id travels from the pop-up parameter to the panel, then
 * to the description row, which looks up the config and fills the icon. Child widgets are attached
 * in OnAwake, so code that reaches a child checks it for null first. The icon, the slot and the
 * panel remember their last fill and apply it again on waking or showing. The lock, empty and
 * delete states have no fields of their own: they are read back from the active flags of the scene
 * nodes.
 */
#include "Game/Hero/widgets/SkillWidgets.h"

#include "Game/Battle/SkillConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/Heroes.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<SkillUIDialog> kSkillDialog{"Skill/SkillUIDialog"};
// Both dialog classes are bound to the same screen path, so a change to that layout affects the
// hero screen's dialog and the view dialog alike.
const Tavrel::ScreenClass<SkillViewUIDialog> kSkillViewDialog{"Skill/SkillUIDialog"};
constexpr int32_t kGodStarOffset = 5;
constexpr int32_t kStarsPerRow = 6;

using WidgetRefs::setText;

// The first main-hero awake row, in table order, whose slots hold the skill.
const MainHeroAwakeConfig* firstRowOpening(int32_t skill_id) {
    // Null means that no awake row opens the skill, and callers must check for it. The pointer is
    // borrowed from the config table; callers use it within one call and don't keep it.
    for (const auto& [key, row] : MainHeroAwakeConfig::ConfigMap())
        if (row->checkSkillOpen(skill_id)) return row.get();
    return nullptr;
}
}  // namespace

void IconSkill::OnAwake() {
    IconSkillUITplGen::OnAwake();
    apply();
}

// Stores the values before applying them, because apply() reads the fields and runs again from
// OnAwake.
void IconSkill::setInfo(const std::string& icon, int32_t frame_id) {
    _icon_name = icon;
    _frame_id = frame_id;
    apply();
}

void IconSkill::apply() {
    WidgetRefs::show(c_button_action, _button_active);
    // The frame id starts at -1, so until setInfo has run only the button's visibility is applied
    // and no picture is requested.
    if (_frame_id < 0) return;
    if (c_image_icon) c_image_icon->setSprite(Utils::loadSprite(kIconFolder + _icon_name, ownerKey()));
    // At most one frame matches: frame id 1 shows the UR frame and hides the other two, and an id
    // above 2 hides all three.
    WidgetRefs::show(c_image_frame_default, _frame_id == static_cast<int32_t>(SkillShowFrame::DEFAULT));
    WidgetRefs::show(c_image_frame_ur, _frame_id == static_cast<int32_t>(SkillShowFrame::UR_FRAME));
    WidgetRefs::show(c_image_frame_ur_plus, _frame_id == static_cast<int32_t>(SkillShowFrame::UR_PLUS_FRAME));
}

void IconSkill::setButtonActive(bool active) {
    // The flag is kept as well as shown because apply() sets the button again on every setInfo;
    // without the field a refill would undo this call.
    _button_active = active;
    WidgetRefs::show(c_button_action, active);
}

void IconSkill::_OnClickButton_action() {
    IconSkillUITplGen::_OnClickButton_action();
    if (func_click) func_click();
}

void ToggleSkillAssistantUITpl::OnAwake() {
    ToggleSkillAssistantUITplGen::OnAwake();
    _icon = attach<IconSkill>(c_iconskilluitpl);
    if (_icon) _icon->setButtonActive(false);
    if (c_text_level) c_text_level->setColor(*engine::Color::parse(Tavrel::ColorUtil::RED));
    // A fill made before waking found _icon null and skipped the picture, so the whole fill is
    // repeated now that the icon is attached. This hands _caption to a function that assigns it to
    // itself, which leaves the string unchanged.
    if (_row) _setInfo(*_row, _locked, _red_dot, _caption);
}

void ToggleSkillAssistantUITpl::OnHide() {
    WidgetRefs::show(c_image_lock, false);
    // With id 0 the slot ignores taps, so it has to be filled again before it can report a skill.
    _skill_id = 0;
    ToggleSkillAssistantUITplGen::OnHide();
}

void ToggleSkillAssistantUITpl::setInfoMain(SkillConfig& row, bool locked, bool red_dot,
                                            const std::string& quality_level_name) {
    // A locked slot shows the fixed not-open text and leaves quality_level_name unused; an open
    // one names the level.
    const std::string caption = locked ? Lang::format("TASK_BUTTON_NOT_OPENING")
                                       : Lang::format("SKILL_MAIN_OPEN_QUALITY_LEVEL", quality_level_name);
    _setInfo(row, locked, red_dot, caption);
}

void ToggleSkillAssistantUITpl::setInfoAssistant(SkillConfig& row, bool locked, bool red_dot, int32_t open_awake) {
    _setInfo(row, locked, red_dot, Lang::format("SKILL_ASSISTANT_OPEN_LEVEL", open_awake));
}

void ToggleSkillAssistantUITpl::_setInfo(SkillConfig& row, bool locked, bool red_dot, const std::string& caption) {
    // Only the address of the row is kept, so the row must outlive the slot's use of it: OnAwake
    // may read it again later.
    _row = &row;
    _locked = locked;
    _red_dot = red_dot;
    _caption = caption;
    _skill_id = row.sid;
    if (_icon) _icon->setInfo(row.icon, row.frame_id);
    if (c_text_name) {
        c_text_name->node()->setActive(!locked);
        c_text_name->setText(Tavrel::StringUtil::LimitLength(row.name()));
    }
    WidgetRefs::show(c_image_lock, locked);
    setText(c_text_level, caption);
    if (row.type == static_cast<int32_t>(ServerShared::SkillType::PASSIVE)) {
        if (c_text_level) c_text_level->setFontSize(kPassiveCaptionSize);
        if (c_text_name) c_text_name->setFontSize(kPassiveNameSize);
    }
    WidgetRefs::show(c_image_red_point, red_dot);
}

// Takes off the selection mark alone; the skill id and the rest of the fill stay. Switching the
// toggle off doesn't remove the mark, so the owner calls this when the choice moves on.
void ToggleSkillAssistantUITpl::clear() { WidgetRefs::show(c_image_select, false); }

std::string ToggleSkillAssistantUITpl::caption() const { return c_text_level ? c_text_level->text() : std::string(); }

// Reads the lock image's own active flag, so hiding a parent node doesn't change the answer, while
// OnHide makes it false.
bool ToggleSkillAssistantUITpl::locked() const { return c_image_lock && c_image_lock->node()->activeSelf(); }

void ToggleSkillAssistantUITpl::_OnClickToggle_skill(bool on) {
    // An empty slot takes no taps at all, not even the click sound.
    if (_skill_id == 0) return;
    ToggleSkillAssistantUITplGen::_OnClickToggle_skill(on);
    if (!on) return;
    // The mark is set before the callback, so the owner already sees this slot as chosen. The red
    // dot goes off after it and ends hidden even if the callback refilled the slot. A locked slot
    // reports its id too.
    WidgetRefs::show(c_image_select, true);
    if (func_click) func_click(_skill_id);
    WidgetRefs::show(c_image_red_point, false);
}

void ItemSkillInfoUITpl::OnAwake() {
    ItemSkillInfoUITplGen::OnAwake();
    icon = attach<IconSkill>(c_iconskilluitpl);
}

int32_t ItemSkillInfoUITpl::starNumber(int32_t hero_star) {
    // Stars below 6 stay as they are and higher ones drop by 5: 5 gives 5, 6 gives 1 and 10 gives
    // 5.
    return hero_star < kStarsPerRow ? hero_star : hero_star - kGodStarOffset;
}

void ItemSkillInfoUITpl::setSkillId(int32_t skill_id, bool isawake, bool) {
    engine::Ptr<SkillConfig> row = SkillConfig::Get(skill_id);
    // An id without a config row blanks the four texts and returns before skillid is stored or a
    // refresh is scheduled.
    if (!row) {
        setText(c_text_mp_cost, "");
        setText(c_text_skill_name, "");
        setText(c_text_skill_content1, "");
        setText(c_text_skill_content2, "");
        return;
    }
    setText(c_text_mp_cost, std::to_string(row->mp_cost));
    setText(c_text_skill_name, row->name());
    setText(c_text_skill_content2, row->info());
    WidgetRefs::show(c_text_skill_content1, false);
    if (icon) icon->setInfo(row->icon, row->frame_id);
    // Must be set before Shownext(), which takes the skill from this field and not from a
    // parameter.
    skillid = skill_id;
    WidgetRefs::show(c_m_next, false);
    if (isawake) return;
    WidgetRefs::show(c_m_next, true);
    Shownext();
    Tavrel::Global::Instance()->registerScheduleOnce(kRefreshDelay, {this, &ItemSkillInfoUITpl::refresh});
}

void ItemSkillInfoUITpl::Shownext() {
    HeroRef shown = Heroes::shownHero();
    if (!shown || !shown->is_main_hero) {
        WidgetRefs::show(c_m_next, false);
        return;
    }
    // Shown again here because Shownext() can be called on its own, after an earlier call hid the
    // group.
    WidgetRefs::show(c_m_next, true);
    engine::Ptr<MainHeroAwakeConfig> current = MainHeroAwakeConfig::Get(shown->awake_info->awake());
    // The unlock line appears when the row for the hero's present awake count is missing or
    // doesn't hold the skill.
    if (!current || !current->checkSkillOpen(skillid)) {
        WidgetRefs::show(c_text_skill_content1, true);
        if (const MainHeroAwakeConfig* opening = firstRowOpening(skillid))
            setText(c_text_skill_content1,
                    Lang::format("HERO_SKILL_UNLOCK",
                                 ServerShared::HeroQualityLevelExtensions::parseQualityLevel(opening->quality_level),
                                 starNumber(opening->hero_star)));
    }
    // The next level of a skill is the id one higher: for skill 1001 it is 1002. The preview needs
    // both an awake row that opens that id and its config, otherwise the group is hidden. If the
    // opening row has hero_star 7, the upgrade line names its quality level and star 2.
    const MainHeroAwakeConfig* next_row = firstRowOpening(skillid + 1);
    engine::Ptr<SkillConfig> next = SkillConfig::Get(skillid + 1);
    if (!next_row || !next) {
        WidgetRefs::show(c_m_next, false);
        return;
    }
    setText(c_next_skill_content2, next->info());
    setText(c_next_skill_content1,
            Lang::format("HERO_SKILL_UPGRADE",
                         ServerShared::HeroQualityLevelExtensions::parseQualityLevel(next_row->quality_level),
                         starNumber(next_row->hero_star)));
}

// Runs once, kRefreshDelay after a fill. The row ends switched on, whatever its state was before.
void ItemSkillInfoUITpl::refresh() {
    node()->setActive(false);
    node()->setActive(true);
}

void PanelSkillInfoUITpl::OnAwake() {
    PanelSkillInfoUITplGen::OnAwake();
    _skill_info_now = attach<ItemSkillInfoUITpl>(c_itemskillinfouitplnow);
}

void PanelSkillInfoUITpl::OnShow() {
    PanelSkillInfoUITplGen::OnShow();
    refill();
}

void PanelSkillInfoUITpl::setSkillId(int32_t id) {
    // The id is kept even when the row isn't attached yet; OnShow then fills it. An id of 0 or
    // less fills nothing.
    skill_id = id;
    refill();
}

void PanelSkillInfoUITpl::refill() {
    if (skill_id > 0 && _skill_info_now) _skill_info_now->setSkillId(skill_id, false, true);
}

void SkillUIDialog::Open(int32_t skill_id) {
    Tavrel::PopUpManager::instance().AddPopUp<SkillUIDialog>({.param = skill_id});
}

void SkillViewUIDialog::Open(int32_t skill_id) {
    Tavrel::PopUpManager::instance().AddPopUp<SkillViewUIDialog>(
        {.param = skill_id, .show_mask = false, .click_mask_close = false});
}

void SkillUIDialog::OnAwake() {
    SkillUIDialogGen::OnAwake();
    _panel_skill_info = attach<PanelSkillInfoUITpl>(c_panelskillinfouitpl);
}

void SkillUIDialog::OnShowDialog(const engine::Any& param) {
    SkillUIDialogGen::OnShowDialog(param);
    // OnHide detaches under the same condition and with the same callback, so followsShownHero()
    // must give the same answer in both places.
    if (followsShownHero())
        Observer::getInstance().attach(ObserverCode::HERO_SHOW_CHANGE, {this, &SkillUIDialog::_updateHeroShow}, false);
    ShowInfoPanel();
    // Open must pass the id as int32_t: a missing parameter reads as 0, which onSkillClick
    // ignores, leaving the panel with its previous skill.
    onSkillClick(param.getOr<int32_t>(0));
}

void SkillUIDialog::OnHide() {
    SkillUIDialogGen::OnHide();
    if (followsShownHero())
        Observer::getInstance().detach(ObserverCode::HERO_SHOW_CHANGE, {this, &SkillUIDialog::_updateHeroShow});
}

void SkillUIDialog::onSkillClick(int32_t skill_id) {
    if (skill_id > 0 && _panel_skill_info) _panel_skill_info->setSkillId(skill_id);
}

void SkillUIDialog::ShowInfoPanel() {
    if (_panel_skill_info) _panel_skill_info->node()->setActive(true);
}

void SkillUIDialog::_updateHeroShow(const engine::Any&) { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void SkillUIDialog::_OnClickButton_close() {
    // The close button sounds like closing, not like a click.
    Tavrel::uiHost().postSound("btn_close", node());
    onBtnCloseClick();
}

void SkillViewUIDialog::OnHide() {
    SkillUIDialog::OnHide();
    destroyEffect();
}

void SkillViewUIDialog::destroyEffect() {
    // The reference is dropped even when the effect manager is already gone, so hasToggleEffect()
    // is false after this call.
    if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && _button_effect)
        effects->Despawn(_button_effect.get());
    _button_effect.reset();
}

void SkillViewUIDialog::PlayToggleEffect(engine::Node* toggle) {
    destroyEffect();
    if (auto* effects = Tavrel::UIEffectManager::Instance())
        _button_effect = effects->Play(kToggleEffect, toggle, true, false, 0, kToggleEffectLife);
}

void ItemSkillContinerMainUITpl::OnAwake() {
    ItemSkillContinerMainUITplGen::OnAwake();
    // The row wakes inside the shown info group; then the container starts with no group shown.
    _skill_info_now = attach<ItemSkillInfoUITpl>(c_itemskillinfouitpl);
    // The value-initialised state is 0, which is none of the enumerators 1 to 3, so all three
    // groups are hidden.
    setState(SkillContinerState{});
}

void ItemSkillContinerMainUITpl::OnShow() {
    ItemSkillContinerMainUITplGen::OnShow();
    if (_skill_info_now && _skill_info_now->iconWidget()) _skill_info_now->iconWidget()->setButtonActive(false);
}

void ItemSkillContinerMainUITpl::setPosition(int32_t position) { WidgetRefs::show(c_image_buttonbg, position > 1); }

void ItemSkillContinerMainUITpl::setState(SkillContinerState state) {
    WidgetRefs::show(c_sceneobject_info, state == SkillContinerState::HAVE_SKILL);
    WidgetRefs::show(c_sceneobject_empty, state == SkillContinerState::EMPTY);
    WidgetRefs::show(c_sceneobject_lock, state == SkillContinerState::LOCK);
    // Must come last, since it reads whether the info group has just been shown.
    updateDelete();
}

// Fills the description row but doesn't switch groups; the owner calls setState(HAVE_SKILL) to
// make it visible.
void ItemSkillContinerMainUITpl::setSkillId(int32_t id) {
    skill_id = id;
    if (_skill_info_now) _skill_info_now->setSkillId(id, false, false);
}

void ItemSkillContinerMainUITpl::setOpenLevel(int32_t level) {
    open_level = level;
    std::string text = Lang::get("SKILL_CONTINER_LOCK");
    static constexpr std::string_view kLevel = "{level}";
    // Replaces the first placeholder only: with level 30, "{level}" becomes "30". A text without
    // the placeholder is shown unchanged.
    if (auto at = text.find(kLevel); at != std::string::npos) text.replace(at, kLevel.size(), std::to_string(level));
    setText(c_text_lock, text);
}

bool ItemSkillContinerMainUITpl::isOn() const { return c_toggle_continer && c_toggle_continer->isOn(); }

void ItemSkillContinerMainUITpl::isOn(bool on) {
    if (c_toggle_continer) Tavrel::EngineUIEx::isOnNoEvent(c_toggle_continer.get(), on);
    // No change event fires here, so _OnClickToggle_continer won't run and the delete button has
    // to be updated by hand.
    updateDelete();
}

bool ItemSkillContinerMainUITpl::isLock() const {
    return c_sceneobject_lock && c_sceneobject_lock->node()->activeSelf();
}

bool ItemSkillContinerMainUITpl::isEmpty() const {
    return c_sceneobject_empty && c_sceneobject_empty->node()->activeSelf();
}

void ItemSkillContinerMainUITpl::updateDelete() {
    // Delete needs both a selected container and a held skill; a selected empty or locked one
    // doesn't offer it.
    const bool info = c_sceneobject_info && c_sceneobject_info->node()->activeSelf();
    WidgetRefs::show(c_sceneobject_delete, isOn() && info);
}

void ItemSkillContinerMainUITpl::_OnClickToggle_continer(bool on) {
    if (on) postSound("btn_choose");
    updateDelete();
}

void ItemSkillContinerMainUITpl::_OnClickButton_move_up() {
    postSound("btn_up");
    // Only reports the skill id; reordering the containers is left to the listener.
    if (click_func) click_func(skill_id);
}

void FragmentSummonSkillUITpl::SetInfo(SkillConfig& skill) {
    // Here the icon is a plain image, filled directly and without frames. An empty icon name or a
    // failed load keeps the picture it already has.
    if (c_iconskilluitpl && !skill.icon.empty())
        if (auto sprite = Utils::loadSprite(IconSkill::kIconFolder + skill.icon, ownerKey()))
            c_iconskilluitpl->setSprite(sprite);
    if (c_text_skill_name) c_text_skill_name->setText(skill.name());
    if (c_text_skill_desc) c_text_skill_desc->setText(skill.info());
}
