// The battle statistics dialog and the two battle log widgets, from their layouts with the packed sample content.

#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/DuelLinks.h"
#include "Game/Battle/tests/BattleScreenKit.h"
#include "Game/Battle/ui/BattleSkillPopupUIDialog.h"
#include "Game/Battle/ui/ZhandoutongjiUIDialog.h"
#include "Game/Battle/widgets/BattleReportUITpl.h"
#include "Game/Battle/widgets/TopBattleReportUITpl.h"
#include "Game/Player/User.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/PopUpManager.h"

using namespace battletest;

namespace {

// Duels opened from the log's links of a kind only this test knows.
std::vector<std::string> probed;
// Constructing the object makes the kind "probe" known to the log's links. The plus sign turns the
// lambda into a plain function pointer, which cannot capture, so the handler writes to a variable
// at namespace level. That variable is declared first and is therefore ready when this is built.
const DuelLink kProbeDuels{"probe", +[](const DuelLink::Duel& duel) { probed.push_back(duel.report_id); }};

// The three numbers go in as damage, healing and damage taken, the order of the dialog's first,
// second and third bars. Healing is kept in triat.
std::shared_ptr<TongjiNature> nature(int cfgid, const std::string& name, int damage, int heal, int taken,
                                     const std::string& path = {}) {
    auto n = std::make_shared<TongjiNature>();
    n->cfgid = cfgid;
    n->name = name;
    n->path = path;
    n->damage = damage;
    n->triat = heal;
    n->bedamage = taken;
    return n;
}

// Attackers have keys 0 and 1, defenders 10 and 11. The second-largest figures are exact halves,
// 2100 of 4200, so the bars can be compared as floats without a tolerance.
std::shared_ptr<Tongjiinfo> sampleStatistics() {
    auto info = std::make_shared<Tongjiinfo>();
    info->iswin = true;
    info->attackdic.set(0, nature(1001, "Knight", 4200, 0, 900, "hero_1001.png"));
    info->attackdic.set(1, nature(1002, "Archer", 2100, 1300, 450, "hero_1002.png"));
    info->beattackdic.set(10, nature(9001, "Grub", 700, 0, 4200, "npc_9001.png"));
    info->beattackdic.set(11, nature(9003, "Ogre", 1400, 0, 2100, "npc_9003.png"));
    return info;
}

// Rows without the named node are skipped, so the result can be shorter than the rows. Comparing
// it with a full list catches that too.
std::vector<std::string> texts(const std::vector<ItemtongjiUITpl*>& rows, const char* key) {
    std::vector<std::string> out;
    for (auto* row : rows)
        if (auto* node = row->node()->findDeep(key)) out.push_back(node->getComponent<engine::Text>()->text());
    return out;
}

// Works as texts does, but reads slider values, where 1 is a full bar.
std::vector<float> bars(const std::vector<ItemtongjiUITpl*>& rows, const char* key) {
    std::vector<float> out;
    for (auto* row : rows)
        if (auto* node = row->node()->findDeep(key)) out.push_back(node->getComponent<engine::Slider>()->value());
    return out;
}

class ScreensTest : public BattleScreenTest {
  protected:
    // The dialog shares the record with a caller that keeps its own pointer, so changes the dialog
    // makes to it can be seen from the test. The lookup follows half a second of frames.
    ZhandoutongjiUIDialog* open(std::shared_ptr<Tongjiinfo> info, engine::Callback<void()> confirm = {}) {
        ZhandoutongjiUIDialog::Open(std::move(info), std::move(confirm));
        frames(0.5);
        return Tavrel::UIManager::instance().GetUI<ZhandoutongjiUIDialog>();
    }
};

// Derives from engine::Object so that it can be the target of an engine callback. It counts calls
// rather than setting a flag, so a callback that runs twice shows.
class Counter : public engine::Object {
  public:
    int calls = 0;
    void hit() { ++calls; }
};

}  // namespace

TEST_F(ScreensTest, StatisticsListBothSidesWithBarsScaledToTheLargest) {
    // The player's name differs from both heroes' names, so a row that took it by mistake would
    // fail the name check below.
    User::name = "Alden";
    User::face = "1001_HF1.png";
    auto info = sampleStatistics();
    Counter confirmed;
    ZhandoutongjiUIDialog* dialog = open(info, {&confirmed, &Counter::hit});
    ASSERT_NE(dialog, nullptr);
    auto own = dialog->rows(true), other = dialog->rows(false);
    ASSERT_EQ(own.size(), 2u);
    ASSERT_EQ(other.size(), 2u);
    const auto hero_names = texts(own, "Text_name");
    EXPECT_EQ(hero_names, (std::vector<std::string>{"Knight", "Archer"}))
        << "a hero's row carries the name the fight showed over it, as the main hero's player name";
    EXPECT_EQ(texts(own, "m_text1"), (std::vector<std::string>{"4200", "2100"}));
    // One scale serves both sides: 4200 / 4200 = 1 and 2100 / 4200 = 0.5.
    EXPECT_EQ(bars(own, "m_slider1"), (std::vector<float>{1.f, 0.5f})) << "the largest damage of either side fills";
    // Only the Archer heals, so 1300 is the largest value: the Knight gets 0 / 1300 = 0 and the
    // Archer 1300 / 1300 = 1.
    EXPECT_EQ(bars(own, "m_slider2"), (std::vector<float>{0.f, 1.f}));
    // The defenders took 4200 and 2100, and the largest on the heroes' side is 900, so the Grub's
    // bar is full and the Ogre's half full.
    EXPECT_EQ(bars(other, "m_slider3"), (std::vector<float>{1.f, 0.5f}));
    EXPECT_TRUE(dialog->node()->findDeep("m_shengli")->activeSelf());
    EXPECT_FALSE(dialog->node()->findDeep("m_shibai")->activeSelf());
    EXPECT_EQ(dialog->node()->findDeep("m_othershibaiText")->getComponent<engine::Text>()->text(), "Grub")
        << "without an opponent card the first defender stands for the opponent";
    EXPECT_TRUE(shot("battle_statistics.png"));

    // Shown again: the rows are reused, each fighter once.
    Tavrel::PopUpManager::Instance()->RemovePopUp(dialog);
    dialog = open(info);
    EXPECT_EQ(dialog->rows(true).size(), 2u);
    EXPECT_EQ(dialog->rows(false).size(), 2u);

    // Rows that showed heroes show monsters next without the heroes' names or quality frames.
    auto monsters = std::make_shared<Tongjiinfo>();
    // Four monsters go into the column that has just shown two heroes, so both rows used before
    // and further ones are checked.
    for (int i = 0; i < 4; ++i) monsters->attackdic.set(i, nature(9001 + i, "Grub", 10, 0, 0, "npc_9001.png"));
    Tavrel::PopUpManager::Instance()->RemovePopUp(dialog);
    dialog = open(monsters);
    ASSERT_EQ(dialog->rows(true).size(), 4u);
    for (auto* row : dialog->rows(true)) {
        for (const std::string& hero : hero_names) EXPECT_NE(texts({row}, "Text_name").at(0), hero);
        for (int q = 1; q <= 9; ++q)
            EXPECT_FALSE(row->node()->findDeep("Image_quality_level_frame_" + std::to_string(q))->activeSelf()) << q;
    }

    // The reference tests false once the dialog is destroyed, so the check accepts a closed dialog
    // whether it was destroyed or only hidden.
    engine::Ref<ZhandoutongjiUIDialog> closing(dialog);
    dialog->node()->findDeep("m_sure")->getComponent<engine::Button>()->onClick.invoke();
    frames(0.2);
    EXPECT_TRUE(!closing || !closing->IsShow());
}

// Both columns start at the list's top, and the list is as tall as the longer side's rows up to a team of five,
// each of them whole inside it. A longer side shows a part of its sixth row at the foot, so the player sees that
// there is more, and scrolled to the end its last row shows whole.
TEST_F(ScreensTest, StatisticsColumnsStartTogetherAndATeamOfFiveShowsWhole) {
    auto top = [](engine::Node* node) { return node->worldCorners()[1].y; };
    auto bottom = [](engine::Node* node) { return node->worldCorners()[0].y; };
    constexpr std::size_t kTeam = 5;
    struct Case {
        int own, other;
    };
    // The pairs cover a longer right side, a tie, exactly five rows, and more than five on either
    // side.
    for (Case c : {Case{3, 4}, Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{2, 7}}) {
        auto info = std::make_shared<Tongjiinfo>();
        info->iswin = true;
        for (int i = 0; i < c.own; ++i) info->attackdic.set(i, nature(1001 + i, "Hero", 100 * i, 0, 50));
        for (int i = 0; i < c.other; ++i) info->beattackdic.set(10 + i, nature(9001 + i, "Grub", 30, 0, 400));
        ZhandoutongjiUIDialog* dialog = open(info);
        ASSERT_NE(dialog, nullptr);
        const auto own = dialog->rows(true), other = dialog->rows(false);
        ASSERT_EQ(own.size(), static_cast<std::size_t>(c.own));
        ASSERT_EQ(other.size(), static_cast<std::size_t>(c.other));
        const std::string fight = std::to_string(c.own) + " against " + std::to_string(c.other);
        EXPECT_NEAR(top(own.front()->node()), top(other.front()->node()), 0.5f) << fight << ": a column hangs lower";
        engine::Node* view = dialog->node()->findDeep("Scroll_rows");
        ASSERT_TRUE(view);
        // A tie takes the own column, which makes no difference because both then have the same
        // number of rows.
        const auto& longer = own.size() >= other.size() ? own : other;
        // For 2 against 7 this gives 5: rows 1 to 5 must be whole, and index 5 is the sixth row,
        // which must be cut.
        const std::size_t whole = std::min(longer.size(), kTeam);
        for (std::size_t i = 0; i < whole; ++i) {
            // World y grows upwards, so a row is inside when its top is not above the view's top
            // and its bottom not below the view's bottom, give or take half a unit.
            EXPECT_LE(top(longer[i]->node()), top(view) + 0.5f) << fight << ", row " << i + 1;
            EXPECT_GE(bottom(longer[i]->node()), bottom(view) - 0.5f)
                << fight << ": row " << i + 1 << " is cut by the list's foot";
        }
        if (longer.size() > whole) {
            engine::Node* next = longer[whole]->node();
            const float row = top(next) - bottom(next);
            // Together with the next check this asks for a row cut by the foot with at least a
            // quarter showing. For a row 100 high and a foot at y 200, its top must be at 225 or
            // more and its bottom under 200.
            EXPECT_GE(top(next) - bottom(view), row / 4) << fight << ": the sixth row hides wholly below the foot";
            EXPECT_LT(bottom(next), bottom(view)) << fight;
            // A normalized position of 0 is the end of the list.
            view->getComponent<engine::ScrollRect>()->setVerticalNormalizedPosition(0.f);
            frames(0.1);
            EXPECT_NEAR(bottom(longer.back()->node()), bottom(view), 8.f)
                << fight << ": scrolled to the end, the last row is cut or floats above the foot";
        } else {
            // When all rows fit, the view must shrink to them, so one against one gives a list a
            // single row high.
            EXPECT_NEAR(bottom(longer.back()->node()), bottom(view), 8.f)
                << fight << ": an empty band under the last row";
        }
        // The dialog's parent stands for the screen here, and only top and bottom are compared.
        const auto corners = dialog->node()->worldCorners(), screen = dialog->node()->parent()->worldCorners();
        EXPECT_GE(corners[0].y, screen[0].y) << fight << ": the dialog runs off the screen's foot";
        EXPECT_LE(corners[1].y, screen[1].y) << fight << ": the dialog runs off the screen's top";
        // Closed before the next pair, so that each case opens the dialog anew with its own row
        // counts.
        Tavrel::PopUpManager::Instance()->RemovePopUp(dialog);
        frames(0.2);
    }
}

TEST_F(ScreensTest, APlayerWhoDefendedStandsInTheOwnColumn) {
    auto info = sampleStatistics();
    info->otherface = std::make_shared<OtherFace>();
    info->otherface->name = "Rival";
    info->otherface->isattack = false;
    ZhandoutongjiUIDialog* dialog = open(info);
    ASSERT_NE(dialog, nullptr);
    // With isattack false the defenders fill the own column, so it lists the damage of the Grub
    // and the Ogre, not the 4200 and 2100 of the attackers.
    EXPECT_EQ(texts(dialog->rows(true), "m_text1"), (std::vector<std::string>{"700", "1400"}));
    EXPECT_EQ(info->otherface->face, "1000.png") << "an empty opponent face gets the default, in the record itself";
    // iswin is true as in the first test, but the opponent's name is now read from
    // m_othershengliText instead of m_othershibaiText, because the player is on the defending
    // side.
    EXPECT_EQ(dialog->node()->findDeep("m_othershengliText")->getComponent<engine::Text>()->text(), "Rival");

    auto quiet = std::make_shared<Tongjiinfo>();
    // Every figure is zero, so the largest is zero too. A plain division would give 0 / 0, which
    // is not a number and would not equal the expected 0.
    quiet->attackdic.set(0, nature(1001, "Knight", 0, 0, 0));
    Tavrel::PopUpManager::Instance()->RemovePopUp(dialog);
    dialog = open(quiet);
    EXPECT_EQ(bars(dialog->rows(true), "m_slider1"), (std::vector<float>{0.f})) << "no damage at all: empty bars";
    EXPECT_TRUE(dialog->rows(false).empty());
}

TEST_F(ScreensTest, LogKeepsTheNewestFiftyAndFollowsUnlessDraggedAway) {
    auto* report = layoutWidget<BattleReportUITpl>("BattleReportUITpl", uiLayer());
    ASSERT_NE(report, nullptr);
    report->show();
    // One line more than the log holds, so exactly the first has to go.
    for (int i = 1; i <= 51; ++i) report->append("line " + std::to_string(i), {});
    auto lines = report->lines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.front()->text(), "line 2");
    EXPECT_EQ(lines.back()->text(), "line 51");
    AutoScrollViewRect* scroll = report->autoScroll();
    engine::PointerEventData drag;
    // The drag comes before the reset, because the log must follow new lines again after a reset
    // even if the player has just dragged it.
    scroll->onBeginDrag(drag);
    EXPECT_TRUE(scroll->dragging());
    scroll->onEndDrag(drag);
    report->reset();
    EXPECT_TRUE(report->lines().empty());
    EXPECT_TRUE(scroll->needAuto());

    // A line longer than the log is wide wraps and grows to hold its lines; a short one keeps one line's height.
    engine::Node* shortLine = report->append("short", {});
    // The height of one line is the measure for the wrapped line. The factor 1.5 below tells a
    // real second line from a small difference in height.
    const float oneLine = shortLine->sizeDelta().y;
    engine::Node* longLine =
        report->append("[1]. Newcomer strikes the Ogre with Captain Strike for 200 damage, and again for 210", {});
    EXPECT_GT(longLine->sizeDelta().y, oneLine * 1.5f);
    EXPECT_EQ(longLine->sizeDelta().x, shortLine->sizeDelta().x);
    report->reset();

    // A link opens the duel of its own line, through the line's text; a line without report info, or of another
    // kind, does nothing.
    auto clickLink = [](engine::Node* line) { line->getComponent<Tavrel::HyperlinkText>()->on_href_click("x"); };
    // The list lives outside the test, so it is emptied before it is compared.
    probed.clear();
    clickLink(report->append("<a href=x>duel</a>", {"probe", "r1", "a", "b"}));
    EXPECT_EQ(probed, (std::vector<std::string>{"r1"}));
    // If a line kept its duel past the reset, clicking the plain one would add a second r1 to the
    // list.
    report->reset();
    clickLink(report->append("plain"));
    clickLink(report->append("<a href=x>duel</a>", {"arena", "r2", "a", "b"}));
    EXPECT_EQ(probed, (std::vector<std::string>{"r1"}));

    Counter closed;
    report->CloseCallBack = {&closed, &Counter::hit};
    // Emptied here, so that a sound found afterwards can only come from the close button.
    host->sounds.clear();
    report->node()->findDeep("Button_close")->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_EQ(closed.calls, 1);
    EXPECT_FALSE(report->IsActive());
    EXPECT_TRUE(host->sounds.empty()) << "closing the log plays no click";
}

TEST_F(ScreensTest, TopStripExpandsToTheScreensAspectAndCollapsesToItsNewestLine) {
    engine::screen::setSize(900, 2000);
    EXPECT_FLOAT_EQ(TopBattleReportUITpl::levelHeight(2), 1000.f) << "20:9 upright";
    EXPECT_FLOAT_EQ(TopBattleReportUITpl::levelHeight(1), 128.f);
    // The strip is built for a 720 by 1280 screen, so its opened height is compared with what
    // levelHeight gives for that size, not with the 1000 above.
    engine::screen::setSize(720, 1280);
    auto* strip = layoutWidget<TopBattleReportUITpl>("TopBattleReportUITpl", uiLayer());
    ASSERT_NE(strip, nullptr);
    for (int i = 0; i < 5; ++i) strip->append("line", {});
    engine::Node* plus = strip->node()->findDeep("btn_plus");
    engine::Node* minus = strip->node()->findDeep("btn_minus");
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_FALSE(minus->activeSelf());
    plus->getComponent<engine::Button>()->onClick.invoke();
    // Lets the change of height finish before it is measured.
    frames(0.6);
    EXPECT_EQ(strip->level(), 2);
    EXPECT_FLOAT_EQ(strip->node()->sizeDelta().y, TopBattleReportUITpl::levelHeight(2));
    EXPECT_FALSE(plus->activeSelf());
    EXPECT_TRUE(minus->activeSelf());
    engine::PointerEventData drag;
    // A drag in the opened strip comes first, so the check after collapsing shows that the strip
    // follows its newest line in spite of it.
    strip->autoScroll()->onBeginDrag(drag);
    strip->autoScroll()->onEndDrag(drag);
    minus->getComponent<engine::Button>()->onClick.invoke();
    frames(0.6);
    EXPECT_EQ(strip->level(), 1);
    EXPECT_FLOAT_EQ(strip->node()->sizeDelta().y, 128.f);
    EXPECT_TRUE(strip->autoScroll()->needAuto()) << "collapsing follows the newest line again";
    // One sound for expanding and one for collapsing.
    EXPECT_EQ(std::count(host->sounds.begin(), host->sounds.end(), "btn_addition"), 2);

    // A fight's long line wraps within the strip and shows every word; a short one keeps one line's height.
    strip->reset();
    engine::Node* shortLine = strip->append("Round 1", {});
    engine::Node* longLine = strip->append(
        "[1]. <color=#56cfff>\u3010Alden\u3011</color> strikes "
        "<color=#FF3838FF>\u3010Trial Slime\u3011</color> with \u3010Captain Strike\u3011 for "
        "<color=#fdc689>500</color> damage",
        {});
    frames(0.1);
    auto longText = longLine->getComponent<engine::Text>();
    EXPECT_GT(longLine->sizeDelta().y, shortLine->sizeDelta().y * 1.5f);
    EXPECT_EQ(longLine->sizeDelta().x, shortLine->sizeDelta().x);
    EXPECT_EQ(longText->visibleCount(), longText->characterCount()) << "no word of the line is cut";
    EXPECT_LE(longLine->rect().width, strip->node()->rect().width);
    // Every line ends left of the expand and collapse buttons, which stand over the strip's lower right corner, so
    // no word of the newest line runs under them.
    const float buttons = std::min(plus->worldCorners()[0].x, minus->worldCorners()[0].x);
    EXPECT_LT(longLine->worldCorners()[2].x, buttons);
    EXPECT_LT(shortLine->worldCorners()[2].x, buttons);
    EXPECT_GE(longLine->worldCorners()[0].x, strip->node()->worldCorners()[0].x);
}

TEST_F(ScreensTest, ANewerSkillPopupTakesOverAndGivesBackTheEarlierFigure) {
    ArenaBattlePlayControl arena;
    // Puts the arena's layer on screen first, because a battle that is not on screen pops up
    // nothing.
    selectRenderLayer(arena.getSkillLayer());
    MsgLobbyBattleReport report;
    auto* entity = fighter(report.mutable_entity_attack(), 0, 1, 1000, true);
    entity->set_config_id(9002);
    FakeWidget teammate(nullptr, false, 1);
    teammate.info = EntityInfoFactory::createEntityInfo(entity);
    SkillConfig row;
    row.show_popup = true;
    Counter first, second;
    ASSERT_TRUE(BattleSkillPopupUIDialog::ShowSkillNameEffect(row, &teammate, {&first, &Counter::hit}, &arena));
    // A checked reference, because the dialog may be destroyed once it hides, as the conditions
    // further down allow for.
    engine::Ref<BattleSkillPopupUIDialog> popup(Tavrel::UIManager::instance().GetUI<BattleSkillPopupUIDialog>());
    ASSERT_TRUE(popup);
    EXPECT_EQ(std::count(host->sounds.begin(), host->sounds.end(), "sk_launch"), 1);
    // Kept for a look after the next pop-up replaces it, which relies on the figure being put away
    // and not destroyed.
    SpineHero* earlier = popup->figure();
    ASSERT_NE(earlier, nullptr);
    frames(0.5);
    BattleSkillPopupUIDialog::ShowSkillNameEffect(row, &teammate, {&second, &Counter::hit}, &arena);
    EXPECT_FALSE(earlier->node()->activeInHierarchy()) << "the earlier figure went back when the new one came";
    EXPECT_NE(popup->figure(), nullptr);
    // 1.1 s after the first pop-up and 0.6 s after the second: the first one's step has run at 1
    // s, while the second is due at 1.5 s.
    frames(0.6);
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(popup->IsShow()) << "the first pop-up's time does not hide the newer one";
    // Now 1.6 s from the start, past the second pop-up's time, so its step has run and the dialog
    // is hidden.
    frames(0.5);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(!popup || (!popup->IsShow() && !popup->figure())) << "hidden, its figure given back";

    // Another battle takes the screen during a pop-up: it hides at once, its step still goes on at 1 s.
    Counter third;
    EXPECT_TRUE(BattleSkillPopupUIDialog::ShowSkillNameEffect(row, &teammate, {&third, &Counter::hit}, &arena));
    // Looked up again, because the dialog held from before may be gone by now.
    popup = Tavrel::UIManager::instance().GetUI<BattleSkillPopupUIDialog>();
    frames(0.2);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsShow());
    // Selecting another layer must hide the pop-up within the call, as no frame runs before the
    // check.
    selectRenderLayer(0);
    EXPECT_TRUE(!popup || !popup->IsShow());
    // 0.2 + 0.9 = 1.1 s after the pop-up, just past its second.
    frames(0.9);
    EXPECT_EQ(third.calls, 1);

    // An enemy's skill never pops up.
    FakeWidget enemy(nullptr, true, 1);
    enemy.enemy = true;
    // The arena's layer is selected again, so that the refusal below comes from the enemy and not
    // from a battle off screen.
    selectRenderLayer(arena.getSkillLayer());
    Counter at_once;
    EXPECT_FALSE(BattleSkillPopupUIDialog::ShowSkillNameEffect(row, &enemy, {&at_once, &Counter::hit}, &arena));
    // No frame has run, so a refused pop-up must call its step before it returns. Otherwise the
    // fight would wait for a pop-up that is never shown.
    EXPECT_EQ(at_once.calls, 1);
}
