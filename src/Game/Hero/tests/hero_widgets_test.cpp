// The skill list dialog opened by summon and event screens, the main hero's skill container, the slot and
// description widgets of the skill panels, the read-only skill dialog's slot mark, the shard pieces of a hero
// to compose and the greeting voice, with the sample roster and tables.

#include <gtest/gtest.h>

#include "EventProtocol.pb.h"
#include "Game/Battle/BattleWidgetEffects.h"
#include "Game/Battle/SkillConfig.h"
#include "Game/Hero/HelloHero.h"
#include "Game/Hero/HeroTables.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroComposeDebris.h"
#include "Game/Hero/ui/HeroSkillItemsUIDialog.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Hero/widgets/SkillWidgets.h"
#include "Game/Item/ThingFactory.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AudioManager.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

using herotest::HeroScreens;

// The engine::Object base lets a test pass itself as the owner of the callbacks it hands to
// widgets, as with click_func.
class HeroWidgets : public HeroScreens, public engine::Object {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        // A skip or fatal failure in the base setup only returns from that function, so it has to
        // be checked here before more layouts are added.
        if (IsSkipped() || HasFatalFailure()) return;
        playertest::addLayouts({playertest::sourceDir() / "src/Game/Hero/ui"});
    }
    // The names on the listed rows, in list order.
    static std::vector<std::string> listed(HeroSkillItemsUIDialog* dialog) {
        std::vector<std::string> names;
        engine::Node* content = bound<engine::Component>(dialog, "Scroll_View_Content")->node();
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            engine::Node* row = content->child(i);
            // Hidden rows and children that are not skill rows don't count as listed, so the
            // result holds just what the player would see.
            if (!row->activeSelf() || !row->getComponent<FragmentSummonSkillUITpl>()) continue;
            auto binder = row->getComponent<Tavrel::UIBinder>();
            auto* name = binder ? binder->GetUIComponent<engine::Text>("Text_skill_name", false) : nullptr;
            // A row without a readable name still adds an entry, so it shows up as a mismatch
            // instead of vanishing from the comparison.
            names.push_back(name ? name->text() : "?");
        }
        return names;
    }
    static std::string skillName(int32_t sid) { return SkillConfig::Get(sid)->name(); }
    // Builds a layout on the UI layer, adds the widget to its root and runs one frame before
    // handing it over. The result is null when the layout can't be built, so callers assert it
    // first; the failure is only recorded here because ASSERT macros need a void function. The
    // caller destroys the node when done.
    template <class W>
    W* make(const std::string& layout) {
        engine::Node* root =
            engine::layout::instantiate(layout, Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
        EXPECT_TRUE(root) << layout;
        if (!root) return nullptr;
        auto* widget = root->addComponent<W>();
        playertest::frames(1);
        return widget;
    }
};

// The tests pass a string of kind, hero id and count, such as "7:1000:30"; the first number
// decides which skills the dialog lists.
ProtoMessage::MsgEventSummonDebrisConfig offer(const std::string& debris) {
    ProtoMessage::MsgEventSummonDebrisConfig config;
    config.set_id(1);
    config.set_debris(debris);
    return config;
}

TEST_F(HeroWidgets, SkillListFollowsTheParameterAndIsRebuiltOnEveryShowing) {
    // The expected names come from the skill table, so rewording a skill doesn't break the test.
    // Their order matters: 10004 stands last although its id is lower than two before it.
    const std::vector<std::string> hero = {skillName(10001), skillName(10006), skillName(10008), skillName(10004)};
    const std::vector<std::string> god = {skillName(10075), skillName(10076), skillName(10077)};
    struct Case {
        const char* what;
        engine::Any param;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a hero config id", int32_t{1000}, hero},
        {"a hero shard offer", offer("7:1000:30"), hero},
        {"a god shard offer", offer("17:1007:10"), god},
        {"a god shard of a hero without a god row", offer("17:1000:10"), {}},
        {"another kind of offer", offer("9:1000:1"), {}},
        {"an offer whose string is cut short", offer("7"), {}},
        {"a config id without a row", int32_t{999}, {}},
        {"nothing, outside a hero practice season", engine::Any{}, {}},
    };
    // The cases go through the same dialog type in turn, with four rows, then three, then none. A
    // row left from an earlier showing would make the next list too long.
    for (const Case& c : cases) {
        HeroSkillItemsUIDialog::Open(c.param);
        playertest::frames(2);
        auto* dialog = Tavrel::UIManager::instance().GetUI<HeroSkillItemsUIDialog>();
        ASSERT_TRUE(dialog && Tavrel::PopUpManager::instance().IsShow(dialog)) << c.what;
        EXPECT_EQ(listed(dialog), c.names) << c.what;
        // Only the god shard case has three names, so the picture is taken once.
        if (c.names.size() == god.size()) shot("hero_skill_items.png");
        tap(dialog, "Button_close");
        playertest::frames(1);
        EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow(dialog)) << c.what;
    }
}

TEST_F(HeroWidgets, ContainerShowsOneStateAndOffersItsButtonsOnlyWhileChosenWithASkill) {
    auto* box = make<ItemSkillContinerMainUITpl>("ItemSkillContinerMainUITpl");
    ASSERT_TRUE(box);
    box->OnShow();
    std::vector<int32_t> moved;
    box->click_func = {this, [&](int32_t sid) { moved.push_back(sid); }};

    box->setPosition(1);
    EXPECT_FALSE(shown(box, "Image_ButtonBg"));
    box->setPosition(2);
    EXPECT_TRUE(shown(box, "Image_ButtonBg"));

    box->setOpenLevel(30);
    EXPECT_EQ(text(box, "Text_lock"), "Opens at level 30");
    box->setState(SkillContinerState::LOCK);
    EXPECT_TRUE(box->isLock());
    EXPECT_FALSE(box->isEmpty());
    // Choosing the box while it is locked is remembered although no buttons appear; the checks
    // after the skill is set rely on it.
    box->isOn(true);
    EXPECT_FALSE(shown(box, "SceneObject_delete")) << "no buttons without a skill";
    box->setState(SkillContinerState::EMPTY);
    EXPECT_TRUE(box->isEmpty());
    EXPECT_FALSE(box->isLock());
    EXPECT_FALSE(shown(box, "SceneObject_delete"));

    box->setSkillId(10001);
    box->setState(SkillContinerState::HAVE_SKILL);
    EXPECT_EQ(text(box->info(), "Text_skill_name"), skillName(10001));
    // No call has chosen the box again since it was locked. The buttons must therefore appear from
    // the change of state alone, with the earlier choice kept.
    EXPECT_TRUE(box->isOn());
    EXPECT_TRUE(shown(box, "SceneObject_delete")) << "chosen and holding a skill";
    EXPECT_FALSE(shown(box->info()->iconWidget(), "Button_action")) << "the inner icon takes no taps";

    // The callback receives the skill id held by the box, not its position.
    tap(box, "Button_move_up");
    EXPECT_EQ(moved, std::vector<int32_t>{10001});
    box->isOn(false);
    EXPECT_FALSE(box->isOn());
    EXPECT_FALSE(shown(box, "SceneObject_delete"));
    box->setState(static_cast<SkillContinerState>(0));
    EXPECT_FALSE(box->isLock() || box->isEmpty() || shown(box, "SceneObject_info")) << "an unknown state shows none";
    box->node()->destroy();
}

TEST_F(HeroWidgets, EmptySlotIgnoresTapsAndAPassiveSlotUsesTheSmallerTexts) {
    auto* slot = make<ToggleSkillAssistantUITpl>("ToggleSkillAssistantUITpl");
    ASSERT_TRUE(slot);
    std::vector<int32_t> picked;
    slot->func_click = {this, [&](int32_t sid) { picked.push_back(sid); }};
    auto* toggle = bound<engine::Toggle>(slot, "Toggle_skill");
    ASSERT_TRUE(toggle);
    std::vector<std::string> sounds;
    // The observer holds a reference to a local vector, so it must be taken off before the test
    // returns; the empty observer near the end does that.
    Tavrel::AudioManager::observePlays([&](const std::string& name) { sounds.push_back(name); });
    toggle->setIsOn(true);
    playertest::frames(1);
    EXPECT_TRUE(picked.empty()) << "an empty slot takes no taps";

    // Switching off first makes the later setIsOn(true) a real change. Neither this step nor the
    // tap on the empty slot may add to the picked ids, which is why the list below holds exactly
    // one.
    toggle->setIsOn(false);
    slot->setInfoAssistant(*SkillConfig::Get(10003), false, true, 4);
    EXPECT_EQ(bound<engine::Text>(slot, "Text_level")->fontSize(), ToggleSkillAssistantUITpl::kPassiveCaptionSize);
    EXPECT_EQ(bound<engine::Text>(slot, "Text_name")->fontSize(), ToggleSkillAssistantUITpl::kPassiveNameSize);
    EXPECT_TRUE(shown(slot, "Image_red_point"));
    toggle->setIsOn(true);
    playertest::frames(1);
    EXPECT_EQ(picked, std::vector<int32_t>{10003});
    EXPECT_FALSE(shown(slot, "Image_red_point")) << "choosing the slot clears its red dot";
    Tavrel::AudioManager::observePlays({});
    slot->node()->destroy();
}

TEST_F(HeroWidgets, PreviewOnlyForTheMainHeroWithStarsPastFiveCountedAgain) {
    // Stars count from 1 to 5 and then start over, so 7 gives 2. A plain remainder by five would
    // wrongly turn 5 into 0.
    EXPECT_EQ(ItemSkillInfoUITpl::starNumber(5), 5);
    EXPECT_EQ(ItemSkillInfoUITpl::starNumber(7), 2);
    auto* row = make<ItemSkillInfoUITpl>("ItemSkillInfoUITpl");
    ASSERT_TRUE(row);
    HeroProxy& store = HeroProxy::getInstance();

    // The row compares against the hero currently shown, so that hero has to be set before the
    // skill id is.
    store.setShowHero(store.getHero(std::string("7000000001")), false);
    row->setSkillId(10001, false, true);
    EXPECT_FALSE(shown(row, "m_next")) << "another hero than the main hero has no preview";

    store.setShowHero(store.getMainHero(), false);
    row->setSkillId(10001, true, false);
    EXPECT_FALSE(shown(row, "m_next")) << "the awake result shows no preview";

    row->setSkillId(424242, false, false);
    EXPECT_EQ(text(row, "Text_skill_name"), "") << "a skill without a row empties the texts";

    // The delayed refresh of a row that is gone by then is skipped.
    const int errors = engine::log::errorCount();
    row->setSkillId(10001, false, false);
    row->node()->destroy();
    // The delay is turned into frames at 60 a second, with five more as a margin, so the refresh
    // would have come due while the row is already destroyed.
    playertest::frames(static_cast<int>(ItemSkillInfoUITpl::kRefreshDelay * 60) + 5);
    EXPECT_EQ(engine::log::errorCount(), errors);
}

TEST_F(HeroWidgets, ShardPiecesAreHeldOnlyWithACountAboveZero) {
    auto* group = make<HeroComposeDebrisGroup>("HeroComposeDebrisGroupUITpl");
    ASSERT_TRUE(group);
    group->setDebrisCount(0);
    EXPECT_TRUE(group->pieces().empty());
    group->setDebrisCount(3);
    ASSERT_EQ(group->pieces().size(), 3u);
    auto shard = [](int count) { return ThingFactory::create("7:1001:" + std::to_string(count)); };
    // Keys are piece numbers from 1. Piece 2 has a shard with count 0 and so isn't held, and key 7
    // lies beyond the three pieces and is ignored.
    group->showDebris({{1, shard(2)}, {2, shard(0)}, {3, shard(1)}, {7, shard(5)}});
    std::vector<bool> held;
    for (const auto& piece : group->pieces()) held.push_back(piece->have());
    EXPECT_EQ(held, (std::vector<bool>{true, false, true}));
    // Pieces missing from the map are cleared, so an empty map must undo the two held before.
    group->showDebris({});
    for (const auto& piece : group->pieces()) EXPECT_FALSE(piece->have());
    group->node()->destroy();
}

TEST_F(HeroWidgets, ReadOnlySkillDialogKeepsOneSlotMarkUntilItHides) {
    SkillViewUIDialog::Open(10001);
    playertest::frames(2);
    auto* dialog = Tavrel::UIManager::instance().GetUI<SkillViewUIDialog>();
    ASSERT_TRUE(dialog && Tavrel::PopUpManager::instance().IsShow(dialog));
    EXPECT_EQ(text(dialog->panel()->row(), "Text_skill_name"), skillName(10001));
    // Closing may destroy the dialog, so this reference is taken beforehand and tested before the
    // last use instead of the raw pointer.
    engine::Ref<SkillViewUIDialog> held = dialog;
    engine::Node* slot = engine::Node::create("slot", Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
    const int errors = engine::log::errorCount();
    dialog->PlayToggleEffect(slot);
    dialog->PlayToggleEffect(slot);
    playertest::frames(2);
    EXPECT_EQ(engine::log::errorCount(), errors) << "the mark is found";
    EXPECT_TRUE(dialog->hasToggleEffect());
    EXPECT_EQ(slot->getComponentsInChildren<BattleEffectPicture>().size(), 1u) << "a second mark replaces the first";
    tap(dialog, "Button_close");
    playertest::frames(2);
    // The mark hangs under the slot, a node outside the dialog, so it doesn't disappear with the
    // dialog's own nodes; the dialog has to remove it.
    EXPECT_TRUE(slot->getComponentsInChildren<BattleEffectPicture>().empty()) << "the mark goes with the dialog";
    if (held) EXPECT_FALSE(held->hasToggleEffect());
    slot->destroy();
}

// The skill dialog previews a skill's next level as the main hero grows; none of the main hero's skills takes
// another of its skills for its next level.
TEST_F(HeroWidgets, TheMainHerosSkillsPreviewNoOtherSkillAsTheirNextLevel) {
    HeroRef main = HeroProxy::getInstance().getMainHero();
    ASSERT_TRUE(main && main->hero_config);
    // The preview appears only while the main hero is the one shown. With another hero the pane
    // stays hidden, and the loop would pass without comparing a single text.
    HeroProxy::getInstance().setShowHero(main, false);
    const std::vector<int32_t> ids = main->hero_config->lst_skill_ids;
    ASSERT_EQ(ids.size(), 4u);
    for (int32_t sid : ids) {
        SkillUIDialog::Open(sid);
        playertest::frames(2);
        auto* dialog = Tavrel::UIManager::instance().GetUI<SkillUIDialog>();
        ASSERT_TRUE(dialog && dialog->panel() && dialog->panel()->row()) << sid;
        ItemSkillInfoUITpl* row = dialog->panel()->row();
        // The dialog is opened again for each skill, so this catches a row still filled with the
        // previous one.
        EXPECT_EQ(row->skillid, sid);
        // Having no preview is acceptable; only a visible one is compared with the texts of the
        // other skills.
        if (shown(row, "m_next"))
            for (int32_t other : ids)
                if (other != sid)
                    EXPECT_NE(text(row, "next_skill_content2"), SkillConfig::Get(other)->info())
                        << "skill " << sid << " previews skill " << other << " as its next level";
        tap(dialog, "Button_close");
        playertest::frames(2);
    }
}

TEST_F(HeroWidgets, GreetingWaitsForOpenPopUpsAndPlaysOncePerStart) {
    HelloConfigManager& table = HelloConfig::getManager();
    ASSERT_EQ(table.rateSum(), 4) << "the sample rates are 1 and 3";
    // The draw runs from 0 to one below the rate sum and is matched against the rates added up:
    // rate 1 covers 0, and rate 3 covers 1, 2 and 3.
    EXPECT_EQ(table.pick(0)->voice, "hello_1");
    for (int r : {1, 2, 3}) EXPECT_EQ(table.pick(r)->voice, "hello_2") << r;

    std::vector<std::string> heard;
    Tavrel::AudioManager::observePlays([&](const std::string& name) { heard.push_back(name); });
    // Counting only names that begin with "Hello/" keeps other sounds, such as those of the
    // dialog, out of the result.
    auto greetings = [&] {
        return std::count_if(heard.begin(), heard.end(),
                             [](const std::string& n) { return n.rfind("Hello/", 0) == 0; });
    };
    SkillUIDialog::Open(10001);
    playertest::frames(2);
    HelloHero::PlayHelloSound();
    playertest::frames(90);
    EXPECT_EQ(greetings(), 0) << "held back while a pop-up is open";
    // The flag is set by the greeting itself and not by the request, so it must still be false
    // while the request is waiting.
    EXPECT_FALSE(HelloHero::ShowedHello());

    tap(Tavrel::UIManager::instance().GetUI<SkillUIDialog>(), "Button_close");
    playertest::frames(70);
    EXPECT_EQ(greetings(), 1) << "played at the first retry with no pop-up";
    EXPECT_TRUE(HelloHero::ShowedHello());
    // A second request after the greeting must be dropped, so the count stays at 1 after a wait as
    // long as the one that let the first play.
    HelloHero::PlayHelloSound();
    playertest::frames(70);
    EXPECT_EQ(greetings(), 1) << "once per start";
    Tavrel::AudioManager::observePlays({});
}

TEST_F(HeroWidgets, RowsUnderAHiddenPaneAreFilledBeforeThePaneShows) {
    engine::Node* pane = engine::Node::create("pane", Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
    pane->setActive(false);
    engine::Node* root = engine::layout::instantiate("ItemAttributeUITpl", pane);
    ASSERT_TRUE(root);
    auto* row = root->addComponent<ItemAttributeUITpl>();
    // A copy made while the pane is still hidden binds to its own children.
    auto copy = root->clone(pane)->getComponent<ItemAttributeUITpl>();
    ASSERT_TRUE(copy);
    // Both rows are filled while the pane is inactive, so the texts must be reachable before the
    // widgets are first shown. The third argument puts a plus sign before the value: "12" becomes
    // "+12", while "30" stays as it is.
    row->SetAttribute("Attack", "12", true);
    copy->SetAttribute("HP", "30");
    pane->setActive(true);
    playertest::frames(1);
    auto texts = [](engine::Component* template_row) {
        auto binder = template_row->node()->getComponent<Tavrel::UIBinder>();
        return std::pair{binder->GetUIComponent<engine::Text>("Text_attr_type")->text(),
                         binder->GetUIComponent<engine::Text>("Text_attr_value")->text()};
    };
    // Different texts in the two rows show that the copy wrote to its own children; if it shared
    // the original's, the second call would have overwritten "Attack".
    EXPECT_EQ(texts(row), (std::pair<std::string, std::string>{"Attack", "+12"}));
    EXPECT_EQ(texts(copy.get()), (std::pair<std::string, std::string>{"HP", "30"}));
}

// Once a start: a game started over greets again.
TEST(HelloHeroStarts, AStartOverGreetsAgain) {
    // No frame runs before the flag is read, so SayHello must set it at once. Asserting it first
    // matters: otherwise the last check could pass with nothing to reset.
    HelloHero::SayHello();
    ASSERT_TRUE(HelloHero::ShowedHello());
    engine::startOver();
    EXPECT_FALSE(HelloHero::ShowedHello());
}

}  // namespace
