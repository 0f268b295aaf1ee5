/*
 * Helpers for the arena's screens that put a border on a face image, open another player's profile
 * once its data arrives, and replay a fight from its report.
 */
#include "Game/HonorArena/ui/HonorArenaShared.h"

#include <memory>

#include "Game/Campaign/FightScreens.h"
#include "Game/Friend/FriendScreens.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/Player/FaceBorder.h"
#include "UserProtocol.pb.h"
#include "engine/render/Image.h"
#include "framework/core/SceneObjectEx.h"

void honorarena::loadFrame(const engine::Ref<engine::Image>& frame, int32_t frame_id) {
    // A null image is skipped; a repeated call reuses the FaceBorder already on the node, so
    // borders don't pile up.
    if (frame) Tavrel::SceneObjectEx::AddComponentIfNeeded<FaceBorder>(frame->node())->LoadBorder(frame_id, -1);
}

void honorarena::openProfile(const std::string& uid) {
    auto& arena = HonorArenaDataManager::getInstance();
    arena.GetOtherUserInfo(uid, {&arena, [](const ProtoMessage::MsgOtherUserInfoResult& profile) {
                                     // Runs in the reply callback, so no screen opens before then;
                                     // the screen gets its own copy of the profile, shared by
                                     // pointer.
                                     Tavrel::openScreen(OtherPlayerInfoScreen{
                                         std::make_shared<ProtoMessage::MsgOtherUserInfoResult>(profile)});
                                 }});
}

void honorarena::replay(const std::string& attacker, const std::string& defender,
                        ProtoMessage::MsgLobbyBattleReport report, bool win) {
    PvpBattleScreen battle;
    battle.attacker_name = attacker;
    battle.defender_name = defender;
    // The report was taken by value, so moving it here spares a second copy and leaves the
    // caller's own intact.
    battle.report = std::make_shared<const ProtoMessage::MsgLobbyBattleReport>(std::move(report));
    battle.win = win;
    battle.result_type = FightResultType::PVP;
    Tavrel::openScreen(battle);
}
