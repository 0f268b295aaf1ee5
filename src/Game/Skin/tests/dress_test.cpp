// The outfit store's change lists, its picks and red dots, and the strengthen scene's choices, request and
// reset, over the sample tables and the sample player's outfits.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "CommonProtocol.pb.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/ui/DressBagUIDialog.h"
#include "Game/Skin/ui/HeroDressStrengthenUIScene.h"
#include "UserProtocol.pb.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {
using ProtoMessage::MsgDressInfo;
using ProtoMessage::MsgDressListResult;
constexpr const char* kMain = "7000000000";
constexpr const char* kSecond = "7000000001";
constexpr int32_t kStone = 30101;

MsgDressInfo info(const std::string& id, int32_t cfg, int32_t level, int32_t exp, const std::string& hero = "") {
    MsgDressInfo out;
    out.set_dress_id(id);
    out.set_cfg_id(cfg);
    out.set_level(level);
    out.set_exp(exp);
    out.set_dressed_hero_id(hero);
    return out;
}

std::vector<std::string> ids(const std::vector<HeroDressPtr>& list) {
    std::vector<std::string> out;
    for (const auto& dress : list) out.push_back(dress->dress_id);
    return out;
}

// The sample player's outfits and essences, as the login reply lists them: the outfits its "#! each" line names,
// each with the config, level, experience and wearer the account starts it with ("#! start dress.ID.level 3").
ProtoMessage::MsgLobbyUserInfoResult sampleOutfits() {
    const auto replies = playertest::sourceDir() / "content/standin/replies/lobby/out";
    std::map<std::string, std::string> starts;
    std::ifstream strengthen(replies / "dress_strengthen.txtpb");
    for (std::string line; std::getline(strengthen, line);) {
        std::istringstream words(line);
        std::string directive, word, name, value;
        if (words >> directive >> word >> name >> value && directive == "#!" && word == "start")
            starts[name] = value.size() >= 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
    }
    auto start = [&](const std::string& id, const char* part) {
        auto found = starts.find("dress." + id + "." + part);
        return found == starts.end() ? std::string() : found->second;
    };
    std::ifstream in(replies / "get_user_info_new.txtpb");
    ProtoMessage::MsgLobbyUserInfoResult out;
    std::string goods;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("goods_info_list { cfg_id: 30101", 0) == 0) goods += line + "\n";
        if (line.rfind("#! each d-", 0) != 0) continue;
        std::istringstream list(line.substr(std::string("#! each ").size()));
        std::string names;
        list >> names;
        std::istringstream each(names);
        for (std::string id; std::getline(each, id, '|');)
            *out.add_dress_info_list() = info(id, std::stoi(start(id, "cfg")), std::stoi(start(id, "level")),
                                              std::stoi(start(id, "exp")), start(id, "hero"));
    }
    EXPECT_TRUE(google::protobuf::TextFormat::MergeFromString(goods, &out));
    EXPECT_GT(out.dress_info_list_size(), 0);
    return out;
}

class Dress : public herotest::HeroScreens, public engine::Object {
  protected:
    void SetUp() override {
        herotest::HeroScreens::SetUp();
        if (IsSkipped()) return;
        playertest::addLayouts(
            {playertest::sourceDir() / "src/Game/Skin/ui", playertest::sourceDir() / "src/Game/Item/ui"});
        auto& global = Tavrel::CommonGlobalConfig::Instance();
        global.DRESS_EXP_STONE = kStone;
        global.DRESS_STONE_EXP = 50;
        login = sampleOutfits();
        store().OnUserInfoResult(login);
        GoodsManager::getInstance().onUserInfoResult(login);
        Observer::getInstance().attach(ObserverCode::DRESS_INFO, {this, &Dress::onDressInfo}, false);
    }
    static HeroDressProxy& store() { return HeroDressProxy::getInstance(); }
    std::vector<std::string> spare(DressPartType part) { return ids(*store().GetUndressedDress(part)); }
    void onDressInfo(const engine::Any&) { ++changes; }

    HeroDressStrengthenUIScene* openCrown() {
        HeroDressStrengthenUIScene::Open(store().GetDress("d-0001"));
        playertest::frames(3);
        return Tavrel::UIManager::instance().GetUI<HeroDressStrengthenUIScene>();
    }
    void setStones(int count) {
        ProtoMessage::MsgCoreGoodsChangedResult goods;
        auto* row = goods.add_goods_infos();
        row->set_cfg_id(kStone);
        row->set_count(count);
        GoodsManager::getInstance().SyncGoods(&goods);
    }

    ProtoMessage::MsgLobbyUserInfoResult login;
    int changes = 0;
};

TEST_F(Dress, ChangeListsRefileEveryChangedDressOnce) {
    ASSERT_EQ(ids(store().GetDressedDress(kMain)), (std::vector<std::string>{"d-0001", "d-0002", "d-0003", "d-0004"}));
    // The two lineup heroes swap their headwear and legwear, a spare is fed away, an unknown id is skipped, and an
    // unknown changed entry arrives as a new dress.
    MsgDressListResult swap;
    *swap.add_changed_info_list() = info("d-0001", 101, 3, 600, kSecond);
    *swap.add_changed_info_list() = info("d-0011", 204, 2, 320, kMain);
    *swap.add_changed_info_list() = info("d-0099", 201, 1, 0);
    swap.add_deleted_id_list("d-0009");
    swap.add_deleted_id_list("nope");
    store().OnDressInfo(&swap);
    EXPECT_EQ(store().GetDressedDress(kSecond, DressPartType::TOU_SHI)->dress_id, "d-0001");
    EXPECT_EQ(store().GetDressedDress(kMain, DressPartType::TUI_SHI)->dress_id, "d-0011");
    EXPECT_EQ(store().GetDressedDress(kMain, DressPartType::TOU_SHI), nullptr);
    EXPECT_EQ(store().GetDressedDress(kSecond, DressPartType::TUI_SHI), nullptr);
    EXPECT_EQ(spare(DressPartType::TOU_SHI), (std::vector<std::string>{"d-0007", "d-0099"}));
    EXPECT_EQ(spare(DressPartType::XIA_ZHUANG), std::vector<std::string>{});
    EXPECT_EQ(store().GetDress("d-0009"), nullptr);
    EXPECT_EQ(changes, 1);

    // Taking the top off puts it last among the spares of its part; the held object is the one screens keep.
    HeroDressPtr top = store().GetDress("d-0002");
    MsgDressListResult off;
    *off.add_changed_info_list() = info("d-0002", 102, 2, 250);
    store().OnDressInfo(&off);
    EXPECT_EQ(spare(DressPartType::SHANG_ZHUANG),
              (std::vector<std::string>{"d-0008", "d-0012", "d-0013", "d-0014", "d-0015", "d-0002"}));
    EXPECT_FALSE(top->is_dressed());
    EXPECT_EQ(store().GetDress("d-0002"), top);

    // A sync block without outfits changes nothing and tells no one.
    store().OnDressInfo(nullptr);
    EXPECT_EQ(changes, 2);
}

// The bag's count turns red once the spare outfits fill its capacity, and before the capacity is known.
TEST_F(Dress, TheBagCountIsRedAtCapacity) {
    const int spares = store().GetUndressedDressCount();
    ASSERT_GT(spares, 0);
    DressBagUIDialog::Open();
    playertest::frames(3);
    auto* bag = Tavrel::UIManager::instance().GetUI<DressBagUIDialog>();
    ASSERT_NE(bag, nullptr);
    const std::string plain = std::to_string(spares) + "/";
    const auto red = [](const std::string& count) {
        return Tavrel::ColorUtil::makeRichTextColor(std::string_view(count), Tavrel::ColorUtil::TEXT_RED);
    };
    EXPECT_EQ(text(bag, "Text_count"), red(plain + "0")) << "no bag information yet";
    for (auto [capacity, shown] : {std::pair{spares - 1, red(plain + std::to_string(spares - 1))},
                                   {spares, red(plain + std::to_string(spares))},
                                   {spares + 1, plain + std::to_string(spares + 1)}}) {
        ProtoMessage::MsgBagInfoResult info;
        info.mutable_bag_info()->set_dress_capacity(capacity);
        BagProxy::getInstance().OnBagInfoResult(info);
        playertest::frames(1);
        EXPECT_EQ(text(bag, "Text_count"), shown) << capacity;
    }
}

TEST_F(Dress, LevelsBestPicksAndEmptyParts) {
    // Experience is a running total indexed by quality; the last table row is the top level.
    struct Case {
        int32_t cfg, level, exp;
        int32_t exp_max;
        bool max;
        int32_t preview;
        bool preview_max;
    } cases[] = {{101, 3, 600, 900, false, 3, false},      // purple reads the third column
                 {103, 1, 800, 300, false, 3, false},      // orange, several levels at once
                 {201, 9, 3200, 3200, false, 10, true},    // green reaches the top
                 {201, 10, 3200, 3200, true, 10, false}};  // already there: no row to pass
    for (const Case& c : cases) {
        HeroDress dress;
        dress.Unpack(info("x", c.cfg, c.level, c.exp));
        EXPECT_EQ(dress.exp_max, c.exp_max) << c.cfg << " " << c.level;
        EXPECT_EQ(dress.if_level_max, c.max) << c.cfg << " " << c.level;
        bool at_max = false;
        EXPECT_EQ(DressLevels::Preview(dress.quality(), c.level, c.exp, &at_max), c.preview) << c.cfg;
        EXPECT_EQ(at_max, c.preview_max) << c.cfg << " " << c.level;
    }
    // Quality beats level; among equals the one filed first wins.
    HeroDress purple9, orange1;
    purple9.Unpack(info("a", 101, 9, 0));
    orange1.Unpack(info("b", 103, 1, 0));
    EXPECT_TRUE(purple9.IfBetter(orange1));
    EXPECT_FALSE(orange1.IfBetter(purple9));
    MsgDressListResult twins;
    *twins.add_new_info_list() = info("t-1", 203, 1, 0);
    *twins.add_new_info_list() = info("t-2", 203, 1, 0);
    store().OnDressInfo(&twins);
    EXPECT_EQ(store().GetUndressedPowerfulDress(DressPartType::XIA_ZHUANG)->dress_id, "d-0009");
    // After a user data every part has a list, empty when nothing is spare.
    ProtoMessage::MsgLobbyUserInfoResult empty;
    store().OnUserInfoResult(empty);
    for (DressPartType part : DressParts::kAll) {
        ASSERT_NE(store().GetUndressedDress(part), nullptr);
        EXPECT_TRUE(store().GetUndressedDress(part)->empty());
    }
}

TEST_F(Dress, OutfitItemsReadTheOutfitTable) {
    // Kind 16, id 101, one piece: the item shows the table's name, icon, quality and description.
    ThingPtr crown = ThingFactory::create("16:101:1");
    ASSERT_TRUE(crown);
    EXPECT_EQ(crown->name(), "Circlet");
    EXPECT_EQ(crown->quality(), 4);
    EXPECT_NE(crown->icon_path().find("Icon/Dress/dress_101.png"), std::string::npos) << crown->icon_path();
    EXPECT_EQ(crown->description(), "A circlet that glows like coals.");
}

TEST_F(Dress, RedDotsMarkLineupPartsWithABetterSpare) {
    auto& dots = DressRedDotManager::Instance();
    dots._Handle();
    // The main hero wears nothing in legwear and special, and spares exist; its tide gloves (purple, level 1)
    // beat no spare; its crown beats the spare hoods.
    EXPECT_TRUE(dots._IfNeedRedPoint(kMain, DressPartType::TUI_SHI));
    EXPECT_TRUE(dots._IfNeedRedPoint(kMain, DressPartType::TE_SHU));
    EXPECT_FALSE(dots._IfNeedRedPoint(kMain, DressPartType::TOU_SHI));
    EXPECT_FALSE(dots._IfNeedRedPoint(kMain, DressPartType::SHOU_SHI));
    // The second hero's orange boots beat the spare blue legwear; it wears no headwear.
    EXPECT_FALSE(dots._IfNeedRedPoint(kSecond, DressPartType::TUI_SHI));
    EXPECT_TRUE(dots._IfNeedRedPoint(kSecond, DressPartType::TOU_SHI));
}

TEST_F(Dress, AutoSelectClosesTheGapCheapestFirstAndSends) {
    HeroDressStrengthenUIScene* scene = openCrown();
    ASSERT_TRUE(scene);
    EXPECT_EQ(text(scene, "Text_exp"), "600/900");
    ASSERT_TRUE(scene->stone_cell());
    // 300 to go and four stones of 50: not enough alone, so the three cheapest spares, then the stones.
    tap(scene, "Button_auto_select");
    EXPECT_EQ(scene->chosen(), (std::vector<std::string>{"d-0007", "d-0009", "d-0010"}));
    EXPECT_EQ(scene->goods_count_select(), 4);
    EXPECT_EQ(text(scene, "Text_exp"), "900/900");
    EXPECT_EQ(text(scene, "Text_level_after"), "Lv.4");
    tap(scene, "Button_auto_select");
    EXPECT_EQ(scene->goods_count_select(), 4) << "a second press changes nothing";

    MsgDressListResult done;
    *done.add_changed_info_list() = info("d-0001", 101, 4, 900, kMain);
    for (const char* id : {"d-0007", "d-0009", "d-0010"}) done.add_deleted_id_list(id);
    server.reply("lobby/out/dress_strengthen", done);
    tap(scene, "Button_strengthen");
    auto sent_ = sent("lobby/out/dress_strengthen");
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0]["dress_id_to"], "d-0001");
    EXPECT_EQ(sent_[0]["dress_ids_from"], "d-0007|d-0009|d-0010");
    EXPECT_EQ(sent_[0]["use_goods_count"], "4");
    // The cells fly, then the scene starts again at the new level with nothing chosen.
    playertest::frames(200);
    EXPECT_FALSE(scene->busy());
    EXPECT_EQ(text(scene, "Text_level"), "Lv.4");
    EXPECT_EQ(scene->exp_add(), 0);
    EXPECT_EQ(scene->cells().size(), 10u);
}

TEST_F(Dress, RefusalsAndSilentRepliesLeaveTheSceneUsable) {
    HeroDressStrengthenUIScene* scene = openCrown();
    ASSERT_TRUE(scene);
    tap(scene, "Button_strengthen");
    EXPECT_EQ(toasts.back(), Lang::get("DRESS_STRENGTHEN_UNSELECT"));
    EXPECT_TRUE(sent("lobby/out/dress_strengthen").empty());

    // A refused request: the scene starts again, the store and the choices as they were before, input free.
    server.refuse("lobby/out/dress_strengthen", 4);
    tap(scene->stone_cell(), "Button_click");
    tap(scene, "Button_strengthen");
    playertest::settle();
    EXPECT_FALSE(scene->busy());
    EXPECT_EQ(scene->goods_count_select(), 0);
    EXPECT_EQ(store().GetDress("d-0001")->exp, 600);
    // A reply that names no waiting cell still ends in the reset.
    MsgDressListResult quiet;
    *quiet.add_changed_info_list() = info("d-0001", 101, 3, 650, kMain);
    server.reply("lobby/out/dress_strengthen", quiet);
    tap(scene->cells().front().get(), "Button_click");
    tap(scene, "Button_strengthen");
    playertest::settle();
    playertest::frames(5);
    EXPECT_FALSE(scene->busy());
    EXPECT_EQ(text(scene, "Text_exp"), "650/900");
}

TEST_F(Dress, AGoodsChangeKeepsTheChosenStonesCutToWhatIsOwned) {
    HeroDressStrengthenUIScene* scene = openCrown();
    ASSERT_TRUE(scene);
    for (int i = 0; i < 3; ++i) tap(scene->stone_cell(), "Button_click");
    EXPECT_EQ(scene->goods_count_select(), 3);
    setStones(2);
    EXPECT_EQ(scene->goods_count_select(), 2);
    EXPECT_EQ(scene->exp_add(), 100);
    EXPECT_EQ(text(scene->stone_cell(), "Text_count"), "2/2");
    EXPECT_EQ(text(scene, "Text_exp"), "700/900");
    setStones(0);
    EXPECT_EQ(scene->stone_cell(), nullptr);
    EXPECT_EQ(scene->exp_add(), 0);
}

}  // namespace
