/*
 * Answers the shared formulas' table queries from the client's loaded configuration. Each query
 * reads the configuration anew, so nothing is copied here apart from the returned values.
 */
#include "app/ClientGameTables.h"

#include "Game/Armor/ArmorConfig.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "protocol/GameTables.h"

namespace app {
namespace {

class ClientGameTables : public ServerShared::GameTables {
  public:
    std::optional<int32_t> armorIllusionPermillage(int32_t dress_type, int32_t illusion_level) const override {
        auto row = ArmorIllusionConfig::Get(dress_type, illusion_level);
        // No row for this type and level gives nullopt, which a caller can tell from a row of zero
        // permillage.
        if (!row) return std::nullopt;
        return row->attr_permillage;
    }
    int32_t userNameLengthMax() const override { return Tavrel::CommonGlobalConfig::Instance().USER_NAME_LENGTH_MAX; }
    std::span<const int32_t> skyStonePrices() const override {
        return Tavrel::CommonGlobalConfig::Instance().SKY_STONE_PRICES;
    }
};

}  // namespace

void installGameTables() {
    // Static, because the shared code is handed a bare pointer.
    static ClientGameTables tables;
    ServerShared::GameTables::install(&tables);
}

}  // namespace app
