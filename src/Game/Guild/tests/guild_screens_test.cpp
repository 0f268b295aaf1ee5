// The guild's screens built from their layouts: the emblem choice, the rename price, the guild-war lineup, the
// tabs a non-leader is refused, the dungeon result's tiers and the damage ranking's places.

#include "Game/Guild/GuildConfigs.h"
#include "Game/Guild/GuildDungeonManager.h"
#include "Game/Guild/ui/GuildDialogs.h"
#include "Game/Guild/ui/GuildDungeonScreens.h"
#include "Game/Guild/ui/GuildPanels.h"
#include "Game/Guild/ui/GuildUIScene.h"
#include "Game/Guild/widgets/GuildMainBlocks.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/widgets/GuildWarBlock.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/Thing.h"
#include "Game/Item/widgets/UIThing.h"
#include "GuildKit.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/AlertDialogs.h"

namespace {
using namespace guildtest;
using namespace ProtoMessage;

GuildProxy& proxy() { return GuildProxy::getInstance(); }
Tavrel::PopUpManager& popups() { return Tavrel::PopUpManager::instance(); }

// Shows the dialog, runs two frames so that it is built, and returns the instance the UI manager
// holds. The result can be null, so callers assert on it before the first use. A later call may
// hand back the same object as an earlier one, so state kept between showings is visible to a
// test.
template <class T>
T* open(Tavrel::PopUpOptions options = {}) {
    popups().AddPopUp<T>(std::move(options));
    frames(2);
    return Tavrel::UIManager::instance().GetUI<T>();
}

// Puts text straight into a bound input field, replacing what was there. The assertion leaves this
// helper alone: the calling test goes on after a missing field, with the failure already recorded
// under the key.
template <class T>
void type(T* screen, std::string_view key, const std::string& text) {
    auto* field = bound<engine::InputField>(screen, key);
    ASSERT_TRUE(field) << key;
    field->setText(text);
}

// The engine::Object base lets a test pass itself as the owner when it subscribes to an event, as
// the mail text test does.
class GuildScreens : public GuildTest, public engine::Object {};

TEST_F(GuildScreens, TheEmblemListStartsFreshAndCancelAlwaysCloses) {
    auto reply = myGuild();
    reply.mutable_guild_model()->set_logo("3");
    proxy().onLoadReply(reply);
    auto* dialog = open<ChangeGuildEmblemUIDialog>();
    ASSERT_TRUE(dialog);
    // One item per table row: the dialog skips ids it cannot find, so a gap in the numbering would
    // show up here as a smaller count.
    EXPECT_EQ(dialog->items().size(), GuildEmblemConfig::ConfigMap().size());
    ASSERT_TRUE(dialog->selected());
    EXPECT_EQ(dialog->selected()->id, 3);
    click(dialog, "Button_cancel");
    EXPECT_FALSE(popups().IsShow(dialog));

    // A guild without an emblem in the table: nothing is chosen, even after an earlier showing chose one, and
    // Commit sends nothing; Cancel still closes.
    reply.mutable_guild_model()->set_logo("99");
    // 99 matches no row, so no toggle is switched on while the list is built. A choice surviving
    // from the first showing, emblem 3, would differ from 99 and be sent by Commit.
    proxy().onLoadReply(reply);
    dialog = open<ChangeGuildEmblemUIDialog>();
    EXPECT_FALSE(dialog->selected());
    click(dialog, "Button_commit");
    settle();
    EXPECT_TRUE(server->requests("guild/change_emblem").empty());
    dialog = open<ChangeGuildEmblemUIDialog>();
    click(dialog, "Button_cancel");
    EXPECT_FALSE(popups().IsShow(dialog));
    // The close button closes with the closing sound.
    dialog = open<ChangeGuildEmblemUIDialog>();
    host->sounds.clear();
    click(dialog, "Button_close");
    EXPECT_FALSE(popups().IsShow(dialog));
    // The order matters: the ordinary click comes first, from the generated handler, then the
    // closing sound that the dialog adds itself.
    EXPECT_EQ(host->sounds, (std::vector<std::string>{"btn_click", "btn_close"}));
}

// The name, notice and join-condition dialogs each close on cancel, on the cross and once the guild holder
// reports their edit done; the notice's cancel makes no click of its own.
TEST_F(GuildScreens, TheEditDialogsCloseOnCancelTheCrossAndTheEditDone) {
    proxy().onLoadReply(myGuild());
    const std::vector<std::string> clicked{"btn_click"};
    // The tag is a null pointer that carries a type and is not dereferenced; the lambda takes the
    // dialog class from it. Each run opens the dialog three times, once per way of closing,
    // because each way ends with it hidden. A failed assertion leaves the lambda, so the remaining
    // dialogs are still checked.
    auto check = [&](auto* tag, engine::Event<>& done, const std::vector<std::string>& cancel_sounds) {
        using Dialog = std::remove_pointer_t<decltype(tag)>;
        const std::string name = Tavrel::screenClassName<Dialog>();
        auto* dialog = open<Dialog>({.click_mask_close = false});
        ASSERT_TRUE(dialog) << name;
        host->sounds.clear();
        click(dialog, "Button_cancel");
        EXPECT_FALSE(popups().IsShow(dialog)) << name;
        EXPECT_EQ(host->sounds, cancel_sounds) << name;
        dialog = open<Dialog>({.click_mask_close = false});
        click(dialog, "Button_close");
        EXPECT_FALSE(popups().IsShow(dialog)) << name;
        dialog = open<Dialog>({.click_mask_close = false});
        done.invoke();
        EXPECT_FALSE(popups().IsShow(dialog)) << name << " stays open after its edit is done";
        done.invoke();  // a later report reaches no hidden dialog
    };
    // The rename has no event of its own here: a successful guild load is what tells its dialog
    // that the edit is done.
    check(static_cast<EditGuildNameUIDialog*>(nullptr), proxy().OnLoadGuildSuc, clicked);
    check(static_cast<EditGuildNoticeUIDialog*>(nullptr), proxy().OnEditAnnouncementSuc, {});
    check(static_cast<EditGuildJoinConditionUIDialog*>(nullptr), proxy().OnEditFightValueSuc, clicked);
}

TEST_F(GuildScreens, AFreeRenameIsSentWithoutTheGoldItWouldCost) {
    auto reply = myGuild();
    reply.mutable_guild_model()->set_change_name_free(true);
    proxy().onLoadReply(reply);
    // With no gold at all, a request can go out only if the price check is skipped for a free
    // rename.
    User::gold = 0;
    auto* dialog = open<EditGuildNameUIDialog>({.mask_alpha = 0.5f});
    ASSERT_TRUE(dialog);
    type(dialog, "InputField_new_name", "Dawnwatch");
    click(dialog, "Button_ok");
    settle();
    EXPECT_EQ(server->requests("guild/change_name").size(), 1u);
    // Not free: short of the price, nothing goes.
    reply.mutable_guild_model()->set_change_name_free(false);
    proxy().onLoadReply(reply);
    dialog = open<EditGuildNameUIDialog>({.mask_alpha = 0.5f});
    type(dialog, "InputField_new_name", "Dawnwatch");
    click(dialog, "Button_ok");
    settle();
    // The server's log is not cleared between the two halves, so a count still at one means that
    // the second press sent nothing.
    EXPECT_EQ(server->requests("guild/change_name").size(), 1u);
}

// Each case types a notice and presses OK. The character used weighs 2, so 100 of them weigh 200
// and pass while 101 weigh 202 and fail; 200 letters weigh 200 and pass while 201 fail. Two emoji
// are filtered away and leave nothing to send.
TEST_F(GuildScreens, TheTextLimitsCountLettersOnceAndOtherUnitsTwice) {
    proxy().onLoadReply(myGuild());
    struct Case {
        std::string text;
        bool sent;
    };
    std::string han100, han101;
    for (int i = 0; i < 100; ++i) han100 += "\xE5\x85\xAC";  // 公
    han101 = han100 + "\xE5\x85\xAC";
    const Case cases[] = {{han100, true},
                          {han101, false},
                          {std::string(200, 'a'), true},
                          {std::string(201, 'a'), false},
                          {"\xF0\x9F\x90\x89\xF0\x9F\x90\x89", false}};
    // The running total of requests so far, since the log keeps those of earlier cases. It grows
    // only for a text that should be sent, so a refused case has to leave it unchanged.
    std::size_t expected = 0;
    for (const Case& c : cases) {
        auto* dialog = open<EditGuildNoticeUIDialog>({.click_mask_close = false});
        type(dialog, "InputField_content", c.text);
        click(dialog, "Button_ok");
        settle();
        if (c.sent) ++expected;
        // The failure message names the case by its size in bytes, not characters: 300, 303, 200,
        // 201 and 8 are all different.
        EXPECT_EQ(server->requests("guild/outer/edit_announcement").size(), expected) << c.text.size();
        // A refused text leaves its dialog open, so everything is removed before the next case
        // opens its own.
        popups().RemoveAllPopUp();
    }
    EXPECT_EQ(toasts().back(), Lang::get("INPUT_EMPTY"));  // only emoji: filtered to nothing

    // The mail text is cut where its weight reaches 100: 99 letters keep the first character after them.
    std::string got;
    proxy().OnEditMailContentSuc.add({this, [&got](const std::string& text) { got = text; }});
    auto* mail = open<EditGuildMailContentUIDialog>({.click_mask_close = false});
    // The 99 letters weigh 99 and the next character brings the weight to 101. It is kept because
    // the limit was not yet reached before it; the second one is dropped.
    type(mail, "InputField_content", std::string(99, 'a') + "\xE5\x85\xAC\xE5\x85\xAC");
    click(mail, "Button_ok");
    // No settling is needed: the text is handed over by an event inside the click handler, not by
    // a server reply.
    EXPECT_EQ(got, std::string(99, 'a') + "\xE5\x85\xAC");
}

TEST_F(GuildScreens, TheGuildWarLineupNeedsSixHeroesAndSendsTheirConfigIds) {
    // The panel is built from its layout alone, without a scene or a popup, because the block
    // needs just its own part of the node tree.
    engine::Node* root = engine::layout::instantiate("PanelGuildMainUITpl", nullptr);
    ASSERT_TRUE(root);
    auto* block = dynamic_cast<GuildWarBlock*>(GuildMainBlock::bind("guild_war", root->findDeep("panel_guild_war")));
    ASSERT_TRUE(block) << "the guild war binds its block on the main panel";
    // Six slots but five heroes: the empty string is a free slot and must not count towards the
    // six.
    block->lineupCommitted({"h1", "h2", "", "h3", "h4", "h5"});
    settle();
    EXPECT_TRUE(server->requests("lobby/out/guild_war_sign_up").empty());
    EXPECT_EQ(toasts().back(), Lang::get("HERO_ARRAY_FIGHT_COUNT_MIN_LIMIT"));
    block->lineupCommitted({"h1", "h2", "h3", "h4", "h5", "h6"});
    settle();
    // Exactly one request after both tries shows that the short lineup sent nothing and the full
    // one was sent once.
    EXPECT_EQ(server->requests("lobby/out/guild_war_sign_up").size(), 1u);
}

TEST_F(GuildScreens, TheResultCountsChestEntriesTierByTier) {
    // The parameter is the damage dealt, and its type has to be exactly int32_t for the dialog to
    // find it in the Any.
    auto* dialog = open<GuildDungeonFightResultUIDialog>({.param = int32_t{450}, .show_mask = false});
    ASSERT_TRUE(dialog);
    const auto& tiers = dialog->tiers();
    ASSERT_EQ(tiers.size(), 3u);
    // Each tier's bar runs from the previous tier's damage to its own, as a share of its own. With
    // limits of 100, 300 and 600, tier 2 starts at 100/300, tier 3 starts at 300/600 = 0.5, and
    // 450 damage ends it at 450/600 = 0.75.
    EXPECT_FLOAT_EQ(tiers[0].SliderStartValue, 0.0f);
    EXPECT_FLOAT_EQ(tiers[1].SliderStartValue, 100.0f / 300.0f);
    EXPECT_FLOAT_EQ(tiers[2].SliderStartValue, 0.5f);
    EXPECT_FLOAT_EQ(tiers[2].SliderEndValue, 0.75f);
    EXPECT_EQ(tiers[2].CurDamage, 450);
    // Tier 1 holds chest 1 once; tier 2 chests 2 and 1 once each; tier 3 is not reached.
    EXPECT_EQ(tiers[0].ThingGoods1, 1);
    EXPECT_EQ(tiers[1].ThingGoods1 + tiers[1].ThingGoods2, 2);
    EXPECT_TRUE(dialog->playing());
    // The first tap ends the bar on the last tier, the next closes.
    click(dialog, "Button_hide");
    // Ending the animation and closing are two separate taps, so a player who skips the bar still
    // gets to see the final state.
    EXPECT_FALSE(dialog->playing());
    EXPECT_TRUE(dialog->closesOnTap());
    EXPECT_EQ(bound<engine::Text>(dialog, "Text_progress")->text(), "450/600");
    // The three chests are treasure boxes, counted as the reached tiers hold them: the first twice, the second
    // once, the third (the tier not reached) none yet.
    for (int32_t id : GuildDungeonCommonConfig::Instance().boxes()) EXPECT_TRUE(GoodsTreasureBoxConfig::Get(id)) << id;
    std::vector<int64_t> counts;
    // A chest widget without a thing gives -1, which keeps it apart from a chest that is shown
    // with a count of zero.
    for (auto* chest : dialog->chests()) counts.push_back(chest->thing ? chest->thing->count() : -1);
    EXPECT_EQ(counts, (std::vector<int64_t>{2, 1, 0}));
    click(dialog, "Button_hide");
    EXPECT_FALSE(popups().IsShow(dialog));
}

// A place of the damage ranking wears the medal of the first three and a numbered plate beyond, as every ranking
// does; the own-place row repeats the player's, and hides it when the player dealt no damage.
TEST_F(GuildScreens, TheDamageRankingsPlacesWearMedalsThenPlates) {
    // Builds one ranking entry; the name is derived from the uid, so entries stay distinct.
    const auto member = [](const std::string& uid, int32_t damage) {
        MsgGuildDungeonMemberdModel m;
        m.set_uid(uid);
        m.set_name("M" + uid);
        m.set_dungeon_damage_value(damage);
        return m;
    };
    // The entries are given in falling order of damage, and the player stands third, so the own
    // row should repeat the third medal.
    MsgGuildDungeonRankResult ranking;
    for (const auto& [uid, damage] :
         std::vector<std::pair<std::string, int32_t>>{{"101", 980}, {"102", 610}, {User::uid, 250}, {"103", 120}})
        *ranking.add_rank_list() = member(uid, damage);
    // The reply is set before the dialog opens, because the showing is what asks for the ranking;
    // settling then delivers it.
    server->reply("lobby/out/guild_dungeon_get_rank", ranking);
    auto* dialog = open<GuildDungeonRankUIDialog>();
    ASSERT_TRUE(dialog);
    settle();
    // Joins the keys of all badge nodes that are really visible, then the plate's number after a
    // colon. Two badges shown at once would give a longer string and fail, and a row hidden as a
    // whole gives an empty one. Fourth place reads "Image_4_9:4".
    const auto badge = [](GuildDungeonDamageItemRankUITpl* row) {
        std::string shown;
        for (const char* key : {"Image_1", "Image_2", "Image_3", "Image_4_9"})
            if (engine::Node* n = row->node()->findDeep(key); n && n->activeInHierarchy()) shown += key;
        if (engine::Node* n = row->node()->findDeep("Text_4_9"); n && n->activeInHierarchy())
            shown += ":" + n->getComponent<engine::Text>()->text();
        return shown;
    };
    const auto rows = dialog->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(badge(rows[0]), "Image_1");
    EXPECT_EQ(badge(rows[1]), "Image_2");
    EXPECT_EQ(badge(rows[2]), "Image_3");
    EXPECT_EQ(badge(rows[3]), "Image_4_9:4");
    EXPECT_EQ(badge(dialog->selfRow()), "Image_3");
    // Out of the ranking, the own row shows no place.
    server->reply("lobby/out/guild_dungeon_get_rank", MsgGuildDungeonRankResult());
    // The dialog is taken down first so that the next opening is a new showing, which asks the
    // server again and gets the empty ranking.
    popups().RemovePopUp(dialog);
    dialog = open<GuildDungeonRankUIDialog>();
    settle();
    EXPECT_EQ(badge(dialog->selfRow()), "");
}

}  // namespace

namespace {

TEST_F(GuildScreens, AnOfficerConfirmsTheDungeonsHonorCostBeforeItOpens) {
    auto reply = myGuild(2, Tavrel::TimeUtil::now());       // the leader, signed in today
    reply.mutable_guild_model()->set_dungeon_open_time(0);  // closed long ago: it needs opening
    // The guild is placed at the server rather than fed to the holder, so a load made by the
    // opening scene brings this same record and does not replace it.
    server->reply("guild/outer/load_my_guild", reply);
    GuildUIScene::Open(GuildPanelType::Main);
    settle();
    auto* scene = GuildUIScene::Loaded();
    ASSERT_TRUE(scene && scene->panelMain());
    // Closed, the dungeon block says who opens it, whole on its two lines.
    auto* desc = bound<engine::Text>(scene->panelMain(), "Text_dungeon_desc");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->text(), Lang::get("GUILD_OPEN_DUNGEON_POWER_NEED_TIPS"));
    // Equal counts mean that no character is cut off by the text box, which comparing the text
    // alone would not reveal.
    EXPECT_EQ(desc->visibleCount(), desc->characterCount()) << desc->text();
    click(scene->panelMain(), "Button_dungeon_open");
    auto* confirm = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
    ASSERT_TRUE(confirm && confirm->node()->activeInHierarchy());
    const std::string text = bound<engine::Text>(confirm, "Text_content")->text();
    EXPECT_EQ(text, Lang::format("GUILD_OPEN_DUNGEON_TIPS", GuildCommonConfig::Instance().dungeon_open_honor_cost));
    // If the lookup fell back to the key, both sides of the comparison above would be the same key
    // and agree; this check catches that case.
    EXPECT_EQ(text.find("GUILD_OPEN_DUNGEON_TIPS"), std::string::npos) << "a text, not its key";
    click(confirm, "Button_confirm");
    settle();
    EXPECT_EQ(server->requests("guild/outer/open_dungeon").size(), 1u);
    // The scene is popped so that it does not stay loaded for the tests that follow.
    Tavrel::SceneManager::instance().popScene();
}

TEST_F(GuildScreens, TheDungeonsOpeningNoticeSaysItIsOpenAndReloadsTheGuild) {
    proxy().onLoadReply(myGuild(2, Tavrel::TimeUtil::now()));
    GuildUIScene::Open(GuildPanelType::Main);
    settle();
    // Opening the scene may load the guild by itself, so the count is taken afterwards and the
    // notice is measured against it.
    const auto loads = server->requests("guild/outer/load_my_guild").size();
    // The manager is called directly, in place of the server's push.
    GuildDungeonManager::getInstance().onGuildDungeonOpen();
    frames(3);
    auto* notice = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
    ASSERT_TRUE(notice && notice->node()->activeInHierarchy());
    const std::string text = bound<engine::Text>(notice, "Text_content")->text();
    EXPECT_EQ(text, Lang::get("GUILD_DUNGEON_OPEN_TIPS"));
    // A brace left in the text would be a placeholder that nobody filled in.
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
    settle();
    EXPECT_EQ(server->requests("guild/outer/load_my_guild").size(), loads + 1);
    click(notice, "Button_close");
    Tavrel::SceneManager::instance().popScene();
}

TEST_F(GuildScreens, TheGuildWarBlockFollowsTheSeason) {
    proxy().onLoadReply(myGuild());
    engine::Node* root = engine::layout::instantiate("PanelGuildMainUITpl", nullptr);
    auto* panel = Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelGuildMainUITpl>(root);
    auto* block = GuildMainBlock::bind("guild_war", root->findDeep("panel_guild_war"));
    ASSERT_TRUE(block);
    auto shown = [panel](std::string_view key) { return bound<engine::Text>(panel, key)->text(); };
    auto& war = GuildWarMananger::getInstance();
    // Every time below is derived from this one reading, so the expected countdowns hold as long
    // as the clock still shows the same second when the block redraws.
    const int32_t now = Tavrel::TimeUtil::now();
    // Writes the season and the guild's part as protobuf text, applies it to the war manager and
    // redraws the block. The sign-up limit is fixed at 20, which the counts of 19 and 20 are
    // chosen around.
    auto season = [&](const std::string& fields, const std::string& guild) {
        war.applyInfo(parsed<MsgGuildWarInfo>("season_info { " + fields + " } guild_info { " + guild +
                                              " } setting { sign_up_count_limit: 20 }"));
        block->redraw();
    };
    // The leading space separates this field from the number it is appended to. The start lies ten
    // seconds back, so the season counts as running.
    const std::string started = " start_time: " + std::to_string(now - 10);
    // One second before sign-up ends and one short of 20: the countdown shows one second and the
    // count is red.
    season("step: 0 next_step_time: " + std::to_string(now + 1) + started, "sign_up_count: 19");
    EXPECT_EQ(shown("Text_guild_war_value_1"), "00:00:01");
    EXPECT_EQ(shown("Text_guild_war_value_2"), "<color=#FF3838FF>19</color>");
    EXPECT_EQ(shown("Text_guild_war_enter"), Lang::get("报名"));
    // The step's end has just been reached, so nothing is left to count down and the title turns
    // to the settlement. At 20 of 20 the count turns green.
    season("step: 0 next_step_time: " + std::to_string(now) + started, "sign_up_count: 20");
    EXPECT_EQ(shown("Text_guild_war_title_1"), Lang::get("报名结算进行中"));
    EXPECT_EQ(shown("Text_guild_war_value_2"), "<color=#ADD373FF>20</color>");
    // Same step and same rank twice: status 0 announces that the guild goes on to the final,
    // status 1 that it stopped among the last two.
    season("step: 6 next_round_time: " + std::to_string(now + 60) + started, "knockout_rank: 2 status: 0");
    EXPECT_EQ(shown("Text_guild_war_title_1"), Lang::format("{0}强开始于", 2));
    EXPECT_EQ(shown("Text_guild_war_value_2"), Lang::get("晋级决赛"));
    season("step: 6 next_round_time: " + std::to_string(now + 60) + started, "knockout_rank: 2 status: 1");
    EXPECT_EQ(shown("Text_guild_war_value_2"), Lang::format("止步{0}强", 2));
    // A skipped season counts down to its end time: 3600 seconds read as one hour.
    season("step: 7 skip: true end_time: " + std::to_string(now + 3600) + started, "");
    EXPECT_EQ(shown("Text_guild_war_title_1"), Lang::get("新赛季开启时间"));
    EXPECT_EQ(shown("Text_guild_war_value_1"), "01:00:00");
    // Before the season starts: the countdown to it, whatever the step.
    season("step: 3 start_time: " + std::to_string(now + 90), "");
    EXPECT_EQ(shown("Text_guild_war_value_1"), "00:01:30");
    EXPECT_EQ(shown("Text_guild_war_desc"), Lang::get("GUILD_WAR_STEP_3_TIPS"));
}

}  // namespace
