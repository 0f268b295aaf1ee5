#include "Game/Battle/BattleClips.h"

#include <unordered_map>

#include "engine/anim/Clip.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "framework/assets/AssetManager.h"

namespace {
const engine::Registered<engine::Component, BattleClips> kBattleClips{"BattleClips"};

// A clip file's clip, parsed once for every widget that plays it: a screen of fighters gives each of its dozen
// widgets the same few clips, and the client's start parsed them a hundred and thirty times. A file whose text
// changed is parsed again. Clips are not changed once parsed, so the players share them.
std::shared_ptr<const engine::Clip> parsedClip(const std::string& path, const std::string& text, std::string& error) {
    struct Parsed {
        std::string text;
        std::shared_ptr<const engine::Clip> clip;
    };
    static std::unordered_map<std::string, Parsed> parsed;
    Parsed& kept = parsed[path];
    if (kept.clip && kept.text == text) return kept.clip;
    kept.clip = engine::Clip::parse(text, error);
    kept.text = kept.clip ? text : std::string();
    return kept.clip;
}
}  // namespace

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
        const std::string path = kFolder + name + ".json";
        auto json = Tavrel::AssetManager::Instance().LoadSync<engine::TextAsset>(path, node()->id());
        if (!json) {
            engine::log::warn("clip {} is missing", name);
            continue;
        }
        std::string error;
        auto clip = parsedClip(path, json->text(), error);
        if (!clip) {
            engine::log::error("clip {}: {}", name, error);
            continue;
        }
        player->addClip(clip);
    }
}
