#pragma once
// The bar that frames the top and sides of the lobby and the campaign: the player strip, the fight value, a left
// column of activity entries that folds to three, a right column of feature buttons that collapses, and the
// announcement, account and growth-task buttons. One cached instance is shared; each host docks it with
// Show(slot) when shown. A host must not own it: before a screen is destroyed the bar moves to the hidden layer
// if that screen holds it.
//
// Entries of the left column are matched to the sort table by object name and placed at the slots of the
// position table; an entry that is not wanted takes no slot. Each entry's rule sets its wanted flag; a red dot
// is the entry's direct child "ImageRP". Showing the bar attaches every rule to its triggers once; hiding it
// detaches them all. The entries that lead into other features take their rules from those features
// (Game/Lobby/LobbyEntries.h), by the names of featureEntryNames().

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Common/TimedEventIds.h"
#include "UserCommonInfoTopPlusUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"

class UserCommonInfoTopUITpl;
class SlidingAdUITpl;

class UserCommonInfoTopPlusUITpl : public UICodeGenerate::UserCommonInfoTopPlusUITplGen {
  public:
    static constexpr int kShownWhenFolded = 3;
    static constexpr const char* kEventTabFolder = "Assets/Textures/UIResources/Common/~pictures/Event/Eventtab/";
    static constexpr const char* kHeroPracticeFolder =
        "Assets/Textures/UIResources/Common/~pictures/ActivityHeroPractice/";
    static constexpr const char* kNotOpened = "Event not yet opened";
    static constexpr int kSevenDays = 7 * 86400;

    // The bar when it has been loaded, else null; never loads it.
    static UserCommonInfoTopPlusUITpl* Instance();
    // The bar, loaded on first use.
    static UserCommonInfoTopPlusUITpl* Load();

    void Show(engine::Node* slot);
    // The strip's coin icon and face frame: where the campaign flies reward icons to.
    engine::Image* GetCoinIcon() const;
    engine::Image* GetAvatar() const;

    // Marks an entry of the left column wanted or not and lays the column out again.
    void SetLeftButtonWanted(engine::Node* entry, bool wanted);
    bool IsLeftButtonWanted(engine::Node* entry) const;
    // Marks every timed-event entry and the one-time-recharge entry not wanted.
    void SetInitActivityFalse();
    bool leftFolderOpen() const { return _is_left_button_folder_open; }
    const std::vector<engine::Ref<engine::Node>>& leftButtonSortList() const { return _left_button_sort_list; }

    // The names under which other features register the bar's entries that lead into them.
    static std::vector<std::string_view> featureEntryNames();

    // Days, the localised day unit, then hours, minutes and seconds of the rest.
    static std::string DayFormat(std::int64_t seconds);

    UserCommonInfoTopPlusUITpl();
    ~UserCommonInfoTopPlusUITpl() override;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void OnSecondUpdate();

    void PopGongGao();
    void GetNoticeSystemInfoFail();

    // Frame buttons.
    void _OnClickButton_left_down() override;
    void _OnClickButton_left_up() override;
    void _OnClickButton_right_down() override;
    void _OnClickButton_right_up() override;
    void _OnClickButton_bag() override;
    void _OnClickButton_mail() override;
    void _OnClickButton_friend() override;
    void _OnClickButton_task() override;
    void _OnClickButton_rank() override;
    void _OnClickButton_main_shop() override;
    void _OnClickButton_main_gift() override;
    void _OnClickButton_main_privilege() override;
    void _OnClickButton_main_welfare() override;
    void _OnClickButton_grow_up_task() override;
    void _OnClickButton_fight_value() override;
    void _OnClickButton_Gonggao() override;
    void _OnClickButton_usercenter() override;
    void _OnClickButton_community() override;
    // Timed-event entries.
    void _OnClickButton_main_god() override;
    void _OnClickButton_main_xiagu() override;
    void _OnClickButton_main_sevenday() override;
    void _OnClickButton_main_zhaohuan() override;
    void _OnClickButton_lucky_cat() override;
    void _OnClickButton_main_hot() override;
    void _OnClickButton_main_aurivelsell() override;
    void _OnClickButton_main_kfhd() override;
    void _OnClickButton_main_holiday() override;
    void _OnClickButton_main_holiday_copy() override;
    // Feature entries.
    void _OnClickButton_main_once_recharge() override;
    void _OnClickButton_sign_in() override;
    void _OnClickButton_trevi_fountain() override;
    void _OnClickButton_main_shouchong() override;
    void _OnClickButton_main_godness_road() override;
    void _OnClickButton_main_hero_sell() override;
    void _OnClickButton_custom_gift() override;
    void _OnClickButton_link_login() override;
    void _OnClickButton_link_summon() override;
    void _OnClickButton_main_longhun() override;
    void _OnClickButton_main_shuangbei() override;
    void _OnClickButton_main_fanli() override;
    void _OnClickButton_user_back() override;
    void _OnClickButton_hero_practice() override;
    void _OnClickButton_egg_machine() override;
    void _OnClickButton_main_update() override;

    // Rules of the left entries, public so that their triggers and tests can run them.
    void _UpdateEventInfo(const engine::Any& = {});
    void _UpdateEventRedDot(const engine::Any& = {});
    // The entries of other features: each takes its place, red point, look and countdown from its rule.
    void _CheckFeatureEntries(const engine::Any& = {});
    void _CheckFirstChargeButton();
    void _CheckGodnessRoadButton();
    void _CheckHeroSellButton(const engine::Any& = {});
    void _CheckCunstomGiftButton(const engine::Any& = {});
    void _OnShouchongIsOpen(const engine::Any& = {});
    void _onTaskUpdate(const engine::Any& = {});
    void _updateFightValue(const engine::Any& = {});
    void _CheckGonggaoButton();
    bool _OnSecondUpdateCustomGift();
    bool _OnSecondUpdateSevenDay();
    bool _OnSecondUpdateHeroSell();

  private:
    void _ShowLeftFoderButton();
    void _RefreshPosition();
    void _RefreshLeftDownRed();
    void _ShowRightIconActive();
    void _beforeUIDestroyed(Tavrel::UITemplate* ui);
    // Sets the wanted flag without laying out; answers whether it changed.
    bool setWanted(engine::Node* entry, bool wanted);
    void layOut();
    void heroSync() { _updateFightValue(); }
    void firstChargeChanged() { _CheckFirstChargeButton(); }
    void chargeChanged() { _CheckGodnessRoadButton(); }
    void noticesChanged() { _CheckGonggaoButton(); }
    void featureCountdowns();

    // An entry of another feature: the node that takes the place, and the widgets its look and countdown set.
    struct FeatureEntry {
        std::string_view name;
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Image> icon;
        const char* icon_folder = nullptr;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Text> countdown;
    };
    struct CodeListener;
    std::vector<FeatureEntry> _feature_entries;
    std::vector<std::unique_ptr<CodeListener>> _entry_listeners;

    engine::Ref<UserCommonInfoTopUITpl> _user_info;
    engine::Ref<SlidingAdUITpl> _sliding_ad;
    bool _is_right_icon_open = true;
    bool _is_left_button_folder_open = true;
    bool _gonggao_gone = false;
    std::vector<std::pair<engine::Ref<engine::Node>, bool>> _left_buttons;
    std::vector<std::pair<engine::Ref<engine::Node>, bool>> _right_buttons;
    std::map<ServerShared::EventId, engine::Ref<engine::Node>> _event_buttons;
    std::map<ServerShared::EventId, engine::Ref<engine::Node>> _event_redpoints;
    std::vector<engine::Ref<engine::Node>> _left_button_sort_list;
    engine::Ref<engine::Node> _once_recharge_red;
    bool _once_recharge_red_first = true;
};
