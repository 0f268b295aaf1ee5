#pragma once
// The theme colour that marks a hero quality level wherever a screen shows it: the colour of the level's base
// quality. The hero looks and the summon reveal tests check their marks against it.

#include <map>

#include "Game/Hero/HeroEnums.h"

namespace herolooks {

inline const char* baseColourName(ServerShared::HeroQualityLevel level) {
    using ServerShared::QualityType;
    static const std::map<QualityType, const char*> names = {{QualityType::BLUE, "blue"},
                                                             {QualityType::PURPLE, "purple"},
                                                             {QualityType::ORANGE, "orange"},
                                                             {QualityType::RED, "red"}};
    const auto found = names.find(ServerShared::HeroQualityLevelExtensions::parseQuality(level));
    return found == names.end() ? "white" : found->second;
}

// The same for a level as the tables and templates number it.
inline const char* baseColourName(int level) {
    return baseColourName(static_cast<ServerShared::HeroQualityLevel>(level));
}

}  // namespace herolooks
