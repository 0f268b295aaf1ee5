#pragma once
// The parts of the player's data that other features hold. The user-data reply after login and the sync blocks
// of pushes and replies carry them; the player's record (Game/Player/User.h) hands each part to the receiver its
// feature plugs in at start-up, in the order of these lists. Face frames, the record's own, are handed on directly.
// A holder includes this, not the record, so that a part added here rebuilds only the holders:
//
//   UserParts::setInfoReceiver(UserParts::InfoHolder::Gems, {this, &GemManager::onUserInfoResult});

#include "engine/core/Callback.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
class MsgUserSyncData;
}  // namespace ProtoMessage

namespace UserParts {

// Parts of the user-data reply that other features hold, in the order they receive them.
enum class InfoHolder {
    Guide,
    Armor,
    Campaign,
    Goods,
    Gems,
    Adventure,
    GiftPack,
    ChargeProducts,
    Blacklist,
    SpecialArmor,
    OnlineReward,
    DailyDungeon,
    HonorArena,
    WorldChat,
    ZoneChat,
    GuildChat,
    FaceFrame,
    Dress,
    Palace,
    LanguageChatChannels,
    LanguageChat,
    PrivateChat,
    Count
};
// Changed-item parts of a sync block, in the order they are handed on.
enum class SyncHolder {
    Goods,
    Armors,
    Heroes,
    Gems,
    Debris,
    HeroSkins,
    FaceFrames,
    SpecialArmors,
    Relics,
    Dresses,
    GodDebris,
    Animals,
    AnimalFavors,
    AnimalSkins,
    ArmorIllusionStones,
    Count
};
using InfoReceiver = engine::Callback<void(const ProtoMessage::MsgLobbyUserInfoResult&)>;
using SyncReceiver = engine::Callback<void(const ProtoMessage::MsgUserSyncData&)>;

// Plugs in the receiver of a part; a later one replaces it.
void setInfoReceiver(InfoHolder holder, InfoReceiver receiver);
void setSyncReceiver(SyncHolder holder, SyncReceiver receiver);
// Plugs in what runs once the whole user-data reply is in: every holder has its part and the record has announced
// it (the guide starts its tree there, so that its first run sees the player as the reply left them).
void setInfoAppliedReceiver(InfoReceiver receiver);

}  // namespace UserParts
