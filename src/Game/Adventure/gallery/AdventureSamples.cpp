// Gallery samples of the adventure screens: the page over the sample world's adventures on each tab, the
// dispatch dialog for the special offer over the special tab and for a daily one over the daily tab, and the
// encounter dialog over the daily tab, each for a slot as the server sends it.
#include "Game/Adventure/AdventureManager.h"
#include "Game/Adventure/AdventureScreens.h"
#include "Game/Adventure/ui/AdventureDialogs.h"
#include "Game/Adventure/ui/AdventureUIScene.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"

namespace {

// A slot as the adventure reply carries it, taken in by the manager.
AdventureSlot sampleSlot(int type, int pos_id, int adventure_id, int star, const char* hid, int64_t end_time,
                         int64_t disappear_time = 0) {
    ProtoMessage::MsgCoreAdventureInfo msg;
    msg.set_type(type);
    msg.set_pos_id(pos_id);
    msg.set_adventure_id(adventure_id);
    msg.set_star(star);
    msg.set_hid(hid);
    msg.set_end_time(static_cast<int32_t>(end_time));
    msg.set_disappear_time(static_cast<int32_t>(disappear_time));
    auto slot = std::make_shared<AdventureInfo>();
    AdventureSlots::unpackInfo(*slot, msg);
    return slot;
}

template <class Dialog>
void openOverPage(AdventureSlot slot, const std::string& tab = {}) {
    AdventureUIScene::Open(tab);
    Tavrel::PopUpManager::instance().AddPopUp<Dialog>(
        {.param = engine::Any(slot), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

}  // namespace

GALLERY_SAMPLE(AdventureUIScene) { AdventureUIScene::Open({}); }

// The special tab: the Moonlit Shrine on offer and the Sunken Vault's team away.
GALLERY_SAMPLE_OF(AdventureUIScene, "special") { AdventureUIScene::Open(AdventureScreen::kSpecialTab); }

// The four-star Moonlit Shrine on offer for five more hours: the heroes of awaken level 2 and up who are no
// warriors, and the time before the offer goes.
GALLERY_SAMPLE(AdventureUIDialog) {
    openOverPage<AdventureUIDialog>(sampleSlot(2, 1, 201, 4, "", 0, Tavrel::TimeUtil::now() + 5 * 3600),
                                    AdventureScreen::kSpecialTab);
}

// The four-star Ruined Watchtower on the daily tab, not started: no count-down of an offer.
GALLERY_SAMPLE_OF(AdventureUIDialog, "daily") { openOverPage<AdventureUIDialog>(sampleSlot(1, 3, 104, 4, "", 0)); }

// The Bandit Camp, with 40 minutes of its two hours left.
GALLERY_SAMPLE(AdventureEncounterUIDialog) {
    openOverPage<AdventureEncounterUIDialog>(sampleSlot(1, 1, 103, 3, "7000000003", Tavrel::TimeUtil::now() + 2400));
}
