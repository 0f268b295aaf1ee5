/*
 * Shows the hero archive as a panel of pooled icons, one for each owned hero and one for each
 * missing hero within reach, filtered by job. OnShowPanel either calls Refresh, which rebuilds
 * both lists from HeroProxy and the config table, or RefreshItems, which redraws the icons already
 * spawned. An icon has one SetInfo for an owned hero and one for a config alone; they record the
 * choice in _is_hero, which later decides how it is redrawn and which screen a click opens.
 * SetInfo has to come before PlayAnim, as it resets the alpha that the fade starts from.
 */
#include "Game/HeroArchive/ui/HeroArchivePanelUITpl.h"

#include <algorithm>
#include <atomic>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/HeroArchive/ui/ArchivePictures.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/Thing.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/SummonScreens.h"
#include "engine/layout/Theme.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<HeroArchiveIconUITpl> kIcon{"Main/HeroArchive/HeroArchiveIconUITpl"};
const Tavrel::ScreenClass<HeroArchivePanelUITpl> kPanel{"Main/HeroArchive/HeroArchivePanelUITpl"};
constexpr const char* kStarColour = "Assets/Textures/UIResources/Common/~pictures/Icon/Star/img_star_clour.png";
constexpr const char* kStarRed = "Assets/Textures/UIResources/Common/~pictures/Icon/Star/img_star_red.png";
constexpr int kMainHeroStarOffset = 5;
constexpr int32_t kMainRole = static_cast<int32_t>(ServerShared::HeroRole::MAIN);
constexpr int32_t kPlaceSsr = 6, kPlaceSsrPlus = 7, kPlaceUr = 11;
// The fragment summon knows it was opened from the codex by this prefix.

using WidgetRefs::show;

// Each fade gets its own id, so killing one icon's tween cannot stop another's. The counter is
// raised before use, so the first id ends in 1.
std::string nextFadeId() {
    static std::atomic<uint64_t> counter{0};
    return "archive_icon_fade_" + std::to_string(++counter);
}

int32_t placeLevel(int32_t place) {
    SummonConfigManager::PlaceConfig config = SummonConfigManager::GetConfigPlace(place);
    return config ? config->need_level() : 0;
}
}  // namespace

// ---- icon

void HeroArchiveIconUITpl::OnAwake() {
    HeroArchiveIconUITplGen::OnAwake();
    // The fade works on the alpha of this group, so one is added if the node has none.
    _canvas_group =
        engine::Ref<engine::CanvasGroup>(Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::CanvasGroup>(node()));
    // Order matters in both lists: _InitQualityLevel treats index i as quality level i + 1.
    _lst_img_quality_level = {c_image_quality_level_1, c_image_quality_level_2, c_image_quality_level_3,
                              c_image_quality_level_4, c_image_quality_level_5, c_image_quality_level_6,
                              c_image_quality_level_7, c_image_quality_level_8, c_image_quality_level_9};
    _lst_img_quality_level_frame = {
        c_image_quality_level_frame_1, c_image_quality_level_frame_2, c_image_quality_level_frame_3,
        c_image_quality_level_frame_4, c_image_quality_level_frame_5, c_image_quality_level_frame_6,
        c_image_quality_level_frame_7, c_image_quality_level_frame_8, c_image_quality_level_frame_9};
    _lst_star_image = {c_image_start1_r1, c_image_start2_r1, c_image_start3_r1, c_image_start4_r1, c_image_start5_r1};
    // _InitStar drives only the r1 images, so the y images are switched off once here.
    for (const auto& star : {c_image_start1_y, c_image_start2_y, c_image_start3_y, c_image_start4_y, c_image_start5_y})
        show(star, false);
}

void HeroArchiveIconUITpl::SetInfo(engine::Ptr<HeroConfig> config, HeroRef hero) {
    if (!config || !hero) return;
    // A pooled icon may have been stopped in the middle of a fade, and killing the tween does not
    // bring its alpha back.
    if (_canvas_group) _canvas_group->setAlpha(1);
    _config = config;
    _hero = hero;
    // This has to be set before _InitImage runs, which greys the portrait according to it.
    _is_hero = true;
    _cid = config->cid;
    show(c_image_piece, false);
    // _InitImage returns early when the hero's skin has no row, so grey left from a hero not owned
    // is cleared here as well.
    if (c_image_hero) c_image_hero->setGrey(false);
    show(c_hero_level_text, true);
    show(c_image_level_bg, true);
    if (c_image_red_point)
        Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::HERO_ARCHIVE__HERO,
                                                                  std::to_string(_cid), c_image_red_point->node());
    int32_t quality = config->quality;
    int32_t quality_level = config->quality_level;
    const int awake = hero->awake_info ? hero->awake_info->awake() : 0;
    if (hero->is_main_hero) {
        // A main hero without awake_info uses row 1, although awake is 0 in that case.
        if (engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(hero->awake_info ? awake : 1)) {
            quality = row->quality;
            quality_level = row->quality_level;
            // The offset turns one star number into two: a hero_star of 7 lights every star and
            // colours the first 7 - 5 = 2, while 3 lights three stars and colours none, since 3 -
            // 5 is negative.
            _InitStar(row->hero_star, row->hero_star - kMainHeroStarOffset);
        }
    } else {
        // god_awake counts only for an advanced hero. An awake of 5 with a god_awake of 2 gives
        // five stars, the first two of them coloured.
        const int god = hero->if_advance && hero->awake_info ? hero->awake_info->god_awake() : 0;
        _InitStar(awake, god);
    }
    setText(c_text_hero_name, hero->getNameShow());
    _InitState(hero.get());
    _InitJob(config->job);
    _InitImage(*config);
    _InitQuality(quality);
    // The advance flag is read from the roster's current entry, not from the hero passed in. The
    // god row replaces any level chosen above, so this must stay after the main hero's branch.
    if (HeroRef owned = HeroProxy::getInstance().getHero(_cid); owned && owned->if_advance)
        if (engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(_cid)) quality_level = god->quality_level;
    _InitQualityLevel(quality_level);
    setText(c_hero_level_text, "Lv." + std::to_string(hero->level));
}

// The form for a hero not owned: it drops the hero reference, shows the fragment count where there
// is a fragment row, and greys the portrait through _InitImage.
void HeroArchiveIconUITpl::SetInfo(engine::Ptr<HeroConfig> config) {
    if (!config) return;
    if (_canvas_group) _canvas_group->setAlpha(1);
    _config = config;
    _hero = nullptr;
    _is_hero = false;
    _cid = config->cid;
    setText(c_text_hero_name, config->name());
    // A pooled icon may have shown an owned hero: its dot follows that hero's node no longer.
    if (c_image_red_point) Tavrel::RedDotManager::instance().UnregistRedDotSceneObject(c_image_red_point->node());
    // With no node driving the dot any more, it starts hidden and is shown again below only when
    // enough fragments are held.
    show(c_image_red_point, false);
    // A hero not owned has no level, nor the plate it is written on.
    show(c_hero_level_text, false);
    show(c_image_level_bg, false);
    if (engine::Ptr<DebrisConfig> debris = DebrisConfig::Get(_cid)) {
        show(c_image_piece, true);
        ThingPtr owned = DebrisProxy::getInstance().getDebrisInfo(_cid);
        const int count = owned ? owned->count() : 0;
        setText(c_text_piece_t, std::to_string(count));
        // Reaching the needed count is enough: with 30 needed, 30 fragments show the dot and 29 do
        // not.
        if (count >= debris->position_count) show(c_image_red_point, true);
        setText(c_text_piece_b, std::to_string(debris->position_count));
    } else {
        show(c_image_piece, false);
    }
    _InitState(nullptr);
    _InitJob(config->job);
    _InitImage(*config);
    _InitQuality(config->quality);
    // A count of 0 hides every star, so the second argument has no effect here.
    _InitStar(0, config->quality_level);
    _InitQualityLevel(config->quality_level);
}

// Redraws from the kept config and hero, in the form last used. It does not check whether a
// missing hero has been gained since; that takes a rebuild by the panel.
void HeroArchiveIconUITpl::Refresh() {
    if (_is_hero)
        SetInfo(_config, _hero);
    else
        SetInfo(_config);
}

// The first count stars are shown, and of these the first coloured ones get the coloured picture
// and the rest the red one. Hidden stars load no sprite, and a negative coloured value simply
// colours none.
void HeroArchiveIconUITpl::_InitStar(int count, int coloured) {
    for (int k = 0; k < kStars; ++k) {
        const auto& star = _lst_star_image[static_cast<std::size_t>(k)];
        if (!star) continue;
        star->node()->setActive(k < count);
        if (k < count) star->setSprite(Utils::loadSprite(k < coloured ? kStarColour : kStarRed, ownerKey()));
    }
}

// All three marks are cleared first, since a reused icon may carry another hero's. The main hero
// gets the leader mark whether or not it is in battle.
void HeroArchiveIconUITpl::_InitState(const HeroInfo* hero) {
    show(c_image_state_leader, false);
    show(c_image_state_battle, false);
    show(c_image_state_adventure, false);
    if (!hero) return;
    if (hero->is_main_hero)
        show(c_image_state_leader, true);
    else
        show(c_image_state_battle, hero->IsInBattle());
}

// Each mark is set on every call, so a job outside 1 to 3 leaves all three hidden.
void HeroArchiveIconUITpl::_InitJob(int32_t job) {
    show(c_image_hero_job_1, job == 1);
    show(c_image_hero_job_2, job == 2);
    show(c_image_hero_job_3, job == 3);
}

void HeroArchiveIconUITpl::_InitImage(const HeroConfig& config) {
    // Without a skin row neither the picture nor the grey state is touched. With a row but no
    // loaded picture, the old picture stays and only the grey state is updated.
    if (!c_image_hero || !HeroSkinUnlockConfig::Get(HeroProxy::getInstance().GetSkinCid(config.cid))) return;
    if (auto picture = ArchivePictures::portrait(config.cid, ownerKey())) c_image_hero->setSprite(picture);
    c_image_hero->setGrey(!_is_hero);
}

void HeroArchiveIconUITpl::_InitQuality(int32_t quality) {
    if (!c_image_bg) return;
    if (auto picture = ArchivePictures::qualityBackground(quality, ownerKey())) c_image_bg->setSprite(picture);
}

// At most one plate and its frame are lit: level 3 lights index 2, and a level outside the range
// lights none, which also clears what a reused icon showed.
void HeroArchiveIconUITpl::_InitQualityLevel(int32_t level) {
    for (int i = 0; i < kQualityLevels; ++i) {
        show(_lst_img_quality_level[static_cast<std::size_t>(i)], i + 1 == level);
        show(_lst_img_quality_level_frame[static_cast<std::size_t>(i)], i + 1 == level);
    }
}

// Asking for no fade only forgets the id and does not end a running tween, so an earlier fade has
// to be stopped through StopAnim beforehand.
void HeroArchiveIconUITpl::PlayAnim(bool play, float delay) {
    if (!play || !_canvas_group) {
        obj_id.clear();
        return;
    }
    obj_id = nextFadeId();
    // The alpha drops to 0 at once, so the icon stays invisible during its delay instead of
    // showing and then vanishing.
    _canvas_group->setAlpha(0);
    engine::tween::alpha(_canvas_group.get(), 1, kFadeSeconds).setDelay(delay).setId(obj_id);
}

// An empty id means no fade was started since the last stop. The kill leaves the alpha where the
// tween had brought it, and the next SetInfo restores it.
void HeroArchiveIconUITpl::StopAnim() {
    if (obj_id.empty()) return;
    engine::tween::kill(obj_id);
    obj_id.clear();
}

void HeroArchiveIconUITpl::_OnClickButton_click() {
    HeroArchiveIconUITplGen::_OnClickButton_click();
    if (_is_hero) {
        // HeroScreen is opened without naming a hero, so the choice must be stored in HeroProxy
        // first.
        HeroProxy::getInstance().setShowHero(_cid);
        Tavrel::openScreen(HeroScreen{});
        return;
    }
    Tavrel::openScreen(FragmentSummonScreen{_cid, true});
}

// ---- panel

HeroArchivePanelUITpl::HeroArchivePanelUITpl()
    : _pool(
          [] {
              // The path is looked up by class name when the pool calls this function, not when
              // the panel is constructed.
              return Tavrel::uiHost().instantiateTemplate(
                  Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<HeroArchiveIconUITpl>()));
          },
          {}) {}

void HeroArchivePanelUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    HeroArchivePanelUITplGen::OnDestroyed();
}

void HeroArchivePanelUITpl::OnHide() {
    _ui_effect_scroll_view.Hide();
    HeroArchivePanelUITplGen::OnHide();
}

// A non-empty parameter keeps the filter, the scroll position and the spawned icons and only
// redraws them. An empty one starts over: all jobs, scrolled to the top, with the fade.
void HeroArchivePanelUITpl::OnShowPanel(const engine::Any& param) {
    _play = false;
    if (!param.empty()) {
        RefreshItems();
    } else {
        // Must be set before Refresh, which reads it for each icon and clears it at the end, so
        // later filter clicks rebuild the lists without fading.
        _play = true;
        _job_type = 0;
        _ScrollToTop();
        Refresh();
        SetHighlight(c_button_all);
    }
    if (engine::Node* content = c_scrollview_heroes ? c_scrollview_heroes->content() : nullptr)
        _ui_effect_scroll_view.Show(content, true, true);
}

void HeroArchivePanelUITpl::_ScrollToTop() {
    if (c_scrollview_heroes) c_scrollview_heroes->setNormalizedPosition({0, 1});
}

void HeroArchivePanelUITpl::SetHighlight(const engine::Ref<engine::Button>& button) {
    if (!c_image_highlight || !button) return;
    // The highlight lies under the chosen button's label, so that it follows the button wherever its row puts it
    // (on the first showing the row is laid out only after this call).
    engine::Node* highlight = c_image_highlight->node();
    c_image_highlight->setRaycastTarget(false);
    highlight->setParent(button->node());
    highlight->setAsFirstSibling();
    highlight->stretch();
    // The chosen filter's label reads in dark ink on the light highlight, the others in the plain ink.
    const auto& theme = engine::layout::Theme::shared();
    for (const auto* each : {&c_button_all, &c_button_worrior, &c_button_archer, &c_button_wizard}) {
        if (!*each) continue;
        auto label = (*each)->node()->getComponentInChildren<engine::Text>(true);
        auto ink = theme.color(each->get() == button.get() ? "accentInk" : "ink");
        if (label && ink) label->setColor(*ink);
    }
}

// Matches the exact place id: 6 gives 6, 7 gives 7, 11 gives 8, and every other id gives 5.
int32_t HeroArchivePanelUITpl::CalculateHeroQualityLevelOld() {
    switch (SummonProxy::getInstance().max_place_id) {
        case kPlaceSsr:
            return 6;
        case kPlaceSsrPlus:
            return 7;
        case kPlaceUr:
            return 8;
        default:
            return 5;
    }
}

int32_t HeroArchivePanelUITpl::CalculateHeroQualityLevel() {
    const int32_t level = User::level;
    // The places are tried from the highest down, so the first one reached decides. If they needed
    // levels 30, 50 and 80, a player at level 60 would get 7.
    int32_t q = 5;
    if (level >= placeLevel(kPlaceUr))
        q = 8;
    else if (level >= placeLevel(kPlaceSsrPlus))
        q = 7;
    else if (level >= placeLevel(kPlaceSsr))
        q = 6;
    // The place already reached can only raise the result: a player whose level gives 6 but whose
    // max_place_id is 11 gets max(6, 8) = 8.
    if (SummonProxy::getInstance().max_place_id >= 1) return std::max(q, CalculateHeroQualityLevelOld());
    return q;
}

HeroArchiveIconUITpl* HeroArchivePanelUITpl::_Spawn(engine::Node* parent, const std::string& name, float& delay) {
    // The panel's own id is the spawn group, so the Despawn in Refresh takes back all icons of
    // this panel, from both lists, in one call.
    HeroArchiveIconUITpl* icon = _pool.Spawn(parent, static_cast<int>(id()));
    if (!icon) return nullptr;
    icon->node()->setName(name);
    // Icons must be spawned in display order, because each one goes behind those already under the
    // parent.
    icon->node()->setAsLastSibling();
    _items.push_back(icon);
    return icon;
}

void HeroArchivePanelUITpl::Refresh() {
    // The fades end while _items still points at the icons; a tween left running would go on
    // changing the alpha of an icon that is reused for another hero.
    for (HeroArchiveIconUITpl* icon : _items) icon->StopAnim();
    _pool.Despawn(static_cast<int>(id()));
    _items.clear();

    // This is a local copy, so filtering and sorting it leave the proxy's own list as it was.
    std::vector<HeroRef> owned = HeroProxy::getInstance().getHeroList();
    if (_job_type != 0) std::erase_if(owned, [this](const HeroRef& hero) { return hero->job != _job_type; });
    std::stable_sort(owned.begin(), owned.end(),
                     [](const HeroRef& a, const HeroRef& b) { return HeroProxy::Compare(*a, *b); });
    float delay = 0;
    engine::Node* owned_parent = c_image_get_content ? c_image_get_content->node() : nullptr;
    for (const HeroRef& hero : owned) {
        engine::Ptr<HeroConfig> config = HeroConfig::Get(hero->cid);
        if (!config) continue;
        // The main hero's node is named by a fixed word instead of its config id, so the name
        // stays the same whichever main hero config is in use.
        const std::string tag = config->role == kMainRole ? "main" : std::to_string(hero->cid);
        if (HeroArchiveIconUITpl* icon = _Spawn(owned_parent, "Scene_HeroArchive_HeroInfo_" + tag + "_Name", delay)) {
            icon->SetInfo(config, hero);
            icon->PlayAnim(_play, delay);
        }
        // The delay grows for each listed hero and carries on into the missing list, so the fades
        // run through both in order: after three owned heroes, the first missing one waits three
        // steps.
        delay += kFadeStep;
    }

    const int32_t reach = CalculateHeroQualityLevel();
    std::vector<engine::Ptr<HeroConfig>> missing;
    for (const auto& [cid, row] : HeroConfig::ConfigMap()) {
        // Main role rows are never offered as missing, and rows above the reachable quality level
        // stay out of sight.
        if (row->role == kMainRole || row->quality_level > reach) continue;
        if (_job_type != 0 && row->job != _job_type) continue;
        // The owned list is already filtered by job, which is enough because rows of other jobs
        // were skipped above. This relies on a hero's job agreeing with that of its config row.
        const bool have = std::any_of(owned.begin(), owned.end(), [&](const HeroRef& h) { return h->cid == cid; });
        if (!have) missing.push_back(engine::Ptr<HeroConfig>(row.get()));
    }
    const bool by_level = _job_type == 0;
    // Without a filter the key is quality_level, with one it is quality. The higher key comes
    // first, then the lower config id: keys 6, 6 and 8 with ids 20, 12 and 30 come out as 30, 12,
    // 20.
    std::stable_sort(missing.begin(), missing.end(), [by_level](const auto& a, const auto& b) {
        const int32_t ka = by_level ? a->quality_level : a->quality, kb = by_level ? b->quality_level : b->quality;
        return ka != kb ? ka > kb : a->cid < b->cid;
    });
    // The title and its list area disappear together when no hero is missing under the current
    // filter.
    show(c_go_los_title, !missing.empty());
    show(c_image_los_content, !missing.empty());
    engine::Node* missing_parent = c_image_los_content ? c_image_los_content->node() : nullptr;
    for (const auto& config : missing) {
        if (HeroArchiveIconUITpl* icon =
                _Spawn(missing_parent, "HeroArchiveIconUITpl" + std::to_string(config->cid), delay)) {
            icon->SetInfo(config);
            icon->PlayAnim(_play, delay);
        }
        delay += kFadeStep;
    }
    _play = false;
}

// Icons keep their place and their owned or missing form, so a change in which heroes are owned,
// or in their order, needs Refresh.
void HeroArchivePanelUITpl::RefreshItems() {
    for (HeroArchiveIconUITpl* icon : _items) icon->Refresh();
}

// The job has to be stored before Refresh, which reads it to filter both lists. The scroll
// position is left alone.
void HeroArchivePanelUITpl::_Filter(int32_t job, const char* sound, const engine::Ref<engine::Button>& button) {
    postSound(sound);
    _job_type = job;
    Refresh();
    SetHighlight(button);
}

// Job 0 stands for no filter, while 1 to 3 are compared with the job of heroes and config rows.
void HeroArchivePanelUITpl::_OnClickButton_all() { _Filter(0, "btn_occupationtype1", c_button_all); }
void HeroArchivePanelUITpl::_OnClickButton_worrior() { _Filter(1, "btn_occupationtype2", c_button_worrior); }
void HeroArchivePanelUITpl::_OnClickButton_archer() { _Filter(2, "btn_occupationtype3", c_button_archer); }
void HeroArchivePanelUITpl::_OnClickButton_wizard() { _Filter(3, "btn_occupationtype4", c_button_wizard); }
