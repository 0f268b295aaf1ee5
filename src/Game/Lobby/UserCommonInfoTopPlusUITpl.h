#pragma once
// The bar that frames the top and sides of the lobby and the campaign: the player strip, the fight value, a left
// column of activity entries that folds to three, and a right column of feature buttons that collapses. One
// cached instance is shared; each host docks it with Show(slot) when shown. A host must not own it: before a
// screen is destroyed the bar moves to the hidden layer if that screen holds it.
//
// Entries of the left column are matched to the sort table by object name and placed at the slots of the
// position table; an entry that is not wanted takes no slot. Its red dot is its direct child "ImageRP".

#include <map>
#include <vector>

#include "UserCommonInfoTopPlusUITplGen.h"
#include "engine/core/Ref.h"

class UserCommonInfoTopUITpl;

class UserCommonInfoTopPlusUITpl : public UICodeGenerate::UserCommonInfoTopPlusUITplGen {
  public:
    static constexpr int kShownWhenFolded = 3;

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
    bool leftFolderOpen() const { return _is_left_button_folder_open; }
    const std::vector<engine::Ref<engine::Node>>& leftButtonSortList() const { return _left_button_sort_list; }

    void OnAwake() override;
    void OnShow() override;
    void OnDestroyed() override;

  protected:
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
    void _OnClickButton_fight_value() override;
    void _OnClickButton_main_shouchong() override;
    void _OnClickButton_sign_in() override;
    void _OnClickButton_main_sevenday() override;
    void _OnClickButton_main_god() override;
    void _OnClickButton_main_zhaohuan() override;
    void _OnClickButton_main_hot() override;
    void _OnClickButton_main_holiday() override;
    void _OnClickButton_main_gift() override;

  private:
    void _ShowLeftFoderButton();
    void _RefreshPosition();
    void _RefreshLeftDownRed();
    void _ShowRightIconActive();
    void _updateFightValue();
    void _beforeUIDestroyed(Tavrel::UITemplate* ui);

    engine::Ref<UserCommonInfoTopUITpl> _user_info;
    bool _is_right_icon_open = true;
    bool _is_left_button_folder_open = true;
    std::vector<std::pair<engine::Ref<engine::Node>, bool>> _left_buttons;
    std::vector<std::pair<engine::Ref<engine::Node>, bool>> _right_buttons;
    std::vector<engine::Ref<engine::Node>> _left_button_sort_list;
};
