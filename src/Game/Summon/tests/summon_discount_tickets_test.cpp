// The discount ticket dialog: one choice at a time, a second tap clears it, each change fires the event once,
// and a ticket not held only toasts.

#include "Game/Item/GoodsManager.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/ui/LimitSummonDiscountGoodsUIDialog.h"
#include "GoodsProtocol.pb.h"
#include "WishLotteryKit.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"

using namespace lotterytest;

namespace {

// SetUp grants kSeventy and kEighty but leaves kHalf out, which makes kHalf the ticket not held.
constexpr int kHalf = 3100001, kSeventy = 3100002, kEighty = 3100003;

struct Fired : engine::Object {
    int count = 0;
    void on(const engine::Any&) { ++count; }
};

class DiscountTickets : public LotteryKit {
  protected:
    void SetUp() override {
        LotteryKit::SetUp();
        ProtoMessage::MsgCoreGoodsChangedResult goods;
        // The first element spells out std::pair because the list's type is deduced from it; the
        // bare braces after it then convert.
        for (auto [id, count] : {std::pair{kSeventy, 2}, {kEighty, 1}}) {
            auto* info = goods.add_goods_infos();
            info->set_cfg_id(id);
            info->set_count(count);
        }
        GoodsManager::getInstance().SyncGoods(&goods);
        // fired is a fixture member, so its count starts at 0 in each test.
        Observer::getInstance().attach(ObserverCode::LIMIT_SUMMON_USE_DISCOUNT_GOODS, {&fired, &Fired::on}, false);
    }
    LimitSummonDiscountGoodsUIDialog* open() {
        LimitSummonDiscountGoodsUIDialog::Open();
        uitest::frames(2);
        return Tavrel::UIManager::instance().GetUI<LimitSummonDiscountGoodsUIDialog>();
    }
    // Reads the mark's own active flag, whatever its parents' state. The item and its image must
    // exist, as neither is checked for null.
    bool inUse(LimitSummonDiscountGoodsUIDialog* dialog, int goods_id) {
        return uitest::childOf<engine::Image>(dialog->item(goods_id).get(), "Image_on_use")->node()->activeSelf();
    }
    Fired fired;
    EggMachineManager& manager = EggMachineManager::Instance();
};

TEST_F(DiscountTickets, ChoosingMovesTheMarkAndASecondTapClears) {
    // Set before opening, so the first two checks show that the dialog picks up a choice made
    // earlier.
    manager.choose_discount_goods = kSeventy;
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(inUse(dialog, kSeventy));
    EXPECT_FALSE(inUse(dialog, kEighty));
    EXPECT_EQ(uitest::childOf<engine::Text>(dialog->item(kEighty).get(), "Text_rate")->text(), "20");

    dialog->item(kEighty)->Click();
    EXPECT_EQ(manager.choose_discount_goods, kEighty);
    EXPECT_TRUE(inUse(dialog, kEighty));
    EXPECT_FALSE(inUse(dialog, kSeventy));
    // Moving from kSeventy to kEighty counts as one change: clearing the old choice must not fire
    // an event of its own.
    EXPECT_EQ(fired.count, 1);

    dialog->item(kEighty)->Click();
    // 0 stands for no ticket chosen, and clearing counts as a change too, which brings the count
    // to 2.
    EXPECT_EQ(manager.choose_discount_goods, 0);
    EXPECT_FALSE(inUse(dialog, kEighty));
    EXPECT_EQ(fired.count, 2);
    shot("discount_dialog.png");
}

TEST_F(DiscountTickets, ATicketNotHeldOnlyToasts) {
    // With kHalf already chosen, a tap handled like any other would clear it to 0 and fire. The
    // unchanged id and the count of 0 show that holding the ticket is checked before the toggle.
    manager.choose_discount_goods = kHalf;
    auto* dialog = open();
    dialog->item(kHalf)->Click();
    EXPECT_EQ(manager.choose_discount_goods, kHalf);
    EXPECT_EQ(fired.count, 0);
    auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "You have no ticket of this kind."), shown.end());
}

}  // namespace
