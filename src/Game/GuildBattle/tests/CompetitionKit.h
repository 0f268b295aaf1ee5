#pragma once
// The world of the guild competitions' tests (the guild war, the league, the golden-apple battle): the guild
// tests' world (sample content with every English text, a loopback game server, the sample player, uid 7, at
// level 30) with the layouts the competitions' screens and replays stand on, pictures resolved, the red-dot
// tree loaded, and the helpers that read what went out.
//
//   class LeagueTest : public competitiontest::CompetitionTest {
//       void SetUp() override { CompetitionTest::SetUp(); addLayouts({sourceDir() / "src/Game/GuildLeague/ui"}); }
//   };

#include <string>
#include <string_view>
#include <vector>

#include "Game/Common/PictureUtils.h"
#include "Game/Guild/tests/GuildKit.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/text/Prompt.h"

namespace competitiontest {

using namespace guildtest;
using namespace ProtoMessage;

// The value of a form field of a request that went out; "<none>" when it is missing.
inline std::string field(const Seen& seen, const std::string& name) {
    for (const auto& [k, v] : form(seen.body))
        if (k == name) return v;
    return "<none>";
}

inline std::vector<std::string> fieldNames(const Seen& seen) {
    std::vector<std::string> names;
    for (const auto& [k, v] : form(seen.body)) names.push_back(k);
    return names;
}

// The toasts raised during a test, in order, and how many of them a check has already looked at.
struct ToastLog {
    std::vector<std::string> raised;
    size_t looked = 0;
};

inline ToastLog& toastLog() {
    static ToastLog log;
    return log;
}

// The text of the latest toast raised since the previous look, once it has been drawn; empty when none was. A toast
// still fading from an earlier step does not count again, so a repeated text is only seen when it is raised anew.
inline std::string lastToast() {
    frames(2);
    auto& log = toastLog();
    if (log.looked == log.raised.size()) return {};
    log.looked = log.raised.size();
    return log.raised.back();
}

// The player in Dawnguard at a guild position (2 leader, 1 vice leader, 0 member).
inline void joinGuild(int32_t postion = 2) { GuildProxy::getInstance().SetData(myGuild(postion)); }

class CompetitionTest : public GuildTest, public engine::Object {
  protected:
    void SetUp() override {
        GuildTest::SetUp();
        addLayouts({sourceDir() / "src/Game/GuildBattle/ui", sourceDir() / "src/Game/Hero/ui",
                    sourceDir() / "src/Game/Battle/ui", sourceDir() / "src/Game/Campaign/ui",
                    sourceDir() / "src/Game/Player/ui"});
        engine::layout::setSpriteResolver(
            [](std::string_view name) { return Utils::loadSprite(std::string(name), Tavrel::AssetManager::kNoOwner); });
        Tavrel::RedDotManager::instance().Load();
        toastLog() = {};
        Prompt::observeToasts([](const std::string& text) { toastLog().raised.push_back(text); });
    }
    void TearDown() override {
        Prompt::observeToasts({});
        GuildTest::TearDown();
    }
};

}  // namespace competitiontest
