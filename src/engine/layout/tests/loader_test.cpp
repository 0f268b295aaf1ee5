#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Theme.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/tests/UiFixture.h"

using namespace engine;
using namespace engine::uitest;

namespace {

const char* kMail = R"(<Dialog name="MailUIDialog" path="Mail/MailUIDialog" style="dialog.tall">
  <Text key="Text_title" style="title" text="MAIL"/>
  <Button key="Button_close" style="close"/>
  <Scroll key="ScrollView_mail" grow="1"><Column key="mail_content" gap="8"/></Scroll>
  <Text key="Text_tips" style="hint" text="tips"/>
  <Row gap="24">
    <Button key="Btn_deleteall" style="secondary" text="MAIL_DELETE_READ"/>
    <Button key="btn_receiveall" style="primary" text="MAIL_CLAIM_ALL"/>
  </Row>
</Dialog>
)";

// A component another layer would register, taking its settings from the layout.
struct Spinner : Component, layout::LayoutSettings {
    float speed = 0;
    bool setLayoutAttribute(std::string_view name, std::string_view value) override {
        if (name != "speed") return false;
        auto v = layout::parseNumber(value);
        if (v) speed = *v;
        return v.has_value();
    }
};
const Registered<Component, Spinner> kSpinner{"Spinner"};

std::vector<std::string> errorsWhile(const std::function<void()>& f) {
    std::vector<std::string> out;
    int id = log::subscribe([&out](LogLevel level, std::string_view message, std::string_view) {
        if (level == LogLevel::Error) out.emplace_back(message);
    });
    f();
    log::unsubscribe(id);
    return out;
}

}  // namespace

class Loader : public UiTest {};

TEST_F(Loader, BuildsAStyledDialogWithItsKeysAndTapsReachItsButtons) {
    Node* dialog = layout::loadText(kMail, "Mail/ui/MailUIDialog.xml", ui->root);
    ASSERT_TRUE(dialog);
    auto keys = dialog->getComponent<LayoutKeys>();
    ASSERT_TRUE(keys);
    std::vector<std::string> order;
    for (auto& [k, c] : keys->entries()) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"Text_title", "Button_close", "ScrollView_mail", "mail_content",
                                               "Text_tips", "Btn_deleteall", "btn_receiveall"}));
    EXPECT_EQ(keys->get<Text>("Text_title")->text(), "MAIL");
    EXPECT_TRUE(keys->get<VerticalLayoutGroup>("mail_content"));
    EXPECT_EQ(keys->get<ScrollRect>("ScrollView_mail")->content(), keys->get<Component>("mail_content")->node());

    Node* claim = keys->get<Button>("btn_receiveall")->node();
    EXPECT_EQ(claim->rect().width, 260);  // from the theme's "primary"
    EXPECT_EQ(claim->rect().height, 84);
    Node* close = keys->get<Button>("Button_close")->node();
    Rect d = dialog->rect();
    glm::vec2 closeAt = dialog->toLocal(close->worldPosition());
    EXPECT_NEAR(closeAt.x, d.xMax() - 12, 1e-3);  // top-right corner, out of the column
    EXPECT_NEAR(closeAt.y, d.yMax() - 12, 1e-3);
    Node* scroll = keys->get<ScrollRect>("ScrollView_mail")->node();
    EXPECT_GT(scroll->rect().height, 600);  // grows into what the column leaves

    Probe p;
    keys->get<Button>("btn_receiveall")->onClick.add({&p, [&p] { p.note("claim"); }});
    frames();
    tap(ui->root->toLocal(claim->worldPosition()));
    EXPECT_EQ(p.log, (std::vector<std::string>{"claim"}));
}

TEST_F(Loader, IncludesComponentsAndFaultsWithFileAndLine) {
    layout::setSource([](std::string_view name) -> std::optional<layout::Source> {
        if (name != "ItemIconUITpl") return std::nullopt;
        return layout::Source{R"(<Template name="ItemIconUITpl" style="card"><Text key="count" text="x3"/></Template>)",
                              "Item/ui/ItemIconUITpl.xml"};
    });
    const char* text = R"(<Template name="Cell">
  <Include layout="ItemIconUITpl" key="icon"/>
  <Node key="holder"><Component type="Spinner" speed="2.5"/><Component type="Spinner" spin="1"/></Node>
  <Buton key="bad"/>
  <Include layout="Missing"/>
  <Toggle key="t" style="tab" text="A" isOn="true"/>
</Template>)";
    Node* cell = nullptr;
    auto errors = errorsWhile([&] { cell = layout::loadText(text, "X/ui/Cell.xml", ui->root); });
    ASSERT_TRUE(cell);
    auto keys = cell->getComponent<LayoutKeys>();
    auto* nested = keys->get<LayoutKeys>("icon");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->get<Text>("count")->text(), "x3");
    EXPECT_EQ(nested->node()->name(), "icon");
    auto spinners = keys->get<Component>("holder")->node()->getComponentsInChildren<Spinner>(true);
    ASSERT_EQ(spinners.size(), 2u);
    EXPECT_EQ(spinners[0]->speed, 2.5f);
    EXPECT_TRUE(keys->get<Toggle>("t")->isOn());
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "X/ui/Cell.xml:3: Spinner does not take spin=\"1\"");
    EXPECT_EQ(errors[1], "X/ui/Cell.xml:4: unknown element Buton");
    EXPECT_EQ(errors[2], "X/ui/Cell.xml:5: no layout Missing to include");
    EXPECT_FALSE(layout::loadText("<Panel name=\"P\"/>", "P.xml", ui->root));
}

// A layout that includes one template many times reads it once; every copy is whole, with its own keys.
TEST_F(Loader, IncludesOneTemplateManyTimesFromOneRead) {
    int reads = 0;
    layout::setSource([&reads](std::string_view name) -> std::optional<layout::Source> {
        if (name != "ItemIconUITpl") return std::nullopt;
        ++reads;
        return layout::Source{R"(<Template name="ItemIconUITpl"><Text key="count" text="x3"/></Template>)",
                              "Item/ui/ItemIconUITpl.xml"};
    });
    const char* text = R"(<Template name="Rewards">
  <Row><Include layout="ItemIconUITpl" key="a"/><Include layout="ItemIconUITpl" key="b"/></Row>
  <Include layout="ItemIconUITpl" key="c"/>
</Template>)";
    Node* rewards = layout::loadText(text, "X/ui/Rewards.xml", ui->root);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(reads, 1);
    auto keys = rewards->getComponent<LayoutKeys>();
    std::vector<Text*> counts;
    for (const char* key : {"a", "b", "c"}) {
        auto* nested = keys->get<LayoutKeys>(key);
        ASSERT_TRUE(nested) << key;
        EXPECT_EQ(nested->node()->name(), key);
        counts.push_back(nested->get<Text>("count"));
        EXPECT_EQ(counts.back()->text(), "x3");
    }
    EXPECT_NE(counts[0], counts[1]);
    EXPECT_NE(counts[1], counts[2]);
    layout::loadText(text, "X/ui/Rewards.xml", ui->root);
    EXPECT_EQ(reads, 2) << "each build asks its source again";
}

// A placed Include without a size takes the template's own (a land's mark of 180 x 48 was drawn as a default
// square); a size on the Include, or a stretched anchor, still wins.
TEST_F(Loader, AnIncludeWithoutASizeTakesTheTemplatesOwn) {
    layout::setSource([](std::string_view name) -> std::optional<layout::Source> {
        if (name != "Mark") return std::nullopt;
        return layout::Source{R"(<Template name="Mark" size="180,48"><Text text="m"/></Template>)", "X/ui/Mark.xml"};
    });
    const char* text = R"(<Scene name="Map" anchor="stretch">
  <Include layout="Mark" key="own" pos="0,-300"/>
  <Include layout="Mark" key="given" size="120,40" pos="0,300"/>
  <Include layout="Mark" key="stretched" anchor="stretch"/>
</Scene>)";
    Node* map = layout::loadText(text, "X/ui/Map.xml", ui->root);
    ASSERT_TRUE(map);
    layout::rebuildImmediate(map);
    auto keys = map->getComponent<LayoutKeys>();
    const struct {
        const char* key;
        float width, height;
    } cases[] = {{"own", 180, 48}, {"given", 120, 40}, {"stretched", map->rect().width, map->rect().height}};
    for (const auto& c : cases) {
        Rect r = keys->get<LayoutKeys>(c.key)->node()->rect();
        EXPECT_EQ(r.width, c.width) << c.key;
        EXPECT_EQ(r.height, c.height) << c.key;
    }
}

// A sized element keeps its size in a row or column however its content would stretch: the free space goes to
// the elements that grow. A text without a size fills the cross axis of its row, which made the row, and
// everything holding it, take a share of the free space.
TEST_F(Loader, SizedElementsKeepTheirSizeAndOnlyGrowersTakeTheFreeSpace) {
    const char* text = R"(<Dialog name="Sheet" size="400,1000">
  <Row key="fixed" size="400,200"><Text text="a"/><Text text="b" size="100,36"/></Row>
  <Column key="cells" size="0,300"><Row><Text text="c"/></Row></Column>
  <Scroll key="rest" grow="1"><Column/></Scroll>
</Dialog>)";
    Node* sheet = layout::loadText(text, "X/ui/Sheet.xml", ui->root);
    ASSERT_TRUE(sheet);
    layout::rebuildImmediate(sheet);
    auto keys = sheet->getComponent<LayoutKeys>();
    EXPECT_EQ(keys->get<Component>("fixed")->node()->rect().height, 200);
    EXPECT_EQ(keys->get<Component>("cells")->node()->rect().height, 300);
    EXPECT_EQ(keys->get<Component>("rest")->node()->rect().height, 500);
    EXPECT_EQ(keys->get<Component>("fixed")->node()->child(1)->rect().height, 36) << "a sized text in a row";
}

// Figure: a screen of 50 rows of 35 nodes each (the row and 34 images and texts) built from its layout.
TEST_F(Loader, BuildsFiftyRowsOfThirtyFiveNodes) {
    std::string text = "<Scene name=\"Big\" anchor=\"stretch\"><Scroll grow=\"1\"><Column gap=\"4\">";
    for (int r = 0; r < 50; ++r) {
        text += "<Row size=\"0,60\" gap=\"2\">";
        for (int i = 0; i < 34; ++i) text += i % 2 ? "<Text text=\"n\" size=\"20,20\"/>" : "<Image size=\"20,20\"/>";
        text += "</Row>";
    }
    text += "</Column></Scroll></Scene>";
    auto start = std::chrono::steady_clock::now();
    Node* root = layout::loadText(text, "Big.xml", ui->root);
    double buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frames();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(root);
    std::size_t nodes = 0;
    std::function<void(Node*)> count = [&](Node* n) {
        ++nodes;
        for (std::size_t i = 0; i < n->childCount(); ++i) count(n->child(i));
    };
    count(root);
    EXPECT_GE(nodes, 50u * 35u);
    // Again, with fonts and the glyph atlas warm, as every screen after the first finds them.
    auto again = std::chrono::steady_clock::now();
    layout::loadText(text, "Big.xml", ui->root);
    double warmMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - again).count();
    RecordProperty("build_ms", std::to_string(buildMs));
    RecordProperty("first_frame_ms", std::to_string(ms - buildMs));
    RecordProperty("warm_build_ms", std::to_string(warmMs));
    std::printf("layout of %zu nodes built in %.1f ms (warm: %.1f ms), first frame %.1f ms\n", nodes, buildMs, warmMs,
                ms - buildMs);
}

TEST_F(Loader, ATextDeclaresItsGradientAndMayStartWithItOff) {
    Node* root = layout::loadText(R"(<Dialog name="G">
  <Text key="Text_on" text="12" gradientTop="#ffff00" gradientBottom="#ff8000"/>
  <Text key="Text_off" text="34" gradientTop="#ffffff" gradientBottom="#000000" gradient="false"/>
  <Text key="Text_plain" text="56"/>
</Dialog>)",
                                  "X/ui/G.xml", ui->root);
    ASSERT_TRUE(root);
    auto text = [root](const char* name) { return root->findDeep(name)->getComponent<Text>(); };
    EXPECT_TRUE(text("Text_on")->gradientEnabled());
    EXPECT_EQ(text("Text_on")->gradientTop(), *Color::parse("#ffff00"));
    EXPECT_EQ(text("Text_on")->gradientBottom(), *Color::parse("#ff8000"));
    EXPECT_FALSE(text("Text_off")->gradientEnabled());
    EXPECT_EQ(text("Text_off")->gradientBottom(), Color::black());
    EXPECT_FALSE(text("Text_plain")->gradientEnabled());
}

// A text laid inside a button is its label and reads in the button's text colour: dark ink on the light primary
// button, where the plain ink of its style hardly shows. A text that names its colour, or whose style gives it
// another than the plain ink, keeps it; outside a button nothing changes.
TEST_F(Loader, ATextInsideAButtonTakesTheButtonsInkUnlessItHasItsOwn) {
    Node* root = layout::loadText(R"(<Dialog name="B">
  <Button style="primary"><Text key="Text_ok" style="label" text="OK"/></Button>
  <Button style="primary"><Node><Text key="Text_deep" text="Go"/></Node></Button>
  <Button style="primary"><Text key="Text_own" style="label" color="#FF0000" text="A"/></Button>
  <Button style="primary"><Text key="Text_hint" style="hint" text="B"/></Button>
  <Button style="secondary"><Text key="Text_plain" style="label" text="C"/></Button>
  <Text key="Text_out" style="label" text="D"/>
</Dialog>)",
                                  "X/ui/B.xml", ui->root);
    ASSERT_TRUE(root);
    auto colour = [root](const char* name) { return root->findDeep(name)->getComponent<Text>()->color(); };
    const auto& theme = layout::Theme::shared();
    const struct {
        const char* text;
        Color want;
    } cases[] = {{"Text_ok", *theme.color("accentInk")}, {"Text_deep", *theme.color("accentInk")},
                 {"Text_own", *Color::parse("#FF0000")}, {"Text_hint", *theme.color("muted")},
                 {"Text_plain", *theme.color("ink")},    {"Text_out", *theme.color("ink")}};
    for (const auto& c : cases) EXPECT_EQ(colour(c.text), c.want) << c.text;
}

// A tab's label reads in dark ink on the light check while it is on, and in its own ink again once it is off. A
// plain text laid in a tab that has no label of its own (beside pictures of its own) is its label; one that names
// its colour keeps it.
TEST_F(Loader, ATabsLabelTakesTheCheckInkWhileItIsOn) {
    Node* root = layout::loadText(R"(<Dialog name="T">
  <ToggleGroup key="tabs" style="tabs">
    <Toggle key="Toggle_a" style="tab" text="A" isOn="true"/>
    <Toggle key="Toggle_b" style="tab" text="B"/>
    <Toggle key="Toggle_c" style="tab"><Image anchor="stretch"/><Text key="Text_c" style="label" text="C"/></Toggle>
    <Toggle key="Toggle_d" style="tab"><Text key="Text_d" style="label" color="#FF0000" text="D"/></Toggle>
  </ToggleGroup>
</Dialog>)",
                                  "X/ui/T.xml", ui->root);
    ASSERT_TRUE(root);
    auto keys = root->getComponent<LayoutKeys>();
    auto label = [&](const char* key) {
        return keys->get<Toggle>(key)->node()->findDeep("Label")->getComponent<Text>();
    };
    const auto& theme = layout::Theme::shared();
    EXPECT_EQ(label("Toggle_a")->color(), *theme.color("accentInk"));
    EXPECT_EQ(label("Toggle_b")->color(), *theme.color("ink"));
    keys->get<Toggle>("Toggle_b")->setIsOn(true);
    EXPECT_EQ(label("Toggle_a")->color(), *theme.color("ink"));
    EXPECT_EQ(label("Toggle_b")->color(), *theme.color("accentInk"));
    auto own = [&](const char* key) { return keys->get<Text>(key)->color(); };
    EXPECT_EQ(own("Text_c"), *theme.color("ink"));
    keys->get<Toggle>("Toggle_c")->setIsOn(true);
    EXPECT_EQ(own("Text_c"), *theme.color("accentInk"));
    EXPECT_EQ(label("Toggle_b")->color(), *theme.color("ink"));
    keys->get<Toggle>("Toggle_d")->setIsOn(true);
    EXPECT_EQ(own("Text_c"), *theme.color("ink"));
    EXPECT_EQ(own("Text_d"), *Color::parse("#FF0000"));
}

// A picture's place (an image naming a sprite, or with none in the opaque white a picture is drawn in, neither
// rounded nor shaded) draws nothing until its picture comes, nor when the picture is missing or is taken away: never
// a box where an icon should be. A plain shape draws its colour.
TEST_F(Loader, APicturesPlaceIsEmptyWithoutItsPictureAndAPlainShapeIsDrawn) {
    layout::setSpriteResolver([](std::string_view name) -> Shared<Sprite> {
        if (name != "Icon/gem.png") return nullptr;
        return Sprite::make(Shared<Texture>::make(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f}, {0, 0, 0, 0});
    });
    const char* text = R"(<Template name="Row">
  <Image key="icon" size="40,40"/>
  <Image key="missing" size="40,40" sprite="Icon/none.png" color="#ff0000"/>
  <Image key="gem" size="40,40" sprite="Icon/gem.png"/>
  <Image key="white" size="40,40" color="#FFFFFF"/>
  <Image key="disc" size="40,40" color="#FFFFFF" radius="20"/>
  <Image key="box" size="40,40" color="#ff0000"/>
  <Image key="round" size="40,40" color="#336699" radius="8"/>
  <Image key="veil" size="40,40" color="#FFFFFF33"/>
</Template>)";
    Node* row = nullptr;
    auto errors = errorsWhile([&] { row = layout::loadText(text, "X/ui/Row.xml", ui->root); });
    layout::setSpriteResolver(nullptr);
    ASSERT_TRUE(row);
    EXPECT_EQ(errors, (std::vector<std::string>{"X/ui/Row.xml:3: no sprite Icon/none.png"}));
    auto keys = row->getComponent<LayoutKeys>();
    auto drawn = [&](const char* key) { return !keys->get<Image>(key)->mesh().vertices.empty(); };
    EXPECT_FALSE(drawn("icon"));
    EXPECT_FALSE(drawn("missing"));
    EXPECT_FALSE(drawn("white"));
    EXPECT_TRUE(drawn("gem"));
    EXPECT_TRUE(drawn("box"));
    EXPECT_TRUE(drawn("round"));
    EXPECT_TRUE(drawn("veil"));
    EXPECT_TRUE(drawn("disc")) << "a rounding makes a shape of it";
    Image* icon = keys->get<Image>("icon");
    icon->setSprite(keys->get<Image>("gem")->sprite());
    EXPECT_TRUE(drawn("icon"));
    icon->setSprite(nullptr);  // a load that failed
    EXPECT_FALSE(drawn("icon"));
}

// A bar without a knob only shows a value and takes no touch: its track and fill keep the colours the layout gave
// them, opaque over whatever lies under the bar. A slider with a knob that is switched off shows it on its knob.
TEST_F(Loader, ABarWithoutAKnobKeepsItsColoursWhileItTakesNoTouch) {
    Node* root = layout::loadText(R"(<Template name="Bars">
  <Slider key="hp" style="bar.hp" color="#D0554A" fillColor="#151221"/>
  <Slider key="plain" style="bar" interactable="false"/>
  <Slider key="knob" style="slider" color="#336699" interactable="false"/>
</Template>)",
                                  "X/ui/Bars.xml", ui->root);
    ASSERT_TRUE(root);
    auto keys = root->getComponent<LayoutKeys>();
    auto track = [&](const char* key) { return keys->get<Slider>(key)->node()->getComponent<Image>()->color(); };
    auto fill = [&](const char* key) {
        return keys->get<Slider>(key)->node()->findDeep("Fill")->getComponent<Image>()->color();
    };
    const auto& theme = layout::Theme::shared();
    EXPECT_EQ(track("hp"), *Color::parse("#D0554A"));
    EXPECT_EQ(fill("hp"), *Color::parse("#151221"));
    EXPECT_EQ(track("plain"), *theme.color("track"));
    EXPECT_EQ(fill("plain"), *theme.color("accent"));
    EXPECT_EQ(track("knob"), *Color::parse("#336699"));
    Image* handle = keys->get<Slider>("knob")->node()->findDeep("Handle")->getComponent<Image>().get();
    EXPECT_LT(handle->color().a, 1.f) << "a switched-off knob is seen to be off";
}
