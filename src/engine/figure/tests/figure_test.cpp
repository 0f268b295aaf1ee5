/*
 * Checks figure parsing and playback against one small two-bone figure held as JSON in the code.
 * Fixture puts that figure on a node and records completed animation names; the tests then move
 * time by hand with advance() and read the result from the mesh or from that record. The parsing
 * tests need no node and call FigureData::parse directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/figure/FigureGraphic.h"

using namespace engine;

namespace {

// The body region is 20 high and pivots at its bottom edge, so its top rests at y = 20. Both
// animations move only this bone.
constexpr const char* kFigure = R"JSON({
  "size": [100, 200],
  "regions": {"body": [0, 0, 10, 20]},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "region": "body", "pivot": [0.5, 0]}],
  "animations": {
    "stand": {"duration": 1.0, "bones": {"body": {"translate": [[0, 0, 0], [1, 0, 10]]}}},
    "action": {"duration": 0.5, "bones": {"body": {"rotate": [[0, 0], [0.5, 90]]}}}
  }})JSON";

struct Fixture {
    Node* node = Node::create("figure");
    FigureGraphic* figure = node->addComponent<FigureGraphic>();
    std::vector<std::string> completed;
    Fixture() {
        std::string error;
        auto data = FigureData::parse(kFigure, error);
        EXPECT_TRUE(data) << error;
        figure->setFigure(data, Shared<Texture>::make(10, 20));
        // The listener captures this, so a Fixture must stay where it was built; a copy's
        // completions would still land in the first one's list.
        figure->onComplete({node, [this](const std::string& name) { completed.push_back(name); }});
    }
    // Relies on the first vertex lying on the body's top edge; at() throws if the mesh is empty.
    float bodyTop() { return figure->mesh().vertices.at(0).position.y; }
};

}  // namespace

TEST(Figure, PlaysKeyedBonesAndRestsWhenIdle) {
    Fixture f;
    EXPECT_FLOAT_EQ(f.bodyTop(), 20) << "rest pose";
    ASSERT_TRUE(f.figure->setAnimation("stand", true));
    f.figure->advance(0.5f);
    // Halfway between the keys at 0 and 1 second the lift is 5 of 10, so the top is at 20 + 5.
    EXPECT_FLOAT_EQ(f.bodyTop(), 25);
    EXPECT_FALSE(f.figure->setAnimation("fly", true)) << "unknown names are refused";
    EXPECT_EQ(f.figure->currentAnimation(), "stand") << "and the running one goes on";
}

TEST(Figure, CompletionsAtEachLoopEndAndQueuedFollowUps) {
    Fixture f;
    f.figure->setAnimation("action", false);
    f.figure->addAnimation("stand", true);
    f.figure->advance(0.6f);
    EXPECT_EQ(f.completed, (std::vector<std::string>{"action"}));
    EXPECT_EQ(f.figure->currentAnimation(), "stand");
    // Whether or not the 0.1 s left over from the first advance counts, 2.2 s crosses two ends of
    // the one-second loop: one earlier completion plus two.
    f.figure->advance(2.2f);
    EXPECT_EQ(f.completed.size(), 3u) << "a looping animation completes at each pass";
}

TEST(Figure, AListenerMayStartAnotherAnimation) {
    Fixture f;
    f.figure->onComplete({f.node, [&f](const std::string& name) {
                              if (name == "action") f.figure->setAnimation("stand", true);
                          }});
    f.figure->setAnimation("action", false);
    // Crosses the end of "action" at 0.5 s, so the listener replaces the animation while advance()
    // is still running.
    f.figure->advance(0.75f);
    EXPECT_EQ(f.figure->currentAnimation(), "stand");
}

TEST(Figure, BadFilesGiveAReason) {
    std::string error;
    EXPECT_FALSE(FigureData::parse("[]", error));
    // The parent "b" is not defined at all, which is reported like a parent that comes too late.
    EXPECT_FALSE(FigureData::parse(R"({"bones": [{"name": "a", "parent": "b"}]})", error));
    EXPECT_NE(error.find("before its parent"), std::string::npos);
    EXPECT_FALSE(FigureData::parse(R"({"bones": [{"name": "a", "region": "x"}]})", error));
}

// A figure read again is the one read before; any other text, however alike, is read for itself.
TEST(Figure, ATextReadAgainGivesTheFigureReadBefore) {
    std::string error;
    auto first = FigureData::parse(kFigure, error);
    ASSERT_TRUE(first) << error;
    // Compares pointers, so equal contents are not enough. The copied string has another address,
    // which shows that the text decides.
    EXPECT_EQ(FigureData::parse(std::string(kFigure), error), first);
    std::string wider = kFigure;
    // The 10 is the length of the text replaced; if the size in kFigure changes, find() fails and
    // replace() throws.
    wider.replace(wider.find("[100, 200]"), 10, "[300, 200]");
    auto other = FigureData::parse(wider, error);
    ASSERT_TRUE(other) << error;
    EXPECT_NE(other, first);
    EXPECT_FLOAT_EQ(other->size().x, 300);
    EXPECT_FLOAT_EQ(first->size().x, 100);
}
