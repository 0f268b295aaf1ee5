// The story screen headless: a dialogue ended while a text-story line still runs plays nothing further and ends
// once, a line spoken by the main hero takes the main hero's figure, in its skin, from the start, and the skip
// button keeps to the text panel.

#include <gtest/gtest.h>

#include "Game/Hero/HeroProxy.h"
#include "Game/Lobby/tests/LobbyKit.h"
#include "Game/Story/StoryDialogConfig.h"
#include "Game/Story/ui/StoryDialogUIDialog.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/platform/Window.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/ui/UIManager.h"

namespace {

using lobbytest::readText;
using lobbytest::source;

class StoryDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // A text-story line followed by a dialogue line.
        content.text("Assets/GameRes/Dat/cfg/guide/cfg_guide_story_dialog.csv",
                     "dialog_id,next_dialog_id,bg,bgm,skippable,character_spine,character_position,character_name,"
                     "dialog,voice,text_anchor\n"
                     "1,2,{black},,1,,0,,STORY_WAIT_CAMP,,4\n"
                     "2,-1,,,1,{user_main_hero},1,,STORY_WAIT_CAMP,,4\n"
                     "3,-1,{black},,1,,0,,STORY_WAIT_CAMP,,4\n");
        content.text("Assets/GameRes/Dat/cfg/hero/cfg_hero.csv",
                     readText(source("src/Game/Hero/content/tables/cfg/hero/cfg_hero.csv")));
        content.text("Assets/GameRes/Dat/cfg/hero/cfg_hero_skin_unlock.csv",
                     readText(source("src/Game/Skin/content/tables/cfg/hero/cfg_hero_skin_unlock.csv")));
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        ASSERT_NE(window, nullptr);
        uitest::setUp(shotkit::allEnglishTexts());
        Tavrel::UIManager::instance().Initialize(4);
        shotkit::findLayoutsAnywhere();
        lobbytest::addLayout("src/Game/Story/ui/StoryDialogUIDialog.xml", "Story/StoryDialogUIDialog");
    }
    void TearDown() override {
        uitest::frames(30);
        engine::Window::close();
    }

    StoryDialogUIDialog* show(int line) {
        auto* story = StoryDialogUIDialog::getInstance();
        if (story->storyDialogShowEvent.count() == 0) listen(story);
        story->showScreen();
        story->showStoryDialog(GuideStoryDialogConfig::Get(line).get(), true);
        return story;
    }
    void listen(StoryDialogUIDialog* story) {
        story->storyDialogShowEvent.add(
            {&watcher, [this](GuideStoryDialogConfig& shown) { lines.push_back(shown.dialog_id); }});
        story->storyDialogShotEndEvent.add({&watcher, [this](GuideStoryDialogConfig&) { ++ends; }});
    }

    testcontent::Content content;
    engine::Window* window = nullptr;
    engine::Object watcher;
    std::vector<int> lines;
    int ends = 0;
};

// A text-story line with a next line, and one that is the last of its dialogue.
TEST_F(StoryDialog, SkippingDuringATextStoryEndsOnceAndPlaysNoFurtherLine) {
    for (int line : {1, 3}) {
        lines.clear();
        ends = 0;
        auto* story = show(line);
        uitest::frames(10);
        story->endStoryShot(false);
        uitest::frames(60 * 8);
        EXPECT_EQ(lines, std::vector<int>{line}) << "the next line never starts";
        EXPECT_EQ(ends, 1) << line;
        EXPECT_TRUE(story->needsRemoving());
        story->endStoryShot(false);
        uitest::frames(60);
        EXPECT_EQ(ends, 1) << "ending again fires nothing";
        story->hideScreen();
    }
}

TEST_F(StoryDialog, TheMainHerosLineTakesItsFigureFromTheStart) {
    ProtoMessage::MsgHeroInfoResult owned;
    auto* hero = owned.add_hero_infos();
    hero->set_hid("7000000001");
    hero->set_cid(1001);
    HeroProxy::getInstance().SyncHeros(&owned, false);
    HeroProxy::getInstance().main_hid = "7000000001";
    EXPECT_EQ(StoryDialogUIDialog::figureName("{user_main_hero}"), "hero_1001");
    auto* story = show(2);
    uitest::frames(5);
    EXPECT_EQ(lines, std::vector<int>{2});
    EXPECT_EQ(story->dialog()->dialog_id, 2);
    // In a skin of its own the main hero speaks in that skin's figure.
    hero->set_skin_cid(20015);
    HeroProxy::getInstance().SyncHeros(&owned, false);
    EXPECT_EQ(StoryDialogUIDialog::figureName("{user_main_hero}"), "hero_archer");
}

// The story plays over the page it starts on (the lobby after a boss win): the skip button sits on the text
// panel, beside the speaker's name, so that it covers nothing of the page's top bar.
TEST_F(StoryDialog, TheSkipButtonKeepsToTheTextPanel) {
    auto* story = show(2);
    uitest::frames(60);
    engine::Node* root = story->node();
    const auto box = [root](const char* name) {
        engine::Node* node = root->findDeep(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node) return engine::Rect{};
        const engine::Rect r = node->rect();
        const glm::vec2 low = node->toWorld({r.x, r.y}), high = node->toWorld({r.xMax(), r.yMax()});
        return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    const engine::Rect skip = box("Button_skip"), panel = box("Panel_dialog"), name = box("Text_character_name");
    ASSERT_GT(skip.width, 0);
    EXPECT_TRUE(panel.contains({skip.x, skip.y}) && panel.contains({skip.xMax(), skip.yMax()}))
        << "skip at y " << skip.y << " to " << skip.yMax() << ", the panel " << panel.y << " to " << panel.yMax();
    EXPECT_TRUE(skip.x >= name.xMax() || skip.y >= name.yMax() || skip.yMax() <= name.y) << "skip covers the name";
    story->hideScreen();
}

}  // namespace
