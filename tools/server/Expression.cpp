/*
 * Computes one signed 64-bit number from a text formula in a single pass, with no syntax tree.
 * evaluateExpression makes a Parser for one run, and each precedence level is a method that calls
 * the next tighter one, from '|' down to numbers, tokens, calls and parentheses. They all advance
 * one shared position. A token's value comes from the caller's reader. Errors leave as
 * ExpressionError with the offset in the text; with checking on, arithmetic mistakes that depend
 * on a token give a placeholder instead.
 */
#include "Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace standin {
namespace {

// A value, and whether it comes from numbers written in the file alone (then a mistake shows when it is read).
struct Value {
    int64_t number = 0;
    // A result is constant only when all its operands are, so one token makes everything computed
    // from it non-constant.
    bool constant = true;
};

// One method per precedence level, loosest first: '|', '&', one comparison, '+' and '-', '*' '/'
// '%', the minus sign, then single values. Comparisons bind tighter than '&', unlike in C, so "1 <
// 2 & 3 < 4" joins two conditions without parentheses. The text and the token reader are held by
// reference, so both must outlive the parser.
class Parser {
  public:
    Parser(std::string_view text, const TokenReader& readToken, bool checking)
        : text_(text), readToken_(readToken), checking_(checking) {}

    int64_t run() {
        Value value = expression();
        skipSpace();
        // expression() stops at the first character it can't use, so leftover text must be refused
        // here. "1 < 2 < 3" ends up here, at the second '<', because comparisons don't chain.
        if (pos_ < text_.size()) fail(pos_, "unexpected '" + std::string(1, text_[pos_]) + "'");
        return value.number;
    }

  private:
    [[noreturn]] void fail(size_t at, const std::string& what) const { throw ExpressionError(at, what); }

    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    // Skips spaces even when the word doesn't match, so an error raised at pos_ afterwards points
    // at a visible character or the end of the text.
    bool take(std::string_view word) {
        skipSpace();
        if (!text_.substr(pos_).starts_with(word)) return false;
        pos_ += word.size();
        return true;
    }
    // An arithmetic mistake: an error, unless the file is only being read and the values are not known yet.
    Value mistake(size_t at, const std::string& what, bool constant) const {
        // The 0 is only a placeholder. Its false flag travels outward, so a later mistake caused
        // by it is tolerated too: with checking on, "5 / ($x / 0)" passes, while "5 / 0" still
        // fails.
        if (checking_ && !constant) return Value{0, false};
        fail(at, what);
    }

    Value expression() {
        Value left = either();
        for (;;) {
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '|') return left;
            ++pos_;
            Value right = either();
            // A bitwise "or" of whole numbers, so it joins bit sets (bit(1) | bit(3) is 5) as well
            // as the 1 and 0 of comparisons. Both sides are evaluated whatever the left one gives.
            left = {left.number | right.number, left.constant && right.constant};
        }
    }
    Value either() {
        Value left = comparison();
        for (;;) {
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '&') return left;
            ++pos_;
            Value right = comparison();
            left = {left.number & right.number, left.constant && right.constant};
        }
    }
    Value comparison() {
        Value left = sum();
        skipSpace();
        // The two-character operators must come before "<" and ">". Otherwise "<=" would be taken
        // as "<", and the '=' left over would fail as the start of a value.
        static constexpr std::string_view kOperators[] = {"!=", "<=", ">=", "=", "<", ">"};
        for (std::string_view op : kOperators) {
            if (!take(op)) continue;
            Value right = sum();
            return {compareNumbers(op, left.number, right.number) ? 1 : 0, left.constant && right.constant};
        }
        return left;
    }
    Value sum() {
        Value left = product();
        for (;;) {
            skipSpace();
            if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return left;
            // Kept so that an overflow is reported at the operator rather than after the right
            // operand.
            const size_t at = pos_;
            const bool plus = text_[pos_++] == '+';
            Value right = product();
            int64_t out = 0;
            bool constant = left.constant && right.constant;
            bool over = plus ? __builtin_add_overflow(left.number, right.number, &out)
                             : __builtin_sub_overflow(left.number, right.number, &out);
            // Folding into left makes the operators group from the left: 10 - 4 - 3 is 3, not 9.
            left = over ? mistake(at, "the result is out of range", constant) : Value{out, constant};
        }
    }
    Value product() {
        Value left = unary();
        for (;;) {
            skipSpace();
            if (pos_ >= text_.size() || (text_[pos_] != '*' && text_[pos_] != '/' && text_[pos_] != '%')) return left;
            const size_t at = pos_;
            const char op = text_[pos_++];
            Value right = unary();
            const bool constant = left.constant && right.constant;
            if (op == '*') {
                int64_t out = 0;
                left = __builtin_mul_overflow(left.number, right.number, &out)
                           ? mistake(at, "the result is out of range", constant)
                           : Value{out, constant};
                continue;
            }
            // This check and the next must run before the division: a zero divisor, and the
            // smallest int64 divided by -1, are undefined in C++ for '/' and '%' alike.
            if (right.number == 0) {
                left = mistake(at, op == '/' ? "a quotient by zero" : "a remainder by zero", constant);
                continue;
            }
            if (left.number == std::numeric_limits<int64_t>::min() && right.number == -1) {
                left = mistake(at, "the result is out of range", constant);
                continue;
            }
            // Rounded down, so that "time since / period" counts whole periods also before a start.
            int64_t quotient = left.number / right.number;
            int64_t remainder = left.number % right.number;
            // C++ rounds toward zero, so a nonzero remainder whose sign differs from the divisor's
            // needs one step down. For -7 and 2, C++ gives -3 and -1, which become -4 and 1;
            // quotient * divisor + remainder is still -7.
            if (remainder != 0 && ((remainder < 0) != (right.number < 0))) {
                --quotient;
                remainder += right.number;
            }
            left = {op == '/' ? quotient : remainder, constant};
        }
    }
    Value unary() {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == '-') {
            const size_t at = pos_++;
            Value inner = unary();
            // The smallest int64 has no positive counterpart. It can't be written as a literal,
            // since the digits are read before the sign is applied, but a token or a sum can
            // produce it.
            if (inner.number == std::numeric_limits<int64_t>::min())
                return mistake(at, "the result is out of range", inner.constant);
            return {-inner.number, inner.constant};
        }
        return primary();
    }
    Value primary() {
        skipSpace();
        if (pos_ >= text_.size()) fail(pos_, "a value is missing at the end");
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            Value inner = expression();
            if (!take(")")) fail(pos_, "')' is missing");
            return inner;
        }
        if (c == '$') {
            // Starts at the '$' itself, so a reader that doesn't move it is caught below instead
            // of being taken as having read a token.
            size_t end = pos_;
            const size_t at = pos_;
            int64_t value = readToken_(text_, pos_, end);
            if (end <= at) fail(at, "a token that reads nothing");
            pos_ = end;
            // Non-constant whatever the reader returned, because the value may differ on the next
            // evaluation.
            return {value, false};
        }
        if (std::isdigit(static_cast<unsigned char>(c))) return number();
        if (std::isalpha(static_cast<unsigned char>(c))) return call();
        fail(pos_, "unexpected '" + std::string(1, c) + "'");
    }
    Value number() {
        const size_t at = pos_;
        int64_t value = 0;
        auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
        if (ec != std::errc()) fail(at, "a number out of range");
        pos_ = static_cast<size_t>(end - text_.data());
        int64_t unit = 1;
        if (pos_ < text_.size()) {
            switch (text_[pos_]) {
                case 's':
                    unit = 1;
                    break;
                case 'm':
                    unit = 60;
                    break;
                case 'h':
                    unit = 3600;
                    break;
                case 'd':
                    unit = 86400;
                    break;
                default:
                    // Zero marks "no unit letter here": the character is then left unread and the
                    // factor goes back to 1.
                    unit = 0;
                    break;
            }
            if (unit != 0) {
                ++pos_;
            } else {
                unit = 1;
            }
        }
        // Refuses anything glued to the number or its unit. "2h" is 7200, but "1h30m" fails at the
        // '3' and has to be written "1h + 30m".
        if (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_])))
            fail(pos_, "a number ends in s, m, h or d, or nothing");
        int64_t out = 0;
        if (__builtin_mul_overflow(value, unit, &out)) fail(at, "a number out of range");
        return {out, true};
    }
    Value call() {
        const size_t at = pos_;
        size_t end = pos_;
        while (end < text_.size() && std::isalpha(static_cast<unsigned char>(text_[end]))) ++end;
        const std::string name(text_.substr(pos_, end - pos_));
        pos_ = end;
        if (name != "min" && name != "max" && name != "if" && name != "bit" && name != "period" && name != "sqrt")
            fail(at, "unknown function " + name + " (min, max, if, bit, period or sqrt)");
        if (!take("(")) fail(pos_, name + " takes its values in parentheses");
        // The first value is required, so "min()" fails inside expression(). Every argument is
        // evaluated before the function is applied.
        std::vector<Value> args{expression()};
        while (take(",")) args.push_back(expression());
        if (!take(")")) fail(pos_, "')' is missing after the values of " + name);
        bool constant = true;
        for (const auto& arg : args) constant = constant && arg.constant;
        if (name == "if") {
            if (args.size() != 3) fail(at, "if takes a condition, a value when it holds and one when not");
            // Both branches were already evaluated, so a division by zero in the one not chosen
            // still counts as a mistake. The result is constant only if the condition and both
            // branches are.
            return {args[0].number != 0 ? args[1].number : args[2].number, constant};
        }
        if (name == "bit") {
            // The game's bit sets count days and boxes from 1: bit(1) is 1, bit(3) is 4.
            if (args.size() != 1) fail(at, "bit takes one place, from 1");
            // Place 64 would be the sign bit; stopping at 63 keeps every result positive.
            if (args[0].number < 1 || args[0].number > 63)
                return mistake(at, "bit takes a place from 1 to 63", constant);
            return {int64_t{1} << (args[0].number - 1), constant};
        }
        if (name == "sqrt") {
            // The whole part of the square root, as the attribute sheet takes mana recovery from intelligence.
            if (args.size() != 1) fail(at, "sqrt takes one value");
            if (args[0].number < 0) return mistake(at, "sqrt takes a value of 0 or more", constant);
            // A double can't hold every int64 exactly, so this is only a first guess, and the two
            // loops correct it down or up. They compare by division because squaring the root
            // could overflow. For 10 the guess is 3: 3 > 10 / 3 is false and 4 <= 10 / 4 is false,
            // so 3 stands.
            int64_t root = static_cast<int64_t>(std::sqrt(static_cast<double>(args[0].number)));
            while (root > 0 && root > args[0].number / root) --root;
            while ((root + 1) <= args[0].number / (root + 1)) ++root;
            return {root, constant};
        }
        if (name == "period") {
            // Periods of one length follow one another from a first start: the start of the one under way now.
            if (args.size() != 2) fail(at, "period takes a first start and a length");
            if (args[1].number <= 0) return mistake(at, "a period's length is more than 0", constant);
            size_t end = 0;
            // The reader is asked for the time with a text of its own, so the position in the
            // formula doesn't move. This also happens when checking, so the reader must be able to
            // answer "$now" then.
            const int64_t now = readToken_("$now", 0, end);
            int64_t since = 0;
            if (__builtin_sub_overflow(now, args[0].number, &since)) return mistake(at, "a period out of range", false);
            // Rounds down, so a time before the first start falls in an earlier period. With
            // period(100, 30), now = 170 gives count 2 and start 160; now = 90 gives count -1 and
            // start 70.
            int64_t count = since / args[1].number - (since % args[1].number < 0 ? 1 : 0);
            int64_t start = 0;
            if (__builtin_mul_overflow(count, args[1].number, &start) ||
                __builtin_add_overflow(start, args[0].number, &start))
                return mistake(at, "a period out of range", false);
            return {start, false};
        }
        Value out = args.front();
        for (const auto& arg : args)
            out.number = name == "min" ? std::min(out.number, arg.number) : std::max(out.number, arg.number);
        out.constant = constant;
        return out;
    }

    std::string_view text_;
    const TokenReader& readToken_;
    bool checking_;
    size_t pos_ = 0;
};

}  // namespace

// The last branch takes whatever is left as ">=", so callers must pass one of the six operators.
bool compareNumbers(std::string_view op, int64_t a, int64_t b) {
    return op == "="    ? a == b
           : op == "!=" ? a != b
           : op == "<"  ? a < b
           : op == "<=" ? a <= b
           : op == ">"  ? a > b
                        : a >= b;
}

int64_t evaluateExpression(std::string_view text, const TokenReader& readToken, bool checking) {
    return Parser(text, readToken, checking).run();
}

}  // namespace standin
