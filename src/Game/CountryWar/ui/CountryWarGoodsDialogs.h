/*
 * Each dialog here owns a pool of line widgets and refills it from _UpdateInfo. The goods dialog
 * gets its city as the show parameter and passes it with a config row to each line; a log line
 * takes its city from the message given to SetInfo. The lines remember that city and act on it
 * when clicked.
 */
#pragma once
// War goods: the dialog that places one on a city (for free while the guild has free uses, from stock, or bought
// on the spot), and the log of the goods the guild used, each line leading to its city.

#include <cstdint>
#include <vector>

#include "CountryWarHornUsageInfoUIDialogGen.h"
#include "CountryWarProtocol.pb.h"
#include "CountryWarUseGoodsUIDialogGen.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "ItemCWHornUsageInfoUITplGen.h"
#include "ItemCWUseGoodsUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;

class ItemCWUseGoodsUITpl : public engine::FreshCloneable<ItemCWUseGoodsUITpl, UICodeGenerate::ItemCWUseGoodsUITplGen> {
  public:
    void OnAwake() override;
    // Must run again whenever the stock changes, since the label and price are set only here.
    void UpdateInfo(int32_t city_id, const engine::Ptr<CountryWarGoodsConfig>& config);
    const engine::Ptr<CountryWarGoodsConfig>& config() const { return _config; }

  protected:
    void _OnClickButton_use() override;

  private:
    int32_t _city_id = 0;
    engine::Ptr<CountryWarGoodsConfig> _config;
    // Stays null when the template has no thing node; the goods picture is then skipped.
    UIThingClickTips* _thing = nullptr;
};

class CountryWarUseGoodsUIDialog : public UICodeGenerate::CountryWarUseGoodsUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // The lines now active under this dialog's owner key; the pointers are good only until the
    // next refill, which may reuse the lines.
    std::vector<ItemCWUseGoodsUITpl*> items() const;

  private:
    void _UpdateInfo(const engine::Any& = {});
    int32_t _city_id = 0;
    Tavrel::SceneObjectPool<ItemCWUseGoodsUITpl> _pool;
};

class ItemCWHornUsageInfoUITpl
    : public engine::FreshCloneable<ItemCWHornUsageInfoUITpl, UICodeGenerate::ItemCWHornUsageInfoUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgCountryWarMessageInfo& message);
    int32_t city_id() const { return _city_id; }

  protected:
    void _OnClickButton_go() override;

  private:
    // 0 until SetInfo has run.
    int32_t _city_id = 0;
};

class CountryWarHornUsageInfoUIDialog : public UICodeGenerate::CountryWarHornUsageInfoUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::vector<ItemCWHornUsageInfoUITpl*> items() const;

  private:
    void _UpdateInfo(const engine::Any& = {});
    Tavrel::SceneObjectPool<ItemCWHornUsageInfoUITpl> _pool;
};
