#pragma once
// The lineup dialog of the modes that keep a lineup of their own. The mode hands over its lineup as hero ids by
// slot; the player places owned heroes into slots by tapping or dragging candidates, removes them by tapping a
// slot and swaps slots by dragging one onto another. Nothing is sent: on "Button_ok" the commit callback gets
// one id per slot in use (twelve with the substitute slots, else BATTLE_TEAM_HERO_COUNT_MAX), with the empty
// text for an empty slot, and the mode saves it as it likes.
//
//   Tavrel::openScreen(HeroLineupScreen{.heroes = team, .lock_main_hero = true, .commit = {this, &X::onCommit}});
//
// With an HP getter (permille), heroes at 0 or less cannot join ("HERO_DEAD"). Ignored config ids fail silently
// and are listed last, masked, when is_ignore_show is set. A trial hero (hero_legend_dic "replace_hid") is removed
// from the hero store when the dialog is closed, by its button or its mask, not when it is confirmed.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CommonHeroArrayUIDialogGen.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/widgets/HeroArrayWidgets.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

class CommonHeroArrayUIDialog
    : public engine::FreshCloneable<CommonHeroArrayUIDialog, UICodeGenerate::CommonHeroArrayUIDialogGen> {
  public:
    static constexpr int kSlots = 12;
    static constexpr int kSizeImages = 6;
    static constexpr const char* kDefaultTitle = HeroLineupScreen::kDefaultTitle;
    static constexpr const char* kRemoveHid = HeroLineupScreen::kRemoveHid;
    static constexpr const char* kReplaceHid = HeroLineupScreen::kReplaceHid;

    using TeamCallback = HeroLineupScreen::TeamCallback;
    using HpGetter = HeroLineupScreen::HpGetter;
    using LegendMap = std::map<std::string, std::string>;

    void OnAwake() override;
    void OnHideDialog() override;
    void OnDestroyed() override;

    void show(const std::optional<std::vector<std::string>>& hero_id_list, bool lock_main_hero,
              TeamCallback commit_call_back, HpGetter hero_hp_getter, bool if_show_tibu, bool lock_main_hero_drag,
              std::optional<std::vector<int32_t>> lst_ignore_cids, bool set_name_by_cid_false_or_no_true,
              TeamCallback team_changed, std::optional<LegendMap> hero_legend_dic, bool is_ignore_show,
              const std::string& title, const std::string& text_desc);
    // team: hero ids joined by "|".
    void show(const std::string& team, bool lock_main_hero, TeamCallback commit_call_back, HpGetter hero_hp_getter = {},
              bool if_show_tibu = false, bool lock_main_hero_drag = false);

    // For modes that compute the fight value themselves (they set team_changed).
    void SetFightValue(const std::string& text);
    void SetTiBuVisible(bool visible);

    // What the dialog holds and shows, for the modes' own checks and for tests.
    const std::vector<std::string>& heroIds() const { return _lst_hids; }
    std::vector<HeroRef> GetHeroList() const;
    std::vector<IconHero02UITplWithHpSlider*> candidateIcons() const;
    CommonHeroArrayUITpl* slot(int position) const;
    HeroArrayIconPage* page() const { return _hero_array_icon_page.get(); }

    // The player's actions (also reached through the widgets).
    void OnClickHeroIcon(const HeroRef& hero);
    void OnDropHeroIconBottom(const std::string& hid, Tavrel::IHeroDropSlot* target);

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_close() override;
    void _OnClickButton_prev() override;
    void _OnClickButton_next() override;
    void _OnClickButton_battle_array() override;
    void _OnClickButton_hero_group() override;

  private:
    void _refreshUI();
    void _refreshCandidates();
    bool _CheckCan(const HeroInfo* hero, bool do_prompot) const;
    bool _isIgnored(int32_t cid) const;
    void _addHero(const HeroInfo& hero);
    void _removeHero(const HeroRef& hero, int32_t position, bool locked);
    void _swap(int32_t a, int32_t b);
    int _heroCountInBattle() const;
    int _slotCount() const;
    void _onIconSpawn(IconHero02UITplWithHpSlider* icon);
    void _onIconDespawn(IconHero02UITplWithHpSlider* icon);

    Tavrel::SceneObjectPool<IconHero02UITplWithHpSlider> _hero_icon_list_pool{
        {}, {this, &CommonHeroArrayUIDialog::_onIconSpawn}, {this, &CommonHeroArrayUIDialog::_onIconDespawn}};
    std::map<int, engine::Ref<CommonHeroArrayUITpl>> _hero_array_icon_dict;
    std::vector<std::string> _lst_hids;
    std::optional<std::vector<int32_t>> _lst_ignore_cids;
    bool _is_ignore_show = false;
    engine::Ref<HeroArrayIconPage> _hero_array_icon_page;
    std::vector<engine::Ref<engine::Image>> _lst_img_alive_count;
    bool _if_show_tibu = false;
    int _hero_count_in_battle_max = 0;
    bool _set_name_by_cid_false_or_no_true = false;
    TeamCallback _commit_call_back;
    bool _lock_main_hero = false;
    bool _lock_main_hero_drag = false;
    HpGetter _hero_hp_getter;
    TeamCallback _team_changed;
    std::optional<LegendMap> _hero_legend_dic;
};

// The guild league's two teams use the same dialog under their own name.
class GuildASPLHeroArrayUIDialog : public engine::FreshCloneable<GuildASPLHeroArrayUIDialog, CommonHeroArrayUIDialog> {
};
