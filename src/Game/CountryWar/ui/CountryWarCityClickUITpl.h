#pragma once
// The panel over a clicked city of the war map: the city's information, its war goods, and one war action,
// defend (a city of the player's guild), declare war (a city where the guild has no embattlement) or attack (a
// city it has declared on). A button that cannot act now shows greyed and answers a tap with the reason.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "CountryWarCityClickUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

class CountryWarCityClickUITpl : public UICodeGenerate::CountryWarCityClickUITplGen {
  public:
    // Whether a button acts on a tap, or only explains.
    enum class State { ActivateClick = 0, InActiveClick = 2 };

    // Runs whenever the panel closes or hides.
    engine::Callback<void()> on_disable;

    // Stands on the city, sets the buttons and shows itself.
    void SetInfo(engine::Node* city_rect, int32_t city_index);
    void OnHide() override;

    int32_t city_index() const { return _city_index; }
    State state(const engine::Ref<engine::Button>& button) const;
    bool city_not_reachable() const { return _city_not_reachable; }

  protected:
    void _OnClickBtn_Close() override;
    void _OnClickBtn_Info() override;
    void _OnClickBtn_Drummer() override;
    void _OnClickBtn_Declare() override;
    void _OnClickBtn_Attack() override;
    void _OnClickBtn_Defence() override;

  private:
    void _Close();
    void _RefreshBtnState();
    void _SetState(const engine::Ref<engine::Button>& button, State state);
    void _ForceCaption(const engine::Ref<engine::Button>& button, const std::string& text);
    // The refusal outside the strategy hours.
    static std::string _StageRefusal(int32_t city_index);

    int32_t _city_index = 0;
    engine::Ref<engine::Node> _city_rect;
    bool _city_not_reachable = false;
    std::string _not_reachable_msg;
    State _drummer = State::ActivateClick, _declare = State::ActivateClick, _attack = State::ActivateClick,
          _defence = State::ActivateClick;
    // The template's colour of each button, and the buttons drawn once.
    std::map<engine::ObjectId, engine::Color> _active_colors;
    std::set<engine::ObjectId> _styled;
};
