/*
 * Forwards the face queries to one shared set of hooks, and constructing an AvatarFaces replaces
 * both hooks of that set at once.
 */
#include "Game/Player/Avatars.h"

namespace {
AvatarFaces::Hooks& hooks() {
    static AvatarFaces::Hooks registered;
    return registered;
}
}  // namespace

AvatarFaces::AvatarFaces(Hooks given) { hooks() = given; }

std::vector<Avatars::Face> Avatars::list(bool advanced) {
    return hooks().list ? hooks().list(advanced) : std::vector<Face>{};
}

std::optional<std::string> Avatars::faceOf(int32_t skin_id) {
    return hooks().face_of ? hooks().face_of(skin_id) : std::nullopt;
}
