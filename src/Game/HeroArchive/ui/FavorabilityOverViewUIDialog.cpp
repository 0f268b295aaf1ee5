/*
 * Fills a popup with attribute totals and two grids of hero faces drawn from one pool. HeroViews
 * builds the sorted list, and _ShowHeros puts the old cells back and spawns new ones into the grid
 * that each hero's vowed flag picks. OnShow attaches _Refresh to HERO_FAVOR_UI_CLOSE and OnHide
 * detaches it, so both halves are redrawn by that event only between the two. The pool must have
 * its template before the first spawn, which is why OnShow sets it ahead of drawing.
 */
#include "Game/HeroArchive/ui/FavorabilityOverViewUIDialog.h"

#include <algorithm>

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "Game/HeroArchive/FavorabilityBonus.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "Game/HeroArchive/ui/FavorWidgets.h"
#include "Game/HeroArchive/ui/HeroFavorabilityUIDialog.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<FavorabilityOverViewUIDialog> kDialog{"HeroFavorability/FavorabilityOverViewUIDialog"};

// The vowed grid and the other grid share the pool; each is its own spawn group.
constexpr int kVowedGroup = 1;
constexpr int kUnvowedGroup = 2;
}  // namespace

// A hero the roster does not hold leaves the cell showing whatever it showed before.
void FavorabilityHeroUITpl::SetInfo(int32_t hero_cid, int32_t favor_value, bool vowed) {
    HeroRef hero = HeroProxy::getInstance().getHero(hero_cid);
    if (!hero) return;
    if (c_img_challenger_face)
        if (auto face = c_img_challenger_face->node()->getComponent<engine::Image>())
            face->setSprite(Utils::loadUserFace(Heroes::avatar(hero_cid, hero->skin_cid), ownerKey()));
    // Both looks are set on each call, because a pooled cell may have served the other grid last.
    FavorWidgets::setShown(c_favor_value_vowed_bg, vowed);
    FavorWidgets::setShown(c_heart_vowed, vowed);
    FavorWidgets::setShown(c_vowed_frame, vowed);
    FavorWidgets::setShown(c_favor_value_unvowed_bg, !vowed);
    FavorWidgets::setShown(c_heart_unvowed, !vowed);
    FavorWidgets::setShown(c_unvowed_frame, !vowed);
    FavorWidgets::setText(c_favor_value_vowed_text, std::to_string(favor_value));
    FavorWidgets::setText(c_favor_value_unvowed_text, std::to_string(favor_value));
}

void FavorabilityHeroUITpl::_OnClickimg_challenger_face() {
    FavorabilityHeroUITplGen::_OnClickimg_challenger_face();
    _onIconClick();
}

static const Tavrel::ScreenEntry<FavorabilityOverviewScreen> kFavorabilityOverviewScreenEntry{
    [](const FavorabilityOverviewScreen&) { FavorabilityOverViewUIDialog::Open(); }};

void FavorabilityOverViewUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<FavorabilityOverViewUIDialog>({.click_mask_close = true});
}

void FavorabilityOverViewUIDialog::OnAwake() {
    FavorabilityOverViewUIDialogGen::OnAwake();
    // The two lists must keep the same length and order, since _ShowAttrs uses one index for both.
    _attr_name_list = {c_attr_name_1, c_attr_name_2, c_attr_name_3, c_attr_name_4};
    _attr_value_list = {c_attr_value_1, c_attr_value_2, c_attr_value_3, c_attr_value_4};
}

void FavorabilityOverViewUIDialog::OnShow() {
    FavorabilityOverViewUIDialogGen::OnShow();
    FavorabilityProxy::getInstance().observer.attach(FavorabilityProxy::HERO_FAVOR_UI_CLOSE,
                                                     {this, &FavorabilityOverViewUIDialog::_Refresh}, false);
    // OnShow can run many times, but the pool lives until OnDestroyed, so the template is set just
    // once.
    if (!_pool_ready && c_favorabilityherouitpl) {
        _pool.SetTemplateObjectTemplate(c_favorabilityherouitpl->node());
        _pool_ready = true;
    }
    _ShowAttrs();
    _ShowHeros();
}

void FavorabilityOverViewUIDialog::OnHide() {
    // The same object and method pair as in OnShow is passed, so that the detach matches that
    // registration.
    FavorabilityProxy::getInstance().observer.detach(FavorabilityProxy::HERO_FAVOR_UI_CLOSE,
                                                     {this, &FavorabilityOverViewUIDialog::_Refresh});
    _pool.Despawn(kVowedGroup);
    _pool.Despawn(kUnvowedGroup);
    FavorabilityOverViewUIDialogGen::OnHide();
}

void FavorabilityOverViewUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    FavorabilityOverViewUIDialogGen::OnDestroyed();
}

void FavorabilityOverViewUIDialog::_Refresh(const engine::Any&) {
    _ShowAttrs();
    _ShowHeros();
}

void FavorabilityOverViewUIDialog::_ShowAttrs() {
    const FavorabilityBonus::Totals totals =
        FavorabilityBonus::mainHeroTotals(FavorabilityProxy::getInstance().GetVowedHeroCount());
    // The loop runs over the widgets rather than the totals: with two totals, slots 0 and 1 are
    // written and slots 2 and 3 are hidden, so no text of an earlier, longer result remains.
    for (std::size_t slot = 0; slot < _attr_name_list.size(); ++slot) {
        const bool used = slot < totals.size();
        FavorWidgets::setShown(_attr_name_list[slot], used);
        FavorWidgets::setShown(_attr_value_list[slot], used);
        if (!used) continue;
        // One key carries both the family and the attribute, and the two helpers take it apart.
        const auto& [key, total] = totals[slot];
        const int32_t family = FavorabilityBonus::familyOf(key), attr = FavorabilityBonus::attrOf(key);
        FavorWidgets::setText(_attr_name_list[slot], FavorabilityBonus::name(family, attr));
        FavorWidgets::setText(_attr_value_list[slot], FavorabilityBonus::value(family, attr, total));
    }
    FavorWidgets::setShown(c_attr_none, totals.empty());
}

std::vector<FavorabilityOverViewUIDialog::FavorHeroViewInfo> FavorabilityOverViewUIDialog::HeroViews() {
    std::vector<FavorHeroViewInfo> views;
    HeroProxy& heroes = HeroProxy::getInstance();
    for (const HeroRef& hero : heroes.getHeroList()) {
        // The main hero is recognised by either its id or its flag and gets no cell.
        if (hero->hid == heroes.main_hid || hero->is_main_hero) continue;
        FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(hero->hid);
        // A hero without a favorability record is listed as not vowed, with a favor of 0.
        views.push_back({hero->cid, hero->hid, info && info->vowed, info ? info->favor_value : 0});
    }
    // For favor 500 against 300, CompareTo gives 300 - 500 = -200, so the 500 comes first. Heroes
    // equal in favor and config id keep their roster order.
    std::stable_sort(views.begin(), views.end(),
                     [](const FavorHeroViewInfo& a, const FavorHeroViewInfo& b) { return a.CompareTo(b) < 0; });
    return views;
}

void FavorabilityOverViewUIDialog::_ShowHeros() {
    _listed = HeroViews();
    // The old cells go back first; otherwise a redraw through _Refresh would add a second set
    // beside them.
    _pool.Despawn(kVowedGroup);
    _pool.Despawn(kUnvowedGroup);
    bool any_vowed = false;
    for (const FavorHeroViewInfo& view : _listed) {
        any_vowed = any_vowed || view.vowed;
        const auto& grid = view.vowed ? c_scroll_vowed : c_scroll_unvowed;
        FavorabilityHeroUITpl* cell =
            _pool.Spawn(grid ? grid->node() : nullptr, view.vowed ? kVowedGroup : kUnvowedGroup);
        if (!cell) continue;
        // A reused cell may still hold an earlier place among its siblings, so moving it to the
        // end makes the grid follow the sorted order.
        cell->node()->setAsLastSibling();
        cell->SetInfo(view.cid, view.favor_value, view.vowed);
        // The click handler keeps its own copy of the id, because the next redraw replaces _listed
        // and a reference into it would dangle.
        const std::string hid = view.hid;
        cell->SetIconClick({this, [hid] { HeroFavorabilityUIDialog::Open(hid); }});
    }
    FavorWidgets::setShown(c_vowed_hero_none, !any_vowed);
}

std::vector<FavorabilityHeroUITpl*> FavorabilityOverViewUIDialog::cells(bool vowed) const {
    return _pool.GetActive(vowed ? kVowedGroup : kUnvowedGroup);
}

void FavorabilityOverViewUIDialog::_OnClickbutton_faq() {
    FavorabilityOverViewUIDialogGen::_OnClickbutton_faq();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
