/*
 * Builds sample heroes, things and rewards for gallery screens, and saves and restores the guild
 * state that a sample may overwrite. The guild part reads the shared GuildProxy at once and writes
 * it back later, through a callback run on close.
 */
#include "SampleData.h"

#include "Game/Guild/GuildProxy.h"
#include "framework/ui/GallerySample.h"

namespace sample {

HeroRef firstHero() {
    auto heroes = HeroProxy::getInstance().getHeroSortList();
    return heroes.empty() ? HeroRef() : heroes.front();
}

ProtoMessage::MsgThing thing(ThingType type, int id, int count) {
    ProtoMessage::MsgThing t;
    t.set_thing_type(static_cast<int>(type));
    t.set_thing_id(id);
    t.set_count(count);
    return t;
}

ThingManager::Things rewards() {
    ThingManager::Things things;
    *things.Add() = thing(ThingType::Money, 1, 5000);
    *things.Add() = thing(ThingType::Money, 2, 120);
    *things.Add() = thing(ThingType::Goods, kTicket, 3);
    return things;
}

engine::Object& requestOwner() {
    // One static object, made at the first call, so callbacks tied to it outlive the screen that
    // asked.
    static engine::Object owner;
    return owner;
}

void keepGuild() {
    const auto& holder = GuildProxy::getInstance();
    std::optional<ProtoMessage::MsgGuildModel> guild;
    std::optional<ProtoMessage::MsgGuildMemberModel> self;
    // The optional tells a list that was not loaded from a loaded but empty one.
    std::optional<std::vector<ProtoMessage::MsgGuildMemberModel>> members;
    // The records are copied by value, since the proxy's own may be replaced before the restore.
    if (holder.Guild()) guild = *holder.Guild();
    if (holder.Self()) self = *holder.Self();
    if (holder.hasMembers()) {
        members.emplace();
        for (const auto& member : holder.Members()) members->push_back(*member);
    }
    Tavrel::gallery::undoOnClose([guild, self, members] {
        auto& proxy = GuildProxy::getInstance();
        // Clearing first means that whatever was absent at the save is absent again afterwards.
        proxy.Clear();
        if (guild) proxy.SetGuild(*guild);
        if (self) proxy.SetSeftGuildMember(*self);
        if (members) proxy.SetMemmers(*members);
    });
}

}  // namespace sample
