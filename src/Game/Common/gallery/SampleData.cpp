#include "SampleData.h"

#include "Game/Guild/GuildProxy.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/Heroes.h"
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

std::shared_ptr<Tongjiinfo> arenaStatistics() {
    constexpr int kSide = 3, kDefenderIds = 10, kDamageStep = 1400, kHealStep = 300, kHp = 5000;
    auto statistics = std::make_shared<Tongjiinfo>();
    statistics->iswin = true;
    statistics->otherface = std::make_shared<OtherFace>();
    // A player of the sample world, with the face and frame the world gives her.
    statistics->otherface->uid = "102";
    statistics->otherface->name = "Ysolde";
    statistics->otherface->face = "1003_HF1.png";
    statistics->otherface->faceid = 1;
    statistics->otherface->level = 41;
    statistics->otherface->isattack = true;  // the player challenged the rival
    for (int i = 0; i < kSide; ++i) {
        for (bool defender : {false, true}) {
            // Her heroes are the sample world's own, in their first looks; his are those of his roster.
            const int32_t cid = defender ? kRivalHeroes[i] : kArenaHeroes[i];
            const HeroRef own = defender ? HeroRef() : HeroProxy::getInstance().getHero(cid);
            const engine::Ptr<HeroConfig> row = HeroConfig::Get(cid);
            if (!row || (!defender && !own)) return nullptr;
            auto record = std::make_shared<TongjiNature>();
            record->cfgid = cid;
            record->path = Heroes::avatar(cid, own ? own->skin_cid : 0);
            record->name = own ? own->name() : row->name();
            record->damage = (defender ? kSide - i : kSide + 1 - i) * kDamageStep;
            record->triat = i == kSide - 1 ? kHealStep * (defender ? 1 : 2) : 0;
            record->bedamage = (i + 1) * kDamageStep / 2;
            record->hp_max = kHp;
            record->hp_left = defender ? 0 : kHp - record->bedamage;
            (defender ? statistics->beattackdic : statistics->attackdic).set(defender ? kDefenderIds + i : i, record);
        }
    }
    return statistics;
}

engine::Object& requestOwner() {
    static engine::Object owner;
    return owner;
}

void keepGuild() {
    const auto& holder = GuildProxy::getInstance();
    std::optional<ProtoMessage::MsgGuildModel> guild;
    std::optional<ProtoMessage::MsgGuildMemberModel> self;
    std::optional<std::vector<ProtoMessage::MsgGuildMemberModel>> members;
    if (holder.Guild()) guild = *holder.Guild();
    if (holder.Self()) self = *holder.Self();
    if (holder.hasMembers()) {
        members.emplace();
        for (const auto& member : holder.Members()) members->push_back(*member);
    }
    Tavrel::gallery::undoOnClose([guild, self, members] {
        auto& proxy = GuildProxy::getInstance();
        proxy.Clear();
        if (guild) proxy.SetGuild(*guild);
        if (self) proxy.SetSeftGuildMember(*self);
        if (members) proxy.SetMemmers(*members);
    });
}

}  // namespace sample
