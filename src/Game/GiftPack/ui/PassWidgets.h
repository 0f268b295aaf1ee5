#pragma once
// The rows of the three passes (the bounty society and the gem and holy-core hunters: one implementation over
// two layouts), the dialog that sells a pass, the growth-fund row and the limited gift row. The privilege
// centre's pass panels place the rows and redraw them when their pass changes.

#include <cstdint>
#include <string>

#include "BountySocietyAwardItemUITplGen.h"
#include "BuyBountySocietyUIDialogGen.h"
#include "GiftProtocol.pb.h"
#include "GrowAwadUITplGen.h"
#include "HunterAwardItemUITplGen.h"
#include "ItemGrowAwadUITplGen.h"

enum class BountySocietyType { NONE = 0, ACTIVE = 1, GEM_HUNTER = 2, HOLYCORE_HUNTER = 3 };

template <class Manager>
struct GiftPassRow;

template <class Gen, BountySocietyType Type>
class PassAwardRow : public Gen {
  public:
    void OnAwake() override;
    void OnHide() override;
    // A row of the pass table, with whether it is the table's first and last.
    template <class Row>
    void ShowConfig(const Row& row, bool first, bool last);
    int32_t rowId() const { return _id; }

  protected:
    void _OnClickButton_yellow() override;
    void _OnClickButton_blue() override;

  private:
    void claim();
    int32_t _id = 0;
};

class BountySocietyAwardItemUITpl
    : public engine::FreshCloneable<
          BountySocietyAwardItemUITpl,
          PassAwardRow<UICodeGenerate::BountySocietyAwardItemUITplGen, BountySocietyType::ACTIVE>> {};
class GemHunterAwardItemUITpl
    : public engine::FreshCloneable<GemHunterAwardItemUITpl, PassAwardRow<UICodeGenerate::HunterAwardItemUITplGen,
                                                                          BountySocietyType::GEM_HUNTER>> {};
class HolyCoreHunterAwardItemUITpl
    : public engine::FreshCloneable<HolyCoreHunterAwardItemUITpl, PassAwardRow<UICodeGenerate::HunterAwardItemUITplGen,
                                                                               BountySocietyType::HOLYCORE_HUNTER>> {};

// Sells one pass, shown with its BountySocietyType: the paid rewards reached now and those of every row.
class BuyBountySocietyUIDialog
    : public engine::FreshCloneable<BuyBountySocietyUIDialog, UICodeGenerate::BuyBountySocietyUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/BuyBountySocietyUIDialog";
    static void Open(BountySocietyType type);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;

  private:
    BountySocietyType _type = BountySocietyType::NONE;
};

// One growth-fund award: its level, its items and whether it can be claimed.
class GrowthAwardUITpl : public engine::FreshCloneable<GrowthAwardUITpl, UICodeGenerate::GrowAwadUITplGen> {
  public:
    void showConfig(int32_t id, int32_t level, const std::string& award);
    void setReceived(bool bought, bool claimed);

  protected:
    void _OnClickButton_receive() override;

  private:
    int32_t _id = 0;
    int32_t _level = 0;
};

// One weekly (type 1) or monthly limited gift bought straight from the store.
class ItemGrowAwadUITpl : public engine::FreshCloneable<ItemGrowAwadUITpl, UICodeGenerate::ItemGrowAwadUITplGen> {
  public:
    void SetInfo(int32_t type, const ProtoMessage::MsgGiftLimitConfig& config, int32_t bought);

  protected:
    void _OnClickButton_buy() override;

  private:
    int32_t _type = 1;
    ProtoMessage::MsgGiftLimitConfig _config;
};
