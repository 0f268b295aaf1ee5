// Armor icons, slots and the detail row from the packed sample content, headless: what each shows for the
// strengthening, illusion and special cases, the equip flash of a changed piece, and a picture to look at.

#include <gtest/gtest.h>

#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/HeroArmorSlot.h"
#include "Game/Armor/ui/ArmorDetailWidgets.h"
#include "Game/Armor/ui/BagArmorPanel.h"
#include "Game/Armor/ui/ButtonArmorUITpl.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Gem/ui/ItemArmorObjectSelect.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/layout/LayoutKeys.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

namespace {

struct ShotPage : Tavrel::UIScene {};
// The path ties ShotPage to the plain page that SetUp adds under the same name, so the page has to
// be added before the scene is pushed.
const Tavrel::ScreenClass<ShotPage> kPage{"Shot/ArmorPage"};

// Each call makes a new record, even for equal arguments, which the flash checks rely on. Score
// follows quality, so quality 4 gives 140, and the id is put together from config, strengthening
// and illusion: piece(10102, 4, 3) is "p10102_3_0".
HeroArmorPtr piece(int cfg_id, int quality, int strengthen = 0, int illusion = 0, bool illusion_look = false) {
    ProtoMessage::MsgArmorInfo msg;
    msg.set_armor_id("p" + std::to_string(cfg_id) + "_" + std::to_string(strengthen) + "_" + std::to_string(illusion));
    msg.set_cfg_id(cfg_id);
    msg.set_quality(quality);
    msg.set_score(100 + quality * 10);
    msg.set_strengthen_level(strengthen);
    msg.set_illusion_level(illusion);
    msg.set_show_illusion_icon(illusion_look);
    auto* attr = msg.add_secondary_attr();
    attr->set_attr_type(1);
    attr->set_attr_value(9);
    auto armor = HeroArmorPtr::make();
    armor->unpack(msg);
    return armor;
}

class ArmorWidgets : public shotkit::WidgetShots {
  protected:
    void SetUp() override {
        mountSampleContent();
        // A fatal failure or a skip inside mountSampleContent ends that function alone, so SetUp
        // has to stop here itself and not go on to build UI without content.
        if (HasFatalFailure() || IsSkipped()) return;
        uitest::setUp(
            shotkit::englishTexts({"/src/Game/Armor/content/texts.en.csv", "/src/Game/Hero/content/texts.en.csv",
                                   "/src/Game/Item/content/texts.en.csv"}));
        Tavrel::UIManager::instance().Initialize(4);
        shotkit::addPlainPage("Shot/ArmorPage", engine::Color::rgba8(44, 39, 66));
        Tavrel::SceneManager::instance().pushScene<ShotPage>();
        engine::layout::setSpriteResolver([](std::string_view name) {
            return ItemSprites::loadNow(std::string(name), Tavrel::AssetManager::kNoOwner);
        });
        shotkit::findLayoutsIn({"/src/Game/Armor/ui/", "/src/Game/Item/ui/"});
    }
    // Gives null when the node has no binder; otherwise the answer is the binder's own for that
    // key.
    template <class T>
    static T* bound(engine::Component* owner, std::string_view key) {
        auto binder = owner->node()->getComponent<Tavrel::UIBinder>();
        return binder ? binder->GetUIComponent<T>(key, false) : nullptr;
    }
    // Reads the node's own switch, not whether a parent hides it, and takes a part that is not
    // bound as hidden.
    static bool shown(engine::Component* owner, std::string_view key) {
        auto* c = bound<engine::Component>(owner, key);
        return c && c->node()->activeSelf();
    }
};

TEST_F(ArmorWidgets, IconsShowBadgesFramesAndPicturesByLevelIllusionAndSpecialCount) {
    struct Case {
        HeroArmorPtr armor;
        int special = 0;
        bool level_badge;
        bool illusion_marks;
        const char* picture_end;
    };
    // Read down the rows, strengthening above 0 brings the badge and illusion level 1 the marks,
    // but the picture turns into the illusion one only when the look is switched on as well, in
    // the fourth row. The fifth is drawn by its special count.
    const Case cases[] = {
        {piece(10101, 1), 0, false, false, "Icon/Armor/weapon_1.png"},
        {piece(10201, 2, 1), 0, true, false, "Icon/Armor/helmet_1.png"},
        {piece(10101, 3, 5, 1), 0, true, true, "Icon/Armor/weapon_1.png"},
        {piece(10101, 4, 8, 1, true), 0, true, true, "Icon/ArmorIllusion/weapon_t1.png"},
        {piece(10501, 5), 1, false, false, "Icon/SpecialArmor/ring_1.png"},
    };
    float x = -280;
    for (const auto& c : cases) {
        auto* icon = widget<IconArmor>("IconArmorUITpl", {x, 420});
        x += 140;
        // Ordinary pieces are drawn from the record, which also gives the icon its id. A special
        // one is passed as picture, count and quality, with zeros and nulls for the rest.
        if (c.special == 0) {
            icon->setInfo(c.armor);
            EXPECT_EQ(icon->armor_id, c.armor->armor_id);
        } else {
            icon->setInfo(c.armor->icon, c.special, c.armor->quality, 0, 0, false, nullptr, nullptr);
            EXPECT_TRUE(icon->icon_effect() && icon->icon_effect()->activeSelf()) << "a special piece glows";
        }
        EXPECT_EQ(shown(icon, "Image_levelbg"), c.level_badge) << c.armor->armor_id;
        EXPECT_EQ(shown(icon, "Image_illusion_frm"), c.illusion_marks) << c.armor->armor_id;
        EXPECT_EQ(shown(icon, "Image_illusion_level"), c.illusion_marks) << c.armor->armor_id;
        EXPECT_TRUE(icon->picturePath().ends_with(c.picture_end)) << icon->picturePath();
        if (c.level_badge)
            EXPECT_EQ(bound<engine::Text>(icon, "Text_strengthenLevel")->text(),
                      std::to_string(c.armor->strengthen_level));
    }
    // The icon shows a piece first and is cleared then, so the checks cover what setInfo would
    // leave behind.
    auto* cleared = widget<IconArmor>("IconArmorUITpl", {-280, 260});
    cleared->setInfo(piece(10101, 2));
    cleared->clear();
    EXPECT_TRUE(cleared->armor_id.empty());
    EXPECT_FALSE(shown(cleared, "Image_icon"));

    // A slot flashes for a new record only, and never during a redraw that asks for no effect.
    auto* slot = widget<ButtonArmorUITpl>("ButtonArmorUITpl", {-140, 260});
    slot->Initialize(1, false);
    HeroArmorPtr first = piece(10102, 4, 3);
    // The second argument asks for the flash. Without it even a record new to the slot stays
    // quiet, but the slot still remembers it for the comparison that follows.
    slot->setArmor(first, false, false);
    EXPECT_FALSE(slot->equipEffectShown());
    slot->reset();
    // Reset empties the slot but not its memory of the last record; otherwise a plain redraw would
    // flash.
    slot->setArmor(first, true, false);
    EXPECT_FALSE(slot->equipEffectShown()) << "the same record after a reset does not flash";
    slot->reset();
    slot->setArmor(piece(10102, 4, 4), true, false);
    EXPECT_TRUE(slot->equipEffectShown()) << "a changed piece is a new record and flashes";
    // This level comes from config 10102, not from the strengthening, which is 4 here.
    EXPECT_EQ(bound<engine::Text>(slot, "Text_level")->text(), "Lv.20");
    auto* empty = widget<ButtonArmorUITpl>("ButtonArmorUITpl", {0, 260});
    empty->Initialize(10, false);
    empty->reset();
    EXPECT_EQ(bound<engine::Text>(empty, "Text_slot_part")->text(), "Shoes");

    // The detail row of a worn piece outside view mode offers undress and change; in view mode nothing.
    auto* row = widget<ItemArmorSelect>("ArmorDetailUITpl", {0, -150});
    HeroArmorPtr worn = piece(10201, 3, 2);
    // Set on the record by hand, because piece does not mark it worn and the row chooses its
    // buttons by this flag.
    worn->is_dressed = true;
    row->setInfo(worn, false);
    EXPECT_TRUE(shown(row, "SceneObject_detail"));
    EXPECT_FALSE(shown(row, "SceneObject_select"));
    EXPECT_EQ(bound<engine::Text>(row, "Text_name")->text(), "Lv.10 Cap +2");
    EXPECT_EQ(bound<engine::Text>(row, "Text_exattr_name_1")->text(), "Strength");
    // The piece has one secondary attribute, so the second line has to be blank and not keep the
    // layout's text.
    EXPECT_EQ(bound<engine::Text>(row, "Text_exattr_value_2")->text(), "");
    row->setInfo(worn, true);
    EXPECT_FALSE(shown(row, "SceneObject_detail"));
    EXPECT_FALSE(shown(row, "SceneObject_select"));
    row->setInfo(nullptr, false);
    EXPECT_EQ(row->armor(), worn) << "no piece keeps what the row showed";

    // The two-sided row: an odd index fills the right side with level, name, strengthening and score; a tap on
    // its icon reports the piece's id, and the selection mark is left as it was.
    auto* pick = widget<ItemArmorObjectSelect>("ItemObjectSelectUITpl", {0, -360});
    struct Picks : engine::Object {
        std::vector<std::string> ids;
        void on(const std::string& id) { ids.push_back(id); }
    } picks;
    pick->func_click = {&picks, &Picks::on};
    HeroArmorPtr spare = piece(10201, 4, 2);
    pick->setArmorInfo(spare, 1);
    EXPECT_FALSE(shown(pick, "Canvas_left"));
    EXPECT_TRUE(shown(pick, "Canvas_right"));
    // Quality 4 gives the score, 100 + 4 * 10 = 140, and also the colour around the two lines.
    EXPECT_EQ(bound<engine::Text>(pick, "Text_right")->text(),
              Tavrel::ColorUtil::makeRichTextColor("Lv.10 Cap +2\nScore 140", 4));
    EXPECT_FALSE(pick->selected());
    EXPECT_EQ(bound<engine::Text>(pick, "Text_right")->lineCount(), 2) << "both lines fit the side's text";
    engine::Node* right_icon = pick->node()->findDeep("UIThingUITpl_right");
    auto icon = right_icon ? right_icon->getComponent<UIThing>() : nullptr;
    ASSERT_TRUE(icon && icon->func_click);
    // The 0 handed in is not what comes out: the row answers with the id of its piece.
    icon->func_click(0);
    EXPECT_EQ(picks.ids, std::vector<std::string>{spare->armor_id});

    auto* cell = widget<ItemBagArmor>("ItemBagArmorUITpl", {200, 260});
    cell->setArmorInfo(piece(10501, 4));
    // The level of the config again; this piece has no strengthening.
    EXPECT_EQ(bound<engine::Text>(cell, "Text_level")->text(), "LV 10");

    // The template slot display: without a piece only the text clears; a click reports the part.
    struct Clicks : engine::Object {
        std::vector<int> parts;
        void on(int part) { parts.push_back(part); }
    } clicks;
    engine::Node* holder =
        engine::Node::create("slot", Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
    // No layout or binder stands behind this display: its icon and text are assigned by hand
    // before setArmor writes to them.
    auto* display = holder->addComponent<HeroArmorSlot>();
    display->icon = engine::Node::create("icon", holder)->addComponent<engine::Image>();
    display->txt_strengthen_level = engine::Node::create("level", holder)->addComponent<engine::Text>();
    display->armor_part_type = 4;
    display->click_call_back = {&clicks, &Clicks::on};
    display->setArmor(piece(10401, 3, 3));
    EXPECT_EQ(display->txt_strengthen_level->text(), "+3");
    display->setArmor(nullptr);
    EXPECT_EQ(display->txt_strengthen_level->text(), "");
    EXPECT_TRUE(display->icon->node()->activeSelf()) << "the icon keeps its last state";
    display->hideArmorIcon();
    EXPECT_FALSE(display->icon->node()->activeSelf());
    // Part 4 is reported although the piece is gone by now, as the click goes by armor_part_type
    // and not by the armor.
    display->onClick();
    EXPECT_EQ(clicks.parts, std::vector<int>{4});

    // Frames run before the picture is taken, so that it shows the widgets drawn.
    uitest::frames(30);
    EXPECT_TRUE(shotkit::save(window, "armor_widgets.png"));
}

}  // namespace

// An armor icon with no callback set is a picture: its button passes a tap on to the slot it lies on.
TEST_F(ArmorWidgets, AnIconWithNoCallbackPassesItsTapOn) {
    using engine::events::handlerIn;
    auto* icon = widget<IconArmor>("IconArmorUITpl", {0, 0});
    auto* button = bound<engine::Button>(icon, "Button_click");
    ASSERT_NE(button, nullptr);
    engine::Node* at = button->node();
    // The search for a click handler starts at the button's node and must not stop there while the
    // icon has no callback.
    EXPECT_NE(handlerIn<engine::IPointerClickHandler>(at), at);
    // An empty function is enough: what counts is that a callback is set, not what it does.
    icon->call_back = {icon, [] {}};
    EXPECT_EQ(handlerIn<engine::IPointerClickHandler>(at), at);
}
