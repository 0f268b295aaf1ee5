// Gallery samples of the gift centre, its purchase confirmation and the gift offers, over the sample player's
// gift packs.
#include "Game/Campaign/CampaignScreens.h"
#include "Game/Campaign/gallery/CampaignPage.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/ui/ConfirmBuyPackageUIDialog.h"
#include "Game/GiftPack/ui/CustomGiftPackageUIDialog.h"
#include "Game/GiftPack/ui/EventFirstChargeUIDialog.h"
#include "Game/GiftPack/ui/GiftCodeExchangeUIDialog.h"
#include "Game/GiftPack/ui/PackageCenterUIScene.h"
#include "Game/GiftPack/ui/PassWidgets.h"
#include "Game/GiftPack/ui/PrivilegeCenterUIDialog.h"
#include "Game/Player/User.h"
#include "Game/Player/ui/CharacterInfoUIDialog.h"
#include "framework/core/LocalData.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "platform/GameSDKManager.h"
#include "platform/StandinStoreUIDialog.h"

namespace {
constexpr int kPaidWeeklyPack = 1;  // the second weekly limited pack of the login data

// The first-charge week runs from the account's creation, and the sample player is a month old: the offers of that
// week are shown as a new account sees them, made two and a half days ago.
void newAccount() {
    constexpr int32_t kAge = 2 * 86400 + 12 * 3600 + 17 * 60 + 42;
    Tavrel::gallery::restoreOnClose(User::create_time);
    User::create_time = static_cast<int32_t>(Tavrel::TimeUtil::now()) - kAge;
}
}  // namespace

// The weekly limited packs: a free pack to take, one on sale, one bought up.
GALLERY_SAMPLE(PackageCenterUIScene) { PackageCenterUIScene::Open(std::to_string(PackageCenterUIScene::kWeekLimit)); }

// The gold charge tab: the sample store's gold packs, the VIP line and the rebate badge.
GALLERY_SAMPLE_OF(PackageCenterUIScene, "gold") {
    PackageCenterUIScene::Open(std::to_string(PackageCenterUIScene::kGoldCharge));
}

// A player who has bought before buys the second gold pack of the gift centre's gems tab: the order comes back and
// the stand-in store asks.
GALLERY_SAMPLE(platform::StandinStoreUIDialog) {
    constexpr int kGoldPack = 102;
    PackageCenterUIScene::Open(std::to_string(PackageCenterUIScene::kGoldCharge));
    Tavrel::LocalData::getInstance().setString(GameSDKManager::AgeMarkerKey(), "already_do");
    GameSDKManager::getInstance().Purchase(kGoldPack, {&sample::requestOwner(), [] {}});
}

// The skins tab on the sample world's royal offer: the outfit standing over its offer card.
GALLERY_SAMPLE_OF(PackageCenterUIScene, "skins") {
    PackageCenterUIScene::Open(std::to_string(PackageCenterUIScene::kSkinGiftBag));
}

// The confirmation of a paid weekly pack, over the gift centre; the sample pack holds eight goods, in two
// rows.
GALLERY_SAMPLE(ConfirmBuyPackageUIDialog) {
    PackageCenterUIScene::Open(std::to_string(PackageCenterUIScene::kWeekLimit));
    const auto& week = GiftDataManager::getInstance().week_limit_info;
    if (!week || week->config_list_size() <= kPaidWeeklyPack) return;
    auto pack = week->config_list(kPaidWeeklyPack);
    pack.set_reward_str("1:2:300|5:10003:5|5:10004:5|1:1:50000|5:10001:10|5:10002:5|5:3000004:2|5:10009:3");
    ConfirmBuyPackageUIDialog::ShowLimitRewards(pack, 1);
}

// The first-charge pack as the lobby offers it to a new account.
GALLERY_SAMPLE(EventFirstChargeUIDialog) {
    newAccount();
    EventFirstChargeUIDialog::Open();
}

// The goddess road on its first step, in a new account's first week.
GALLERY_SAMPLE(EventGoddessRoadUIDialog) {
    newAccount();
    EventGoddessRoadUIDialog::Open();
}

// A hero sale that opened an hour ago, nothing bought yet, as its push brings it.
GALLERY_SAMPLE(EventHeroSellUIDialog) {
    ProtoMessage::MsgGiftHeroSellInfo sale;
    sale.set_open_time(Tavrel::TimeUtil::now() - 3600);
    auto& gifts = GiftDataManager::getInstance();
    Tavrel::gallery::restoreOnClose(gifts.hero_sell);
    Tavrel::gallery::restoreOnClose(gifts.hero_sell_buy_list);
    gifts._OnHeroSellChargeResult(sale);
    EventHeroSellUIDialog::Open();
}

// The card offer of a paid fast fight (the sample player's card runs, so the offer is opened as the check would),
// over the campaign page whose fast-fight button asks for it.
GALLERY_SAMPLE(EventMonthUIDialog) {
    Tavrel::openScreen(DungeonScreen{});
    sample::campaignPageLeftWhole();
    EventMonthUIDialog::showDialog(Lang::get("MONTH_CARD_FAST_FIGHT_TITLE"), Lang::get("MONTH_CARD_FAST_FIGHT_CONTENT"),
                                   Lang::get("MONTH_CARD_FAST_FIGHT_CONFIRM"),
                                   Lang::format("MONTH_CARD_FAST_FIGHT_VIP", 2, 3), 20, {}, "month_card_fast_fight");
}

namespace {
// A custom offer as the server lists it: gems and goods, and two slots of one type, the first chosen.
void sampleOffer() {
    constexpr int32_t kOffer = 601;
    // The sample player has no such offer open: once its screen closes, the offer ends.
    if (const CustomGiftInfo* open = CustomGiftProxy::getInstance().get(kOffer); !open || !open->checkNeedNotify())
        Tavrel::gallery::undoOnClose([] {
            ProtoMessage::MsgCustomGiftInfoResult ended;
            auto* offer = ended.add_infos();
            offer->set_gift_id(kOffer);
            offer->set_end_time(Tavrel::TimeUtil::now() - 1);
            CustomGiftProxy::getInstance().onUpdateCustomGiftInfo(ended);
        });
    ProtoMessage::MsgCustomGiftInfoResult offers;
    auto* offer = offers.add_infos();
    offer->set_gift_id(kOffer);
    offer->set_end_time(Tavrel::TimeUtil::now() + 2 * 86400);
    offer->set_content_select("31|");
    auto* config = offer->mutable_config();
    config->set_gift_id(kOffer);
    config->set_gift_content("1:2:600|5:10003:5");
    config->set_gift_price("9.99");
    config->set_content_gold_show("3000");
    config->set_discount_show("70%");
    config->set_giftcontentselect("3|3");
    config->set_spine_hero_name("hero_1007");
    const std::pair<int, const char*> choices[] = {{31, "5:10004:2"}, {32, "5:10003:10"}, {33, "1:1:50000"}};
    for (const auto& [id, reward] : choices) {
        auto* choice = offer->add_rpt_config_select();
        choice->set_cfg_id(id);
        choice->set_type(3);
        choice->set_reward(reward);
    }
    CustomGiftProxy::getInstance().onUpdateCustomGiftInfo(offers);
}
}  // namespace

// The offer with one slot still to choose.
GALLERY_SAMPLE(CustomGiftPackageUIDialog) {
    sampleOffer();
    CustomGiftPackageUIDialog::Open("601");
}

// The choice of the offer's first slot, over the offer.
GALLERY_SAMPLE(CustomGiftContentSelectUIDialog) {
    sampleOffer();
    CustomGiftPackageUIDialog::Open("601");
    if (const CustomGiftInfo* offer = CustomGiftProxy::getInstance().get(601); offer && !offer->lst_select_info.empty())
        CustomGiftContentSelectUIDialog::Show(offer->lst_select_info.front(), 601);
}

// The gem-hunter pass on sale, with the sample player's points, over the privilege centre's gem-hunter tab whose
// unlock button opens it.
GALLERY_SAMPLE(BuyBountySocietyUIDialog) {
    PrivilegeCenterUIDialog::Open(std::to_string(static_cast<int>(PrivilegeTab::GEM_HUNTER)));
    BuyBountySocietyUIDialog::Open(BountySocietyType::GEM_HUNTER);
}

// The gift code opens from the player info dialog, which the lobby's avatar opens.
GALLERY_SAMPLE(GiftCodeExchangeUIDialog) {
    Tavrel::PopUpManager::instance().AddPopUp<CharacterInfoUIDialog>({});
    GiftCodeExchangeUIDialog::Open();
}
