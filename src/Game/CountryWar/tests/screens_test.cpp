// The war screens' own reckoning: the line a battle gets from the player's guild's side, and the daily reward
// of the cities held in a season against the force; the guilds that declared on a city; and the war shop's
// purchase confirmation, a binding with no screen of its own.
#include <gtest/gtest.h>

#include "CountryWarShopBuyConfirmUIDialogGen.h"
#include "Game/CountryWar/tests/CountryWarKit.h"
#include "Game/CountryWar/ui/CountryWarCityDescUITpl.h"
#include "Game/CountryWar/ui/CountryWarCityDialogs.h"
#include "Game/CountryWar/ui/CountryWarGoodsDialogs.h"
#include "Game/CountryWar/ui/CountryWarResultDialogs.h"
#include "Game/CountryWar/ui/CountryWarRewardScreens.h"
#include "Game/CountryWar/ui/CountryWarSituationUIScene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/SelectUITpl.h"

namespace {

using namespace cwtest;

class Screens : public CountryWarTest {};

TEST_F(Screens, ABattleReadsAsWonOrLostFromTheGuildsSide) {
    joinGuild();
    struct Case {
        const char* pk;
        bool won;
        const char* line;
    };
    const Case cases[] = {
        {R"(city_id: 101 attack_gid: "g-1001" defend_gid: "g-1002" defend_guild_name: "Ironhold" result: 1)", true,
         "D: we defeated Ironhold at Ashford."},
        {R"(city_id: 101 attack_gid: "g-1001" defend_gid: "g-1002" defend_guild_name: "Ironhold" result: 2)", false,
         "D: we lost to Ironhold at Ashford."},
        // A defence held is a victory over the attacker, the force included under the name the holder gave it.
        {R"(city_id: 101 attack_gid: "" attack_guild_name: "Ironveil Legion" defend_gid: "g-1001" result: 2)", true,
         "D: we defeated Ironveil Legion at Ashford."},
        {R"(city_id: 101 attack_gid: "g-1003" attack_guild_name: "Moonwell" defend_gid: "g-1001" result: 1)", false,
         "D: we lost to Moonwell at Ashford."},
        // A battle between two other guilds is none of the guild's: no line.
        {R"(city_id: 101 attack_gid: "g-1002" defend_gid: "g-1003" result: 1)", false, ""},
    };
    for (const Case& c : cases) {
        bool won = !c.won;
        EXPECT_EQ(CountryWarResultLine(parsed<MsgCountryWarPKInfo>(c.pk), "D", won), c.line) << c.pk;
        EXPECT_EQ(won, c.won) << c.pk;
    }
}

TEST_F(Screens, TheDailyRewardSumsEachHeldCitysRewardInTheOrderItemsFirstCome) {
    joinGuild();
    holdSeason(kMidnight - 3 * kDay, 1, false);
    // Two small cities and a town of the guild's, one small city of another guild's.
    war().OnGetMaps(mapOf("101:g-1001 102:g-1001 105:g-1001 103:g-1002"));
    const auto sum = CountryWarPVEDailyRewardUIDialog::MergeReward();
    const std::vector<std::pair<std::string, int64_t>> expected = {{"1:18", 2 * 80 + 160}, {"1:1", 2 * 15000 + 30000}};
    EXPECT_EQ(sum, expected);
    // Holding nothing pays nothing.
    war().OnGetMaps(mapOf("101:g-1002 102:g-1002 105:"));
    EXPECT_TRUE(CountryWarPVEDailyRewardUIDialog::MergeReward().empty());
}

// The shop's own purchase confirmation: the game carries its binding, but the shop asks through the shared
// count dialog, so nothing derives from it. Its keys bind, and its buttons only click.
class ShopConfirm : public UICodeGenerate::CountryWarShopBuyConfirmUIDialogGen {
  public:
    std::vector<engine::Button*> buttons() const {
        return {c_button_close.get(), c_button_confirm.get(), c_button_cancel.get()};
    }
    bool texts_bound() const {
        return c_text_name && c_text_count && c_text_coin && c_text_confirm && c_text_cancel && c_uithinguitpl_thing;
    }
};

TEST_F(Screens, TheShopConfirmationBindsItsKeysAndItsButtonsOnlyClick) {
    addLayouts({sourceDir() / "src/Game/CountryWar/ui", sourceDir() / "src/Game/Item/ui"});
    engine::Node* root = engine::layout::instantiate("CountryWarShopBuyConfirmUIDialog", nullptr);
    ASSERT_TRUE(root);
    auto* dialog = Tavrel::SceneObjectEx::AddComponentIfNeeded<ShopConfirm>(root);
    EXPECT_TRUE(dialog->texts_bound());
    for (engine::Button* button : dialog->buttons()) {
        ASSERT_TRUE(button);
        host->sounds.clear();
        button->onClick.invoke();
        frames(2);
        EXPECT_EQ(host->sounds, std::vector<std::string>{"btn_click"});
    }
    EXPECT_TRUE(server->requests("lobby/out/country_war_shop_buy").empty());
}

// The guilds that declared on a city, numbered in the stored order; the map's force, which has no guild name of
// its own, is listed under its name, and the city's holder is not listed.
TEST_F(Screens, TheDeclaredGuildsListNamesTheForceAndLeavesOutTheHolder) {
    joinGuild();
    holdSeason(kMidnight - 3 * kDay, 1);
    war().OnGetMaps(mapOf("102:g-1001",
                          R"(embattle_list { embattle_id: "a" city_id: 102 is_attacker: true gid: "" })"
                          R"(embattle_list { embattle_id: "d" city_id: 102 is_attacker: false gid: "g-1001" )"
                          R"(guild_name: "Dawnguard" })"
                          R"(embattle_list { embattle_id: "b" city_id: 102 is_attacker: true gid: "g-1003" )"
                          R"(guild_name: "Moonwell" status: 2 })"));
    addLayouts({sourceDir() / "src/Game/CountryWar/ui", sourceDir() / "src/Game/Item/ui"});
    engine::Node* root = engine::layout::instantiate("CountryWarAllDeclareGuildUIDialog", nullptr);
    ASSERT_TRUE(root);
    auto* dialog = Tavrel::SceneObjectEx::AddComponentIfNeeded<CountryWarAllDeclareGuildUIDialog>(root);
    dialog->OnShowDialog(engine::Any(int32_t{102}));
    std::vector<std::string> shown;
    for (ItemCWDeclareGuildUITpl* line : dialog->lines()) {
        const auto text = [line](const char* key) {
            engine::Node* node = line->node()->findDeep(key);
            auto component = node ? node->getComponent<engine::Text>() : nullptr;
            return component ? component->text() : std::string("<none>");
        };
        shown.push_back(text("Text_rank") + " " + text("Text_guild_name"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1 Ironveil Legion", "2 Moonwell"}));
}

// A city's marker folds out the attackers after the first, at most five of them; the rows of that list are made
// only for a city that has some.
TEST_F(Screens, TheMarkerListsTheFurtherAttackersInFiveRowsMadeWhenFirstNeeded) {
    joinGuild();
    holdSeason(kMidnight - 3 * kDay, 1);
    addLayouts({sourceDir() / "src/Game/CountryWar/ui"});
    auto attackers = [](int count) {
        std::vector<CountryWarEmbattlePtr> out;
        for (int i = 0; i < count; ++i) {
            auto embattle = std::make_shared<MsgCountryWarEmbattleInfo>();
            embattle->set_embattle_id("a" + std::to_string(i));
            embattle->set_city_id(102);
            embattle->set_is_attacker(true);
            embattle->set_gid("g-20" + std::to_string(i));
            embattle->set_guild_name("Guild " + std::to_string(i));
            out.push_back(embattle);
        }
        return out;
    };
    engine::Node* root = engine::layout::instantiate("CountryWarCityDescUITpl", nullptr);
    ASSERT_TRUE(root);
    auto* marker = Tavrel::SceneObjectEx::AddComponentIfNeeded<CountryWarCityDescUITpl>(root);
    marker->Bind();
    MsgCountryWarCityInfo city = parsed<MsgCountryWarCityInfo>(R"(city_id: 102 gid: "g-1001" guild_name: "Dawnguard")");
    marker->EnableInWar(102, &city, attackers(1));
    EXPECT_TRUE(marker->in_war());
    EXPECT_TRUE(marker->attack_guilds().empty()) << "one attacker folds out nothing";
    marker->EnableInWar(102, &city, attackers(7));
    std::vector<std::string> listed;
    for (CountryWarAttackGuildUITpl* row : marker->attack_guilds()) {
        if (!row->node()->activeSelf()) continue;
        const auto text = [row](const char* key) {
            return row->node()->findDeep(key)->getComponent<engine::Text>()->text();
        };
        listed.push_back(text("Guild_Index") + " " + text("Guild_Name"));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"1 Guild 1", "2 Guild 2", "3 Guild 3", "4 Guild 4", "5 Guild 5"}));
    marker->EnableInWar(102, &city, attackers(3));
    EXPECT_EQ(marker->attack_guilds().size(), 5u) << "the rows are made once";
    root->destroy();
}

// The honour throne offers the seasons in the order the server lists them, and picks the one it names.
TEST_F(Screens, TheHonourThroneListsTheSeasonsInTheRepliesOrder) {
    joinGuild();
    holdSeason(kMidnight - 3 * kDay, 1);
    addLayouts({sourceDir() / "src/Game/CountryWar/ui", sourceDir() / "src/Game/Item/ui",
                sourceDir() / "src/Game/Guild/ui", sourceDir() / "src/framework/ui/widgets/ui"});
    engine::Node* root = engine::layout::instantiate("PanelCWHonorThroneUITpl", nullptr);
    ASSERT_TRUE(root);
    auto* panel = Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelCWHonorThroneUITpl>(root);
    panel->SetVisible(true);
    war().OnGetTop(parsed<MsgCountryWarTopResult>("current_season: 2 season_list: [3, 1, 2, 1]"));
    engine::Node* picker = root->findDeep("SelectUITpl");
    ASSERT_TRUE(picker);
    auto select = picker->getComponent<Tavrel::SelectUITpl>();
    ASSERT_TRUE(select);
    std::vector<std::string> shown;
    for (const auto& row : select->rows())
        shown.push_back(row->node()->findDeep("Text_content")->getComponent<engine::Text>()->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Season 3", "Season 1", "Season 2"}));
    EXPECT_EQ(select->SelectId(), 2);
}

// The day's war log lists every message and the horn log only the horns' (type 3), each once however often
// the messages come in while the log is open.
TEST_F(Screens, TheWarLogsListEachMessageOnceWhenTheMessagesComeAgain) {
    joinGuild();
    holdSeason(kMidnight - 3 * kDay, 1);
    const auto messages = parsed<MsgCountryWarMessageResult>(
        "message_list { message_type: 1 create_time: 100 message_content: \"a\" } "
        "message_list { message_type: 3 create_time: 200 message_content: \"b\" } "
        "message_list { message_type: 2 create_time: 300 message_content: \"c\" }");
    addLayouts({sourceDir() / "src/Game/CountryWar/ui"});
    war().OnGetMessage(messages);
    auto& popups = Tavrel::PopUpManager::instance();
    popups.AddPopUp<CountryWarTodayWarInfoUIDialog>();
    popups.AddPopUp<CountryWarHornUsageInfoUIDialog>();
    frames(10);
    auto* today = Tavrel::UIManager::instance().GetUI<CountryWarTodayWarInfoUIDialog>();
    auto* horn = Tavrel::UIManager::instance().GetUI<CountryWarHornUsageInfoUIDialog>();
    ASSERT_TRUE(today && horn);
    for (int round = 0; round < 2; ++round) {
        war().OnGetMessage(messages);
        EXPECT_EQ(today->items().size(), 3u) << "round " << round;
        EXPECT_EQ(horn->items().size(), 1u) << "round " << round;
    }
    popups.RemovePopUp<CountryWarHornUsageInfoUIDialog>();
    popups.RemovePopUp<CountryWarTodayWarInfoUIDialog>();
}

}  // namespace
