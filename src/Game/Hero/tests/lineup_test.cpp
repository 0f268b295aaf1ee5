// The lineup screens with the sample roster: the common lineup dialog edits a mode's list without a request and
// hands it back, the hero array page sends a request for every change, and the slot drag and the icon paging
// both of them use.

#include <gtest/gtest.h>

#include <set>

#include "Game/Guide/GuideManager.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/CommonHeroArrayUIDialog.h"
#include "Game/Hero/ui/HeroArrayUIScene.h"
#include "HeroProtocol.pb.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

using herotest::HeroScreens;
using Team = std::vector<std::string>;

std::string hid(int n) {
    std::string digits = std::to_string(n);
    return std::string(10 - digits.size(), '0').replace(0, 1, "7") + digits;
}

class Lineup : public HeroScreens, public engine::Object {
  protected:
    CommonHeroArrayUIDialog* openDialog(const Team& team, bool tibu = false, CommonHeroArrayUIDialog::HpGetter hp = {},
                                        std::optional<std::vector<int32_t>> ignore = std::nullopt,
                                        bool lock_main = false) {
        auto* dialog = Tavrel::UIManager::instance().LoadUI<CommonHeroArrayUIDialog>();
        EXPECT_TRUE(dialog);
        dialog->show(team, lock_main, {this, [this](const Team& t) { committed = t; }}, std::move(hp), tibu, false,
                     std::move(ignore), false, {}, std::nullopt, true, "布阵", "");
        playertest::frames(2);
        return dialog;
    }
    static std::vector<std::string> candidateIds(const CommonHeroArrayUIDialog* dialog) {
        std::vector<std::string> ids;
        for (const HeroRef& h : dialog->GetHeroList()) ids.push_back(h->hid);
        return ids;
    }
    // Drags one slot and lets go over another slot's hit area.
    static void dragSlot(CommonHeroArrayUITpl* from, CommonHeroArrayUITpl* onto) {
        auto begin = pointerOver(from->node());
        from->OnBeginDrag(begin);
        engine::Node* mask = onto->node()->findDeep("Image_event_mask");
        ASSERT_TRUE(mask);
        auto end = pointerOver(mask);
        from->OnEndDrag(end);
        playertest::frames(1);
    }
    std::optional<Team> committed;
};

TEST_F(Lineup, DialogEditsTheListWithoutARequestAndHandsBackOneIdPerSlot) {
    // More ids than slots keep the first six; an unknown id and a gap become empty slots.
    auto* dialog = openDialog({hid(1), "", hid(404), hid(2), hid(3), hid(7), hid(8)});
    EXPECT_EQ(dialog->heroIds(), (Team{hid(1), "", "", hid(2), hid(3), hid(7)}));
    EXPECT_EQ(text(dialog, "Text_hero_count"), "Heroes 4/6");
    for (const std::string& id : candidateIds(dialog))
        EXPECT_EQ(std::count(dialog->heroIds().begin(), dialog->heroIds().end(), id), 0) << "listed once";
    playertest::frames(30);
    shot("lineup_dialog.png");

    // A tap on a candidate fills the first gap; a tap on a slot empties it; a drag swaps two slots.
    HeroRef best = dialog->GetHeroList().front();
    dialog->OnClickHeroIcon(best);
    EXPECT_EQ(dialog->heroIds()[1], best->hid);
    for (int slot : {1, 4, 5}) ASSERT_TRUE(dialog->slot(slot)) << "slot " << slot;
    dialog->slot(4)->OnClick();
    EXPECT_EQ(dialog->heroIds()[3], "");
    dragSlot(dialog->slot(1), dialog->slot(5));
    EXPECT_EQ(dialog->heroIds()[0], hid(3));
    EXPECT_EQ(dialog->heroIds()[4], hid(1));
    // The dragged slot is back in its holder; its own placeholder is no target.
    EXPECT_EQ(dialog->slot(1)->node()->parent(), dialog->slot(1)->placeholder()->node()->parent());
    dragSlot(dialog->slot(1), dialog->slot(1)->placeholder());
    EXPECT_EQ(dialog->heroIds()[0], hid(3));

    tap(dialog, "Button_ok");
    ASSERT_TRUE(committed);
    EXPECT_EQ(*committed, (Team{hid(3), best->hid, "", "", hid(1), hid(7)}));
    EXPECT_TRUE(server.requests("lobby/out/add_array_position").empty());
    EXPECT_TRUE(server.requests("lobby/out/remove_array_position").empty());
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow(dialog));
}

// Where a node lies on the screen: its lowest and highest corner.
std::pair<glm::vec2, glm::vec2> placed(const engine::Node* node) {
    glm::vec2 low{1e9f}, high{-1e9f};
    for (glm::vec2 corner : node->worldCorners()) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high};
}

TEST_F(Lineup, ASlotsLevelSitsOnALineOfItsOwnClearOfTheRingTheStarsAndTheName) {
    auto* dialog = openDialog({hid(1), hid(2), "", "", "", ""});
    CommonHeroArrayUITpl* slot = dialog->slot(1);
    ASSERT_TRUE(slot);
    engine::Node* level = slot->node()->findDeep("hero_level_text");
    ASSERT_TRUE(level && level->activeInHierarchy());
    EXPECT_EQ(level->getComponent<engine::Text>()->text(),
              "Lv." + std::to_string(HeroProxy::getInstance().getHero(hid(1))->level));
    const auto [low, high] = placed(level);
    for (const char* other : {"Image_Progress_bg", "Image_avatar", "Layout_red_star", "Layout_star", "Text_name"}) {
        engine::Node* node = slot->node()->findDeep(other);
        ASSERT_TRUE(node) << other;
        const auto [other_low, other_high] = placed(node);
        const bool apart =
            high.y <= other_low.y || low.y >= other_high.y || high.x <= other_low.x || low.x >= other_high.x;
        EXPECT_TRUE(apart) << other << " from " << other_low.y << " to " << other_high.y << ", the level from " << low.y
                           << " to " << high.y;
    }
}

TEST_F(Lineup, DialogRefusalsAndTheirTexts) {
    // Heroes at 0 HP cannot join: their opening id is emptied, their icon is grey and a tap says why.
    User::level = 9;
    auto hp = [](const HeroInfo& h) { return h.hid == hid(11) || h.hid == hid(2) ? 0 : 500; };
    auto* dialog = openDialog({hid(1), hid(2)}, false, hp);
    EXPECT_EQ(dialog->heroIds()[1], "");
    dialog->OnClickHeroIcon(HeroProxy::getInstance().getHero(hid(11)));
    EXPECT_EQ(toasts.back(), "This hero has fallen and cannot fight.");
    EXPECT_EQ(std::count(dialog->heroIds().begin(), dialog->heroIds().end(), hid(11)), 0);
    EXPECT_NEAR(dialog->slot(1)->hp(), 0.5f, 1e-6);

    // Click-adding stops at the slots open at the player's level (five at level 9).
    for (const HeroRef& h : dialog->GetHeroList())
        if (h->hid != hid(11) && h->hid != hid(2)) dialog->OnClickHeroIcon(h);
    EXPECT_EQ(std::count(dialog->heroIds().begin(), dialog->heroIds().end(), ""), 1);
    EXPECT_EQ(toasts.back(), "At most six heroes can fight");

    // A drop beyond the open slots names the level of the next one.
    HeroRef bench;
    for (const HeroRef& h : dialog->GetHeroList())
        if (h->hid != hid(11)) bench = h;
    ASSERT_TRUE(bench);
    dialog->OnDropHeroIconBottom(bench->hid, dialog->slot(6));
    EXPECT_EQ(toasts.back(), "The next place opens at level 10");
    EXPECT_EQ(dialog->heroIds()[5], "");
}

TEST_F(Lineup, CandidateHealthBarsSitBelowTheirIconsInTheNamesPlace) {
    // A candidate is laid out smaller than its template; its health bar still takes the name's place under the
    // picture and covers none of the stars or the level along the picture's foot.
    auto* dialog = openDialog({hid(1)}, false, [](const HeroInfo&) { return 500; });
    ASSERT_FALSE(dialog->candidateIcons().empty());
    for (auto* icon : dialog->candidateIcons()) {
        ASSERT_TRUE(icon->hpShown());
        engine::Node* bar = icon->node()->findDeep("Slider_hp");
        engine::Node* picture = icon->node()->findDeep("SceneObject_icon");
        ASSERT_TRUE(bar && picture);
        EXPECT_LE(placed(bar).second.y, placed(picture).first.y + 0.5f) << icon->node()->name();
    }
}

TEST_F(Lineup, MainHeroLockAndIgnoredHeroes) {
    auto* dialog = openDialog({hid(0), hid(1)}, false, {}, std::vector<int32_t>{1011, 1009}, true);
    dialog->slot(1)->OnClick();
    EXPECT_EQ(dialog->heroIds()[0], hid(0)) << "the locked main hero stays";
    HeroRef bench = HeroProxy::getInstance().getHero(hid(3));
    dialog->OnDropHeroIconBottom(bench->hid, dialog->slot(1));
    EXPECT_EQ(toasts.back(), "The main hero keeps this place");
    EXPECT_EQ(dialog->heroIds()[0], hid(0));

    // Ignored heroes stay listed, last and masked, and refuse silently.
    std::vector<HeroRef> list = dialog->GetHeroList();
    ASSERT_GE(list.size(), 2u);
    std::set<int32_t> last_two{list[list.size() - 2]->cid, list.back()->cid};
    EXPECT_EQ(last_two, (std::set<int32_t>{1011, 1009}));
    const std::size_t before = toasts.size();
    dialog->OnClickHeroIcon(list.back());
    EXPECT_EQ(toasts.size(), before);
    EXPECT_EQ(dialog->heroIds()[2], "");
    int masked = 0;
    for (auto* icon : dialog->candidateIcons()) masked += icon->maskShown() ? 1 : 0;
    EXPECT_EQ(masked, 2);
}

TEST_F(Lineup, PagingNeverDividesByZeroAndStaysInRange) {
    HeroArrayIconPage page;
    page.SetPanelSize({10, 10});
    EXPECT_EQ(page.cell_max(), 1) << "a view too small for an icon still holds one";
    struct Case {
        glm::vec2 size;
        int heroes, nexts, prevs, page;
    } cases[] = {
        {{700, 600}, 3, 1, 0, 0},   // fewer than a page: page 0
        {{700, 340}, 10, 1, 0, 0},  // exactly one page of ten
        {{700, 340}, 11, 1, 0, 1},  // two pages: 0 to 1
        {{700, 340}, 20, 3, 0, 1},  // and stays on the last
        {{700, 340}, 11, 3, 5, 0},  // back to 0 and no further
        {{10, 10}, 0, 2, 0, 0},     // an empty list
    };
    for (const Case& c : cases) {
        page.SetPanelSize(c.size);
        page.ResetPage();
        for (int i = 0; i < c.nexts; ++i) page.NextPage(c.heroes);
        for (int i = 0; i < c.prevs; ++i) page.PrevPage();
        EXPECT_EQ(page.page(), c.page) << c.size.x << "x" << c.size.y << " " << c.heroes;
    }
    page.SetPanelSize({700, 340});
    EXPECT_EQ(page.col(), 5);
    EXPECT_EQ(page.row(), 2);
    EXPECT_EQ(page.cellPosition(6), glm::vec2(90 + 130, -150 - 95)) << "five columns of 130 centred in 700";
}

// The candidates' grid of both lineup screens (each as wide as the screen) stands centred on it, clear of both its
// edges.
TEST_F(Lineup, CandidateGridStandsCentredOnTheScreen) {
    GuideManager::Instance()->SetCurrentNewbieGuideStep(GuideManager::kNewbieGuideEnd);
    auto gaps = [](engine::Node* screen) {
        engine::Node* content = screen->findDeep("Scroll_View_Content");
        EXPECT_TRUE(content);
        float low = 1e9f, high = -1e9f;
        for (std::size_t i = 0; content && i < content->childCount(); ++i) {
            if (!content->child(i)->activeSelf()) continue;
            low = std::min(low, placed(content->child(i)).first.x);
            high = std::max(high, placed(content->child(i)).second.x);
        }
        const auto [screen_low, screen_high] = placed(screen);
        return std::pair{low - screen_low.x, screen_high.x - high};
    };
    HeroArrayUIScene::Open();
    playertest::frames(3);
    auto* page = Tavrel::UIManager::instance().GetUI<HeroArrayUIScene>();
    ASSERT_TRUE(page);
    auto* dialog = openDialog({hid(1)});
    for (auto [name, screen] : {std::pair{"lineup page", page->node()}, std::pair{"lineup dialog", dialog->node()}}) {
        const auto [left, right] = gaps(screen);
        EXPECT_GE(left, 20.f) << name << ": the grid stands against the screen's left edge";
        EXPECT_NEAR(left, right, 2.f) << name << ": the grid stands off centre";
    }
}

TEST_F(Lineup, ArrayPageHelpButtonStandsClearOfTheRowBesideIt) {
    GuideManager::Instance()->SetCurrentNewbieGuideStep(GuideManager::kNewbieGuideEnd);
    HeroArrayUIScene::Open();
    playertest::frames(3);
    auto* page = Tavrel::UIManager::instance().GetUI<HeroArrayUIScene>();
    ASSERT_TRUE(page);
    engine::Node* help = page->node()->findDeep("Button_help");
    ASSERT_TRUE(help && help->activeInHierarchy());
    const auto [low, high] = placed(help);
    for (const char* other : {"Button_hero_group", "Button_battle_array", "Button_fight_value"}) {
        engine::Node* node = page->node()->findDeep(other);
        ASSERT_TRUE(node) << other;
        const auto [other_low, other_high] = placed(node);
        // A finger's width apart: buttons that touch read as one.
        EXPECT_GE(low.x - other_high.x, 8.f) << other << " ends at " << other_high.x << ", help starts at " << low.x;
        EXPECT_LE(std::abs((low.y + high.y) - (other_low.y + other_high.y)) / 2, 2.f) << other << " not on help's line";
    }
}

TEST_F(Lineup, ArrayPageSendsARequestForEveryChange) {
    User::level = 20;
    GuideManager::Instance()->SetCurrentNewbieGuideStep(GuideManager::kNewbieGuideEnd);
    HeroArrayUIScene::Open();
    playertest::frames(3);
    auto* page = Tavrel::UIManager::instance().GetUI<HeroArrayUIScene>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->slot(1)->hid(), hid(0));
    EXPECT_EQ(page->slot(5)->hid(), hid(8));
    EXPECT_TRUE(page->slot(6)->IsSlotEmpty());
    EXPECT_FALSE(page->slot(6)->IsLocked());
    EXPECT_TRUE(page->slot(7)->IsLocked());
    EXPECT_EQ(text(page, "Text_fight_value"), std::to_string(18200 + 24600 + 12800 + 31800 + 40200));
    // Candidates: higher table quality first, then fight value.
    ASSERT_FALSE(page->icons().empty());
    EXPECT_EQ(page->icons().front()->node()->name(), "Scene_HeroArray_HeroInfo_1011_Name");
    playertest::frames(30);
    shot("hero_array.png");

    page->OnClickHeroIcon(HeroProxy::getInstance().getHero(hid(11)));
    auto adds = sent("lobby/out/add_array_position");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0]["hid"], hid(11));
    EXPECT_EQ(adds[0]["position"], "-1");

    page->OnClickArrayHeroFace(page->slot(3)->heroInfo(), 3, false);
    auto removes = sent("lobby/out/remove_array_position");
    ASSERT_EQ(removes.size(), 1u);
    EXPECT_EQ(removes[0]["hid"], hid(2));
    page->OnClickArrayHeroFace(page->slot(1)->heroInfo(), 1, false);
    page->OnClickArrayHeroFace(nullptr, 8, true);
    EXPECT_EQ(toasts.back(), "This place opens at level 30");
    EXPECT_EQ(sent("lobby/out/remove_array_position").size(), 1u) << "the main hero stays";

    // A drop on the main hero's place is refused; a drop on an open slot asks for that place.
    page->OnDropHeroIconBottom(hid(3), page->slot(1));
    EXPECT_EQ(toasts.back(), "The main hero keeps this place");
    page->OnDropHeroIconBottom(hid(3), page->slot(6));
    page->OnDropHeroIconBottom(hid(3), page->slot(9));
    EXPECT_EQ(toasts.back(), "The next place opens at level 30");
    adds = sent("lobby/out/add_array_position");
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[1]["position"], "6");

    // A slot dragged onto another asks the server to move its hero there, and the page follows the reply.
    ProtoMessage::MsgHeroInfoResult moved;
    moved.set_result_code(1);
    auto* a = moved.add_hero_infos();
    a->set_hid(hid(2));
    a->set_position(6);
    a->set_state(1);
    server.reply("lobby/out/add_array_position", moved);
    dragSlot(page->slot(3), page->slot(6));
    adds = sent("lobby/out/add_array_position");
    ASSERT_EQ(adds.size(), 3u);
    EXPECT_EQ(adds[2]["hid"], hid(2));
    EXPECT_EQ(adds[2]["position"], "6");
    EXPECT_EQ(page->slot(6)->hid(), hid(2));
    EXPECT_TRUE(page->slot(3)->IsSlotEmpty());
}

TEST_F(Lineup, FullLineupRefusesTheTapWithTheNextLevel) {
    // At level 9 five places are open, and the sample lineup fills them.
    User::level = 9;
    HeroArrayUIScene::Open();
    playertest::frames(3);
    auto* page = Tavrel::UIManager::instance().GetUI<HeroArrayUIScene>();
    ASSERT_TRUE(page);
    page->OnClickHeroIcon(HeroProxy::getInstance().getHero(hid(11)));
    EXPECT_EQ(toasts.back(), "The next place opens at level 10");
    EXPECT_TRUE(sent("lobby/out/add_array_position").empty());
}

}  // namespace
