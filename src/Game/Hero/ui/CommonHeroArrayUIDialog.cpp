/*
 * Edits a working copy of a lineup, kept as a list of hero ids by slot, and hands that list back
 * through callbacks. show() stores the options, fills the list and opens the pop-up. Taps and
 * drops change the list and then call _refreshUI(), which draws slots, candidates and totals from
 * it. OnAwake() has to run before show(), because show() relies on the slots and the page
 * component bound there. Confirming gives the list to the commit callback; hiding drops the change
 * callback and, if nothing was committed, the trial hero.
 */
#include "Game/Hero/ui/CommonHeroArrayUIDialog.h"

#include <algorithm>

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroTables.h"
#include "Game/Hero/ui/BattleArrayInfoUIDialog.h"
#include "Game/Hero/ui/HeroGroupUIDialogs.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<CommonHeroArrayUIDialog> kDialog{"BattleCommon/CommonHeroArrayUIDialog"};
// The league's own page of the dialog, found by its class name in the file list (Game/GuildLeague/ui).
const Tavrel::ScreenClass<GuildASPLHeroArrayUIDialog> kGuildDialog;
// Serves both screen entries, which differ only in the dialog class that gets loaded. The dialog
// has to exist first, since the fight value setter and show() both need the instance.
template <class Dialog>
void showLineup(const HeroLineupScreen& s) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<Dialog>();
    if (!dialog) {
        // When loading fails, neither the commit nor the change callback is passed on, so
        // not_shown is the one signal the mode gets.
        if (s.not_shown) s.not_shown();
        return;
    }
    // Filled before show(), because show() ends in _refreshUI(), which calls the change callback,
    // and a mode may want to write its fight value from that very first call.
    if (s.fight_value)
        *s.fight_value = [shown = engine::Ref<CommonHeroArrayUIDialog>(dialog)](const std::string& text) {
            if (shown) shown->SetFightValue(text);
        };
    dialog->show(s.heroes, s.lock_main_hero, s.commit, s.hp, s.substitutes, s.lock_main_hero_drag, s.ignored_cids,
                 s.name_by_cid, s.changed, s.legend, s.show_ignored, s.title, s.desc);
}
const Tavrel::ScreenEntry<HeroLineupScreen> kLineupEntry{
    [](const HeroLineupScreen& s) { showLineup<CommonHeroArrayUIDialog>(s); }};
const Tavrel::ScreenEntry<GuildASPLLineupScreen> kGuildLineupEntry{
    [](const GuildASPLLineupScreen& s) { showLineup<GuildASPLHeroArrayUIDialog>(s); }};
constexpr const char* kLineupSound = "zhanchang_buzhen";
constexpr const char* kTrialStays = "体验女神不能下阵";
// The HP getter works in permille while the slot bar takes a fraction, so 250 becomes 0.25.
constexpr float kPermille = 1000.0f;
// Upper right corner of the candidate panel. With the substitute row visible its top edge lies 178
// units lower (-560 against -382), which leaves room for the row.
const glm::vec2 kSelectTopWithTibu{371, -560};
const glm::vec2 kSelectTopWithoutTibu{371, -382};
const glm::vec2 kSelectBottom{-371, 120};

// Keeps empty parts: an empty id is an empty slot.
std::vector<std::string> splitTeam(const std::string& team) {
    // "a||c" gives "a", an empty part and "c", so c stays in the third slot. A text without a bar
    // gives a single part.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = team.find('|'); bar != std::string::npos; bar = team.find('|', start)) {
        parts.push_back(team.substr(start, bar - start));
        start = bar + 1;
    }
    // The rest after the last bar is added even when it is empty, so n bars give n + 1 parts.
    parts.push_back(team.substr(start));
    return parts;
}

int teamMax() { return Tavrel::CommonGlobalConfig::Instance().BATTLE_TEAM_HERO_COUNT_MAX; }
}  // namespace

void CommonHeroArrayUIDialog::OnAwake() {
    CommonHeroArrayUIDialogGen::OnAwake();
    // Slots are numbered from 1, as in the layout names, while _lst_hids counts from 0:
    // "HeroArrayUITpl_3" belongs to _lst_hids[2]. A slot the layout lacks gets no map entry, and
    // slot() then returns null for it.
    for (int k = 1; k <= kSlots; ++k) {
        auto* binder =
            _ui_binder ? _ui_binder->GetUIComponent<Tavrel::UIBinder>("HeroArrayUITpl_" + std::to_string(k)) : nullptr;
        if (!binder) continue;
        auto* slot = Tavrel::SceneObjectEx::AddComponentIfNeeded<CommonHeroArrayUITpl>(binder->node());
        slot->SetNo(k);
        _hero_array_icon_dict[k] = slot;
    }
    if (c_iconhero02uitpl) _hero_icon_list_pool.SetTemplateObjectTemplate(c_iconhero02uitpl->node());
    _hero_array_icon_page = node()->getOrAddComponent<HeroArrayIconPage>();
    // The order matters: _refreshUI() shows the image at index i for i + 1 heroes.
    _lst_img_alive_count = {c_image_battle_array_1, c_image_battle_array_2, c_image_battle_array_3,
                            c_image_battle_array_4, c_image_battle_array_5, c_image_battle_array_6};
    if (c_button_help1) c_button_help1->node()->setActive(false);
}

// Dragging is on only while an icon is in use, so an icon waiting in the pool cannot be picked up.
void CommonHeroArrayUIDialog::_onIconSpawn(IconHero02UITplWithHpSlider* icon) { icon->EnableDrag(true); }
void CommonHeroArrayUIDialog::_onIconDespawn(IconHero02UITplWithHpSlider* icon) { icon->EnableDrag(false); }

void CommonHeroArrayUIDialog::show(const std::string& team, bool lock_main_hero, TeamCallback commit_call_back,
                                   HpGetter hero_hp_getter, bool if_show_tibu, bool lock_main_hero_drag) {
    // No ignore list, no change callback and no legend map are passed, so the dialog shows its own
    // fight total. The true for is_ignore_show has no effect here, as it is read only together
    // with an ignore list.
    show(splitTeam(team), lock_main_hero, std::move(commit_call_back), std::move(hero_hp_getter), if_show_tibu,
         lock_main_hero_drag, std::nullopt, false, {}, std::nullopt, true, kDefaultTitle, "");
}

void CommonHeroArrayUIDialog::show(const std::optional<std::vector<std::string>>& hero_id_list, bool lock_main_hero,
                                   TeamCallback commit_call_back, HpGetter hero_hp_getter, bool if_show_tibu,
                                   bool lock_main_hero_drag, std::optional<std::vector<int32_t>> lst_ignore_cids,
                                   bool set_name_by_cid_false_or_no_true, TeamCallback team_changed,
                                   std::optional<LegendMap> hero_legend_dic, bool is_ignore_show,
                                   const std::string& title, const std::string& text_desc) {
    // The options are stored before anything else, because _slotCount(), _CheckCan() and
    // _refreshUI() read them further down.
    _lock_main_hero = lock_main_hero;
    _commit_call_back = std::move(commit_call_back);
    _hero_hp_getter = std::move(hero_hp_getter);
    _if_show_tibu = if_show_tibu;
    _lock_main_hero_drag = lock_main_hero_drag;
    _lst_ignore_cids = std::move(lst_ignore_cids);
    _set_name_by_cid_false_or_no_true = set_name_by_cid_false_or_no_true;
    _team_changed = std::move(team_changed);
    _hero_legend_dic = std::move(hero_legend_dic);
    _is_ignore_show = is_ignore_show;
    // The drag lock is kept in the slot widgets, which outlive one opening, so it is written again
    // each time or the previous mode's setting would remain.
    for (auto& [k, slot] : _hero_array_icon_dict)
        if (slot) slot->lock_main_hero_drag = lock_main_hero_drag;
    _lst_hids.clear();

    _hero_count_in_battle_max = HeroProxy::getInstance().GetMaxOpenedPositionCount(User::level);
    // Without substitutes the opened positions are capped at the team size: with 8 opened and a
    // team size of 6, the limit is 6.
    if (!if_show_tibu && _hero_count_in_battle_max > teamMax()) _hero_count_in_battle_max = teamMax();
    for (auto& [k, slot] : _hero_array_icon_dict) {
        if (!slot) continue;
        // Empties what the previous opening left behind. Slots beyond the end of _lst_hids keep
        // the state set here, since _refreshUI() only walks the list.
        slot->UpdateItem(nullptr, k > _hero_count_in_battle_max);
        slot->SetClickAction({this, &CommonHeroArrayUIDialog::_removeHero});
        slot->do_drop_item = {this, &CommonHeroArrayUIDialog::_swap};
    }
    const int n = _slotCount();
    if (hero_id_list)
        for (const std::string& hid : *hero_id_list) {
            if (static_cast<int>(_lst_hids.size()) >= n) break;
            HeroRef hero = HeroProxy::getInstance().getHero(hid);
            // A hero that is not owned, has no HP left or is ignored becomes an empty slot instead
            // of being skipped, so those behind it keep their positions: a, dead, c loads as a,
            // empty, c. No prompt is shown, as the player has not done anything yet.
            _lst_hids.push_back(hero && _CheckCan(hero.get(), false) ? hid : std::string());
        }
    // Pads the list to one entry per slot in use, so 4 ids with 12 slots get 8 empty entries.
    // Adding, swapping and dropping take their bounds from this size. The max keeps a negative
    // count from turning into a huge unsigned one.
    _lst_hids.resize(static_cast<std::size_t>(std::max(n, 0)));
    if (c_text_title) c_text_title->setText(Lang::get(title));
    if (c_text_desc) c_text_desc->setText(text_desc.empty() ? std::string() : Lang::get(text_desc));
    // The row needs both the mode's request and the player's level. If only the level is missing
    // the row is hidden, but the list still has twelve entries, and the commit delivers twelve.
    SetTiBuVisible(if_show_tibu && User::level >= HeroCountInBattleConfigManager::getInstance().tibu_level_open);
    Tavrel::PopUpManager::instance().AddPopUp(this, {.param = _lst_hids});
    // Also calls the change callback, so the mode hears about the starting lineup before the
    // player touches anything.
    _refreshUI();
}

// Length of _lst_hids, not the number of opened positions; that limit is
// _hero_count_in_battle_max.
int CommonHeroArrayUIDialog::_slotCount() const { return _if_show_tibu ? kSlots : teamMax(); }

void CommonHeroArrayUIDialog::OnHideDialog() {
    // _OnClickButton_ok() empties the legend map before it removes the pop-up, so hiding after a
    // commit leaves the trial hero in the store. Dropping the change callback stops later
    // refreshes from reaching a mode that is done with the dialog.
    _team_changed = {};
    // Closed without a commit, by the button or the mask: the trial hero must not outlive the dialog, or the next
    // opening would find it in the store with this opening's values.
    if (_hero_legend_dic)
        if (auto found = _hero_legend_dic->find(kReplaceHid); found != _hero_legend_dic->end())
            HeroProxy::getInstance().RemoveHeroPracticeLegendHero(found->second);
    _hero_legend_dic.reset();
    CommonHeroArrayUIDialogGen::OnHideDialog();
}

void CommonHeroArrayUIDialog::OnDestroyed() {
    _hero_icon_list_pool.UnloadAllAsset();
    CommonHeroArrayUIDialogGen::OnDestroyed();
}

// Null for a position the layout does not have, so callers have to check the result.
CommonHeroArrayUITpl* CommonHeroArrayUIDialog::slot(int position) const {
    auto found = _hero_array_icon_dict.find(position);
    return found == _hero_array_icon_dict.end() ? nullptr : found->second.get();
}

std::vector<IconHero02UITplWithHpSlider*> CommonHeroArrayUIDialog::candidateIcons() const {
    // The pool groups icons by dialog id, the same group _refreshCandidates() spawns into.
    return _hero_icon_list_pool.GetActive(static_cast<int>(id()));
}

bool CommonHeroArrayUIDialog::_isIgnored(int32_t cid) const {
    return _lst_ignore_cids &&
           std::find(_lst_ignore_cids->begin(), _lst_ignore_cids->end(), cid) != _lst_ignore_cids->end();
}

bool CommonHeroArrayUIDialog::_CheckCan(const HeroInfo* hero, bool do_prompot) const {
    if (!hero) return false;
    // HP is tested before the ignore list, so a hero who is both dead and ignored still gives the
    // HERO_DEAD prompt when prompting is on.
    if (_hero_hp_getter && _hero_hp_getter(*hero) <= 0) {
        if (do_prompot) Prompt::autoAlert(Lang::get("HERO_DEAD"));
        return false;
    }
    return !_isIgnored(hero->cid);
}

// Builds the candidates anew on each call: owned heroes minus those in slots, minus the one named
// under kRemoveHid, minus ignored ones unless they are to be shown. Since nothing is cached, a
// hero taken out of a slot turns up here again by itself.
std::vector<HeroRef> CommonHeroArrayUIDialog::GetHeroList() const {
    std::vector<HeroRef> list;
    std::string remove_hid;
    if (_hero_legend_dic)
        if (auto found = _hero_legend_dic->find(kRemoveHid); found != _hero_legend_dic->end())
            remove_hid = found->second;
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList()) {
        if (std::find(_lst_hids.begin(), _lst_hids.end(), hero->hid) != _lst_hids.end()) continue;
        if (!remove_hid.empty() && hero->hid == remove_hid) continue;
        if (_lst_ignore_cids && !_is_ignore_show && _isIgnored(hero->cid)) continue;
        list.push_back(hero);
    }
    // Ties fall through to the config id, so this is a strict weak order.
    std::stable_sort(list.begin(), list.end(), [this](const HeroRef& x, const HeroRef& y) {
        // Being ignored outranks every other key, so ignored heroes end up last. After that higher
        // quality wins, then higher fight value: quality 5 with fight value 100 comes before
        // quality 4 with 900.
        if (_lst_ignore_cids) {
            bool ix = _isIgnored(x->cid), iy = _isIgnored(y->cid);
            if (ix != iy) return !ix;
        }
        if (x->quality_level() != y->quality_level()) return x->quality_level() > y->quality_level();
        if (x->fight_value != y->fight_value) return x->fight_value > y->fight_value;
        return x->cid < y->cid;
    });
    return list;
}

int CommonHeroArrayUIDialog::_heroCountInBattle() const {
    int count = 0;
    for (const std::string& hid : _lst_hids)
        if (!hid.empty() && HeroProxy::getInstance().getHero(hid)) ++count;
    return count;
}

// Has to follow each change of _lst_hids, since the slots, the candidates and the head count are
// brought in line with the list here.
void CommonHeroArrayUIDialog::_refreshUI() {
    // Comes first, because _refreshCandidates() takes its page range and cell positions from this
    // size.
    if (c_scrollview_rect) _hero_array_icon_page->RefreshPageSize(c_scrollview_rect.get());
    HeroProxy& store = HeroProxy::getInstance();
    const int opened = store.GetMaxOpenedPositionCount(User::level);
    int64_t fight = 0;
    int count = 0;
    for (std::size_t i = 0; i < _lst_hids.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        CommonHeroArrayUITpl* target = slot(k);
        if (!target) continue;
        HeroRef hero = _lst_hids[i].empty() ? nullptr : store.getHero(_lst_hids[i]);
        if (!hero) {
            target->UpdateItem(nullptr, k > opened);
            continue;
        }
        target->UpdateItem(hero, k > opened);
        fight += hero->fight_value;
        ++count;
        // Without an HP getter the bar is drawn full.
        target->UpdateHp(_hero_hp_getter ? static_cast<float>(_hero_hp_getter(*hero)) / kPermille : 1.0f);
    }
    _refreshCandidates();

    // At most one of the six images is on: 4 heroes light the fourth, none lights nothing, and
    // more than six count as six.
    const int shown = std::min(count, kSizeImages);
    for (int i = 0; i < kSizeImages; ++i)
        if (_lst_img_alive_count[static_cast<std::size_t>(i)])
            _lst_img_alive_count[static_cast<std::size_t>(i)]->node()->setActive(i + 1 == shown);
    if (c_text_hero_count) c_text_hero_count->setText(Lang::format("HERO_ARRAY_FIGHT_COUNT", shown, kSizeImages));
    // With a change callback the mode supplies the number through SetFightValue(), so the plain
    // sum must not be written over it.
    if (!_team_changed && c_text_fight_value) c_text_fight_value->setText(std::to_string(fight));
    if (c_button_fight_value) engine::layout::rebuildImmediate(c_button_fight_value->node());
    // Runs last, so a fight value set from inside the callback stays on screen. The mode gets a
    // copy and can keep or alter it without touching the dialog's list.
    if (_team_changed) _team_changed(std::vector<std::string>(_lst_hids));
}

void CommonHeroArrayUIDialog::_refreshCandidates() {
    const int group = static_cast<int>(id());
    // The icons go back to the pool before new ones are taken, or the previous page would stay on
    // screen under the next.
    _hero_icon_list_pool.DespawnToHideLayer(group);
    if (!c_scroll_view_content) return;
    std::vector<HeroRef> list = GetHeroList();
    const HeroArrayIconPage& page = *_hero_array_icon_page;
    auto [first, last] = page.pageRange(static_cast<int>(list.size()));
    for (int i = first; i < last; ++i) {
        const HeroRef& hero = list[static_cast<std::size_t>(i)];
        IconHero02UITplWithHpSlider* icon = _hero_icon_list_pool.Spawn(c_scroll_view_content->node(), group);
        if (!icon) return;
        // A pooled icon may have served another hero or cell before, so its scale, name, order,
        // callbacks and placement are set again.
        icon->node()->setLocalScale(1.0f);
        icon->UpdateTileListItemData(hero, true, false, false);
        const int32_t hp = _hero_hp_getter ? _hero_hp_getter(*hero) : 0;
        // Without a getter hp is only a filler 0, so the getter is tested as well; otherwise all
        // candidates would turn gray.
        if (_hero_hp_getter && hp < 1) icon->SetGrayMaterial(true);
        // The index i counts through the whole list, not the page, so the numbers go on from page
        // to page.
        icon->node()->setName(_set_name_by_cid_false_or_no_true ? "hero_icon_" + std::to_string(i)
                                                                : std::to_string(hero->cid));
        icon->ShowSelect(false);
        // Keeps the sibling order equal to the list order, whatever order the pool hands icons out
        // in.
        icon->node()->setAsLastSibling();
        icon->OnClickHeroIcon = {this, &CommonHeroArrayUIDialog::OnClickHeroIcon};
        // The lambda bridges two types: the icon reports an ICommonHeroArrayUITpl, while the
        // handler takes the more general drop slot.
        icon->OnDropHeroIcon = {
            this, [this](const std::string& hid, ICommonHeroArrayUITpl* target) { OnDropHeroIconBottom(hid, target); }};
        // Cells count from 0 on each page: for a range of 10 to 20, list entry 13 goes into cell
        // 3.
        const int n = i - first;
        icon->node()->setAnchors({0, 1}, {0, 1});
        icon->node()->setAnchoredPosition(page.cellPosition(n));
        icon->node()->setSizeDelta({static_cast<float>(page.size().x), static_cast<float>(page.size().y)});
        icon->ShowHp(static_cast<bool>(_hero_hp_getter), static_cast<float>(hp));
        const bool ignored = _isIgnored(hero->cid);
        icon->ShowMask(ignored);
        icon->ShowSelect(ignored);
    }
}

void CommonHeroArrayUIDialog::OnClickHeroIcon(const HeroRef& hero) {
    if (!hero || !_CheckCan(hero.get(), true)) return;
    _addHero(*hero);
}

void CommonHeroArrayUIDialog::_addHero(const HeroInfo& hero) {
    // Bounded by both the list and the opened positions, so the loop neither leaves the list nor
    // fills a locked slot.
    const std::size_t limit =
        std::min(_lst_hids.size(), static_cast<std::size_t>(std::max(_hero_count_in_battle_max, 0)));
    for (std::size_t i = 0; i < limit; ++i) {
        // Takes the lowest empty slot: with a, empty, c the new hero goes to slot 2.
        if (!_lst_hids[i].empty()) continue;
        _lst_hids[i] = hero.hid;
        _refreshUI();
        Tavrel::uiHost().postSound(kLineupSound, node());
        return;
    }
    // Reached when no slot is free. The list is unchanged, so there is no refresh.
    Prompt::autoAlert(Lang::get(_if_show_tibu ? "HERO_ARRAY_FIGHT_COUNT_MAX_LIMIT" : "HERO_ARRAY_COUNT_MAX_LIMIT_SIX"));
    Tavrel::uiHost().postSound(kLineupSound, node());
}

void CommonHeroArrayUIDialog::_removeHero(const HeroRef& hero, int32_t position, bool locked) {
    if (!hero || locked) return;
    // The main hero stays without a word when the mode locks it, whereas a trial hero explains
    // itself with a prompt.
    if (hero->is_main_hero && _lock_main_hero) return;
    if (hero->is_for_hero_legend) {
        Prompt::autoAlert(Lang::get(kTrialStays));
        return;
    }
    auto found = std::find(_lst_hids.begin(), _lst_hids.end(), hero->hid);
    if (found == _lst_hids.end()) return;
    // Cleared, not erased: erasing would move the later heroes one slot forward. Taking b out of
    // a, b, c leaves a, empty, c.
    found->clear();
    _refreshUI();
    Tavrel::uiHost().postSound(kLineupSound, node());
}

void CommonHeroArrayUIDialog::_swap(int32_t a, int32_t b) {
    const auto size = static_cast<int32_t>(_lst_hids.size());
    // Positions count from 1. Either side may be empty, in which case the swap is simply a move.
    if (a < 1 || b < 1 || a > size || b > size) return;
    std::swap(_lst_hids[static_cast<std::size_t>(a - 1)], _lst_hids[static_cast<std::size_t>(b - 1)]);
    _refreshUI();
    Tavrel::uiHost().postSound(kLineupSound, node());
}

void CommonHeroArrayUIDialog::OnDropHeroIconBottom(const std::string& hid, Tavrel::IHeroDropSlot* drop) {
    HeroProxy& store = HeroProxy::getInstance();
    HeroRef hero = store.getHero(hid);
    // A drop on something other than a lineup slot gives null here and leaves the list as it was.
    auto* target = dynamic_cast<ICommonHeroArrayUITpl*>(drop);
    if (hero && target && _CheckCan(hero.get(), true)) {
        const int32_t a = target->cur_slot_position();
        const bool inside = a >= 1 && a <= static_cast<int32_t>(_lst_hids.size());
        // The hero now in the target slot, or null when the slot is empty or outside the list. The
        // refusals below depend on who would be pushed out.
        HeroRef there = inside ? store.getHero(_lst_hids[static_cast<std::size_t>(a - 1)]) : nullptr;
        std::string replace_hid;
        if (_hero_legend_dic)
            if (auto found = _hero_legend_dic->find(kReplaceHid); found != _hero_legend_dic->end())
                replace_hid = found->second;
        const int32_t m =
            HeroCountInBattleConfigManager::getInstance().getCountInBattleMax(User::level, store.hero_count_in_battle);
        if (_lock_main_hero && there && there->is_main_hero) {
            Prompt::autoAlert(Lang::get("MAIN_HERO_POSITION_FIRST"));
        } else if (_hero_legend_dic && there && (there->is_for_hero_legend || there->hid == replace_hid)) {
            Prompt::autoAlert(Lang::get(kTrialStays));
        } else if (inside && a <= m) {
            // Overwrites the former occupant, who returns to the candidates at the next refresh
            // because its id is no longer in the list.
            _lst_hids[static_cast<std::size_t>(a - 1)] = hid;
        } else {
            // Names the level for the next position to open: with 5 open, that of position 6, even
            // if the drop was on slot 9.
            Prompt::autoAlert(Lang::format("HERO_ARRAY_OPEN_NEED_NEXT_LEVEL", store.GetPositionOpenLevel(m + 1)));
        }
    }
    // Runs after a refused drop too, so the dragged icon is laid out in its cell again.
    _refreshUI();
}

void CommonHeroArrayUIDialog::_OnClickButton_ok() {
    CommonHeroArrayUIDialogGen::_OnClickButton_ok();
    std::vector<std::string> team(_lst_hids);
    // Taken out of the member before the call, so a second press finds no callback and cannot
    // commit twice.
    TeamCallback callback = std::move(_commit_call_back);
    _commit_call_back = {};
    if (callback) callback(team);
    _hero_legend_dic.reset();  // the mode keeps or removes its trial hero itself once committed
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void CommonHeroArrayUIDialog::_OnClickButton_close() {
    CommonHeroArrayUIDialogGen::_OnClickButton_close();
    // If the base class call has already hidden the dialog, OnHideDialog() has removed the trial
    // hero and emptied the map, and nothing is left to do.
    if (!_hero_legend_dic) return;
    if (auto found = _hero_legend_dic->find(kReplaceHid); found != _hero_legend_dic->end())
        HeroProxy::getInstance().RemoveHeroPracticeLegendHero(found->second);
}

void CommonHeroArrayUIDialog::_OnClickButton_prev() {
    CommonHeroArrayUIDialogGen::_OnClickButton_prev();
    _hero_array_icon_page->PrevPage();
    _refreshUI();
}

void CommonHeroArrayUIDialog::_OnClickButton_next() {
    CommonHeroArrayUIDialogGen::_OnClickButton_next();
    // The candidate count tells the page component where the last page ends. It is taken fresh, as
    // placing heroes shortens the list.
    _hero_array_icon_page->NextPage(static_cast<int>(GetHeroList().size()));
    _refreshUI();
}

void CommonHeroArrayUIDialog::_OnClickButton_battle_array() {
    CommonHeroArrayUIDialogGen::_OnClickButton_battle_array();
    // Passes the head count of this lineup, not that of the main lineup in the store.
    BattleArrayInfoUIDialog::Open(BattleArrayInfoUIDialog::kMainLineup, _heroCountInBattle());
}

void CommonHeroArrayUIDialog::_OnClickButton_hero_group() {
    CommonHeroArrayUIDialogGen::_OnClickButton_hero_group();
    if (Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_GROUP),
                                                  ServerShared::FunctionName::HERO_GROUP))
        HeroGroupAllUIDialog::Open();
}

void CommonHeroArrayUIDialog::SetFightValue(const std::string& text) {
    if (c_text_fight_value) c_text_fight_value->setText(text);
    if (c_button_fight_value) engine::layout::rebuildImmediate(c_button_fight_value->node());
}

void CommonHeroArrayUIDialog::SetTiBuVisible(bool visible) {
    if (c_image_tibu) c_image_tibu->node()->setActive(visible);
    if (!c_image_hero_select) return;
    // The lower left corner is the same in both cases; only the top edge moves with the substitute
    // row.
    c_image_hero_select->node()->setOffsetMin(kSelectBottom);
    c_image_hero_select->node()->setOffsetMax(visible ? kSelectTopWithTibu : kSelectTopWithoutTibu);
}
