#pragma once
// The stand-in's accounts: one per player (the uid that its passport's user has), a map of names to whole numbers. A
// thing is named by the first two parts of the game's reward string, "TYPE:ID" ("1:2" the gems, "5:10001" a goods row);
// a hero's level, stars, fight value, state and place in the lineup by "hero.HID.level", "hero.HID.star",
// "hero.HID.fight_value", "hero.HID.state" and "hero.HID.position", a god hero's god-awake level and advance by
// "hero.HID.god_awake" and "hero.HID.if_advance", its feeling points and the outfit it wears by "hero.HID.feeling" and
// "hero.HID.skin_cid", its open gem slots and the gem in slot N by "hero.HID.gem_slots" and "hero.HID.gem.N"; the
// player's own level and VIP experience by "level" and "vip_exp"; any other name is a counter that the reply files
// declare with "#! start" and move ("arena.fights_left", "task.100102"). A name may hold a text instead (what a player
// sent: a team's hero ids "7000000002||7000000003"), which the replies write back and repeat a block for. An account
// starts from the holdings that the sample world's login replies carry (see readHoldings) and the counters' starts;
// when the stand-in has a data folder, each account is written there after every change, so a restart of the stand-in
// finds it as it was left. The stand-in has no game rules: what a reply moves is written in its file (docs/standin.md).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace standin {

// One item of a reward string "TYPE:ID:COUNT|TYPE:ID:COUNT".
struct Thing {
    int32_t type = 0;
    int32_t id = 0;
    int64_t count = 0;
};
// Throws std::invalid_argument naming what is wrong.
std::vector<Thing> parseThings(std::string_view text);
std::string thingKey(int32_t type, int32_t id);
// The account value a thing moves: its "TYPE:ID", or "vip_exp" for VIP experience (type 10).
std::string accountKey(const Thing& thing);
// The result code that refuses a cost of this kind of thing ("MONEY_NOT_ENOUGH" for money, ...).
uint32_t shortageCode(const Thing& thing);
// The message that goes with a refusal CODE of a cost of this thing when the rule names none: a shortage of goods
// (GOODS_NOT_ENOUGH) names the goods by its id in decimal, one of money (MONEY_NOT_ENOUGH) the text key of the money's
// name ("COIN"), as the game's handlers of those two codes read them to say what is short; other codes take none.
std::string shortageMessage(uint32_t code, const Thing& thing);

using AccountValues = std::map<std::string, int64_t, std::less<>>;
using AccountTexts = std::map<std::string, std::string, std::less<>>;

struct Account {
    std::string uid;
    AccountValues values;
    AccountTexts texts;
    // The values as the account started, so that a hero's record in a reply is the account's only once a reply
    // moved it.
    AccountValues seed;
    int64_t syncIndex = 0;
    bool has(std::string_view name) const { return values.find(name) != values.end(); }
};

// The counters' starts, as "#! start [uid=N] NAME VALUE" lines give them: a uid's own before everyone's.
class AccountStarts {
  public:
    void add(const std::optional<std::string>& uid, const std::string& name, int64_t value);
    void addText(const std::optional<std::string>& uid, const std::string& name, std::string text);
    std::optional<int64_t> find(const std::string& uid, std::string_view name) const;
    std::optional<std::string> findText(const std::string& uid, std::string_view name) const;
    bool declares(std::string_view name) const;
    // Every start that holds for `uid`.
    AccountValues all(const std::string& uid) const;
    AccountTexts allTexts(const std::string& uid) const;

  private:
    std::map<std::string, AccountValues, std::less<>> byUid_;  // "" for everyone
    std::map<std::string, AccountTexts, std::less<>> textsByUid_;
};

// What a reply's directives moved: the names whose values changed, for the sync block.
struct Moves {
    std::set<std::string, std::less<>> names;
};

class AccountBook {
  public:
    // Builds a new account's starting holdings from the sample world's replies.
    using Seeder = std::function<AccountValues(const std::string& uid)>;

    explicit AccountBook(std::optional<std::filesystem::path> dataFolder = std::nullopt);
    void setSeeder(Seeder seeder) { seeder_ = std::move(seeder); }
    AccountStarts& starts() { return starts_; }
    const AccountStarts& starts() const { return starts_; }

    // The account of `uid`, made (seeded, or read from the data folder) on first use. Call under lock().
    Account& account(const std::string& uid);
    // A value: the account's, else its start, else 0.
    int64_t value(const Account& account, std::string_view name) const;
    // The same, but none where the account has no such value and no start.
    std::optional<int64_t> find(const Account& account, std::string_view name) const;
    // A text the account keeps under `name` (or its start), none where the name holds a number or nothing.
    std::optional<std::string> text(const Account& account, std::string_view name) const;
    // Sets a number or a text; a name holds one or the other.
    static void setValue(Account& account, const std::string& name, int64_t value);
    static void setText(Account& account, const std::string& name, std::string text);
    // Writes the account to the data folder, when there is one.
    void save(const Account& account) const;
    // Forgets every account, and the files of the data folder.
    void reset();
    // Every account as it stands, and a return of the book to such a copy: the accounts made since are forgotten,
    // and with a data folder every file is written as the copy has it.
    using Accounts = std::map<std::string, Account, std::less<>>;
    Accounts copy() const;
    void restore(const Accounts& accounts);
    std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(mutex_); }
    // {"uid": ..., "values": {...}, "texts": {...}} for the control interface: every value and text, the counters'
    // starts included; or, when `names` lists some, only the values and texts of those names that have one.
    std::string describe(const std::string& uid, const std::vector<std::string>& names = {});

  private:
    std::optional<std::filesystem::path> fileOf(const std::string& uid) const;

    std::optional<std::filesystem::path> folder_;
    Seeder seeder_;
    AccountStarts starts_;
    Accounts accounts_;
    mutable std::recursive_mutex mutex_;
};

// The holdings a message carries, as account values: every money block (MsgMoneyInfo), goods and gem count,
// hero record, and the player's level and VIP experience; a record that names another player's uid is not the
// player's. Reading the login replies seeds an account.
void readHoldings(const google::protobuf::Message& message, const std::string& uid, AccountValues& out);
// Writes the account's holdings over those a message carries: every money block whole, every goods and gem
// count the account knows, a hero's level, stars, fight value, state and lineup place once a reply moved them
// (a team's records keep their places in the team), a hero's gem slots whenever the account knows them (the game
// takes a record's slots whole), the player's level and VIP experience. Of a hero a list gives twice (before and
// after a change) only the last record is written over. The login's goods and gem
// lists also get the ones the account gained since.
void fillHoldings(google::protobuf::Message& message, const AccountBook& book, const Account& account);
// A hero's record as the player's login gives it, for the sync block; none for a hero it does not list.
using HeroRecords = std::function<std::unique_ptr<google::protobuf::Message>(const std::string& hid)>;
// The sync block (MsgUserSyncData) for what a reply moved: every money balance, the moved goods, gems and VIP
// experience, and the record of each hero whose state moved (hero.HID.state: sent away, back again), as the
// login gives it with the account's values written over it.
void buildSyncBlock(google::protobuf::Message& block, const AccountBook& book, const Account& account,
                    const Moves& moves, const HeroRecords& heroRecord = {});

}  // namespace standin
