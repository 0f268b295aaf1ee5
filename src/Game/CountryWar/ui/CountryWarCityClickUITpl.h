#pragma once
// The panel over a clicked city of the war map: the city's information, its war goods, and one war action,
// defend (a city of the player's guild), declare war (a city where the guild has no embattlement) or attack (a
// city it has declared on). A button that cannot act now shows greyed and answers a tap with the reason.

#include <cstdint>
#include <string>

#include "CountryWarCityClickUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class CountryWarCityClickUITpl : public UICodeGenerate::CountryWarCityClickUITplGen {
  public:
    // Runs whenever the panel closes or hides.
    engine::Callback<void()> on_disable;

    // Stands on the city, sets the buttons and shows itself.
    void SetInfo(engine::Node* city_rect, int32_t city_index);
    void OnHide() override;

    int32_t city_index() const { return _city_index; }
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
    // The refusal outside the strategy hours.
    static std::string _StageRefusal(int32_t city_index);

    int32_t _city_index = 0;
    engine::Ref<engine::Node> _city_rect;
    bool _city_not_reachable = false;
    std::string _not_reachable_msg;
};
