// The how-to-get dialog: the sources of the item in table order, the gift of the last source that names one,
// the count held following goods changes, and a jump that closes the pop-ups.

#include <set>

#include "Game/Common/LinkUtils.h"
#include "Game/GiftPack/GiftPurchaseConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Lobby/HowToGetConfig.h"
#include "Game/Lobby/ui/HowToGetUIDialog.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "GoodsProtocol.pb.h"
#include "LobbyKit.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"

using namespace lobbytest;

namespace {

// Item 10003 has three sources, the first two offering gifts 5 and 7; item 10004 names a gift with no row.
const char* kSources =
    "cfg_id,thing_type,thing_id,content,link_text,link,gift_purchase_id\n"
    "1,5,10003,HOW_TO_GET_SUMMON_DESC,HOW_TO_GET_GO,8,5\n"
    "2,5,10004,HOW_TO_GET_CAMPAIGN_DESC,HOW_TO_GET_GO,4,9\n"
    "3,5,10003,HOW_TO_GET_EVENT_DESC,HOW_TO_GET_GO,,7\n"
    "4,5,10003,HOW_TO_GET_SHOP_DESC,HOW_TO_GET_GO,2|1,0\n";
// Gifts 5 and 7 exist and 9 is left out on purpose, since item 10004 names it. The bar separates
// rewards, so gift 7 has two of them.
const char* kGifts =
    "cfg_id,change_cfg_id,price,reward_str\n"
    "5,101,4.99,5:10003:10\n"
    "7,102,9.99,5:10003:10|1:2:300\n";

class HowToGet : public LobbyKit {
  protected:
    // The order matters: the tables are added before the base SetUp, which writes the content
    // folder, and the dialog's layouts are registered before a test opens it.
    void SetUp() override {
        content.text("Assets/GameRes/Dat/cfg/cfg_how_to_get.csv",
                     sampleSources ? readText(source("src/Game/Lobby/content/tables/cfg/cfg_how_to_get.csv"))
                                   : std::string(kSources));
        content.text("Assets/GameRes/Dat/cfg/gift/cfg_gift_purchase.csv", kGifts);
        // Copies the item tables under their relative paths, so that names, icons and descriptions
        // of the items can be looked up.
        for (const auto& file : fs::recursive_directory_iterator(source("src/Game/Item/content/tables"))) {
            if (!file.is_regular_file()) continue;
            auto relative = fs::relative(file.path(), source("src/Game/Item/content/tables"));
            content.text("Assets/GameRes/Dat/" + relative.string(), readText(file.path()));
        }
        LobbyKit::SetUp();
        addLayout("src/Game/Lobby/ui/HowToGetUIDialog.xml", "Common/HowToGetUIDialog");
        addLayout("src/Game/Lobby/ui/ItemHowToGetUITpl.xml", "Common/Tpl/ItemHowToGetUITpl");
        Tavrel::SceneManager::instance().pushScene<LobbyUIScene>();
    }
    HowToGetUIDialog* dialog() { return Tavrel::UIManager::instance().GetUI<HowToGetUIDialog>(); }
    // Asks the pop-up manager whether the dialog is on show. A removed screen may stay parked in
    // the cache, so its mere existence would prove nothing.
    bool open() { return Tavrel::PopUpManager::instance().IsShow<HowToGetUIDialog>(); }
    // The held count is handed in by the caller; the two frames let the dialog open and fill
    // before a test reads it.
    void show(int goods_id, int held) {
        Utils::ShowHowToGetDialog(ServerShared::ThingType::Goods, goods_id, held);
        uitest::frames(2);
    }
    // Joins each row's text and link with a bar. A link may hold a bar itself, so link "2|1" ends
    // as "Sold for gems in the shop.|2|1", and an empty link leaves a bar at the end.
    std::vector<std::string> rowTexts() {
        std::vector<std::string> out;
        for (auto* row : dialog()->rows()) out.push_back(text(row->node(), "Text_content") + "|" + row->link());
        return out;
    }
    static engine::Node* part(engine::Node* root, const char* name) { return root->findDeep(name); }
    engine::Node* part(const char* name) { return part(dialog()->node(), name); }
    // Nothing is checked for null here: the node has to exist and carry a Text, or the test
    // crashes instead of failing. A renamed node in the layout shows up that way.
    static std::string text(engine::Node* root, const char* name) {
        return part(root, name)->getComponent<engine::Text>()->text();
    }
    std::string text(const char* name) { return text(dialog()->node(), name); }
    static bool linkTappable(ItemHowToGetUITpl* row) {
        return part(row->node(), "Button_link")->getComponent<engine::Button>()->interactable();
    }
    // The item icon has its own count text, so the dialog's texts are matched by content.
    bool shows(const std::string& wanted) {
        auto all = textsUnder(dialog()->node());
        return std::find(all.begin(), all.end(), wanted) != all.end();
    }
    bool active(const char* name) { return part(name)->activeSelf(); }
    // The list gives up height to the gift panel, so its height tells which of the two
    // arrangements is in use.
    float listHeight() { return part("Scroll_View")->sizeDelta().y; }

    // Read once, while SetUp fills the tables; changing it later has no effect.
    bool sampleSources = false;  // the sample world's own sources instead of the fixture's
};

// The sample world's sources of what the shops price in, as a shortage opens them.
class HowToGetInTheSampleWorld : public HowToGet {
  protected:
    void SetUp() override {
        // Has to be set before the base SetUp runs, since that is where the source table is
        // chosen.
        sampleSources = true;
        HowToGet::SetUp();
    }
};

// Item 10003 owns rows 1, 3 and 4 of the fixture; row 2 belongs to another item and must not
// appear.
TEST_F(HowToGet, ListsTheSourcesInTableOrderAndOffersTheLastGift) {
    show(10003, 3);
    ASSERT_TRUE(open());
    HowToGetUIDialog* d = dialog();
    EXPECT_EQ(rowTexts(),
              (std::vector<std::string>{"Earned from summon rewards.|8", "Handed out during special events.|",
                                        "Sold for gems in the shop.|2|1"}));
    // Stops the test here if the count is off, because the rows are indexed below.
    ASSERT_EQ(d->rows().size(), 3u);
    EXPECT_TRUE(linkTappable(d->rows()[0]));
    EXPECT_FALSE(linkTappable(d->rows()[1])) << "a source without a link cannot be tapped";
    ASSERT_NE(d->gift(), nullptr);
    // The sources name gifts 5, 7 and 0 in that order. The 0 names no gift and does not cancel the
    // one before it, so 7 wins over 5.
    EXPECT_EQ(d->gift()->cfg_id, 7);
    EXPECT_TRUE(active("Image_buy"));
    EXPECT_EQ(listHeight(), HowToGetUIDialog::kListHeightWithGift);
    // Gift 7 pays "5:10003:10" and "1:2:300", two rewards, so two of the four icons are used and
    // the others are switched off.
    EXPECT_TRUE(active("UIThingUITpl_1"));
    EXPECT_TRUE(active("UIThingUITpl_2"));
    EXPECT_FALSE(active("UIThingUITpl_3"));
    EXPECT_FALSE(active("UIThingUITpl_4"));
    EXPECT_EQ(text("Text_buy"), "$9.99") << "no store product: the gift's own dollar price";
    EXPECT_TRUE(shows("Owned: 3"));
    EXPECT_EQ(text("Text_title"), "How to get Ticket");
    shot("how_to_get.png");

    // A goods list arrives while the dialog is open. Nothing reopens it, so the new count can only
    // come from the dialog listening to the goods manager.
    google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo> goods;
    auto* held = goods.Add();
    held->set_cfg_id(10003);
    held->set_count(12);
    GoodsManager::getInstance().onGoodsList(goods);
    EXPECT_TRUE(shows("Owned: 12")) << "the count follows goods changes while open";
}

TEST_F(HowToGet, WithoutSourcesOrWithAMissingGiftTheGiftPanelStaysHidden) {
    // The two ways to have no gift: 10001 has no source at all, while 10004 has one source whose
    // gift 9 is not in the gift table. The dialog still opens for both.
    for (int goods_id : {10001, 10004}) {
        show(goods_id, 0);
        ASSERT_TRUE(open()) << goods_id;
        EXPECT_EQ(dialog()->rows().size(), goods_id == 10004 ? 1u : 0u);
        EXPECT_EQ(dialog()->gift(), nullptr);
        EXPECT_FALSE(active("Image_buy"));
        EXPECT_EQ(listHeight(), HowToGetUIDialog::kListHeight);
        // Closed before the next round, so that each item is checked on a fresh opening.
        Tavrel::PopUpManager::instance().RemovePopUp(dialog());
        uitest::frames(2);
        EXPECT_FALSE(open());
    }
}

TEST_F(HowToGetInTheSampleWorld, CurrenciesNameWhereTheyAreWon) {
    using ServerShared::MoneyType;
    // Each expected row is the source's text, a bar and its link. In a link such as "2|6" the
    // number before the first bar is the link type and the rest is its parameter.
    struct Case {
        MoneyType money;
        std::vector<std::string> rows;
    } cases[] = {
        {MoneyType::MEDAL, {"Won in arena challenges, even lost ones.|3", "Paid by the arena's daily rank rewards.|3"}},
        {MoneyType::HONOR,
         {"Paid by the honor arena's point rank rewards.|14", "Paid for promotion in the honor arena.|14"}},
        {MoneyType::GUILD_CONTRIBUTION, {"Earned by the daily guild sign-in.|13"}},
        {MoneyType::ESSENCE, {"Paid by daily tasks.|6", "Sold for abyss coins in the abyss shop.|2|6"}},
        {MoneyType::HERO_EXP,
         {"Earned by campaign battles even while you are away.|4", "Paid by daily tasks.|6",
          "Paid by the campaign's fast fights.|4", "Brought back from the daily adventures.|5"}},
    };
    for (const Case& c : cases) {
        // Asks for 1000, more than the test player holds, so that the shortage itself opens the
        // dialog as it does when a price cannot be paid.
        Utils::checkThingEnough(ServerShared::ThingType::Money, static_cast<int>(c.money), 1000, true);
        uitest::frames(2);
        ASSERT_TRUE(open()) << static_cast<int>(c.money);
        EXPECT_EQ(rowTexts(), c.rows) << static_cast<int>(c.money);
        Tavrel::PopUpManager::instance().RemovePopUp(dialog());
        uitest::frames(2);
    }
}

// A hero's shards, held or wanted, send the player to the summons that pay them; none is left without a source.
TEST_F(HowToGetInTheSampleWorld, HeroShardsLeadToTheSummons) {
    // Several heroes are tried because each must find a source under its own id; the list has to
    // hold exactly the one summon row.
    for (int cid : {1001, 1012, 2041}) {
        Utils::ShowHowToGetDialog(ServerShared::ThingType::Debris, cid, 3);
        uitest::frames(2);
        ASSERT_TRUE(open()) << cid;
        EXPECT_EQ(rowTexts(), std::vector<std::string>{"Earned from summon rewards.|8"}) << cid;
        Tavrel::PopUpManager::instance().RemovePopUp(dialog());
        uitest::frames(2);
    }
}

// The holy cores a hero's level-up costs from level 30 on name where the sample world pays them: the campaign's
// idle reward and its fast fights.
TEST_F(HowToGetInTheSampleWorld, HolyCoresLeadToTheCampaign) {
    Utils::ShowHowToGetDialog(ServerShared::ThingType::Goods, 10020, 4);
    uitest::frames(2);
    ASSERT_TRUE(open());
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Earned by campaign battles even while you are away.|4",
                                                    "Paid by the campaign's fast fights.|4"}));
}

// Every source the sample world lists has a Go that leads somewhere: a link whose type has a route.
TEST_F(HowToGetInTheSampleWorld, EverySourceLeadsSomewhere) {
    // Without rows the loop below would pass having checked nothing.
    ASSERT_FALSE(HowToGetConfig::ConfigMap().empty());
    for (const auto& [id, row] : HowToGetConfig::ConfigMap()) {
        // Has to stop the test, as std::stoi throws on an empty string.
        ASSERT_FALSE(row->link.empty()) << "source " << id << " has no Go";
        // Takes the part before the first bar: "2|6" gives "2". A link without a bar, such as "8",
        // is taken whole, because substr stops at the end of the string.
        const std::string type = row->link.substr(0, row->link.find('|'));
        EXPECT_TRUE(LinkUtils::hasRoute(static_cast<LinkType>(std::stoi(type))))
            << "source " << id << ": " << row->link;
    }
}

// Whatever the sample world sends a player to get, the dialog says what it is.
TEST_F(HowToGetInTheSampleWorld, EveryItemWithASourceHasANameAndADescription) {
    // A set, so that an item with several sources is opened once.
    std::set<std::pair<int, int>> items;
    for (const auto& [id, row] : HowToGetConfig::ConfigMap()) items.insert({row->thing_type, row->thing_id});
    ASSERT_FALSE(items.empty());
    for (const auto& [type, id] : items) {
        Utils::ShowHowToGetDialog(static_cast<ServerShared::ThingType>(type), id, 0);
        uitest::frames(2);
        ASSERT_TRUE(open()) << type << ":" << id;
        // The title is this prefix followed by the item's name, as in "How to get Ticket", so an
        // item without a name would leave exactly the bare prefix.
        EXPECT_NE(text("Text_title"), "How to get ") << type << ":" << id;
        const std::string desc = text("Text_desc");
        EXPECT_FALSE(desc.empty()) << type << ":" << id;
        // A text that is missing from the language table would show as its key, which this
        // recognizes by the "_DESC" in it.
        EXPECT_EQ(desc.find("_DESC"), std::string::npos) << type << ":" << id << " shows the raw key " << desc;
        Tavrel::PopUpManager::instance().RemovePopUp(dialog());
        uitest::frames(2);
    }
}

// The dialog removed here can be parked and shown again, so the three rows of the first item must
// be cleared before the single row of the second is added.
TEST_F(HowToGet, ReopeningForAnotherItemReplacesTheRows) {
    show(10003, 1);
    Tavrel::PopUpManager::instance().RemovePopUp(dialog());
    uitest::frames(2);
    show(10004, 1);
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"Dropped by campaign stages.|4"});
}

TEST_F(HowToGet, AJumpClosesEveryPopUpAndTheCoinGoesToItsPurchase) {
    show(10003, 0);
    ASSERT_FALSE(dialog()->rows().empty());
    // The first source has link "8", so its button is one that can be tapped.
    dialog()->rows()[0]->_OnClickButton_link();
    uitest::frames(2);
    // This also prepares the check below: a dialog left open by the jump would make the coin's
    // case fail for the wrong reason.
    EXPECT_FALSE(open());

    // The call is the same as for the other things, so the coin is turned away inside
    // ShowHowToGetDialog and callers need no case of their own.
    Utils::ShowHowToGetDialog(ServerShared::ThingType::Money, static_cast<int>(ServerShared::MoneyType::COIN), 5);
    uitest::frames(2);
    EXPECT_FALSE(open()) << "the main coin never shows the dialog";
}

}  // namespace
