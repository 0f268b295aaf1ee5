/*
 * Keeps players' accounts as named integers and texts, and moves them in and out of protobuf
 * messages by reflection. AccountBook loads an account from its JSON file or from the seeder,
 * looks names up first in the account and then in the AccountStarts defaults, and saves by
 * replacing the file. readHoldings turns a message into account values, fillHoldings writes an
 * account's values over a message's records, and buildSyncBlock reports what has moved. All three
 * share the key scheme of thingKey and heroKey. The seed, a copy of the starting values, tells
 * fillHoldings which hero parts have moved.
 */
#include "Account.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace standin {
namespace {

namespace fs = std::filesystem;
namespace pb = google::protobuf;
using json = nlohmann::json;

// These kinds are the first number of a thing: the TYPE in TYPE:ID:COUNT and in keys such as
// "5:12".
constexpr int32_t kMoney = 1;
constexpr int32_t kGem = 4;
constexpr int32_t kGoods = 5;
constexpr int32_t kDebris = 7;
constexpr int32_t kVipExp = 10;
constexpr int32_t kSkyStone = 11;
constexpr int32_t kGodDebris = 17;
constexpr int32_t kIllusionStone = 23;
// Unlike the constants above, this is an id within kMoney and not a kind, so it is compared with a
// thing's id.
constexpr int32_t kSummonScore = 8;

// The fields of MsgMoneyInfo by the money kind (ServerShared::MoneyType) they hold; there is no kind 20.
struct MoneyField {
    // Serves twice: as the protobuf field name that is looked up, and in upper case as the text
    // shortageMessage returns.
    const char* name;
    // The second half of the account key: gold, with id 2, is kept under "1:2".
    int32_t id;
};
constexpr MoneyField kMoneyFields[] = {
    {"coin", 1},
    {"gold", 2},
    {"fusion", 3},
    {"essence", 4},
    {"gem_ticket", 5},
    {"prestige", 6},
    {"debris", 7},
    {"summon_score", 8},
    {"medal", 9},
    {"honor", 10},
    {"treasure_map", 11},
    {"star_stone", 12},
    {"guild_contribution", 13},
    {"hero_exp", 14},
    {"abyss", 15},
    {"guild_apple_coin", 16},
    {"activity_holiday_coin", 17},
    {"country_war_coin", 18},
    {"outland_spar", 19},
    {"activity_holiday_copy_coin", 21},
};

// These are compared with a descriptor's full_name(), package included. A name that does not match
// exactly raises no error; its branch is just not taken.
const std::string kMoneyInfo = "ProtoMessage.MsgMoneyInfo";
const std::string kGoodsInfo = "ProtoMessage.MsgCoreGoodsInfo";
const std::string kGemInfo = "ProtoMessage.MsgCoreGemInfo";
const std::string kDebrisInfo = "ProtoMessage.MsgDebrisInfo";
const std::string kDebrisList = "ProtoMessage.MsgDebrisChangedResult";
const std::string kHeroInfo = "ProtoMessage.MsgHeroInfo";
const std::string kHeroInfoResult = "ProtoMessage.MsgHeroInfoResult";
const std::string kCoreUserInfo = "ProtoMessage.MsgCoreUserInfo";
const std::string kUserInfoResult = "ProtoMessage.MsgLobbyUserInfoResult";
const std::string kSyncData = "ProtoMessage.MsgUserSyncData";
const std::string kVipExpChanged = "ProtoMessage.MsgUserVipExpChanged";

// Gives null when the message type has no such field, so callers test the result before using it.
const pb::FieldDescriptor* fieldOf(const pb::Message& message, const char* name) {
    return message.GetDescriptor()->FindFieldByName(name);
}

// Widens a single integer or bool field to int64. An empty result means that the type has no such
// field or that it is of another kind. A field that exists but is unset gives its protobuf default
// instead, so callers cannot tell unset from 0 here.
std::optional<int64_t> readInt(const pb::Message& message, const char* name) {
    const auto* field = fieldOf(message, name);
    if (!field || field->is_repeated()) return std::nullopt;
    const auto* reflection = message.GetReflection();
    switch (field->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
            return reflection->GetInt32(message, field);
        case pb::FieldDescriptor::CPPTYPE_INT64:
            return reflection->GetInt64(message, field);
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            return reflection->GetUInt32(message, field);
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            return reflection->GetBool(message, field) ? 1 : 0;
        default:
            return std::nullopt;
    }
}

// The counterpart of readInt. A field that is missing, repeated or of another type is silently
// left alone, which lets callers write one list of names to a message type that has just some of
// them. The value is cast to the field's width without a range check.
void writeInt(pb::Message& message, const char* name, int64_t value) {
    const auto* field = fieldOf(message, name);
    if (!field || field->is_repeated()) return;
    const auto* reflection = message.GetReflection();
    switch (field->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
            reflection->SetInt32(&message, field, static_cast<int32_t>(value));
            break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            reflection->SetInt64(&message, field, value);
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            reflection->SetUInt32(&message, field, static_cast<uint32_t>(value));
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            reflection->SetBool(&message, field, value != 0);
            break;
        default:
            break;
    }
}

// Returns an empty string both for an unset field and for one that is missing or not a string.
std::string readString(const pb::Message& message, const char* name) {
    const auto* field = fieldOf(message, name);
    if (!field || field->is_repeated() || field->cpp_type() != pb::FieldDescriptor::CPPTYPE_STRING) return {};
    return message.GetReflection()->GetString(message, field);
}

// Builds the key of one hero part, as in "hero.77.level" for hid 77. buildSyncBlock takes the hid
// back out of such keys by their fixed prefix and suffix, so the two have to change together.
std::string heroKey(const std::string& hid, const char* part) { return "hero." + hid + "." + part; }

// A hero's gem slots: hero.HID.gem_slots open slots, numbered from 1, and the gem set in slot N, hero.HID.gem.N
// (0 for an empty one); a record gives them as its gem_attr, "1:102|2:201|3:0".
std::string gemSlotKey(const std::string& hid, int64_t slot) { return "hero." + hid + ".gem." + std::to_string(slot); }

// Reads "1:102|2:201|3:0" into gem.1=102, gem.2=201, gem.3=0 and gem_slots=3. Entries without a
// colon, without numbers or with a slot below 1 are passed over.
void readGemSlots(const std::string& hid, const std::string& text, AccountValues& out) {
    // Returning before gem_slots is written leaves the slot count unknown, and fillHoldings then
    // leaves the record's gem_attr as it is.
    if (text.empty()) return;
    int64_t slots = 0;
    for (size_t start = 0; start <= text.size();) {
        // find gives npos after the last bar, and min turns that into the end of the text. The
        // next start is then size + 1, which ends the loop.
        size_t end = std::min(text.find('|', start), text.size());
        std::string_view entry = std::string_view(text).substr(start, end - start);
        size_t colon = entry.find(':');
        int64_t slot = 0, gem = 0;
        if (colon != std::string_view::npos &&
            std::from_chars(entry.data(), entry.data() + colon, slot).ec == std::errc() &&
            std::from_chars(entry.data() + colon + 1, entry.data() + entry.size(), gem).ec == std::errc() && slot > 0) {
            out[gemSlotKey(hid, slot)] = gem;
            // Keeps the highest slot number and not the number of entries: "2:201" alone gives 2
            // slots, and slot 1 is later written out as empty.
            slots = std::max(slots, slot);
        }
        start = end + 1;
    }
    out[heroKey(hid, "gem_slots")] = slots;
}

// The parts of a hero's record an account reads from the login, and those a reply writes back once moved (the
// config id names the hero's kind and never moves). The position is the hero's place in the lineup; its
// awakenings, a god hero's god-awake level and whether it has advanced (1 or 0) are parts too, and so are the
// feeling points its stars are earned with and the outfit it wears (0 for its default look).
constexpr const char* kHeroParts[] = {"level",    "star",      "awake",      "fight_value", "state",
                                      "position", "god_awake", "if_advance", "feeling",     "skin_cid"};
// This list is kHeroParts with "cid" added. A part put in kHeroParts alone would be written to
// replies but not read by readHoldings.
constexpr const char* kSeededHeroParts[] = {"level",     "star",       "awake",   "fight_value", "state", "position",
                                            "god_awake", "if_advance", "feeling", "skin_cid",    "cid"};

// A hero's attributes as the account keeps them once a reply has moved them (gear, a level, a training kept): the
// base ones battr.HID.TYPE, the fight ones attr.HID.TYPE and the special ones sattr.HID.TYPE. Each attribute a
// record's attr_all lists takes the account's value; one the record leaves out stays out.
template <class Known>
void writeAttributes(pb::Message& all, const std::string& hid, const Known& known) {
    // Pairs each list in attr_all with its key prefix, since the same attribute type can stand in
    // more than one list with different values.
    static constexpr std::pair<const char*, const char*> kLists[] = {
        {"attr_base", "battr."}, {"attr_fight", "attr."}, {"attr_special", "sattr."}};
    const auto* reflection = all.GetReflection();
    for (const auto& [list, prefix] : kLists) {
        const auto* field = fieldOf(all, list);
        if (!field || !field->is_repeated() || field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        for (int k = 0; k < reflection->FieldSize(all, field); ++k) {
            pb::Message& entry = *reflection->MutableRepeatedMessage(&all, field, k);
            auto type = readInt(entry, "attr_type");
            if (!type) continue;
            // For hid 77, an attr_fight entry of type 3 looks up "attr.77.3". An attribute the
            // account does not know keeps the value in the record.
            if (auto now = known(prefix + hid + "." + std::to_string(*type))) writeInt(entry, "attr_value", *now);
        }
    }
}

// A hero list held by another message than the sync block is a team (a country-war team's heroes): its records'
// positions are places in that team, not in the player's lineup. Called for each message before the messages it
// holds, it notes the records of such lists in `teams`.
void noteTeamRecords(const pb::Message& message, std::set<const pb::Message*>& teams) {
    // The sync block's own hero list is the player's lineup, so its positions must stay readable
    // and writable.
    if (message.GetDescriptor()->full_name() == kSyncData) return;
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        // HasField comes last because it accepts just singular fields; the repeated ones are ruled
        // out before it.
        if (field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE || field->is_repeated() ||
            field->message_type()->full_name() != kHeroInfoResult || !reflection->HasField(message, field))
            continue;
        const pb::Message& list = reflection->GetMessage(message, field);
        const auto* records = fieldOf(list, "hero_infos");
        if (!records) continue;
        // Records are remembered by address, so the set is good only while the message lives and
        // its records stay where they are.
        for (int k = 0; k < list.GetReflection()->FieldSize(list, records); ++k)
            teams.insert(&list.GetReflection()->GetRepeatedMessage(list, records, k));
    }
}

// A list that gives a hero twice gives it before and after a change (an inheritance's receiving hero): the earlier
// records are the hero as it was, and stay as written. Called for each message before the messages it holds, it
// notes such records in `befores`.
void noteBeforeRecords(const pb::Message& message, std::set<const pb::Message*>& befores) {
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE || !field->is_repeated() ||
            field->message_type()->full_name() != kHeroInfo)
            continue;
        std::set<std::string> later;
        // Goes from the last record to the first, so the first sighting of a hid is its final
        // state. For hids A, B, A, the record at index 2 enters A, and the one at index 0 is then
        // noted as a before record.
        for (int k = reflection->FieldSize(message, field) - 1; k >= 0; --k) {
            const pb::Message& record = reflection->GetRepeatedMessage(message, field, k);
            if (!later.insert(readString(record, "hid")).second) befores.insert(&record);
        }
    }
}

// Whether a message is about another player: it names a uid, and not the account's. Such a message and what it
// holds (another player's profile, a chat line's sender) are not the account's holdings.
bool othersRecord(const pb::Message& message, const std::string& uid) {
    const auto* field = fieldOf(message, "uid");
    if (!field || field->is_repeated() || field->cpp_type() != pb::FieldDescriptor::CPPTYPE_STRING) return false;
    const std::string& named = message.GetReflection()->GetString(message, field);
    // An empty uid does not count as another player's, so such a record is still visited.
    return !named.empty() && named != uid;
}

// Visits every message nested in `message`, the message itself first, leaving out other players' records.
template <typename M, typename F>
void walk(M& message, const std::string& uid, const F& visit) {
    // Returning here leaves out the whole subtree, so nothing nested in another player's record
    // reaches visit.
    if (othersRecord(message, uid)) return;
    // The visit has to come before the descent: noteTeamRecords and noteBeforeRecords mark the
    // children of a message, and those marks must be in place when the children are visited.
    visit(message);
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        if (field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            // The size is taken after the visit, so entries that the visit appended to this list
            // are walked as well.
            int size = reflection->FieldSize(message, field);
            for (int k = 0; k < size; ++k) {
                // One template serves readHoldings, which walks a const message, and fillHoldings,
                // which needs mutable access to change records in place.
                if constexpr (std::is_const_v<M>)
                    walk(reflection->GetRepeatedMessage(message, field, k), uid, visit);
                else
                    walk(*reflection->MutableRepeatedMessage(&message, field, k), uid, visit);
            }
        } else if (reflection->HasField(message, field)) {
            if constexpr (std::is_const_v<M>)
                walk(reflection->GetMessage(message, field), uid, visit);
            else
                walk(*reflection->MutableMessage(&message, field), uid, visit);
        }
    }
}

// Appends to the repeated field `name` of `message` an entry {cfg_id, count} for every account thing of `type`
// that the field does not list yet.
// The kind of thing a counted record holds: goods, a gem or a hero's shards.
int32_t countedKind(const std::string& type) {
    // Callers pass one of three type names, so whatever is neither goods nor a gem is taken to be
    // shards.
    if (type == kGoodsInfo) return kGoods;
    return type == kGemInfo ? kGem : kDebris;
}

// Adds things the account holds but the list lacks. Existing entries are not touched here;
// fillHoldings corrects their counts when the walk reaches them.
void appendMissing(pb::Message& message, const char* name, int32_t type, const Account& account) {
    const auto* field = fieldOf(message, name);
    if (!field || !field->is_repeated() || field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) return;
    const auto* reflection = message.GetReflection();
    // Ids already in the list count whatever their count is, so an entry standing at 0 is not
    // added a second time.
    std::set<int64_t> listed;
    for (int k = 0; k < reflection->FieldSize(message, field); ++k)
        listed.insert(readInt(reflection->GetRepeatedMessage(message, field, k), "cfg_id").value_or(0));
    // The colon belongs to the prefix: "5:" matches "5:12" but not "50:12". As the map is sorted
    // by key, matching names lie together and the loop can stop at the first that differs. New
    // entries follow text order, so id 10 comes before id 9.
    std::string prefix = std::to_string(type) + ":";
    for (auto it = account.values.lower_bound(prefix); it != account.values.end() && it->first.starts_with(prefix);
         ++it) {
        int64_t id = 0;
        std::string_view digits = std::string_view(it->first).substr(prefix.size());
        if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc()) continue;
        // A thing that has been used up is not worth a new entry, so counts of 0 or below are left
        // out.
        if (it->second <= 0 || listed.count(id)) continue;
        pb::Message* entry = reflection->AddMessage(&message, field);
        writeInt(*entry, "cfg_id", id);
        writeInt(*entry, "count", it->second);
    }
}

}  // namespace

// Parses "TYPE:ID:COUNT|TYPE:ID:COUNT" and throws std::invalid_argument on a malformed item or
// when there is no item at all. "1:2:500| 5:12:3 " gives {1, 2, 500} and {5, 12, 3}, as spaces
// around an item are trimmed.
std::vector<Thing> parseThings(std::string_view text) {
    std::vector<Thing> out;
    while (!text.empty()) {
        size_t bar = text.find('|');
        std::string_view item = text.substr(0, bar);
        // The rest is cut off before the item is checked, so the loop moves on even when an empty
        // item is skipped, as between the bars of "a||b".
        text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (item.empty()) continue;
        Thing thing;
        int64_t parts[3] = {0, 0, 0};
        size_t count = 0;
        std::string_view rest = item;
        while (count < 3) {
            size_t colon = rest.find(':');
            std::string_view part = rest.substr(0, colon);
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), parts[count]);
            // from_chars stops at the first character it cannot use, so the end is compared too:
            // "5x" is refused rather than read as 5. A number too large for int64 is refused
            // through ec.
            if (ec != std::errc() || end != part.data() + part.size() || part.empty())
                throw std::invalid_argument("a reward item is TYPE:ID:COUNT, not " + std::string(item));
            ++count;
            if (colon == std::string_view::npos) break;
            rest = rest.substr(colon + 1);
            // A colon after the third number means a fourth part, so "1:2:3:4" is refused here,
            // while "1:2" leaves the loop early and fails the check below.
            if (count == 3) throw std::invalid_argument("a reward item is TYPE:ID:COUNT, not " + std::string(item));
        }
        if (count != 3) throw std::invalid_argument("a reward item is TYPE:ID:COUNT, not " + std::string(item));
        thing.type = static_cast<int32_t>(parts[0]);
        thing.id = static_cast<int32_t>(parts[1]);
        thing.count = parts[2];
        out.push_back(thing);
    }
    if (out.empty()) throw std::invalid_argument("a reward string names at least one TYPE:ID:COUNT");
    return out;
}

// The key of a counted thing: type 5 with id 12 gives "5:12". appendMissing and buildSyncBlock
// search for keys by their part up to the colon.
std::string thingKey(int32_t type, int32_t id) { return std::to_string(type) + ":" + std::to_string(id); }

// Vip experience is one number per account, so the thing's id is ignored and the key is the one
// readHoldings uses.
std::string accountKey(const Thing& thing) {
    return thing.type == kVipExp ? "vip_exp" : thingKey(thing.type, thing.id);
}

// The kind decides the code, and for money the id as well. Kinds without a case of their own,
// goods among them, share the default.
uint32_t shortageCode(const Thing& thing) {
    // The codes of ServerShared::ResultCode that the game's tables name for each shortage.
    switch (thing.type) {
        case kMoney:
            return thing.id == kSummonScore ? 73 : 43;  // SUMMON_SCORE_NOT_ENOUGH, MONEY_NOT_ENOUGH
        case kGem:
            return 24;  // GEM_NOT_ENOUGH
        case kDebris:
            return 37;  // HERO_DEBRIS_NOT_ENOUGH
        case kSkyStone:
            return 96;  // SKY_STONE_NOT_ENOUGH
        case kGodDebris:
            return 179;  // HERO_GOD_DEBRIS_NOT_ENOUGH
        case kIllusionStone:
            return 189;  // ARMOR_ILLUSION_STONE_NOT_ENOUGH
        default:
            return 36;  // GOODS_NOT_ENOUGH
    }
}

// Gives the text that goes with a shortage code: the id for goods, as "12", or the money's field
// name in upper case, as "GOLD" for id 2. Other codes, and money ids not in kMoneyFields, give an
// empty text.
std::string shortageMessage(uint32_t code, const Thing& thing) {
    constexpr uint32_t kGoodsShort = 36, kMoneyShort = 43;
    if (code == kGoodsShort) return std::to_string(thing.id);
    if (code != kMoneyShort || thing.type != kMoney) return {};
    for (const auto& money : kMoneyFields) {
        if (money.id != thing.id) continue;
        std::string key = money.name;
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return key;
    }
    return {};
}

// Declares a starting number for one uid, or for all accounts when no uid is given; those are kept
// under the empty uid. A text of the same name in the same place is dropped, so the later
// declaration wins.
void AccountStarts::add(const std::optional<std::string>& uid, const std::string& name, int64_t value) {
    byUid_[uid.value_or("")][name] = value;
    textsByUid_[uid.value_or("")].erase(name);
}

void AccountStarts::addText(const std::optional<std::string>& uid, const std::string& name, std::string text) {
    textsByUid_[uid.value_or("")][name] = std::move(text);
    byUid_[uid.value_or("")].erase(name);
}

// Looks under the uid first and then under the shared entries.
std::optional<std::string> AccountStarts::findText(const std::string& uid, std::string_view name) const {
    for (const std::string& who : {uid, std::string()}) {
        // A number declared at this level hides texts of the same name, so a uid's own number is
        // not overruled by a shared text.
        if (auto found = byUid_.find(who); found != byUid_.end() && found->second.find(name) != found->second.end())
            return std::nullopt;
        auto found = textsByUid_.find(who);
        if (found == textsByUid_.end()) continue;
        auto text = found->second.find(name);
        if (text != found->second.end()) return text->second;
    }
    return std::nullopt;
}

AccountTexts AccountStarts::allTexts(const std::string& uid) const {
    AccountTexts out;
    for (const std::string& who : {uid, std::string()}) {
        auto found = textsByUid_.find(who);
        if (found == textsByUid_.end()) continue;
        // emplace leaves names that are already there, and the uid's own texts come first, so they
        // win over the shared ones.
        for (const auto& [name, text] : found->second) out.emplace(name, text);
    }
    return out;
}

// The uid's own number comes before the shared one, and an empty result means that neither is
// declared. A declared 0 is therefore different from none.
std::optional<int64_t> AccountStarts::find(const std::string& uid, std::string_view name) const {
    for (const std::string& who : {uid, std::string()}) {
        auto found = byUid_.find(who);
        if (found == byUid_.end()) continue;
        auto value = found->second.find(name);
        if (value != found->second.end()) return value->second;
    }
    return std::nullopt;
}

// Asks across all uids, so a true answer does not mean that a particular account has the name.
bool AccountStarts::declares(std::string_view name) const {
    for (const auto& [uid, values] : byUid_)
        if (values.find(name) != values.end()) return true;
    for (const auto& [uid, texts] : textsByUid_)
        if (texts.find(name) != texts.end()) return true;
    return false;
}

// Merges as allTexts does: own values go in first, and emplace keeps them when the shared ones
// follow.
AccountValues AccountStarts::all(const std::string& uid) const {
    AccountValues out;
    for (const std::string& who : {uid, std::string()}) {
        auto found = byUid_.find(who);
        if (found == byUid_.end()) continue;
        for (const auto& [name, value] : found->second) out.emplace(name, value);
    }
    return out;
}

// Without a folder, fileOf gives no path, so accounts live in memory alone and save does nothing.
AccountBook::AccountBook(std::optional<fs::path> dataFolder) : folder_(std::move(dataFolder)) {}

// Maps uid "player_7" to accounts/player_7.json in the data folder. An empty result tells account
// and save to leave the disk alone.
std::optional<fs::path> AccountBook::fileOf(const std::string& uid) const {
    if (!folder_) return std::nullopt;
    // The uid comes from the caller's form: only a plain one names a file, so no uid reaches outside the folder.
    // Any other is kept in memory alone.
    bool plain = !uid.empty() && uid.size() <= 64 && std::all_of(uid.begin(), uid.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
    if (!plain) return std::nullopt;
    return *folder_ / "accounts" / (uid + ".json");
}

// Returns the account from memory, else from its file, else freshly seeded. It takes no lock
// itself; describe calls it with the lock held. The reference points into accounts_, so it is no
// longer valid after reset or restore.
Account& AccountBook::account(const std::string& uid) {
    auto found = accounts_.find(uid);
    if (found != accounts_.end()) return found->second;
    Account account;
    account.uid = uid;
    bool loaded = false;
    if (auto file = fileOf(uid); file && fs::is_regular_file(*file)) {
        std::ifstream in(*file);
        // Parsing without exceptions turns a broken file into a value that is not an object, so
        // the account is seeded anew and its file overwritten.
        json saved = json::parse(in, nullptr, false);
        if (saved.is_object()) {
            // The three parts are held in named variables because items() refers to the object it
            // is called on, which must outlive the loop.
            const json values = saved.value("values", json::object());
            const json texts = saved.value("texts", json::object());
            const json seed = saved.value("seed", json::object());
            for (const auto& [name, value] : values.items())
                if (value.is_number_integer()) account.values[name] = value.get<int64_t>();
            for (const auto& [name, text] : texts.items())
                if (text.is_string()) account.texts[name] = text.get<std::string>();
            for (const auto& [name, value] : seed.items())
                if (value.is_number_integer()) account.seed[name] = value.get<int64_t>();
            account.syncIndex = saved.value("sync_index", int64_t{0});
            loaded = true;
        }
    }
    if (!loaded) {
        if (seeder_) account.values = seeder_(uid);
        // The seed is copied before anything can change the values, so later differences from it
        // show what has moved.
        account.seed = account.values;
    }
    auto& placed = accounts_.emplace(uid, std::move(account)).first->second;
    // Saving at once fixes the seed on disk; a later run loads it instead of asking the seeder
    // again.
    if (!loaded) save(placed);
    return placed;
}

// Treats an unknown name as 0. Use find where unknown and 0 have to be told apart.
int64_t AccountBook::value(const Account& account, std::string_view name) const {
    return find(account, name).value_or(0);
}

// The account's own number comes first, then the declared start. A text the account holds under
// the name hides a starting number, since the name has become a text.
std::optional<int64_t> AccountBook::find(const Account& account, std::string_view name) const {
    if (auto found = account.values.find(name); found != account.values.end()) return found->second;
    if (account.texts.find(name) != account.texts.end()) return std::nullopt;
    return starts_.find(account.uid, name);
}

std::optional<std::string> AccountBook::text(const Account& account, std::string_view name) const {
    if (auto found = account.texts.find(name); found != account.texts.end()) return found->second;
    if (account.values.find(name) != account.values.end()) return std::nullopt;
    return starts_.findText(account.uid, name);
}

// Erases the text of that name, so that a name stays either a number or a text. This changes
// memory alone; save puts it on disk.
void AccountBook::setValue(Account& account, const std::string& name, int64_t value) {
    account.texts.erase(name);
    account.values[name] = value;
}

void AccountBook::setText(Account& account, const std::string& name, std::string text) {
    account.values.erase(name);
    account.texts[name] = std::move(text);
}

// Writes the whole account to a ".part" file and then renames it over the old one, so a write that
// is seen to fail throws with the earlier file still in place. A uid without a file name returns
// quietly.
void AccountBook::save(const Account& account) const {
    auto file = fileOf(account.uid);
    if (!file) return;
    json out{{"uid", account.uid},
             {"sync_index", account.syncIndex},
             {"values", json(account.values)},
             {"texts", json(account.texts)},
             {"seed", json(account.seed)}};
    fs::create_directories(file->parent_path());
    fs::path partial = *file;
    // The inner block closes the stream before the rename, so that buffered text has been handed
    // over by then.
    partial += ".part";
    {
        std::ofstream stream(partial);
        stream << out.dump(1) << "\n";
        if (!stream) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, *file);
}

// Drops the accounts in memory and their files as well; with the files left, account would load
// the old state again.
void AccountBook::reset() {
    auto guard = lock();
    accounts_.clear();
    if (folder_) {
        std::error_code ignored;
        fs::remove_all(*folder_ / "accounts", ignored);
    }
}

AccountBook::Accounts AccountBook::copy() const {
    auto guard = lock();
    return accounts_;
}

// Puts back a set taken with copy, in memory and on disk.
void AccountBook::restore(const Accounts& accounts) {
    auto guard = lock();
    // Accounts that came up after the copy lose their files, or account would read them back
    // later. This has to run before accounts_ is replaced, as it is the old map that names them.
    for (const auto& [uid, account] : accounts_)
        if (!accounts.contains(uid))
            if (auto file = fileOf(uid)) {
                std::error_code ignored;
                fs::remove(*file, ignored);
            }
    accounts_ = accounts;
    for (const auto& [uid, account] : accounts_) save(account);
}

// Gives an account as JSON text, loading or seeding it first if needed. With names, just those are
// looked up, and unknown ones are left out; without names, the declared starts are merged in.
std::string AccountBook::describe(const std::string& uid, const std::vector<std::string>& names) {
    auto guard = lock();
    const Account& found = account(uid);
    if (!names.empty()) {
        // A few names of an account of thousands of values, asked for at every step of a long run.
        json values = json::object(), texts = json::object();
        for (const std::string& name : names) {
            // find is asked first, so a name is shown as a number when it has one and as a text
            // otherwise.
            if (auto value = find(found, name))
                values[name] = *value;
            else if (auto shown = text(found, name))
                texts[name] = *shown;
        }
        return json{{"uid", uid}, {"values", values}, {"texts", texts}}.dump();
    }
    // Works on copies so that the declared starts appear in the answer without becoming values of
    // the account.
    AccountValues values = found.values;
    AccountTexts texts = found.texts;
    for (const auto& [name, value] : starts_.all(uid))
        if (!texts.count(name)) values.emplace(name, value);
    // By now values holds the starting numbers too, so a starting text is shown only when no
    // number has its name.
    for (const auto& [name, text] : starts_.allTexts(uid))
        if (!values.count(name)) texts.emplace(name, text);
    return json{{"uid", uid}, {"values", json(values)}, {"texts", json(texts)}}.dump();
}

// Collects holdings into `out` under the account's keys. Fields that a record's type lacks are
// stored as 0.
void readHoldings(const pb::Message& message, const std::string& uid, AccountValues& out) {
    std::set<const pb::Message*> teams;
    walk(message, uid, [&](const pb::Message& m) {
        noteTeamRecords(m, teams);
        const std::string& type = m.GetDescriptor()->full_name();
        // The first record of each holding is the player's own; later ones (a chat line's copy of the player's
        // profile) say less.
        if (type == kMoneyInfo) {
            for (const auto& money : kMoneyFields)
                out.emplace(thingKey(kMoney, money.id), readInt(m, money.name).value_or(0));
        } else if (type == kGoodsInfo || type == kGemInfo || type == kDebrisInfo) {
            // This assigns where the money above uses emplace, so among records with the same id
            // the last one walked is kept.
            out[thingKey(countedKind(type), static_cast<int32_t>(readInt(m, "cfg_id").value_or(0)))] =
                readInt(m, "count").value_or(0);
        } else if (type == kHeroInfo) {
            std::string hid = readString(m, "hid");
            // Without a hid there is no key to store under. The return ends this visit alone; the
            // walk still goes into the record's nested messages.
            if (hid.empty()) return;
            for (const char* part : kSeededHeroParts) {
                if (teams.count(&m) && std::string_view(part) == "position") continue;
                out[heroKey(hid, part)] = readInt(m, part).value_or(0);
            }
            readGemSlots(hid, readString(m, "gem_attr"), out);
        } else if (type == kCoreUserInfo && readString(m, "uid") == uid) {
            // walk lets records with an empty uid through, so this branch also requires the
            // account's uid by name.
            out.emplace("level", readInt(m, "level").value_or(0));
            out.emplace("vip_exp", readInt(m, "vip_exp").value_or(0));
        }
    });
}

// Rewrites a message in place with what the account holds now. Records without a matching value
// stay as they are.
void fillHoldings(pb::Message& message, const AccountBook& book, const Account& account) {
    // Looks at the account's own values and not at the declared starts, so a start alone does not
    // overwrite a record. Money is the exception below: it goes through book.value, which uses the
    // starts and falls back to 0.
    auto known = [&](const std::string& key) -> std::optional<int64_t> {
        auto found = account.values.find(key);
        if (found == account.values.end()) return std::nullopt;
        return found->second;
    };
    std::set<const pb::Message*> teams, befores;
    walk(message, account.uid, [&](pb::Message& m) {
        noteTeamRecords(m, teams);
        noteBeforeRecords(m, befores);
        // Must follow the two notes above, which mark the records this message holds, and precede
        // the writes below.
        if (befores.count(&m)) return;
        const std::string& type = m.GetDescriptor()->full_name();
        if (type == kMoneyInfo) {
            for (const auto& money : kMoneyFields)
                writeInt(m, money.name, book.value(account, thingKey(kMoney, money.id)));
            writeInt(m, "sync_index", account.syncIndex);
        } else if (type == kGoodsInfo || type == kGemInfo || type == kDebrisInfo) {
            auto count = known(thingKey(countedKind(type), static_cast<int32_t>(readInt(m, "cfg_id").value_or(0))));
            if (count) writeInt(m, "count", *count);
        } else if (type == kHeroInfo) {
            std::string hid = readString(m, "hid");
            for (const char* part : kHeroParts) {
                if (teams.count(&m) && std::string_view(part) == "position") continue;
                std::string key = heroKey(hid, part);
                auto now = known(key);
                auto seed = account.seed.find(key);
                // A part equal to its seed leaves the record's own value. With level seeded at 10,
                // a record saying 12 keeps 12 while the account stands at 10, and gets 11 once the
                // account has moved to 11.
                if (!now || (seed != account.seed.end() && seed->second == *now)) continue;
                writeInt(m, part, *now);
                // The fight value stands both in the record and in its attr_all, so both are
                // written to keep them equal. The HasField test avoids creating an attr_all the
                // record did not have.
                if (std::string_view(part) == "fight_value") {
                    const auto* attrs = fieldOf(m, "attr_all");
                    if (attrs && m.GetReflection()->HasField(m, attrs))
                        writeInt(*m.GetReflection()->MutableMessage(&m, attrs), "fight_value", *now);
                }
            }
            if (const auto* attrs = fieldOf(m, "attr_all"); attrs && m.GetReflection()->HasField(m, attrs))
                writeAttributes(*m.GetReflection()->MutableMessage(&m, attrs), hid, known);
            // A record's gem slots replace the hero's whole: every record of a hero whose slots the account knows
            // gives them, so that one which leaves them out does not empty them.
            const auto* gems = fieldOf(m, "gem_attr");
            if (auto slots = known(heroKey(hid, "gem_slots"));
                slots && gems && !gems->is_repeated() && gems->cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING) {
                // Rebuilds the text that readGemSlots reads. With 3 slots and gem 102 in the
                // first, it is "1:102|2:0|3:0"; a slot without a known gem is written as 0.
                std::string text;
                for (int64_t slot = 1; slot <= *slots; ++slot)
                    text += (slot > 1 ? "|" : "") + std::to_string(slot) + ":" +
                            std::to_string(known(gemSlotKey(hid, slot)).value_or(0));
                m.GetReflection()->SetString(&m, gems, text);
            }
        } else if (type == kCoreUserInfo && readString(m, "uid") == account.uid) {
            if (auto level = known("level")) writeInt(m, "level", *level);
            if (auto vip = known("vip_exp")) writeInt(m, "vip_exp", *vip);
        } else if (type == kVipExpChanged) {
            if (auto vip = known("vip_exp")) writeInt(m, "vip_exp", *vip);
        } else if (type == kSyncData) {
            // In the sync block vip_exp is a message with the number in "exp", unlike the plain
            // field of the branches above. It is updated when present and not added.
            const auto* vipField = fieldOf(m, "vip_exp");
            if (vipField && m.GetReflection()->HasField(m, vipField))
                if (auto vip = known("vip_exp"))
                    writeInt(*m.GetReflection()->MutableMessage(&m, vipField), "exp", *vip);
        } else if (type == kUserInfoResult) {
            // These lists are completed during the visit of their parent, before the walk goes
            // down into their entries.
            appendMissing(m, "goods_info_list", kGoods, account);
            appendMissing(m, "gem_info_list", kGem, account);
        } else if (type == kDebrisList) {
            // Every shard list holds whole counts, so the shards gained since the login join it.
            appendMissing(m, "debris_infos", kDebris, account);
        }
    });
}

// Fills a sync block from the account: the full money record, then the goods, gems, shards, vip
// experience and heroes named in moves. Amounts are read from the account, so the moves must have
// been applied to it before this call.
void buildSyncBlock(pb::Message& block, const AccountBook& book, const Account& account, const Moves& moves,
                    const HeroRecords& heroRecord) {
    const auto* reflection = block.GetReflection();
    // MutableMessage creates the part if it is absent, so calling sub is enough to make it appear
    // in the block. The code below therefore calls it once there is something to put in.
    auto sub = [&](const char* name) -> pb::Message* {
        const auto* field = fieldOf(block, name);
        return field ? reflection->MutableMessage(&block, field) : nullptr;
    };
    if (pb::Message* money = sub("money")) {
        for (const auto& item : kMoneyFields)
            writeInt(*money, item.name, book.value(account, thingKey(kMoney, item.id)));
        writeInt(*money, "sync_index", account.syncIndex);
    }
    // Lists the moved things of one kind with their full counts, not the differences. A thing used
    // up is listed with 0, which appendMissing would leave out.
    auto listMoved = [&](const char* part, const char* list, int32_t type) {
        std::string prefix = std::to_string(type) + ":";
        std::vector<std::pair<int64_t, int64_t>> moved;
        for (const auto& name : moves.names) {
            if (!name.starts_with(prefix)) continue;
            int64_t id = 0;
            std::string_view digits = std::string_view(name).substr(prefix.size());
            if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc()) continue;
            moved.emplace_back(id, book.value(account, name));
        }
        // Returns before sub is called, so that a kind without moves gets no empty part in the
        // block.
        if (moved.empty()) return;
        pb::Message* holder = sub(part);
        if (!holder) return;
        writeInt(*holder, "result_code", 1);
        const auto* field = fieldOf(*holder, list);
        if (!field) return;
        for (const auto& [id, count] : moved) {
            pb::Message* entry = holder->GetReflection()->AddMessage(holder, field);
            writeInt(*entry, "cfg_id", id);
            writeInt(*entry, "count", count);
        }
    };
    listMoved("goods", "goods_infos", kGoods);
    listMoved("gems", "gem_infos", kGem);
    listMoved("debris", "debris_infos", kDebris);
    if (moves.names.count("vip_exp")) {
        if (pb::Message* vip = sub("vip_exp")) {
            writeInt(*vip, "exp", book.value(account, "vip_exp"));
            writeInt(*vip, "sync_index", account.syncIndex);
        }
    }
    // A hero sent away or back: its whole record, so the roster keeps what the block does not change.
    if (!heroRecord) return;
    // Stays null until a first record is found, so a block without hero moves has no hero list.
    pb::Message* heroes = nullptr;
    for (const auto& name : moves.names) {
        if (!name.starts_with("hero.") || !name.ends_with(".state")) continue;
        // Cuts off "hero." (5 characters) and ".state" (6): "hero.77.state" has 13, so 2 are left
        // and the hid is "77".
        const std::string hid = name.substr(5, name.size() - 5 - 6);
        std::unique_ptr<pb::Message> record = heroRecord(hid);
        if (!record) continue;
        if (!heroes) heroes = sub("heros");
        if (!heroes) return;
        writeInt(*heroes, "result_code", 1);
        const auto* list = fieldOf(*heroes, "hero_infos");
        // CopyFrom needs both messages to be of one type, so a record of another type ends the
        // work here.
        if (!list || list->message_type() != record->GetDescriptor()) return;
        heroes->GetReflection()->AddMessage(heroes, list)->CopyFrom(*record);
    }
    // The copied records are brought up to the account's values. The walk starts at the list
    // itself, with no parent to mark it as a team, so positions are written too.
    if (heroes) fillHoldings(*heroes, book, account);
}

}  // namespace standin
