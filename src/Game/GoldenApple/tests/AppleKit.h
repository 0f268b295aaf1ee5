/*
 * Builds season, guild, hero and match messages for tests to put into replies or hand to the
 * manager singleton, and supplies the fixture they run in. Times are taken relative to the current
 * clock, so a record describes a moment within a season rather than a fixed date. The fixture can
 * also subscribe to the manager's observer and collect the codes it fires, in one list shared by
 * its listeners.
 */
#pragma once
// The golden-apple tests' world: the guild competitions' world with the golden apple's layouts, and golden-apple
// records built as the server writes them.

#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GuildBattle/tests/CompetitionKit.h"
#include "GuildAppleProtocol.pb.h"
#include "framework/core/TimeUtil.h"

namespace appletest {

using namespace competitiontest;

inline GuildAppleManager& apple() { return GuildAppleManager::getInstance(); }
inline int32_t now() { return Tavrel::TimeUtil::now(); }
constexpr int32_t kDay = 86400;

// A season at the given step whose start lies `since` seconds back.
inline MsgGuildAppleSeasonInfo season(int32_t step, int32_t since = 3 * kDay + 20 * 3600 + 1200) {
    MsgGuildAppleSeasonInfo s;
    s.set_season(4);
    s.set_step(step);
    s.set_start_time(now() - since);
    s.set_end_time(now() + 2 * kDay);
    return s;
}

inline MsgGuildAppleGuildInfo dawnguard(int32_t status = 0, int32_t knockout_rank = 8) {
    return parsed<MsgGuildAppleGuildInfo>(
        "gid: \"g-1001\" guild_name: \"Dawnguard\" guild_logo: \"1\" fight_value: 240000 "
        "point: 25 qualifying_rank: 1 knockout_rank: " +
        std::to_string(knockout_rank) + " status: " + std::to_string(status));
}

// Round 0 means not sent and status 1 fallen; uid "7" is the player himself.
inline MsgGuildAppleMemberHeroInfo hero(int32_t cid, int32_t round, int32_t buff = 0, int32_t status = 0,
                                        const std::string& uid = "7") {
    MsgGuildAppleMemberHeroInfo h;
    h.set_uid(uid);
    h.set_cid(cid);
    h.set_level(30);
    // Power follows the cid, so 1003 gets 11003 and outranks 1002.
    h.set_fight_value(10000 + cid);
    h.set_round(round);
    h.set_buff_id(buff);
    h.set_status(status);
    return h;
}

inline MsgGuildApplePKInfo pk(const std::string& id, int32_t no, int32_t round, const std::string& att,
                              const std::string& def, int32_t status = 0, const std::string& winner = "") {
    MsgGuildApplePKInfo p;
    p.set_pk_id(id);
    p.set_pk_no(no);
    p.set_round(round);
    p.set_attack_guild_id(att);
    // A side without a guild id keeps an empty name too, instead of a bare "Guild ".
    p.set_attack_guild_name(att.empty() ? "" : "Guild " + att);
    p.set_defend_guild_id(def);
    p.set_defend_guild_name(def.empty() ? "" : "Guild " + def);
    p.set_status(status);
    p.set_winner(winner);
    return p;
}

class AppleTest : public CompetitionTest {
  protected:
    void SetUp() override {
        CompetitionTest::SetUp();
        addLayouts({sourceDir() / "src/Game/GoldenApple/ui"});
    }

    // Records the codes the holder fires, in order, in `fired`.
    void listen(std::initializer_list<int> codes) {
        for (int code : codes) {
            // The observer gets a raw pointer; holding each listener by unique_ptr keeps its
            // address when the vector grows.
            listeners.push_back(std::make_unique<Listener>(code, &fired));
            apple().observer.attach(code, {listeners.back().get(), &Listener::on}, false);
        }
    }
    struct Listener : engine::Object {
        Listener(int c, std::vector<int>* o) : code(c), out(o) {}
        void on(const engine::Any&) { out->push_back(code); }
        int code;
        std::vector<int>* out;
    };
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<int> fired;
};

}  // namespace appletest
