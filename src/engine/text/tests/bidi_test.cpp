// Mixed reading directions: the order in which Hebrew, Arabic, Latin and digits show on a line.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"
#include "engine/text/Bidi.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

std::u16string visual(const std::u16string& text) {
    const auto levels = bidi::levels(text);
    std::u16string out;
    for (std::size_t i : bidi::visualOrder(text, levels, 0, text.size())) out += text[i];
    return out;
}

TEST(Bidi, RightToLeftWordsReadFromTheRightAndKeepLatinAndDigitsInside) {
    struct Case {
        std::u16string logical, shown;
    } cases[] = {
        {u"abc, 12", u"abc, 12"},       {u"אבג", u"גבא"},
        {u"ab אב גד", u"ab דג בא"},      // the space between two Hebrew words goes with them
        {u"אב 12 גד", u"דג 12 בא"},      // digits keep their order
        {u"אב abc גד", u"דג abc בא"},    // a Latin word inside a Hebrew paragraph
        {u"abc אב, de", u"abc בא, de"},  // a sign between the directions takes the paragraph's
        {u"ab אב ", u"ab בא "},          // spaces ending the line stay at its end
        {u"مرحبا بك", u"كب ابحرم"},      // Arabic
        {u"אב\u0301ג", u"ג\u0301בא"},    // a mark stays with the letter it sits on, as the shaper gives it
    };
    for (const auto& c : cases) EXPECT_EQ(visual(c.logical), c.shown);
}

TEST(Bidi, EachLineAndParagraphIsOrderedOnItsOwn) {
    const std::u16string text = u"אב גד\nab";
    const auto levels = bidi::levels(text);
    EXPECT_EQ(levels.paragraph[0], 1);
    EXPECT_EQ(levels.paragraph[6], 0);
    // Two lines of the first paragraph, as wrapping cut it: each reads from the right by itself.
    auto line = [&](std::size_t first, std::size_t end) {
        std::u16string out;
        for (std::size_t i : bidi::visualOrder(text, levels, first, end)) out += text[i];
        return out;
    };
    EXPECT_EQ(line(0, 3), u" בא");
    EXPECT_EQ(line(3, 6), u"\nדג");
    EXPECT_EQ(line(6, 8), u"ab");
    EXPECT_FALSE(bidi::hasRightToLeft(u"plain 简体 ไทย"));
}

TEST(Bidi, TextPlacesHebrewWordsRightToLeft) {
    Node* root = Node::create("root");
    root->addComponent<Canvas>();
    Node* n = Node::create("text", root);
    n->setSizeDelta({600, 60});
    auto* t = n->addComponent<Text>();
    t->setFontSize(30);
    t->setText("ab אב גד");  // a0 b1 _2 א3 ב4 _5 ג6 ד7
    const Mesh& m = t->mesh();
    ASSERT_GE(m.vertices.size(), 32u);
    auto left = [&](int unit) { return m.vertices[static_cast<std::size_t>(unit) * 4].position.x; };
    EXPECT_LT(left(0), left(1));
    EXPECT_LT(left(1), left(7));
    EXPECT_LT(left(7), left(6));
    EXPECT_LT(left(6), left(4)) << "the second word stands left of the first";
    EXPECT_LT(left(4), left(3));
}

}  // namespace
