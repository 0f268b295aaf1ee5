#pragma once
// The order in which mixed left-to-right and right-to-left text shows: Hebrew and Arabic read from the right,
// and so do the spaces and signs between two of their words, while digits and Latin words inside them keep
// reading from the left. Player names and chat may hold such text even though every language of the client
// reads from the left.
//
// A paragraph (text up to a line break) takes the direction of its first letter. Each UTF-16 unit gets an
// embedding level: even reads left to right, odd right to left. A line shows its units in visualOrder. This
// is a compact form of the usual bidirectional rules: no explicit embeddings or isolates, and no mirrored
// brackets.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::bidi {

struct Levels {
    std::vector<std::uint8_t> unit;       // one per UTF-16 unit
    std::vector<std::uint8_t> paragraph;  // the level of the paragraph each unit stands in (0 or 1)
};
Levels levels(std::u16string_view text);
// True when any unit of the text reads right to left (most text needs no reordering at all).
bool hasRightToLeft(std::u16string_view text);
// The units [first, end) of one line in the order they show, left to right. Spaces that end the line take
// the paragraph's level.
std::vector<std::size_t> visualOrder(std::u16string_view text, const Levels& levels, std::size_t first,
                                     std::size_t end);

}  // namespace engine::bidi
