#pragma once
// One rule of the stand-in's reply book: which calls of a path it answers, what it answers, and the pushes that
// follow the answer; with the parser of the reply-file syntax and the encoder of the game-server reply body.
// The syntax is described in docs/standin.md. Texts keep their time tokens ($now, $base, ...) until a reply
// is rendered, so a reply written once stays relative to the moment it is sent.

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Account.h"
#include "FormFields.h"

namespace google::protobuf {
class Message;
}

namespace standin {

// A reply file or rule that cannot be read; the text starts with "origin:line: ".
class ReplyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The element of a list that a "#! each" block is being written for: $item, and $index, its place in the list
// (from 1); the block around it, when blocks are nested. In a block ordered by a figure the place is the
// element's rank, which blocks nested in it read as $rank.
struct LoopScope {
    std::string item;
    int64_t index = 0;
    const LoopScope* outer = nullptr;
    bool ordered = false;
};

// What the time and address tokens stand for when a reply is rendered.
struct RenderContext {
    int64_t nowSeconds = 0;
    std::string base;  // "http://127.0.0.1:PORT", no final slash
    // The push listeners, for the login reply's push nodes; 0 when not listening.
    uint16_t tcpPort = 0;
    uint16_t kcpPort = 0;
    uint16_t legacyPort = 0;
    // When the world started (the first call answered), for $started.
    int64_t startedSeconds = 0;
    // The answered call's form fields, for $form_NAME; none when a file is only checked.
    const FormFields* fields = nullptr;
    // An account value, for ${NAME}; none when the call has no account (then a token reads its default, or 0).
    std::function<std::optional<int64_t>(std::string_view)> accountValue;
    // An account text (a list of hero ids, a team as sent), for ${NAME}; none where the account holds none.
    std::function<std::optional<std::string>(std::string_view)> accountText;
    // Called on each message built for the reply and for a push, before it is encoded: the server writes the
    // account's holdings over it there.
    std::function<void(google::protobuf::Message&)> finishReply;
    std::function<void(google::protobuf::Message&)> finishPush;
    // The "#! each" block being written, for $item and $index.
    const LoopScope* loop = nullptr;
    // Set when a file is only checked as it is read: there is no account, and each block is written once.
    bool checking = false;
};

// A message or a single value, as written: the value text still holds its tokens.
struct Payload {
    enum class Kind { Empty, Message, Int32, Int64, UInt32, UInt64, Bool, String };
    Kind kind = Kind::Empty;
    std::string typeName;  // full message name, for Kind::Message
    std::string text;
    std::string file;  // where the text was written, for errors
    int line = 1;      // line of `file` on which the text starts
    // Kind::Message: the reply is one text, the message's encoded bytes in Base64, as the calls whose answer is a
    // text holding a message receive it.
    bool base64 = false;
};

struct PushSpec {
    // Message: the payload as written; Grant: the give-things push (100002) of `things`; Sync: the sync block
    // push (100018), built from the account when the reply has been answered.
    enum class Kind { Message, Grant, Sync };
    Kind kind = Kind::Message;
    std::optional<std::string> uid;  // none: the uid field of the request that was answered, else everyone
    int32_t code = 0;
    Payload payload;            // a message, for Kind::Message
    std::vector<Thing> things;  // for Kind::Grant
    std::string thingsText;     // for Kind::Grant: the reward string as written, when it holds tokens
    int32_t notifyType = 1;     // for Kind::Grant, a ThingGiveNotifyType
    int effect = -1;            // for Kind::Grant: the rule's effect that pays it, whose things the push shows
};

// What a rule does to the caller's account (docs/standin.md, "How a reply moves the account"). Needs and costs
// are checked before anything moves; a need that fails or a cost the account cannot pay refuses the call.
struct Effect {
    enum class Kind { Need, Cost, Gain, Move, Set };
    Kind kind = Kind::Gain;
    std::vector<Thing> things;  // Cost, Gain
    // Cost, Gain: the reward string as written when it holds tokens ("${sign_in.reward.$form_day}"); its things
    // are read when the rule answers (resolveThings).
    std::string thingsText;
    std::string name;   // Need, Move, Set
    std::string op;     // Need: = != < <= > >=
    std::string value;  // Need, Move, Set: a number or a token ($now, ${NAME}, $(EXPRESSION))
    bool text = false;  // Set: `value` is a text the account keeps (a list "a|b|c"), not a number
    uint32_t code = 0;  // Need, Cost: the refusal's result code (Cost: 0 for the thing's shortage code)
    // Cost by the time left: the counts are due for every started `perSeconds` until the time `until` (a token).
    int64_t perSeconds = 0;
    std::string until;
    std::string message;  // the refusal's text
    // Move, Set: "#! for LIST ...": done once for each element of LIST, as "#! each" writes a block ($item, $index).
    std::string forList;
    std::string forCondition;  // "#! for LIST if CONDITION ...": only the elements for which it is not 0
    std::string file;
    int line = 0;
};

// "${NAME}=VALUE" (or != < <= > >=) in a rule's selectors: holds when the caller's account value does.
struct AccountCondition {
    std::string name;
    std::string op;
    int64_t value = 0;
};
// An account value by name, for the selectors, none where the account holds no such value (a name not held
// reads as its default, else 0); no lookup at all for a call without an account.
using AccountLookup = std::function<std::optional<int64_t>(std::string_view)>;

struct ReplyRule {
    enum class Action { Reply, Fail, Drop };
    std::string origin;
    // Which calls it answers: call numbers (from 1) and form fields that must be equal.
    int firstCall = 1;
    int lastCall = INT_MAX;
    FormFields whenFields;
    std::vector<AccountCondition> whenAccount;
    // "$(EXPRESSION)" in the selectors: holds when the expression, worked out on the caller's account and the
    // call's form fields, is not 0.
    std::vector<std::string> whenExpressions;
    Action action = Action::Reply;
    Payload payload;
    uint32_t failCode = 0;
    std::string failMessage;
    std::vector<PushSpec> pushes;
    std::vector<Effect> effects;
    // "#! sync FIELD": the sync block goes into this field of the reply ("." for the reply itself).
    std::optional<std::string> syncField;
    // "#! keep NAME FIELD": the account keeps the reply's FIELD, a message, as a stored report text under NAME
    // (tokens expanded), so that a later answer can hand the fight it reported back to be replayed.
    struct Keep {
        std::string name;
        std::string field;
        std::string file;
        int line = 0;
    };
    std::vector<Keep> keeps;
    // Set by the control interface: a rule a journey or the driver gave at run time.
    bool runtime = false;
    // "#! meant REASON" after a refusal: the game's own rules refuse what falls to it (a count used up, a tier
    // not reached), so a call it answers is no gap in the replies.
    std::optional<std::string> meant;
    // "#! account uid=N" after a rule that selects no uid: the rule is written for that player's account alone (the
    // sample player's win, his pull), so a call of another account that falls to it is one no rule was written for.
    std::optional<std::string> account;

    bool movesAccount() const;
    // A success of the files that moves nothing in the account: on a path that changes the account (a claim, a
    // buy, a move), a call it answers did nothing, unless that is meant.
    bool emptySuccess() const;
    // The player whose account the rule is written for: the uid it selects, else the one "#! account" names.
    std::optional<std::string> writtenFor() const;
    // A refusal of the files that selects nothing, the last rule of a file that takes whatever the rules above
    // it did not: a call it answers is one that no rule was written for, unless the refusal is meant.
    bool catchAllRefusal() const;
    // The form fields the rule selects on: those it names and those its expressions read ($form_NAME).
    std::vector<std::string> selectedFields() const;
    // `nowSeconds` is the stand-in's clock, for $now in an expression selector.
    bool matches(int call, const FormFields& fields, const AccountLookup& account = {}, int64_t nowSeconds = 0) const;
};

// "#! start [uid=N] NAME VALUE": where a counter of the accounts starts.
struct StartSpec {
    std::optional<std::string> uid;
    std::string name;
    int64_t value = 0;
    std::optional<std::string> text;  // a text start: "#! start NAME \"a|b\""
};

struct RuleFile {
    std::optional<std::string> path;  // from a "#! path" line
    std::vector<ReplyRule> rules;
    std::vector<StartSpec> starts;
    // "#! action": the path changes the player's account (a claim, a buy, a move), so a success that moves
    // nothing answers it with nothing done. Said, not guessed: a list fetched may carry what a rule pays, and a
    // guide step noted moves no holding.
    bool action = false;
};

// Lines of directives that many rules share, written once in a shared rule file ("#! define NAME [PARAM...]")
// and taken into a rule with "#! use NAME [VALUE...]": the lines stand in the place of the use line, each
// $PARAM replaced by its value.
struct SharedBlock {
    std::vector<std::string> params;
    std::string text;  // the lines as written
    std::string file;
    int line = 0;  // the line of `file` on which `text` starts
};
using SharedBlocks = std::map<std::string, SharedBlock, std::less<>>;

// Reads a shared rule file into `blocks`; a name that `blocks` holds already is replaced, so a folder loaded later
// may write a block anew. Throws ReplyError naming file and line.
void parseSharedFile(std::string_view text, const std::string& origin, SharedBlocks& blocks);
// Reads a table of the sample world: its first line (other than comments, "#") names the columns, the first the
// key; each later line is a row whose cells start the accounts' values TABLE.KEY.COLUMN, a whole number as a
// counter and anything else as a text; an empty cell starts nothing. Throws ReplyError naming file and line.
std::vector<StartSpec> parseTableFile(std::string_view text, const std::string& origin, const std::string& table);
// Reads reply-file text. `origin` names the text in errors. Every message is checked against the linked schemas.
// `shared` holds the blocks its "#! use" lines name.
RuleFile parseRuleFile(std::string_view text, const std::string& origin, const SharedBlocks* shared = nullptr);
// A single rule as the control interface and journeys write it: "[@N] [field=value...] ACTION", on one line or
// followed by "#! push" lines.
ReplyRule parseRule(std::string_view text, const std::string& origin, const SharedBlocks* shared = nullptr);
// "TYPE { fields }" or "TYPE" and fields on the next lines, as a push is written.
Payload parseMessageSpec(std::string_view text, const std::string& origin);

// The full name of a linked message type, given its full or its short name in the ProtoMessage package.
std::string resolveMessageType(std::string_view name);
// Expands the tokens of a message text: texts ($form_NAME, an account text) are escaped for the inside of a
// quoted text.
// The things of a reward string as they stand now: `things` as read, or `text` (one that holds tokens) expanded
// and read. Throws ReplyError, with file and line, where it does not read as a reward string.
std::vector<Thing> thingsNow(const std::vector<Thing>& things, const std::string& text, const RenderContext& context,
                             const std::string& file, int line);
std::string expandTokens(std::string_view text, const RenderContext& context);
// The same for a directive's name or value: texts are put in as they are.
std::string expandPlainTokens(std::string_view text, const RenderContext& context);
// The elements of a list with tokens ("${team.hids}", "$form_ids", "a|b|c"), as "#! each" reads it: each with its
// place from 1, an empty element left out but keeping its place, a name the account does not hold an empty list.
std::vector<std::pair<std::string, int64_t>> expandList(std::string_view text, const RenderContext& context);
// A message's text as it goes out: its "#! each" blocks written for each element of their lists, its tokens
// expanded.
std::string renderPayload(const Payload& payload, const RenderContext& context);
std::unique_ptr<google::protobuf::Message> buildMessage(const Payload& payload, const RenderContext& context);
// The give-things push of a grant, to `uid`.
std::unique_ptr<google::protobuf::Message> buildGrantMessage(const PushSpec& push, const std::string& uid);

// The HTTP body for a Reply or Fail rule: the result code as a varint, then the message text or the result.
std::string renderReplyBody(const ReplyRule& rule, const RenderContext& context);
// A success carrying the payload's kind with every field at its default: an empty message, a zero, an empty text.
std::string defaultReplyBody(const Payload& payload);
// The Base64 text of the encoded message, as a push packet carries it.
std::string renderPushPayload(const Payload& payload, const RenderContext& context);

std::string base64Encode(std::string_view bytes);
// A stored report text, as the game keeps a fight to replay: Base64 of one gzip member of the Base64 text of the
// message's bytes.
std::string storedReportText(std::string_view bytes);
void appendVarint(std::string& out, uint64_t value);

}  // namespace standin
