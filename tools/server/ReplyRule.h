#pragma once
// One rule of the stand-in's reply book: which calls of a path it answers, what it answers, and the pushes that
// follow the answer; with the parser of the reply-file syntax and the encoder of the game-server reply body.
// The syntax is described in docs/standin.md. Texts keep their time tokens ($now, $base, ...) until a reply
// is rendered, so a reply written once stays relative to the moment it is sent.

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// What the time and address tokens stand for when a reply is rendered.
struct RenderContext {
    int64_t nowSeconds = 0;
    std::string base;  // "http://127.0.0.1:PORT", no final slash
    // The push listeners, for the login reply's push nodes; 0 when not listening.
    uint16_t tcpPort = 0;
    uint16_t kcpPort = 0;
    uint16_t legacyPort = 0;
    // The answered call's form fields, for $form_NAME; none when a file is only checked.
    const FormFields* fields = nullptr;
};

// A message or a single value, as written: the value text still holds its tokens.
struct Payload {
    enum class Kind { Empty, Message, Int32, Int64, UInt32, UInt64, Bool, String };
    Kind kind = Kind::Empty;
    std::string typeName;  // full message name, for Kind::Message
    std::string text;
    std::string file;  // where the text was written, for errors
    int line = 1;      // line of `file` on which the text starts
};

struct PushSpec {
    std::optional<std::string> uid;  // none: the uid field of the request that was answered, else everyone
    int32_t code = 0;
    Payload payload;  // always a message
};

struct ReplyRule {
    enum class Action { Reply, Fail, Drop };
    std::string origin;
    // Which calls it answers: call numbers (from 1) and form fields that must be equal.
    int firstCall = 1;
    int lastCall = INT_MAX;
    FormFields whenFields;
    Action action = Action::Reply;
    Payload payload;
    uint32_t failCode = 0;
    std::string failMessage;
    std::vector<PushSpec> pushes;

    bool matches(int call, const FormFields& fields) const;
};

struct RuleFile {
    std::optional<std::string> path;  // from a "#! path" line
    std::vector<ReplyRule> rules;
};

// Reads reply-file text. `origin` names the text in errors. Every message is checked against the linked schemas.
RuleFile parseRuleFile(std::string_view text, const std::string& origin);
// A single rule as the control interface and journeys write it: "[@N] [field=value...] ACTION", on one line or
// followed by "#! push" lines.
ReplyRule parseRule(std::string_view text, const std::string& origin);
// "TYPE { fields }" or "TYPE" and fields on the next lines, as a push is written.
Payload parseMessageSpec(std::string_view text, const std::string& origin);

// The full name of a linked message type, given its full or its short name in the ProtoMessage package.
std::string resolveMessageType(std::string_view name);
std::string expandTokens(std::string_view text, const RenderContext& context);
std::unique_ptr<google::protobuf::Message> buildMessage(const Payload& payload, const RenderContext& context);

// The HTTP body for a Reply or Fail rule: the result code as a varint, then the message text or the result.
std::string renderReplyBody(const ReplyRule& rule, const RenderContext& context);
// The Base64 text of the encoded message, as a push packet carries it.
std::string renderPushPayload(const Payload& payload, const RenderContext& context);

std::string base64Encode(std::string_view bytes);
void appendVarint(std::string& out, uint64_t value);

}  // namespace standin
