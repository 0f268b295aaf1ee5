#include "Game/Battle/BattleClips.h"

#include "engine/anim/Clip.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "framework/assets/AssetManager.h"

namespace {
const engine::Registered<engine::Component, BattleClips> kBattleClips{"BattleClips"};
}

bool BattleClips::setLayoutAttribute(std::string_view name, std::string_view value) {
    if (name == "play") {
        play = value;
        load();
        return true;
    }
    if (name != "clips") return false;
    clips.clear();
    std::string rest(value);
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t bar = rest.find('|', start);
        if (bar == std::string::npos) bar = rest.size();
        if (bar > start) clips.push_back(rest.substr(start, bar - start));
        start = bar + 1;
    }
    // The layout sets the names after the component woke.
    load();
    return true;
}

void BattleClips::awake() { load(); }

void BattleClips::load() {
    auto* player = node()->getOrAddComponent<engine::ClipPlayer>();
    player->setDefaultClip(play);
    player->setPlayOnEnable(!play.empty());
    for (const auto& name : clips) {
        if (player->hasClip(name)) continue;
        auto json =
            Tavrel::AssetManager::Instance().LoadSync<engine::TextAsset>(kFolder + name + ".json", node()->id());
        if (!json) {
            engine::log::warn("clip {} is missing", name);
            continue;
        }
        std::string error;
        auto clip = engine::Clip::parse(json->text(), error);
        if (!clip) {
            engine::log::error("clip {}: {}", name, error);
            continue;
        }
        player->addClip(clip);
    }
}
