/*
 * Reads reply files into rules and turns a chosen rule into the bytes of a reply or a push.
 * splitDirectives cuts a file at its directive lines, RuleFileReader fills a RuleFile from the
 * pieces, and check renders the message texts once with sample values, so that mistakes show on
 * loading. At answer time matches tests the selectors, renderLines repeats blocks and expands
 * tokens, and protobuf's text parser builds the message that is serialised. Token code throws
 * TokenError without file or line; its callers turn that into ReplyError and add the place where
 * they know it.
 */
#include "ReplyRule.h"

#include "Expression.h"
#include "TextScan.h"
#include "framework/net/ResultCode.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <limits>
#include <set>

namespace standin {
namespace {

namespace pb = google::protobuf;

// The first varint of a reply body: 1 opens a success, and a refusal puts its own code in that
// place.
constexpr uint32_t kSuccess = 1;
// Tried when a type word is not found as written, so a file may say MsgThingArrayGiveUser without
// the package.
constexpr std::string_view kDefaultPackage = "ProtoMessage.";
constexpr std::string_view kResultCodePackage = "ServerShared.";
constexpr const char* kGiveThings = "ProtoMessage.MsgThingArrayGiveUser";
// A grant or a sync line names no push code in the file, so these two are filled in for them.
constexpr int32_t kGiveThingsPush = 100002;
constexpr int32_t kSyncPush = 100018;

// Being noreturn, it can end a function that has to return a value, as in parseResultCode, and
// code after a failed test can rely on the test.
[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
    throw ReplyError(file + ":" + std::to_string(line) + ": " + what);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Reads the words of a directive line one by one, leaving the rest of the line for a message body.
class Cursor {
  public:
    // The words and rests handed out are views into this text, so the text must outlive them. Each
    // read skips leading blanks first, which is why even the tests that read nothing may move
    // pos_.
    explicit Cursor(std::string_view text) : text_(text) {}

    void skipSpace() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }
    bool atEnd() {
        skipSpace();
        return pos_ >= text_.size();
    }
    // The '\0' at the end compares unequal to '"' and '@', so callers need no separate test for
    // the end of the line.
    char peek() {
        skipSpace();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    // Whether the next word starts with `prefix`; nothing is read.
    bool nextStartsWith(std::string_view prefix) {
        skipSpace();
        return text_.substr(pos_).starts_with(prefix);
    }
    // Up to the next space outside double quotes and outside $( ... ) and ${ ... }, so that name="two words" and
    // $(min(a, b)) stay one word.
    std::string_view word() {
        skipSpace();
        size_t start = pos_;
        bool quoted = false;
        int depth = 0;
        // For "$(min(a, b)) next" the depth goes to 1 at "$(", to 2 at the inner '(' and back to 0
        // at the last ')', so the blank after the comma is passed over and the one before "next"
        // ends the word.
        for (; pos_ < text_.size() && (quoted || depth > 0 || !isSpace(text_[pos_])); ++pos_) {
            const char c = text_[pos_];
            // Steps over the escaped character, so that \" inside quotes does not close them.
            if (c == '\\' && quoted)
                ++pos_;
            else if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == '$' && pos_ + 1 < text_.size() &&
                     (text_[pos_ + 1] == '(' || text_[pos_ + 1] == '{'))
                ++depth, ++pos_;
            else if (!quoted && depth > 0 && (c == '(' || c == '{'))
                ++depth;
            else if (!quoted && depth > 0 && (c == ')' || c == '}'))
                --depth;
        }
        // A word that ends in a backslash inside open quotes has moved pos_ one past the end;
        // without this, the next substr would throw.
        pos_ = std::min(pos_, text_.size());
        return text_.substr(start, pos_ - start);
    }
    std::string_view rest() {
        skipSpace();
        std::string_view out = text_.substr(pos_);
        pos_ = text_.size();
        return out;
    }
    // A double-quoted text with C escapes; false when the quote is not closed.
    bool quoted(std::string& out) {
        skipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '"') return false;
        ++pos_;
        out.clear();
        while (pos_ < text_.size()) {
            char c = text_[pos_++];
            if (c == '"') return true;
            if (c == '\\' && pos_ < text_.size()) {
                char e = text_[pos_++];
                out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                continue;
            }
            out += c;
        }
        return false;
    }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

// A quoted text, or else the rest of the line as written.
std::string textArgument(Cursor& cursor, const std::string& file, int line) {
    // With nothing left on the line this gives an empty text, so a caller that needs a text has to
    // test for that itself.
    if (cursor.peek() != '"') return std::string(trim(cursor.rest()));
    std::string out;
    if (!cursor.quoted(out)) fail(file, line, "unclosed quote");
    if (!cursor.atEnd()) fail(file, line, "unexpected text after the quoted text");
    return out;
}

template <typename T>
bool parseNumber(std::string_view text, T& value) {
    // The whole text has to be the number: "12x" fails because from_chars stops before the end. A
    // leading '+' is taken off since from_chars does not accept one. When the result is false,
    // value may still have been written (12 for "12x"), so callers that go on must not use it.
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Blanks the braces around a whole body written as "{ ... }", so that it reads as the message's fields.
// Positions stay where they were, so parse errors keep their lines and columns.
void stripOuterBraces(std::string& text) {
    size_t open = text.find_first_not_of(" \t\r\n");
    if (open == std::string::npos || text[open] != '{') return;
    int depth = 0;
    size_t close = scanStructure(text, open, true, [&](size_t, char c) {
        // The depth returns to 0 at the brace that matches the first one, so inner pairs such as
        // "{ a { } }" do not end the scan early.
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        return depth > 0;
    });
    if (close == std::string::npos) return;
    // If anything but blanks follows, the braces do not enclose the whole body and both are left
    // in place.
    bool last = scanStructure(text, close + 1, true, [](size_t, char c) { return isSpace(c); }) == std::string::npos;
    if (!last) return;
    text[open] = ' ';
    text[close] = ' ';
}

// Maps the lines of a rendered message text back to the lines of its file, so parse errors name the file's line
// also where a block was repeated.
class LineErrors : public pb::io::ErrorCollector {
  public:
    // Keeps references only: the payload and the line table must live until the parser is done.
    LineErrors(const Payload& payload, const std::vector<int>& lines) : payload_(payload), lines_(lines) {}
    void AddError(int line, pb::io::ColumnNumber column, const std::string& message) override {
        // The first report is the one that gets thrown; whatever the parser adds after it is
        // dropped.
        if (!first_.empty()) return;
        int source = line >= 0 && static_cast<size_t>(line) < lines_.size() ? lines_[line] : line;
        first_ = payload_.file + ":" + std::to_string(payload_.line + source) + ":" + std::to_string(column + 1) +
                 ": " + payload_.typeName + ": " + message;
    }
    const std::string& first() const { return first_; }

  private:
    const Payload& payload_;
    const std::vector<int>& lines_;
    std::string first_;
};

// Not derived from std::exception, so a catch of ReplyError does not stop it. Each function that
// calls the token code and is seen from outside has to convert it.
struct TokenError {
    size_t offset;
    std::string what;
};

// Escapes a value for the inside of a text-format string, so a sent text cannot end the string it is put in.
std::string quotedTextInside(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    // Bytes from 0x80 up are copied unchanged, which leaves UTF-8 texts whole.
    for (unsigned char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            // Two digits are written even for small values, because the text format reads up to
            // two: "\x1" followed by a sent 'a' would be read as the single byte 0x1a.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// How a text token is written out: escaped for the inside of a quoted text (message texts), or as it is (the
// names and values of directives, the inside of ${...}); an operand of $(...) is written as it is, and "$now-1"
// there is a difference, not a time with its offset; in the list of a "#! each", a name the account does not
// hold is the empty list.
enum class Insert { Quoted, Raw, Operand, List };

// The index just past the bracket that closes the one at `open`, counting nested pairs and stepping over quoted
// texts; npos when it is not closed.
size_t closingBracket(std::string_view text, size_t open) {
    // Only brackets of the opening one's own kind are counted, so in "${a.$(b)}" the round ones
    // play no part in finding the '}'.
    const char opening = text[open];
    const char closing = opening == '{' ? '}' : ')';
    int depth = 0;
    size_t close = scanStructure(text, open, false, [&](size_t, char c) {
        depth += c == opening ? 1 : c == closing ? -1 : 0;
        return depth > 0;
    });
    return close == std::string_view::npos ? close : close + 1;
}

// '-' is allowed in a name and also opens an offset. expandToken tries the offset first, so
// "${team-a}" is the name team-a, while "${hero-1}" is the value of hero less 1.
bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == ':' || c == '-';
}

const LoopScope* loopOf(const RenderContext& context, size_t at, std::string_view token) {
    if (!context.loop) throw TokenError{at, "$" + std::string(token) + " is known only inside '#! each'"};
    return context.loop;
}

// The rank of the element of the nearest block ordered by a figure, this one or one around it.
int64_t rankOf(const RenderContext& context, size_t at) {
    // Walks outward past blocks without a figure: in a plain "#! each" nested in a ranked one,
    // $rank is still the outer place while $index is the inner one.
    for (const LoopScope* scope = context.loop; scope; scope = scope->outer)
        if (scope->ordered) return scope->index;
    throw TokenError{at, "$rank is known only inside '#! each LIST by FIGURE'"};
}

std::string expandTokensAt(std::string_view text, const RenderContext& context, Insert insert);

// A whole number written by a token; an empty text is 0.
int64_t tokenNumber(std::string_view value, size_t at) {
    int64_t number = 0;
    // Tested before parseNumber, which refuses an empty text. A field that was not sent or an
    // empty part of an element thus counts as 0 in arithmetic.
    if (value.empty()) return 0;
    if (!parseNumber(value, number)) throw TokenError{at, "not a whole number: " + std::string(value)};
    return number;
}

// The calendar tokens: today's date at the stand-in's clock, in UTC (the zone the sample world's server clock
// gives the client), so that a month or a day a screen compares with the client's today is this one.
std::optional<int64_t> calendarValue(std::string_view name, int64_t nowSeconds) {
    using namespace std::chrono;
    // No value for any other name lets expandToken go on to the time tokens.
    if (name != "year_month" && name != "day_of_month" && name != "days_in_month") return std::nullopt;
    // floor goes to the earlier day also for times before 1970, where cutting toward zero would
    // give the day after.
    const year_month_day date{floor<days>(sys_seconds{seconds{nowSeconds}})};
    // March 2024 gives 2024 * 100 + 3 = 202403.
    if (name == "year_month") return int64_t{static_cast<int>(date.year())} * 100 + static_cast<unsigned>(date.month());
    if (name == "day_of_month") return static_cast<unsigned>(date.day());
    // The year is part of the question because of February: 29 days in 2024, 28 in 2023.
    return static_cast<unsigned>(year_month_day_last{date.year(), month_day_last{date.month()}}.day());
}

// Expands the token that starts at text[i] (a '$') into `out`; returns the index just past it.
size_t expandToken(std::string_view text, size_t i, const RenderContext& context, Insert insert, std::string& out) {
    // Texts from the account, the fields or the list go through here to be escaped when they land
    // in a message text. Numbers are appended to out directly, since digits and a sign need no
    // escape.
    auto put = [&](std::string_view value) {
        if (insert == Insert::Quoted)
            out += quotedTextInside(value);
        else
            out += value;
    };
    if (i + 1 >= text.size()) {
        out += '$';
        return i + 1;
    }
    const char next = text[i + 1];
    // Both characters are consumed, so "$$now" comes out as the text "$now" and is not expanded.
    if (next == '$') {
        out += '$';
        return i + 2;
    }
    if (next == '(') {
        // $(EXPRESSION): whole-number arithmetic over the other tokens.
        size_t close = closingBracket(text, i + 1);
        if (close == std::string_view::npos) throw TokenError{i, "unclosed $("};
        // close lies just past the ')': for "$(1+2)" at i = 0 it is 6, and the inside is the 3
        // characters from index 2.
        std::string_view inside = text.substr(i + 2, close - i - 3);
        // Called back for each token the evaluator meets. An error changes its type twice: the
        // TokenError of the inner token becomes an ExpressionError to pass through the evaluator,
        // and the outer catch makes it a TokenError again that quotes the whole expression.
        TokenReader read = [&](std::string_view expression, size_t at, size_t& end) {
            std::string value;
            try {
                // Read as an operand, so that in "$now-1" the token ends after "now" and the
                // evaluator does the subtraction.
                end = expandToken(expression, at, context, Insert::Operand, value);
            } catch (const TokenError& e) {
                throw ExpressionError(at, e.what);
            }
            try {
                return tokenNumber(value, at);
            } catch (const TokenError& e) {
                throw ExpressionError(at, std::string(expression.substr(at, end - at)) + ": " + e.what);
            }
        };
        try {
            out += std::to_string(evaluateExpression(inside, read, context.checking));
        } catch (const ExpressionError& e) {
            throw TokenError{i, "in $(" + std::string(inside) + "): " + e.what()};
        }
        return close;
    }
    if (next == '{') {
        // ${NAME}, ${NAME:-DEFAULT}, ${NAME+N}: a value of the caller's account. NAME may hold tokens of its own
        // (${hero.${item}.fight_value}), which are expanded first.
        size_t close = closingBracket(text, i + 1);
        if (close == std::string_view::npos) throw TokenError{i, "unclosed ${"};
        std::string inside = expandTokensAt(text.substr(i + 2, close - i - 3), context, Insert::Raw);
        std::optional<std::string> fallback;
        // The default is cut off before an offset is looked for, otherwise the '-' of "${gold:-5}"
        // would be taken for a sign.
        if (size_t mark = inside.find(":-"); mark != std::string::npos) {
            fallback = inside.substr(mark + 2);
            inside.resize(mark);
        }
        std::string_view name = trim(inside);
        // ${NAME+N} or ${NAME-N}: N seconds (or minutes, hours, days with m, h, d) after or before a time the
        // account keeps, as "created".
        int64_t offset = 0;
        // The last sign is the one tested, since names may hold '-' themselves. A sign in first
        // place has no name before it and cannot start an offset.
        if (size_t sign = name.find_last_of("+-"); sign != std::string_view::npos && sign > 0) {
            std::string_view amount = name.substr(sign + 1);
            int64_t unit = 1;
            if (!amount.empty() && std::string_view("smhd").find(amount.back()) != std::string_view::npos) {
                unit = amount.back() == 'm' ? 60 : amount.back() == 'h' ? 3600 : amount.back() == 'd' ? 86400 : 1;
                amount.remove_suffix(1);
            }
            if (parseNumber(amount, offset)) {
                // "${created-2d}" has the amount 2 and the unit 86400, so the offset is -172800
                // and the name shrinks to "created".
                offset *= unit * (name[sign] == '-' ? -1 : 1);
                name = trim(name.substr(0, sign));
            } else {
                // A failed parse may have left digits behind: for "a-1x" parseNumber has stored 1.
                // Without the reset that 1 would be added to the value of the name "a-1x".
                offset = 0;
            }
        }
        if (name.empty()) throw TokenError{i, "${} needs an account value's name"};
        if (name.starts_with("item[") && name.ends_with("]")) {
            // ${item[N]}: the Nth comma-separated part of the element ("7,8,9" is a target and its two
            // materials); ${item[N-]}: its parts from the Nth on, as a list ("8|9"). A part the element lacks
            // takes the default, else is empty.
            std::string_view spec = name.substr(5, name.size() - 6);
            // The '-' of "item[2-]" has already been tried as an offset; its amount "]" is no
            // number, so the name arrives here whole.
            bool rest = spec.ends_with('-');
            if (rest) spec.remove_suffix(1);
            int64_t part = 0;
            if (!parseNumber(spec, part) || part < 1)
                throw TokenError{i, "${item[N]} takes a part's number from 1: " + std::string(name)};
            std::string_view element = loopOf(context, i, "item")->item;
            std::string picked;
            int64_t at = 1;
            // For "7,8,9" and [2-], part 1 is passed over, part 2 starts picked as "8", and part 3
            // makes it "8|9". For plain [2] the loop stops right after part 2.
            for (size_t from = 0;; ++at) {
                size_t comma = element.find(',', from);
                std::string_view piece = element.substr(from, comma == std::string_view::npos ? comma : comma - from);
                if (at == part || (rest && at > part)) {
                    if (at > part) picked += '|';
                    picked += piece;
                }
                // The break leaves before ++at, so after the loop at is the number of the last
                // part looked at, which the next test relies on.
                if (comma == std::string_view::npos || (!rest && at >= part)) break;
                from = comma + 1;
            }
            // The element ran out before the wanted part. A part that is there but empty does not
            // come this way and is written as empty, without the default.
            if (at < part) {
                if (fallback) put(*fallback);
                return close;
            }
            put(picked);
            return close;
        }
        if (name == "item" || name == "index") {
            // The offset counts for the index alone, so "${index-1}" numbers the elements from 0;
            // an item is written as it stands.
            const LoopScope* loop = loopOf(context, i, name);
            if (name == "item")
                put(loop->item);
            else
                out += std::to_string(loop->index + offset);
            return close;
        }
        // Comes after the item[...] case, whose square brackets would fail this test.
        if (!std::all_of(name.begin(), name.end(), isNameCharacter))
            throw TokenError{i, "an account value's name holds letters, digits and _ . : - only: " + std::string(name)};
        // A text held under the name is preferred to a number and written as it is, without the
        // offset or the default.
        if (context.accountText) {
            if (auto held = context.accountText(name)) {
                put(*held);
                return close;
            }
        }
        std::optional<int64_t> value;
        if (context.accountValue) value = context.accountValue(name);
        if (!value && fallback) {
            int64_t number = 0;
            // A default that is no number is written out alone. A numeric one takes the place of
            // the missing value and still gets the offset: "${a+5:-10}" gives 15 when the account
            // holds no a.
            if (!parseNumber(*fallback, number)) {
                put(*fallback);
                return close;
            }
            value = number;
        }
        // Writing 0 here would make a list of one element, "0", and the block would run once for
        // an account that holds no such list.
        if (!value && insert == Insert::List) return close;
        out += std::to_string(value.value_or(0) + offset);
        return close;
    }
    // A '$' before a digit, a blank or a sign is ordinary text; the following character is read
    // again by the caller's loop.
    if (!std::isalpha(static_cast<unsigned char>(next))) {
        out += '$';
        return i + 1;
    }
    size_t start = i + 1;
    size_t end = start;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    std::string_view name = text.substr(start, end - start);
    if (name == "base") {
        out += context.base;
        return end;
    }
    if (name == "tcp_port" || name == "kcp_port" || name == "legacy_port") {
        uint16_t port = name == "tcp_port"   ? context.tcpPort
                        : name == "kcp_port" ? context.kcpPort
                                             : context.legacyPort;
        out += std::to_string(port);
        return end;
    }
    if (name == "item") {
        put(loopOf(context, i, name)->item);
        return end;
    }
    if (name == "index") {
        out += std::to_string(loopOf(context, i, name)->index);
        return end;
    }
    if (name == "rank") {
        out += std::to_string(rankOf(context, i));
        return end;
    }
    if (name.starts_with("form_")) {
        // A field of the call, as the inside of a quoted text: "message: \"$form_message\"" relays what was sent.
        std::optional<std::string> value;
        if (context.fields) value = fieldValue(*context.fields, name.substr(5));
        // A field that was not sent reads as an empty text, not as an error.
        put(value.value_or(""));
        return end;
    }
    if (auto day = calendarValue(name, context.nowSeconds)) {
        // A date has no offset of its own: "$day_of_month-1" would read as a second earlier, so arithmetic on it
        // is written out, $($day_of_month - 1).
        if (insert != Insert::Operand && end + 1 < text.size() && (text[end] == '+' || text[end] == '-') &&
            std::isdigit(static_cast<unsigned char>(text[end + 1])))
            throw TokenError{i, "$" + std::string(name) + " takes no offset: write $($" + std::string(name) + " " +
                                    text[end] + " N)"};
        out += std::to_string(*day);
        return end;
    }
    int64_t scale = 1;
    if (name == "now_ms")
        scale = 1000;
    else if (name != "now" && name != "started")
        throw TokenError{i, "unknown token $" + std::string(name) + " (write $$ for a $)"};
    int64_t offset = 0;
    // In an expression the sign is left for the evaluator. Elsewhere a digit must follow it
    // directly for the sign to belong to the token.
    if (insert != Insert::Operand && end < text.size() && (text[end] == '+' || text[end] == '-') &&
        end + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[end + 1]))) {
        size_t digits = end + 1;
        size_t stop = digits;
        while (stop < text.size() && std::isdigit(static_cast<unsigned char>(text[stop]))) ++stop;
        parseNumber(text.substr(digits, stop - digits), offset);
        if (stop < text.size()) {
            // The unit letter is optional and is consumed only when it is one of these four:
            // "$now+2h" makes the offset 7200, and a number without a unit counts seconds.
            switch (text[stop]) {
                case 's':
                    ++stop;
                    break;
                case 'm':
                    offset *= 60, ++stop;
                    break;
                case 'h':
                    offset *= 3600, ++stop;
                    break;
                case 'd':
                    offset *= 86400, ++stop;
                    break;
                default:
                    break;
            }
        }
        // The sign is applied after the unit, and end then moves past all of it: "$now-30m" is the
        // present less 1800, and reading goes on after the 'm'.
        if (text[end] == '-') offset = -offset;
        end = stop;
    } else if (end < text.size() && (text[end] == '+' || text[end] == '-') && insert == Insert::Quoted &&
               (end + 1 >= text.size() || !std::isspace(static_cast<unsigned char>(text[end + 1])))) {
        // In a message text "$now + x" with a blank after the sign passes as plain text, but
        // "$now+x" is taken for a mistyped offset and refused.
        throw TokenError{i, "a number must follow the sign of $" + std::string(name)};
    }
    const int64_t moment = name == "started" ? context.startedSeconds : context.nowSeconds;
    // The offset is in seconds and is added before scaling, so "$now_ms+5" lies 5000 milliseconds
    // ahead.
    out += std::to_string((moment + offset) * scale);
    return end;
}

std::string expandTokensAt(std::string_view text, const RenderContext& context, Insert insert) {
    std::string out;
    out.reserve(text.size());
    // expandToken returns an index past the '$', so the loop moves on each time. What a token
    // writes is not scanned again here: a '$' inside a sent field stays text.
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '$') {
            out += text[i++];
            continue;
        }
        i = expandToken(text, i, context, insert, out);
    }
    return out;
}

// A message text as it goes out: every "#! each LIST" ... "#! end" block written once for each element of LIST,
// and the tokens expanded. `lines` gets, for each line written, the line of the text it comes from.
struct RenderedText {
    std::string text;
    std::vector<int> lines;
};

std::string_view directiveWord(std::string_view line, std::string_view& rest) {
    line = trim(line);
    // Ordinary text and comments give an empty word and leave rest untouched. A bare "#!" gives an
    // empty word too.
    if (!line.starts_with("#!")) return {};
    line = trim(line.substr(2));
    size_t space = line.find_first_of(" \t");
    rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
    return line.substr(0, space);
}

// The index of the "#! end" that closes the "#! each" or "#! pack" on line `open`, or npos.
size_t blockEnd(const std::vector<std::string_view>& lines, size_t open, size_t end) {
    int depth = 0;
    // Starts on the opening line itself, which brings the depth to 1. For each, pack, end, end the
    // depths are 1, 2, 1, 0, so the fourth line closes the first. The limit `end` keeps the search
    // inside the enclosing block.
    for (size_t k = open; k < end; ++k) {
        std::string_view rest;
        std::string_view word = directiveWord(lines[k], rest);
        depth += word == "each" || word == "pack" ? 1 : word == "end" ? -1 : 0;
        if (depth == 0) return k;
    }
    return std::string_view::npos;
}

// The elements of a list: its text split at '|'. Empty elements are left out, but keep their place in the count.
std::vector<std::pair<std::string, int64_t>> listElements(std::string_view text) {
    std::vector<std::pair<std::string, int64_t>> out;
    int64_t place = 0;
    while (true) {
        // "7||9" gives 7 at place 1 and 9 at place 3; an empty text gives no element at all.
        size_t bar = text.find('|');
        std::string_view element = trim(text.substr(0, bar));
        ++place;
        if (!element.empty()) out.emplace_back(std::string(element), place);
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    return out;
}

const pb::Message& prototypeOf(const pb::Descriptor* descriptor);

void renderLines(const Payload& payload, const std::vector<std::string_view>& lines, size_t begin, size_t end,
                 const RenderContext& context, RenderedText& out);

// "#! pack TYPE" ... "#! end": the lines between, a message of TYPE, written as the quoted text of the form the
// game keeps a fight in (as "#! keep" keeps one), so a report a field carries as text is built from the account.
std::string packedMessage(const Payload& payload, std::string_view typeWord, const std::vector<std::string_view>& lines,
                          size_t begin, size_t end, const RenderContext& context, size_t at) {
    // A copy that differs in its type name, so that parse errors name the packed type while the
    // file and line stay those of the message around it.
    Payload inner = payload;
    try {
        inner.typeName = resolveMessageType(typeWord);
    } catch (const ReplyError& e) {
        fail(payload.file, payload.line + static_cast<int>(at), e.what());
    }
    RenderedText text;
    // Works on the full list of lines with a range instead of a cut-out copy, so the recorded line
    // numbers still count from the start of the outer message.
    renderLines(payload, lines, begin, end, context, text);
    std::unique_ptr<pb::Message> message(
        prototypeOf(pb::DescriptorPool::generated_pool()->FindMessageTypeByName(inner.typeName)).New());
    pb::TextFormat::Parser parser;
    LineErrors errors(inner, text.lines);
    parser.RecordErrorsTo(&errors);
    if (!parser.ParseFromString(text.text, message.get()))
        throw ReplyError(errors.first().empty() ? payload.file + ": cannot read " + inner.typeName : errors.first());
    // The quotes can be put around the text as it is, because the Base64 alphabet holds nothing
    // that needs an escape.
    return "\"" + storedReportText(message->SerializeAsString()) + "\"";
}

void renderLines(const Payload& payload, const std::vector<std::string_view>& lines, size_t begin, size_t end,
                 const RenderContext& context, RenderedText& out) {
    auto lineError = [&](size_t k, const std::string& what) {
        fail(payload.file, payload.line + static_cast<int>(k), what);
    };
    auto emit = [&](std::string_view text, size_t k) {
        // Tests the line table and not the text: after a first line that is empty the text is
        // still empty, yet the second line needs its newline, or the table and the text would
        // drift apart.
        if (!out.lines.empty()) out.text += '\n';
        out.text += text;
        out.lines.push_back(static_cast<int>(k));
    };
    for (size_t k = begin; k < end; ++k) {
        std::string_view rest;
        std::string_view word = directiveWord(lines[k], rest);
        // The end of a proper block is skipped together with its opening line, so one that is met
        // here belongs to nothing.
        if (word == "end") lineError(k, "'#! end' without its '#! each' or '#! pack'");
        if (word == "pack") {
            size_t close = blockEnd(lines, k, end);
            if (close == std::string_view::npos) lineError(k, "'#! pack' without its '#! end'");
            if (rest.empty()) lineError(k, "'#! pack' names the message type it packs");
            // The whole block becomes one line in the place of "#! pack". The text format reads
            // across line ends, so a field's name on the line before takes it as its value.
            emit(packedMessage(payload, rest, lines, k + 1, close, context, k), k);
            // The loop's ++k then steps past the "#! end".
            k = close;
            continue;
        }
        if (word != "each") {
            try {
                emit(expandTokensAt(lines[k], context, Insert::Quoted), k);
            } catch (const TokenError& e) {
                lineError(k, e.what);
            }
            continue;
        }
        size_t close = blockEnd(lines, k, end);
        if (close == std::string_view::npos) lineError(k, "'#! each' without its '#! end'");
        // "#! each LIST [by FIGURE] [if CONDITION]": the list and the figure are one word each (tokens may hold
        // spaces), the condition the rest.
        Cursor cursor(rest);
        std::string_view listText = cursor.word();
        if (listText.empty()) lineError(k, "'#! each' needs the list it repeats for: ${NAME}, $form_NAME or a|b|c");
        std::string_view figure;
        std::string_view condition;
        if (!cursor.atEnd()) {
            std::string_view word = cursor.word();
            if (word == "by") {
                figure = cursor.word();
                if (figure.empty()) lineError(k, "'#! each LIST by' needs the figure it orders by: $(...) or ${NAME}");
                word = cursor.atEnd() ? std::string_view{} : cursor.word();
            }
            if (!word.empty()) {
                // After the optional figure only "if" may come, and it needs something behind it;
                // a forgotten keyword is thus an error rather than a condition that is ignored.
                if (word != "if" || cursor.atEnd())
                    lineError(k, "'#! each LIST' is followed by nothing, 'by FIGURE' or 'if CONDITION'");
                condition = cursor.rest();
            }
        }
        std::string list;
        try {
            list = expandTokensAt(listText, context, Insert::List);
        } catch (const TokenError& e) {
            lineError(k, e.what);
        }
        auto elements = listElements(list);
        // A file that is only checked has no account: its blocks are read once, so that their mistakes show.
        if (context.checking && elements.empty()) elements.emplace_back("0", 1);
        if (!figure.empty()) {
            // Ordered by the figure of each element, the highest first; elements of the same figure keep the
            // list's order, and each one's place in that order is its $index (a rank).
            std::vector<std::pair<int64_t, size_t>> order;
            for (size_t e = 0; e < elements.size(); ++e) {
                // While the figures are worked out, $index is still the element's place in the
                // list, since the order is not known yet.
                LoopScope scope{elements[e].first, elements[e].second, context.loop};
                RenderContext inner = context;
                inner.loop = &scope;
                int64_t value = 0;
                try {
                    value = tokenNumber(expandTokensAt(figure, inner, Insert::Raw), 0);
                } catch (const TokenError& error) {
                    lineError(k, error.what);
                }
                order.emplace_back(value, e);
            }
            // Figures 5, 9, 5 for a, b, c give the order b, a, c with the places 1, 2, 3; a sort
            // that is not stable could swap a and c.
            std::stable_sort(order.begin(), order.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            std::vector<std::pair<std::string, int64_t>> ordered;
            for (size_t place = 0; place < order.size(); ++place)
                ordered.emplace_back(std::move(elements[order[place].second].first), static_cast<int64_t>(place + 1));
            elements = std::move(ordered);
            // A file only checked has no figures to order by: the block is read once, for one rank, so that a
            // block written for one element of the order (a player's own rank) reads as one.
            if (context.checking) elements.resize(std::min<size_t>(elements.size(), 1));
        }
        // The two directive lines leave empty lines behind, which the text format skips. A block
        // without elements leaves nothing but those.
        emit("", k);
        for (const auto& [item, index] : elements) {
            // scope lives for one pass of this loop and inner points to it, while scope itself
            // points to the block around. A context made here must therefore not be kept after the
            // pass.
            LoopScope scope{item, index, context.loop, !figure.empty()};
            RenderContext inner = context;
            inner.loop = &scope;
            if (!condition.empty()) {
                int64_t holds = 0;
                try {
                    // The condition has to expand to a whole number: 0 or an empty text skips the
                    // element, anything else keeps it, and any other text is an error on the "#!
                    // each" line.
                    holds = tokenNumber(expandTokensAt(condition, inner, Insert::Raw), 0);
                } catch (const TokenError& e) {
                    lineError(k, e.what);
                }
                // While a file is only checked the values are not real, so the body is read even
                // if the condition gives 0; otherwise a mistake inside it would stay hidden until
                // an account met the condition.
                if (holds == 0 && !context.checking) continue;
            }
            // Nested blocks are handled by this recursion: it writes to the same out with this
            // element's context, so inner tokens see the inner element first.
            renderLines(payload, lines, k + 1, close, inner, out);
        }
        emit("", close);
        k = close;
    }
}

RenderedText renderPayloadText(const Payload& payload, const RenderContext& context) {
    std::vector<std::string_view> lines;
    std::string_view text = payload.text;
    while (true) {
        size_t newline = text.find('\n');
        // The views point into payload.text, which the caller keeps alive during the call. Their
        // index is the distance from payload.line.
        lines.push_back(text.substr(0, newline));
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }
    RenderedText out;
    renderLines(payload, lines, 0, lines.size(), context, out);
    return out;
}

std::string expandPayloadText(const Payload& payload, const RenderContext& context) {
    return renderPayloadText(payload, context).text;
}

const pb::Message& prototypeOf(const pb::Descriptor* descriptor) {
    // Messages of the linked schemas come from their generated classes; the factory stands ready for a pool
    // that holds schemas loaded at run time.
    static pb::DynamicMessageFactory factory(pb::DescriptorPool::generated_pool());
    // Set up through a static initialiser, which runs once even when several threads arrive
    // together, so the setting is made before the first prototype is asked for. The prototype
    // stays with the factory; callers use New() and own what that returns.
    static const bool delegating = (factory.SetDelegateToGeneratedFactory(true), true);
    (void)delegating;
    return *factory.GetPrototype(descriptor);
}

std::optional<Payload::Kind> scalarKind(std::string_view word) {
    if (word == "int32") return Payload::Kind::Int32;
    if (word == "int64") return Payload::Kind::Int64;
    if (word == "uint32") return Payload::Kind::UInt32;
    if (word == "uint64") return Payload::Kind::UInt64;
    if (word == "bool") return Payload::Kind::Bool;
    if (word == "string") return Payload::Kind::String;
    // No kind means that the word is no scalar, and parseReplyHeader goes on to read it as a
    // message type.
    return std::nullopt;
}

uint32_t parseResultCode(std::string_view word, const std::string& file, int line) {
    uint32_t code = 0;
    // Looked up in three steps: a number as it is, then a name from the shared table, then an enum
    // value of the linked schemas. The first hit decides.
    if (parseNumber(word, code)) return code;
    // The game's table of result codes, shared with the client.
    for (const auto& [value, name] : ServerShared::resultCodeNames())
        if (name == word) return value;
    // Protobuf names an enum value in the scope around its enum, so the package and the word make
    // the full name, without the enum's own name.
    std::string full = std::string(kResultCodePackage) + std::string(word);
    if (const auto* value = pb::DescriptorPool::generated_pool()->FindEnumValueByName(full)) {
        return static_cast<uint32_t>(value->number());
    }
    fail(file, line, "a result code must be a number or a ResultCode name: " + std::string(word));
}

// A message body: the rest of the directive line and the lines below it.
Payload messagePayload(std::string_view typeWord, std::string_view inlineText, const std::vector<std::string>& body,
                       const std::string& file, int line) {
    Payload payload;
    payload.kind = Payload::Kind::Message;
    payload.file = file;
    payload.line = line;
    try {
        payload.typeName = resolveMessageType(typeWord);
    } catch (const ReplyError& e) {
        fail(file, line, e.what());
    }
    payload.text = std::string(inlineText);
    for (const auto& bodyLine : body) payload.text += "\n" + bodyLine;
    // Done after joining, because the brace may open on the directive line and close several lines
    // below.
    stripOuterBraces(payload.text);
    return payload;
}

// Whether lines hold nothing but blanks and comments; a "#! each" or "#! end" line is not a comment.
bool bodyIsEmpty(const std::vector<std::string>& body) {
    for (const auto& line : body) {
        std::string_view text = trim(line);
        if (!text.empty() && (text.front() != '#' || text.starts_with("#!"))) return false;
    }
    return true;
}

bool isOperator(std::string_view word) {
    return word == "=" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=";
}

void parseCallRange(std::string_view word, ReplyRule& rule, const std::string& file, int line) {
    // "@3" means call 3 alone, "@2-4" calls 2 to 4, and "@2+" call 2 and all later ones, with
    // INT_MAX as the end. A range that also has a '+', such as "@2-4+", is refused.
    std::string_view spec = word.substr(1);
    bool open = !spec.empty() && spec.back() == '+';
    if (open) spec.remove_suffix(1);
    size_t dash = spec.find('-');
    int first = 0;
    int last = 0;
    bool good = parseNumber(spec.substr(0, dash), first);
    if (dash != std::string_view::npos)
        good = good && !open && parseNumber(spec.substr(dash + 1), last);
    else
        last = open ? INT_MAX : first;
    if (!good || first < 1 || last < first) fail(file, line, "bad call number " + std::string(word));
    rule.firstCall = first;
    rule.lastCall = last;
}

void parseReplyHeader(std::string_view header, const std::vector<std::string>& body, ReplyRule& rule,
                      const std::string& file, int line) {
    Cursor cursor(header);
    // Each pass reads one selector, in any order, until a word turns out to be the answer: "@2+
    // tier=3 ${level}>=10 ok" gives a call range, a field, an account condition and then the empty
    // success. Whatever follows the answer belongs to it.
    for (;;) {
        if (cursor.atEnd()) fail(file, line, "a reply needs an answer: ok, fail, drop, a value or a message type");
        if (cursor.peek() == '@') {
            parseCallRange(cursor.word(), rule, file, line);
            continue;
        }
        std::string_view word = cursor.word();
        if (word.starts_with("$(")) {
            // An expression over the account and the fields ($(${a} + ${b} >= 5000)), worked out when the rule is
            // tried.
            if (closingBracket(word, 1) != word.size())
                fail(file, line, "a selector $( ... ) stands alone: " + std::string(word));
            // A mistake in it is the file's, found as it is read, not a rule that silently never holds.
            RenderContext checking;
            checking.checking = true;
            try {
                // The result is thrown away; the call is made for its errors. The rule keeps the
                // text, since the values differ from call to call.
                expandPlainTokens(word, checking);
            } catch (const ReplyError& e) {
                fail(file, line, e.what());
            }
            rule.whenExpressions.emplace_back(word);
            continue;
        }
        if (word.starts_with("${")) {
            // The name may hold tokens of its own (${hero.$form_hid.level}=1), expanded when the rule is tried.
            size_t close = closingBracket(word, 1);
            if (close == std::string_view::npos) fail(file, line, "unclosed ${ in " + std::string(word));
            AccountCondition condition;
            // For "${a}=1" close is 4, so close - 3 leaves the one character of the name.
            condition.name = std::string(trim(word.substr(2, close - 3)));
            std::string_view rest = word.substr(close);
            // The two-character operators are tried first; otherwise "<=5" would be read as '<'
            // with the value "=5" and fail.
            size_t opLength = rest.starts_with("!=") || rest.starts_with("<=") || rest.starts_with(">=") ? 2 : 1;
            condition.op = std::string(rest.substr(0, std::min(opLength, rest.size())));
            if (!isOperator(condition.op) || !parseNumber(rest.substr(condition.op.size()), condition.value))
                fail(file, line, "an account selector is ${NAME}=VALUE (or != < <= > >=): " + std::string(word));
            rule.whenAccount.push_back(std::move(condition));
            continue;
        }
        size_t eq = word.find('=');
        // A word without a name before its '=' cannot be a field selector, so it is taken as the
        // answer.
        if (eq == std::string_view::npos || eq == 0 || word.front() == '{') {
            std::string name(word);
            if (name == "ok") {
                rule.payload.kind = Payload::Kind::Empty;
            } else if (name == "drop") {
                rule.action = ReplyRule::Action::Drop;
            } else if (name == "fail") {
                rule.action = ReplyRule::Action::Fail;
                std::string_view code = cursor.word();
                if (code.empty()) fail(file, line, "fail needs a result code");
                rule.failCode = parseResultCode(code, file, line);
                // The rest of the line is the message, in quotes or not: fail 5 Not enough gold
                // sends "Not enough gold".
                rule.failMessage = textArgument(cursor, file, line);
            } else if (name == "base64") {
                std::string_view type = cursor.word();
                if (type.empty()) fail(file, line, "base64 needs a message type");
                rule.payload = messagePayload(type, cursor.rest(), body, file, line);
                rule.payload.base64 = true;
                // Returns at once, as does a plain message below: for these two the lines under
                // the directive are the body, so the test for an empty body must not be reached.
                return;
            } else if (auto kind = scalarKind(name)) {
                rule.payload.kind = *kind;
                rule.payload.file = file;
                rule.payload.line = line;
                rule.payload.text = textArgument(cursor, file, line);
                if (rule.payload.text.empty()) fail(file, line, name + " needs a value");
            } else {
                rule.payload = messagePayload(name, cursor.rest(), body, file, line);
                return;
            }
            // fail and the scalars have read the line to its end by now, so anything left stands
            // behind ok or drop.
            if (!cursor.atEnd() && rule.payload.kind != Payload::Kind::String &&
                rule.action != ReplyRule::Action::Fail) {
                fail(file, line, "unexpected text after " + name + ": " + std::string(cursor.rest()));
            }
            if (!bodyIsEmpty(body)) fail(file, line + 1, "only a message reply has lines below it");
            return;
        }
        std::string key(word.substr(0, eq));
        std::string value(word.substr(eq + 1));
        // word() leaves the quotes in, so name="two words" arrives with them and loses them here.
        // A backslash escape inside stays as written and is compared that way.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // Several field selectors add up: matches wants each of them to hold.
        rule.whenFields.emplace_back(key, value);
    }
}

PushSpec parsePushHeader(std::string_view header, const std::vector<std::string>& body, const std::string& file,
                         int line) {
    Cursor cursor(header);
    PushSpec push;
    std::string_view word = cursor.word();
    if (word.starts_with("uid=")) {
        push.uid = std::string(word.substr(4));
        if (push.uid->empty()) fail(file, line, "uid= needs a player id");
        word = cursor.word();
    }
    // A missing code arrives as an empty word, which parseNumber refuses as well, so one test
    // covers both mistakes.
    if (!parseNumber(word, push.code)) fail(file, line, "a push needs its push code first: " + std::string(word));
    std::string_view type = cursor.word();
    if (type.empty()) fail(file, line, "a push needs a message type");
    push.payload = messagePayload(type, cursor.rest(), body, file, line);
    return push;
}

// Renders every message and value once, so a mistake shows when the file is read rather than when it is used.
void check(const ReplyRule& rule) {
    RenderContext sample{0, "http://127.0.0.1:0"};
    sample.checking = true;
    // A dropped call has no body to render. Of the pushes, grants and syncs are passed over below,
    // since they carry no message text.
    if (rule.action != ReplyRule::Action::Drop) renderReplyBody(rule, sample);
    for (const auto& push : rule.pushes)
        if (push.kind == PushSpec::Kind::Message) renderPushPayload(push.payload, sample);
}

std::vector<Thing> thingsArgument(std::string_view text, const std::string& file, int line) {
    try {
        // parseThings knows neither file nor line, so its exception is caught here and given both.
        return parseThings(text);
    } catch (const std::invalid_argument& e) {
        fail(file, line, e.what());
    }
}

// A refusal written after a need or a cost: a result code (number or name) and an optional text.
// "per=PERIOD until=TIME" after a cost's things: each count is due for every started PERIOD (seconds, or with m,
// h or d) from now until TIME (a token: ${NAME}, $now+N), and nothing once TIME has passed.
void timeLeftArguments(Cursor& cursor, Effect& effect, const std::string& file, int line) {
    // The two may come in either order. The next word is looked at without being read, because a
    // cost's result code may follow and must be left for refusalArgument.
    while (cursor.nextStartsWith("per=") || cursor.nextStartsWith("until=")) {
        std::string_view word = cursor.word();
        if (word.starts_with("until=")) {
            effect.until = std::string(word.substr(6));
            if (effect.until.empty()) fail(file, line, "until= takes a time, such as ${NAME}");
            continue;
        }
        std::string_view period = word.substr(4);
        int64_t unit = 1;
        if (!period.empty() && std::string_view("smhd").find(period.back()) != std::string_view::npos) {
            unit = period.back() == 'm' ? 60 : period.back() == 'h' ? 3600 : period.back() == 'd' ? 86400 : 1;
            period.remove_suffix(1);
        }
        // Tested before the unit is multiplied in, so "0h" is refused like "0". "2h" passes as 2
        // and becomes 7200 seconds.
        if (!parseNumber(period, effect.perSeconds) || effect.perSeconds < 1)
            fail(file, line, "per= takes a period of at least a second: 60, 1m, 2h");
        effect.perSeconds *= unit;
    }
    // True when just one of the two is given: a period without an end time, or an end time without
    // a period.
    if ((effect.perSeconds > 0) != !effect.until.empty())
        fail(file, line, "a cost by the time left takes both per= and until=");
}

void refusalArgument(Cursor& cursor, Effect& effect, const std::string& file, int line, bool required) {
    std::string_view code = cursor.word();
    if (code.empty()) {
        // A cost may leave the code out and then keeps the effect's default refusal; a need may
        // not.
        if (required) fail(file, line, "a need ends with the result code that refuses the call");
        return;
    }
    effect.code = parseResultCode(code, file, line);
    effect.message = textArgument(cursor, file, line);
}

// The account directives of a rule: need, cost, grant, gain, move, set, sync.
void parseAccountDirective(const std::string& word, std::string_view rest, ReplyRule& rule, const std::string& file,
                           int line) {
    Cursor cursor(rest);
    Effect effect;
    effect.file = file;
    effect.line = line;
    if (word == "sync") {
        std::string_view field = cursor.word();
        if (!cursor.atEnd()) fail(file, line, "sync takes at most the reply's field for the block");
        // One word serves two uses: without a field the block travels as a push of its own, with a
        // field it goes into the reply, which then has to be a message.
        if (field.empty()) {
            PushSpec push;
            push.kind = PushSpec::Kind::Sync;
            push.code = kSyncPush;
            rule.pushes.push_back(std::move(push));
        } else {
            if (rule.syncField) fail(file, line, "a rule puts its sync block in the reply once");
            if (rule.payload.kind != Payload::Kind::Message)
                fail(file, line, "a sync block goes into a message reply; without a field it is pushed");
            rule.syncField = std::string(field);
        }
        return;
    }
    if (word == "keep") {
        // The braces fix the order of the two reads, name first and field second. Written as a
        // call with parentheses, the order of its arguments would be open.
        ReplyRule::Keep keep{std::string(cursor.word()), std::string(cursor.word()), file, line};
        if (keep.name.empty() || keep.field.empty() || !cursor.atEnd())
            fail(file, line, "keep takes the account's name and the reply's field to keep");
        if (rule.payload.kind != Payload::Kind::Message) fail(file, line, "keep reads a field of a message reply");
        rule.keeps.push_back(std::move(keep));
        return;
    }
    if (word == "grant") {
        PushSpec push;
        push.kind = PushSpec::Kind::Grant;
        push.code = kGiveThingsPush;
        std::string_view first = cursor.word();
        if (first.starts_with("notify=")) {
            if (!parseNumber(first.substr(7), push.notifyType)) fail(file, line, "notify= takes a number");
            first = cursor.word();
        }
        // The rest is joined on without the blanks that stood between, so a list written with a
        // blank after a comma is still read as one text.
        std::string things(first);
        things += std::string(cursor.rest());
        // A text with tokens cannot be parsed yet. It is kept in thingsText, and thingsNow reads
        // it when the values are known.
        if (things.find('$') == std::string::npos)
            push.things = thingsArgument(things, file, line);
        else
            push.thingsText = things;
        effect.kind = Effect::Kind::Gain;
        effect.things = push.things;
        effect.thingsText = push.thingsText;
        // Taken before the effect is added, so the size is the index that the next line gives it.
        // A grant is thus two things tied together: the gain on the account and the push that
        // tells of it. Swapping the two lines would point past the effect.
        push.effect = static_cast<int>(rule.effects.size());
        rule.effects.push_back(effect);
        rule.pushes.push_back(std::move(push));
        return;
    }
    if (word == "gain" || word == "cost") {
        effect.kind = word == "gain" ? Effect::Kind::Gain : Effect::Kind::Cost;
        // The things are a single word here, unlike in a grant, because a cost may have its
        // period, end time and result code behind them.
        const std::string_view things = cursor.word();
        if (things.find('$') == std::string_view::npos)
            effect.things = thingsArgument(things, file, line);
        else
            effect.thingsText = std::string(things);
        if (effect.kind == Effect::Kind::Cost) {
            timeLeftArguments(cursor, effect, file, line);
            refusalArgument(cursor, effect, file, line, false);
        } else if (!cursor.atEnd())
            fail(file, line, "unexpected text after the reward string: " + std::string(cursor.rest()));
        rule.effects.push_back(effect);
        return;
    }
    effect.name = std::string(cursor.word());
    if (effect.name.empty()) fail(file, line, word + " needs an account value's name");
    if (word == "need") {
        effect.kind = Effect::Kind::Need;
        effect.op = std::string(cursor.word());
        if (!isOperator(effect.op)) fail(file, line, "need NAME OP VALUE CODE: OP is one of = != < <= > >=");
        effect.value = std::string(cursor.word());
        if (effect.value.empty()) fail(file, line, "need NAME OP VALUE CODE: the value is missing");
        refusalArgument(cursor, effect, file, line, true);
    } else {
        effect.kind = word == "move" ? Effect::Kind::Move : Effect::Kind::Set;
        // Only set takes a quoted text; a move adds numbers, so a quote there ends up in the test
        // for whole numbers below.
        if (effect.kind == Effect::Kind::Set && cursor.peek() == '"') {
            // A text: "#! set team.1 \"$form_team\"" keeps what was sent, a list for "#! each".
            if (!cursor.quoted(effect.value)) fail(file, line, "unclosed quote");
            effect.text = true;
        } else {
            effect.value = std::string(cursor.word());
        }
        // An empty text in quotes is a value for set, a missing word is not.
        if (effect.value.empty() && !effect.text) fail(file, line, word + " NAME VALUE: the value is missing");
        if (!cursor.atEnd()) fail(file, line, "unexpected text after " + word + ": " + std::string(cursor.rest()));
    }
    // A number is checked now; a token when the rule answers.
    if (!effect.text && effect.value.find('$') == std::string::npos) {
        int64_t number = 0;
        if (!parseNumber(effect.value, number)) fail(file, line, "not a whole number: " + effect.value);
    }
    rule.effects.push_back(effect);
}

StartSpec parseStart(std::string_view rest, const std::string& file, int line) {
    Cursor cursor(rest);
    StartSpec start;
    std::string_view word = cursor.word();
    if (word.starts_with("uid=")) {
        start.uid = std::string(word.substr(4));
        if (start.uid->empty()) fail(file, line, "uid= needs a player id");
        word = cursor.word();
    }
    if (word.empty()) fail(file, line, "start [uid=N] NAME VALUE");
    start.name = std::string(word);
    // The quotes decide the type: 7 is a number and "7" a text. At the end of the line peek gives
    // '\0', and the empty word then fails as a number.
    if (cursor.peek() == '"') {
        std::string text;
        if (!cursor.quoted(text)) fail(file, line, "unclosed quote");
        start.text = std::move(text);
    } else if (!parseNumber(cursor.word(), start.value)) {
        fail(file, line, "start NAME VALUE: the value is a whole number or a quoted text");
    }
    if (!cursor.atEnd()) fail(file, line, "unexpected text after start: " + std::string(cursor.rest()));
    return start;
}

// One directive with the lines below it, up to the next directive; body[k] stands on line + 1 + k
// of the file. The texts are copies, so a directive outlives the text it was split from.
struct Directive {
    std::string word;
    std::string rest;
    int line = 0;
    std::vector<std::string> body;
};

// `firstLine` is the number of the text's first line in `file`.
std::vector<Directive> splitDirectives(std::string_view text, const std::string& file, int firstLine = 1) {
    std::vector<Directive> directives;
    int number = firstLine - 1;
    // A text that ends in a newline leaves nothing after its last line, and the loop stops without
    // adding an empty one. `first` lets an empty text still count as one line.
    for (bool first = true; !text.empty() || first; first = false) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        // Files with CRLF line ends would otherwise carry the '\r' into message bodies.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view stripped = trim(line);
        // A block to repeat ("#! each LIST" ... "#! end") belongs to the message written around it.
        std::string_view blockRest;
        std::string_view blockWord = directiveWord(stripped, blockRest);
        const bool block = blockWord == "each" || blockWord == "end" || blockWord == "pack" || blockWord == "insert";
        if (block && directives.empty()) fail(file, number, "'#! " + std::string(blockWord) + "' outside a message");
        if (stripped.starts_with("#!") && !block) {
            Cursor cursor(stripped.substr(2));
            Directive directive;
            directive.word = std::string(cursor.word());
            directive.rest = std::string(cursor.rest());
            directive.line = number;
            directives.push_back(std::move(directive));
        } else if (!directives.empty()) {
            // Kept whole, with indentation and comments, so that the lines and columns in parse
            // errors match the file.
            directives.back().body.emplace_back(line);
        } else if (!stripped.empty() && stripped.front() != '#') {
            // Blank lines and comments may stand before the first directive; other text would
            // belong to no reply and be lost without a word.
            fail(file, number, "text before the first '#! reply' line");
        }
        if (end == std::string_view::npos) break;
    }
    return directives;
}

}  // namespace

bool ReplyRule::matches(int call, const FormFields& fields, const AccountLookup& account, int64_t nowSeconds) const {
    // The cheap test on the call number comes first; expressions are worked out only for a rule
    // whose turn it could be.
    if (call < firstCall || call > lastCall) return false;
    // Without an account to ask, a rule with such selectors does not match. This holds for $( ...
    // ) also when the expression reads nothing but fields.
    if ((!whenAccount.empty() || !whenExpressions.empty()) && !account) return false;
    RenderContext context;
    context.nowSeconds = nowSeconds;
    context.fields = &fields;
    context.accountValue = account;
    // A selector's text worked out on the account, the fields and the clock; none when it makes no number.
    auto number = [&](const std::string& text) -> std::optional<int64_t> {
        int64_t value = 0;
        try {
            std::string written = expandPlainTokens(text, context);
            // A token that writes nothing, such as a field not sent, counts as 0, as it does
            // inside an expression.
            if (written.empty()) return 0;
            if (!parseNumber(written, value)) return std::nullopt;
        } catch (const ReplyError&) {
            // A selector that cannot be worked out for this call makes the rule not match instead
            // of failing the call; the next rule is then tried.
            return std::nullopt;
        }
        return value;
    };
    for (const auto& condition : whenAccount) {
        // Read as ${NAME} reads in a reply: the tokens inside the name expanded, a name the account does not
        // hold taking its default (${NAME:-DEFAULT}), else 0.
        std::optional<int64_t> held = number("${" + condition.name + "}");
        if (!held || !compareNumbers(condition.op, *held, condition.value)) return false;
    }
    for (const auto& expression : whenExpressions) {
        std::optional<int64_t> value = number(expression);
        if (!value || *value == 0) return false;
    }
    for (const auto& [name, value] : whenFields) {
        auto sent = fieldValue(fields, name);
        // A field selected as empty has to be sent empty; a missing one does not match.
        if (!sent || *sent != value) return false;
    }
    return true;
}

std::string resolveMessageType(std::string_view name) {
    // A leading '.' marks a full name in protobuf's notation, but the pool looks names up without
    // it.
    if (!name.empty() && name.front() == '.') name.remove_prefix(1);
    const auto* pool = pb::DescriptorPool::generated_pool();
    // The name as written is tried before the default package. The full name is returned, so later
    // lookups find the type directly.
    if (const auto* found = pool->FindMessageTypeByName(std::string(name))) return found->full_name();
    std::string qualified = std::string(kDefaultPackage) + std::string(name);
    if (const auto* found = pool->FindMessageTypeByName(qualified)) return found->full_name();
    throw ReplyError("unknown message type " + std::string(name));
}

std::string expandTokens(std::string_view text, const RenderContext& context) {
    try {
        // Escapes the values for the inside of a quoted text. expandPlainTokens does the same work
        // without the escapes, for names, selectors and directive values.
        return expandTokensAt(text, context, Insert::Quoted);
    } catch (const TokenError& e) {
        throw ReplyError(e.what);
    }
}

std::string expandPlainTokens(std::string_view text, const RenderContext& context) {
    try {
        return expandTokensAt(text, context, Insert::Raw);
    } catch (const TokenError& e) {
        throw ReplyError(e.what);
    }
}

std::vector<std::pair<std::string, int64_t>> expandList(std::string_view text, const RenderContext& context) {
    try {
        // Expanded first and split after, so a value that itself holds "a|b" gives two elements.
        return listElements(expandTokensAt(text, context, Insert::List));
    } catch (const TokenError& e) {
        throw ReplyError(e.what);
    }
}

std::string renderPayload(const Payload& payload, const RenderContext& context) {
    return renderPayloadText(payload, context).text;
}

std::unique_ptr<pb::Message> buildMessage(const Payload& payload, const RenderContext& context) {
    const auto* descriptor = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(payload.typeName);
    if (!descriptor) fail(payload.file, payload.line, "unknown message type " + payload.typeName);
    std::unique_ptr<pb::Message> message(prototypeOf(descriptor).New());
    RenderedText rendered = renderPayloadText(payload, context);
    pb::TextFormat::Parser parser;
    // errors refers to the line table in rendered, so rendered has to stay alive until the parse
    // is over.
    LineErrors errors(payload, rendered.lines);
    parser.RecordErrorsTo(&errors);
    if (!parser.ParseFromString(rendered.text, message.get())) {
        // If the parser failed without reporting anything, the message still names the file and
        // the type.
        throw ReplyError(errors.first().empty() ? payload.file + ": cannot read " + payload.typeName : errors.first());
    }
    return message;
}

void appendVarint(std::string& out, uint64_t value) {
    // Seven bits a byte, lowest first, with the high bit set on all but the last: 300 becomes 0xAC
    // 0x02. A value of 0 skips the loop and is written as one byte 0.
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

std::string renderReplyBody(const ReplyRule& rule, const RenderContext& context) {
    std::string body;
    // A refusal is its code, the length of the message in bytes and the message: code 5 with "No"
    // gives 05 02 4E 6F. The message goes out as the file has it, with no tokens expanded.
    if (rule.action == ReplyRule::Action::Fail) {
        appendVarint(body, rule.failCode);
        appendVarint(body, rule.failMessage.size());
        body += rule.failMessage;
        return body;
    }
    appendVarint(body, kSuccess);
    const Payload& payload = rule.payload;
    if (payload.kind == Payload::Kind::Empty) return body;
    if (payload.kind == Payload::Kind::Message) {
        auto message = buildMessage(payload, context);
        // Runs on the built message before it is serialised, so whatever it changes goes out with
        // the reply.
        if (context.finishReply) context.finishReply(*message);
        // A plain message follows the status with no length, as it runs to the end of the body.
        // The Base64 form below is a text and has its length in front.
        if (!payload.base64) return body + message->SerializeAsString();
        const std::string text = base64Encode(message->SerializeAsString());
        appendVarint(body, text.size());
        return body + text;
    }
    std::string value = expandPayloadText(payload, context);
    auto bad = [&](const char* what) { fail(payload.file, payload.line, std::string(what) + ": " + value); };
    switch (payload.kind) {
        case Payload::Kind::Int32:
        case Payload::Kind::Int64: {
            int64_t number = 0;
            if (!parseNumber(value, number)) bad("not a whole number");
            // Checked here because both signed kinds are parsed as 64-bit numbers; an int32 of
            // 3000000000 would otherwise be sent unnoticed.
            if (payload.kind == Payload::Kind::Int32 &&
                (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())) {
                bad("out of the 32-bit range");
            }
            // Negative numbers travel as ten-byte varints, as the client's reader expects.
            appendVarint(body, static_cast<uint64_t>(number));
            break;
        }
        case Payload::Kind::UInt32:
        case Payload::Kind::UInt64: {
            uint64_t number = 0;
            // For an unsigned type from_chars takes no minus sign, so "-1" is an error here and
            // does not wrap to a huge number.
            if (!parseNumber(value, number)) bad("not an unsigned whole number");
            if (payload.kind == Payload::Kind::UInt32 && number > std::numeric_limits<uint32_t>::max()) {
                bad("out of the 32-bit range");
            }
            appendVarint(body, number);
            break;
        }
        case Payload::Kind::Bool:
            if (value != "true" && value != "false" && value != "1" && value != "0") bad("not true or false");
            appendVarint(body, value == "true" || value == "1" ? 1 : 0);
            break;
        case Payload::Kind::String:
            appendVarint(body, value.size());
            body += value;
            break;
        // Empty and Message have returned above, so nothing is left for this branch to write.
        default:
            break;
    }
    return body;
}

std::string defaultReplyBody(const Payload& payload) {
    // Looks at the kind and the Base64 flag alone. The payload's text is not rendered, so neither
    // the account nor the fields are needed.
    std::string body;
    appendVarint(body, kSuccess);
    switch (payload.kind) {
        case Payload::Kind::Empty:
            break;
        case Payload::Kind::Message:
            // An empty message is no bytes at all; in Base64, an empty text.
            if (payload.base64) appendVarint(body, 0);
            break;
        default:
            // A zero, false, or a text of no letters: one byte 0 each.
            appendVarint(body, 0);
            break;
    }
    return body;
}

std::string renderPushPayload(const Payload& payload, const RenderContext& context) {
    auto message = buildMessage(payload, context);
    if (context.finishPush) context.finishPush(*message);
    // A push body is in each case the Base64 text of the message; the payload's own base64 flag
    // plays no part here.
    return base64Encode(message->SerializeAsString());
}

std::unique_ptr<pb::Message> buildGrantMessage(const PushSpec& push, const std::string& uid) {
    const auto* descriptor = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(kGiveThings);
    if (!descriptor) throw ReplyError("a grant needs the schema of " + std::string(kGiveThings));
    std::unique_ptr<pb::Message> message(prototypeOf(descriptor).New());
    // The type is looked up by name at run time, so its fields are set through reflection instead
    // of generated setters.
    const auto* reflection = message->GetReflection();
    reflection->SetString(message.get(), descriptor->FindFieldByName("uid"), uid);
    reflection->SetInt32(message.get(), descriptor->FindFieldByName("notify_type"), push.notifyType);
    const auto* things = descriptor->FindFieldByName("things");
    // Reads push.things alone. A grant written with tokens has only its text, which must be worked
    // out with thingsNow before it comes here.
    for (const auto& thing : push.things) {
        // The new element belongs to the message it is added to and must not be deleted.
        pb::Message* item = reflection->AddMessage(message.get(), things);
        const auto* itemType = item->GetDescriptor();
        const auto* itemReflection = item->GetReflection();
        itemReflection->SetInt32(item, itemType->FindFieldByName("thing_type"), thing.type);
        itemReflection->SetInt32(item, itemType->FindFieldByName("thing_id"), thing.id);
        itemReflection->SetInt32(item, itemType->FindFieldByName("count"), static_cast<int32_t>(thing.count));
    }
    return message;
}

std::vector<Thing> thingsNow(const std::vector<Thing>& things, const std::string& text, const RenderContext& context,
                             const std::string& file, int line) {
    // No text means that the list held no token and was parsed when the file was read, so it is
    // used as it is.
    if (text.empty()) return things;
    try {
        return parseThings(expandPlainTokens(text, context));
    } catch (const std::invalid_argument& e) {
        fail(file, line, e.what());
    } catch (const ReplyError& e) {
        fail(file, line, e.what());
    }
}

bool ReplyRule::movesAccount() const {
    if (!effects.empty() || syncField || !keeps.empty()) return true;
    // A grant has already been caught by the effect it adds, so this loop is what finds a sync
    // that is pushed. A push of an ordinary message moves nothing.
    for (const auto& push : pushes)
        if (push.kind != PushSpec::Kind::Message) return true;
    return false;
}

bool ReplyRule::emptySuccess() const { return action == Action::Reply && !runtime && !movesAccount(); }

std::optional<std::string> ReplyRule::writtenFor() const {
    // A uid among the selectors comes before the one of "#! account". A file cannot give both
    // orders of truth: an account line under a rule that selects uid is refused on reading.
    if (auto selected = fieldValue(whenFields, "uid")) return selected;
    return account;
}

bool ReplyRule::catchAllRefusal() const {
    // The range from 1 to INT_MAX covers all calls, and with no selector left nothing can keep the
    // refusal from a call that reaches the rule.
    return action == Action::Fail && !runtime && firstCall == 1 && lastCall == INT_MAX && whenFields.empty() &&
           whenAccount.empty() && whenExpressions.empty();
}

std::vector<std::string> ReplyRule::selectedFields() const {
    std::vector<std::string> names;
    auto add = [&](std::string name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    };
    // Names from plain selectors come first, then those found in expressions; add leaves out a
    // name it already has.
    for (const auto& [name, value] : whenFields) add(name);
    constexpr std::string_view kForm = "$form_";
    auto isNameCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    for (const std::string_view expression : whenExpressions) {
        for (size_t at = expression.find(kForm); at != std::string_view::npos; at = expression.find(kForm, at)) {
            // Moving at past the "$form_" just found also keeps the next find from meeting it
            // again. "$($form_tier * 10 + $form_id)" adds tier and then id.
            size_t end = at += kForm.size();
            while (end < expression.size() && isNameCharacter(expression[end])) ++end;
            if (end > at) add(std::string(expression.substr(at, end - at)));
        }
    }
    return names;
}

std::string storedReportText(std::string_view bytes) {
    // Three layers: the bytes as Base64, that text packed with gzip, and the packed bytes as
    // Base64 again. A reader has to undo them in the reverse order.
    const std::string text = base64Encode(bytes);
    z_stream stream{};
    // 15 + 16: a gzip member around the deflate stream.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ReplyError("the report could not be packed");
    // With room for deflateBound bytes a single deflate call with Z_FINISH can complete, so no
    // loop is needed.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    // zlib's next_in may be declared without const; deflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int done = deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case, so it is cut to the bytes written. total_out is
    // read while the stream still exists.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Tested after deflateEnd, so the stream's memory is released on the way to the throw too.
    if (done != Z_STREAM_END) throw ReplyError("the report could not be packed");
    return base64Encode(packed);
}

std::string base64Encode(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes make four characters, with a started group rounded up: 4 bytes need (4 + 2) / 3
    // * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte above 0x7f would otherwise spread ones
        // over the higher bits. "Man" gives n = 0x4D616E and the text "TWFu".
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                     static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes are left over and are padded to a full group: "M" becomes "TQ==" and "Ma"
    // becomes "TWE=".
    if (i < bytes.size()) {
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

namespace {

// Counts "#! use" and "#! insert" levels, so that a block which leads back to itself ends in an
// error and not in endless recursion.
constexpr int kMostNestedUses = 8;

// Capitals, digits and '_' only, so a block's values cannot be confused with the lower-case tokens
// such as $now.
bool isParamCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// A shared block's lines with each $PARAM replaced by its value; a $ before any other word stays for the tokens.
std::string substituteParams(const SharedBlock& block, const std::vector<std::string>& values) {
    std::string out;
    const std::string& text = block.text;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] >= 'A' && text[i + 1] <= 'Z') {
            size_t end = i + 1;
            while (end < text.size() && isParamCharacter(text[end])) ++end;
            // The longest run of such characters is compared as a whole: with a value named ID,
            // "$ID2" is not replaced and stays for the token code.
            auto found = std::find(block.params.begin(), block.params.end(), text.substr(i + 1, end - i - 1));
            if (found != block.params.end()) {
                // The index is valid because sharedBlock has refused a list of values that differs
                // in length from the names.
                out += values[static_cast<size_t>(found - block.params.begin())];
                // The loop's ++i then lands on the character after the name. The value put in is
                // not searched for further names, but tokens in it are expanded later like any
                // others.
                i = end - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

class RuleFileReader {
  public:
    // Only refers to its arguments: the RuleFile must outlive the reader, and shared may be null,
    // in which case no block can be found.
    RuleFileReader(RuleFile& file, const SharedBlocks* shared) : file_(file), shared_(shared) {}

    // `depth` counts the "#! use" lines that led here: 0 for the reply file's own lines.
    void take(const Directive& directive, const std::string& origin, int depth) {
        RuleFile& file = file_;
        // A block only adds to the reply that uses it. These three words would start another reply
        // or change the whole file.
        if (depth > 0 && (directive.word == "path" || directive.word == "reply" || directive.word == "action"))
            fail(origin, directive.line, "a shared block holds no '#! " + directive.word + "'");
        if (directive.word == "use") {
            use(directive, origin, depth);
        } else if (directive.word == "path") {
            if (file.path || !file.rules.empty())
                fail(origin, directive.line, "'#! path' comes once, before the rules");
            file.path = std::string(trim(directive.rest));
            while (file.path->starts_with('/')) file.path->erase(0, 1);
            if (!bodyIsEmpty(directive.body)) fail(origin, directive.line + 1, "text after '#! path'");
        } else if (directive.word == "reply") {
            ReplyRule rule;
            // Kept for errors that show only after the whole file is read, when the directive is
            // no longer at hand.
            rule.origin = origin + ":" + std::to_string(directive.line);
            // The inserted blocks are put in before the header is parsed, so the message text is
            // complete when its outer braces are looked for.
            parseReplyHeader(directive.rest, inserted(directive.body, origin, directive.line, depth), rule, origin,
                             directive.line);
            // From here on rules.back() is this reply, and the directives that follow add to it
            // until the next "#! reply".
            file.rules.push_back(std::move(rule));
        } else if (directive.word == "push") {
            if (file.rules.empty()) fail(origin, directive.line, "a push follows the reply it belongs to");
            file.rules.back().pushes.push_back(parsePushHeader(
                directive.rest, inserted(directive.body, origin, directive.line, depth), origin, directive.line));
        } else if (directive.word == "start") {
            if (!bodyIsEmpty(directive.body)) fail(origin, directive.line + 1, "text after '#! start'");
            file.starts.push_back(parseStart(directive.rest, origin, directive.line));
        } else if (directive.word == "action") {
            // The mark is for the path, not for one rule, so it stands at the head of the file.
            if (!file.rules.empty()) fail(origin, directive.line, "'#! action' comes before the rules");
            if (!bodyIsEmpty(directive.body) || !trim(directive.rest).empty())
                fail(origin, directive.line, "'#! action' stands alone");
            file.action = true;
        } else if (directive.word == "account") {
            // "#! account uid=N": the rule above is written for player N's account alone.
            if (file.rules.empty()) fail(origin, directive.line, "'#! account' follows the rule it is written for");
            ReplyRule& rule = file.rules.back();
            if (!bodyIsEmpty(directive.body)) fail(origin, directive.line + 1, "text after '#! account'");
            Cursor cursor(directive.rest);
            std::string_view word = cursor.word();
            // A length of 4 is "uid=" with no id behind it.
            if (!word.starts_with("uid=") || word.size() == 4 || !cursor.atEnd())
                fail(origin, directive.line, "'#! account uid=N' names the player the rule is written for");
            if (fieldValue(rule.whenFields, "uid")) fail(origin, directive.line, "the rule selects its player already");
            rule.account = std::string(word.substr(4));
        } else if (directive.word == "meant") {
            // "#! meant REASON": the refusal above, or the success that moves nothing, is what the game's own
            // rules answer, written down with why. Whether the rule moves the account is known once it is read.
            if (file.rules.empty() || file.rules.back().action == ReplyRule::Action::Drop)
                fail(origin, directive.line, "'#! meant' follows the refusal or the answer it is written for");
            if (!bodyIsEmpty(directive.body)) fail(origin, directive.line + 1, "text after '#! meant'");
            Cursor cursor(directive.rest);
            std::string reason = textArgument(cursor, origin, directive.line);
            if (reason.empty()) fail(origin, directive.line, "'#! meant' gives the reason the refusal is meant");
            file.rules.back().meant = std::move(reason);
        } else if (directive.word == "for") {
            // "#! for LIST [if CONDITION] move|set|cost|need ...": the directive is done for each element of LIST
            // (for which CONDITION is not 0); the needs and the costs of all the elements are checked together
            // before anything moves.
            if (file.rules.empty()) fail(origin, directive.line, "'#! for' follows its reply");
            if (!bodyIsEmpty(directive.body)) fail(origin, directive.line + 1, "text after '#! for'");
            Cursor cursor(directive.rest);
            // The list and the condition are one word each, where $( ... ) and ${ ... } may hold
            // blanks; what follows the directive's name is passed on unread.
            std::string list(cursor.word());
            std::string word(cursor.word());
            std::string condition;
            if (word == "if") {
                condition = std::string(cursor.word());
                word = std::string(cursor.word());
                if (condition.empty()) fail(origin, directive.line, "'#! for LIST if' needs its condition");
            }
            if (list.empty() || (word != "move" && word != "set" && word != "cost" && word != "need"))
                fail(origin, directive.line,
                     "'#! for LIST [if CONDITION]' is followed by a move, a set, a cost or a need");
            // Each of the four words allowed here adds exactly one effect, so effects.back() is
            // the one to mark. A word that adds none, such as sync, would put the list on some
            // earlier effect.
            parseAccountDirective(word, cursor.rest(), file.rules.back(), origin, directive.line);
            file.rules.back().effects.back().forList = std::move(list);
            file.rules.back().effects.back().forCondition = std::move(condition);
        } else if (directive.word == "need" || directive.word == "cost" || directive.word == "grant" ||
                   directive.word == "gain" || directive.word == "move" || directive.word == "set" ||
                   directive.word == "sync" || directive.word == "keep") {
            if (file.rules.empty()) fail(origin, directive.line, "'#! " + directive.word + "' follows its reply");
            if (!bodyIsEmpty(directive.body))
                fail(origin, directive.line + 1, "text after '#! " + directive.word + "'");
            parseAccountDirective(directive.word, directive.rest, file.rules.back(), origin, directive.line);
        } else {
            fail(origin, directive.line,
                 "unknown directive '#! " + directive.word +
                     "' (path, action, reply, push, start, need, cost, grant, gain, move, set, for, sync, keep, meant, "
                     "account or use)");
        }
    }

  private:
    const SharedBlock& sharedBlock(Cursor& cursor, std::vector<std::string>& values, const std::string& origin,
                                   int line, std::string_view word) {
        std::string name(cursor.word());
        if (name.empty()) fail(origin, line, "'#! " + std::string(word) + "' names a shared block");
        const SharedBlock* block = nullptr;
        // Looked up by name only when there are shared blocks at all; both cases end in the same
        // error when nothing is found.
        if (shared_)
            if (auto found = shared_->find(name); found != shared_->end()) block = &found->second;
        if (!block) fail(origin, line, "no shared block named " + name);
        while (!cursor.atEnd()) values.emplace_back(cursor.word());
        // substituteParams pairs values and names by position and relies on this test.
        if (values.size() != block->params.size())
            fail(origin, line,
                 name + " takes " + std::to_string(block->params.size()) + " value(s), not " +
                     std::to_string(values.size()));
        return *block;
    }

    // A message text with each "#! insert NAME [VALUE...]" line replaced by the shared block's lines, so a part
    // of a message that several replies carry (a fight report) is written once.
    std::vector<std::string> inserted(const std::vector<std::string>& body, const std::string& origin, int line,
                                      int depth) {
        std::vector<std::string> out;
        for (size_t k = 0; k < body.size(); ++k) {
            std::string_view rest;
            if (directiveWord(body[k], rest) != "insert") {
                out.push_back(body[k]);
                continue;
            }
            // The body starts on the line after its directive, so entry k stands on line + 1 + k.
            const int at = line + 1 + static_cast<int>(k);
            if (depth >= kMostNestedUses) fail(origin, at, "shared blocks that insert each other without end");
            Cursor cursor(rest);
            std::vector<std::string> values;
            const SharedBlock& block = sharedBlock(cursor, values, origin, at, "insert");
            std::vector<std::string> lines;
            // Held in a named string because view points into it; a temporary would be gone before
            // the loop reads it.
            const std::string owned = substituteParams(block, values);
            std::string_view view = owned;
            // A block's text ends each line with a newline, so the view is empty after the last
            // one and no extra line is added.
            while (!view.empty()) {
                size_t newline = view.find('\n');
                std::string_view piece = view.substr(0, newline);
                if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
                std::string_view pieceRest;
                std::string_view word = directiveWord(piece, pieceRest);
                // Other directives would end up inside a message text, where the renderer does not
                // act on them. The error names the block's own file and line, not the place of the
                // insert.
                if (!word.empty() && word != "each" && word != "end" && word != "pack" && word != "insert")
                    fail(block.file, block.line + static_cast<int>(lines.size()),
                         "an inserted block holds message text, '#! each', '#! pack' and '#! insert' only");
                lines.emplace_back(piece);
                if (newline == std::string_view::npos) break;
                view.remove_prefix(newline + 1);
            }
            // A block may insert others, so its lines go through here again one level deeper. It
            // is passed block.line - 1 because the callee adds 1 for a directive line, which this
            // block's text does not have.
            for (auto& innerLine : inserted(lines, block.file, block.line - 1, depth + 1)) out.push_back(innerLine);
        }
        return out;
    }

    // "#! use NAME [VALUE...]": the shared block's lines, read as if they stood here.
    void use(const Directive& directive, const std::string& origin, int depth) {
        if (file_.rules.empty()) fail(origin, directive.line, "'#! use' follows its reply");
        if (!bodyIsEmpty(directive.body)) fail(origin, directive.line + 1, "text after '#! use'");
        Cursor cursor(directive.rest);
        std::vector<std::string> values;
        const SharedBlock* block = &sharedBlock(cursor, values, origin, directive.line, "use");
        if (depth >= kMostNestedUses) fail(origin, directive.line, "shared blocks that use each other without end");
        try {
            // Splits with the block's own file and first line, so errors point into the shared
            // file. Each directive is taken as if written in the reply, one level deeper.
            for (const auto& inner : splitDirectives(substituteParams(*block, values), block->file, block->line))
                take(inner, block->file, depth + 1);
        } catch (const ReplyError& e) {
            // Each level adds its own place, so an error in a nested block lists the chain of uses
            // from the inside out.
            throw ReplyError(std::string(e.what()) + " (used at " + origin + ":" + std::to_string(directive.line) +
                             ")");
        }
    }

    RuleFile& file_;
    const SharedBlocks* shared_;
};

}  // namespace

std::vector<StartSpec> parseTableFile(std::string_view text, const std::string& origin, const std::string& table) {
    std::vector<StartSpec> starts;
    std::vector<std::string> columns;
    std::set<std::string> keys;
    int line = 0;
    size_t at = 0;
    // The <= lets a last line without a newline be read; at is then one past the size and the loop
    // ends. After a final newline one empty row is seen and skipped.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = trim(text.substr(at, end - at));
        at = end + 1;
        ++line;
        // Skipped rows have been counted already, so the line numbers in errors stay true.
        if (row.empty() || row.front() == '#') continue;
        std::vector<std::string> cells;
        size_t from = 0;
        while (true) {
            size_t comma = row.find(',', from);
            cells.emplace_back(trim(row.substr(from, comma == std::string_view::npos ? comma : comma - from)));
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
        // Commas split the row wherever they stand, so a quoted cell could not protect one; a
        // quote is refused instead of being kept as part of the value.
        for (const auto& cell : cells)
            if (cell.find('"') != std::string::npos) fail(origin, line, "a table's cells are not quoted");
        // The first row that is neither blank nor a comment names the columns; an empty list marks
        // that it has not been seen yet.
        if (columns.empty()) {
            for (const auto& name : cells)
                if (name.empty() || !std::all_of(name.begin(), name.end(), isNameCharacter))
                    fail(origin, line, "a column's name holds letters, digits and _ . : - only: '" + name + "'");
            if (cells.size() < 2) fail(origin, line, "a table has its key column and at least one other");
            columns = std::move(cells);
            continue;
        }
        // A shorter row is fine: the missing cells start no value, like cells left empty.
        if (cells.size() > columns.size())
            fail(origin, line, "more cells than the table has columns (" + std::to_string(columns.size()) + ")");
        const std::string& key = cells.front();
        if (key.empty() || !std::all_of(key.begin(), key.end(), isNameCharacter))
            fail(origin, line, "a row's key holds letters, digits and _ . : - only: '" + key + "'");
        // Two rows with one key would give the same value names twice, and which one counted would
        // hang on the order.
        if (!keys.insert(key).second) fail(origin, line, "a second row keyed " + key);
        for (size_t c = 1; c < cells.size(); ++c) {
            if (cells[c].empty()) continue;
            StartSpec start;
            // Table hero, key 12 and column level give "hero.12.level", a name that
            // "${hero.${item}.level}" can reach from a list of keys.
            start.name = table + "." + key + "." + columns[c];
            // A cell that is not a whole number is kept as a text, so a list such as 3|5|8 can
            // stand in a cell.
            if (!parseNumber(std::string_view(cells[c]), start.value)) start.text = cells[c];
            starts.push_back(std::move(start));
        }
    }
    return starts;
}

void parseSharedFile(std::string_view text, const std::string& origin, SharedBlocks& blocks) {
    std::vector<std::string> named;  // the names this file defines, each once
    // The block that takes the following lines. It points into blocks and is set anew at each
    // define, before any line is added to it.
    SharedBlock* open = nullptr;
    int number = 0;
    for (bool first = true; !text.empty() || first; first = false) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        std::string_view stripped = trim(line);
        std::string_view rest;
        if (directiveWord(stripped, rest) == "define") {
            Cursor cursor(rest);
            std::string name(cursor.word());
            if (name.empty() || !std::all_of(name.begin(), name.end(), isNameCharacter))
                fail(origin, number, "'#! define NAME [PARAM...]': a name of letters, digits and _ . : -");
            // A second block of one name in the same file is an error, while one from a file read
            // earlier is replaced further down.
            if (std::find(named.begin(), named.end(), name) != named.end())
                fail(origin, number, "a second block named " + name);
            named.push_back(name);
            SharedBlock block;
            while (!cursor.atEnd()) {
                std::string param(cursor.word());
                // atEnd has just been tested, so the word is not empty and front() may be read.
                if (!(param.front() >= 'A' && param.front() <= 'Z') ||
                    !std::all_of(param.begin(), param.end(), isParamCharacter))
                    fail(origin, number, "a block's values are named in capitals: " + param);
                block.params.push_back(std::move(param));
            }
            block.file = origin;
            // The text starts on the line after the define, and errors inside the block count from
            // there.
            block.line = number + 1;
            // Assigns the whole block, so nothing of an earlier one with this name, neither values
            // nor text, is left over.
            open = &(blocks[name] = std::move(block));
        } else if (open) {
            // Directives inside a block are stored as plain text. They are read each time the
            // block is used, after its values are filled in.
            open->text += std::string(line) + "\n";
        } else if (!stripped.empty() && stripped.front() != '#') {
            fail(origin, number, "text before the first '#! define' line");
        } else if (stripped.starts_with("#!")) {
            // An ordinary comment may stand before the first define, but a directive there would
            // belong to no block.
            fail(origin, number, "a shared rule file holds '#! define' blocks");
        }
        if (end == std::string_view::npos) break;
    }
}

RuleFile parseRuleFile(std::string_view text, const std::string& origin, const SharedBlocks* shared) {
    RuleFile file;
    RuleFileReader reader(file, shared);
    // In file order, since most directives add to the reply read last.
    for (const auto& directive : splitDirectives(text, origin)) reader.take(directive, origin, 0);
    for (const auto& rule : file.rules) {
        // Runs when the whole file has been read, so the pushes added after a reply are rendered
        // with it.
        check(rule);
        // Only now is it known whether the rule moves the account, since a cost or a sync may
        // stand below the "#! meant" line.
        if (rule.meant && rule.action == ReplyRule::Action::Reply && rule.movesAccount())
            throw ReplyError(rule.origin + ": '#! meant' is written for a refusal or a success that moves nothing");
    }
    return file;
}

ReplyRule parseRule(std::string_view text, const std::string& origin, const SharedBlocks* shared) {
    // A rule given as "ok" is read as "#! reply ok"; a text that begins with "#!" may bring its
    // own directives, such as costs and pushes.
    std::string full = trim(text).starts_with("#!") ? std::string(text) : "#! reply " + std::string(text);
    RuleFile file = parseRuleFile(full, origin, shared);
    // A path or a start would have no place in the single rule that is returned, so they are
    // refused rather than dropped in silence.
    if (file.path || file.rules.size() != 1 || !file.starts.empty())
        throw ReplyError(origin + ": expected exactly one reply");
    // A member of a local object is not moved on its own, so without std::move the rule would be
    // copied.
    return std::move(file.rules.front());
}

Payload parseMessageSpec(std::string_view text, const std::string& origin) {
    Cursor cursor(text);
    std::string_view type = cursor.word();
    if (type.empty()) throw ReplyError(origin + ": a message type is needed");
    Payload payload = messagePayload(type, cursor.rest(), {}, origin, 1);
    RenderContext sample{0, "http://127.0.0.1:0"};
    sample.checking = true;
    // Built once and thrown away, so that a mistake is reported here and not when the payload is
    // first used.
    buildMessage(payload, sample);
    return payload;
}

}  // namespace standin
