/*
 * Builds the developer console's commands and posts the server-side ones to the developer
 * endpoint. Register walks a fixed table, then the client-side commands, then the functions that
 * features have added through AddFeatureCommands. Those functions call back into
 * RegisterWordCommand, which fills a word map as well as the console. The chat reaches the same
 * map through RunWordCommand, which fills it on demand when Register has not run. A server command
 * ends in _SendGeneral, whose Boolean reply comes back to one shared DevReply object.
 */
#include "Game/Lobby/GMCode.h"

#include <array>
#include <map>
#include <vector>

#include "Game/Lobby/DevConsole.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/LocalData.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// A command that sends its own word and its arguments to the server.
struct ServerCommand {
    // The word typed after the prefix; `sends` is the word the server receives, and `args` the
    // number of arguments the console is told to expect.
    const char* name;
    const char* sends;
    std::size_t args;
    const char* help;
};

// Register turns each row into one console command. With the "goods" row, "$$#goods 1001 5"
// carries two arguments and posts "goods 1001 5".
constexpr std::array kServerCommands{
    ServerCommand{"coin", "coin", 1, "add coins: count"},
    ServerCommand{"gold", "gold", 1, "add diamonds: count"},
    ServerCommand{"lv", "lv", 1, "add levels (the server keeps 10 to 70): count"},
    ServerCommand{"exp", "lv", 1, "add player experience: count"},
    ServerCommand{"vip", "vip", 1, "add VIP levels (0 to 20): count"},
    ServerCommand{"goods", "goods", 2, "get items: id count"},
    ServerCommand{"clear", "clear", 0, "empty the bag"},
    ServerCommand{"hero", "hero", 1, "get a hero: hero_id"},
    ServerCommand{"armor", "armor", 1, "get an armor piece with one special attribute: id"},
    ServerCommand{"st", "st", 1, "set the server clock (date|time); restart the client after each change"},
    ServerCommand{"gt", "gt", 0, "show the server time"},
    ServerCommand{"debris_all", "debris_all", 0, "get every hero fragment"},
    ServerCommand{"test_world_boss", "test_world_boss", 1, "1 or 0: world boss now, every ten minutes, all day"},
    ServerCommand{"test_guild_boss", "test_guild_boss", 0, "clear the guild-boss counts"},
    ServerCommand{"honor", "honor", 1, "add guild honor: count"},
    ServerCommand{"contribution", "contribution", 1, "add guild contribution: count"},
    ServerCommand{"money", "money", 2, "add money of a kind: type count"},
    ServerCommand{"dungeon_id", "dungeon_id", 1, "set campaign progress to a stage: id"},
    ServerCommand{"sky_tower_layer", "sky_tower_layer", 1, "set the sky-tower floor: id"},
    ServerCommand{"honor_arena_add_user", "honor_arena_add_user", 1, "sign players up (uids joined by |)"},
    ServerCommand{"honor_arena_set_user_point", "honor_arena_set_user_point", 1,
                  "give players random point-match scores so they qualify"},
    ServerCommand{"honor_arena_reset", "honor_arena_reset", 0, "reset the honor arena"},
    ServerCommand{"zdhj_day", "zdhj_day", 1, "-1 moves the battle-horn event one day earlier"},
    ServerCommand{"reset_bounty_society", "reset_bounty_society", 0, "reset the trial hall"},
    ServerCommand{"arena", "arena", 1, "set the arena rank: rank"},
    ServerCommand{"zszz_sign_up", "zszz_sign_up", 0, "sign everyone up for the war of the gods"},
    ServerCommand{"reset_guild_dungeon", "reset_guild_dungeon", 0, "reset the guild boss"},
    ServerCommand{"reset_gem_hunter", "reset_gem_hunter", 0, "reset the gem hunter"},
    ServerCommand{"reset_holycore_hunter", "reset_holycore_hunter", 0, "reset the holy-core hunter"},
    ServerCommand{"random_relic", "random_relic", 1, "get random relics: count"},
    ServerCommand{"thing", "thing", 1, "get one relic: id"},
    ServerCommand{"abyss_reset", "abyss_reset", 0, "reset the abyss"},
    ServerCommand{"abyss_reset_halidom", "abyss_reset_halidom", 2, "add an abyss relic: id level (1 to 3)"},
    ServerCommand{"guild_exp", "guild_exp", 1, "add guild experience: count"},
    ServerCommand{"zszz_clear", "zszz_clear", 0, "clear war-of-the-gods data"},
    ServerCommand{"clear_battle_count", "clear_battle_count", 0, "clear the guild-boss fight counts"},
    ServerCommand{"clear_worldboss_count", "clear_worldboss_count", 0, "clear the world-boss fight counts"},
    ServerCommand{"dress", "dress", 1, "get a dress part: id"},
    ServerCommand{"all_user_back", "all_user_back", 0, "make every player a returning player"},
    ServerCommand{"clear_user_back", "clear_user_back", 0, "clear every player's return data"},
    ServerCommand{"ur", "ur", 2, "get top-grade hero fragments: id count"},
};

// Puts the prefix before a bare word: "coin" becomes "$$#coin".
std::string command(std::string_view word) { return std::string(GMCommond::kPrefix) + std::string(word); }

void onDevResult(bool ok) { Prompt::autoAlert(Lang::get(ok ? "SUCCESS" : "FAIL")); }

// The reply callback is an object paired with a member function, so this small object exists to
// carry onDevResult.
struct DevReply : engine::Object {
    void onResult(const bool& ok) { onDevResult(ok); }
};

// One static instance serves every post, so the callback's target is still there when a reply
// arrives late.
DevReply& devReply() {
    static DevReply reply;
    return reply;
}

// Held in a function so that the list is built on first use. Features add to it from static
// initialisers in other source files, whose order against this one is not fixed.
std::vector<GMCode::FeatureCommands>& featureCommands() {
    static std::vector<GMCode::FeatureCommands> added;
    return added;
}

// The features' command words and their requests, for the chat, which runs them whether the console is on or not.
std::map<std::string, GMCode::WordRequest, std::less<>>& wordRequests() {
    // The transparent comparison std::less<> lets RunWordCommand look up a string_view without
    // building a string.
    static std::map<std::string, GMCode::WordRequest, std::less<>> words;
    return words;
}
// While the words are being learnt without the console, they are not offered in it.
bool learningWords = false;

void registerLocal() {
    auto& console = DevConsole::Instance();
    console.Register(command("uid"), "print the current uid", 0,
                     [](const DevConsole::Args&) { engine::log::info("uid {}", User::uid); });
    // Works on the client alone: the level is passed on as typed, and nothing is posted to the
    // server.
    console.Register(command("client_user_level"), "change the client-side level: level", 1,
                     [](const DevConsole::Args& a) { User::changeLevel(a[0]); });
    // PROFILER already contains the prefix, so it is not passed through command().
    console.Register(GMCommond::PROFILER, "switch performance monitoring on or off (quits)", 0,
                     [](const DevConsole::Args&) {
                         // Any value but 0 counts as on, so 0 is stored as 1 and 1 as 0. The game
                         // then quits, because the preference is read at start-up.
                         bool on = engine::PlayerPrefs::getInt(GMCommond::kProfilerPref) != 0;
                         engine::PlayerPrefs::setInt(GMCommond::kProfilerPref, on ? 0 : 1);
                         engine::World::instance().requestQuit();
                     });
    console.Register(command("clear_local_data"), "clear local data", 0, [](const DevConsole::Args&) {
        Tavrel::LocalData::getInstance().clearData();
        Prompt::autoAlert("succ");
    });
}

}  // namespace

namespace GMCode {

// The prefix is cut by length and not compared, so callers pass the text with it: "$$#gt" is
// posted as "gt". The std::min keeps substr from throwing on a text shorter than the prefix; "$$"
// gives an empty command.
void _SendGeneral(std::string_view command_text) {
    std::string_view sent = command_text.substr(std::min(command_text.size(), GMCommond::kPrefix.size()));
    GameService::HttpPost<bool>("lobby/out/dev", {{"command", std::string(sent)}, {"uid", User::uid}},
                                {&devReply(), &DevReply::onResult}, {}, true, false, true);
}

void Register() {
    auto& console = DevConsole::Instance();
    for (const ServerCommand& c : kServerCommands) {
        // Captured by value below, since the handler runs long after this loop has ended.
        std::string sends = command(c.sends);
        console.Register(command(c.name), c.help, c.args, [sends](const DevConsole::Args& args) {
            std::string text = sends;
            // Arguments are joined by single spaces in the order typed: "$$#goods" with "1001" and
            // "5" becomes "$$#goods 1001 5".
            for (const auto& arg : args) text += " " + arg;
            _SendGeneral(text);
        });
    }
    registerLocal();
    // Runs with learningWords false, so the features' words go to the console as well as to the
    // word map.
    for (FeatureCommands add : featureCommands()) add();
}

void Install() {
    Register();
    DevConsole::Instance().SetEnabled(true);
}

// Returns true so that a feature can call it as the initialiser of a namespace-scope constant. The
// function is stored here, not run; Register or RunWordCommand runs it later.
bool AddFeatureCommands(FeatureCommands add) {
    featureCommands().push_back(add);
    return true;
}

void RegisterWordCommand(const char* word, WordRequest request, const char* help1, const char* help2) {
    // Stored before the early return below, so the chat can find the word even when the console is
    // not offered it. Registering a word again replaces its request.
    wordRequests()[word] = request;
    if (learningWords) return;
    auto& console = DevConsole::Instance();
    // The word is registered once per argument count. The one-argument form hands the request an
    // empty second parameter, so a request must accept "" there.
    console.Register(command(word), help1, 1, [request](const DevConsole::Args& a) { request(a[0], ""); });
    console.Register(command(word), help2, 2, [request](const DevConsole::Args& a) { request(a[0], a[1]); });
}

bool RunWordCommand(std::string_view word, const std::string& cmd, const std::string& param) {
    // An empty map means that no feature function has registered a word yet, neither through
    // Register nor through an earlier call here. Running the functions now fills it, while
    // learningWords keeps the words out of the console.
    if (wordRequests().empty()) {
        learningWords = true;
        for (FeatureCommands add : featureCommands()) add();
        // Reset at once, so that a later Install still offers these words in the console; it runs
        // the same functions again and overwrites the map entries with the same requests.
        learningWords = false;
    }
    // The word is compared without its prefix: "guild_war", not "$$#guild_war".
    auto found = wordRequests().find(word);
    if (found == wordRequests().end()) return false;
    found->second(cmd, param);
    return true;
}

}  // namespace GMCode
