#include "Game/Skin/HeroSkinProxy.h"

#include "Game/Player/User.h"
#include "framework/net/GameService.h"

namespace {
constexpr uint32_t kSuccess = 1;

void onSkinInfo(const ProtoMessage::MsgHeroSkinInfoResult& result) { HeroSkinProxy::getInstance().SyncData(&result); }
}  // namespace

void HeroSkinProxy::SyncData(const ProtoMessage::MsgHeroSkinInfoResult* result) {
    if (!result || result->result_code() != kSuccess) return;
    for (const auto& info : result->info_list()) {
        if (!info.is_had()) {
            _had.erase(info.skin_cid());
            continue;
        }
        _had[info.skin_cid()] = HeroSkinInfo{info.skin_cid(), HeroSkinUnlockConfig::Get(info.skin_cid())};
    }
}

void HeroSkinCommand::RequestHeroSkinInfo() {
    GameService::HttpPost<ProtoMessage::MsgHeroSkinInfoResult>("lobby/out/hero_skin_load_info", User::packHttpParam(),
                                                               {&onSkinInfo}, {}, true, false, true);
}
