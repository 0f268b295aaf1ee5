#include "Game/HonorArena/ui/HonorArenaShared.h"

#include <exception>
#include <memory>

#include "Game/Campaign/FightScreens.h"
#include "Game/Friend/FriendScreens.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/Player/FaceBorder.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/NetUtil.h"
#include "protocol/GameUtils.h"

namespace {
// A stored report unpacks to at most this much text: a report beyond it is taken as damaged.
constexpr std::size_t kStoredReportMax = 8 << 20;
}  // namespace

void honorarena::loadFrame(const engine::Ref<engine::Image>& frame, int32_t frame_id) {
    if (frame) Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(frame->node())->LoadBorder(frame_id, -1);
}

void honorarena::openProfile(const std::string& uid) {
    auto& arena = HonorArenaDataManager::getInstance();
    arena.GetOtherUserInfo(uid, {&arena, [](const ProtoMessage::MsgOtherUserInfoResult& profile) {
                                     Tavrel::openScreen(OtherPlayerInfoScreen{profile});
                                 }});
}

std::optional<ProtoMessage::MsgLobbyBattleReport> honorarena::storedReport(const std::string& data) {
    try {
        ProtoMessage::MsgLobbyBattleReport report;
        Tavrel::NetUtil::parseFromHttpStr(ServerShared::GameUtils::DecompressString(data, kStoredReportMax), report);
        return report;
    } catch (const std::exception& e) {
        engine::log::warn("honor arena: a stored report cannot be read: {}", e.what());
        return std::nullopt;
    }
}

void honorarena::replay(const std::string& attacker, const std::string& defender,
                        ProtoMessage::MsgLobbyBattleReport report, bool win) {
    PvpBattleScreen battle;
    battle.attacker_name = attacker;
    battle.defender_name = defender;
    battle.report = std::make_shared<const ProtoMessage::MsgLobbyBattleReport>(std::move(report));
    battle.win = win;
    battle.result_type = FightResultType::PVP;
    Tavrel::openScreen(battle);
}
