#pragma once

// The config values that the shared formulas read. The protocol layer sits below the tables, so the
// application plugs in an implementation at start-up; a formula that needs one before then throws
// std::logic_error.

#include <cstdint>
#include <optional>
#include <span>

namespace ServerShared {

class GameTables {
  public:
    virtual ~GameTables() = default;

    // attr_permillage of the armor illusion row for a slot and level, or none when no row exists.
    virtual std::optional<int32_t> armorIllusionPermillage(int32_t dress_type, int32_t illusion_level) const = 0;
    // USER_NAME_LENGTH_MAX of the global table, in name weight units.
    virtual int32_t userNameLengthMax() const = 0;
    // SKY_STONE_PRICES of the global table: the price of purchase n at index n, the last repeating.
    virtual std::span<const int32_t> skyStonePrices() const = 0;

    // The tables stay owned by the caller and must outlive every formula call.
    static void install(const GameTables* tables);
    static const GameTables& current();
};

}  // namespace ServerShared
