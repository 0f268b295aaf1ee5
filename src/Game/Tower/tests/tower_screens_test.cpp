// The trial's and the abyss's screens built from their layouts over the sample content: the lineup's size mark,
// and the portrait on an abyss fight card.

#include <google/protobuf/text_format.h>

#include "AbyssProtocol.pb.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Tower/AbyssDataManager.h"
#include "Game/Tower/TrialProxy.h"
#include "Game/Tower/ui/AbyssScreens.h"
#include "Game/Tower/ui/TrialScreens.h"
#include "engine/render/Image.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

// Searches depth first, testing the node itself before its children, and returns the first match
// or null. A null start is accepted, so calls can be chained on a failed search.
engine::Node* findNamed(engine::Node* node, std::string_view name) {
    if (!node) return nullptr;
    if (node->name() == name) return node;
    for (std::size_t i = 0; i < node->childCount(); ++i)
        if (engine::Node* found = findNamed(node->child(i), name)) return found;
    return nullptr;
}

// Hands the proxy a reply for difficulty 1, stage 1, with no server in between. Health is in
// thousandths: 0 is a fallen hero, 800 one with four fifths left.
void trialStates(const std::vector<std::pair<std::string, int32_t>>& hp) {
    ProtoMessage::MsgTrialInfoResult reply;
    reply.mutable_trial_info()->set_difficulty(1);
    reply.mutable_trial_info()->set_difficulty_max(1);
    reply.mutable_trial_info()->set_stage(1);
    for (const auto& [hid, left] : hp) {
        auto* entity = reply.add_entitys();
        entity->set_hid(hid);
        entity->set_hp_left_permillage(left);
    }
    TrialProxy::getInstance().onGetTrialInfo(reply);
}

// The two folders passed to the base fixture are those of the tower and item screens.
class TowerPages : public herotest::HeroScreens {
  protected:
    TowerPages() : HeroScreens({"src/Game/Tower/ui", "src/Game/Item/ui"}) {}
};

TEST_F(TowerPages, TheLineupShowsTheSizeMarkOfTheHeroesPlacedAndNoneWhenEmpty) {
    // Every hero of the main lineup has fallen, so the dialog starts with six empty slots.
    std::vector<std::pair<std::string, int32_t>> fallen;
    // The proxy's own battle lineup is reported at health 0, so none of its heroes is left to fill
    // a slot when the dialog opens.
    for (const std::string& hid : HeroProxy::getInstance().lst_hid_in_battle) fallen.emplace_back(hid, 0);
    trialStates(fallen);
    Tavrel::PopUpManager::instance().AddPopUp<TrialHeroArrayUIDialog>({.param = engine::Any(int32_t{1})});
    playertest::frames(3);
    auto* dialog = Tavrel::UIManager::instance().GetUI<TrialHeroArrayUIDialog>();
    ASSERT_TRUE(dialog);
    // Drops any team the dialog holds, so that the six empty ids checked below do not depend on an
    // earlier lineup.
    dialog->trial_team.clear();
    // Reads the six mark images afresh on each call. Element n - 1 tells whether mark n is shown,
    // so one comparison also catches a second mark left on.
    auto marks = [dialog] {
        std::vector<bool> out;
        for (int n = 1; n <= 6; ++n) out.push_back(shown(dialog, "Image_battle_array_" + std::to_string(n)));
        return out;
    };
    EXPECT_EQ(dialog->heroIds(), std::vector<std::string>(6));
    EXPECT_EQ(marks(), std::vector<bool>(6, false)) << "no hero placed, no size mark";

    const std::string alive = "7000000003";
    // This state arrives while the dialog is already open. The hero is reported at 800 before the
    // click, since a fallen hero could not stand for a placed one.
    trialStates({{alive, 800}});
    dialog->OnClickHeroIcon(HeroProxy::getInstance().getHero(alive));
    playertest::frames(2);
    EXPECT_EQ(dialog->heroIds().front(), alive);
    // One hero placed lights the first mark alone; the marks do not add up like a bar.
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false, false, false, false}));
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

TEST_F(TowerPages, AFightCardShowsItsFirstEnemysPortrait) {
    ProtoMessage::MsgUserAbyssFullInfo run;
    // A repeated field keeps the order of the text, so 1004 is the first enemy and 1007 the
    // second. Two different ids let the check tell which one the card took.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "base { step: 3 enemy_fight_power: 120000 enemy_level: 30 } "
        "branch { type: 1 info: 2 info2: 1004 info2: 1007 info4: \"1:1:3000\" }",
        &run));
    // The answer is put in place before the scene opens, so the state it shows is this run and not
    // an empty one.
    server.reply("lobby/out/abyss_get_info", run);
    AbyssUIScene::Open();
    playertest::settle();
    playertest::frames(3);
    auto* scene = Tavrel::UIManager::instance().GetUI<AbyssUIScene>();
    ASSERT_TRUE(scene);
    engine::Node* card = findNamed(scene->node(), "branch_0");
    ASSERT_TRUE(card);
    // The search starts at the card and not at the scene, so an image of the same name elsewhere
    // cannot be picked up.
    auto* picture = findNamed(card, "Image_hero");
    ASSERT_TRUE(picture);
    auto image = picture->getComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->name, "Assets/Textures/UIResources/Common/~pictures/Hero/hero_1004.png")
        << "the portrait of the default skin, not the small face";
    // Takes the scene off the stack again so that it does not stay open behind a later test.
    Tavrel::SceneManager::instance().popScene();
}

}  // namespace
