/*
 * Holds at most one opponent card between the start of a fight and its result; a second set before
 * a take replaces the first card.
 */
#include "Game/Battle/FightOpponent.h"

#include <utility>

namespace {
std::shared_ptr<OtherFace>& held() {
    static std::shared_ptr<OtherFace> card;
    return card;
}
}  // namespace

void FightOpponent::set(std::string face, int32_t face_frame, std::string name, bool player_attacks) {
    auto card = std::make_shared<OtherFace>();
    card->face = std::move(face);
    card->faceid = face_frame;
    card->name = std::move(name);
    card->isattack = player_attacks;
    held() = std::move(card);
}

std::shared_ptr<OtherFace> FightOpponent::take() { return std::exchange(held(), nullptr); }
