// The armor select dialog from the packed sample content: the job filter, the order and the empty part.

#include <gtest/gtest.h>

#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ui/ArmorSelectUIDialog.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "UserProtocol.pb.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "protocol/GameTables.h"

namespace {

// A piece counts as worn exactly when a wearer is given. The score grows with the strengthening,
// 105 for level 5 against 101 for level 1, so the strengthening passed in also decides the order
// by score.
ProtoMessage::MsgArmorInfo piece(const std::string& id, int cfg_id, int quality, int strengthen = 0,
                                 const std::string& wearer = "", int illusion = 0) {
    ProtoMessage::MsgArmorInfo msg;
    msg.set_armor_id(id);
    msg.set_cfg_id(cfg_id);
    msg.set_quality(quality);
    msg.set_score(100 + strengthen);
    msg.set_strengthen_level(strengthen);
    msg.set_is_dressed(!wearer.empty());
    msg.set_dressed_hero_id(wearer);
    msg.set_illusion_level(illusion);
    return msg;
}

// The illusion raise from the sample illusion table, as the client plugs it in at start-up.
struct SampleTables : ServerShared::GameTables {
    // A part and level without a table row give nullopt, which keeps "no such row" distinct from a
    // raise of 0.
    std::optional<int32_t> armorIllusionPermillage(int32_t part, int32_t level) const override {
        auto row = ArmorIllusionConfig::Get(part, level);
        return row ? std::optional<int32_t>(row->attr_permillage) : std::nullopt;
    }
    // Fixed neutral values complete the interface; the illusion raise alone comes from the sample
    // content.
    int32_t userNameLengthMax() const override { return 0; }
    std::span<const int32_t> skyStonePrices() const override { return {}; }
};

class ArmorDialogs : public herotest::HeroScreens {
  protected:
    ArmorDialogs() : HeroScreens({"src/Game/Armor/ui", "src/Game/Item/ui"}) {}
    void SetUp() override {
        HeroScreens::SetUp();
        // Installed after the base set-up and taken out before the base tear-down, so the global
        // pointer does not outlive the fixture member it points to.
        ServerShared::GameTables::install(&tables);
    }
    // The tables go with the case that owns them.
    void TearDown() override {
        ServerShared::GameTables::install(nullptr);
        HeroScreens::TearDown();
    }
    SampleTables tables;

    static engine::Node* deep(Tavrel::UITemplate* screen, const std::string& name) {
        return screen ? screen->node()->findDeep(name) : nullptr;
    }
    static std::string deepText(Tavrel::UITemplate* screen, const std::string& name) {
        engine::Node* n = deep(screen, name);
        auto t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    // Goes through the same entry point as the user data of a login, so the dialog reads its
    // pieces from the store and not from the test.
    void login(std::initializer_list<ProtoMessage::MsgArmorInfo> pieces) {
        ProtoMessage::MsgLobbyUserInfoResult info;
        for (const auto& p : pieces) *info.add_armor_info_list() = p;
        ArmorProxy::getInstance().onUserInfoResult(info);
    }
    // The hero screen shows the lead hero (job 1), whom the select dialog dresses.
    void showLead() {
        HeroUIScene::Open();
        playertest::frames(3);
    }
    // The part travels as the popup's int parameter. The frames let the popup open before it is
    // looked up; the result is null if it did not, so callers check it before use.
    ArmorSelectUIDialog* select(int part) {
        Tavrel::PopUpOptions options;
        options.param = part;
        Tavrel::PopUpManager::instance().AddPopUp<ArmorSelectUIDialog>(options);
        playertest::frames(2);
        return Tavrel::UIManager::instance().GetUI<ArmorSelectUIDialog>();
    }
};

TEST_F(ArmorDialogs, AnEmptyPartSaysSoAndAnyJobPiecesAreListedBestScoreFirst) {
    // A and B are listed for part 2 while W is not. B leads with score 105 against 101 for A,
    // although it was logged in after A.
    login({piece("A", 10201, 3, 1), piece("B", 10202, 4, 5), piece("W", 10101, 3)});
    showLead();
    auto* dialog = select(2);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->listed().size(), 2u);
    EXPECT_EQ(dialog->listed()[0]->armor_id, "B");
    EXPECT_FALSE(shown(dialog, "Text_empty"));
    ASSERT_FALSE(dialog->cells().empty());
    EXPECT_EQ(deepText(dialog->cells().front().get(), "Text_gray_02"), "Quality:")
        << "the row's quality label is the text keyed by its source text";
    shot("armor_select.png");
    // The first dialog is removed before the next one opens, so that the lookup by type in select
    // finds the dialog for part 8.
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    dialog = select(8);
    EXPECT_TRUE(dialog->listed().empty());
    engine::Node* empty = deep(dialog, "Text_empty");
    // Checks the node's own active flag, which the dialog switches on when its list is empty.
    EXPECT_TRUE(empty && empty->activeSelf());
}

}  // namespace
