#pragma once
// The confirmation before a pack is bought or claimed: the pack's items and the store price on the confirm
// button. Confirming a free limited pack claims it and closes; a paid pack goes to the store and the dialog
// closes once the purchase is delivered. A refused or cancelled payment leaves it open.
//
//   ConfirmBuyPackageUIDialog::ShowLimitRewards(row, 1);  // a weekly limited pack

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ConfirmBuyPackageUIDialogGen.h"
#include "EventProtocol.pb.h"
#include "GiftProtocol.pb.h"

class ConfirmBuyPackageUIDialog
    : public engine::FreshCloneable<ConfirmBuyPackageUIDialog, UICodeGenerate::ConfirmBuyPackageUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/ConfirmBuyPackageUIDialog";

    // A weekly (kind 1) or monthly (any other kind) limited pack.
    static void ShowLimitRewards(const ProtoMessage::MsgGiftLimitConfig& config, int32_t limit_type);
    // A summon pack: its rewards and its store product.
    static void ShowSummonRewards(const std::string& rewards, int32_t charge_cfg_id);
    // A goddess or lucky-place gift of the timed events; once paid, its event's gift purchases are asked again.
    // `bought` runs once the store confirms the purchase.
    static void ShowGodGiftRewards(const ProtoMessage::MsgEventGodGiftConfig& config,
                                   std::function<void()> bought = {});
    static void ShowLuckyPlaceRewards(const ProtoMessage::MsgEventLuckyPlaceGiftConfig& config,
                                      std::function<void()> bought = {});

    void OnHideDialog() override;
    int shownCount() const;

  protected:
    void _OnClickButton_confirm() override;
    void _OnClickButton_cancel() override;

  private:
    struct SummonPack {
        std::string award;
        int32_t charge_cfg_id = 0;
    };
    static ConfirmBuyPackageUIDialog* load();
    void showPrice(int32_t charge_cfg_id);
    void showItems(const std::string& things);
    void show();
    void close();
    void RemoveConfig();

    int32_t _limit_type = 1;
    std::optional<ProtoMessage::MsgGiftLimitConfig> _limit_config;
    std::optional<SummonPack> _summon_config;
    std::optional<ProtoMessage::MsgEventGodGiftConfig> _god_gift_config;
    std::optional<ProtoMessage::MsgEventLuckyPlaceGiftConfig> _lucky_place_config;
    std::function<void()> _bought;
};
