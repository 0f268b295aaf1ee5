#pragma once
// City cards: one city on a card, its holder against its attackers, with the declare-or-attack, information and
// war goods actions folded under its picture; and the scene that lays every city of the map out as cards.

#include <cstdint>

#include "CountryWarTestCityUISceneGen.h"
#include "ItemCWCityUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Component.h"
#include "framework/core/SceneObjectPool.h"

class ItemCWCityUITpl : public engine::FreshCloneable<ItemCWCityUITpl, UICodeGenerate::ItemCWCityUITplGen> {
  public:
    void OnShow() override;
    void OnHide() override;
    void SetInfo(int32_t city_id);
    int32_t city_id() const { return _city_id; }

  protected:
    void _OnClickButton_fold() override;
    void _OnClickButton_declare() override;
    void _OnClickButton_city_info() override;
    void _OnClickButton_haojiao() override;

  private:
    void _UpdateInfo(const engine::Any& = {});

    int32_t _city_id = 0;
};

class CountryWarTestCityUIScene : public UICodeGenerate::CountryWarTestCityUISceneGen {
  public:
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_return() override;

  private:
    void _UpdateInfo(const engine::Any& = {});

    Tavrel::SceneObjectPool<ItemCWCityUITpl> _pool;
};
