// The lobby, its top bar and the main menu bar, built from their layouts and sample tables and drawn headless.

#include <functional>
#include <set>

#include "ActivityProtocol.pb.h"
#include "Game/Activity/HotActivityConfigManager.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Chat/ChatProxy.h"
#include "Game/Common/FunctionProxy.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyHome.h"
#include "Game/Lobby/MainIconConfig.h"
#include "Game/Lobby/ui/ChangeBgUIDialog.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "Game/Lobby/ui/UserCommonInfoTopPlusUITpl.h"
#include "Game/Lobby/widgets/MainMenuUITpl.h"
#include "Game/Player/User.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "LobbyKit.h"
#include "VersionProtocol.pb.h"
#include "engine/core/StartOver.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"

using namespace lobbytest;

namespace {

// Gives null both when the path finds no node and when the node found has no Button, so callers
// need a single check.
engine::Button* button(Tavrel::UITemplate* ui, std::string_view path) {
    engine::Node* node = ui->node()->find(path);
    return node ? node->getComponent<engine::Button>().get() : nullptr;
}

// A failed ASSERT in this helper returns from the helper alone: the test that called it is marked
// failed but runs on. The frame after the press lets work put off to the next frame finish before
// the caller looks at the result.
void tap(Tavrel::UITemplate* ui, std::string_view path) {
    engine::Button* b = button(ui, path);
    ASSERT_TRUE(b) << path;
    b->press();
    uitest::frames(1);
}

// Opens the lobby for a known player. Level 12 lies above the guild's gate of 10 and below the 40
// used for the outland entrance, so a test moves the level only to cross one of them. Opening is
// left to openLobby() because several tests must set tables or rules first.
class Lobby : public LobbyKit {
  protected:
    void SetUp() override {
        LobbyKit::SetUp();
        User::id = 7;
        User::uid = "7";
        User::level = 12;
    }
    // The scene comes from Instance() after two frames, not from the push. A second call after
    // popAllScene() brings the lobby up again, which some tests use to have its entries judged
    // afresh.
    LobbyUIScene* openLobby() {
        Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
        uitest::frames(2);
        return LobbyUIScene::Instance();
    }
};

TEST_F(Lobby, HomeOpensTheLobbyWithBothBarsDockedAndTheServerClock) {
    LobbyUIScene* lobby = openLobby();
    ASSERT_TRUE(lobby);
    auto* menu = MainMenuUITpl::Instance();
    auto* top = UserCommonInfoTopPlusUITpl::Instance();
    ASSERT_TRUE(menu && top);
    // Each bar is a template of its own that hangs under a slot node of the lobby, so the parent
    // shows where it is docked.
    EXPECT_EQ(menu->node()->parent(), lobby->node()->find("MainMenu_Slot"));
    EXPECT_EQ(top->node()->parent(), lobby->node()->find("TopInfo_Slot"));
    EXPECT_EQ(menu->highLightPos(), MainMenuHighLightPos::MAIN);
    auto clock = textsUnder(lobby->node()->find("Image_time_plate"));
    ASSERT_EQ(clock.size(), 1u);
    // The time runs on between runs, so only the fixed beginning of the text is compared.
    EXPECT_TRUE(clock[0].starts_with("Server time 20")) << clock[0];
    shot("lobby.png");

    // Home is tapped while the lobby is already the scene on top, the case in which a second lobby
    // or a second docking could pile up.
    tap(menu, "Row_buttons/Button_home");
    EXPECT_EQ(Tavrel::SceneManager::instance().SceneCount(), 1) << "home empties the stack and pushes the lobby";
    EXPECT_EQ(Tavrel::SceneManager::instance().PeekScene(), lobby);
    EXPECT_EQ(menu->node()->parent(), lobby->node()->find("MainMenu_Slot")) << "docked once more, not twice";
}

TEST_F(Lobby, GatesRefuseWithTheirTextsAndKeepTheHighlight) {
    openLobby();
    auto* menu = MainMenuUITpl::Instance();
    // The level drops after the lobby has opened, so the gate has to read it at the moment of the
    // tap: 5 is below 10 and is refused, where the fixture's 12 would pass.
    User::level = 5;
    tap(menu, "Row_buttons/Button_guild");
    EXPECT_EQ(toasts(), std::vector<std::string>{"Opens at level 10."});
    EXPECT_EQ(menu->highLightPos(), MainMenuHighLightPos::MAIN);

    ProtoMessage::MsgFunctionControlModel shop;
    shop.set_name("shop");
    shop.set_control_str("1:1:9.0");
    shop.set_lang_str("SHOP_CLOSED_TIPS");
    FunctionProxy::Instance().SetClientVersion("1.0.17");
    FunctionProxy::Instance().SetInfo(std::vector{shop});
    tap(UserCommonInfoTopPlusUITpl::Instance(), "Row_top/Button_main_shop");
    auto shown = toasts();
    // toasts() still holds the guild's refusal at index 0, so the shop's text is the second one.
    // The size is asserted first because shown[1] is read next.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "The shop is closed for maintenance") << "the switch's own text";
    shot("lobby-refused.png");
}

TEST_F(Lobby, FoldingKeepsThreeEntriesAndMovesAHiddenRedDotToTheUnfoldButton) {
    openLobby();
    auto* top = UserCommonInfoTopPlusUITpl::Instance();
    const auto& order = top->leftButtonSortList();
    // The size is asserted before the fixed indices up to 7 are used below.
    ASSERT_EQ(order.size(), 26u) << "every entry of the sample sort table names a child of the left column";
    EXPECT_EQ(order[0]->name(), "Button_main_shouchong");
    // Five wanted entries with an unwanted one between them; the fifth carries a red dot.
    const std::vector<std::size_t> wanted{0, 2, 4, 5, 7};
    // Every entry is set, not just the five, so that nothing the bar worked out for itself on
    // opening is left in the count.
    for (std::size_t i = 0; i < order.size(); ++i)
        top->SetLeftButtonWanted(order[i].get(), std::find(wanted.begin(), wanted.end(), i) != wanted.end());
    // Walks the sort list and not the node tree, so comparing its result checks the order of the
    // entries as well as which ones show.
    auto visible = [&] {
        std::vector<std::string> shown;
        for (const auto& entry : order)
            if (entry->activeSelf()) shown.push_back(entry->name());
        return shown;
    };
    EXPECT_EQ(visible().size(), 5u) << "unfolded, all five wanted entries show";
    // Slots count from 1. Entry 0 takes slot 1 and entry 1 is unwanted, so entry 2 belongs in slot
    // 2; were a place kept for entry 1, it would stand in slot 3.
    const auto slot2 = MainIconPositionConfig::Get(2);
    EXPECT_EQ(order[2]->anchoredPosition().x, slot2->icon_position_x) << "an unwanted entry takes no slot";
    EXPECT_EQ(order[2]->anchoredPosition().y, slot2->icon_position_y) << "an unwanted entry takes no slot";
    // Entry 7 is the fifth wanted one, so folding to three hides it. Its dot is lit before the
    // fold, which then has a hidden dot to pass on.
    order[7]->child("ImageRP")->setActive(true);
    tap(top, "Button_left_up");
    // Of the wanted 0, 2, 4, 5 and 7, the first three stay, and 5 and 7 are folded away.
    EXPECT_EQ(visible(), (std::vector<std::string>{"Button_main_shouchong", "Button_sign_in", "Button_main_god"}));
    EXPECT_TRUE(top->node()->find("Button_left_down/ImageRP")->activeSelf());
    // The unfold button covers none of the entries left showing.
    auto box = [](const engine::Node* node) {
        // The limits start far outside the screen and the wrong way round, so the first corner
        // replaces both. Taking the smallest and largest of the corners makes the box independent
        // of the order they come in.
        glm::vec2 low{1e9f}, high{-1e9f};
        for (const auto& corner : node->worldCorners()) low = glm::min(low, corner), high = glm::max(high, corner);
        return std::pair{low, high};
    };
    const auto [more_low, more_high] = box(top->node()->find("Button_left_down"));
    for (const auto& entry : order) {
        // A hidden entry still has corners, and the unfold button may well lie over its place, so
        // only entries left showing are measured.
        if (!entry->activeSelf()) continue;
        const auto [low, high] = box(entry.get());
        // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
        // touching edges pass: a button from 0 to 10 and an entry from 10 to 20 fail on 10 < 10
        // and count as apart.
        EXPECT_FALSE(more_low.x < high.x && low.x < more_high.x && more_low.y < high.y && low.y < more_high.y)
            << "the unfold button lies over " << entry->name();
    }
    shot("lobby-folded.png");
    // With the dot put out, the column is unfolded and folded again, so the mark is judged by a
    // new fold and not left over from the first.
    order[7]->child("ImageRP")->setActive(false);
    tap(top, "Button_left_down");
    tap(top, "Button_left_up");
    EXPECT_FALSE(top->node()->find("Button_left_down/ImageRP")->activeSelf()) << "no hidden red dot, no mark";
}

TEST_F(Lobby, WithEveryEntryWantedEachHasASlotOfItsOwn) {
    openLobby();
    auto* top = UserCommonInfoTopPlusUITpl::Instance();
    const auto& order = top->leftButtonSortList();
    for (const auto& entry : order) top->SetLeftButtonWanted(entry.get(), true);
    // Equal positions fall together in the set: if two of 26 entries shared a slot, 25 places
    // would be left and the sizes would differ.
    std::set<std::pair<float, float>> places;
    for (const auto& entry : order) {
        // A hidden entry could keep an old position and spoil the count, so each must be showing
        // before its place is noted.
        ASSERT_TRUE(entry->activeSelf()) << entry->name();
        places.emplace(entry->anchoredPosition().x, entry->anchoredPosition().y);
    }
    EXPECT_EQ(places.size(), order.size()) << "no entry lies over another";
}

// Every entry of the left column, the first top-up's hot card a new account meets first among them, wears a
// picture over its name, the picture wholly above the room the name is laid in, so that no entry reads as a plain
// text card beside the badges (the gallery's check finds a picture that did not load).
TEST_F(Lobby, EveryLeftEntryWearsAPictureAboveItsName) {
    openLobby();
    auto* top = UserCommonInfoTopPlusUITpl::Instance();
    const auto& order = top->leftButtonSortList();
    for (const auto& entry : order) top->SetLeftButtonWanted(entry.get(), true);
    // Positions are read in world space below, so the newly shown entries get two frames to be
    // laid out first.
    uitest::frames(2);
    // Keeps the loop from passing on an empty or nearly empty list.
    ASSERT_GT(order.size(), 10u);
    for (const auto& entry : order) {
        engine::Node* picture = nullptr;
        engine::Node* name = nullptr;
        // A std::function held by name, because the lambda calls itself to go down the tree. The
        // walk covers all depths, and a later match replaces an earlier one, so the last picture
        // and the last name found are the ones compared.
        std::function<void(engine::Node*)> look = [&](engine::Node* node) {
            for (std::size_t i = 0; i < node->childCount(); ++i) {
                engine::Node* child = node->child(i);
                const std::string& n = child->name();
                // The practice entry's layout has node names of its own, so they are accepted
                // beside the common ones.
                if (n == "Icon" || n == "Image_hero_practice") picture = child;
                if (n == "TextName" || n == "Label" || n == "Text" || n == "Text_hero_practice") name = child;
                look(child);
            }
        };
        look(entry.get());
        // Records the failure and goes on to the next entry, so one run names every entry that
        // lacks a part, and the null pointer is not used below.
        if (!picture || !name) {
            ADD_FAILURE() << entry->name() << (picture ? " has no name" : " is a plain text card");
            continue;
        }
        EXPECT_TRUE(picture->getComponent<engine::Image>()) << entry->name();
        // Corner 0 gives the picture's lower edge and corner 1 the name's upper edge, with y
        // growing upwards. Half a unit of overlap is forgiven: with the name's top at 20, a
        // picture ending at 19.6 passes and one ending at 19.4 fails.
        EXPECT_GE(picture->worldCorners()[0].y, name->worldCorners()[1].y - 0.5f)
            << entry->name() << ": the picture reaches down over its name";
    }
}

// The single top-up's and the fountain's entries hang on replies that may come after the bar is shown (the hot
// activities' times, the fountain's season after the player's fountain info): each shows as its reply arrives.
TEST_F(Lobby, EntriesWhoseRepliesComeLateShowWhenTheyArrive) {
    User::entry_open_time = 0;
    openLobby();
    auto* top = UserCommonInfoTopPlusUITpl::Instance();
    engine::Node* once = top->node()->findDeep("Button_main_once_recharge");
    engine::Node* fountain = top->node()->findDeep("Button_trevi_fountain");
    ASSERT_TRUE(once && fountain);
    // Read once, so that all the windows below share one moment. Each began an hour ago and ends
    // in a day, which leaves room for a slow run.
    const std::int32_t now = Tavrel::TimeUtil::now();
    // The event list comes first, with the goddess's event running.
    ProtoMessage::MsgEventAllResult events;
    auto* god = events.mutable_config_info()->add_event_config_list();
    god->set_cfg_id(static_cast<int>(ServerShared::EventId::EVENT_GOD));
    god->set_is_open(true);
    god->set_start_time(now - 3600);
    god->set_end_time(now + 86400);
    god->set_open_level(1);
    // The replies are handed straight to their receivers, with no server in between. This one must
    // leave both entries unwanted, so that what shows later can only come from their own replies.
    EventManager::Instance()._OnEventGetAll(events);
    uitest::frames(1);
    EXPECT_FALSE(top->IsLeftButtonWanted(once));
    EXPECT_FALSE(top->IsLeftButtonWanted(fountain));

    ProtoMessage::MsgActivityHotConfigResult hot;
    auto* times = hot.add_config_time();
    times->set_cfg_id(2);
    times->set_activity_id(static_cast<int>(ActivityHotId::CHARGE_ONCE));
    times->set_is_open(true);
    times->set_start_time(now - 3600);
    times->set_end_time(now + 86400);
    // The bar is neither reopened nor told by hand: the arrival itself has to make it ask again.
    HotActivityConfigManager::getInstance().unpackConfigs(hot);
    uitest::frames(1);
    EXPECT_TRUE(top->IsLeftButtonWanted(once)) << "the single top-up shows with its times";

    ProtoMessage::MsgActivityTreviFountainConfigResult seasons;
    auto* season = seasons.add_config_global();
    season->set_season(1);
    season->set_open_time(now - 3600);
    season->set_end_time(now + 86400);
    season->set_is_open(true);
    TreviFountainProxy::getInstance().UnPackConfigs(seasons);
    uitest::frames(1);
    EXPECT_TRUE(top->IsLeftButtonWanted(fountain)) << "the fountain shows with its season";
}

TEST_F(Lobby, TheBattleRedDotFollowsAFreeFastFightWhileTheBarIsShown) {
    openLobby();
    auto* menu = MainMenuUITpl::Instance();
    engine::Node* dot = menu->node()->find("Row_buttons/Button_battle/Image_red_point_battle");
    ASSERT_TRUE(dot);
    auto& campaign = DungeonManager::getInstance();
    // The new cost is followed by its code, which is what makes the bar look again. A cost of 50
    // leaves the dot out, and 0 counts as free and lights it.
    campaign.set_fast_fight_cost(50);
    Observer::getInstance().update(ObserverCode::FAST_FIGHT_COUNT_CHANGE);
    EXPECT_FALSE(dot->activeSelf());
    campaign.set_fast_fight_cost(0);
    Observer::getInstance().update(ObserverCode::FAST_FIGHT_COUNT_CHANGE);
    EXPECT_TRUE(dot->activeSelf()) << "a free fast fight shows without reopening the bar";
    EXPECT_FALSE(menu->node()->find("Row_buttons/Button_chat/Image_red_point_chat")->activeSelf());
    // The dot is lit when the bar is hidden. A bar that still listened would put it out at the
    // cost of 50, so a dot left lit proves that it does not.
    menu->SetVisible(false);
    campaign.set_fast_fight_cost(50);
    Observer::getInstance().update(ObserverCode::FAST_FIGHT_COUNT_CHANGE);
    EXPECT_TRUE(dot->activeSelf()) << "a hidden bar listens to nothing";
}

TEST_F(Lobby, TheChatRedDotLightsForAnUnreadLineWhileTheBarIsShown) {
    openLobby();
    engine::Node* dot = MainMenuUITpl::Instance()->node()->find("Row_buttons/Button_chat/Image_red_point_chat");
    ASSERT_TRUE(dot);
    // The dot must start out dark, or the check at the end would pass without any message.
    EXPECT_FALSE(dot->activeSelf());
    ProtoMessage::MsgChatMessageResult line;
    line.set_result_code(1);
    line.set_chat_type(static_cast<int32_t>(ChatType::WORLD));
    line.set_message("hello");
    // A minute ahead of now, so the line is later than any time the lobby could have noted while
    // opening.
    line.set_send_time(Tavrel::TimeUtil::now() + 60);
    // Another uid than the fixture's 7, so the line is not the player's own.
    line.mutable_user_info()->set_uid("101");
    ChatProxy::Instance().onChatMessage(line);
    // No frame is run in between: the dot has to light within the call that delivers the line.
    EXPECT_TRUE(dot->activeSelf()) << "the chat's own bus reaches the bar";
}

TEST_F(Lobby, TheOutlandEntranceShowsFromTheGlobalTablesLevel) {
    // Set before the lobby opens, since the entrance is judged on opening; the fixture's level 12
    // is below 40 and keeps it hidden.
    Tavrel::CommonGlobalConfig::Instance().OUTLAND_ENTRANCE_SHOW_LEVEL = 40;
    LobbyUIScene* lobby = openLobby();
    engine::Node* outland = lobby->node()->find("Row_features/Button_outland");
    ASSERT_TRUE(outland);
    EXPECT_FALSE(outland->activeSelf());
    // Exactly the table's level, so the limit itself is included. No level code is fired here;
    // reopening the lobby is what has the entrance judged again.
    User::level = 40;
    Tavrel::SceneManager::instance().popAllScene();
    openLobby();
    // The node was found in the first opening, so this check relies on the popped lobby being kept
    // and shown again, not built anew.
    EXPECT_TRUE(outland->activeSelf()) << "the level itself is enough";
}

TEST_F(Lobby, TheFightValueImageFollowsTheTextsLength) {
    openLobby();
    auto* top = UserCommonInfoTopPlusUITpl::Instance();
    EXPECT_EQ(top->node()->find("Button_fight_value/Image_fight_value")->anchoredPosition().x, 35)
        << "a fight value of 0 is one character";
}

// The first top-up's name is laid out whole on its button, clear of its countdown of a day and a clock.
TEST_F(Lobby, TheFirstTopUpsNameStandsWholeAboveItsCountdown) {
    openLobby();
    engine::Node* entry = UserCommonInfoTopPlusUITpl::Instance()->node()->findDeep("Button_main_shouchong");
    ASSERT_TRUE(entry);
    // Switched on by hand, so the layout is checked whether or not the player's state would show
    // the entry.
    entry->setActive(true);
    uitest::frames(1);
    engine::Text* name = entry->find("Label")->getComponent<engine::Text>().get();
    engine::Text* countdown = entry->find("Text_first_charge_left_time")->getComponent<engine::Text>().get();
    // One second short of seven days, which DayFormat writes as 6d23:59:59.
    countdown->setText(UserCommonInfoTopPlusUITpl::DayFormat(6 * 86400 + 23 * 3600 + 59 * 60 + 59));
    uitest::frames(1);
    // Equal counts mean that no character was cut off, and the line count below rules out a name
    // that fits only by wrapping.
    EXPECT_EQ(name->visibleCount(), name->characterCount()) << name->text();
    EXPECT_EQ(name->lineCount(), 1);
    // The preferred width is what the text needs on one line, so it must not exceed the width of
    // its box.
    EXPECT_LE(countdown->preferredWidth(), countdown->node()->rect().width) << countdown->text();
}

// The entries that lead into other features are those features' own: each is registered from its folder.
TEST_F(Lobby, EveryEntryOfAnotherFeatureHasItsRuleAndATap) {
    // The top bar and the lobby's home each list the entries they leave to other features; the two
    // lists are checked as one.
    auto names = UserCommonInfoTopPlusUITpl::featureEntryNames();
    for (std::string_view name : LobbyHome::entryNames()) names.push_back(name);
    for (std::string_view name : names) {
        const lobby::EntryRule* rule = lobby::entryRule(name);
        // Stops the test at the first name without a rule, because the rule is used on the next
        // line.
        ASSERT_TRUE(rule) << name << " is registered by no feature";
        // Only the tap is required here. The other parts of a rule may be left empty, as the
        // notice's rule in the next test leaves its tap.
        EXPECT_TRUE(rule->open) << name;
    }
}

// An entry takes its place, red point, label and countdown from its feature's rule, is asked again when a code
// it names fires, and its tap runs the feature's.
// The rules stand in for the features' own until the game starts over, so what they read outlives the test.
bool practiceOpen = false;
int practiceTaps = 0;

TEST_F(Lobby, AnotherFeaturesEntryFollowsItsRule) {
    bool& open = practiceOpen;
    int& taps = practiceTaps;
    open = false;  // as an earlier run of this case in the process may have left them
    taps = 0;
    // Building an Entry is what registers its rule, so both are made before the lobby opens and
    // asks for them.
    const lobby::Entry practice{"hero_practice",
                                {.shown = [] { return practiceOpen; },
                                 .red = [] { return practiceOpen; },
                                 .look = [] { return lobby::Look{.label = "Sparring"}; },
                                 .open = [] { ++practiceTaps; },
                                 .codes = {ObserverCode::DAY_CHANGE}}};
    const lobby::Entry notice{"update_notice",
                              {.shown = [] { return practiceOpen; },
                               .ends = [] { return std::optional<std::int64_t>(Tavrel::TimeUtil::now() + 86400 + 65); },
                               .codes = {ObserverCode::DAY_CHANGE}}};
    openLobby();
    auto* top = UserCommonInfoTopPlusUITpl::Instance();
    engine::Node* entry = top->node()->findDeep("Button_hero_practice");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->activeSelf());
    open = true;
    Observer::getInstance().update(ObserverCode::DAY_CHANGE);
    // Checked without running a frame: the entry is placed while the code is being delivered.
    EXPECT_TRUE(entry->activeSelf()) << "placed once its code fired";
    EXPECT_TRUE(entry->child("ImageRP")->activeSelf());
    EXPECT_EQ(entry->findDeep("Text_hero_practice")->getComponent<engine::Text>()->text(), "Sparring");
    uitest::frames(1);
    // Called directly, so the countdown is written without waiting for a second to pass. The rule
    // works out its end from the present time on every call, so 86400 + 65 seconds remain however
    // long the test took; the label leaves the day out and shows the 65 seconds as 00:01:05.
    top->OnSecondUpdate();
    EXPECT_EQ(top->node()->findDeep("Text_main_update_time")->getComponent<engine::Text>()->text(), "00:01:05")
        << "the rest of the day of the countdown";
    entry->getComponent<engine::Button>()->press();
    uitest::frames(1);
    EXPECT_EQ(taps, 1);
    // Hidden before the rule changes its answer, so the dot keeps the state last drawn.
    top->SetVisible(false);
    open = false;
    Observer::getInstance().update(ObserverCode::DAY_CHANGE);
    EXPECT_TRUE(entry->child("ImageRP")->activeSelf()) << "a hidden bar listens to nothing";
}

TEST_F(Lobby, CountdownsShowDaysThenTheClockOfTheRest) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The clock's parts are padded to two digits
    // and the days are not, and the day part stays even when it is 0.
    EXPECT_EQ(UserCommonInfoTopPlusUITpl::DayFormat(90061), "1d01:01:01");
    EXPECT_EQ(UserCommonInfoTopPlusUITpl::DayFormat(86400), "1d00:00:00");
    EXPECT_EQ(UserCommonInfoTopPlusUITpl::DayFormat(59), "0d00:00:59");
}

}  // namespace

namespace {

TEST_F(Lobby, ChoosingABackgroundStoresItPerUserAndSendsNothing) {
    LobbyUIScene* lobby = openLobby();
    tap(lobby, "Column_looks/Button_main_bg");
    auto* dialog = Tavrel::UIManager::instance().GetUI<ChangeBgUIDialog>();
    ASSERT_TRUE(dialog);
    // A reference to the dialog's own list, used again for the tap below while the dialog is still
    // open.
    const auto& rows = dialog->rows();
    ASSERT_EQ(rows.size(), 3u) << "the goods-locked row stays out";
    // Reads the rows anew on each call, because it is used once more after the dialog has been
    // closed and reopened. Each button must carry a text, since the first is taken without a
    // check.
    auto labels = [&] {
        std::vector<std::string> out;
        for (const auto& row : dialog->rows()) out.push_back(textsUnder(row->node()->find("Button_use"))[0]);
        return out;
    };
    EXPECT_EQ(labels(), (std::vector<std::string>{"Default", "Use", "Use"})) << "row 1 shows its thumbnail's name";
    shot("lobby-backgrounds.png");
    tap(rows[1].get(), "Button_use");
    // The key begins with the user's 7, so players sharing a device keep separate choices.
    EXPECT_EQ(Tavrel::LocalData::getInstance().getString("7_main_bg"), "harbour.png");
    // Choosing a row also closes the dialog, which is why it is opened again to see the new
    // labels.
    EXPECT_EQ(Tavrel::PopUpManager::instance().getPopUpTplCount(), 0);
    tap(lobby, "Column_looks/Button_main_bg");
    // Only the chosen row changes its label; the first reads Default both before and after. The
    // labels are read through the earlier pointer, so the reopened dialog has to be the same
    // object.
    EXPECT_EQ(labels(), (std::vector<std::string>{"Default", "In use", "Use"}));
}

}  // namespace

namespace {

class LobbyWithoutCache : public Lobby {
  protected:
    // Set in the constructor, which the test framework runs before SetUp, so the value is in place
    // when the kit is set up.
    LobbyWithoutCache() { cacheSize = 0; }
};

TEST_F(LobbyWithoutCache, BarsOutliveTheSceneThatHostsThem) {
    LobbyUIScene* lobby = openLobby();
    auto* menu = MainMenuUITpl::Instance();
    auto* top = UserCommonInfoTopPlusUITpl::Instance();
    Tavrel::SceneManager::instance().popAllScene();
    // The scene is popped first and then removed, and the lobby pointer is not used after this.
    Tavrel::UIManager::instance().RemoveUI(lobby);
    uitest::frames(2);
    EXPECT_FALSE(menu->IsShow());
    // The bars have moved from the lobby's slots to the hidden root, so they do not go down with
    // the scene as its children.
    EXPECT_EQ(menu->node()->parent(), Tavrel::HiddenLayer::root());
    EXPECT_EQ(top->node()->parent(), Tavrel::HiddenLayer::root());
    openLobby();
    EXPECT_TRUE(MainMenuUITpl::Instance()->IsShow()) << "the same bar docks into the new lobby";
    EXPECT_EQ(MainMenuUITpl::Instance(), menu);
}

// An entry rule registered after the start, over a feature's own or beside them, ends with its start.
TEST(LobbyEntryRules, AStartOverBringsBackTheFeaturesOwnRules) {
    ASSERT_TRUE(lobby::entryRule("update_notice"));
    ASSERT_TRUE(lobby::entryRule("update_notice")->shown) << "the feature's own rule";
    {
        // An empty rule has no shown function, and that is how the replacement is told from the
        // feature's own rule below.
        const lobby::Entry replaced{"update_notice", {}};
        const lobby::Entry added{"test_only_entry", {}};
    }
    // Both Entry objects have gone out of scope by now, yet the replacement still answers: a
    // rule's life is not tied to the object that registered it.
    ASSERT_FALSE(lobby::entryRule("update_notice")->shown);
    // Undoes both kinds of change: the replaced rule returns, and the name that had no rule before
    // is unknown again.
    engine::startOver();
    EXPECT_TRUE(lobby::entryRule("update_notice")->shown);
    EXPECT_EQ(lobby::entryRule("test_only_entry"), nullptr);
}

}  // namespace
