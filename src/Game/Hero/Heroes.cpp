/*
 * Answers questions about heroes by joining three sources: the store for owned heroes, the hero
 * table for names of others, and the skins' hook for pictures and default skins. The finders pass
 * straight to the store, while avatar, name and wornSkin try the more specific source first and
 * then fall back. Apart from these, record builds a hero from a message.
 */
#include "Game/Hero/Heroes.h"

#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroProxy.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kPlainAvatar = "1000.png";
}  // namespace

HeroRef Heroes::find(const std::string& hid) { return HeroProxy::getInstance().getHero(hid); }

HeroRef Heroes::find(int32_t cid) { return HeroProxy::getInstance().getHero(cid); }

HeroRef Heroes::find(const std::vector<int32_t>& cids) { return HeroProxy::getInstance().getHero(cids); }

bool Heroes::owned(int32_t cid) { return HeroProxy::getInstance().checkHeroHave(cid); }

HeroRef Heroes::mainHero() { return HeroProxy::getInstance().getMainHero(); }

HeroRef Heroes::shownHero() { return HeroProxy::getInstance().getShowHero(); }

std::string Heroes::avatar(int32_t hero_cid, int32_t skin_cid) {
    if (const HeroLooks* looks = heroLooks()) {
        // Tries the given skin, then the hero's default skin, then the plain picture, so the
        // result is not empty.
        if (std::string own = looks->avatar(skin_cid); !own.empty()) return own;
        if (std::string base = looks->avatar(looks->default_skin(hero_cid)); !base.empty()) return base;
    }
    return kPlainAvatar;
}

int32_t Heroes::defaultSkin(int32_t hero_cid) {
    const HeroLooks* looks = heroLooks();
    const int32_t skin = looks ? looks->default_skin(hero_cid) : 0;
    // 0 stands for no skin; it is logged and still returned, so callers must expect it.
    if (skin == 0) engine::log::error("hero_cid {} not GetDefaultSkin skin", hero_cid);
    return skin;
}

std::string Heroes::name(int32_t cid) {
    if (HeroRef hero = find(cid)) return hero->name();
    engine::Ptr<HeroConfig> row = HeroConfig::Get(cid);
    return row ? row->name() : std::string();
}

int32_t Heroes::wornSkin(const HeroInfo& hero) { return hero.skin_cid != 0 ? hero.skin_cid : defaultSkin(hero.cid); }

HeroRef Heroes::record(const ProtoMessage::MsgHeroInfo& msg) {
    HeroRef hero = HeroRef::make(msg.hid());
    // The copy gives unpackHeroInfo a message of its own, apart from the caller's const one.
    ProtoMessage::MsgHeroInfo copy = msg;
    hero->unpackHeroInfo(copy);
    return hero;
}
