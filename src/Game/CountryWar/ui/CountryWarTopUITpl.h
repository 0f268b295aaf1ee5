#pragma once
// The bar at the top of the war map: the free-fight day, the day's stage and the hours to the next, the buttons
// to the war's other screens, the main menu with the guild entry lit, and, in the strategy hours, the guide to
// what the guild can do next.

#include <cstdint>

#include "CountryWarOPGuideItemUITplGen.h"
#include "CountryWarOpGuideUITplGen.h"
#include "CountryWarTopUITplGen.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

class CountryWarOPGuideItemUITpl
    : public engine::FreshCloneable<CountryWarOPGuideItemUITpl, UICodeGenerate::CountryWarOPGuideItemUITplGen> {
  public:
    void UpdateInfo(const engine::Ptr<CountryWarCityConfig>& city, bool is_attack, const std::string& text);
    int32_t city_id() const { return _city_config ? _city_config->city_id : 0; }

  protected:
    void _OnClickButton_attack() override;
    void _OnClickButton_defend() override;

  private:
    engine::Ptr<CountryWarCityConfig> _city_config;
};

// Folds out a list of the cities the guild may declare on, attack or must defend.
class CountryWarOpGuideUITpl : public UICodeGenerate::CountryWarOpGuideUITplGen {
  public:
    static constexpr int kWidth = 320, kFoldedHeight = 50, kHeadHeight = 30, kEntryHeight = 53, kMostShown = 6;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    int count() const { return _count; }
    int height() const { return _height; }
    std::vector<CountryWarOPGuideItemUITpl*> entries() const;

  protected:
    void _OnClickButton_up() override;
    void _OnClickButton_down() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _Add(const engine::Ptr<CountryWarCityConfig>& city, bool is_attack, const std::string& text);
    void _SetSize(int height);

    int _count = 0;
    int _height = 0;
    Tavrel::SceneObjectPool<CountryWarOPGuideItemUITpl> _pool;
};

class CountryWarTopUITpl : public UICodeGenerate::CountryWarTopUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    // Puts the bar under the slot, keeping its own layout, and shows it.
    void Show(engine::Node* slot);
    CountryWarOpGuideUITpl* guide() const { return _op_guide; }

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_help() override;
    void _OnClickStage_Btn() override;
    void _OnClickButton_haojiao() override;
    void _OnClickButton_bonus_preview() override;
    void _OnClickButton_own_team() override;
    void _OnClickButton_zhankuang() override;
    void _OnClickButton_task() override;
    void _OnClickButton_shop() override;

  private:
    // The worship step refuses the war's moves with one toast.
    static bool _RefusedAfterWar();
    CountryWarOpGuideUITpl* _op_guide = nullptr;
};
