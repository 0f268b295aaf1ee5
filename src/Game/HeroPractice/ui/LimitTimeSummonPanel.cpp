/*
 * Drives the limited-time summon tab together with its wish icons and wish dialog. The summon type
 * held by the practice proxy chooses between the two places of the current wish; SetInfo turns it
 * into _place_id, _RefreshInfo redraws the place through the base panel, and
 * _OnRefershLimitSummonShow redraws the fragments. SetInfo has to run before those two, since they
 * work from the wish and place it stores. Confirming the dialog writes the chosen wish to the
 * config manager and then calls back, and the panel reads it from there. _SendSummon raises
 * _is_summoning, which holds fragment redraws back until the flag is cleared, as OnShow does.
 */
#include "Game/HeroPractice/ui/LimitTimeSummonPanel.h"

#include <algorithm>

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "Game/HeroPractice/ui/HeroPracticeUI.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GodDebrisConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonCost.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonRecord.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::ThingType;

namespace {
using WidgetRefs::setText;

const Tavrel::ScreenClass<WishSummonChooseHeroUIDialog> kWishDialog{WishSummonChooseHeroUIDialog::PREFAB_PATH};

constexpr float kMaskAlpha = 0.5f;
constexpr int32_t kGoldMoneyId = 2;
constexpr const char* kGodAwakeHideFunction = "hero_awake_god_awake_design";
constexpr const char* kJobFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/img_job";

using HeroPracticeUI::setShown;

HeroPracticeProxy& practice() { return HeroPracticeProxy::getInstance(); }
HeroPracticeConfigManager& configs() { return HeroPracticeConfigManager::getInstance(); }

ThingPtr thingOf(const std::string& text) {
    return ThingFactory::ReadThing(text, "hero practice config reply, limited summon debris");
}

// Sets just the mask's alpha and leaves the other pop-up options at their defaults.
Tavrel::PopUpOptions popup(float alpha = kMaskAlpha) {
    Tavrel::PopUpOptions options;
    options.mask_alpha = alpha;
    return options;
}

}  // namespace

// ---- panel ----

bool PanelLimitTimeSummonUITpl::_IsGod() const {
    // The kind lives in the proxy and not in the panel, so SetInfo finds the last choice again the
    // next time the tab is shown.
    return practice().current_summon_type == HeroPracticeProxy::kGodDebrisSummon;
}

ThingType PanelLimitTimeSummonUITpl::_Kind() const { return _IsGod() ? ThingType::GodDebris : ThingType::Debris; }

// Ordinary fragments compose the hero, whichever place is shown.
std::string PanelLimitTimeSummonUITpl::_ComposeText(int32_t, int32_t need) const {
    return Lang::format("集齐N个碎片可以召唤", need);
}

// Returns a reference, so the case without a wish needs a string that outlives the call. Otherwise
// the reference points into _limit_time_summon_config and must not be kept across a SetInfo, which
// replaces that wish.
const std::string& PanelLimitTimeSummonUITpl::_ShownDebris() const {
    static const std::string none;
    if (!_limit_time_summon_config) return none;
    return _IsGod() ? _limit_time_summon_config->debris_ur() : _limit_time_summon_config->debris();
}

// Set the summon type before calling this. For a wish with normal place 11 and UR place 12, the
// god type gives _place_id 12 and the other type gives 11.
void PanelLimitTimeSummonUITpl::SetInfo() {
    _limit_time_summon_config = configs().CurrentLimitTimeSummonConfig();
    // Cleared first so that a missing wish leaves place 0 and not the place of an earlier wish.
    _place_id = 0;
    if (_limit_time_summon_config)
        _place_id =
            _IsGod() ? _limit_time_summon_config->summon_place_id_ur() : _limit_time_summon_config->summon_place_id();
    // Kept for its end time, which OnSecondsUpdate counts down to.
    _activity_config = configs().GetOneActivityConfig(HeroPracticeActivityType::LIMIT_TIME_SUMMON);
}

// Each observer attached here has its matching detach in OnHide with the same target and method; a
// new one needs both.
void PanelLimitTimeSummonUITpl::OnShow() {
    PanelLimitTimeSummonUITplGen::OnShow();
    _is_summoning = false;
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_INFO_UPDATE,
                                   {this, &PanelLimitTimeSummonUITpl::_RefreshTextInfo}, false);
    DebrisProxy::getInstance().observer.attach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow}, false);
    Observer::getInstance().attach(ObserverCode::GOD_DEBRIS_CHANGE,
                                   {this, &PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow}, false);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelLimitTimeSummonUITpl::OnSecondsUpdate});
    const bool two_wishes = configs().CurrentLstLimitSummonSummonConfig().size() >= 2;
    // Has to be set before the refresh below, because _RefreshToggleTab reads this button's active
    // state to decide on the switch background.
    _setShown(c_switvh_btn, two_wishes);
    _setShown(c_switch_bg, two_wishes);
    if (two_wishes) {
        auto& store = Tavrel::LocalData::getInstance();
        const int32_t season = configs().CurrentSeason();
        // The season is stored before the dialog opens, so closing it without a choice does not
        // bring it back on the next show. With 4 stored and season 5 running, 5 is written and the
        // dialog opens; the next show finds 5 and skips this.
        if (store.getInt(kSeasonKey) != season) {
            store.setInt(kSeasonKey, season);
            OpenSwitchPlane();
        }
    }
    // Runs after OpenSwitchPlane has returned, so the tab is drawn for the wish in force now; a
    // later confirmation redraws it through _ClickCallback.
    SetInfo();
    _RefreshInfo();
    _OnRefershLimitSummonShow();
}

void PanelLimitTimeSummonUITpl::OnHide() {
    PanelLimitTimeSummonUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::SUMMON_PLACE_INFO_UPDATE,
                                   {this, &PanelLimitTimeSummonUITpl::_RefreshTextInfo});
    DebrisProxy::getInstance().observer.detach(ObserverCode::DEBRIS_CHANGE,
                                               {this, &PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow});
    Observer::getInstance().detach(ObserverCode::GOD_DEBRIS_CHANGE,
                                   {this, &PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow});
    // The tick must end with the panel: its count-down can leave the practice scene, which a
    // hidden tab should not do.
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelLimitTimeSummonUITpl::OnSecondsUpdate});
    _DestroyHeroSpine();
}

// Opens the dialog for the button as well as for a new season. The action is set before the dialog
// is handed to the pop-up manager, so a confirmation finds it in place.
void PanelLimitTimeSummonUITpl::OpenSwitchPlane() {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<WishSummonChooseHeroUIDialog>();
    if (!dialog) return;
    dialog->SetAction({this, &PanelLimitTimeSummonUITpl::_ClickCallback});
    Tavrel::PopUpManager::instance().AddPopUp(dialog, popup());
}

// Runs after the dialog has stored its choice in the config manager, which is why it takes no
// argument.
void PanelLimitTimeSummonUITpl::_ClickCallback() {
    auto wish = configs().CurrentLimitTimeSummonConfig();
    // Compares with the normal place only. Confirming the same wish while its normal place is
    // shown changes nothing, but from its UR place the call goes on and redraws.
    if (!wish || _place_id == wish->summon_place_id()) return;
    // Must come before SetInfo, which picks the place by this type. A god type with a wish whose
    // UR place is 0 becomes the debris type; with UR place 12 it stays.
    practice().current_summon_type = SummonTypeAfterWish(*wish, practice().current_summon_type);
    SetInfo();
    _RefreshInfo();
    _OnRefershLimitSummonShow();
}

int PanelLimitTimeSummonUITpl::SummonTypeAfterWish(
    const ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig& wish, int current_summon_type) {
    // Staying on the UR form would select place 0, which has no state: the tab would keep the old wish's UR shards.
    return wish.summon_place_id_ur() == 0 ? HeroPracticeProxy::kDebrisSummon : current_summon_type;
}

// When the base cannot show the place, the texts and the hero spine are left as they were.
void PanelLimitTimeSummonUITpl::_RefreshInfo() {
    if (!_RefreshPlace()) return;
    _RefreshTextInfo();
    _ShowHeroSpine(false);
}

// Uses _summon_info without a test, so the caller must have the place's state ready. The two ids
// stored here decide in _RefreshTextInfo and _RequestSummon whether a pull costs goods or gold;
// with ids 0 and 35 it is gold.
void PanelLimitTimeSummonUITpl::_RefreshGoodsInfo() {
    one_goods_id = _summon_info->GetBuyGoodsId(1);
    ten_goods_id = _summon_info->GetBuyGoodsId(kTenPulls);
    // The place pays in goods only when it names goods for both pulls.
    _ShowPullIcons(one_goods_id == 0 || ten_goods_id == 0);
    _ShowHeroInfo(_IsGod());
}

// Works out which entrances to the UR place are visible. The UR toggle needs a wish with a UR
// place, an open god config for the hero and a function that is not hidden; the SSR toggle does
// without the last condition.
void PanelLimitTimeSummonUITpl::_RefreshToggleTab(int32_t hero_cid) {
    const int32_t ur = _limit_time_summon_config ? _limit_time_summon_config->summon_place_id_ur() : 0;
    auto god = GodHeroConfig::Get(hero_cid);
    const bool god_open = god && god->is_open;
    const bool hidden = Utils::CheckFunctionHide(kGodAwakeHideFunction, std::to_string(hero_cid));
    auto hero = HeroConfig::Get(hero_cid);
    const int quality = hero ? hero->quality_level : 0;
    _setShown(c_image_ssr, quality == 6);
    _setShown(c_image_ssr_plus, quality == 7);
    _SetTabs(_IsGod());
    _setShown(c_rukou_effect_ssr, ur != 0 && !_IsGod());
    _setShown(c_rukou_effect_ur, ur != 0 && _IsGod());
    _setShown(c_toggle_ssr, ur != 0 && god_open);
    // Switches the toggle's parent, so whatever surrounds the toggle appears and disappears with
    // it.
    if (c_toggle_ur)
        if (engine::Node* parent = c_toggle_ur->node()->parent()) parent->setActive(ur != 0 && god_open && !hidden);
    // activeSelf is the button's own flag, set in OnShow from the number of wishes, so the
    // background needs two wishes as well as a reachable UR place.
    const bool switch_shown = c_switvh_btn && c_switvh_btn->node()->activeSelf();
    _setShown(c_switch_bg, god_open && !hidden && ur != 0 && switch_shown);
    _setShown(c_image_lock, false);
    auto face = Utils::loadUserFace(std::to_string(hero_cid) + ".png", ownerKey());
    // Without a loaded face the SSR icons keep the sprite they have.
    for (const auto* icon : {&c_icon_hide_ssr, &c_icon_select_ssr})
        if (*icon && face) (*icon)->setSprite(face);
    auto god_debris = GodDebrisConfig::Get(hero_cid);
    // A hero without a god shard has no UR picture to set, so both UR icons stay as they are.
    if (!god_debris) return;
    // The callback may run after the panel is gone. It therefore captures references to the two
    // images and tests them on arrival, and does not touch the panel.
    engine::Ref<engine::Image> hide_ur = c_icon_hide_ur, select_ur = c_icon_select_ur;
    auto land = [hide_ur, select_ur, face](engine::Shared<engine::Sprite> sprite) {
        auto shown = sprite ? sprite : face;
        if (!shown) return;
        if (auto* a = hide_ur.get()) a->setSprite(shown);
        if (auto* b = select_ur.get()) b->setSprite(shown);
    };
    // A god shard without its own face shows the hero's.
    if (god_debris->icon.empty()) return land(nullptr);
    Utils::loadUserFaceAsync(god_debris->icon, ownerKey(), land);
}

void PanelLimitTimeSummonUITpl::_ShowDebrisProduct() { _ShowDebrisOffer(thingOf(_ShownDebris())); }

void PanelLimitTimeSummonUITpl::_OnDebrisClick(int) { Tavrel::openScreen(BuyDebrisScreen{.mask_alpha = kMaskAlpha}); }

// Runs on a place update and on each tick. When goods pay, the text is the number held over the
// price, so 3 held at a price of 10 reads "3/10"; otherwise it is the plain gold price.
void PanelLimitTimeSummonUITpl::_RefreshTextInfo(const engine::Any&) {
    if (!_summon_info || !_summon_info->config) return;
    const auto& config = *_summon_info->config;
    if (one_goods_id != 0 && ten_goods_id != 0) {
        auto& goods = GoodsManager::getInstance();
        _setText(c_text_one_money,
                 std::to_string(goods.getGoodsCount(one_goods_id)) + "/" + std::to_string(config.cost_goods_one()));
        _setText(c_text_ten_money,
                 std::to_string(goods.getGoodsCount(ten_goods_id)) + "/" + std::to_string(config.cost_goods_ten()));
    } else {
        _setText(c_text_one_money, std::to_string(config.cost_gold_one()));
        _setText(c_text_ten_money, std::to_string(config.cost_gold_ten()));
    }
    const bool ur_place = _limit_time_summon_config && _place_id == _limit_time_summon_config->summon_place_id_ur();
    // The flag is true just when the UR place is shown and its hero is not owned yet.
    _ShowPullTexts(ur_place && !Heroes::owned(_HeroCid()));
}

void PanelLimitTimeSummonUITpl::OnSecondsUpdate() {
    // The panel attaches no observer for goods counts, so this tick is what keeps the held numbers
    // current.
    _RefreshTextInfo();
    if (!_activity_config) return;
    // The answer can be dropped: at the end of the activity the count-down itself leaves the scene
    // and shows the toast.
    HeroPracticeUI::CountDown(_activity_config->end_time(), c_text_activity_time.get());
}

void PanelLimitTimeSummonUITpl::_OnRefershLimitSummonShow(const engine::Any&) {
    // Fragment changes that arrive while a summon is under way are skipped here, so the pull's own
    // gain is not drawn by these events.
    if (_is_summoning || !_summon_info || !_summon_info->config || !_limit_time_summon_config) return;
    _SpawnFragmentIcon();
    _ShowFragments(thingOf(_ShownDebris()));
}

// A toggle also reports being switched off, and that half is ignored. The place test ends the call
// when the tab already shows the normal place, so a repeated signal causes no second redraw.
void PanelLimitTimeSummonUITpl::_OnClickToggle_ssr(bool on) {
    PanelLimitTimeSummonUITplGen::_OnClickToggle_ssr(on);
    if (!on || !_limit_time_summon_config || _place_id == _limit_time_summon_config->summon_place_id()) return;
    // Type and place change together, giving the same pair SetInfo would derive; if just one
    // moved, _IsGod and _place_id would disagree.
    practice().current_summon_type = HeroPracticeProxy::kDebrisSummon;
    _place_id = _limit_time_summon_config->summon_place_id();
    _RefreshInfo();
    _OnRefershLimitSummonShow();
}

// Does not move the tab itself. The base asks first if the proxy still wants the tip, and
// _SwitchToUr makes the change.
void PanelLimitTimeSummonUITpl::_OnClickToggle_ur(bool on) {
    PanelLimitTimeSummonUITplGen::_OnClickToggle_ur(on);
    if (!on || !_summon_info) return;
    _AskBeforeUr(practice().need_show_tips);
}

void PanelLimitTimeSummonUITpl::_SwitchToUr() {
    const int32_t ur = _limit_time_summon_config ? _limit_time_summon_config->summon_place_id_ur() : 0;
    // The missing place is refused first, since an id of 0 (no wish, or a wish without UR) must
    // not become _place_id.
    if (_RefuseMissingUr(ur) || ur == _place_id) return;
    practice().current_summon_type = HeroPracticeProxy::kGodDebrisSummon;
    _place_id = ur;
    _RefreshInfo();
    _OnRefershLimitSummonShow();
}

// Checks in order the place's time window, the means to pay and whether the hero is already at its
// awakening limit, then sends. A failed check ends the call with nothing sent.
void PanelLimitTimeSummonUITpl::_RequestSummon(int32_t count, int32_t gold_price) {
    if (!_summon_info || !_summon_info->config) return;
    const auto& config = *_summon_info->config;
    const int32_t now = Tavrel::TimeUtil::now();
    // Both ends belong to the window: with a start of 100 and an end of 200, a pull at 200 passes
    // and one at 201 is turned away.
    if (now < config.start_time() || now > config.end_time())
        return Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    // Stays 0 when goods pay, and goes out with the request as such.
    int32_t gold = 0;
    if (one_goods_id != 0 && ten_goods_id != 0) {
        const int32_t goods = count == 1 ? one_goods_id : ten_goods_id;
        const int32_t amount = count == 1 ? count : config.cost_goods_ten();
        // Takes free pulls into account, so a player without goods is not stopped while a free
        // pull covers the need. A result above 0 is the number still lacking.
        if (Utils::GetSummonNeedBuyGoodsCount(amount, _summon_info->summon_free_count, goods, config.cost_goods_ten(),
                                              _summon_info->next_free_time) > 0) {
            Utils::checkThingEnough(ThingType::Goods, goods, amount, true);
            return;
        }
    } else {
        // The discounted price is both tested and sent. If 280 becomes 252, a player with 260 gold
        // passes and the request carries 252.
        gold = EggMachineManager::Instance().GetEndDiscountGoldCount(gold_price);
        if (User::gold < gold) {
            Utils::checkThingEnough(ThingType::Money, kGoldMoneyId, gold, true);
            return;
        }
    }
    const int kind = practice().current_summon_type;
    HeroRef hero = Heroes::find(_HeroCid());
    bool at_max = false;
    // The question is skipped once the player has agreed for this kind, and for a hero not owned
    // or without awakening data.
    if (!practice().show_two_ok_dialog.contains(kind) && hero && hero->awake_info) {
        // God awakening counts as full only for an advanced hero at its god maximum; the normal
        // kind looks at the ordinary awakening level alone.
        if (kind == HeroPracticeProxy::kGodDebrisSummon)
            at_max = hero->if_advance && hero->awake_info->god_awake() >= hero->awake_info->god_awake_max();
        else if (kind == HeroPracticeProxy::kDebrisSummon)
            at_max = hero->awake_info->awake() >= hero->awake_info->awake_max();
    }
    if (!at_max) return _SendSummon(count, gold);
    Prompt::OKCancel options;
    options.ok_text = Lang::get("仍然继续");
    options.cancel_text = Lang::get("取消召唤");
    options.close_btn_visible = true;
    options.click_mask_close = true;
    // Kind, count and price are captured by value, so the answer applies to the pull that was
    // asked about even if the tab has changed kind. The consent is stored per kind: agreeing for
    // normal fragments still leaves the question for god fragments.
    options.ok_click_callback = {this, [this, kind, count, gold] {
                                     practice().show_two_ok_dialog[kind] = true;
                                     _SendSummon(count, gold);
                                 }};
    Prompt::alertOKCancel(Lang::get("SHOW_TWO_OK_DIALOG_TEXT"), options);
}

// The flag goes up before the request so that fragment events caused by the pull already find it
// set. The hero record is also taken first, while it still shows the state before the pull.
void PanelLimitTimeSummonUITpl::_SendSummon(int32_t count, int32_t gold) {
    _is_summoning = true;
    SummonRecord::SetPlaceId(_place_id);
    SummonRecord::RecordHero();
    SummonCommand::RequestActivitySummon(_place_id, count, gold, true, true, 0);
}

void PanelLimitTimeSummonUITpl::_OnClickButton_skill_attr() {
    PanelLimitTimeSummonUITplGen::_OnClickButton_skill_attr();
    Tavrel::openScreen(HeroSkillItemsScreen{});
}

void PanelLimitTimeSummonUITpl::_OnClickButton_skin() {
    PanelLimitTimeSummonUITplGen::_OnClickButton_skin();
    openFeaturedHeroSkin(this, _HeroCid());
}

void PanelLimitTimeSummonUITpl::_OnClickswitvh_btn() {
    PanelLimitTimeSummonUITplGen::_OnClickswitvh_btn();
    OpenSwitchPlane();
}

// ---- wish icon ----

void IconHeroSummonWishUITpl::OnAwake() {
    IconHeroSummonWishUITplGen::OnAwake();
    // The order matters: index i holds the frame of quality level i + 1, which SetQualityLevel
    // counts on.
    _lst_img_quality_level = {c_image_quality_level_frame_1, c_image_quality_level_frame_2,
                              c_image_quality_level_frame_3, c_image_quality_level_frame_4,
                              c_image_quality_level_frame_5, c_image_quality_level_frame_6,
                              c_image_quality_level_frame_7};
}

void IconHeroSummonWishUITpl::UpdateInfo(engine::Callback<void(int32_t)> click_callback,
                                         const ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig& wish) {
    // Stored before the pictures are requested, because their callbacks compare the place they
    // were started for with placeId().
    _config = wish;
    _click_callback = std::move(click_callback);
    const auto& place = SummonProxy::getInstance().GetSummonPlaceInfo(wish.summon_place_id());
    // A place without a config gives hero id 0; when no hero is found, the pictures stay hidden,
    // the name is empty and no quality frame is lit.
    const int32_t cid = place.config ? place.config->hero_cid() : 0;
    auto hero = HeroConfig::Get(cid);
    engine::Ref<engine::Image> icon = c_image_icon, job = c_image_icon_job;
    const int32_t shown_place = wish.summon_place_id();
    engine::Ref<IconHeroSummonWishUITpl> self = this;
    // A late picture lands only while the icon still shows the same wish.
    auto land = [self, shown_place](const engine::Ref<engine::Image>& image) {
        return [self, shown_place, image](engine::Shared<engine::Sprite> sprite) {
            auto* still = self.get();
            auto* target = image.get();
            if (!still || !target || !sprite || still->placeId() != shown_place) return;
            target->setSprite(sprite);
            target->node()->setActive(true);
        };
    };
    // A pooled icon may still carry another hero's pictures, so both are hidden until the new
    // sprite lands; a failed load leaves them hidden.
    setShown(c_image_icon, false);
    setShown(c_image_icon_job, false);
    if (hero) {
        Utils::loadUserFaceAsync(std::to_string(cid) + ".png", ownerKey(), land(icon));
        ItemSprites::load(kJobFolder + std::to_string(hero->job) + ".png", static_cast<int>(ownerKey()), land(job));
    }
    setText(c_text_name, hero ? Lang::get(hero->name()) : std::string{});
    SetQualityLevel(hero ? hero->quality_level : 0, false);
}

// Level 3 lights the frame at index 2. A level outside 1 to 7 lights none, which is how level 0
// clears the icon.
void IconHeroSummonWishUITpl::SetQualityLevel(int32_t level, bool grey) {
    for (std::size_t i = 0; i < _lst_img_quality_level.size(); ++i)
        if (auto* frame = _lst_img_quality_level[i].get()) {
            frame->node()->setActive(static_cast<int32_t>(i) + 1 == level);
            frame->setGrey(grey);
        }
}

// Compares by the wish's normal place, the id that stands for a wish throughout the dialog.
void IconHeroSummonWishUITpl::ShowSelect(int32_t place_id) {
    const bool chosen = place_id == _config.summon_place_id();
    setShown(c_image_choose, chosen);
    setShown(c_image_mask, chosen);
    setShown(c_image_current, chosen);
}

// Takes the answer from the widget's state, so it follows the last ShowSelect; a missing widget
// counts as not marked.
bool IconHeroSummonWishUITpl::marked() const { return c_image_current && c_image_current->node()->activeSelf(); }

void IconHeroSummonWishUITpl::_OnClickbtn_click() {
    IconHeroSummonWishUITplGen::_OnClickbtn_click();
    // The large icon of the dialog is given an empty callback, so a click on it selects nothing.
    if (_click_callback) _click_callback(_config.summon_place_id());
}

// ---- wish dialog ----

void WishSummonChooseHeroUIDialog::OnAwake() {
    WishSummonChooseHeroUIDialogGen::OnAwake();
    if (c_iconherosummonwishuitpl) {
        engine::Node* icon = c_iconherosummonwishuitpl->node();
        // The component goes onto the template before the pool takes it, so that spawned copies
        // have it too. The template itself is then hidden, as it is no wish.
        Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHeroSummonWishUITpl>(icon);
        _pool.SetTemplateObjectTemplate(icon);
        icon->setActive(false);
    }
    if (c_select_iconherosummonwishuitpl)
        select_iconHeroWishUITpl = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHeroSummonWishUITpl>(
            c_select_iconherosummonwishuitpl->node());
}

void WishSummonChooseHeroUIDialog::OnShowDialog(const engine::Any& param) {
    WishSummonChooseHeroUIDialogGen::OnShowDialog(param);
    // Starts from the wish in force, which drops a choice left unconfirmed the last time. It must
    // precede _Rebuild, which marks icons by selectedPlace().
    _select_config = HeroPracticeConfigManager::getInstance().CurrentLimitTimeSummonConfig();
    _Rebuild();
    if (auto* big = select_iconHeroWishUITpl.get(); big && _select_config) big->UpdateInfo({}, *_select_config);
}

// Returns this dialog's icons to the pool and spawns one per wish. The dialog's id serves as the
// pool group, and OnHideDialog gives back the same group.
void WishSummonChooseHeroUIDialog::_Rebuild() {
    _lst_item.clear();
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    for (const auto& wish : HeroPracticeConfigManager::getInstance().CurrentLstLimitSummonSummonConfig()) {
        auto* icon = _pool.Spawn(c_content_thing->node(), group);
        if (!icon) continue;
        icon->UpdateInfo({this, &WishSummonChooseHeroUIDialog::_ClickCallback}, wish);
        icon->ShowSelect(selectedPlace());
        // Reused icons may sit anywhere under the parent; moving each to the end in turn puts them
        // in the order of the wish list.
        icon->node()->setAsLastSibling();
        icon->node()->setName("Wish_" + std::to_string(wish.summon_place_id()));
        _lst_item.push_back(icon);
    }
}

// Changes the dialog's own selection and leaves the config manager alone until confirmation. An id
// that matches no wish keeps the old selection.
void WishSummonChooseHeroUIDialog::_ClickCallback(int32_t place_id) {
    if (place_id == selectedPlace()) return;
    for (const auto& wish : HeroPracticeConfigManager::getInstance().CurrentLstLimitSummonSummonConfig())
        if (wish.summon_place_id() == place_id) {
            _select_config = wish;
            break;
        }
    if (auto* big = select_iconHeroWishUITpl.get(); big && _select_config) big->UpdateInfo({}, *_select_config);
    for (auto& icon : _lst_item)
        if (auto* shown = icon.get()) shown->ShowSelect(selectedPlace());
}

void WishSummonChooseHeroUIDialog::OnHideDialog() {
    // References are let go before the icons return to the pool, so icons() does not hand out
    // pooled ones.
    _lst_item.clear();
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    WishSummonChooseHeroUIDialogGen::OnHideDialog();
}

void WishSummonChooseHeroUIDialog::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    WishSummonChooseHeroUIDialogGen::OnDestroyed();
}

void WishSummonChooseHeroUIDialog::_OnClickbtn_confirm() {
    WishSummonChooseHeroUIDialogGen::_OnClickbtn_confirm();
    // Has to come before the action: the panel's callback reads the wish back from the manager and
    // would otherwise see the old one.
    if (_select_config) HeroPracticeConfigManager::getInstance().SetNowSummonConfig(*_select_config);
    // Calls a local copy, which stays valid even if the callback sets a new action on the dialog.
    auto action = _action;
    if (action) action();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// Drops the selection: the manager is not written and the action is not called, so the tab keeps
// its wish.
void WishSummonChooseHeroUIDialog::_OnClickbtn_close() {
    WishSummonChooseHeroUIDialogGen::_OnClickbtn_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
