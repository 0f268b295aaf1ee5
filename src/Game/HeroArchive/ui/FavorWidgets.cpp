/*
 * Computes clamped fill ratios and writes a favor level's name and colour to a text.
 */
#include "Game/HeroArchive/ui/FavorWidgets.h"

#include <algorithm>

#include "engine/render/Color.h"

namespace FavorWidgets {

float ratio(int64_t value, int64_t full) {
    if (full <= 0) return 0;
    return std::clamp(static_cast<float>(value) / static_cast<float>(full), 0.0f, 1.0f);
}

void setLevelName(engine::Text* text, FavorabilityLevelConfig& row) {
    if (!text) return;
    text->setText(row.condition_name());
    // A colour that does not parse leaves the text in the colour it had.
    if (std::optional<engine::Color> colour = engine::Color::parse(row.color)) text->setColor(*colour);
}

}  // namespace FavorWidgets
