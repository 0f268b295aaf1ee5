#pragma once
// One city of the war map: its information (picture, level, attack condition, score, holder, stationed teams and
// what capturing it pays), its battles newest first with their replays, and the guilds that declared on it.
// Each opens with the city id.

#include <cstdint>
#include <vector>

#include "CountryWarAllDeclareGuildUIDialogGen.h"
#include "CountryWarCityInfoUIDialogGen.h"
#include "CountryWarCityPKReportUIDialogGen.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "ItemCWCityPKReportUITplGen.h"
#include "ItemCWDeclareGuildUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class CountryWarCityInfoUIDialog : public UICodeGenerate::CountryWarCityInfoUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    int32_t city_id() const { return _city_id; }

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_city_pk_report() override;

  private:
    void _UpdateInfo(const engine::Any& arg);
    int32_t _city_id = 0;
};

class ItemCWCityPKReportUITpl
    : public engine::FreshCloneable<ItemCWCityPKReportUITpl, UICodeGenerate::ItemCWCityPKReportUITplGen> {
  public:
    void SetInfo(const CountryWarPKPtr& pk);
    const CountryWarPKPtr& pk() const { return _pk; }

  protected:
    void _OnClickButton_pk() override;

  private:
    CountryWarPKPtr _pk;
};

class CountryWarCityPKReportUIDialog : public UICodeGenerate::CountryWarCityPKReportUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::vector<ItemCWCityPKReportUITpl*> items() const;

  private:
    void _UpdateInfo(const engine::Any& arg);
    int32_t _city_id = 0;
    Tavrel::SceneObjectPool<ItemCWCityPKReportUITpl> _pool;
};

class ItemCWDeclareGuildUITpl
    : public engine::FreshCloneable<ItemCWDeclareGuildUITpl, UICodeGenerate::ItemCWDeclareGuildUITplGen> {
  public:
    void ShowGuild(int32_t index, const std::string& guild_name);
};

class CountryWarAllDeclareGuildUIDialog : public UICodeGenerate::CountryWarAllDeclareGuildUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    std::vector<ItemCWDeclareGuildUITpl*> lines() const;

  protected:
    void _OnClickButton_ok() override;

  private:
    Tavrel::SceneObjectPool<ItemCWDeclareGuildUITpl> _pool;
};

// The capture reward of a city row, as the season's kind of war pays it; empty (and logged) without its level row.
std::string CountryWarCaptureReward(const CountryWarCityConfig& city);
