/*
 * Turns a hero quality level into its label and its base colour grade through two arrays indexed
 * by the level number. A new level needs an entry in both arrays and a larger kLevelCount.
 */
#include "Game/Hero/HeroEnums.h"

#include <array>

namespace ServerShared::HeroQualityLevelExtensions {

namespace {
constexpr int kLevelCount = 15;
constexpr std::array<const char*, kLevelCount> kLabels = {"",   "N",   "R",    "R+",   "SR",   "SR+",  "SSR", "SSR+",
                                                          "UR", "UR+", "UR+1", "UR+2", "UR+3", "UR+4", "UR+5"};
constexpr std::array<QualityType, kLevelCount> kBase = {
    QualityType::WHITE,  QualityType::BLUE, QualityType::PURPLE, QualityType::PURPLE, QualityType::ORANGE,
    QualityType::ORANGE, QualityType::RED,  QualityType::RED,    QualityType::RED,    QualityType::RED,
    QualityType::RED,    QualityType::RED,  QualityType::RED,    QualityType::RED,    QualityType::RED};

// Guards both array reads. Level 11 gives "UR+2" and RED; level 15 lies past the end and gives the
// empty text and WHITE, as does level 0.
bool known(int32_t level) { return level >= 1 && level < kLevelCount; }
}  // namespace

std::string parseString(HeroQualityLevel level) { return parseQualityLevel(static_cast<int32_t>(level)); }

std::string parseQualityLevel(int32_t level) { return known(level) ? kLabels[level] : ""; }

QualityType parseQuality(HeroQualityLevel level) {
    auto value = static_cast<int32_t>(level);
    return known(value) ? kBase[value] : QualityType::WHITE;
}

}  // namespace ServerShared::HeroQualityLevelExtensions
