#pragma once
// Hero inheritance: passing one hero's growth on to another. In HeroInheritUIDialog the player puts a giving hero
// (slot 0) and a receiving hero (slot 1) into the slots, by tap or by drag, and confirms; after a short effect
// both ids go to the server, which decides the transfer. HeroInheritTipsUIDialog proposes the same for the hero
// just placed in the lineup and a better bench hero; HeroInheritSuccessUIDialog shows the receiving hero's level
// and trained attributes before and after. The main hero is never offered.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/widgets/HeroArrayWidgets.h"
#include "HeroInheritIconUITplGen.h"
#include "HeroInheritSuccessUIDialogGen.h"
#include "HeroInheritTipsUIDialogGen.h"
#include "HeroInheritUIDialogGen.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Task.h"
#include "framework/core/SceneObjectPool.h"
#include "protocol/ServerShared.h"

class IconHero02UITpl;

namespace Tavrel {
class EffectController;
}

// The label and value texts of one attribute or level row.
struct InheritRowTexts {
    engine::Ref<engine::Text> type, value;
};
using InheritRows = std::map<ServerShared::AttributeBase, InheritRowTexts>;

class HeroInheritIconUITpl
    : public engine::FreshCloneable<HeroInheritIconUITpl, UICodeGenerate::HeroInheritIconUITplGen>,
      public ICommonHeroArrayUITpl {
  public:
    using ClickAction = engine::Callback<void(const HeroRef&, int32_t)>;
    void OnAwake() override;
    void UpdateItem(const HeroRef& hero_info);
    void SetPosition(int32_t ui_slot_position) { _ui_slot_position = ui_slot_position; }
    void SetClickAction(ClickAction on_click_icon) { _on_click_icon = std::move(on_click_icon); }
    int32_t cur_slot_position() const override { return _ui_slot_position; }
    const HeroRef& hero() const { return _hero_info; }
    void OnClickAction();

  private:
    int32_t _ui_slot_position = 0;
    ClickAction _on_click_icon;
    HeroRef _hero_info;
};

class HeroInheritUIDialog : public engine::FreshCloneable<HeroInheritUIDialog, UICodeGenerate::HeroInheritUIDialogGen> {
  public:
    static constexpr int kSlots = 2;
    static constexpr int kPreheatIcons = 10;
    static constexpr float kEffectLife = 2.0f;
    static constexpr float kRequestDelay = 1.5f;
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;
    void OnDestroyed() override;
    void RefreshUI();
    void RefreshSlot();
    void RefreshAttribute(const HeroRef& hero, bool is_target);
    static std::vector<HeroRef> GetHeroList();

    void OnClickHeroIcon(const HeroRef& hero);
    void OnDropHeroIconBottom(const std::string& hid, ICommonHeroArrayUITpl* target);
    void OnClickArrayHeroFace(const HeroRef& hero, int32_t position);
    const std::array<std::string, kSlots>& slots() const { return _lst_hids; }
    std::vector<IconHero02UITpl*> listed() const;

  protected:
    void _OnClickButton_Confirm() override;
    void _OnClickButton_prev() override;
    void _OnClickButton_next() override;

  private:
    void OnTrainInfoSucc(const engine::Any& = {});
    void OnInheritAttributeSucc(const ProtoMessage::MsgHeroInheritResult& msg);
    // Sends the pair held when Confirm was pressed, whatever the slots hold by the time the effect ends.
    engine::Task ShowAnim_Co(std::string to_hid, std::string from_hid);
    void _stopEffect();
    bool _isSlotted(const std::string& hid) const;

    std::array<engine::Ref<HeroInheritIconUITpl>, kSlots> _hero_array_icon_dict{};
    void _onIconSpawn(IconHero02UITpl* icon);
    void _onIconDespawn(IconHero02UITpl* icon);
    int poolGroup() const { return static_cast<int>(id()); }
    Tavrel::SceneObjectPool<IconHero02UITpl> _hero_icon_list_pool{
        {}, {this, &HeroInheritUIDialog::_onIconSpawn}, {this, &HeroInheritUIDialog::_onIconDespawn}};
    InheritRows _from_bind_dict, _target_bind_dict;
    InheritRowTexts _from_level, _target_level;
    std::array<std::string, kSlots> _lst_hids{};
    engine::Ref<HeroArrayIconPage> _hero_array_icon_page;
    bool _is_effecting = false;
    Tavrel::EffectController* _effect = nullptr;
    engine::TaskHandle _anim;
};

class HeroInheritTipsUIDialog
    : public engine::FreshCloneable<HeroInheritTipsUIDialog, UICodeGenerate::HeroInheritTipsUIDialogGen> {
  public:
    // hids: the hero just placed, then the bench hero to inherit from.
    static void Open(const std::vector<std::string>& hids);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_inherit() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_close() override;

  private:
    void OnInheritAttributeSucc(const ProtoMessage::MsgHeroInheritResult& msg);
    std::vector<std::string> _hids;
    engine::Ref<IconHero02UITpl> _icon_target, _icon_from;
};

class HeroInheritSuccessUIDialog
    : public engine::FreshCloneable<HeroInheritSuccessUIDialog, UICodeGenerate::HeroInheritSuccessUIDialogGen> {
  public:
    struct ViewData {
        std::string hid;
        int star_distance = 0;
        ProtoMessage::MsgHeroTrainInfo old_train_info;
        ProtoMessage::MsgHeroTrainInfo now_train_info;
        int old_level = 0;
    };
    static constexpr float kMaskAlpha = 0.75f;
    static void Open(const ViewData& data);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    // The attribute's label and the message's value of it; 0 for any other member.
    static std::pair<std::string, int32_t> GetValue(ServerShared::AttributeBase attr_type,
                                                    const ProtoMessage::MsgHeroTrainInfo& info);

  private:
    void _RefreshStarInfo(const std::string& hid, int old_level);
    void _InitTrainAttribute(const ProtoMessage::MsgHeroTrainInfo& train_info, bool is_now);

    ViewData _view_data;
    InheritRows _train_bind_before_dict, _train_bind_now_dict;
    engine::Ref<IconHero02UITpl> _icon_before, _icon_now;
};
