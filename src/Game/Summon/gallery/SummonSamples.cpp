// Gallery samples of the summon screens.
#include <google/protobuf/text_format.h>

#include <string>

#include "DebrisProtocol.pb.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/ui/HeroSkillItemsUIDialog.h"
#include "Game/HeroPractice/ui/BuyDebrisUIDialog.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/Summon/ui/EventLimitSummonUIScene.h"
#include "Game/Summon/ui/EventSummonFaceUIDialog.h"
#include "Game/Summon/ui/FragmentSummonUIScene.h"
#include "Game/Summon/ui/LimitSummonDiscountGoodsUIDialog.h"
#include "Game/Summon/ui/SummonNewUIScene.h"
#include "Game/Summon/ui/SummonPlaceRewardUIDialog.h"
#include "Game/Summon/ui/SummonRewardUIScene.h"
#include "Game/Summon/ui/WishPlaceRewardUIDialog.h"
#include "Game/Summon/ui/WishUIScene.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
constexpr int kSummonPlace = 1;
// The limited summon's place, whose shard offers the sample event lists.
constexpr int kLimitedPlace = 301;
}  // namespace

// A summon that draws Lia, as the give-things push brings it, with the opening effect skipped as a player skips
// it: her reveal, with her figure, name, quality and stars. (One item, since the scene shuffles what it is given.)
GALLERY_SAMPLE(SummonRewardUIScene) {
    constexpr int kLia = 1001;
    ThingManager::Things things;
    *things.Add() = sample::thing(ThingType::Hero, kLia, 1);
    ThingManager::ShowThingsInScene(things);
    if (auto* scene = Tavrel::UIManager::instance().GetUI<SummonRewardUIScene>()) scene->_OnClickButton_jump_effect1();
}
// Her figure grows into place (0.6 s) once the skipped opening has handed over.
GALLERY_OPENING(SummonRewardUIScene, Tavrel::gallery::framesOf(1.0));

// The limited summon's face dialog counts down to its end from the first tick, a second after the opening.
GALLERY_OPENING(EventSummonFaceUIDialog, Tavrel::gallery::framesOf(1));

// The common summon's odds, over the summon page whose odds button opens them.
GALLERY_SAMPLE(SummonPlaceRewardUIDialog) {
    SummonNewUIScene::Open();
    SummonPlaceRewardUIDialog::Open(kSummonPlace, SummonPlaceRewardUIDialog::kMaskSummonScene);
}

// The wish places' rewards, over the wish page whose rewards button opens them.
GALLERY_SAMPLE(WishPlaceRewardUIDialog) {
    WishUIScene::Open();
    WishPlaceRewardUIDialog::Open();
}

// A hero the player collects shards of and does not own yet, as the shard detail of the bag opens it.
GALLERY_SAMPLE(FragmentSummonUIScene) {
    for (const ThingPtr& stack : DebrisProxy::getInstance().getLstDebrisHave()) {
        if (!stack || HeroProxy::getInstance().checkHeroHave(stack->thing_id())) continue;
        FragmentSummonUIScene::Open(stack->thing_id());
        return;
    }
}

namespace {
// The limited summon of the sample world's summon places 301 and 302 (Yara's shards and god shards): the least
// of the timed summon event that its screens read, as the event list gives it (the whole row: later screens of
// the gallery, the event list among them, read it too).
template <class Message>
Message parsed(const std::string& text) {
    Message message;
    google::protobuf::TextFormat::ParseFromString(text, &message);
    return message;
}

void runSummonEvent() {
    auto& events = EventManager::Instance();
    const int32_t now = Tavrel::TimeUtil::now();
    const std::string window =
        " is_open: true start_time: " + std::to_string(now - 86400) + " end_time: " + std::to_string(now + 5 * 86400);
    events.EventConfigMaps.set(static_cast<int>(ServerShared::EventId::EVENT_SUMMON),
                               parsed<ProtoMessage::MsgEventConfig>(
                                   "cfg_id: 5 sort_id: 2 name: \"EVENT_SUMMON_NAME\" img_bg: \"event_summon_bg.png\""
                                   " img_ad: \"event_summon_ad.png\" open_level: 1" +
                                   window));
    events.ItemConfigMaps.set(
        51, parsed<ProtoMessage::MsgEventItemConfig>(
                "event_type: 51 sort_id: 1 name: \"EVENT_SUMMON_ITEM_1\" icon_none: \"summon_1_none.png\""
                " icon_select: \"summon_1_select.png\" activity_summon_place_id: 301 activity_summon_place_id_ur: 302" +
                window));
    events.SummonDebrisConfigMaps().set(1, parsed<ProtoMessage::MsgEventSummonDebrisConfig>(
                                               "id: 1 summon_place_id: 301 charge_cfg_id: 101 debris: \"7:1007:10\""));
    events.SummonDebrisConfigMaps().set(2, parsed<ProtoMessage::MsgEventSummonDebrisConfig>(
                                               "id: 2 summon_place_id: 301 charge_cfg_id: 102 debris: \"7:1007:30\""));
}

// The scene marks the summon it shows as seen, which takes the red dot off the lobby's limited summon entry.
void openSummonEvent() {
    runSummonEvent();
    EventLimitSummonUIScene::Open();
}
}  // namespace

GALLERY_SAMPLE(EventLimitSummonUIScene) { openSummonEvent(); }

// The featured hero's skills, over the limited summon whose skills button opens them for its first shard offer.
GALLERY_SAMPLE(HeroSkillItemsUIDialog) {
    openSummonEvent();
    const auto* offer = EventManager::Instance().FirstSummonDebrisConfig(kLimitedPlace);
    Tavrel::openScreen(HeroSkillItemsScreen{offer ? engine::Any(*offer) : engine::Any()});
}

// Yara's shard bar past its middle, as the shard push brings 42 of her 60: the count reads on the filled part.
GALLERY_SAMPLE_OF(EventLimitSummonUIScene, "shards") {
    constexpr int kYara = 1007;
    auto& debris = DebrisProxy::getInstance();
    const ThingPtr held = debris.getDebrisInfo(kYara);
    const auto push = [](int32_t count) {
        ProtoMessage::MsgDebrisChangedResult pushed;
        auto* info = pushed.add_debris_infos();
        info->set_cfg_id(kYara);
        info->set_count(count);
        DebrisProxy::getInstance().SyncData(pushed);
    };
    auto& summon = SummonProxy::getInstance();
    const int32_t seen = summon.GetSuiPian(kYara, ThingType::Debris);
    Tavrel::gallery::undoOnClose([push, was = held ? static_cast<int32_t>(held->count()) : 0, seen] {
        push(was);
        SummonProxy::getInstance().SetSuiPian(kYara, seen, ThingType::Debris);
    });
    push(42);
    // Seen before, so that the bar stands full at once rather than rising while the picture is taken.
    summon.SetSuiPian(kYara, 42, ThingType::Debris);
    openSummonEvent();
}

// The discount tickets, over the limited summon scene whose discount button opens them.
GALLERY_SAMPLE(LimitSummonDiscountGoodsUIDialog) {
    openSummonEvent();
    LimitSummonDiscountGoodsUIDialog::Open();
}

// The shard offers of the limited summon, over the limited summon scene whose panel opens them.
GALLERY_SAMPLE(BuyDebrisUIDialog) {
    openSummonEvent();
    Tavrel::PopUpManager::instance().AddPopUp<BuyDebrisUIDialog>({.param = engine::Any(301), .mask_alpha = 0.5f});
}
