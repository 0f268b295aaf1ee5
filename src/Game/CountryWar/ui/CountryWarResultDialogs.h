#pragma once
// The war's results. In the battle hours each battle the player has not seen opens alone, won or lost, with the
// city and a replay; closing it opens the next one half a second later, and a replay carries the walk on once
// its result closes. At other hours one list shows them all. The day's war log lists the guild's declarations
// and goods, each leading to its city.

#include <cstdint>
#include <vector>

#include "CountryWarDirectResultUIDialogGen.h"
#include "CountryWarOwnGuildNewResultUIDialogGen.h"
#include "CountryWarTodayWarInfoUIDialogGen.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "ItemCWOwnGuildNewResultUITplGen.h"
#include "ItemCWTodayWarInfoUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

// The line of a battle as the player's guild reads it: won or lost, against whom, where, when. Empty when the
// guild fought on neither side; `won` tells which line it is.
std::string CountryWarResultLine(const ProtoMessage::MsgCountryWarPKInfo& pk, const std::string& date, bool& won);

class CountryWarDirectResultUIDialog : public UICodeGenerate::CountryWarDirectResultUIDialogGen {
  public:
    static constexpr float kNextSeconds = 0.5f;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    const CountryWarPKPtr& pk() const { return _pk_info; }

  protected:
    void _OnClickImage_close() override;
    void _OnClickButton_report_1() override;
    void _OnClickButton_report_2() override;

  private:
    void _Replay();
    bool _scan_next = true;
    CountryWarPKPtr _pk_info;
};

class ItemCWOwnGuildNewResultUITpl
    : public engine::FreshCloneable<ItemCWOwnGuildNewResultUITpl, UICodeGenerate::ItemCWOwnGuildNewResultUITplGen> {
  public:
    void ShowInfo(const CountryWarPKPtr& pk);

  protected:
    void _OnClickButton_pk_report() override;

  private:
    CountryWarPKPtr _pk_info;
};

class CountryWarOwnGuildNewResultUIDialog : public UICodeGenerate::CountryWarOwnGuildNewResultUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    std::vector<ItemCWOwnGuildNewResultUITpl*> lines() const;

  protected:
    void _OnClickButton_ok() override;

  private:
    void _Add(const CountryWarPKPtr& pk);
    Tavrel::SceneObjectPool<ItemCWOwnGuildNewResultUITpl> _pool;
};

class ItemCWTodayWarInfoUITpl
    : public engine::FreshCloneable<ItemCWTodayWarInfoUITpl, UICodeGenerate::ItemCWTodayWarInfoUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgCountryWarMessageInfo& message);
    int32_t city_id() const { return _city_id; }

  protected:
    void _OnClickButton_go() override;

  private:
    int32_t _city_id = 0;
};

class CountryWarTodayWarInfoUIDialog : public UICodeGenerate::CountryWarTodayWarInfoUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::vector<ItemCWTodayWarInfoUITpl*> items() const;

  private:
    void _UpdateInfo(const engine::Any& = {});
    Tavrel::SceneObjectPool<ItemCWTodayWarInfoUITpl> _pool;
};
