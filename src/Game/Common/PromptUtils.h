#pragma once
// The prompts many screens share when the player lacks gold, coins or a VIP level: confirm alerts that lead
// to the gift centre or the coin purchase, and the VIP-limit alert. They hold no state. A timed event's screen
// opens from its config id through Game/TimedEvent/EventOpen.h.

#include <cstdint>
#include <string>

namespace Utils {

enum class VipFunction : int32_t {
    QUICK_BATTLE_BUY_TIMES = 1,
    BOSS_BATTLE_BUY_TIMES = 2,
    COIN_BUY_TIMES = 3,
    ADVANCED_ITEM_FIELD_COUNT = 4,
    HERO_TRAIN_GRADE = 5,
    HERO_ADVENTURE_TIMES = 6,
    BOSS_PVP_SKIP_ENABLE = 7,
    WORLDBOSS_GUILDBOSS_AUTO_JOIN = 8,
};
enum class ShopTab : int32_t {
    TAB_MYSTICAL = 0,
    TAB_GOLD = 1,
    TAB_STAR_STONE = 2,
    TAB_GUILD = 3,
    TAB_ARENA = 4,
    TAB_HONOR = 5,
    TAB_ABYSS = 6,
    TAB_GUILD_APPLE = 7,
};

inline constexpr int32_t kLinkBuyCoin = 17;
inline constexpr int32_t kLinkOpenGiftCenter = 105;
inline constexpr int32_t kLinkOpenActivityHoliday = 106;
inline constexpr int32_t kLinkOpenActivityHolidayCopy = 110;

void ShowChargeDialog();
void ShowBuyCoinDialog();
// Too little gold: OK closes every pop-up and opens the gift centre.
void ShowChargeConfirmDialog();
// Too few coins: OK closes every pop-up and opens the coin purchase.
void ShowBuyCoinConfirmDialog();
// A buy alert whose OK closes every pop-up and shows the shop on that tab: the shop scene on view switches to
// it, or the scene opens on it. Defined beside the shop scene (Game/Shop/ui/ShopUIScene.cpp).
void ShowGoShopDialog(ShopTab type);
// A type outside the enumeration shows nothing.
void ShowBuyVipDialog(int32_t type);
void ShowBuyVipDialog(const std::string& context);
// The VIP-limit text key of a function; empty outside the enumeration.
std::string vipLimitKey(int32_t type);
// A VIP limit's text followed by the advice to raise the VIP level, joined as the language joins them.
std::string vipLimitText(const std::string& limit);
// Restarts the application after an account change.
void AccountChangeExitGame();

}  // namespace Utils
