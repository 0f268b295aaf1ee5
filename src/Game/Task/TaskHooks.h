#pragma once
// What the tasks ask of features above them, each of which registers from its own folder:
//
//   const BountyPassOpen kPass{+[] { return GiftDataManager::IfBountySocietyOpen(); }};
//
// Unregistered, the bounty pass is closed: a daily-active chest shows only its own rewards.

// Whether the bounty pass is open, whose goods each daily-active chest adds to its rewards.
struct BountyPassOpen {
    explicit BountyPassOpen(bool (*open)());
};
bool bountyPassOpen();
