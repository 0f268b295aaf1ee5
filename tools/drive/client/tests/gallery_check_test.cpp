// The gallery's check on small scenes made in code: a text too long for its box or cut by a mask, raw text keys,
// rows squeezed by their column, an empty list, a dialog left over from an earlier screen, a dialog over no page and
// one opened over the screen after it, texts over texts, texts hidden under what is drawn after them or run across a
// picture's edge, pictures under pictures, a page seen through a backdrop, a mask that dims nothing, a figure or list
// too small for its room (judged by what the figure draws on its free stage, and only where the list is seen), a
// figure drawn past the card it stands on, a body mostly empty, what a person misreads (raw ids, placeholders, words
// run together, letters too small, a name cut though its row has room, a line clipped at its baseline), and a screen
// pictured before it settled (but not one that plays on by itself).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ClientHost.h"
#include "Filled.h"
#include "GalleryCheck.h"
#include "Game/Lobby/LobbyDialogStateManager.h"
#include "Game/Lobby/LobbyGirlDialogConfig.h"
#include "HostKit.h"
#include "Reading.h"
#include "Settling.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/figure/FigureGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScenePopUpManager.h"
#include "framework/ui/UIDialog.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct EarlierUIDialog : Tavrel::UIDialog {};
struct LaterUIDialog : Tavrel::UIDialog {};
struct CoverUIDialog : Tavrel::UIDialog {};
const Tavrel::ScreenClass<EarlierUIDialog> kEarlier{"Test/EarlierUIDialog"};
const Tavrel::ScreenClass<LaterUIDialog> kLater{"Test/LaterUIDialog"};
const Tavrel::ScreenClass<CoverUIDialog> kCover{"Test/CoverUIDialog"};
struct GreetedUIScene : Tavrel::UIScene {};
const Tavrel::ScreenClass<GreetedUIScene> kGreeted{"Test/GreetedUIScene"};

class GalleryCheckTest : public hostkit::HostTest {
  protected:
    void SetUp() override {
        LangBase::setTableReader([](const std::string& table) -> LangBase::Rows {
            if (!table.ends_with("_en")) return {};
            return {{"CANCEL", "Cancel"},
                    {"请选择", "Please choose"},
                    {"ID", "Bahasa Indonesia"},
                    {"VIP", "VIP"},
                    {"DUNGEON_SEARCHING", "Searching for enemies..."}};
        });
        boot("corvala-gallery-check");
        // The screen manager lives on from test to test: an earlier test's dialogs would be drawn over this one's.
        host.handle({{"op", "close-all"}});
    }

    engine::Text* text(const char* name, const std::string& shown, glm::vec2 size) {
        engine::Node* node = engine::Node::create(name, root);
        node->setSizeDelta(size);
        auto* t = node->addComponent<engine::Text>();
        t->setFontSize(28);
        t->setText(shown);
        return t;
    }

    engine::Image* box(const char* name, glm::vec2 at, glm::vec2 size, engine::Color color) {
        engine::Node* node = engine::Node::create(name, root);
        node->setSizeDelta(size);
        node->setAnchoredPosition(at);
        auto* image = node->addComponent<engine::Image>();
        image->setColor(color);
        return image;
    }

    // What the driver's gallery check finds on a shown screen, each as "node: fault".
    std::vector<std::string> screenFaults(const std::string& screen) {
        std::vector<std::string> out;
        for (const auto& f : host.handle({{"op", "gallery-check"}, {"screen", screen}}))
            out.push_back(f.at("node").get<std::string>() + ": " + f.at("fault").get<std::string>());
        return out;
    }

    std::vector<std::string> faults() {
        std::vector<std::string> out;
        for (const auto& finding : drive::checkNodes(root)) out.push_back(finding.node + ": " + finding.fault);
        return out;
    }

    // How a screen at `screen` fills the frame. A fixture of a few parts leaves most of the screen empty: whether
    // its body is is asked only with `body`.
    std::vector<std::string> filled(const engine::Node* screen, bool dialog, bool body = false) {
        std::vector<std::string> out;
        for (const auto& finding : drive::checkFilled(screen, dialog))
            if (body || finding.fault.find("body mostly empty") == std::string::npos)
                out.push_back(finding.node + ": " + finding.fault);
        return out;
    }

    // A node of `size` under `parent` with a box of `color` (none: it draws nothing itself).
    engine::Node* panel(const char* name, engine::Node* parent, glm::vec2 size, std::optional<engine::Color> color) {
        engine::Node* node = engine::Node::create(name, parent);
        node->setSizeDelta(size);
        if (color) node->addComponent<engine::Image>()->setColor(*color);
        return node;
    }

    // A figure drawn from a picture of 10 x 20 pixels as its one region, on `holder`.
    bool drawFigure(engine::Node* holder) {
        std::string error;
        auto data = engine::FigureData::parse(R"({"size": [10, 20], "regions": {"body": [0, 0, 10, 20]},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "region": "body", "pivot": [0.5, 0]}]})",
                                              error);
        if (!data) return false;
        holder->addComponent<engine::FigureGraphic>()->setFigure(
            data, engine::Shared<engine::Texture>::make(10, 20, std::vector<std::uint8_t>(10 * 20 * 4, 255)));
        return true;
    }

    // A list scrolling up and down, masked to its view, low on the screen; returns the node that holds its rows.
    engine::Node* verticalList(const char* name, glm::vec2 size) {
        engine::Node* list = panel(name, root, size, engine::Color{0.1f, 0.1f, 0.15f, 1});
        list->setAnchoredPosition({0, -300});
        list->addComponent<engine::Mask>();
        engine::Node* content = panel("Content", list, size, std::nullopt);
        auto* scroll = list->addComponent<engine::ScrollRect>();
        scroll->setContent(content);
        scroll->setVertical(true);
        scroll->setHorizontal(false);
        return content;
    }
};

bool has(const std::vector<std::string>& faults, const std::string& part) {
    for (const auto& f : faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(GalleryCheckTest, ATextTooLongForItsBoxIsCutOrSpillsAndOneThatFitsIsNot) {
    text("Text_fits", "Lia", {200, 40})->node()->setAnchoredPosition({0, 200});
    text("Text_cut", "The hero has reached the level cap and cannot rise further today", {200, 40});
    auto* spilling = text("Text_spills", "Commander Strike", {60, 40});
    spilling->node()->setAnchoredPosition({0, -200});
    spilling->setHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    auto found = faults();
    EXPECT_TRUE(has(found, "UIRoot/Text_cut: text cut by its box")) << ::testing::PrintToString(found);
    EXPECT_TRUE(has(found, "UIRoot/Text_spills: text spills")) << ::testing::PrintToString(found);
    EXPECT_FALSE(has(found, "Text_fits")) << ::testing::PrintToString(found);
    EXPECT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
}

TEST_F(GalleryCheckTest, ATextCutByAMaskIsNamedButNotARulesCutThatFitsNorARowScrolledPastItsListsEdge) {
    // A name in a plate that masks it, and the same name as a rule cuts it to fit.
    engine::Node* plate = panel("Image_plate", root, {120, 44}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    plate->setAnchoredPosition({0, 300});
    plate->addComponent<engine::Mask>();
    auto* name = text("Text_name", "Commander Strike", {400, 40});
    name->node()->setParent(plate, false);
    engine::Node* fitted = panel("Image_fitted", root, {160, 44}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    fitted->addComponent<engine::Mask>();
    text("Text_fitted", "Comman...", {160, 40})->node()->setParent(fitted, false);
    // A list's row half past the bottom of its view, and a row a little wider than the list that its side cuts
    // into the first letter.
    engine::Node* content = verticalList("Scroll_list", {400, 200});
    text("Text_row", "Sample Player", {300, 40})->node()->setParent(content, false);
    content->findDeep("Text_row", true)->setAnchoredPosition({0, -100});
    auto* wide = text("Text_wide", "Soldiers gain 80 attack.", {400, 40});
    wide->setAlignment(engine::TextAnchor::MiddleLeft);
    wide->node()->setParent(content, false);
    wide->node()->setAnchoredPosition({-2, 40});
    // A row's own plate, masked to itself, half past the top of the view: the list's edge cuts its name, not
    // the plate.
    engine::Node* row = panel("Image_row", content, {300, 44}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    row->setAnchoredPosition({0, 100});
    row->addComponent<engine::Mask>();
    text("Text_plated", "Sample Player", {300, 40})->node()->setParent(row, false);

    auto found = faults();
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "UIRoot/Image_plate/Text_name: text \"Commander Strike\" cut by the mask UIRoot/Image_plate at "
                  "its side",
                  "UIRoot/Scroll_list/Content/Text_wide: text \"Soldiers gain 80 attack.\" cut by the mask "
                  "UIRoot/Scroll_list at its side"}));
}

TEST_F(GalleryCheckTest, TwoTextsWhoseGlyphsOverlapAreNamedButNotTwoSideBySide) {
    text("Text_name", "Lia", {200, 40})->node()->setAnchoredPosition({0, 0});
    text("Text_level", "Lv.20", {200, 40})->node()->setAnchoredPosition({10, 6});
    text("Text_power", "Power 1200", {200, 40})->node()->setAnchoredPosition({0, 200});
    text("Text_rank", "Rank 3", {200, 40})->node()->setAnchoredPosition({0, 244});
    // A shadow drawn under its own words is seen as one text.
    text("Text_shadow", "Commander Surge", {300, 40})->node()->setAnchoredPosition({2, -202});
    text("Text_skill", "Commander Surge", {300, 40})->node()->setAnchoredPosition({0, -200});
    auto found = faults();
    EXPECT_EQ(found, std::vector<std::string>{"UIRoot/Text_level: text \"Lv.20\" lies over the text UIRoot/Text_name "
                                              "\"Lia\""});
}

TEST_F(GalleryCheckTest, ATextHiddenUnderAPictureDrawnAfterItIsNamedButNotUnderAMaskABackdropOrACornerDot) {
    const engine::Color red{0.9f, 0.1f, 0.1f, 1}, white{1, 1, 1, 1};
    // A box drawn behind the text is its background; a full-screen mask and a half-clear dim are meant to cover.
    box("Image_back", {0, 300}, {400, 120}, red);
    text("Text_shown", "Favor", {300, 40})->node()->setAnchoredPosition({0, 300});
    box("Image_mask", {0, 0}, {720, 1280}, engine::Color{0, 0, 0, 0.5f});
    text("Text_under", "Favor", {300, 40})->node()->setAnchoredPosition({0, -100});
    // A dot over a corner of a word leaves it to be read.
    text("Text_dotted", "Commander", {300, 40})->node()->setAnchoredPosition({0, -300});
    box("Image_dot", {8, -288}, {20, 20}, red);
    // A disabled button's grey lies over its label, which still reads.
    text("Text_awaken", "Awaken", {300, 40})->node()->setAnchoredPosition({0, -450});
    box("Image_grey", {0, -450}, {320, 50}, engine::Color{0.3f, 0.3f, 0.3f, 0.56f});
    EXPECT_TRUE(faults().empty()) << ::testing::PrintToString(faults());

    // A page wholly under another's backdrop is not seen at all: nothing of it looks covered.
    text("Text_other_page", "Servers", {300, 40})->node()->setAnchoredPosition({0, 100});
    box("Image_page", {0, 100}, {400, 100}, red);
    EXPECT_TRUE(faults().empty()) << ::testing::PrintToString(faults());

    // An opaque heart over the start of the word hides half of it.
    box("Image_heart", {-130, -100}, {40, 60}, white);
    auto found = faults();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_TRUE(found[0].starts_with("UIRoot/Text_under: text \"Favor\" hidden under UIRoot/Image_heart: "))
        << found[0];
}

TEST_F(GalleryCheckTest, ATextAcrossTheEdgeOfAPictureUnderItIsNamedButNotALabelOnItsButtonOrAnOutlinedCount) {
    const engine::Color pink{1, 0.5f, 0.7f, 1}, blue{0.2f, 0.3f, 0.9f, 1};
    // A label wholly on its button, and a count drawn with an outline over its icon's corner.
    box("Image_button", {0, 300}, {320, 60}, blue);
    text("Text_label", "Claim", {300, 40})->node()->setAnchoredPosition({0, 300});
    box("Image_icon", {0, 100}, {100, 100}, blue);
    auto* count = text("Text_count", "4800", {120, 40});
    count->node()->setAnchoredPosition({-20, 60});
    count->setOutline(engine::Color::black(), 2);
    EXPECT_TRUE(faults().empty()) << ::testing::PrintToString(faults());

    // A line whose foot runs into the top of the frame below it, with only a little of its ink on it.
    box("Image_land", {0, -412}, {320, 200}, blue);
    engine::Node* episode = text("Text_episode", "Episode 2", {300, 40})->node();
    episode->setAnchoredPosition({0, -300});
    auto foot = faults();
    ASSERT_EQ(foot.size(), 1u) << ::testing::PrintToString(foot);
    EXPECT_TRUE(
        foot[0].starts_with("UIRoot/Text_episode: text \"Episode 2\" lies across the edge of UIRoot/Image_land"))
        << foot[0];
    episode->setActive(false);

    // The favour's name laid over the right half of its heart.
    box("Image_heart", {-150, -100}, {60, 60}, pink);
    text("Text_status", "Close friends", {300, 40})->node()->setAnchoredPosition({0, -100});
    auto found = faults();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_TRUE(
        found[0].starts_with("UIRoot/Text_status: text \"Close friends\" lies across the edge of UIRoot/Image_heart"))
        << found[0];
}

TEST_F(GalleryCheckTest, ARuleStruckThroughACaptionIsNamedButNotOneThatPartsTheRowsBesideIt) {
    const engine::Color line{0.6f, 0.6f, 0.7f, 1};
    // A rule under a heading, clear of its glyphs, as a divider between two lists.
    box("Image_rule_under", {0, 160}, {640, 3}, line);
    text("Text_fighting", "Fighting order", {320, 40})->node()->setAnchoredPosition({0, 200});
    EXPECT_TRUE(faults().empty()) << ::testing::PrintToString(faults());

    // The rule and the reserves' caption centred on one place: the line strikes through the word.
    box("Image_rule", {0, 0}, {640, 3}, line);
    text("Text_bench", "Reserves", {320, 40})->node()->setAnchoredPosition({0, 0});
    auto found = faults();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_TRUE(found[0].starts_with("UIRoot/Text_bench: text \"Reserves\" lies across the edge of UIRoot/Image_rule"))
        << found[0];
}

TEST_F(GalleryCheckTest, APictureMoreThanHalfUnderAnotherItemIsNamedButNotUnderItsOwnBadgeOrFrame) {
    auto picture = [&](const char* name, engine::Node* parent, glm::vec2 at, glm::vec2 size, engine::Color color) {
        engine::Node* node = engine::Node::create(name, parent);
        node->setSizeDelta(size);
        node->setAnchoredPosition(at);
        auto* image = node->addComponent<engine::Image>();
        image->setSprite(engine::Sprite::whole(
            engine::Shared<engine::Texture>::make(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255))));
        image->setColor(color);
        return node;
    };
    auto item = [&](const char* name, glm::vec2 at) {
        engine::Node* node = engine::Node::create(name, root);
        node->setSizeDelta({120, 120});
        node->setAnchoredPosition(at);
        return node;
    };
    // The hero's own badge covers most of it; a frame of another node lies over its edge only.
    engine::Node* hero = item("Item_hero", {0, 200});
    picture("Image_hero", hero, {0, 0}, {100, 100}, {0.9f, 0.2f, 0.2f, 1});
    picture("Image_badge", hero, {-20, 0}, {60, 100}, {0.9f, 0.9f, 0.2f, 1});
    picture("Image_frame", root, {0, 250}, {140, 30}, {0.2f, 0.9f, 0.2f, 1});
    EXPECT_TRUE(faults().empty()) << ::testing::PrintToString(faults());

    // Another item laid over six tenths of it.
    picture("Image_other", item("Item_other", {40, 200}), {0, 0}, {100, 100}, {0.2f, 0.2f, 0.9f, 1});
    auto found = faults();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_TRUE(found[0].starts_with("UIRoot/Item_hero/Image_hero: picture hidden under UIRoot/Item_other/Image_other"))
        << found[0];
}

TEST_F(GalleryCheckTest, RawTextKeysAreFoundByTheirShapeOrByTheTextTables) {
    struct Case {
        const char* shown;
        bool key;
    };
    for (auto [shown, key] :
         {Case{"HERO_LEVEL_MAX", true}, Case{"MONEY_NOT_ENOUTH__GO_SHOP", true}, Case{"CANCEL", true},
          Case{"请选择", true}, Case{"  HERO_LEVEL_MAX\n", true}, Case{"Cancel", false}, Case{"ID", false},
          Case{"VIP", false}, Case{"HP +250", false}, Case{"Lv.20 Warlord Blade +8", false}, Case{"", false}})
        EXPECT_EQ(drive::looksLikeTextKey(shown), key) << shown;
    text("Text_title", "RELIC_ADD_CAPACITY", {400, 40});
    EXPECT_EQ(faults(), std::vector<std::string>{"UIRoot/Text_title: shows the text key \"RELIC_ADD_CAPACITY\""});
}

TEST_F(GalleryCheckTest, AnEmptyListOrGridIsFoundButNotASmallRowOfOptionalItems) {
    engine::Node* grid = engine::Node::create("Layout_rewards", root);
    grid->setSizeDelta({400, 200});
    grid->addComponent<engine::GridLayoutGroup>();
    engine::Node* stars = engine::Node::create("Layout_star", root);
    stars->setSizeDelta({150, 30});
    stars->addComponent<engine::HorizontalLayoutGroup>();
    EXPECT_EQ(faults(), std::vector<std::string>{"UIRoot/Layout_rewards: grid is empty"});

    engine::Node* item = engine::Node::create("Item", grid);
    item->setSizeDelta({100, 100});
    item->addComponent<engine::Image>();
    EXPECT_TRUE(faults().empty()) << ::testing::PrintToString(faults());
    item->setActive(false);
    EXPECT_EQ(faults(), std::vector<std::string>{"UIRoot/Layout_rewards: grid is empty"}) << "only hidden items";
}

TEST(GalleryReading, RawIdsUnfilledPlaceholdersAndWordsRunTogetherAreFoundInTheShownWords) {
    struct Case {
        const char* shown;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"Buy corvala.gold.300 now", {"shows the raw id \"corvala.gold.300\""}},
        {"(hero_scroll_1)", {"shows the raw id \"hero_scroll_1\""}},
        {"Reward: {0}", {"shows the unfilled placeholder \"{0}\" in \"Reward: {0}\""}},
        {"Lv.{lv} needed", {"shows the unfilled placeholder \"{lv}\" in \"Lv.{lv} needed\""}},
        {"Lv.41Ysolde", {"words run together: \"Lv.41Ysolde\""}},
        {"(Zone: 3)Emberfall", {"words run together: \"3)Emberfall\""}},
        {"Champion(Sample World)", {"words run together: \"Champion(Sample\""}},
        {"<color=#FFAA00>Lv.40</color>Tamsyn", {"words run together: \"Lv.40Tamsyn\""}},
        {"Log in on 1 days", {"a count of one before a plural: \"1 days\""}},
        {"Hold off attacks on your cities 1 times", {"a count of one before a plural: \"1 times\""}},
        {"Your defence holds", {"spelled apart from the game's other texts: \"defence\""}},
        {"Favourite harbour", {"spelled apart from the game's other texts: \"Favourite\""}},
        // What reads right: spaced, a version, an abbreviation, a count, a plural mark, markup, a unit.
        {"Lv.41 Ysolde", {}},
        {"(Zone: 3) Emberfall", {}},
        {"Champion (Sample World)", {}},
        {"Version 1.4.2", {}},
        {"e.g. a hero", {}},
        {"HP+250 x10, 3rd", {}},
        {"Pick 2 item(s)", {}},
        {"Ends in 4d <color=#00FF00>23</color>h", {}},
        {"Points: 1168 -> 1200", {}},
        {"[1]. Lia strikes Grub", {}},
        {"Defeat 1 boss for 1 bonus, 11 times, 2.1 days, x1 gems", {}},
        {"Armor, favor, defense, center", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(drive::misreadings(c.shown), c.found) << c.shown;
}

TEST_F(GalleryCheckTest, LettersTooSmallToReadAndANameCutShortWhereItsRowHasRoomAreNamed) {
    engine::Node* row = panel("Image_row", root, {640, 60}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    row->setAnchoredPosition({0, 300});
    auto* name = text("Text_name", "Stamina ...", {160, 40});
    name->node()->setParent(row, false);
    auto* bracket = text("Text_guild", "Dawnguard", {200, 20});
    bracket->node()->setAnchoredPosition({0, -300});
    auto* sign = text("Text_more", "+", {40, 20});
    sign->node()->setAnchoredPosition({0, -400});
    sign->setFontSize(8);
    auto* searching = text("Text_search", "Searching for enemies...", {600, 40});
    searching->node()->setAnchoredPosition({0, 100});
    auto reading = [&] {
        std::vector<std::string> out;
        for (const std::string& f : faults())
            if (f.find("too small to read") != std::string::npos || f.find("cut by its box") != std::string::npos)
                out.push_back(f);
        return out;
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"a name cut short in a wide row, a label at 28",
         [] {},
         {"UIRoot/Image_row/Text_name: text cut by its box: \"Stamina ...\" though its row has"}},
        {"the same name between icons that leave it no more room",
         [&] {
             for (float x : {-100.f, 100.f}) {
                 engine::Node* icon = panel("Image_icon", row, {40, 40}, engine::Color{0.8f, 0.5f, 0.2f, 1});
                 icon->setAnchoredPosition({x, 0});
             }
         },
         {}},
        {"a label shrunk to 8, as a bracket's box shrinks it",
         [&] { bracket->setFontSize(8); },
         {"UIRoot/Text_guild: text too small to read: its letters stand"}},
        {"a label at 14", [&] { bracket->setFontSize(14); }, {}},
    };
    for (const Case& c : cases) {
        c.set();
        const std::vector<std::string> found = reading();
        ASSERT_EQ(found.size(), c.found.size()) << c.what << ": " << ::testing::PrintToString(found);
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_TRUE(found[i].starts_with(c.found[i])) << c.what << ": " << found[i];
    }
}

TEST_F(GalleryCheckTest, ALastLineClippedAtItsBaselineIsNamedButNotARowScrolledPastTheListsEdge) {
    // A list at rest whose view's bottom edge runs along the foot of its last line: as the edge moves up the line,
    // there is a place where the letters keep their feet and only the tails of "p" are cut.
    engine::Node* content = verticalList("Scroll_rates", {600, 200});
    auto* line = text("Text_desc", "Purple heroes, 7.812% in all", {560, 40});
    line->node()->setParent(content, false);
    auto named = [&] {
        return has(faults(),
                   "UIRoot/Scroll_rates/Content/Text_desc: text \"Purple heroes, 7.812% in all\" clipped at "
                   "its baseline by the mask UIRoot/Scroll_rates");
    };
    std::vector<int> clipped;
    for (int y = -80; y >= -100; --y) {
        line->node()->setAnchoredPosition({0, static_cast<float>(y)});
        if (named()) clipped.push_back(y);
    }
    EXPECT_FALSE(clipped.empty());
    EXPECT_LT(clipped.size(), 10u) << "only while the edge runs under the letters' feet, as deep as their tails";
    line->node()->setAnchoredPosition({0, -80});
    EXPECT_FALSE(named()) << "whole";
    line->node()->setAnchoredPosition({0, -100});
    EXPECT_FALSE(named()) << "cut through its letters: a row seen to go on past the edge";
    // The same line on its row's plate, which the edge cuts too: the row goes on.
    if (!clipped.empty()) {
        engine::Node* plate = panel("Image_row", content, {580, 60}, engine::Color{0.3f, 0.3f, 0.4f, 1});
        plate->setAsFirstSibling();
        plate->setAnchoredPosition({0, static_cast<float>(clipped.front())});
        line->node()->setAnchoredPosition({0, static_cast<float>(clipped.front())});
        EXPECT_FALSE(named()) << ::testing::PrintToString(faults());
    }
}

TEST_F(GalleryCheckTest, RowsSqueezedByAColumnTooShortForThemAreNamedButNotRowsInAColumnThatHoldsThem) {
    // Five rows of 72 units in a column of 200, and two in one of 200; the rows may shrink, as a layout's are.
    auto column = [&](const char* name, glm::vec2 at, int rows) {
        engine::Node* c = panel(name, root, {400, 200}, std::nullopt);
        c->setAnchoredPosition(at);
        auto* group = c->addComponent<engine::VerticalLayoutGroup>();
        group->setControlChildSize(true, true);
        group->setForceExpand(true, false);
        for (int i = 0; i < rows; ++i) {
            engine::Node* row =
                panel(("Row_" + std::to_string(i)).c_str(), c, {400, 72}, engine::Color{0.2f, 0.2f, 0.3f, 1});
            auto* element = row->addComponent<engine::LayoutElement>();
            element->setPreferred(1, 72);
            element->setMin(1, 0);
        }
        engine::layout::rebuildImmediate(c);
    };
    column("Layout_short", {0, 200}, 5);
    column("Layout_roomy", {0, -200}, 2);
    EXPECT_EQ(faults(), (std::vector<std::string>{
                            "UIRoot/Layout_short/Row_0: squeezed by its column to 40 of the 72 units it asks for",
                            "UIRoot/Layout_short/Row_1: squeezed by its column to 40 of the 72 units it asks for",
                            "UIRoot/Layout_short/Row_2: squeezed by its column to 40 of the 72 units it asks for",
                            "UIRoot/Layout_short/Row_3: squeezed by its column to 40 of the 72 units it asks for",
                            "UIRoot/Layout_short/Row_4: squeezed by its column to 40 of the 72 units it asks for"}));
}

TEST_F(GalleryCheckTest, ADialogLeftOverFromAnEarlierScreenAndADialogOverNoPageAreNamed) {
    uitest::addTemplate("Test/EarlierUIDialog", {{"Text_title", "Earlier"}});
    uitest::addTemplate("Test/LaterUIDialog", {{"Text_title", "Later"}});
    host.handle({{"op", "open"}, {"screen", "EarlierUIDialog"}});
    host.handle({{"op", "settle"}, {"max", 1.0}});
    host.handle({{"op", "open"}, {"screen", "LaterUIDialog"}});
    host.handle({{"op", "settle"}, {"max", 1.0}});
    json found = host.handle({{"op", "gallery-check"}, {"screen", "LaterUIDialog"}});
    std::vector<std::string> faults;
    for (const auto& f : found)
        faults.push_back(f.at("node").get<std::string>() + ": " + f.at("fault").get<std::string>());
    EXPECT_TRUE(has(faults, "EarlierUIDialog(Clone): left over from an earlier screen"))
        << ::testing::PrintToString(faults);
    EXPECT_TRUE(has(faults, "LaterUIDialog(Clone): dialog shown over black")) << ::testing::PrintToString(faults);
    EXPECT_FALSE(has(faults, "Text_title")) << ::testing::PrintToString(faults);

    json unshown = host.handle({{"op", "gallery-check"}, {"screen", "NoSuchUIDialog"}});
    ASSERT_FALSE(unshown.empty());
    EXPECT_EQ(unshown.front().at("fault"), "is not shown");
}

TEST_F(GalleryCheckTest, ADialogOpenedOverTheScreenAfterItIsNamedButNotOneBelowIt) {
    uitest::addTemplate("Test/EarlierUIDialog", {{"Text_title", "Under"}});
    uitest::addTemplate("Test/LaterUIDialog", {{"Text_title", "Screen"}});
    uitest::addTemplate("Test/CoverUIDialog", {{"Text_title", "Cover"}});
    auto check = [&] { return screenFaults("LaterUIDialog"); };
    // The screen opens; a dialog the screen's own start opens afterwards lands above it.
    host.handle({{"op", "open"}, {"screen", "LaterUIDialog"}});
    host.handle({{"op", "settle"}, {"max", 1.0}});
    EXPECT_FALSE(has(check(), "opened over the screen")) << ::testing::PrintToString(check());
    Tavrel::PopUpManager::instance().AddPopUp<CoverUIDialog>();
    host.handle({{"op", "settle"}, {"max", 1.0}});
    std::vector<std::string> covered = check();
    EXPECT_TRUE(has(covered, "CoverUIDialog(Clone): opened over the screen")) << ::testing::PrintToString(covered);
    EXPECT_FALSE(has(covered, "LaterUIDialog(Clone): opened over")) << ::testing::PrintToString(covered);

    // Closed again, and a dialog under the screen (as a sample opens the dialog its screen shows over): not named.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    host.handle({{"op", "settle"}, {"max", 1.0}});
    host.handle({{"op", "open"}, {"screen", "EarlierUIDialog"}});
    Tavrel::PopUpManager::instance().AddPopUp<LaterUIDialog>();
    host.handle({{"op", "settle"}, {"max", 1.0}});
    EXPECT_FALSE(has(check(), "opened over the screen")) << ::testing::PrintToString(check());
}

// A greeting waits for its page; closing the screens drops it, so the page pictured next opens without it.
TEST_F(GalleryCheckTest, AGreetingWaitingForItsPageIsDroppedWhenTheScreensClose) {
    uitest::addTemplate("Test/GreetedUIScene", {{"Text_title", "Page"}});
    uitest::addTemplate("Test/CoverUIDialog", {{"Text_title", "Welcome"}});
    auto greetingShown = [] {
        auto* greeting = Tavrel::UIManager::instance().peekUI("CoverUIDialog");
        return greeting && Tavrel::PopUpManager::instance().IsShow(dynamic_cast<Tavrel::UIDialog*>(greeting));
    };
    auto greet = [] { Tavrel::ScenePopUpManager::Create<CoverUIDialog>({}, 1).Limit<GreetedUIScene>().Show(); };
    greet();
    host.handle({{"op", "settle"}, {"max", 1.0}});
    EXPECT_FALSE(greetingShown()) << "no page: the greeting waits";
    host.handle({{"op", "open"}, {"screen", "GreetedUIScene"}});
    host.handle({{"op", "settle"}, {"max", 1.0}});
    EXPECT_TRUE(greetingShown()) << "its page came: so does the greeting";

    host.handle({{"op", "close-all"}});
    greet();
    host.handle({{"op", "close-all"}});
    host.handle({{"op", "open"}, {"screen", "GreetedUIScene"}});
    host.handle({{"op", "settle"}, {"max", 1.0}});
    EXPECT_FALSE(greetingShown());
}

// What a sample changed for its screen is put back when the screens close, the latest change first.
TEST_F(GalleryCheckTest, WhatASampleChangedIsUndoneWhenTheScreensClose) {
    int age = 30;
    std::vector<std::string> undone;
    Tavrel::gallery::restoreOnClose(age);
    age = 2;
    Tavrel::gallery::undoOnClose([&] { undone.push_back("first"); });
    Tavrel::gallery::undoOnClose([&] { undone.push_back("second"); });
    host.handle({{"op", "settle"}, {"max", 0.5}});
    EXPECT_EQ(age, 2) << "kept while its screen shows";
    host.handle({{"op", "close-all"}});
    EXPECT_EQ(age, 30);
    EXPECT_EQ(undone, (std::vector<std::string>{"second", "first"}));
    age = 5;
    host.handle({{"op", "close-all"}});
    EXPECT_EQ(age, 5) << "undone once";
}

// What a screen's showing moves on of the client's own is as the first sample found it when each sample opens: the
// random source (the next draw), the lobby hero's conversation, which each showing of the lobby moves to the next
// one, and the marks the client holds, a red dot among them, which no sample puts back itself.
TEST_F(GalleryCheckTest, EachSampleOpensOnTheRandomSourceTheLobbyTalkAndTheMarksTheFirstFound) {
    struct Found {
        std::uint64_t draw;
        LobbyGirlDialogConfig* talk;
        bool seenDot, sampleDot;
        bool operator==(const Found&) const = default;
    };
    static LobbyGirlDialogConfig rows[2];
    static std::vector<Found> found;
    found.clear();
    auto& talk = LobbyDialogStateManager::Instance();
    talk.restoreChoice({&rows[0], nullptr});
    Tavrel::RedDotManager::instance().postEvent("GallerySeenDot", true);
    Tavrel::gallery::addSample("GreetedUIScene@draws", [] {
        auto& talk = LobbyDialogStateManager::Instance();
        auto& dots = Tavrel::RedDotManager::instance();
        found.push_back({engine::Random::global().next(), talk.current(), dots.isShown("GallerySeenDot"),
                         dots.isShown("GallerySampleDot")});
        // The screen draws on, the lobby under it offers the other conversation, the screen takes off a dot the
        // player has and its data lights another.
        engine::Random::global().next();
        talk.restoreChoice({&rows[1], &rows[0]});
        dots.postEvent("GallerySeenDot", false);
        dots.postEvent("GallerySampleDot", true);
    });
    for (int i = 0; i < 3; ++i) {
        host.handle({{"op", "open"}, {"screen", "GreetedUIScene@draws"}, {"sample", true}});
        host.handle({{"op", "close-all"}});
    }
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[1], found[0]);
    EXPECT_EQ(found[2], found[0]);
    EXPECT_EQ(found[0].talk, &rows[0]);
    EXPECT_TRUE(found[0].seenDot);
    EXPECT_FALSE(found[0].sampleDot);
}

// Each sample is pictured at one game time after its opening, and the game's second ticks at the same times after
// it, however long the screens before it ran: a count-down or a clock the screen shows reads the same at its
// picture in a whole run as in a run of that screen alone.
namespace ticks {
std::vector<double> at;
double openedAt = 0;
void tick() { at.push_back(engine::Clock::instance().unscaledTime() - openedAt); }
}  // namespace ticks

TEST_F(GalleryCheckTest, EachSampleIsPicturedAndTicksAtTheSameMomentsAfterItsOpening) {
    uitest::addTemplate("Test/GreetedUIScene", {{"Text_title", "Page"}});
    Tavrel::gallery::addSample("GreetedUIScene@ticks",
                               [] { Tavrel::Scheduler::getInstance().RegisterSecond(&ticks::tick); });
    struct Seen {
        double since = 0, picture = 0;
        std::vector<double> ticks;
    };
    std::vector<Seen> seen;
    // Each round opens after a different stretch of frames, as after other screens.
    for (double before : {0.05, 0.4, 0.75}) {
        host.handle({{"op", "advance"}, {"seconds", before}});
        ticks::at.clear();
        host.handle({{"op", "open"}, {"screen", "GreetedUIScene@ticks"}, {"sample", true}});
        ticks::openedAt = engine::Clock::instance().unscaledTime();
        host.handle({{"op", "settle"}, {"max", 1.0}});
        const double since = host.handle({{"op", "advance-from-opening"}, {"seconds", 2.5}}).get<double>();
        seen.push_back({since, engine::Clock::instance().unscaledTime() - ticks::openedAt, ticks::at});
        Tavrel::Scheduler::getInstance().UnregisterSecond(&ticks::tick);
        host.handle({{"op", "close-all"}});
    }
    for (const Seen& round : seen) {
        EXPECT_LT(round.since, 2.5);
        EXPECT_NEAR(round.picture, seen[0].picture, 1e-9);
        EXPECT_GE(round.picture, 2.5 - 1e-6);
        EXPECT_EQ(round.ticks.size(), 3u) << ::testing::PrintToString(round.ticks);
        ASSERT_EQ(round.ticks.size(), seen[0].ticks.size());
        for (size_t i = 0; i < round.ticks.size(); ++i) EXPECT_NEAR(round.ticks[i], seen[0].ticks[i], 1e-6);
    }
}

TEST_F(GalleryCheckTest, ADialogOverBlackIsNamedButNotOneOverAPage) {
    engine::Node* dialog = panel("Dialog", root, {500, 600}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    text("Text_title", "Inheritance", {300, 40})->node()->setParent(dialog, false);
    auto found = filled(dialog, true);
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_TRUE(found[0].starts_with("UIRoot/Dialog: dialog shown over black: no page under it")) << found[0];

    // A dialog as big as the screen leaves no black to be seen; over a page, there is none, and an opaque mask
    // laid over the page for the dialog hides it on purpose.
    dialog->setSizeDelta({720, 1280});
    EXPECT_TRUE(filled(dialog, true).empty()) << ::testing::PrintToString(filled(dialog, true));
    dialog->setSizeDelta({500, 600});
    engine::Node* mask = panel("Mask", root, {720, 1280}, engine::Color{0, 0, 0, 1});
    mask->setAsFirstSibling();
    engine::Node* page = panel("Page", root, {720, 1280}, engine::Color{0.3f, 0.25f, 0.4f, 1});
    page->setAsFirstSibling();
    page->addComponent<Tavrel::UIScene>();
    EXPECT_TRUE(filled(dialog, true).empty()) << ::testing::PrintToString(filled(dialog, true));
    mask->setActive(false);
    EXPECT_TRUE(filled(dialog, true).empty()) << ::testing::PrintToString(filled(dialog, true));
}

TEST_F(GalleryCheckTest, APageSeenThroughABackdropMeantToCoverItIsNamedButNotThroughADim) {
    // The page: its title and a row of stage marks, which a backdrop of 95% lets through, faint.
    engine::Node* page = panel("Page", root, {720, 1280}, engine::Color{0.1f, 0.1f, 0.15f, 1});
    for (int i = 0; i < 6; ++i) {
        engine::Node* mark = panel("Image_stage", page, {90, 90}, engine::Color{1, 1, 1, 1});
        mark->setAnchoredPosition({-300.f + 120.f * static_cast<float>(i), 200});
    }
    engine::Node* dialog = panel("Dialog", root, {720, 1280}, std::nullopt);
    engine::Node* backdrop = panel("Image_backdrop", dialog, {720, 1280}, engine::Color{0.12f, 0.1f, 0.18f, 0.95f});
    text("Text_title", "Trial lineup", {300, 40})->node()->setParent(dialog, false);
    auto found = filled(dialog, true);
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_TRUE(found[0].starts_with("UIRoot/Dialog/Image_backdrop: the page under shows through")) << found[0];

    // Wholly opaque, it covers the page; as a dim, it is meant to let it be seen.
    backdrop->getComponent<engine::Image>()->setAlpha(1);
    EXPECT_TRUE(filled(dialog, true).empty()) << ::testing::PrintToString(filled(dialog, true));
    backdrop->getComponent<engine::Image>()->setAlpha(0.6f);
    EXPECT_TRUE(filled(dialog, true).empty()) << ::testing::PrintToString(filled(dialog, true));
    (void)page;
}

TEST_F(GalleryCheckTest, ABodyMostlyEmptyIsNamedButNotOneItsPartsOrAListFill) {
    // A shop dialog: three goods at the top of its card, nothing down to its button.
    engine::Node* card = panel("Image_card", root, {600, 900}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    auto part = [&](const char* name, float y, float height) {
        engine::Node* node = panel(name, card, {540, height}, engine::Color{0.4f, 0.3f, 0.5f, 1});
        node->setAnchoredPosition({0, y});
        return node;
    };
    part("Image_title", 400, 60);
    part("Image_goods", 250, 160);
    part("Button_move_on", -380, 80);
    EXPECT_TRUE(has(filled(root, true, true), "UIRoot: dialog body mostly empty: 5"))
        << ::testing::PrintToString(filled(root, true, true));
    // A tall framed panel behind the goods is what they lie on, not what fills the card.
    engine::Node* inner = part("Image_inner", 0, 700);
    inner->setAsFirstSibling();
    EXPECT_TRUE(has(filled(root, true, true), "dialog body mostly empty")) << "the panel fills nothing";
    // A list's view over the empty part: an empty list is named as such, and a list fills it as far as its rows go.
    engine::Node* content = verticalList("Scroll_goods", {540, 400});
    content->parent()->setParent(card, false);
    content->parent()->setAnchoredPosition({0, -50});
    EXPECT_FALSE(has(filled(root, true, true), "dialog body mostly empty"))
        << ::testing::PrintToString(filled(root, true, true));
    auto row = [&](int i) {
        panel("Image_row", content, {540, 80}, engine::Color{0.3f, 0.3f, 0.4f, 1})
            ->setAnchoredPosition({0, 150.f - 85.f * static_cast<float>(i)});
    };
    row(0);
    row(1);
    EXPECT_TRUE(has(filled(root, true, true), "UIRoot: dialog body mostly empty: 35"))
        << "two rows at the top of a tall view: " << ::testing::PrintToString(filled(root, true, true));
    for (int i = 2; i < 5; ++i) row(i);
    EXPECT_FALSE(has(filled(root, true, true), "dialog body mostly empty"))
        << "rows down to the view's end: " << ::testing::PrintToString(filled(root, true, true));
    content->parent()->setActive(false);
    // Parts spaced down the card fill it.
    part("Image_goods_2", 0, 200);
    part("Image_goods_3", -200, 120);
    EXPECT_FALSE(has(filled(root, true, true), "dialog body mostly empty"))
        << ::testing::PrintToString(filled(root, true, true));

    // A page: a title at the top and nothing below it but the frame's bars.
    card->setActive(false);
    panel("Image_heading", root, {700, 120}, engine::Color{0.2f, 0.2f, 0.3f, 1})->setAnchoredPosition({0, 560});
    EXPECT_TRUE(has(filled(root, false, true), "UIRoot: page body mostly empty: 8"))
        << ::testing::PrintToString(filled(root, false, true));
}

TEST_F(GalleryCheckTest, ADialogWhoseMaskDarkensNothingIsNamedButNotOneDimmedOrWithABackdropOfItsOwn) {
    uitest::addTemplate("Test/CoverUIDialog", {{"Text_title", "Version"}});
    auto check = [&] { return screenFaults("CoverUIDialog"); };
    auto open = [&](float alpha) {
        Tavrel::PopUpManager::instance().RemoveAllPopUp();
        Tavrel::PopUpManager::instance().AddPopUp<CoverUIDialog>({.mask_alpha = alpha});
        host.handle({{"op", "settle"}, {"max", 1.0}});
    };
    open(0);
    EXPECT_TRUE(has(check(),
                    "CoverUIDialog(Clone): dialog over a page that is not dimmed: its mask holds the page "
                    "but darkens it by 0%"))
        << ::testing::PrintToString(check());
    open(0.5f);
    EXPECT_FALSE(has(check(), "not dimmed")) << ::testing::PrintToString(check());
    // Undimmed, but with a backdrop of its own over the page.
    open(0);
    auto* dialog = Tavrel::UIManager::instance().peekUI("CoverUIDialog");
    ASSERT_TRUE(dialog);
    engine::Node* backdrop = panel("Image_backdrop", dialog->node(), {720, 1280}, engine::Color{0, 0, 0, 0.6f});
    backdrop->setAsFirstSibling();
    host.handle({{"op", "settle"}, {"max", 1.0}});
    EXPECT_FALSE(has(check(), "not dimmed")) << ::testing::PrintToString(check());
    backdrop->destroy();
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

TEST_F(GalleryCheckTest, AFigureOrAListTooSmallForItsRoomIsNamedButNotOneThatFillsIt) {
    // A boss on a large stage.
    engine::Node* stage = panel("SceneObject_stage", root, {600, 500}, std::nullopt);
    stage->setAnchoredPosition({0, 300});
    engine::Node* holder = panel("Figure", stage, {160, 200}, std::nullopt);
    ASSERT_TRUE(drawFigure(holder));
    // A tall list of tasks with one row.
    engine::Node* content = verticalList("ScrollRect_tasks", {600, 500});
    auto row = [&](float y) {
        panel("Row", content, {580, 110}, engine::Color{0.3f, 0.3f, 0.4f, 1})->setAnchoredPosition({0, y});
    };
    row(190);
    auto found = filled(root, false);
    ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
    EXPECT_TRUE(
        found[0].starts_with("UIRoot/SceneObject_stage/Figure: figure fills less than a third of its stage: "
                             "9 x 20 units on a free 720 x 690"))
        << found[0];
    EXPECT_TRUE(found[1].starts_with("UIRoot/ScrollRect_tasks: list fills less than a third of its view: 1 row"))
        << found[1];

    // Drawn to its stage, and the list holding the day's tasks: both fill their room.
    holder->setLocalScale(20);
    row(70);
    EXPECT_TRUE(filled(root, false).empty()) << ::testing::PrintToString(filled(root, false));

    // A tall list with one row that lies wholly under the other tab's panel, drawn after it over the same place,
    // is not seen: nothing of it is named.
    engine::Node* hidden = verticalList("ScrollRect_servers", {600, 500});
    panel("Row", hidden, {580, 110}, engine::Color{0.3f, 0.3f, 0.4f, 1})->setAnchoredPosition({0, 190});
    ASSERT_EQ(filled(root, false).size(), 1u) << ::testing::PrintToString(filled(root, false));
    engine::Node* tab = panel("Image_other_tab", root, {620, 520}, engine::Color{0.15f, 0.15f, 0.2f, 1});
    tab->setAnchoredPosition({0, -300});
    EXPECT_TRUE(filled(root, false).empty()) << ::testing::PrintToString(filled(root, false));
}

TEST_F(GalleryCheckTest, AFigureIsJudgedInTheSlotThatHoldsWhatItDrawsNotItsPicturesClearMargins) {
    // A gift's figure in its slot on a large dialog: the picture's rectangle is wider than the slot, what it draws
    // fits the slot, its feet low in it.
    engine::Node* dialog = panel("Dialog", root, {600, 900}, std::nullopt);
    engine::Node* slot = panel("Slot", dialog, {150, 150}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    engine::Node* holder = panel("Figure", slot, {400, 400}, std::nullopt);
    ASSERT_TRUE(drawFigure(holder));
    holder->setLocalScale(6);
    holder->setAnchoredPosition({0, -65});
    EXPECT_TRUE(filled(root, false).empty()) << ::testing::PrintToString(filled(root, false));
    // Taken out of its slot, it stands alone on the dialog.
    holder->setParent(dialog, false);
    slot->setActive(false);
    EXPECT_TRUE(has(filled(root, false), "UIRoot/Dialog/Figure: figure fills less than a third of its stage: 59 x 119"))
        << ::testing::PrintToString(filled(root, false));
}

TEST_F(GalleryCheckTest, AFigureAloneIsJudgedOnTheFreeRoomAroundItUpToWhatIsDrawnBesideIt) {
    // An outfit's crown held in a node of 420 x 460 on a page whose stage runs from the top bar down to the offer
    // card: a person sees the whole free stage, not the node that places the figure's feet.
    engine::Node* bar = panel("Top", root, {720, 96}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    bar->setAnchoredPosition({0, 592});
    engine::Node* card = panel("Detail", root, {680, 420}, engine::Color{0.2f, 0.2f, 0.3f, 1});
    card->setAnchoredPosition({0, -390});
    engine::Node* spot = panel("parent_spine", root, {420, 460}, std::nullopt);
    spot->setAnchoredPosition({0, 170});
    engine::Node* crown = panel("Figure", spot, {10, 20}, std::nullopt);
    ASSERT_TRUE(drawFigure(crown));
    crown->setLocalScale(8);  // 80 x 160 units
    struct Case {
        const char* what;
        std::function<void()> set;
        bool named;
    };
    engine::Node* disc = nullptr;
    engine::Node* second = nullptr;
    const Case cases[] = {
        {"alone on the stage between the bar and the card", [] {}, true},
        {"on a disc drawn behind it that it fills",
         [&] {
             disc = panel("Image_disc", root, {220, 400}, engine::Color{0.3f, 0.2f, 0.5f, 1});
             disc->setAnchoredPosition({0, 170});
             disc->setAsFirstSibling();
         },
         false},
        {"with texts drawn close beside it",
         [&] {
             disc->setActive(false);
             for (float x : {-130.f, 130.f})
                 text("Text_side", "Bonus", {100, 300})->node()->setAnchoredPosition({x, 170});
         },
         false},
        {"one of two figures on the stage, a scene played there",
         [&] {
             for (size_t i = 0; i < root->childCount(); ++i)
                 if (root->child(i)->name() == "Text_side") root->child(i)->setActive(false);
             second = panel("Figure_2", root, {10, 20}, std::nullopt);
             second->setAnchoredPosition({250, -100});
             drawFigure(second);
         },
         false},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(has(filled(root, false), "parent_spine/Figure: figure fills less than a third of its stage"), c.named)
            << c.what << ": " << ::testing::PrintToString(filled(root, false));
    }
    // A dialog's own figure over the page's fight, which shows round it: the page's figures share its stage. Over a
    // bare page, it stands alone.
    engine::Node* popup = panel("Dialog_skill", root, {720, 1280}, std::nullopt);
    engine::Node* shield = panel("Figure", popup, {10, 20}, std::nullopt);
    ASSERT_TRUE(drawFigure(shield));
    shield->setLocalScale(8);
    EXPECT_FALSE(has(filled(popup, true), "figure fills")) << ::testing::PrintToString(filled(popup, true));
    spot->setActive(false);
    second->setActive(false);
    EXPECT_TRUE(has(filled(popup, true), "Dialog_skill/Figure: figure fills less than a third of its stage"))
        << ::testing::PrintToString(filled(popup, true));
}

TEST_F(GalleryCheckTest, AFigureDrawnPastTheEdgeOfItsCardIsNamedButNotOneInsideIt) {
    // A pass's hero of 80 x 160 units in the corner of the page card of a dialog, the card 600 x 800 units.
    engine::Node* dialog = panel("Dialog", root, {600, 800}, engine::Color{0.17f, 0.15f, 0.26f, 1});
    engine::Node* hero = panel("Figure", dialog, {10, 20}, std::nullopt);
    ASSERT_TRUE(drawFigure(hero));
    hero->setLocalScale(8);
    struct Case {
        glm::vec2 at;
        bool named;
    };
    // Inside, a corner's width in, at the left edge and over the title row above the top edge.
    for (Case c : {Case{{-200, 200}, false}, Case{{-275, 0}, true}, Case{{0, 300}, true}, Case{{-254, 0}, false}}) {
        hero->setAnchoredPosition(c.at);
        EXPECT_EQ(has(filled(dialog, true), "Dialog/Figure: figure drawn past the edge of what it stands on"), c.named)
            << c.at.x << "," << c.at.y << ": " << ::testing::PrintToString(filled(dialog, true));
    }
    // Standing in a scene on a band of ground across the whole screen, it may rise past the band.
    engine::Node* ground = panel("Ground", root, {720, 200}, engine::Color{0.2f, 0.4f, 0.2f, 1});
    ground->setAsFirstSibling();
    dialog->setActive(false);
    hero->setParent(root, false);
    hero->setAnchoredPosition({0, 0});
    EXPECT_FALSE(has(filled(root, true), "figure drawn past")) << ::testing::PrintToString(filled(root, true));
}

TEST_F(GalleryCheckTest, AScreenThatPlaysOnIsNotHeldToItsPictureButOneThatSettledLateIs) {
    uitest::addTemplate("Test/LaterUIDialog", {{"Text_title", "Round 1"}});
    host.handle({{"op", "open"}, {"screen", "LaterUIDialog"}});
    host.handle({{"op", "settle"}, {"max", 1.0}});
    // A step of the screen changes its title after the picture, and the title holds until the next step.
    auto stepAfterThePicture = [&] {
        host.handle({{"op", "gallery-check"}, {"screen", "LaterUIDialog"}});
        auto& ui = Tavrel::UIManager::instance();
        auto* dialog = ui.peekUI(ui.GetUITypeByName("LaterUIDialog"));
        engine::Node* title = dialog ? dialog->node()->findDeep("Text_title") : nullptr;
        if (title) title->getComponent<engine::Text>()->setText(title->getComponent<engine::Text>()->text() + "!");
        std::vector<std::string> faults;
        for (const auto& f : host.handle({{"op", "gallery-settling"}, {"screen", "LaterUIDialog"}}))
            faults.push_back(f.at("node").get<std::string>() + ": " + f.at("fault").get<std::string>());
        return faults;
    };
    EXPECT_TRUE(has(stepAfterThePicture(), "Text_title: picture taken before the text settled"));
    // Declared as playing on (a fight's steps), its later frames are its own steps.
    Tavrel::gallery::addPlayingOn("LaterUIDialog");
    EXPECT_TRUE(stepAfterThePicture().empty());
    Tavrel::gallery::samples().playingOn.clear();
}

TEST(GallerySettling, WhatChangedAfterThePictureAndThenStayedIsNamedButNotWhatGoesOnChanging) {
    using drive::NodeSeen;
    using drive::ScreenState;
    auto seen = [](std::string text, int x, int opacity = 20) {
        NodeSeen n;
        n.text = std::move(text);
        n.place[0] = x;
        n.opacity = opacity;
        return n;
    };
    // The picture: a line being typed, a count going up, a panel sliding in with its label, a count-down, a clock
    // of minutes, an idle hand that bobs and a notice that has gone.
    ScreenState picture{{"S", seen("", 0)},
                        {"S/Text_line", seen("Commander! Th", 0)},
                        {"S/Text_damage", seen("1200", 0)},
                        {"S/Panel", seen("", 300)},
                        {"S/Panel/Text_label", seen("Shop", 300)},
                        {"S/Text_left", seen("00:10:05", 0)},
                        {"S/Text_ends", seen("Ends in 4d 0h 0m", 0)},
                        {"S/Image_hand", seen("", 0)},
                        {"S/Image_fade", seen("", 0, 4)}};
    auto later = [&](const char* left, int hand) {
        ScreenState s = picture;
        s["S/Text_line"] = seen("Commander! The Hollow King", 0);
        s["S/Text_damage"] = seen("5000", 0);
        s["S/Panel"] = seen("", 0);
        s["S/Panel/Text_label"] = seen("Shop", 0);
        s["S/Text_left"] = seen(left, 0);
        s["S/Text_ends"] = seen("Ends in 3d 23h 59m", 0);
        s["S/Image_hand"] = seen("", hand);
        s["S/Image_fade"] = seen("", 0, 20);
        return s;
    };
    std::vector<std::string> found;
    for (const auto& f :
         drive::stillSettling(picture, {later("00:10:03", 5), later("00:10:02", 9), later("00:10:01", 5)}))
        found.push_back(f.node + ": " + f.fault);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "S/Text_damage: picture taken before the text settled: it showed \"1200\", then \"5000\"",
                         "S/Text_line: picture taken before the text settled: it showed \"Commander! Th\", then "
                         "\"Commander! The Hollow King\"",
                         "S/Image_fade: picture taken before the screen settled: it was still fading",
                         "S/Panel: picture taken before the screen settled: it was still moving"}));

    // A screen that closed itself after a while is not settling; one that has settled has nothing to name.
    EXPECT_TRUE(drive::stillSettling(picture, {ScreenState{}, ScreenState{}}).empty());
    EXPECT_TRUE(drive::stillSettling(picture, {picture, picture, picture}).empty());
}

}  // namespace
