#pragma once
// The campaign map that a fight against monsters shows behind it, the same picture the campaign shows. The
// campaign registers it beside the map (Game/Campaign/DungeonMap.cpp):
//
//   const FightMap kFightMap{&DungeonMap::showOn};
//
// While nothing registers, the fight's map image stays empty.

namespace engine {
class Image;
}

struct FightMap {
    explicit FightMap(void (*show)(engine::Image* image));
    // Puts the map on the image; a null image is ignored.
    static void showOn(engine::Image* image);
};
