// The links that lead into the gift centre and the privilege centre, and the charge link, which asks first and
// then opens the gift centre at its charge panel.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "engine/util/Number.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

namespace F = ServerShared::FunctionName;

constexpr const char* kChargePanel = "1";

std::string numberOf(const std::string& param) {
    return std::to_string(engine::tryParseNumber<int>(param).value_or(0));
}

void openGiftCenter(const std::string& param) {
    if (Utils::CheckFunctionOpenAndPrompt(F::PACK)) Tavrel::openScreen(PackageCenterScreen{numberOf(param)});
}

void openPrivilegeCenter(const std::string& param) {
    if (Utils::CheckFunctionOpenAndPrompt(F::PRIVILEGE_CENTER))
        Tavrel::openScreen(PrivilegeCenterScreen{numberOf(param)});
}

void chargeConfirmed() {
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    LinkUtils::linkStart(LinkType::OPEN_GIFT_CENTER, kChargePanel);
}

void openCharge(const std::string&) {
    Prompt::OKCancel options;
    options.ok_click_callback = {&chargeConfirmed};
    Prompt::alertOKCancel(Lang::get("GOTO_CHARGE_TIPS"), std::move(options));
}

const LinkUtils::Route kGiftCenter{LinkType::OPEN_GIFT_CENTER, &openGiftCenter};
const LinkUtils::Route kPrivilegeCenter{LinkType::OPEN_PRIVILEGE_CENTER, &openPrivilegeCenter};
const LinkUtils::Route kCharge{LinkType::GOTO_CHARGE, &openCharge};

}  // namespace
