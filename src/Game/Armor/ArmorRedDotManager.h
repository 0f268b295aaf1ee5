#pragma once
// Where a lineup hero could wear something better. For every hero it keeps the armor parts for which an unworn
// piece beats the worn one (or fills an empty part), by the same comparison as auto-dress, and lights the armor
// slot dots and the auto-dress dot of the hero armor tab. A slot's dot is also lit when the worn piece can take
// its next illusion level with the stones the player holds. Heroes outside the lineup get no dots.
//
// Initialize attaches it to armor, hero and user-data changes once; before the first computation every query
// answers false.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/OrderedMap.h"

class ArmorRedDotManager : public engine::Object {
  public:
    static ArmorRedDotManager& getInstance() {
        return engine::instanceUntilStartOver<ArmorRedDotManager>([] { return new ArmorRedDotManager; });
    }

    void Initialize();
    // Recomputes the better-armor parts of every hero, then posts the dots.
    void Handle();
    void CheckRedDot();
    bool IfHasMorePowerfulUndressArmor(const std::string& hero_id) const;
    bool IfHasMorePowerfulUndressArmor(const std::string& hero_id, int32_t part) const;
    bool IfArmorCanIllusion(const std::string& hero_id, int32_t part) const;

  private:
    void onChange(const engine::Any& = {}) { Handle(); }

    bool _init = false;
    std::optional<engine::OrderedMap<std::string, std::vector<int32_t>>> _more_powerful_undressed_armor_dic;
};
