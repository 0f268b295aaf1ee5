#pragma once
// The timed skin offers (skin gift bags) and the skin open times, both sent once at login. At most one offer is
// current, worked out from the server clock on every call: the first, in reply order, whose period holds now.
// While it runs, the skins it names sell at their offer product everywhere. A skin whose open time lies ahead is
// kept out of the skin lists until then.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"

struct HeroSkinUnlockConfig;

struct SkinDescConfig {
    int32_t skin_cid = 0;
    std::string skin_image, hero_name, skin_name, title_name, desc_text;
};

struct SkinGiftBagConfig {
    int32_t cfg_id = 0;
    int32_t open_time = 0, end_time = 0;  // both ends belong to the period
    bool login_face = false;
    engine::OrderedMap<int32_t, SkinDescConfig> dic_skin_config;  // in the order of the offer's skin list

    void UnPack(const ProtoMessage::MsgActivitySkinGiftBagConfig& message);
};

class ActivitySkinGiftBagConfigManager : public engine::Object {
  public:
    static ActivitySkinGiftBagConfigManager& getInstance();

    void UnpackConfig(const ProtoMessage::MsgActivitySkinGiftBagConfigResult& result);
    void UnPackOpenTimeConfig(const ProtoMessage::MsgActivitySkinOpenTimeResult& result);

    const std::map<int32_t, int32_t>& dic_skin_cid_open_time() const { return _open_times; }
    int32_t CurrentCfgId() const;
    const SkinGiftBagConfig* CurrentConfig() const;
    bool CheckActivityOpen() const;
    bool CheckSkinIsInActivity(int32_t skin_cid) const;
    int32_t GetCurrentChargeId(int32_t skin_cid) const;
    // The store price of the product GetCurrentChargeId picks; none when the catalogue lacks it.
    std::optional<std::string> GetCurrentChargePriceText(int32_t skin_cid) const;
    // Takes out, in place, every row whose skin opens later than now.
    void FilterNotOpenActSkin(std::vector<HeroSkinUnlockConfig*>& rows) const;

  private:
    void _OnUserData(const engine::Any&);
    void _PostTabDots() const;

    engine::OrderedMap<int32_t, SkinGiftBagConfig> _offers;
    bool _dots_wait_for_user = false;        // the offers came before the player's data
    std::map<int32_t, int32_t> _open_times;  // skin id to open time
};
