#pragma once
// What the items' holders ask of, or tell, features above them, each of which registers from its own folder:
//
//   const DoubleRewardScene kTrial{+[] { return TrialProxy::getInstance().in_trial_scene_and_double_reward(); }};
//   const AfterGoodsSync kSummonDots{+[] { SummonProxy::RedDot(); }};

// A scene whose rewards show doubled while it is open; the thing manager asks them all, and also the adventure.
struct DoubleRewardScene {
    explicit DoubleRewardScene(bool (*doubled)());
};
bool inDoubleRewardScene();

// Runs after every goods sync, once the goods are stored and their change fired.
struct AfterGoodsSync {
    explicit AfterGoodsSync(void (*listener)());
};
void goodsSynced();
