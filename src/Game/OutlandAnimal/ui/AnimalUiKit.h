#pragma once
// Small helpers the animal screens share: texts and visibility on bound widgets that may be missing, pictures
// of the animal folders, and the animal figures.

#include <cmath>
#include <cstdint>
#include <string>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/OutlandAnimal/AnimalConfigs.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"

namespace AnimalUi {

using WidgetRefs::show;

using WidgetRefs::setText;

inline void setPicture(const engine::Ref<engine::Image>& image, const std::string& path, int64_t owner_key) {
    if (!image) return;
    if (auto sprite = Utils::loadSprite(path, owner_key)) image->setSprite(sprite);
}

using WidgetRefs::attach;

// Releases the figure and loads the animal's default skin under parent: in colour and standing, or grey and
// still. With touch, the player may drag and pinch it.
Tavrel::ISpineHero* showFigure(Tavrel::ISpineHero*& figure, int32_t animal_cid, engine::Node* parent, bool alive,
                               bool touch);

// An attribute at a level, rounded half to even as the animal page shows it.
inline float attributeAt(int32_t initial, int32_t level) {
    return std::nearbyint(OutlandAnimalConfig::LevelFactor(level) * static_cast<float>(initial));
}
// The gain of one level on the animal page, rounded the same way.
inline float attributeGain(int32_t initial) { return std::nearbyint(static_cast<float>(initial) * 0.1f); }
// An attribute at a level cut toward zero, as the heart scene adds them up.
inline int64_t attributeCutAt(int32_t initial, int32_t level) {
    return static_cast<int64_t>(OutlandAnimalConfig::LevelFactor(level) * static_cast<float>(initial));
}

}  // namespace AnimalUi
