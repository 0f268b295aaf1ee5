#pragma once
// The whole-number arithmetic of the reply files: the inside of "$( ... )", as in
// "$(min(${store}, ${held} + ($now - ${settled}) * ${rate} / 1h))".
//
//   expression := either ('|' either)*          bits set in one or the other
//   either     := comparison ('&' comparison)*  bits set in both
//   comparison := sum [('=' | '!=' | '<' | '<=' | '>' | '>=') sum]    1 when it holds, else 0
//   sum        := product (('+' | '-') product)*
//   product    := unary (('*' | '/' | '%') unary)*                   '/' and '%' round down
//   unary      := '-' unary | primary
//   primary    := NUMBER [s | m | h | d] | '(' expression ')' | TOKEN
//               | min(e, ...) | max(e, ...) | if(condition, then, else) | bit(place) | period(first, length)
//
// bit(N) is the bit of place N in the game's bit sets, counted from 1 (days of a month, boxes): 1, 2, 4, ...
// period(FIRST, LENGTH) is the start of the period under way at $now, of periods of LENGTH that follow one another
// from FIRST (and before it): "period(${created-2d}, 14d) + 14d" is the end of an event that runs again and again.
// A TOKEN is any "$..." token of the reply files ($now, ${NAME}, $form_NAME, $item, ...); the caller reads it.
// Everything is a 64-bit whole number: a quotient by zero or a result out of range is an error, never a crash.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

// What is wrong, and where in the expression's text.
class ExpressionError : public std::runtime_error {
  public:
    ExpressionError(size_t offset, const std::string& what) : std::runtime_error(what), offset(offset) {}
    size_t offset;
};

// Reads the token that starts at `at` (a '$'): sets `end` past it and returns its value.
using TokenReader = std::function<int64_t(std::string_view text, size_t at, size_t& end)>;

// Evaluates `text`. When `checking`, a file is only being read: its values are not known yet, so a quotient by
// zero or an overflow is an error only where the numbers are written out in the file (then it reads 0).
int64_t evaluateExpression(std::string_view text, const TokenReader& readToken, bool checking);

// Whether `a OP b` holds, for OP one of = != < <= > >=.
bool compareNumbers(std::string_view op, int64_t a, int64_t b);

}  // namespace standin
