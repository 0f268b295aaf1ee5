#pragma once
// What a summon page records just before it sends a summon, for the reveal that the reply opens: the place it
// summons at, and every hero owned then (a hero owned before the summon turns into its fragments).
//
//   SummonRecord::SetPlaceId(place_id);
//   SummonRecord::RecordHero();

#include <cstdint>
#include <set>

struct SummonRecord {
    static inline int32_t PLACE_ID = 0;
    static inline std::set<int32_t> HASH_SET_HCID_HAVE;

    static void SetPlaceId(int32_t place_id) { PLACE_ID = place_id; }
    // Remembers every hero config id the player owns now.
    static void RecordHero();
};
