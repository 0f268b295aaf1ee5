/*
 * Lets the player pick the heroes of a guild-apple team and sends the choice to the manager. The
 * ordered list of hero ids is the one state everything is drawn from: a tap on a candidate or a
 * filled slot changes that list, then slots, confirm button and candidate page are redrawn from
 * it. Confirming only sends a request; the scene closes when the manager fires its sign-up or
 * change-team code. Showing the scene fills the list from the stored member record, and hiding it
 * clears the list and detaches the handlers.
 */
#include "Game/GoldenApple/ui/GuildAppleArrayUIScene.h"

#include <algorithm>
#include <cmath>

#include "Game/Common/PictureUtils.h"
#include "Game/GoldenApple/GoldenAppleScreens.h"
#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GoldenApple/ui/AppleUi.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/HeroArrayWidgets.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/ServerShared.h"

namespace {
using namespace appleui;

const Tavrel::ScreenClass<GuildAppleArrayUIScene> kArray{"GuildApple/GuildAppleArrayUIScene"};
const Tavrel::ScreenClass<GuildAppleEntityUITpl> kSlot{"GuildApple/Tpl/GuildAppleEntityUITpl"};
const Tavrel::ScreenClass<GuildAppleIconHeroUITpl> kIcon{"GuildApple/Tpl/GuildAppleIconHeroUITpl"};
// Ties the GuildAppleArrayScreen request to this scene; the request's own contents are not read.
const Tavrel::ScreenEntry<GuildAppleArrayScreen> kEntry{
    [](const GuildAppleArrayScreen&) { GuildAppleArrayUIScene::Open(); }};

GuildAppleManager& apple() { return GuildAppleManager::getInstance(); }
std::string shownPower(const HeroInfo& hero) {
    return Tavrel::Num2StrUtil::fromNumber(GuildAppleTeam::ShownPower(hero), Tavrel::NumberFormatType::UNIT);
}
}  // namespace

// Adds the charm bonus, in thousandths, to the base fight value. With a charm of 50 and a fight
// value of 12345 the bonus is 617.25, cut to 617, so 12962 is shown. A hero without the attribute
// gets a bonus of 0.
int64_t GuildAppleTeam::ShownPower(const HeroInfo& hero) {
    const int32_t* charm = const_cast<HeroInfo&>(hero).dic_attr_special.find(
        static_cast<int32_t>(ServerShared::AttributeSpecial::CHARM_ADD));
    // The bonus is worked out in single precision, as the server shows it, and kept within 32 bits.
    const float bonus = static_cast<float>(charm ? *charm : 0) / 1000.0f * static_cast<float>(hero.fight_value);
    // The upper bound is the largest float below 2^31. INT32_MAX itself would round up to
    // 2147483648.0f, which no longer fits the int32 cast below.
    const float bounded = std::clamp(bonus, static_cast<float>(INT32_MIN), 2147483520.0f);
    return hero.fight_value + static_cast<int32_t>(std::trunc(bounded));
}

// ---- a team slot ----

void GuildAppleEntityUITpl::OnAwake() {
    GuildAppleEntityUITplGen::OnAwake();
    show(c_image_shade, false);
    // Order matters: index k holds the frame of quality level k + 1. A frame missing from the
    // layout is still pushed as null so that the later ones keep their level.
    for (auto* frame :
         {c_image_quality_level_frame_1.get(), c_image_quality_level_frame_2.get(), c_image_quality_level_frame_3.get(),
          c_image_quality_level_frame_4.get(), c_image_quality_level_frame_5.get(), c_image_quality_level_frame_6.get(),
          c_image_quality_level_frame_7.get()})
        _lst_img_quality_level.push_back(frame);
}

// Needs a non-null hero; an empty place goes through UpdateEmpty instead. Slots are redrawn in
// place, so whatever UpdateEmpty switched has to be switched back here.
void GuildAppleEntityUITpl::UpdateInfo(const HeroRef& hero, engine::Callback<void(int32_t)> callback) {
    show(c_image_icon, true);
    show(c_text_fight_value, true);
    show(c_image_quality_level_frame_0, false);
    show(c_image_shade, false);
    show(c_image_empty, false);
    _click_callback = std::move(callback);
    _cid = hero->cid;
    sprite(c_image_avatar, Utils::loadUserFace(Heroes::avatar(hero->cid, 0), ownerKey()));
    setText(c_text_fight_value, shownPower(*hero));
    // The card has a frame for each quality level up to SSR+; a UR hero wears the highest of them.
    const int32_t frames = static_cast<int32_t>(_lst_img_quality_level.size());
    // With seven frames, level 9 is cut to 7 and lights the last one. A hero without a config
    // counts as level 0, which matches no frame.
    const int32_t quality = std::min(hero->hero_config ? hero->hero_config->quality_level : 0, frames);
    for (size_t k = 0; k < _lst_img_quality_level.size(); ++k)
        if (auto* frame = _lst_img_quality_level[k]) frame->node()->setActive(static_cast<int32_t>(k) + 1 == quality);
}

// Dropping the id and the callback as well as the picture keeps a tap on the empty slot from
// cancelling the hero shown there before.
void GuildAppleEntityUITpl::UpdateEmpty() {
    show(c_image_icon, false);
    show(c_text_fight_value, false);
    show(c_image_avatar, false);
    show(c_image_shade, false);
    show(c_image_quality_level_frame_0, true);
    show(c_image_empty, true);
    _cid = 0;
    _click_callback = {};
    for (auto* frame : _lst_img_quality_level)
        if (frame) frame->node()->setActive(false);
}

void GuildAppleEntityUITpl::onPointerClick(engine::PointerEventData&) {
    if (_cid != 0 && _click_callback) _click_callback(_cid);
}

// ---- a candidate ----

void GuildAppleIconHeroUITpl::OnAwake() {
    GuildAppleIconHeroUITplGen::OnAwake();
    _hero_icon = attach<IconHero02UITpl>(c_iconhero02uitpl);
    if (_hero_icon) _hero_icon->EnableDrag(true);
}

// The tap callback is handed to the inner hero icon, so a candidate reacts to taps only if that
// icon was attached.
void GuildAppleIconHeroUITpl::UpdateInfo(const HeroRef& hero, engine::Callback<void(const HeroRef&)> callback) {
    this->hero = hero;
    if (_hero_icon) {
        _hero_icon->UpdateTileListItemData(hero, true, false, false);
        _hero_icon->SetNameVisible(false);
        _hero_icon->OnClickHeroIcon = std::move(callback);
    }
    setText(c_text_fight_value, shownPower(*hero));
}

// ---- the scene ----

void GuildAppleArrayUIScene::Open() { Tavrel::SceneManager::instance().pushScene<GuildAppleArrayUIScene>(); }

void GuildAppleArrayUIScene::OnAwake() {
    GuildAppleArrayUISceneGen::OnAwake();
    // The position in this list is the position in the team: slot i shows the i-th chosen id.
    // _UpdateInfo skips null entries, so a missing widget does not shift the others.
    for (auto* bound : {&c_guildappleentityuitpl_1, &c_guildappleentityuitpl_2, &c_guildappleentityuitpl_3,
                        &c_guildappleentityuitpl_4, &c_guildappleentityuitpl_5, &c_guildappleentityuitpl_6,
                        &c_guildappleentityuitpl_7, &c_guildappleentityuitpl_8, &c_guildappleentityuitpl_9,
                        &c_guildappleentityuitpl_10, &c_guildappleentityuitpl_11, &c_guildappleentityuitpl_12,
                        &c_guildappleentityuitpl_13, &c_guildappleentityuitpl_14, &c_guildappleentityuitpl_15})
        _hero_icon_top_list.push_back(attach<GuildAppleEntityUITpl>(*bound));
    if (c_guildappleiconherouitpl) _hero_icon_list_pool.SetTemplateObjectTemplate(c_guildappleiconherouitpl->node());
    _hero_array_icon_page = node()->getOrAddComponent<HeroArrayIconPage>();
}

void GuildAppleArrayUIScene::OnShowScene(const engine::Any& param) {
    GuildAppleArrayUISceneGen::OnShowScene(param);
    if (auto* top = UserInfoTopUITpl::Instance(); top && c_topinfo_slot) top->Show(c_topinfo_slot->node(), true, true);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
    // The page has to be reset and sized before _UpdateInfo below, which lays out the candidates
    // from it.
    _hero_array_icon_page->ResetPage();
    if (c_scrollview_rect) _hero_array_icon_page->RefreshPageSize(c_scrollview_rect.get());
    // A player who has already signed up starts from the current team and edits it; without a
    // member record the choice starts empty.
    _list_hero_cid.clear();
    if (apple().member)
        for (const auto& hero : apple().member->hero_list()) _list_hero_cid.push_back(hero.cid());
    auto& bus = apple().observer;
    // Both codes end in the same handler, since signing up and changing the team finish the scene
    // alike. OnHideScene detaches the same pairs.
    bus.attach(GuildAppleManager::UPDATE_GUILD_APPLE_SIGN_UP, {this, &GuildAppleArrayUIScene::_OnSignedUp}, false);
    bus.attach(GuildAppleManager::UPDATE_GUILD_APPLE_CHANGE_TEAM, {this, &GuildAppleArrayUIScene::_OnSignedUp}, false);
    _UpdateInfo();
}

void GuildAppleArrayUIScene::OnHideScene() {
    GuildAppleArrayUISceneGen::OnHideScene();
    _list_hero_cid.clear();
    _hero_array_icon_page->ResetPage();
    auto& bus = apple().observer;
    bus.detach(GuildAppleManager::UPDATE_GUILD_APPLE_SIGN_UP, {this, &GuildAppleArrayUIScene::_OnSignedUp});
    bus.detach(GuildAppleManager::UPDATE_GUILD_APPLE_CHANGE_TEAM, {this, &GuildAppleArrayUIScene::_OnSignedUp});
}

void GuildAppleArrayUIScene::_OnSignedUp(const engine::Any&) {
    Tavrel::SceneManager::instance().popScene();
    Prompt::autoAlert(Lang::get("SUCCESS"));
}

void GuildAppleArrayUIScene::_UpdateInfo() {
    for (size_t i = 0; i < _hero_icon_top_list.size(); ++i) {
        auto* slot = _hero_icon_top_list[i];
        if (!slot) continue;
        HeroRef hero = i < _list_hero_cid.size() ? HeroProxy::getInstance().getHero(_list_hero_cid[i]) : nullptr;
        if (hero)
            slot->UpdateInfo(hero, {this, &GuildAppleArrayUIScene::_OnCancelHero});
        else
            slot->UpdateEmpty();
    }
    // Confirming is possible only with a full team, neither fewer nor more.
    interactable(c_button_confirm, _list_hero_cid.size() == GuildAppleTeam::kTeamSize);
    _RefreshPage();
}

// Heroes already chosen are left out, so the count shrinks and grows with the team and page bounds
// must come from a fresh call. The order uses the raw fight value, not the shown power with its
// bonus. Equal values fall back to the lower id: 1002 and 1001 at 900 and 1003 at 950 give 1003,
// 1001, 1002.
std::vector<HeroRef> GuildAppleArrayUIScene::candidates() const {
    auto list = HeroProxy::getInstance().getHeroList([this](const HeroInfo& hero) {
        return std::find(_list_hero_cid.begin(), _list_hero_cid.end(), hero.cid) == _list_hero_cid.end();
    });
    std::stable_sort(list.begin(), list.end(), [](const HeroRef& a, const HeroRef& b) {
        if (a->fight_value != b->fight_value) return a->fight_value > b->fight_value;
        return a->cid < b->cid;
    });
    return list;
}

void GuildAppleArrayUIScene::_RefreshPage() {
    // The scene's id groups its icons in the pool, so the same value must be used to spawn and to
    // despawn them.
    const int group = static_cast<int>(id());
    _hero_icon_list_pool.DespawnToHideLayer(group);
    _lst_icon.clear();
    if (!c_scroll_view_content) return;
    const auto list = candidates();
    const HeroArrayIconPage& page = *_hero_array_icon_page;
    // The range is half open and indexes the whole candidate list, while cells count from the
    // start of the page: with first at 8, candidate 10 goes to cell 2.
    auto [first, last] = page.pageRange(static_cast<int>(list.size()));
    for (int i = first; i < last; ++i) {
        auto* icon = _hero_icon_list_pool.Spawn(c_scroll_view_content->node(), group);
        if (!icon) return;
        // A pooled icon may come back from an earlier page, so its scale, name, anchors and
        // position are all set again.
        icon->node()->setLocalScale(1.0f);
        icon->UpdateInfo(list[static_cast<size_t>(i)], {this, &GuildAppleArrayUIScene::_OnClickHeroIcon});
        icon->node()->setName("Dialog_GuildApple_HeroInfo_" + std::to_string(i) + "_Name");
        icon->node()->setAnchors({0, 1}, {0, 1});
        icon->node()->setAnchoredPosition(page.cellPosition(i - first));
        // Makes the sibling order follow the list order, whatever order the pool hands the nodes
        // out in.
        icon->node()->setAsLastSibling();
        _lst_icon.push_back(icon);
    }
}

// A tap on a full team is ignored. The search keeps an id from entering twice, and a new hero goes
// to the end, into the first free slot.
void GuildAppleArrayUIScene::_OnClickHeroIcon(const HeroRef& hero) {
    if (!hero || _list_hero_cid.size() >= GuildAppleTeam::kTeamSize) return;
    if (std::find(_list_hero_cid.begin(), _list_hero_cid.end(), hero->cid) == _list_hero_cid.end())
        _list_hero_cid.push_back(hero->cid);
    _UpdateInfo();
}

// Later heroes move up one place: cancelling 1002 in 1001, 1002, 1003 puts 1003 in the second
// slot. The cancelled hero returns to the candidates.
void GuildAppleArrayUIScene::_OnCancelHero(int32_t cid) {
    std::erase(_list_hero_cid, cid);
    _UpdateInfo();
}

void GuildAppleArrayUIScene::_OnClickButton_prev() {
    GuildAppleArrayUISceneGen::_OnClickButton_prev();
    _hero_array_icon_page->PrevPage();
    _RefreshPage();
}

void GuildAppleArrayUIScene::_OnClickButton_next() {
    GuildAppleArrayUISceneGen::_OnClickButton_next();
    // The page needs the current number of candidates to know where the list ends.
    _hero_array_icon_page->NextPage(static_cast<int>(candidates().size()));
    _RefreshPage();
}

void GuildAppleArrayUIScene::_OnClickButton_confirm() {
    GuildAppleArrayUISceneGen::_OnClickButton_confirm();
    // Ids are joined in slot order, as in "1001|1002", with no bar at either end. Whether a member
    // record is stored decides between changing the team and signing up.
    std::string team;
    for (int32_t cid : _list_hero_cid) team += (team.empty() ? "" : "|") + std::to_string(cid);
    if (apple().HasSignUp())
        apple().RequestChangeTeam(team);
    else
        apple().RequestSignUp(team);
}
