#pragma once
// The heroes' favorability: one record per owned hero (favor value, vow, vow order, last rename), the four
// requests that change it, the favor push (100701) and the vow red dot of the hero screen's heart button.
// The server decides every value; the store only keeps what it is told. Records are created on first read and
// never removed; readers share the store's records and treat them as read-only.
//
// The store's own bus carries the codes below; the favorability screens and the hero screen listen on it:
//
//   FavorabilityProxy::getInstance().observer.attach(FavorabilityProxy::UPDATE_HERO_FAVOR_INFO, {this, &X::f}, false);
//   FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(hid);  // null: not owned

#include <cstdint>
#include <string>

#include "HeroProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"

namespace Tavrel {
class NetData;
}

// One hero's favorability as the server last sent it.
struct FavorabilityInfo {
    int32_t favor_value = 0;
    int32_t order = 0;  // which of the player's vows this hero's was (1 for the first); 0 before a vow
    int32_t last_rename_time = 0;
    bool vowed = false;
    int32_t vow_time = 0;

    // The highest level reached without a gap from level 1, never below 1; an unvowed hero stops before the
    // first level that needs a vow.
    int32_t GetFavorLevel() const;
    // Not vowed, favor at the vow threshold or above, and a vow ring in the bag: the red-dot condition.
    bool CanVowed() const;
};
using FavorabilityInfoPtr = engine::Shared<FavorabilityInfo>;

class FavorabilityProxy : public engine::Object {
  public:
    static constexpr int32_t UPDATE_INFO = 1;
    static constexpr int32_t UPDATE_GIFT_SELECT = 2;  // argument: the gift's goods id (int)
    static constexpr int32_t UPDATE_HERO_FAVOR_INFO = 3;
    static constexpr int32_t HERO_TAKE_VOW_SUCCESS = 4;
    static constexpr int32_t HERO_SET_PRIVATE_NAME_SUCCESS = 5;
    static constexpr int32_t HERO_FAVOR_UI_CLOSE = 6;
    static constexpr int32_t SEND_HERO_GIFT_SUCCESS = 7;

    static FavorabilityProxy& getInstance();

    Observer observer;

    // Once at login: the favor push, the vow-ring watch, then the favorability request.
    void Init();

    // Null when the roster holds no hero of that id; else its record, made empty when missing.
    FavorabilityInfoPtr GetHeroFavorabilityInfo(const std::string& hid);
    // 1 without a record; creates nothing.
    int32_t GetHeroFavorLevel(const std::string& hid) const;
    // Vowed records, whether or not the roster still holds the hero.
    int32_t GetVowedHeroCount() const;

    // Merges the reply into the store (other records stay), then re-posts every hero's red dot.
    void UpdateInfo(const ProtoMessage::MsgHeroFavorabilityInfoResult& result);
    void CheckAllRedDot();

    void OnSendHeroGiftSuccess();
    void OnHeroTakeAVowSuccess(const std::string& hid, int32_t order);
    void OnSetHeroPrivateNameSuccess(const std::string& hid, const std::string& private_name);

    // The push handler; public for the tests that feed it packets.
    void _OnHeroFavorValueChange(Tavrel::NetData& data);

  private:
    FavorabilityInfoPtr _getOrCreate(const std::string& hid);
    void _ChangeHeroFavorValue(const std::string& hid, int32_t favor_value);
    void _OnGoodsChange(const engine::Any& ids);
    void _UpdateHeroRedDot(const std::string& hid);

    engine::OrderedMap<std::string, FavorabilityInfoPtr> _hero_favorability_infos;
};

// The favorability requests. None blocks input; a refusal is reported by the request layer.
namespace FavorabilityCommand {
void RequestFavorabilityInfo();
// The gift's effect on the favor value arrives by push.
void RequestSendHeroGift(const std::string& hid, int32_t gift_id);
void RequestHeroTakeAVow(const std::string& hid);
// Posts the new private name of a vowed hero; the store applies it on success.
void RequestSetHeroPrivateName(const std::string& hid, const std::string& name);
}  // namespace FavorabilityCommand
