#pragma once
// The hero roster's requests and pushes. Every reply goes to HeroProxy, which merges it and fires the observer
// codes; callbacks given here run before the store applies the reply. Failures change no hero data.
//
// A level-up is checked first (owned, level cap with the god-awake bonus, level rows, experience and material)
// and may ask for confirmation; one level-up is in flight at a time, and its guard is released by the reply,
// whether it succeeds or fails.

#include <cstdint>
#include <functional>
#include <string>

#include "Game/Hero/HeroEnums.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"

namespace ProtoMessage {
class MsgHeroAttributeResult;
class MsgHeroInfoResult;
class MsgHeroTalentInfo;
}  // namespace ProtoMessage

// Panels of the hero screen.
struct HeroConst {
    static constexpr int TAB_ARMOR = 0;
    static constexpr int TAB_SKILL = 1;
    static constexpr int TAB_TRAIN = 2;
    static constexpr int TAB_GEM = 4;
    static constexpr int TAB_SPECIAL_ARMOR = 5;
};

class HeroCommand {
  public:
    using Action = engine::Callback<void()>;
    using TalentCallback = engine::Callback<void(const ProtoMessage::MsgHeroTalentInfo&)>;
    using AttributeCallback = engine::Callback<void(const ProtoMessage::MsgHeroAttributeResult&)>;

    static constexpr int LOBBY_NOTIFY_USER_HERO_CHANGE = 100007;
    static constexpr int LOBBY_NOTIFY_USER_HERO_ATTRIBUTE_CHANGE = 100021;

    inline static bool _init = false;
    inline static bool level_up_sync_data_success = true;

    static void initialize();
    static void requestHeroInfoInBattle(const engine::Any& ignored = {});
    static void reloadHeroData(Action callback = {});
    static void requestAddHeroToBattle(const std::string& hid);
    static void requestRemoveHeroFromBattle(const std::string& hid);
    static void requestHeroInfo(const std::string& hid);
    static void requestHeroAttribute(const std::string& hid);
    // The attributes of another player's hero, handed to `done` and never stored; nothing for the player's own uid.
    static void requestOtherHeroAttribute(const std::string& uid_other, const std::string& hid_other,
                                          AttributeCallback done);
    static void addHeroAwakeExp(const std::string& hid, int32_t gift_id);
    static void requestHeroAwake(const std::string& hid, Action callback = {});
    static void RequestHeroLevelUp(const std::string& hid, int32_t level_add, Action callback = {});
    static void _RequestHeroLevelUp(const std::string& hid, int32_t level_add, Action callback);
    static void RequestHeroTalentInfo(TalentCallback callback = {});
    static void RequestHeroTalentLevelUp(ServerShared::HeroTalent talent, TalentCallback callback = {});
    // Composes a hero from its shards. The reply carries the composed hero, whose full data is then asked for;
    // the shards spent arrive by push.
    static void requestComposeHero(int32_t hero_cfg_id,
                                   std::function<void(const ProtoMessage::MsgHeroInfoResult&)> done = {});

    // The push handlers, reachable for tests: payloads are the Base64 text of one message.
    static void onHeroChangePush(const std::string& base64);
    static void onHeroAttributePush(const std::string& base64);
};
