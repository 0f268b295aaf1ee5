/*
 * Shows a hero that belongs to another player. Open stores the owner's data on the loaded dialog
 * and then pushes it with the reply; OnShowDialog copies the reply, builds the hero record, draws
 * the figure and header, opens the armor tab and last asks for the attributes. All tabs draw on
 * the same reply, owner info and record, and _showPanel refills a panel each time it is chosen.
 * The skill panel is filled directly, the other four through HeroPageTabs by tab id.
 */
#include "Game/Hero/ui/HeroInfoUIDialog.h"

#include "Game/Battle/SpineHero.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroVoice.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Hero/ui/HeroAttributeUIDialog.h"
#include "Game/Hero/ui/SkillPanels.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Hero/widgets/SkillWidgets.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AudioManager.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<HeroInfoUIDialog> kDialog{"Hero/HeroInfoUIDialog"};
constexpr const char* kJobIconPrefix = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";
constexpr const char* kJobBgPrefix = "Assets/Textures/UIResources/Common/~pictures/HeroBg@/img_job_bg_";
constexpr float kFigureScale = 1.2f;

// Gives null when the layout lacks the panel; the hiding and showing code skips such a tab.
template <class B>
Tavrel::UITemplate* tabPanel(int tab, const engine::Ref<B>& root) {
    return root ? HeroPageTabs::bindView(tab, root->node()) : nullptr;
}

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

// The level passed in is that of the hero's owner, not of the player who is looking.
bool levelReached(ServerShared::LevelOpenID id, int32_t level) {
    return Utils::CheckLevelOpen(static_cast<int32_t>(id), level);
}
}  // namespace

// Open takes references, so a part absent from the request is replaced by an empty default
// message.
static const Tavrel::ScreenEntry<OtherHeroInfoScreen> kOtherHeroInfoScreenEntry{[](const OtherHeroInfoScreen& s) {
    HeroInfoUIDialog::Open(s.reply ? *s.reply : ProtoMessage::MsgOtherUserHeroInfoResult::default_instance(),
                           s.owner ? *s.owner : ProtoMessage::MsgCoreUserInfo::default_instance());
}};

void HeroInfoUIDialog::Open(const ProtoMessage::MsgOtherUserHeroInfoResult& reply,
                            const ProtoMessage::MsgCoreUserInfo& owner) {
    // The owner's data must be in place before the popup shows, because OnShowDialog uses the
    // owner's uid, name and level. This relies on AddPopUp showing the same instance that LoadUI
    // returned.
    if (auto* dialog = Tavrel::UIManager::instance().LoadUI<HeroInfoUIDialog>()) {
        dialog->SetUserInfo(owner);
        dialog->SetUserSpecialArmorInfo(reply.special_armor_infos());
    }
    Tavrel::PopUpManager::instance().AddPopUp<HeroInfoUIDialog>({.param = reply});
}

void HeroInfoUIDialog::OnAwake() {
    HeroInfoUIDialogGen::OnAwake();
    _panel_armor = tabPanel(HeroConst::TAB_ARMOR, c_panelarmorviewuitpl);
    // Attached with its concrete type, unlike the other panels, because _showPanel calls
    // UpdateSkillInfo on it.
    _panel_skill = attach<PanelSkillViewUITpl>(c_panelskillviewuitpl);
    _panel_train = tabPanel(HeroConst::TAB_TRAIN, c_paneltrainviewuitpl);
    _panel_gem = tabPanel(HeroConst::TAB_GEM, c_panelgemviewuitpl);
    _panel_special_armor = tabPanel(HeroConst::TAB_SPECIAL_ARMOR, c_panelspecialarmorviewuitpl);
    // The order is the quality scale: level 1 is the first entry and level 9 the last, and
    // _showHero indexes it with the level minus one.
    _dic_quality_level = {c_image_n,   c_image_r,        c_image_r_plus, c_image_sr,     c_image_sr_plus,
                          c_image_ssr, c_image_ssr_plus, c_image_ur,     c_image_ur_plus};
    // Kept in star order, since _showHero lights the stars from the first one up.
    _lst_star_image = {c_image_star1, c_image_star2, c_image_star3, c_image_star4, c_image_star5};
}

// Hides the tabs whose function the owner's level has not opened. The armor and skill tabs have no
// such condition, so the default tab is not affected.
void HeroInfoUIDialog::SetUserInfo(const ProtoMessage::MsgCoreUserInfo& user_info) {
    _user_info = user_info;
    const int32_t level = user_info.level();
    setShown(c_toggle_tab_gem, levelReached(ServerShared::LevelOpenID::GEM, level));
    setShown(c_toggle_tab_train, levelReached(ServerShared::LevelOpenID::HERO_TRAIN, level));
    setShown(c_toggle_tab_special_armor, levelReached(ServerShared::LevelOpenID::HERO_SPECIAL_ARMOR, level));
}

void HeroInfoUIDialog::SetUserSpecialArmorInfo(
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgSpecialArmor>& armors) {
    _special_armor_count = armors.size();
}

void HeroInfoUIDialog::ShowAttribute() {
    if (_hero_info) HeroAttributeUIDialog::Open({_hero_info, false});
}

void HeroInfoUIDialog::OnShowDialog(const engine::Any& param) {
    HeroInfoUIDialogGen::OnShowDialog(param);
    const auto* reply = param.tryGet<ProtoMessage::MsgOtherUserHeroInfoResult>();
    // The reply is copied into the dialog because later tab switches fill their panels from it,
    // long after this call has returned.
    _msg = reply ? *reply : ProtoMessage::MsgOtherUserHeroInfoResult();
    // Without a reply there is no hero to show.
    _hero_info = reply ? Heroes::record(_msg.hero_info()) : HeroRef();
    // The record must be set before this and the next call, as both the header and the panels read
    // it.
    _showHero();
    _showPanel(_panel_armor.get());
    // Set silently: a notification would run the tab handler, which plays the switch sound and
    // fills the armor panel a second time.
    if (c_toggle_tab_armor) c_toggle_tab_armor->setIsOnWithoutNotify(true);
    // The view change button may have left these two hidden at the last closing, so each showing
    // starts with both visible.
    setShown(c_sceneobject_hero_info, true);
    setShown(c_sceneobject_heroinfo, true);
    // The record's own value shows until the attribute answer comes, never the previous hero's.
    if (c_text_fight_value) c_text_fight_value->setText(std::to_string(_hero_info ? _hero_info->fight_value : 0));
    // Sent after the record is in place, since _updateAttribute compares the answer with it.
    // Without a hero there is nothing to ask for.
    if (_hero_info)
        HeroCommand::requestOtherHeroAttribute(_user_info.uid(), _hero_info->hid,
                                               {this, &HeroInfoUIDialog::_updateAttribute});
}

void HeroInfoUIDialog::_updateAttribute(const ProtoMessage::MsgHeroAttributeResult& msg) {
    // A late answer, for a hero no longer shown or for one shown before it, changes nothing.
    if (!_hero_info || !Tavrel::PopUpManager::instance().IsShow(this)) return;
    // An answer that names no hero is taken as meant for the shown one; only a different,
    // non-empty hid is dropped.
    if (!msg.hid().empty() && msg.hid() != _hero_info->hid) return;
    // The values are unpacked into the record itself, so an attribute dialog opened from here
    // afterwards is given the updated record.
    _hero_info->unpackAttributeInfo(msg.attr_all(), false, false);
    if (c_text_fight_value) c_text_fight_value->setText(std::to_string(_hero_info->fight_value));
}

// A main hero goes by its owner's name, with the raise level added from 1 on: a raise level of 3
// gives the name followed by " +3", 0 gives the name alone. Other heroes use their own display
// name.
std::string HeroInfoUIDialog::_getHeroName() const {
    if (!_hero_info) return {};
    if (!_hero_info->is_main_hero) return _hero_info->getNameShow();
    const int32_t raise = _hero_info->awake_info->raise_level();
    return raise >= 1 ? _user_info.name() + " +" + std::to_string(raise) : _user_info.name();
}

void HeroInfoUIDialog::_showHero() {
    if (!_hero_info) return;
    HeroInfo& hero = *_hero_info;
    // The old figure is released before the new one is requested, so the dialog holds one figure
    // at a time.
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    if (c_sceneobject_hero_skin)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(SpineHeroUtil::GetSpineNameBySkinCid(hero.skin_cid),
                                                                   c_sceneobject_hero_skin->node());
    // Touch handling, scale and the click voice exist only on SpineHero; a figure of another type
    // is shown without them.
    if (auto* figure = dynamic_cast<SpineHero*>(_spine_hero)) {
        figure->SetUseMultiTouch(true);
        figure->setScale(kFigureScale);
        figure->SetClickHeroCallback({this, [this](SpineHero*) { _playVoice(); }});
    }
    _playVoice();
    if (c_text_hero_name) c_text_hero_name->setText(_getHeroName());
    // A hero that no row of the hero table names has no job: no icon, rather than a picture of job 0.
    if (c_image_job)
        c_image_job->setSprite(hero.hero_config
                                   ? Utils::loadSprite(kJobIconPrefix + std::to_string(hero.job) + ".png", ownerKey())
                                   : nullptr);
    // Without awake data a hero has one star. For a main hero the awake value is only a key into
    // MainHeroAwakeConfig, whose row gives the stars; if that row is missing, the awake value
    // itself is used.
    int32_t stars = hero.awake_info ? hero.awake_info->awake() : 1;
    if (hero.is_main_hero && hero.awake_info)
        if (engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(hero.awake_info->awake()))
            stars = row->hero_star;
    // God awakening recolours stars from the left and adds none. With 4 stars and a god value of
    // 2, the first two use the coloured picture, the next two the red one, and the fifth is
    // hidden.
    const int32_t god = hero.awake_info ? hero.awake_info->god_awake() : 0;
    for (int i = 0; i < kStars; ++i) {
        const auto& star = _lst_star_image[static_cast<std::size_t>(i)];
        if (!star) continue;
        star->node()->setActive(i < stars);
        star->setSprite(
            Utils::loadSprite(i < god ? IconHero02UITpl::kStarColour : IconHero02UITpl::kStarRed, ownerKey()));
    }
    // The dialog is reused for different heroes, so the mark of the previous one has to go first.
    for (const auto& mark : _dic_quality_level) setShown(mark, false);
    // An advanced hero takes its level from GodHeroConfig instead; if that table has no row for
    // it, its normal level stays.
    int32_t quality = hero.quality_level();
    if (hero.if_advance)
        if (engine::Ptr<GodHeroConfig> row = GodHeroConfig::Get(hero.cid)) quality = row->quality_level;
    // A quality level without a mark shows none.
    if (quality >= 1 && quality <= kQualityMarks)
        setShown(_dic_quality_level[static_cast<std::size_t>(quality - 1)], true);
    _updateBG();
}

// A voice line of the shown hero's skin; playing it stops the other sounds.
void HeroInfoUIDialog::_playVoice() {
    if (!_hero_info) return;
    const std::string clip = Utils::GetSpineSoundName(Heroes::wornSkin(*_hero_info));
    // A skin without a sound stays silent and leaves the sounds already playing alone.
    if (clip.empty()) return;
    if (auto* audio = Tavrel::AudioManager::Instance()) audio->PlaySound(clip);
}

void HeroInfoUIDialog::_updateBG() {
    // The order of the conditions matters: SetBg runs only when there is a hero row, a path and a
    // node to hold the background. Its result then picks one of the two backdrops, so a failed
    // load falls back to the still picture.
    const bool animated =
        _hero_info && _hero_info->hero_config && !_hero_info->hero_config->bg_path.empty() && c_bg_cav &&
        Tavrel::DynamicBackgroundManager::SetBg(_hero_info->hero_config->bg_path, c_bg_cav->node(), true, nullptr);
    setShown(c_dungeon_map, animated);
    setShown(c_image_bg, !animated);
    // Without a hero row the plain backdrop stays, as the job of such a hero is unknown.
    if (!animated && c_image_bg && _hero_info)
        c_image_bg->setSprite(
            _hero_info->hero_config
                ? Utils::loadSprite(kJobBgPrefix + std::to_string(_hero_info->job) + ".jpg", ownerKey())
                : nullptr);
}

void HeroInfoUIDialog::_hideAllPanels() {
    for (Tavrel::UITemplate* panel : std::initializer_list<Tavrel::UITemplate*>{
             _panel_armor.get(), _panel_skill.get(), _panel_train.get(), _panel_gem.get(), _panel_special_armor.get()})
        if (panel) panel->node()->setActive(false);
}

// The only way panels are switched: hiding all of them first keeps at most one visible. A null
// panel leaves the area empty.
void HeroInfoUIDialog::_showPanel(Tavrel::UITemplate* panel) {
    _hideAllPanels();
    _tab_show = panel;
    if (!panel) return;
    panel->node()->setActive(true);
    if (panel == _panel_skill.get()) return _panel_skill->UpdateSkillInfo(_hero_info, _user_info.level());
    // fillView needs a tab id while the callers pass a panel, so the panel is matched by pointer
    // to find its id. A new tab needs an entry here as well as in _hideAllPanels.
    for (const auto& [tab, shown] :
         {std::pair{HeroConst::TAB_ARMOR, _panel_armor.get()}, std::pair{HeroConst::TAB_TRAIN, _panel_train.get()},
          std::pair{HeroConst::TAB_GEM, _panel_gem.get()},
          std::pair{HeroConst::TAB_SPECIAL_ARMOR, _panel_special_armor.get()}})
        if (panel == shown) HeroPageTabs::fillView(tab, *panel, OtherHeroView{_msg, _user_info, _hero_info});
}

// Releases the background and figure. The hero record is kept, which is why _updateAttribute also
// has to ask whether the dialog is still shown.
void HeroInfoUIDialog::OnHideDialog() {
    HeroInfoUIDialogGen::OnHideDialog();
    if (c_bg_cav) Tavrel::DynamicBackgroundManager::ClearBg(c_bg_cav->node());
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    if (c_text_hero_name) c_text_hero_name->setText("");
}

void HeroInfoUIDialog::_OnClickButton_back() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

// Each part is flipped by its own state. They stay in step because every showing starts with both
// visible.
void HeroInfoUIDialog::_OnClickButton_viewchange() {
    Tavrel::uiHost().postSound("btn_view_change", node());
    if (c_sceneobject_hero_info) setShown(c_sceneobject_hero_info, !c_sceneobject_hero_info->node()->activeSelf());
    if (c_sceneobject_heroinfo) setShown(c_sceneobject_heroinfo, !c_sceneobject_heroinfo->node()->activeSelf());
}

void HeroInfoUIDialog::_OnClickButton_job() {
    Tavrel::uiHost().postSound("btn_addition", node());
    if (_hero_info) Tavrel::openScreen(JobTipScreen{.hero = _hero_info->cid});
}

// The handler also runs with false when the tab is switched off; ignoring that keeps one switch to
// one sound and one refill. The other tab handlers do the same.
void HeroInfoUIDialog::_OnClickToggle_tab_armor(bool on) {
    if (!on) return;
    Tavrel::uiHost().postSound("btn_switch1", node());
    // Only this tab closes an open skill popup; the other tabs leave it as it is.
    if (auto* skill = Tavrel::UIManager::instance().GetUI<SkillViewUIDialog>();
        skill && Tavrel::PopUpManager::instance().IsShow(skill))
        Tavrel::PopUpManager::instance().RemovePopUp(skill);
    _showPanel(_panel_armor.get());
}

void HeroInfoUIDialog::_OnClickToggle_tab_skill(bool on) {
    if (!on) return;
    Tavrel::uiHost().postSound("btn_switch1", node());
    _showPanel(_panel_skill.get());
}

void HeroInfoUIDialog::_OnClickToggle_tab_train(bool on) {
    if (!on) return;
    Tavrel::uiHost().postSound("btn_switch1", node());
    _showPanel(_panel_train.get());
}

void HeroInfoUIDialog::_OnClickToggle_tab_gem(bool on) {
    if (!on) return;
    Tavrel::uiHost().postSound("btn_switch1", node());
    _showPanel(_panel_gem.get());
}

void HeroInfoUIDialog::_OnClickToggle_tab_special_armor(bool on) {
    if (!on) return;
    Tavrel::uiHost().postSound("btn_switch1", node());
    _showPanel(_panel_special_armor.get());
}

namespace HeroPageTabs {
// Lets a tab view ask for the attribute dialog without knowing which dialog hosts it. It does
// nothing when no HeroInfoUIDialog exists or no hero is set.
void showViewAttributes() {
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<HeroInfoUIDialog>()) dialog->ShowAttribute();
}
}  // namespace HeroPageTabs
