#pragma once
// The member rows of the guild replays and their hero slots. A row shows one member: the name, a health bar
// that drains in twenty steps a second, a defeat mark and six hero slots, each with its avatar, quality frame,
// a ring while the hero fights and a shade once it is beaten or waiting.
//
// The guild war's replay puts HongUITpl on its red column and LanUITpl on its blue one; the country war's guild
// battle puts GuildBattleMemberUITpl on both; the league builds its own rows over MemberRowBase with its layout.
//
//   row->ShowUser(user);                                   // name, slots, a full bar
//   row->RefreshHpDuringTime(user.total_hp, 1000, 0, 1.0f);  // 950, 900, ... 0, every 0.05 s

#include <cstdint>
#include <string>
#include <vector>

#include "BattleProtocol.pb.h"
#include "Game/GuildBattle/GuildBattleReplay.h"
#include "GuildWarEntityUITplGen.h"
#include "HongUITplGen.h"
#include "LanUITplGen.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

// One hero slot: avatar, quality frame, fighting ring and shade.
class GuildWarEntityUITpl : public engine::FreshCloneable<GuildWarEntityUITpl, UICodeGenerate::GuildWarEntityUITplGen> {
  public:
    // A hero by config id: its default skin's avatar; the quality of the player's own hero of that id, else 1.
    void Show(int32_t hero_cid);
    // A battle entity: its avatar; a hero's table quality, else 1.
    void Show(const ProtoMessage::MsgBattleEntityInfo& entity);
    // Frame q shown (1 to 7); any other q shows none.
    void _SetQualityLevel(int32_t q);
    // The ring while fighting, the shade when not.
    void GoToFight(bool fighting);
    // Neither ring nor shade.
    void Hidden();
    void ControlSelf(bool shown);
    int32_t shownQuality() const { return _quality; }

  protected:
    void OnAwake() override;

  private:
    std::vector<engine::Ref<engine::Image>> _lst_img_quality_level;
    int32_t _quality = 0;
};

namespace GuildBattle {

// The health drain of one bar: `count` ticks of 0.05 s, each taking `step`, and the exact end on the last.
struct HpDrain {
    int64_t total = 0, begin = 0, end = 0;
    int32_t count = 0;
    int64_t step = 0;
    int32_t added = 0;
    // 1.0 s gives 20 ticks; the quotient is worked in single precision, as the bar's own timing is.
    static HpDrain Make(int64_t total, int64_t begin, int64_t end, float seconds);
    // The value after the next tick; false once the drain is over (the value is then `end`).
    bool Tick(int64_t& value);
};

// The shared behaviour of a member row over its layout's binding (the keys of HongUITpl).
class MemberRowCore : public IReplayRow {
  public:
    void ShowUser(const ReplayUser& user) override;
    // The lineup preview: a member's name and its team ("cid|cid|..."), a full bar.
    void ShowPreview(const std::string& name, const std::string& team);
    void AllEntityFight(bool fighting) override;
    void RefreshAlive(const std::vector<int32_t>& alive_cids) override;
    void UpdateHp(int64_t total, int64_t remain) override;
    void RefreshHpDuringTime(int64_t total, int64_t begin, int64_t end, float seconds) override;
    void SetDieEffect(bool shown) override;
    void ControlSelf(bool shown) { rowNode()->setActive(shown); }
    const std::vector<int32_t>& heroCids() const { return _hero_cids; }
    float barValue() const;
    float barMax() const;

  protected:
    virtual std::string displayName(const std::string& raw) const { return raw; }
    // Binds the six slots and the bar after the layout's own binding.
    void bindRow(engine::Node* die_effect, engine::Slider* bar, engine::Text* name,
                 const std::vector<engine::Node*>& slot_nodes);
    virtual engine::Object& lifeOwner() = 0;

    std::vector<engine::Ref<GuildWarEntityUITpl>> _list_entity;
    std::vector<int32_t> _hero_cids;
    std::vector<ProtoMessage::MsgBattleEntityInfo> _battle_entity_list;

  private:
    void _refresh();
    engine::Ref<engine::Node> _die_effect;
    engine::Ref<engine::Slider> _bar;
    engine::Ref<engine::Text> _name;
    HpDrain _drain;
    engine::Ref<engine::Tween> _tick;
};

// A member row over a layout with the row keys ("user_name", "member_info", "guildwar_die_Effect",
// "GuildWarEntityUITpl_1" to "_6").
template <class Gen>
class MemberRowBase : public Gen, public MemberRowCore {
  public:
    engine::Node* rowNode() override { return this->node(); }

  protected:
    void OnAwake() override {
        Gen::OnAwake();
        bindRow(this->c_guildwar_die_effect->node(), this->c_member_info.get(), this->c_user_name.get(),
                {this->c_guildwarentityuitpl_1->node(), this->c_guildwarentityuitpl_2->node(),
                 this->c_guildwarentityuitpl_3->node(), this->c_guildwarentityuitpl_4->node(),
                 this->c_guildwarentityuitpl_5->node(), this->c_guildwarentityuitpl_6->node()});
    }
    engine::Object& lifeOwner() override { return *this; }
};

}  // namespace GuildBattle

// The guild war replay's red row (its attacking column) and blue row.
class HongUITpl : public engine::FreshCloneable<HongUITpl, GuildBattle::MemberRowBase<UICodeGenerate::HongUITplGen>> {};
class LanUITpl : public engine::FreshCloneable<LanUITpl, GuildBattle::MemberRowBase<UICodeGenerate::LanUITplGen>> {};

// The guild battle replay's row, on both columns: names may be text keys.
class GuildBattleMemberUITpl
    : public engine::FreshCloneable<GuildBattleMemberUITpl, GuildBattle::MemberRowBase<UICodeGenerate::HongUITplGen>> {
  protected:
    std::string displayName(const std::string& raw) const override;
};
