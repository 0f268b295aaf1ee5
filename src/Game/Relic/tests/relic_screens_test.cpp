// The relic icon, the info, select and success dialogs and the bag's relic tab over the sample relics, against a
// loopback game server: which buttons a relic offers, what the rows show, the requests the dialogs send, and
// headless pictures to look at (build/shots).

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <algorithm>

#include "CommonProtocol.pb.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Relic/RelicCommand.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/ui/RelicInfoUIDialog.h"
#include "Game/Relic/ui/RelicResetUIDialog.h"
#include "Game/Relic/ui/RelicSelectUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenSuccessUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenUIScene.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

using herotest::HeroScreens;

// The sample player's relics as his account starts them: the Commander and the second lineup hero wear one each.
ProtoMessage::MsgRelicChangedResult sampleRelics() {
    ProtoMessage::MsgRelicChangedResult out;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // Six of the eight relics are unworn: three at level 1, two at level 2 and one at level 4. The
    // counts, orders and groups expected below rest on this mix.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(
        R"(result_code: 1
changed_relic_infos { relic_id: "9100000001" cfg_id: 103 attr_random_ids: "1|2" quality_level: 4 dressed_hid: "7000000000" }
changed_relic_infos { relic_id: "9100000002" cfg_id: 101 attr_random_ids: "3" quality_level: 1 }
changed_relic_infos { relic_id: "9100000003" cfg_id: 101 attr_random_ids: "4" quality_level: 1 }
changed_relic_infos { relic_id: "9100000004" cfg_id: 101 attr_random_ids: "1" quality_level: 1 }
changed_relic_infos { relic_id: "9100000005" cfg_id: 102 attr_random_ids: "2|5" quality_level: 2 }
changed_relic_infos { relic_id: "9100000006" cfg_id: 102 attr_random_ids: "6|7" quality_level: 2 }
changed_relic_infos { relic_id: "9100000007" cfg_id: 104 attr_random_ids: "1|2|3" quality_level: 6 dressed_hid: "7000000001" }
changed_relic_infos { relic_id: "9100000008" cfg_id: 103 attr_random_ids: "5|8" quality_level: 4 }
user_relic_reset_info { optional_value: 90 })",
        &out));
    return out;
}

// The shared fixture: it loads the sample relics through OnUpdateInfo, the store's own entry for
// change sets, so states, tallies, dots and the automatic proposal are computed as in play. The
// helpers open a dialog, read which buttons it shows and fetch a stored relic.
class RelicScreens : public HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself.
        if (IsSkipped()) return;
        playertest::addLayouts({playertest::sourceDir() / "src/Game/Relic/ui",
                                playertest::sourceDir() / "src/Game/Item/ui",
                                playertest::sourceDir() / "src/Game/Hero/ui"});
        // Set before the relics arrive, because _CheckRedDot posts nothing while the relic feature
        // is closed to the player's level.
        User::level = 30;
        RelicProxy::getInstance().OnUpdateInfo(sampleRelics());
    }
    // Gives the store's own object, so a test sees later change sets through it; null for an id
    // not held.
    static RelicInfoPtr relic(const std::string& id) { return RelicProxy::getInstance().GetRelic(id); }
    template <class T>
    static T* open(const RelicInfoPtr& param) {
        Tavrel::PopUpOptions options;
        // A null relic leaves the param unset, which is how the tests open a dialog without a
        // relic.
        if (param) options.param = param;
        Tavrel::PopUpManager::instance().AddPopUp<T>(options);
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<T>();
    }
    // Accepts null, so a dialog the UI manager no longer has counts as not showing.
    static bool showing(const Tavrel::UIDialog* dialog) {
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog);
    }
    // The expected vectors follow this order: undress, exchange, strengthen, reset.
    static std::vector<bool> buttons(const RelicInfoUIDialog* dialog) {
        return {shown(dialog, "Button_undress"), shown(dialog, "Button_exchange"), shown(dialog, "Button_strengthen"),
                shown(dialog, "Button_reset")};
    }
};

TEST_F(RelicScreens, TheInfoDialogOffersWhatTheOwnerMayDo) {
    // The Commander wears 9100000001, an SR horn whose exclusive attribute favours him.
    auto* dialog = open<RelicInfoUIDialog>(relic("9100000001"));
    ASSERT_TRUE(showing(dialog));
    EXPECT_EQ(buttons(dialog), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(text(dialog, "Text_name"), "War horn");
    EXPECT_EQ(text(dialog, "Text_quality_level"), "SR");
    // GetAttrExclusiveDesc adds a colour when the attribute favours neither the hero nor its job,
    // so text without a colour tag shows that the favoured case was taken.
    EXPECT_EQ(text(dialog, "Text_attr_exclusive").find("<color"), std::string::npos) << "it favours its wearer";
    shot("relic_info_worn.png");
    // Clears the pop-ups so that the next case does not start over this dialog.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();

    dialog = open<RelicInfoUIDialog>(relic("9100000002"));
    EXPECT_EQ(buttons(dialog), (std::vector<bool>{false, false, true, false})) << "unworn, no hero-bound attribute";
    Tavrel::PopUpManager::instance().RemoveAllPopUp();

    // Another player's hero wears this one: nothing to do, and the store does not hold it.
    ProtoMessage::MsgRelicInfo other;
    other.set_relic_id("elsewhere");
    other.set_cfg_id(103);
    other.set_quality_level(4);
    other.set_dressed_hid("8000000000");
    // Built by hand and never passed to OnUpdateInfo, so the store does not know it. FromProto
    // does not copy relic_id, so the id stays empty, which matches no sample relic either.
    auto foreign = RelicInfoPtr::make();
    foreign->FromProto(other);
    dialog = open<RelicInfoUIDialog>(foreign);
    EXPECT_EQ(buttons(dialog), (std::vector<bool>{false, false, false, false}));
    Tavrel::PopUpManager::instance().RemoveAllPopUp();

    dialog = open<RelicInfoUIDialog>(nullptr);
    EXPECT_FALSE(showing(dialog)) << "without a relic the dialog closes";
}

TEST_F(RelicScreens, TheRelicSlotDotShowsForLineupHeroesWithoutARelic) {
    auto& dots = Tavrel::RedDotManager::instance();
    // The proxy posts this dot under the hero's cid as text, so the lookup uses cids such as
    // "1002" and not hids.
    auto lit = [&dots](const char* cid) {
        return !dots.GetReasonsSource(Tavrel::RedDotNodes::HERO__RELIC_SLOT, "", cid).empty();
    };
    EXPECT_TRUE(lit("1002")) << "in the lineup, bare, with unworn relics in the bag";
    EXPECT_FALSE(lit("1000")) << "wears the horn";
    // The loop over the battle list does not visit a hero outside the lineup. The hero update
    // makes the proxy judge this one directly, so the check covers a posted false and not merely a
    // dot that was never posted.
    Observer::getInstance().update(ObserverCode::UPDATE_HERO_INFO,
                                   engine::Any(HeroProxy::getInstance().getHero(std::string("7000000003"))));
    EXPECT_FALSE(lit("1003")) << "not in the lineup";
}

TEST_F(RelicScreens, AttributeRowsFollowTheRandomAttributes) {
    auto* dialog = open<RelicInfoUIDialog>(relic("9100000005"));
    ASSERT_TRUE(showing(dialog));
    auto* rows = dialog->node()->findDeep("RelicAttributeFixdUITpl");
    ASSERT_TRUE(rows);
    auto row = [rows](int i) { return rows->findDeep("ItemAttributeUITpl" + std::to_string(i))->activeSelf(); };
    // The relic has two random attributes, "2|5", and three of the four rows are on: one more than
    // its random attributes.
    EXPECT_EQ((std::vector<bool>{row(1), row(2), row(3), row(4)}), (std::vector<bool>{true, true, true, false}));
    // Twenty rounds of at least 5 ms let 100 ms or more of real time pass before the picture, so
    // content that needs time or frames can settle.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        playertest::frames(1);
    }
    shot("relic_info_unworn.png");
}

TEST_F(RelicScreens, TakingOffSendsTheRelicAndCloses) {
    auto* dialog = open<RelicInfoUIDialog>(relic("9100000001"));
    tap(dialog, "Button_undress");
    auto fields = sent("lobby/out/relic_undress");
    // ASSERT, because the next line reads fields[0], which an empty list does not have.
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["relic_id"], "9100000001");
    EXPECT_FALSE(showing(dialog));
}

TEST_F(RelicScreens, TheSelectDialogListsUnwornRelicsForTheShownHero) {
    // Comes before setShowHero, while there is still no shown hero for the dialog to serve.
    auto* none = open<RelicSelectUIDialog>(nullptr);
    EXPECT_FALSE(showing(none)) << "no hero is shown";

    HeroProxy::getInstance().setShowHero(HeroProxy::getInstance().getHero(std::string("7000000002")), false);
    auto* dialog = open<RelicSelectUIDialog>(nullptr);
    ASSERT_TRUE(showing(dialog));
    // Compared with the store's own count, six for the sample, so the test follows the sample data
    // if it changes.
    EXPECT_EQ(dialog->itemCount(), RelicProxy::getInstance().GetUndressCount());
    EXPECT_FALSE(shown(dialog, "Text_empty"));
    shot("relic_select.png");

    auto* first = dialog->node()->findDeep("Content_infos")->getComponentInChildren<ItemRelicSelectUITpl>().get();
    ASSERT_TRUE(first);
    tap(first, "Button_exchange");
    auto fields = sent("lobby/out/relic_dress");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["hid"], "7000000002");
    // 9100000008 is the one unworn relic at level 4; the other unworn ones are at levels 1 and 2,
    // so levelThenCfg puts it in front.
    EXPECT_EQ(fields[0]["relic_id"], "9100000008") << "the highest level comes first";
    EXPECT_FALSE(showing(dialog));
}

TEST_F(RelicScreens, StrengtheningNeedsAHeldTargetAndEndsWithTheBeforeAndAfter) {
    // The materials are held but the target is not, so the missing target alone must stop the
    // request.
    RelicCommand::StrengthenRelic("nobody", "9100000002|9100000003");
    EXPECT_TRUE(sent("lobby/out/relic_strengthen").empty());

    // The reply has the shape of a finished strengthening: the target raised from level 1 to 2,
    // and both materials in the deleted list.
    ProtoMessage::MsgRelicChangedResult reply;
    auto* raised = reply.add_changed_relic_infos();
    raised->set_relic_id("9100000004");
    raised->set_cfg_id(101);
    raised->set_attr_random_ids("1|2");
    raised->set_quality_level(2);
    reply.add_deleted_relic_ids("9100000002");
    reply.add_deleted_relic_ids("9100000003");
    // Registered before the command runs, so that the loopback server has the answer ready when
    // the request arrives.
    server.reply("lobby/out/relic_strengthen", reply);
    RelicCommand::StrengthenRelic("9100000004", "9100000002|9100000003");
    auto fields = sent("lobby/out/relic_strengthen");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["relic_id_to"], "9100000004");
    EXPECT_EQ(fields[0]["relic_ids_from"], "9100000002|9100000003");
    auto* success = Tavrel::UIManager::instance().GetUI<RelicStrengthenSuccessUIDialog>();
    ASSERT_TRUE(showing(success));
    // The change set overwrites the stored relic in place. Level 1 can still be read here only if
    // the command kept a copy from before the reply; a plain pointer to the stored relic would
    // show 2 on both sides.
    EXPECT_EQ(success->relic_before->quality_level, 1);
    EXPECT_EQ(success->relic_after->quality_level, 2);
    // The deleted ids of the reply have gone through the store as well, not just the raised
    // target.
    EXPECT_FALSE(RelicProxy::getInstance().CheckRelicHave("9100000002"));
    shot("relic_strengthen_success.png");
}

TEST_F(RelicScreens, StrengtheningSeveralGroupsSendsOneCallAndToasts) {
    // Commas join the ids within a group and bars join the groups. The whole string goes out as
    // one field of one request, unchanged.
    RelicCommand::StrengthenRelics("9100000002,9100000003,9100000004|9100000005,9100000006");
    auto fields = sent("lobby/out/relics_strengthen");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["relic_ids"], "9100000002,9100000003,9100000004|9100000005,9100000006");
    EXPECT_EQ(toasts, (std::vector<std::string>{"The relics were strengthened."}));
    // The result screen shows a single before and after, so a call for several groups ends with
    // the toast alone.
    EXPECT_FALSE(showing(Tavrel::UIManager::instance().GetUI<RelicStrengthenSuccessUIDialog>()));
}

TEST_F(RelicScreens, ARolledResetAndAnOptionalAttributeTellTheStoreBus) {
    // The listeners below append to this by reference. It is declared before their owner and so is
    // destroyed after it.
    std::vector<std::string> told;
    engine::Object owner;
    RelicProxy::getInstance().observer.attach(
        RelicProxy::RESET_OPERATE_SUCCESS,
        {&owner, [&told](const engine::Any& arg) { told.push_back(*arg.tryGet<std::string>()); }}, false);
    RelicProxy::getInstance().observer.attach(
        RelicProxy::SET_OPTIONAL_ATTR_SUCCESS,
        {&owner, [&told](const engine::Any& arg) { told.push_back(std::to_string(*arg.tryGet<int32_t>())); }}, false);
    ProtoMessage::MsgRelicResetOperateResult roll;
    // Three rolled ids; the listener must receive them as this very text.
    roll.set_random_attr("4|5|6");
    roll.mutable_user_relic_reset_info()->set_optional_value(55);
    server.reply("lobby/out/relic_reset_operate", roll);
    RelicCommand::RequestRelicResetOperate("9100000005");
    // Asks to replace the attribute at index 1 with row 7; the bus then reports the index, not the
    // row.
    RelicCommand::RequestRelicSetOptionalAttr("9100000005", 1, 7);
    auto fields = sent("lobby/out/relic_set_optional_attr");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["attr_index"], "1");
    EXPECT_EQ(fields[0]["attr_id"], "7");
    // Both requests are out at once, so their replies may come back in either order.
    std::sort(told.begin(), told.end());
    // "1" is the replaced index and "4|5|6" the roll; sorted as text, the index comes first
    // whichever reply arrived first.
    EXPECT_EQ(told, (std::vector<std::string>{"1", "4|5|6"}));
    // The sample starts with 90 points, so 55 can only come from the reset info in the roll's
    // reply.
    EXPECT_EQ(RelicProxy::getInstance().user_relic_reset_info.optional_value, 55);
}

TEST_F(RelicScreens, TheBagTabListsUnwornRelicsAndOpensOne) {
    ProtoMessage::MsgBagInfoResult bag;
    // The capacity is the second number of the "6/50" checked below; the first is the number of
    // unworn relics.
    bag.mutable_bag_info()->set_relic_capacity(50);
    BagProxy::getInstance().OnBagInfoResult(bag);
    BagUIDialog::Open(std::to_string(static_cast<int>(BagTab::TAB_RELIC)));
    playertest::frames(3);
    auto* dialog = Tavrel::UIManager::instance().GetUI<BagUIDialog>();
    ASSERT_TRUE(dialog);
    auto* grid = dialog->node()->findDeep("PanelBagRelicUITpl")->findDeep("Content_thing");
    std::vector<UIThingRelic*> icons;
    // Inactive children are passed over, so the count covers the icons the player can see.
    for (std::size_t i = 0; i < grid->childCount(); ++i)
        if (auto icon = grid->child(i)->getComponent<UIThingRelic>(); icon && grid->child(i)->activeSelf())
            icons.push_back(icon.get());
    // Must hold before icons[0] is read. Two of the eight sample relics are worn and do not belong
    // in the bag.
    ASSERT_EQ(icons.size(), 6u);
    EXPECT_EQ(icons[0]->relic()->relic_id, "9100000008");
    EXPECT_EQ(
        text(dialog->node()->findDeep("PanelBagRelicUITpl")->getComponent<Tavrel::UITemplate>().get(), "Text_count"),
        "6/50");
    shot("bag_relics.png");
    engine::PointerEventData click;
    // The handler is called directly with a default event, so the result does not depend on where
    // the icon lies on the screen.
    icons[0]->OnPointerClick(click);
    playertest::frames(3);
    auto* info = Tavrel::UIManager::instance().GetUI<RelicInfoUIDialog>();
    ASSERT_TRUE(showing(info));
    // The dialog must hold the relic the tapped icon holds, not merely one with equal values.
    EXPECT_EQ(info->relic(), icons[0]->relic());
}

// Feeds extra relics, given as id, config id and level, through the store like any change set.
// They are unworn, because dressed_hid is left empty. An id already held would be overwritten and
// not added twice.
void addRelics(std::initializer_list<std::tuple<const char*, int, int>> relics) {
    ProtoMessage::MsgRelicChangedResult more;
    for (auto [id, cfg, level] : relics) {
        auto* info = more.add_changed_relic_infos();
        info->set_relic_id(id);
        info->set_cfg_id(cfg);
        info->set_quality_level(level);
        info->set_attr_random_ids("1");
    }
    RelicProxy::getInstance().OnUpdateInfo(more);
}

// Fixture for the strengthen page and the automatic dialog; its open() hides the base template and
// returns the scene, which the tests check for null before use.
class RelicForge : public RelicScreens {
  protected:
    RelicStrengthenUIScene* open(const RelicInfoPtr& target) {
        RelicStrengthenUIScene::Open(target);
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<RelicStrengthenUIScene>();
    }
    // The list items that take a pick, by relic id.
    static std::vector<std::string> unlocked(const RelicStrengthenUIScene* forge) {
        std::vector<std::string> out;
        for (auto* item : forge->items())
            if (!item->locked()) out.push_back(item->relic_id());
        // Sorted so that the comparisons do not depend on the order in which the page lists its
        // relics.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The automatic strengthening over two more R relics of level 2, which group with the sample ones.
    RelicAutoStrengthenUIDialog* openAutomatic() {
        // Added before the dialog opens, because the proposal is computed inside OnUpdateInfo.
        // Kind 102 then has four relics at level 2: one target and two materials leave one over,
        // too few for a second proposal.
        addRelics({{"9100000009", 102, 2}, {"9100000010", 102, 2}});
        Tavrel::PopUpManager::instance().AddPopUp<RelicAutoStrengthenUIDialog>();
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<RelicAutoStrengthenUIDialog>();
    }
};

TEST_F(RelicForge, ATargetUnlocksOnlyItsMaterialsAndTwoPicksArmTheButton) {
    auto* forge = open(relic("9100000002"));
    ASSERT_TRUE(forge);
    // All three are of kind 101 at level 1, matching the "same kind and level" text checked next.
    // Relics of other kinds or levels stay locked.
    EXPECT_EQ(unlocked(forge), (std::vector<std::string>{"9100000002", "9100000003", "9100000004"}))
        << "the target itself and the two other N chalices";
    EXPECT_EQ(text(forge, "Text_relic_need"), "Needs 2 relics of the same kind and level.");
    auto* strengthen = bound<engine::Button>(forge, "Button_strengthen");
    // A target alone is not enough; the button waits until both materials are picked.
    EXPECT_FALSE(strengthen->interactable());
    shot("relic_forge_target.png");

    forge->OnItemClick(relic("9100000003"));
    forge->OnItemClick(relic("9100000004"));
    EXPECT_EQ(unlocked(forge), (std::vector<std::string>{"9100000002", "9100000003", "9100000004"}))
        << "picked relics stay open for unpicking; no other relic can join";
    EXPECT_TRUE(strengthen->interactable());
    shot("relic_forge_ready.png");
    tap(forge, "Button_strengthen");
    auto fields = sent("lobby/out/relic_strengthen");
    ASSERT_EQ(fields.size(), 1u) << "N materials need no confirmation";
    EXPECT_EQ(fields[0]["relic_id_to"], "9100000002");
    // The target is sent apart from the materials, which are joined in the order they were picked.
    EXPECT_EQ(fields[0]["relic_ids_from"], "9100000003|9100000004");
}

TEST_F(RelicForge, PickedMaterialsGoWithTheirTargetAndWithTheStore) {
    auto* forge = open(relic("9100000002"));
    ASSERT_TRUE(forge);
    // A fourth relic of the same kind and level. It serves as the second target later, when
    // 9100000004 has been deleted.
    addRelics({{"9100000010", 101, 1}});
    forge->OnItemClick(relic("9100000003"));
    forge->OnItemClick(relic("9100000004"));
    // Confirms the starting point, so that the single material found after the deletion is known
    // to be what remained of two.
    ASSERT_EQ(forge->materials().size(), 2u);
    // A change set deletes one picked material: only the other stays picked, and the button waits for a second.
    ProtoMessage::MsgRelicChangedResult gone;
    gone.add_deleted_relic_ids("9100000004");
    RelicProxy::getInstance().OnUpdateInfo(gone);
    playertest::frames(1);
    ASSERT_EQ(forge->materials().size(), 1u);
    EXPECT_EQ(forge->materials()[0]->relic_id, "9100000003");
    EXPECT_FALSE(bound<engine::Button>(forge, "Button_strengthen")->interactable());
    // The page kept in the screen cache and shown again for another target starts with no materials.
    forge->OnHideScene();
    forge->OnShowScene(engine::Any(relic("9100000010")));
    playertest::frames(2);
    EXPECT_EQ(forge->target(), relic("9100000010"));
    EXPECT_TRUE(forge->materials().empty());
    // The first target is now an ordinary candidate, and 9100000003 has to be picked anew although
    // it was picked for the earlier target.
    forge->OnItemClick(relic("9100000002"));
    forge->OnItemClick(relic("9100000003"));
    tap(forge, "Button_strengthen");
    auto fields = sent("lobby/out/relic_strengthen");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["relic_id_to"], "9100000010");
    // Had the earlier pick survived the switch, 9100000003 would appear in the wrong place or be
    // missing, as a second click on a picked relic unpicks it.
    EXPECT_EQ(fields[0]["relic_ids_from"], "9100000002|9100000003");
}

TEST_F(RelicForge, PicksThatCannotServeAreRefused) {
    auto* forge = open(nullptr);
    ASSERT_TRUE(forge);
    EXPECT_EQ(unlocked(forge).size(), forge->items().size()) << "without a target every relic is open";
    EXPECT_FALSE(shown(forge, "Button_strengthen"));
    // Level 9 is at or above the maximum of this kind, as the first toast below confirms, so the
    // relic cannot become a target.
    addRelics({{"9100000009", 101, 9}});
    forge->OnItemClick(relic("9100000009"));
    EXPECT_FALSE(forge->target());
    forge->OnItemClick(relic("9100000008"));
    // Same kind and level as the target, 103 at level 4, so being worn is the one thing that rules
    // it out.
    forge->OnItemClick(relic("9100000001"));
    EXPECT_TRUE(forge->materials().empty()) << "a worn relic is no material";
    forge->OnItemClick(relic("9100000008"));
    EXPECT_FALSE(forge->target()) << "picking the target again clears it";
    // Exactly two messages: clearing the target by a second pick adds none.
    EXPECT_EQ(toasts, (std::vector<std::string>{"This relic is at its highest level.",
                                                "A worn relic cannot be used as material."}));
}

TEST_F(RelicForge, StrongMaterialsAskFirst) {
    // Together with 9100000008 these make three unworn relics of kind 103 at level 4: a target and
    // its two materials. The fourth of that kind, 9100000001, is worn and cannot be used.
    addRelics({{"9100000009", 103, 4}, {"9100000010", 103, 4}});
    auto* forge = open(relic("9100000008"));
    forge->OnItemClick(relic("9100000009"));
    forge->OnItemClick(relic("9100000010"));
    tap(forge, "Button_strengthen");
    EXPECT_TRUE(sent("lobby/out/relic_strengthen").empty()) << "SR materials wait for the confirmation";
    auto* confirm = Tavrel::UIManager::instance().GetUI("ConfirmDialog");
    ASSERT_TRUE(confirm);
    tap(confirm, "Button_confirm");
    // The same picks go out once the player agrees, and a single time.
    EXPECT_EQ(sent("lobby/out/relic_strengthen").size(), 1u);
}

TEST_F(RelicForge, TheAutomaticStrengtheningSendsWhatStaysTicked) {
    auto* dialog = openAutomatic();
    ASSERT_TRUE(showing(dialog));
    // One group of kind 102 at level 2 and one of kind 101 at level 1. The proposal is sorted by
    // level downwards, so the 102 group is the first item.
    ASSERT_EQ(dialog->items().size(), 2u);
    // The group holds 5, 6, 9 and 10 in store order. None is worn, so the first becomes the
    // target; materials are taken from the back, 10 and then 9, and 6 is left over.
    EXPECT_EQ(dialog->items()[0]->relic_id_auto_strengthen, "9100000005,9100000010,9100000009");
    EXPECT_TRUE(dialog->items()[0]->is_on() && dialog->items()[1]->is_on());
    shot("relic_auto_strengthen.png");
    // Unticking the level 1 group leaves a single group to send.
    dialog->items()[1]->node()->findDeep("Toggle_select")->getComponent<engine::Toggle>()->setIsOn(false);
    tap(dialog, "Button_ok");
    // One remaining group goes out as an ordinary strengthening with target and materials in
    // separate fields; the request for several groups must stay unused.
    auto fields = sent("lobby/out/relic_strengthen");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["relic_ids_from"], "9100000010|9100000009");
    EXPECT_TRUE(sent("lobby/out/relics_strengthen").empty());
    EXPECT_FALSE(showing(dialog));
}

TEST_F(RelicForge, AnAutomaticGroupShowsAPlusBeforeEachMaterialItHas) {
    auto* dialog = openAutomatic();
    ASSERT_TRUE(showing(dialog));
    ASSERT_FALSE(dialog->items().empty());
    ItemRelicAutoStrengthenUITpl* group = dialog->items()[0];
    EXPECT_TRUE(shown(group, "UIThingUITpl_from2") && shown(group, "Text_plus_from2"));
    // The highest levels take a single material: its second place and the + before it go together.
    group->SetInfo("9100000005", {"9100000010"});
    EXPECT_TRUE(shown(group, "UIThingUITpl_from1"));
    EXPECT_FALSE(shown(group, "UIThingUITpl_from2"));
    EXPECT_FALSE(shown(group, "Text_plus_from2")) << "no + is left before an empty place";
}

// Fixture for the reset dialog: open() fixes the price and the player's points, so that the
// progress text and the optional buttons have known values.
class RelicReset : public RelicScreens {
  protected:
    // Set by the test itself, so the expected texts do not depend on the configured price.
    static constexpr int32_t kPrice = 100;
    RelicResetUIDialog* open(const std::string& id, int32_t points) {
        Tavrel::CommonGlobalConfig::Instance().RELIC_SET_OPTIONAL_ATTR_CONSUME = kPrice;
        // Replaces the 90 points of the sample before the dialog opens and reads them.
        RelicProxy::getInstance().user_relic_reset_info.optional_value = points;
        RelicResetUIDialog::Open(relic(id));
        playertest::frames(20);
        return Tavrel::UIManager::instance().GetUI<RelicResetUIDialog>();
    }
    // One flag for each of the three places, found by the prefix and a number from 1;
    // "Attr_before_" holds the current attributes and "Attr_After_" the rolled ones.
    static std::vector<bool> rows(const RelicResetUIDialog* dialog, const char* prefix) {
        std::vector<bool> out;
        for (int i = 1; i <= 3; ++i) out.push_back(shown(dialog, prefix + std::to_string(i)));
        return out;
    }
    // Searches for the button inside the first row, so that the answer belongs to that row and not
    // to another one's button.
    static bool optionalOpen(const RelicResetUIDialog* dialog) {
        return dialog->node()
            ->findDeep("Attr_before_1")
            ->findDeep("BtnOptional")
            ->getComponent<engine::Button>()
            ->interactable();
    }
};

TEST_F(RelicReset, ARollShowsBesideTheCurrentAttributesUntilCancelled) {
    ProtoMessage::MsgRelicResetOperateResult roll;
    roll.set_random_attr("4|5|6");
    // Differs from the 50 the dialog opens with, so the text shows whether the points of the reply
    // were taken over.
    roll.mutable_user_relic_reset_info()->set_optional_value(60);
    server.reply("lobby/out/relic_reset_operate", roll);
    auto* dialog = open("9100000005", 50);
    ASSERT_TRUE(showing(dialog));
    // The relic has two attributes, "2|5", so the third place is off; the roll above brings three
    // and fills all of them.
    EXPECT_EQ(rows(dialog, "Attr_before_"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(rows(dialog, "Attr_After_"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(text(dialog, "Text_optional"), "50/100");
    EXPECT_FALSE(optionalOpen(dialog)) << "too few points";
    tap(dialog, "Button_reset");
    EXPECT_EQ(sent("lobby/out/relic_reset_operate").size(), 1u);
    EXPECT_EQ(rows(dialog, "Attr_After_"), (std::vector<bool>{true, true, true}));
    // While a roll is pending, saving takes the place of rolling again.
    EXPECT_TRUE(shown(dialog, "Button_save"));
    EXPECT_FALSE(shown(dialog, "Button_reset"));
    EXPECT_EQ(text(dialog, "Text_optional"), "60/100");
    shot("relic_reset_rolled.png");
    tap(dialog, "Button_cancel");
    EXPECT_EQ(rows(dialog, "Attr_After_"), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(shown(dialog, "Button_reset"));
    EXPECT_EQ(text(dialog, "Text_optional"), "60/100") << "the points stay as the roll left them";
    // Cancelling drops the roll on the player's side alone; no save request goes out.
    EXPECT_TRUE(sent("lobby/out/relic_reset_save").empty());
}

TEST_F(RelicReset, PointsAtThePriceOpenTheOptionalAttributes) {
    // 100 + 40 = 140 points, above the price, so both the open button and the full bar can be
    // checked.
    auto* dialog = open("9100000005", kPrice + 40);
    EXPECT_TRUE(optionalOpen(dialog));
    EXPECT_EQ(text(dialog, "Text_optional"), "140/100");
    // 140 of 100 would be 1.4, but the bar must stop at full.
    EXPECT_FLOAT_EQ(bound<engine::Image>(dialog, "Optional_progress")->fillAmount(), 1.0f);
    dialog->node()->findDeep("Attr_before_1")->findDeep("BtnOptional")->getComponent<engine::Button>()->press();
    playertest::frames(3);
    auto* optional = Tavrel::UIManager::instance().GetUI<RelicOptionalAttrUIDialog>();
    ASSERT_TRUE(showing(optional));
    EXPECT_EQ(optional->rowCount(), RelicAttrRandomConfig::Manager().ConfigMap().size() - 1)
        << "every row but the one replaced, the relic's other attribute included";
    shot("relic_optional_attr.png");
    tap(optional, "Button_save");
    // Saving without a choice sends nothing and leaves the dialog open for one.
    EXPECT_TRUE(sent("lobby/out/relic_set_optional_attr").empty()) << "nothing is picked";
    EXPECT_TRUE(showing(optional));
    optional->Select(7);
    tap(optional, "Button_save");
    auto fields = sent("lobby/out/relic_set_optional_attr");
    ASSERT_EQ(fields.size(), 1u);
    // Indexes start at 0, so the button of Attr_before_1 stands for index 0, the "2" in "2|5".
    EXPECT_EQ(fields[0]["attr_index"], "0");
    EXPECT_EQ(fields[0]["attr_id"], "7");
    EXPECT_FALSE(showing(optional)) << "the relic change of the reply closes it";
}

}  // namespace
