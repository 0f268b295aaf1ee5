#pragma once
// Another player's hero, read-only: the figure, name, job, quality mark, stars and fight value, and five view
// tabs filled from that player's data. The opener sets the player's core info and special armour first, then
// adds the dialog with the other-player hero reply as its parameter. The record is built from the reply and
// never enters the hero store. The fight value shows the record's value at once and follows the attribute
// answer when it comes.

#include <array>
#include <memory>
#include <vector>

#include "CommonProtocol.pb.h"
#include "Game/Hero/HeroInfo.h"
#include "HeroInfoUIDialogGen.h"
#include "HeroProtocol.pb.h"
#include "UserProtocol.pb.h"
#include "engine/core/Any.h"

namespace Tavrel {
class ISpineHero;
}
class PanelSkillViewUITpl;

class HeroInfoUIDialog : public engine::FreshCloneable<HeroInfoUIDialog, UICodeGenerate::HeroInfoUIDialogGen> {
  public:
    static constexpr int kStars = 5;
    static constexpr int kQualityMarks = 9;

    // Opens the reply's hero as its owner's: the owner's information and special armour go in before it shows.
    static void Open(const ProtoMessage::MsgOtherUserHeroInfoResult& reply,
                     const ProtoMessage::MsgCoreUserInfo& owner = {});

    void SetUserInfo(const ProtoMessage::MsgCoreUserInfo& user_info);
    void SetUserSpecialArmorInfo(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgSpecialArmor>& armors);
    void ShowAttribute();
    const HeroRef& heroInfo() const { return _hero_info; }

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void _updateAttribute(const ProtoMessage::MsgHeroAttributeResult& msg);

  protected:
    void _OnClickButton_back() override;
    void _OnClickButton_viewchange() override;
    void _OnClickButton_job() override;
    void _OnClickToggle_tab_armor(bool on) override;
    void _OnClickToggle_tab_skill(bool on) override;
    void _OnClickToggle_tab_train(bool on) override;
    void _OnClickToggle_tab_gem(bool on) override;
    void _OnClickToggle_tab_special_armor(bool on) override;

  private:
    void _showHero();
    std::string _getHeroName() const;
    void _updateBG();
    void _playVoice();
    void _showPanel(Tavrel::UITemplate* panel);
    void _hideAllPanels();

    ProtoMessage::MsgCoreUserInfo _user_info;
    HeroRef _hero_info;
    int _special_armor_count = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    engine::Ref<Tavrel::UITemplate> _panel_armor;
    engine::Ref<PanelSkillViewUITpl> _panel_skill;
    engine::Ref<Tavrel::UITemplate> _panel_train;
    engine::Ref<Tavrel::UITemplate> _panel_gem;
    engine::Ref<Tavrel::UITemplate> _panel_special_armor;
    engine::Ref<Tavrel::UITemplate> _tab_show;
    ProtoMessage::MsgOtherUserHeroInfoResult _msg;
    std::array<engine::Ref<engine::Image>, kStars> _lst_star_image{};
    std::array<engine::Ref<engine::Image>, kQualityMarks> _dic_quality_level{};
};
