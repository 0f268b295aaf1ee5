#include <gtest/gtest.h>

#include "Game/Item/widgets/BagSaleUIDialog.h"

namespace {

const SaleKind kArmors{{1, 2, 3, 4}, {"", "", "", ""}, "ARMOR", "", true};
const SaleKind kRelics{{3, 4, 5, 6}, {"", "", "", ""}, "RELIC", "", false};

TEST(SaleRows, CountsAndJoinsIdsPerQualityInStoreOrder) {
    struct Case {
        const SaleKind* kind;
        std::vector<SalePiece> pieces;
        std::array<int, 4> counts;
        std::array<const char*, 4> ids;
    };
    const Case cases[] = {
        // Armor ids each end with a bar; a quality without a row (orange) is left out.
        {&kArmors, {{"a1", 1}, {"b1", 3}, {"a2", 1}, {"o1", 5}, {"a3", 1}}, {3, 0, 1, 0}, {"a1|a2|a3|", "", "b1|", ""}},
        // Relic ids only have bars between them; white and pink relics are not sold here.
        {&kRelics,
         {{"r1", 3}, {"w1", 1}, {"r2", 3}, {"r3", 3}, {"x1", 6}, {"p1", 7}},
         {3, 0, 0, 1},
         {"r1|r2|r3", "", "", "x1"}},
        {&kArmors, {}, {0, 0, 0, 0}, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        auto rows = countSaleRows(*c.kind, c.pieces);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].count, c.counts[k]) << c.kind->item_word << " row " << k;
            EXPECT_EQ(rows[k].ids, c.ids[k]) << c.kind->item_word << " row " << k;
        }
    }
}

}  // namespace
