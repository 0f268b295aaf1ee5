/*
 * Opens the gift centre and the coin exchange, directly or behind a confirm alert. The alerts are
 * built by alert(), which ties the OK button to a PromptActions method; that method clears the
 * pop-ups and then opens the target. A VIP limit given by type first gets its text through
 * vipLimitKey and vipLimitText.
 */
#include "Game/Common/PromptUtils.h"

#include "Game/Common/LinkUtils.h"
#include "framework/core/GameHelper.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Utils {

namespace {

// The shop's coin exchange, opened by its class so that this layer names no feature.
constexpr std::string_view kCoinExchange = "BuyCoinConfirmUIDialog";

// The owner of the alerts' OK actions, made once and reused.
class PromptActions : public engine::Object {
  public:
    // Created on first use and kept until the program ends, so the pointer an open alert holds for
    // its OK button stays valid.
    static PromptActions& instance() {
        static PromptActions actions;
        return actions;
    }
    void closeAll() {
        // Without a pop-up manager there is nothing to close, and the caller still goes on to its
        // target.
        if (auto* popups = Tavrel::PopUpManager::Instance()) popups->RemoveAllPopUp();
    }
    void goGiftCenter() {
        // Closing has to come first: in the other order the sweep could also remove a target that
        // opened as a pop-up.
        closeAll();
        LinkUtils::linkStart(kLinkOpenGiftCenter, "1");
    }
    void goBuyCoin() {
        closeAll();
        ShowBuyCoinDialog();
    }
};

// `text` is shown as given, so callers localise it beforehand, while `ok_key` is a language key
// looked up here.
void alert(const std::string& text, const std::string& ok_key, void (PromptActions::*action)()) {
    Prompt::OKCancel options;
    options.ok_click_callback = {&PromptActions::instance(), action};
    options.ok_text = Lang::get(ok_key);
    options.cancel_text = Lang::get("CANCEL");
    Prompt::alertOKCancel(text, std::move(options));
}

}  // namespace

void ShowChargeDialog() { LinkUtils::linkStart(kLinkOpenGiftCenter, "1"); }

void ShowBuyCoinDialog() { Tavrel::openScreenByClass(kCoinExchange); }

void ShowChargeConfirmDialog() {
    alert(Lang::format("MONEY_NOT_ENOUTH__GO_SHOP", Lang::get("GOLD")), "BUY", &PromptActions::goGiftCenter);
}

void ShowBuyCoinConfirmDialog() {
    alert(Lang::format("MONEY_NOT_ENOUTH__GO_SHOP", Lang::get("COIN")), "BUY", &PromptActions::goBuyCoin);
}

std::string vipLimitKey(int32_t type) {
    // The enumeration has a fixed underlying type, so casting any int32_t is valid; a value
    // without a case, such as 9, falls out of the switch to the empty text.
    switch (static_cast<VipFunction>(type)) {
        case VipFunction::BOSS_BATTLE_BUY_TIMES:
            return "BUY_BOSS_FIGHT_COUNT_MAX";
        case VipFunction::COIN_BUY_TIMES:
            return "COIN_BUY_TIMES_LIMIT";
        case VipFunction::ADVANCED_ITEM_FIELD_COUNT:
            return "ADVANCED_ITEM_FIELD_COUNT";
        case VipFunction::HERO_ADVENTURE_TIMES:
            return "DAILY_ADVENTURE_TIMES_EMPTY";
        case VipFunction::QUICK_BATTLE_BUY_TIMES:
        case VipFunction::HERO_TRAIN_GRADE:
        case VipFunction::BOSS_PVP_SKIP_ENABLE:
        case VipFunction::WORLDBOSS_GUILDBOSS_AUTO_JOIN:
            return "FAST_FIGHT_BUY_COUNT_MAX";
    }
    return {};
}

std::string vipLimitText(const std::string& limit) {
    return Lang::format("VIP_LIMIT_GOBUY", limit, Lang::get("VIP_GOBUY"));
}

void ShowBuyVipDialog(int32_t type) {
    std::string key = vipLimitKey(type);
    // Stops before the lookup, since an empty key has no limit text to show.
    if (key.empty()) return;
    alert(vipLimitText(Lang::get(key)), "GOTO", &PromptActions::goGiftCenter);
}

void ShowBuyVipDialog(const std::string& context) { alert(context, "GOTO", &PromptActions::goGiftCenter); }

void AccountChangeExitGame() { Tavrel::GameHelper::ExitGame(); }

}  // namespace Utils
