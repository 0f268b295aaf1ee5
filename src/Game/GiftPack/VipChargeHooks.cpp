// The gold charge panel's VIP line and rebate badge: the player's VIP experience and its changes, the VIP table in
// ascending order, the VIP dialog behind its VIP badge and whether the first-charge rebate runs, plugged in once at
// start-up. (Nothing else installs them: two installers would leave the panel to whichever ran last.)

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/GiftPack/GiftPackHooks.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "platform/PanelGoldChargeUITpl.h"
#include "update/VersionProxy.h"

namespace {

std::vector<PanelGoldChargeUITpl::VipRow> vipRows() {
    std::vector<PanelGoldChargeUITpl::VipRow> rows;
    auto& vips = VipConfigManager::getInstance();
    for (int32_t position = -1;; ++position) {
        auto row = vips.getNextLevelConfig(position);
        if (!row) break;
        rows.push_back({row->level, row->vip_exp});
    }
    return rows;
}

const bool kInstalled = [] {
    PanelGoldChargeUITpl::Hooks hooks;
    hooks.vipExp = [] { return static_cast<int64_t>(User::vip_exp); };
    hooks.vipTable = &vipRows;
    hooks.firstChargeBackOpen = &firstChargeRebateRuns;
    hooks.vipFunctionOpen = [] { return Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::VIP_PRIVILEGE); };
    hooks.openVipDialog = [] { Tavrel::openScreen(VipScreen{}); };
    hooks.openFaq = [](int faq) { Tavrel::openScreen(FaqScreen{faq}); };
    hooks.isReview = [] { return VersionProxy::Instance().IsReview(); };
    hooks.watchVipExp = [](PanelGoldChargeUITpl* panel, bool watch) {
        const engine::Callback<void(const engine::Any&)> changed{panel, &PanelGoldChargeUITpl::_onVipExpChanged};
        if (watch)
            User::observer.attach(User::OBSERVER_VIP_EXP_CHANGE, changed, false);
        else
            User::observer.detach(User::OBSERVER_VIP_EXP_CHANGE, changed);
    };
    PanelGoldChargeUITpl::setHooks(std::move(hooks));
    return true;
}();

}  // namespace
