/*
 * Tests the generator at two levels: most cases parse a layout held in a string, check it against
 * the schema files of the source tree and look for pieces of the generated text or for exact
 * messages. The last one runs the built program through the shell and watches the file it writes.
 * The expected sounds, types and handler names come from those schema files, so a change there can
 * fail a test here without any change to the generator.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Bindgen.h"
#include "Schema.h"

namespace {

const std::string kEngineSchema = std::string(CORVALA_SOURCE_DIR) + "/src/engine/ui/widgets.layout-schema.json";
const std::string kTheme = std::string(CORVALA_SOURCE_DIR) + "/content/theme/theme.json";

// EXPECT reports a file that does not load but lets the test go on, so later failures may just
// follow from the first one.
bindgen::Schema engineSchema() {
    bindgen::Schema s;
    EXPECT_EQ(bindgen::loadSchemaFile(s, kEngineSchema), "");
    EXPECT_EQ(bindgen::loadThemeFile(s, kTheme), "");
    return s;
}

// A layout without faults that covers the main cases: events with and without arguments, an
// Include, nested containers, and keys that mix upper and lower case so that the sort order shows.
// The tool test writes the same text to disk.
const char* kMail = R"(<Dialog name="MailUIDialog" path="Mail/MailUIDialog" style="dialog.tall">
  <Text key="Text_title" style="title" text="MAIL"/>
  <Button key="Button_close" style="close"/>
  <Scroll key="ScrollView_mail" grow="1"><Column key="mail_content" gap="8"/></Scroll>
  <Toggle key="Toggle_unread" style="tab"/>
  <Slider key="Slider_hp" style="bar"/>
  <Input key="InputField_count" style="input"/>
  <Include layout="ItemIconUITpl" key="ItemIconUITpl"/>
  <Row gap="24">
    <Button key="btn_receiveall" style="primary" text="MAIL_CLAIM_ALL"/>
    <Button key="Btn_deleteall" style="secondary" text="MAIL_DELETE_READ"/>
  </Row>
</Dialog>
)";

// The file name must match the root's name, or the check adds a fault. Any fault is reported as a
// test failure, so the callers can look at the text alone.
std::string generated(const char* text, const char* file = "MailUIDialog.xml") {
    auto parsed = engine::layout::parse(text, file);
    EXPECT_TRUE(parsed) << parsed.error.text();
    auto checked = bindgen::check(*parsed.document, engineSchema());
    for (auto& e : checked.errors) ADD_FAILURE() << e.text();
    return bindgen::generate(*parsed.document, checked.bindings);
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(Bindgen, GeneratesTheBindingBase) {
    std::string h = generated(kMail);
    EXPECT_TRUE(contains(h, "#include \"framework/ui/UIDialog.h\"")) << h;
    EXPECT_TRUE(contains(h, "class MailUIDialogGen : public Tavrel::UIDialog {"));
    EXPECT_TRUE(contains(h, "OBJECT_TEMPLATE_PATH = \"Mail/MailUIDialog\";"));
    EXPECT_TRUE(contains(h, "engine::Ref<Tavrel::UIBinder> _ui_binder;"));
    EXPECT_TRUE(contains(h, "engine::Ref<engine::Button> c_btn_deleteall;"));
    EXPECT_TRUE(contains(h, "engine::Ref<Tavrel::UIBinder> c_itemiconuitpl;"));
    // The key sits on a Column inside a Scroll, so this also shows that the walk reaches nested
    // elements and that the field takes the C++ type and not the element's name.
    EXPECT_TRUE(contains(h, "engine::Ref<engine::VerticalLayoutGroup> c_mail_content;"));
    EXPECT_TRUE(contains(h, "void OnBind() override {\n        Tavrel::UIDialog::OnBind();")) << h;
    // Handlers, by kind.
    EXPECT_TRUE(
        contains(h, "virtual void _OnClickButton_close() { Tavrel::uiHost().postSound(\"btn_click\", node()); }"));
    // The toggle passes its argument, so the handler has a parameter; compare the input field
    // below, whose handler has none although its event carries a string.
    EXPECT_TRUE(contains(h, "virtual void _OnClickToggle_unread(bool a0) { Tavrel::uiHost().postSound(\"btn_click\""));
    EXPECT_TRUE(contains(h, "virtual void _OnChangeSlider_hpValue(float a0) {}"));
    EXPECT_TRUE(contains(h, "virtual void _OnChangeScrollView_mail(glm::vec2 a0) {}"));
    EXPECT_TRUE(contains(h, "virtual void _OnChangeInputField_count() {}"));
    EXPECT_TRUE(contains(h,
                         "c_inputfield_count->onEndEdit.add({this, [this](const std::string&) { "
                         "_OnChangeInputField_count(); }});"));
    EXPECT_TRUE(contains(
        h, "Tavrel::listenTo(c_button_close, &engine::Button::onClick, this, &MailUIDialogGen::_OnClickButton_close);"))
        << h;
    // Fields are filled in key order without regard to case: Btn_deleteall, btn_receiveall, Button_close.
    EXPECT_TRUE(contains(h, "_ui_binder->fillField(c_button_close, \"Button_close\");")) << h;
    // The positions in the text stand for the fill order. Lower-cased, "btn_" sorts before "butt"
    // at the second letter, and "d" before "r" decides between the two btn keys.
    auto a = h.find("fillField(c_btn_deleteall, "), b = h.find("fillField(c_btn_receiveall, "),
         c = h.find("fillField(c_button_close, ");
    // find gives npos, the largest value, for a missing piece, so the order is compared only once
    // the first one is known to be there.
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // Only the header of the root's own base is included, not those of the other root kinds.
    EXPECT_FALSE(contains(h, "#include \"framework/ui/UIScene.h\""));
}

// Scene and Template are covered here, Dialog by the test above.
TEST(Bindgen, RootKindPicksTheBase) {
    std::string scene = generated(R"(<Scene name="LobbyUIScene" path="Lobby/LobbyUIScene"><Text key="t"/></Scene>)",
                                  "LobbyUIScene.xml");
    EXPECT_TRUE(contains(scene, "public Tavrel::UIScene"));
    // The root has a style but no keyed child, so there are no bindings at all and the class
    // consists of its fixed parts.
    std::string cell = generated(R"(<Template name="MailCellUITpl" style="cell"/>)", "MailCellUITpl.xml");
    EXPECT_TRUE(contains(cell, "public Tavrel::UITemplate"));
    EXPECT_FALSE(contains(cell, "UIHost.h"));  // no sounds, no host
}

// The extended button is a button type of the framework: it takes the button's attributes and styles as well as
// its own, and gets a handler for its swallowed clicks beside the click.
TEST(Bindgen, AKindLikeAButtonTakesItsAttributesAndStyles) {
    bindgen::Schema schema = engineSchema();
    // Loaded on top of the engine's schema, because ButtonEx is looked up in this file while the
    // Button it is like comes from the other.
    ASSERT_EQ(
        bindgen::loadSchemaFile(schema, std::string(CORVALA_SOURCE_DIR) + "/src/framework/ui/ui.layout-schema.json"),
        "");
    // Mixes attributes of both kinds with a Button style, so the check passes only if the like
    // entry is followed.
    auto parsed = engine::layout::parse(R"(<Template name="CellUITpl">
  <ButtonEx key="Button_story" style="secondary" pressedColor="@pressed" text="GO" inactiveKey="WAIT" threshold="1"/>
</Template>)",
                                        "CellUITpl.xml");
    ASSERT_TRUE(parsed) << parsed.error.text();
    auto checked = bindgen::check(*parsed.document, schema);
    for (auto& e : checked.errors) ADD_FAILURE() << e.text();
    std::string h = bindgen::generate(*parsed.document, checked.bindings);
    EXPECT_TRUE(contains(h, "engine::Ref<Tavrel::ButtonEx> c_button_story;")) << h;
    EXPECT_TRUE(contains(
        h, "Tavrel::listenTo(c_button_story, &Tavrel::ButtonEx::onClick, this, &CellUITplGen::_OnClickButton_story);"))
        << h;
    EXPECT_TRUE(contains(h,
                         "Tavrel::listenTo(c_button_story, &Tavrel::ButtonEx::OnPrevent, this, "
                         "&CellUITplGen::_OnPreventButton_story);"));
    EXPECT_TRUE(contains(h, "virtual void _OnPreventButton_story() { Tavrel::uiHost().postSound(\"btn_click\""));

    // The name and the style are both wrong on one element: being like Button does not open
    // ButtonEx to a Text style.
    auto wrong = engine::layout::parse(
        "<Template name=\"X\">\n  <ButtonEx style=\"title\" colour=\"red\"/>\n</Template>", "X.xml");
    ASSERT_TRUE(wrong);
    auto refused = bindgen::check(*wrong.document, schema);
    // Stops the test unless there are exactly two faults, since both are read by index below. The
    // attribute comes first because checkAttributes looks at the style after its loop.
    ASSERT_EQ(refused.errors.size(), 2u);
    EXPECT_EQ(refused.errors[0].text(), "X.xml:2: unknown attribute colour on ButtonEx");
    EXPECT_EQ(refused.errors[1].text(), "X.xml:2: style title is for Text, not ButtonEx");
}

// Each layout holds one fault, and the first error must begin with the text given, including file
// and line.
TEST(Bindgen, BadLayoutsFailWithFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Every case is parsed as X.xml, so the root must be named X; the one named Y is there to
    // break that rule. The blank line in the second case shows that the line is counted from the
    // source text.
    const Case cases[] = {
        {"<Dialog name=\"X\">\n  <Buton key=\"a\"/>\n</Dialog>", "X.xml:2: unknown element Buton"},
        {"<Dialog name=\"X\">\n\n  <Text key=\"a\" colour=\"red\"/>\n</Dialog>",
         "X.xml:3: unknown attribute colour on Text"},
        {"<Dialog name=\"X\">\n  <Text style=\"titel\"/>\n</Dialog>", "X.xml:2: unknown style titel on Text"},
        {"<Dialog name=\"X\">\n  <Text key=\"a\"/>\n  <Image key=\"a\"/>\n</Dialog>",
         "X.xml:3: duplicate key a (first at line 2)"},
        {"<Dialog name=\"X\">\n  <Text key=\"Ab\"/>\n  <Image key=\"aB\"/>\n</Dialog>",
         "X.xml:3: key aB gives the same field as Ab"},
        {"<Dialog name=\"X\">\n  <Button style=\"title\"/>\n</Dialog>", "X.xml:2: style title is for Text, not Button"},
        {"<Dialog name=\"X\">\n  <Text size=\"10\"/>\n</Dialog>", "X.xml:2: bad value \"10\" for size"},
        {"<Dialog name=\"X\">\n  <Slider value=\"lots\"/>\n</Dialog>", "X.xml:2: bad value \"lots\" for value"},
        {"<Dialog name=\"X\">\n  <Text color=\"@nothing\"/>\n</Dialog>", "X.xml:2: bad value \"@nothing\" for color"},
        {"<Dialog name=\"X\">\n  <Include key=\"i\"/>\n</Dialog>", "X.xml:2: Include needs a layout"},
        {"<Dialog name=\"X\">\n  <Component type=\"Nope\"/>\n</Dialog>", "X.xml:2: unknown component type Nope"},
        {"<Dialog name=\"Y\"/>", "X.xml:1: class Y must be in a file named Y.xml"},
        {"<Dialog name=\"X\" key=\"k\"/>", "X.xml:1: the root element takes no key"},
    };
    bindgen::Schema schema = engineSchema();
    for (const Case& c : cases) {
        auto parsed = engine::layout::parse(c.text, "X.xml");
        // These layouts are well-formed XML with a valid root, so the parser must accept them and
        // leave the fault to the check.
        ASSERT_TRUE(parsed) << parsed.error.text();
        auto checked = bindgen::check(*parsed.document, schema);
        ASSERT_FALSE(checked.errors.empty()) << c.text;
        // rfind with position 0 can match only at the start, so this is a prefix test. It lets the
        // cases leave out the "(expected ...)" part of a bad value message.
        EXPECT_EQ(checked.errors[0].text().rfind(c.error, 0), 0u) << checked.errors[0].text() << "\nwanted " << c.error;
    }
}

// These faults are found by the parser, so there is no document and the check is not reached.
TEST(Bindgen, MalformedXmlAndBadRootsFailWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"<Dialog name=\"X\">\n  <Text>\n</Dialog>", "X.xml:3: malformed XML"},
        {"<Panel name=\"X\"/>", "X.xml:1: root element must be Scene, Dialog or Template"},
        {"\n<Dialog/>", "X.xml:2: root element needs a name"},
    };
    for (const Case& c : cases) {
        auto parsed = engine::layout::parse(c.text, "X.xml");
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error.text().rfind(c.error, 0), 0u) << parsed.error.text();
    }
}

// Three runs of one command: the first creates the header, the second must leave it alone, and the
// third gets a bad layout and must fail without touching it.
TEST(Bindgen, ToolWritesOnlyWhenChangedAndFailsOnBadInput) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("bindgen_" + std::to_string(::getpid()));
    fs::create_directories(dir / "ui");
    auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p) << text; };
    write(dir / "ui" / "MailUIDialog.xml", kMail);
    std::string out = (dir / "MailUIDialogGen.h").string();
    std::string cmd = std::string(BINDGEN_EXE) + " --out " + out + " --schema " + kEngineSchema + " --theme " + kTheme +
                      " " + (dir / "ui" / "MailUIDialog.xml").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto first = fs::last_write_time(out);
    // Moves the file's time back an hour, so a rewrite would show even if it fell within the clock
    // resolution of the first run.
    fs::last_write_time(out, first - std::chrono::hours(1));
    // Read back and not computed, since the file system may store the time less precisely than it
    // was set.
    auto aged = fs::last_write_time(out);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(fs::last_write_time(out), aged);  // same content: untouched

    write(dir / "ui" / "MailUIDialog.xml", "<Dialog name=\"MailUIDialog\">\n  <Buton/>\n</Dialog>\n");
    std::string bad = cmd + " 2> " + (dir / "err.txt").string();
    // Only nonzero is asked for, because the way std::system encodes an exit code depends on the
    // platform.
    EXPECT_NE(std::system(bad.c_str()), 0);
    std::stringstream err;
    err << std::ifstream(dir / "err.txt").rdbuf();
    // Searched for anywhere in the text, as the program was given a full path and the message has
    // the folder in front of the file name.
    EXPECT_NE(err.str().find("MailUIDialog.xml:2: unknown element Buton"), std::string::npos) << err.str();
    EXPECT_EQ(fs::last_write_time(out), aged);  // a failed run leaves the old header
    fs::remove_all(dir);
}
