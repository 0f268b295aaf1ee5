// The abyss run as the state holder keeps it over a small step table: the layer award of a closed layer (and
// none when the server resets the run), the layer shown, the heroes' lasting health, the branches made from a
// state, a handle reply applied while the scene's callbacks change under it, and the shown enemy power.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "Game/Tower/AbyssConfigs.h"
#include "Game/Tower/AbyssDataManager.h"
#include "framework/assets/tests/LooseTables.h"
#include "framework/net/NetUtil.h"

namespace {

using ProtoMessage::MsgUserAbyssFullInfo;

// SetUp loads a table of 15 steps, 0 to 14, five to a layer. Tests feed whole states to
// OnDataUpdate with no server involved, then read the manager's public fields back.
class Abyss : public ::testing::Test {
  protected:
    std::optional<testcontent::LooseTables> tables;
    AbyssDataManager& abyss = AbyssDataManager::Instance();

    void SetUp() override {
        tables.emplace("abyss");
        std::string steps = "step,enemy_fight_power_addition,award\n";
        // The last step of each layer carries the award and the other cells stay empty. With s = 4
        // the cell is 1:1:5000, with s = 9 it is 1:1:10000 and with s = 14 it is 1:1:15000, so the
        // amount tells which layer paid.
        for (int s = 0; s < 15; ++s)
            steps += std::to_string(s) + ",1," + (s % 5 == 4 ? "1:1:" + std::to_string(1000 * (s + 1)) : "") + "\n";
        tables->table("cfg/abyss/cfg_abyss_step", steps);
    }
    // Only the step is set. The message therefore describes a run with no branches and no hero
    // health entries until a test adds them.
    static MsgUserAbyssFullInfo atStep(int32_t step) {
        MsgUserAbyssFullInfo info;
        info.mutable_base()->set_step(step);
        return info;
    }
};

TEST_F(Abyss, AClosedLayerShowsItsAwardOnceAndAResetRunShowsNone) {
    abyss.OnDataUpdate(atStep(4));
    EXPECT_EQ(abyss.layer_award, "") << "the first state only records its step";
    // Going from 4 to 5 leaves the last step of layer 1. The award is the one in the row of the
    // step left behind, 1000 * (4 + 1), not the one of the step entered.
    abyss.OnDataUpdate(atStep(5));
    EXPECT_EQ(abyss.layer_award, "1:1:5000");
    EXPECT_TRUE(abyss.need_enter_next_layer);
    EXPECT_EQ(abyss.layer(), 1) << "the closed layer stays shown until the player moves on";
    abyss.layer_award.clear();  // the scene shows it once
    // Step 6 is still inside layer 2, so the cleared award must not come back, while the wish to
    // move on stays set until EnterNextLayer.
    abyss.OnDataUpdate(atStep(6));
    EXPECT_EQ(abyss.layer_award, "");
    EXPECT_TRUE(abyss.need_enter_next_layer);

    // The server resets the run while the last step seen closes a layer: no award, no next-layer button.
    abyss.EnterNextLayer();
    // From 6 to 9 no layer is closed. The drop to 0 then starts from a closing step, so code that
    // looked only at the last step seen would hand out 1:1:10000 here.
    abyss.OnDataUpdate(atStep(9));
    abyss.OnDataUpdate(atStep(0));
    EXPECT_EQ(abyss.layer_award, "");
    EXPECT_FALSE(abyss.need_enter_next_layer);
    EXPECT_EQ(abyss.last_step, 0);
    EXPECT_EQ(abyss.layer(), 1);
}

TEST_F(Abyss, TheLayerFollowsTheStepAndStaysThreeWhenTheRunIsDone) {
    // The pairs sit on both sides of each layer edge: 4 / 5 + 1 = 1 and 5 / 5 + 1 = 2. Step 15
    // would give 4 by the same sum and has to be held at 3.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {15, 3}};
    for (auto [step, layer] : cases) {
        // Without this the move from 4 to 5 would count as closing a layer, the old layer would
        // stay shown, and the {5, 2} case would fail.
        abyss.last_step = step;  // no award in play
        abyss.OnDataUpdate(atStep(step));
        EXPECT_EQ(abyss.layer(), layer) << step;
    }
    // Step 15 is one past the last row and means finished. Step 14 is still a step to play.
    EXPECT_TRUE(abyss.finish());
    abyss.OnDataUpdate(atStep(14));
    EXPECT_FALSE(abyss.finish());
}

TEST_F(Abyss, HeroHealthIsFullUnlessListedAndTheListKeepsItsOrder) {
    auto info = atStep(2);
    // The list mixes the edge cases: zero and negative health, a hero at the full 1000, and hero
    // 1001 listed twice with different values.
    for (auto [cid, hp] : {std::pair{1007, 0}, {1001, 400}, {1004, 1000}, {1002, -5}, {1001, 300}}) {
        auto* entry = info.add_hero_hp();
        entry->set_hero_id(cid);
        entry->set_hp_permill(hp);
    }
    abyss.OnDataUpdate(info);
    EXPECT_EQ(abyss.GetHeroHp(1008), 1000);
    EXPECT_EQ(abyss.GetHeroHp(1001), 300) << "a later entry wins";
    std::vector<int32_t> hurt, dead;
    abyss.ForeachHurtHero([&](int32_t cid, int32_t) { hurt.push_back(cid); });
    abyss.ForeachDeadHero([&](int32_t cid, int32_t) { dead.push_back(cid); });
    // Hurt means above zero and below 1000, which leaves out 1004 as well as the dead. Hero 1001
    // is visited once although it was listed twice.
    EXPECT_EQ(hurt, std::vector<int32_t>{1001});
    EXPECT_EQ(dead, (std::vector<int32_t>{1007, 1002}));
}

TEST_F(Abyss, BranchesKeepTheirPositionsAndFightsFillMissingHealth) {
    auto info = atStep(1);
    // Type 9 has no branch class. It must still take up position 2, or the branches after it would
    // answer with the wrong index.
    for (int type : {1, 3, 9, 2, 4}) info.add_branch()->set_type(type);
    info.mutable_branch(0)->set_info(2);
    for (int cid : {101, 102, 103}) info.mutable_branch(0)->add_info2(cid);
    info.mutable_branch(0)->add_info3(500);
    info.mutable_branch(3)->add_info1(7);
    abyss.OnDataUpdate(info);
    std::vector<std::pair<int32_t, int32_t>> seen;  // type, index
    // A null pointer arrives for the unknown type, so the callback has to test it before use. The
    // test records it as type 0 with the index passed in.
    abyss.ForEachBranch([&](const std::shared_ptr<IAbyssBranchInfo>& b, int32_t i) {
        seen.emplace_back(b ? b->type() : 0, b ? b->idx() : i);
    });
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {3, 1}, {0, 2}, {2, 3}, {4, 4}}));
    std::shared_ptr<IAbyssBranchInfo> first;
    abyss.ForEachBranch([&](const std::shared_ptr<IAbyssBranchInfo>& b, int32_t i) {
        if (i == 0) first = b;
    });
    auto fight = std::dynamic_pointer_cast<AbyssBranchInfoFight>(first);
    ASSERT_TRUE(fight);
    // Only one health value was sent for three enemies. The first takes 500 and the other two fall
    // back to the full 1000.
    EXPECT_EQ(fight->enemys, (std::vector<std::pair<int32_t, int32_t>>{{101, 500}, {102, 1000}, {103, 1000}}));
}

TEST_F(Abyss, AFightReplyOpensTheFightBeforeItsStateAndSurvivesCallbacksThatChange) {
    auto info = atStep(3);
    info.add_branch()->set_type(4);
    info.mutable_branch(0)->set_info(4);
    abyss.OnDataUpdate(info);
    // A weak pointer, so that the test does not itself keep the branch alive and spoil the
    // expired() check below.
    std::weak_ptr<IAbyssBranchInfo> handled;
    abyss.ForEachBranch([&](const std::shared_ptr<IAbyssBranchInfo>& b, int32_t) { handled = b; });

    ProtoMessage::MsgAbyssFightResult result;
    result.mutable_full_info()->mutable_base()->set_step(4);
    result.mutable_full_info()->add_branch()->set_type(3);
    int32_t seen_difficulty = 0, step_when_shown = -1;
    abyss.OnFightResult = [&](int32_t difficulty, const ProtoMessage::MsgAbyssFightResult&) {
        seen_difficulty = difficulty;
        // Reading the step inside the callback proves the order: the fight is announced while the
        // state still says 3, and the reply's step 4 is applied afterwards.
        step_when_shown = abyss.step;
        // This empties the slot while its own function is running, so the calling code must not
        // rely on the slot's content during the call.
        abyss.OnFightResult = nullptr;  // the fight scene's push hides the abyss scene, which clears this
    };
    {
        // The strong pointer lives only in this block. Held any longer, it would keep the replaced
        // branch from expiring.
        auto branch = handled.lock();
        ASSERT_TRUE(branch);
        EXPECT_TRUE(branch->OnHandleResult(Tavrel::NetUtil::parseToHttpStr(result)));
    }
    EXPECT_EQ(seen_difficulty, 4);
    EXPECT_EQ(step_when_shown, 3);
    EXPECT_EQ(abyss.step, 4);
    EXPECT_TRUE(handled.expired()) << "the new state replaced the branch that was handled";

    // A reply that does not decode changes nothing.
    std::shared_ptr<IAbyssBranchInfo> spring;
    abyss.ForEachBranch([&](const std::shared_ptr<IAbyssBranchInfo>& b, int32_t) { spring = b; });
    ASSERT_TRUE(spring);
    EXPECT_FALSE(spring->OnHandleResult("not base64 at all!"));
    EXPECT_EQ(abyss.step, 4);
}

TEST(AbyssPower, TheShownPowerKeepsFloatArithmeticAndHoldsAtTheLimits) {
    // The expected value is computed in float as well, because the same product in double may be
    // cut to a different whole number.
    EXPECT_EQ(AbyssShownFightPower(1.5f, 1000, 1.2f), static_cast<int64_t>(1.5f * 1000.f * 1.2f));
    // 3000000000 is a multiple of 256 and so fits a float exactly, which is why an exact
    // comparison works here.
    EXPECT_EQ(AbyssShownFightPower(1.0f, 3000000000LL, 1.0f), 3000000000LL) << "past 32 bits, shown in full";
    // The product is about eight times the largest int64_t. Casting such a float directly is
    // undefined behaviour, so the result has to be held at the limit before the cast.
    EXPECT_EQ(AbyssShownFightPower(4.0f, std::numeric_limits<int64_t>::max(), 2.0f),
              std::numeric_limits<int64_t>::max());
    EXPECT_EQ(AbyssShownFightPower(-4.0f, std::numeric_limits<int64_t>::max(), 2.0f),
              std::numeric_limits<int64_t>::min());
    EXPECT_EQ(AbyssShownFightPower(0.5f, 7, 1.0f), 3) << "cut toward zero";
}

}  // namespace
