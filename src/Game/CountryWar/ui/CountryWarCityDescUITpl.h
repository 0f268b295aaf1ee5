#pragma once
// The marker over a city of the war map. The name view shows the city with its holder and the holder's war
// goods; the war view, while the city has live attackers, sets the defender against the first attacker (the
// earliest battle) with a VS badge, whether that battle is being fought, and folds out the further attackers.
// A state mark over both tells declared, declarable or under attack. Backgrounds turn blue for the player's
// guild and red for others.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CountryWarAttackGuildUITplGen.h"
#include "CountryWarCityDescUITplGen.h"
#include "CountryWarProtocol.pb.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "engine/core/Ref.h"

namespace Tavrel {
class SpriteSwapper;
class ToggleGroupEx;
}  // namespace Tavrel
namespace engine {
class Tween;
}

class CountryWarAttackGuildUITpl : public UICodeGenerate::CountryWarAttackGuildUITplGen {
  public:
    // The guild's place among the further attackers, its name (the map's force for an empty one) and emblem.
    void SetInfo(int32_t city_index, int32_t guild_index, const std::string& guild_name, const std::string& guild_logo);
};

class CountryWarCityDescUITpl : public UICodeGenerate::CountryWarCityDescUITplGen {
  public:
    static constexpr int kListEntries = 5;

    // The binding and the name view's swappers, once.
    void Bind();
    void OnAwake() override { Bind(); }
    void OnShow() override;
    void OnHide() override;
    void OnAwakeFinished() override;

    // Throw std::logic_error for a missing record.
    void EnableName(int32_t city_index, const std::string& city_name, const ProtoMessage::MsgCountryWarCityInfo* city);
    void EnableName(int32_t city_index, const std::string& city_name,
                    const ProtoMessage::MsgCountryWarEmbattleInfo* defender);
    void EnableInWar(int32_t city_index, const ProtoMessage::MsgCountryWarCityInfo* city,
                     const std::vector<CountryWarEmbattlePtr>& attackers);
    void EnableInWar(int32_t city_index, const ProtoMessage::MsgCountryWarEmbattleInfo* defender,
                     const std::vector<CountryWarEmbattlePtr>& attackers);
    void SetToggleState(CountryWarCityState state);

    int32_t city_index() const { return _city_index; }
    const std::vector<CountryWarAttackGuildUITpl*>& attack_guilds() const { return _attack_guilds; }
    int state_index() const;
    bool in_war() const;

  protected:
    void _OnClickGuild_List_Btn() override;

  private:
    void _EnableName(int32_t city_index, const std::string& city_name, const std::string& gid,
                     const std::string& guild_name, const std::string& guild_logo, int32_t goods_id);
    void _EnableInWarDefence(int32_t city_index, const std::string& guild_name, const std::string& guild_logo,
                             int32_t goods_id);
    void _EnableInWarAttack(int32_t city_index, const std::vector<CountryWarEmbattlePtr>& attackers);
    Tavrel::SpriteSwapper* _swapper(engine::Node* node, std::initializer_list<const char*> pictures);
    void _BindWar();
    const std::vector<CountryWarAttackGuildUITpl*>& _AttackEntries();

    bool _bound = false;
    bool _war_bound = false;
    int32_t _city_index = 0;
    std::vector<CountryWarAttackGuildUITpl*> _attack_guilds;
    engine::Ref<Tavrel::ToggleGroupEx> _in_war_toggle, _state_toggle;
    engine::Ref<Tavrel::SpriteSwapper> _guild_name_bg, _guild_goods_bg, _city_name_bg, _defence_name_bg,
        _defence_goods_bg, _attack_name_bg, _attack_goods_bg, _vs_bg;
    engine::Ref<engine::Tween> _content_tween, _button_tween;
};
