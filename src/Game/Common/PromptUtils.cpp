#include "Game/Common/PromptUtils.h"

#include "Game/Activity/ui/HotActivityUIScene.h"
#include "Game/Common/LinkUtils.h"
#include "Game/LifeActivity/ui/ActivityKFHDUIScene.h"
#include "Game/LifeActivity/ui/ActivityNewbieUIScene.h"
#include "Game/Shop/ui/ShopDialogs.h"
#include "Game/Shop/ui/ShopUIScene.h"
#include "Game/Summon/ui/EventLimitSummonUIScene.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/ui/EventAurivelUIScene.h"
#include "Game/TimedEvent/ui/EventLuckyPlaceUIDialog.h"
#include "Game/TimedEvent/ui/EventUIDialog.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/core/GameHelper.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Utils {

namespace {

// The owner of the alerts' OK actions, made once and reused.
class PromptActions : public engine::Object {
  public:
    static PromptActions& instance() {
        static PromptActions actions;
        return actions;
    }
    void closeAll() {
        if (auto* popups = Tavrel::PopUpManager::Instance()) popups->RemoveAllPopUp();
    }
    void goGiftCenter() {
        closeAll();
        LinkUtils::linkStart(kLinkOpenGiftCenter, "1");
    }
    void goBuyCoin() {
        closeAll();
        ShowBuyCoinDialog();
    }
    void goShop() {
        closeAll();
        ShopUIScene::Open(shop_tab);
    }
    ShopTab shop_tab = ShopTab::TAB_MYSTICAL;
};

void alert(const std::string& text, const std::string& ok_key, void (PromptActions::*action)()) {
    Prompt::OKCancel options;
    options.ok_click_callback = {&PromptActions::instance(), action};
    options.ok_text = Lang::get(ok_key);
    options.cancel_text = Lang::get("CANCEL");
    Prompt::alertOKCancel(text, std::move(options));
}

}  // namespace

void ShowChargeDialog() { LinkUtils::linkStart(kLinkOpenGiftCenter, "1"); }

void ShowBuyCoinDialog() { BuyCoinConfirmUIDialog::Open(); }

void ShowChargeConfirmDialog() {
    alert(Lang::format("MONEY_NOT_ENOUTH__GO_SHOP", Lang::get("GOLD")), "BUY", &PromptActions::goGiftCenter);
}

void ShowBuyCoinConfirmDialog() {
    alert(Lang::format("MONEY_NOT_ENOUTH__GO_SHOP", Lang::get("COIN")), "BUY", &PromptActions::goBuyCoin);
}

void ShowGoShopDialog(ShopTab type) {
    PromptActions::instance().shop_tab = type;
    alert("", "BUY", &PromptActions::goShop);
}

std::string vipLimitKey(int32_t type) {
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

void ShowBuyVipDialog(int32_t type) {
    std::string key = vipLimitKey(type);
    if (key.empty()) return;
    alert(Lang::get(key) + "，" + Lang::get("VIP_GOBUY"), "GOTO", &PromptActions::goGiftCenter);
}

void ShowBuyVipDialog(const std::string& context) { alert(context, "GOTO", &PromptActions::goGiftCenter); }

void ShowEvent(int32_t cfg_id) {
    switch (static_cast<EventId>(cfg_id)) {
        case EventId::EVENT_HOLIDAY:
            LinkUtils::linkStart(kLinkOpenActivityHoliday, "-1");
            return;
        case EventId::EVENT_HOLIDAY_COPY:
            LinkUtils::linkStart(kLinkOpenActivityHolidayCopy, "-1");
            return;
        case EventId::EVENT_GOD:
        case EventId::EVENT_LUCKY_PLACE:
            if (EventManager::Instance().ActiveItemCount(cfg_id) == 0) {
                Prompt::autoAlert(Lang::get("Event not yet opened"));
                return;
            }
            if (cfg_id == static_cast<int32_t>(EventId::EVENT_GOD))
                EventUIDialog::Open();
            else
                EventLuckyPlaceUIDialog::Open();
            return;
        case EventId::EVENT_AURIVEL:
            EventAurivelUIScene::Open();
            return;
        case EventId::EVENT_NOVICE_1:
        case EventId::EVENT_NOVICE_2:
            ActivityNewbieUIScene::Open();
            return;
        case EventId::EVENT_KFHD:
            ActivityKFHDUIScene::Open();
            return;
        case EventId::EVENT_SUMMON:
            EventLimitSummonUIScene::Open();
            return;
        case EventId::EVENT_HOT_ACTIVITY:
            HotActivityUIScene::Open();
            return;
        default:
            return;
    }
}

void AccountChangeExitGame() { Tavrel::GameHelper::ExitGame(); }

}  // namespace Utils
