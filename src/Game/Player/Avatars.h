#pragma once
// The faces a player may pick are the small avatars of hero skins, which the skins' feature registers from its
// own folder. Unregistered, there is no face to pick, and a changed face shows once the next login brings it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Avatars {
// A face to pick: the skin that gives it, its picture (a file of the player faces) and whether the skin is held.
struct Face {
    int32_t skin_id = 0;
    std::string picture;
    bool owned = false;
};

// The faces of the default looks, or of the advanced ones: those of the held skins first, in the skin store's
// order, then the others in the table's order.
std::vector<Face> list(bool advanced);
// The face a skin gives; none for a skin without a row.
std::optional<std::string> faceOf(int32_t skin_id);
}  // namespace Avatars

struct AvatarFaces {
    struct Hooks {
        std::vector<Avatars::Face> (*list)(bool advanced) = nullptr;
        std::optional<std::string> (*face_of)(int32_t skin_id) = nullptr;
    };
    explicit AvatarFaces(Hooks hooks);
};
