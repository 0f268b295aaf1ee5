#pragma once
// What the hero asks of features above it, each of which registers from its own folder:
//
//   const LimitedSummonHero kLimited{+[] { return LimitedSummonHero::Subject{type, cid}; }};
//   const AfterHeroComposed kSkins{+[] { HeroSkinCommand::RequestHeroSkinInfo(); }};
//   const HeroTrainingSource kTraining{{.trained = &trainedTotal, .store = &storeTraining}};
//   const ComposeOfferGate kOffers{&CustomGiftProxy::setCanNotify};

#include <cstdint>
#include <optional>
#include <string>

namespace ProtoMessage {
class MsgHeroTrainInfo;
}

// The hero of the limited summon running now, for the skill list opened without a hero: the kind of its shards
// (ServerShared::ThingType: a hero's or a god hero's) and its config id. The hero practice registers it; while
// nothing is registered the subject is empty and the list shows nothing.
struct LimitedSummonHero {
    struct Subject {
        int32_t thing_type = 0;
        int32_t hero_cid = 0;
    };
    explicit LimitedSummonHero(Subject (*current)());
};
LimitedSummonHero::Subject limitedSummonHero();

// A hero's looks, which the skins hold: a hero's default skin, and a skin's small avatar, voice line (see
// Game/Hero/HeroVoice.h) and figure (Game/Hero/SpineHeroUtil.h). While nothing is registered no hero has a default
// skin (0), every avatar is the plain one, no skin speaks and no hero has a figure.
struct HeroLooks {
    int32_t (*default_skin)(int32_t hero_cid);               // 0 without one
    std::string (*avatar)(int32_t skin_cid);                 // empty when the skin has no row or names no avatar
    std::string (*voice)(int32_t skin_cid);                  // empty when the skin has none
    std::optional<std::string> (*figure)(int32_t skin_cid);  // none when the skin has no row
};
struct HeroLooksSource {
    explicit HeroLooksSource(HeroLooks looks);
};
// Null while nothing is registered.
const HeroLooks* heroLooks();

// Holds back the offer pop-ups (false) while a compose is sent, until the compose scene has been seen, or lets
// them through again (true); `check` shows a waiting offer at once. The gift packs register it; while nothing is
// registered nothing is held.
struct ComposeOfferGate {
    explicit ComposeOfferGate(void (*let_through)(bool can, bool check));
};
void letOffersThrough(bool can, bool check);

// Runs after a hero was composed, once its record is asked for.
struct AfterHeroComposed {
    explicit AfterHeroComposed(void (*listener)());
};
void heroComposed();

// A hero's training, which the hero growth holds: the sum of a hero's trained base attributes, and storing the
// training block a reply carries beside a hero (the inheritance's). While nothing is registered no hero is
// trained (0) and such a block is dropped.
struct HeroTraining {
    int64_t (*trained)(const std::string& hid);
    void (*store)(const std::string& hid, const ProtoMessage::MsgHeroTrainInfo& block);
};
struct HeroTrainingSource {
    explicit HeroTrainingSource(HeroTraining training);
};
int64_t heroTrained(const std::string& hid);
void storeHeroTraining(const std::string& hid, const ProtoMessage::MsgHeroTrainInfo& block);
