// The count confirm and the typed-count picker against the packed sample content: totals counted in 64 bits
// so a large price times a large count neither wraps nor passes the money test, the count limits, and what a
// confirm the player cannot pay does.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Shop/ShopScreens.h"
#include "Game/Shop/ShopUtils.h"
#include "Game/Shop/ui/ShopDialogs.h"
#include "engine/ui/InputField.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {

// Drives the count confirm and the count picker by tapping their nodes, then reads back the count,
// the total and what reached the caller. Buyer stands in for the caller: it records each confirmed
// count and each total put to its money test, and its affordable flag decides that test's answer.
// The fixture opens dialogs through the same Utils and screen calls a feature would use, and lets
// a few frames pass before looking them up. The money-type tests bypass Buyer's check and set
// User::gold instead.
struct Buyer : engine::Object {
    std::vector<int32_t> bought;
    std::vector<int64_t> checked;
    bool affordable = true;
    void buy(int32_t count) { bought.push_back(count); }
    bool check(int64_t total) {
        checked.push_back(total);
        return affordable;
    }
};

class BuyDialogs : public herotest::HeroScreens {
  protected:
    BuyDialogs() : HeroScreens({"src/Game/Shop/ui", "src/Game/Item/ui"}) {}
    // Opens the confirm with the caller's own money test, so User::gold plays no part. The dialog
    // is looked up three frames after the call, and the result is null if none was built, which is
    // why callers assert on it.
    ShopBuyCountConfirmUIDialog* countConfirm(int32_t price, int32_t max, bool show_count = true) {
        Utils::ShowShopBuyCountConfirm("5:10001:1", price, max, {&buyer, &Buyer::buy}, false, "", show_count,
                                       {&buyer, &Buyer::check}, "");
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<ShopBuyCountConfirmUIDialog>();
    }
    // Null counts as not showing, so a failed lookup can be passed straight in.
    static bool showing(const Tavrel::UIDialog* dialog) {
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog);
    }
    // GoogleTest builds a new fixture for each test, so both records start empty and affordable
    // starts true.
    Buyer buyer;
};

// 300000 x 9999 = 2,999,700,000 exceeds the int32 maximum of 2,147,483,647. Wrapped to 32 bits it
// would turn negative, and any purse would then cover it.
TEST_F(BuyDialogs, CountConfirmTotalIsNeitherWrappedNorNegative) {
    auto* dialog = countConfirm(300000, -1);
    ASSERT_TRUE(showing(dialog));
    EXPECT_EQ(dialog->maxCount(), 9999);
    // 1 + 1000 x 10 would be 10001, so the last taps must stop at the maximum of 9999.
    for (int i = 0; i < 1000; ++i) tap(dialog, "btn_add_count_10");
    EXPECT_EQ(text(dialog, "text_buy_count"), "9999");
    EXPECT_EQ(text(dialog, "Text_total_money"), "2999700000");
    buyer.affordable = false;
    tap(dialog, "Button_confirm");
    ASSERT_EQ(buyer.checked.size(), 1u);
    EXPECT_EQ(buyer.checked[0], 2999700000LL) << "the money test sees the whole total";
    EXPECT_TRUE(buyer.bought.empty());
    EXPECT_FALSE(showing(dialog)) << "an unaffordable confirm closes";
}

TEST_F(BuyDialogs, CountConfirmLimitsAndAReopenedDialogStartsAtOne) {
    // A maximum of -1 or 0 means no limit from the caller and falls back to 9999; a positive one
    // is kept.
    struct Case {
        int32_t max, expect_max;
    } cases[] = {{-1, 9999}, {0, 9999}, {1, 1}, {12, 12}};
    for (auto c : cases) {
        auto* dialog = countConfirm(250, c.max);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->maxCount(), c.expect_max) << c.max;
        EXPECT_EQ(dialog->curCount(), 1) << "every opening starts at one";
        // Taking ten from 1 stays at 1, the lowest count.
        tap(dialog, "btn_reduce_count_10");
        EXPECT_EQ(dialog->curCount(), 1);
        // 1 + 4 + 10 = 15 when the maximum allows it. With a maximum of 12 the step of ten goes
        // from 5 to 12 rather than being refused, and with 1 nothing moves.
        for (int i = 0; i < 4; ++i) tap(dialog, "btn_add_count");
        tap(dialog, "btn_add_count_10");
        EXPECT_EQ(dialog->curCount(), std::min(15, c.expect_max)) << c.max;
        tap(dialog, "btn_close");
    }
    EXPECT_TRUE(buyer.bought.empty());
    // With the count row hidden the player can't change the count, so the confirm buys one and the
    // money test sees 1 x 250, whatever the maximum of 5 allows.
    auto* hidden = countConfirm(250, 5, false);
    EXPECT_FALSE(shown(hidden, "Count_Root"));
    tap(hidden, "Button_confirm");
    EXPECT_EQ(buyer.bought, (std::vector<int32_t>{1}));
    EXPECT_EQ(buyer.checked.back(), 250);
}

// This overload takes money type 2, which is tested against User::gold. Three at 250 cost 750: 749
// is one short and buys nothing, while exactly 750 is enough.
TEST_F(BuyDialogs, MoneyTestOfACountConfirmOpensTheWayToGetIt) {
    User::gold = 749;
    Utils::ShowShopBuyCountConfirm("5:10001:1", 2, 250, 10, {&buyer, &Buyer::buy});
    playertest::frames(3);
    auto* dialog = Tavrel::UIManager::instance().GetUI<ShopBuyCountConfirmUIDialog>();
    ASSERT_TRUE(dialog);
    tap(dialog, "btn_add_count");
    tap(dialog, "btn_add_count");
    EXPECT_EQ(text(dialog, "Text_total_money"), "750");
    tap(dialog, "Button_confirm");
    EXPECT_TRUE(buyer.bought.empty());
    EXPECT_FALSE(showing(dialog));
    User::gold = 750;
    Utils::ShowShopBuyCountConfirm("5:10001:1", 2, 250, 10, {&buyer, &Buyer::buy});
    playertest::frames(3);
    // The closed dialog may have gone; the one showing now is asked for again.
    dialog = Tavrel::UIManager::instance().GetUI<ShopBuyCountConfirmUIDialog>();
    ASSERT_TRUE(dialog);
    tap(dialog, "btn_add_count");
    tap(dialog, "btn_add_count");
    tap(dialog, "Button_confirm");
    EXPECT_EQ(buyer.bought, (std::vector<int32_t>{3}));
}

TEST_F(BuyDialogs, CountSelectPricesTheSeriesAndClampsTypedCounts) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<BuyCountSelectUIDialog>();
    ASSERT_TRUE(dialog);
    dialog->setCallback({&buyer, &Buyer::buy});
    dialog->setCostType(2);
    // The first purchase costs 100 and each further one 10 more, so three cost 100 + 110 + 120 =
    // 330, not 3 x 100.
    dialog->setPrice(100, 10);
    Tavrel::PopUpManager::instance().AddPopUp(dialog);
    playertest::frames(3);
    struct Case {
        int32_t count;
        int64_t total;
    } series[] = {{1, 100}, {2, 210}, {3, 330}};
    for (auto c : series) {
        dialog->setCount(c.count);
        EXPECT_EQ(dialog->total_price, c.total) << c.count;
    }
    auto* field = bound<engine::InputField>(dialog, "InputField_count");
    ASSERT_TRUE(field);
    // Typed counts are held to 1..999, and text that is empty or no number becomes 1. The last
    // entry matters further down: it leaves the count at one for the purchase.
    struct Typed {
        const char* text;
        int32_t count;
    } typed[] = {{"0", 1}, {"5000", 999}, {"12", 12}, {"", 1}, {"x7", 1}};
    for (auto t : typed) {
        field->setText(t.text);
        // Setting the text from code is followed by the end-of-edit event raised by hand, as that
        // event carries the typed string to the dialog.
        field->onEndEdit.invoke(std::string(t.text));
        playertest::frames(1);
        EXPECT_EQ(dialog->countNow(), t.count) << t.text;
    }
    // One short of the dialog's own total, then exactly the total. Unlike the count confirm, the
    // picker stays open on a refusal, so the same dialog can be confirmed again.
    User::gold = dialog->total_price - 1;
    tap(dialog, "Button_confirm");
    EXPECT_TRUE(buyer.bought.empty()) << "too few gems keep the picker open";
    EXPECT_TRUE(showing(dialog));
    User::gold = dialog->total_price;
    tap(dialog, "Button_confirm");
    EXPECT_EQ(buyer.bought, (std::vector<int32_t>{1}));
}

// A caller with nothing left to buy opens the picker with a maximum of 0: the count is 0 and the confirm hands 0 to
// the caller, which refuses it; a caller that names no maximum keeps the picker's own.
TEST_F(BuyDialogs, CountSelectOpenedWithNothingLeftOffersZero) {
    // One tap on add follows each opening: a maximum of 0 holds the count at 0, while 3 and -1
    // both let it go from 1 to 2. Only a negative maximum stands for none given, so 0 must not be
    // treated as unset here.
    struct Case {
        int32_t max_count, count_after_add, confirmed;
    } cases[] = {{0, 0, 0}, {3, 2, 2}, {-1, 2, 2}};
    for (auto c : cases) {
        BuyCountScreen screen;
        screen.content = "Buy more?";
        screen.cost_type = 2;
        screen.price = {&buyer, [](int n) { return n * 10; }};
        screen.confirm = {&buyer, &Buyer::buy};
        screen.max_count = c.max_count;
        Tavrel::openScreen(std::move(screen));
        playertest::frames(3);
        auto* dialog = Tavrel::UIManager::instance().GetUI<BuyCountSelectUIDialog>();
        ASSERT_TRUE(showing(dialog)) << c.max_count;
        tap(dialog, "Button_add");
        EXPECT_EQ(dialog->countNow(), c.count_after_add) << c.max_count;
        User::gold = 100;
        // The buyer is shared by all the cases, so without this the next comparison would also see
        // the earlier counts.
        buyer.bought.clear();
        tap(dialog, "Button_confirm");
        EXPECT_EQ(buyer.bought, (std::vector<int32_t>{c.confirmed})) << c.max_count;
        playertest::frames(2);
    }
}

}  // namespace
