// Draws hero icons of the sample world headless, from the packed sample content, and writes a PNG to look at:
// mixed qualities, the main hero's ladder stars, god-awake stars, the level badge and a greyed icon.

#include <gtest/gtest.h>

#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Player/User.h"
#include "HeroProtocol.pb.h"
#include "engine/layout/LayoutKeys.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace {

// Lays out hero icons and attribute widgets on an otherwise plain page, saves the picture, and
// checks when an icon keeps a tap for itself. The fixture mounts the sample content, starts the UI
// and pushes the page, and its helpers then place widgets and labels by position. The drawing test
// first syncs a roster into HeroProxy, then fills icons from the sorted list it gives back, and
// runs frames before saving. The tap test asks the event system which node would handle a click as
// the icon's callbacks change.
struct ShotPage : Tavrel::UIScene {};
// Ties the scene type to its page name; SetUp must add the plain page under the same name before
// it pushes the scene.
const Tavrel::ScreenClass<ShotPage> kPage{"Shot/HeroPage"};

// The id is a three-digit suffix: "001" becomes "7000000001". Stars follow the awake level at five
// each, so awake 7 gives 35.
ProtoMessage::MsgHeroInfo heroMessage(const std::string& id, int cid, int level, int awake, int god_awake = 0,
                                      bool advanced = false) {
    ProtoMessage::MsgHeroInfo msg;
    msg.set_hid("7000000" + id);
    msg.set_cid(cid);
    msg.set_level(level);
    msg.set_awake(awake);
    msg.set_star(awake * 5);
    msg.set_god_awake(god_awake);
    msg.set_if_advance(advanced);
    return msg;
}

class HeroIconShot : public shotkit::WidgetShots {
  protected:
    void SetUp() override {
        mountSampleContent();
        // A fatal failure or a skip inside mountSampleContent leaves only that function, so SetUp
        // has to stop itself before it builds a UI without content.
        if (HasFatalFailure() || IsSkipped()) return;
        uitest::setUp(shotkit::englishTexts({"/src/Game/Hero/content/texts.en.csv"}));
        Tavrel::UIManager::instance().Initialize(4);
        shotkit::addPlainPage("Shot/HeroPage", engine::Color::rgba8(44, 52, 70));
        Tavrel::SceneManager::instance().pushScene<ShotPage>();
        // Sprites named in layouts go through the same lookup as the icon's pictures. The lambda
        // captures nothing, so it does not depend on the fixture's lifetime.
        engine::layout::setSpriteResolver([](std::string_view name) {
            return IconHero02UITpl::pictureSprite(std::string(name), Tavrel::AssetManager::kNoOwner);
        });
        shotkit::findLayoutsIn({"/src/Game/Hero/ui/"});
        User::name = "Alden";
    }
    IconHero02UITpl* icon(glm::vec2 pos) { return widget<IconHero02UITpl>("IconHero02UITpl", pos); }
    // Puts the label straight on the UI layer, beside the widgets and not inside one.
    engine::Text* text(glm::vec2 pos, const std::string& value) {
        engine::Node* n =
            engine::Node::create("label", Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
        n->setAnchoredPosition(pos);
        n->setSizeDelta({660, 36});
        auto* t = n->addComponent<engine::Text>();
        t->setFontSize(24);
        t->setColor(engine::Color::white());
        t->setText(value);
        return t;
    }
};

TEST_F(HeroIconShot, SampleHeroesAndAttributeTexts) {
    ProtoMessage::MsgHeroInfoResult roster;
    *roster.add_hero_infos() = heroMessage("000", 1000, 35, 7);
    *roster.add_hero_infos() = heroMessage("001", 1001, 60, 5);
    *roster.add_hero_infos() = heroMessage("002", 1002, 40, 3);
    *roster.add_hero_infos() = heroMessage("003", 1003, 22, 2);
    *roster.add_hero_infos() = heroMessage("004", 1004, 15, 1);
    *roster.add_hero_infos() = heroMessage("005", 1005, 8, 0);
    *roster.add_hero_infos() = heroMessage("006", 1006, 5, 0);
    *roster.add_hero_infos() = heroMessage("007", 1007, 70, 5, 2, true);
    *roster.add_hero_infos() = heroMessage("008", 1008, 80, 5, 4, true);
    *roster.add_hero_infos() = heroMessage("011", 1011, 50, 4);
    *roster.add_hero_infos() = heroMessage("012", 1012, 3, 0);
    // Has to come before getHeroSortList, which reads the heroes from the proxy.
    HeroProxy::getInstance().SyncHeros(&roster, true);

    std::vector<HeroRef> heroes = HeroProxy::getInstance().getHeroSortList();
    ASSERT_EQ(heroes.size(), 11u);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // Five icons to a row, 135 apart, with rows 180 apart. Icon 7 falls in column 2 of row 1,
        // at x = -270 + 270 = 0 and y = 480 - 180 = 300. The eleventh sits alone at (-270, 120),
        // which leaves room in that row for the two icons below.
        glm::vec2 pos{-270.0f + 135.0f * static_cast<float>(i % 5), 480.0f - 180.0f * static_cast<float>(i / 5)};
        IconHero02UITpl* shown = icon(pos);
        // The last flag is true for the final icon only, so the picture shows one icon in that
        // state beside ten without it.
        shown->UpdateTileListItemData(heroes[i], true, i == heroes.size() - 1);
    }
    IconHero02UITpl* from_row = icon({270, 120});
    // Hero 1009 is not in the roster; this overload fills the icon from the config row alone.
    from_row->UpdateTileListItemData(HeroConfig::Get(1009), 0, 2, 0);
    IconHero02UITpl* monster = icon({135, 120});
    // A monster has neither a hero record nor a hero row here, so its picture, name, stars and
    // quality are set one by one.
    monster->UpdateMonsterIcon("monster_slime.png");
    monster->setName("Slime");
    monster->HiddenImageStar();
    monster->SetQualityLevel(0, false);

    // Each label lowers y before using it: the first stands at -160 and the sixth at -360, above
    // the attribute widgets in the bottom rows.
    float y = -120;
    for (auto [type, value] : std::initializer_list<std::pair<int, int>>{{1, 12000}, {3, 850}, {15, 125}, {17, 55}})
        text({0, y -= 40}, AttributeShow::fightName(type) + "  " + AttributeShow::GetAttrFightValueShow(type, value));
    for (auto [type, value] : std::initializer_list<std::pair<int, int>>{{1, 250}, {10, 1100}})
        text({0, y -= 40},
             AttributeShow::specialName(type) + "  " + AttributeShow::GetAttrSpecialValueShow(type, value));

    auto* base = widget<ItemAttributeBaseUITpl>("ItemAttributeBaseUITpl", {-180, -515});
    base->SetValue(ServerShared::AttributeBase::STRENGTH, 100, true);
    auto* defence = widget<ItemAttributeFightUITpl>("ItemAttributeFightUITpl", {180, -440});
    defence->SetAttribute(ServerShared::AttributeFight::DEFEND, 1000, 10);
    auto* pierce = widget<ItemAttributeFightUITpl>("ItemAttributeFightUITpl", {180, -520});
    // The same widget takes a fight or a special attribute; the enum type of the first argument
    // picks the overload.
    pierce->SetAttribute(ServerShared::AttributeSpecial::DEFEND_IGNORE, 1100);
    auto* talent = widget<PropertyDisplayUITpl>("PropertyDisplayUITpl", {150, -40});
    talent->SetInfo(ServerShared::AttributeParse("3:1:125", true), 50, false);

    // Lets the freshly filled widgets be laid out and drawn before the picture is saved.
    uitest::frames(30);
    // This hero is level 35 while others reach 80, so the order cannot come from level alone.
    EXPECT_EQ(heroes.front()->hid, "7000000000") << "the main hero sorts first";
    EXPECT_TRUE(shotkit::save(window, "hero_icons.png"));
}

}  // namespace

// An icon nothing listens to is a picture: its button passes a tap on to what the icon lies on. Either callback makes
// the tap the icon's own.
TEST_F(HeroIconShot, AnIconNothingListensToPassesItsTapOn) {
    using engine::events::handlerIn;
    IconHero02UITpl* shown = icon({0, 0});
    auto binder = shown->node()->getComponent<Tavrel::UIBinder>();
    ASSERT_TRUE(binder);
    auto* button = binder->GetUIComponent<engine::Button>("Button_icon", false);
    ASSERT_NE(button, nullptr);
    engine::Node* at = button->node();
    // The handler found may be a node further up or none at all; it just must not be the button
    // itself.
    EXPECT_NE(handlerIn<engine::IPointerClickHandler>(at), at);
    // No frame runs between setting a callback and the check, so the button must answer by the
    // callbacks as they stand at once.
    shown->OnClickIcon = {shown, [] {}};
    EXPECT_EQ(handlerIn<engine::IPointerClickHandler>(at), at);
    // Cleared first, so the last check proves that OnClickHeroIcon is enough on its own.
    shown->OnClickIcon = {};
    shown->OnClickHeroIcon = {shown, [](const HeroRef&) {}};
    EXPECT_EQ(handlerIn<engine::IPointerClickHandler>(at), at);
}
