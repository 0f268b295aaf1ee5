// Localised text, the language choice, banned words and the notice bar.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "UITestKit.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Device.h"
#include "engine/text/Text.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/EditorAssetLoadManager.h"
#include "framework/core/GameHelper.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScenePopUpManager.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/LanguageUIDialog.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/text/ShieldWordManager.h"

using namespace Tavrel;
using namespace uitest;

namespace {

// The odd rows serve single tests: LINES holds a backslash and an n as two characters rather than
// a line break, BROKEN is the sound English half of a pair whose Japanese text cannot be filled,
// and BAD_WORD is a key whose text is the banned word.
LangBase::Rows english() {
    return {{"OK", "OK"},
            {"CANCEL", "Cancel"},
            {"LANG_REPEAT", "This language is already in use"},
            {"LANG_CONFIRM", "Switch to {0}? The game restarts."},
            {"EN", "English"},
            {"JP", "Japanese"},
            {"TWO", "a{0}b{1}"},
            {"BOB", "Bob"},
            {"PAIR", "{cur}/{total}"},
            {"BROKEN", "x{0}"},
            {"LINES", "one\\ntwo"},
            {"BAD_WORD", "darn"}};
}

TEST(Lang, FallsBackFromJapaneseToEnglishToTheKey) {
    setUp();
    // The reader stays set after the case: what it notes outlives the case too.
    auto noted = std::make_shared<std::vector<std::string>>();
    auto& asked = *noted;
    // The reader holds the shared pointer by value, so the list stays alive for as long as the
    // reader is installed. The Japanese table has just two rows; all other keys have to come from
    // English.
    LangBase::setTableReader([noted](const std::string& table) -> LangBase::Rows {
        noted->push_back(table);
        if (table == "cfg/lang/cfg_lang_jp") return {{"OK", "了解"}, {"BROKEN", "y{1}"}};
        return english();
    });
    EXPECT_EQ(Lang::get(""), "");
    EXPECT_TRUE(asked.empty()) << "an empty key loads nothing";
    EXPECT_EQ(LangBase::getLangType(), LanguageType::JP) << "nothing saved";
    EXPECT_EQ(Lang::get("OK"), "了解");
    // The first real lookup reads both tables, the player's language and then English, even though
    // "OK" was found in the first.
    EXPECT_EQ(asked, (std::vector<std::string>{"cfg/lang/cfg_lang_jp", "cfg/lang/cfg_lang_en"}));
    EXPECT_EQ(Lang::get("CANCEL"), "Cancel");
    EXPECT_EQ(Lang::get("NO_SUCH_KEY"), "NO_SUCH_KEY");
    // The two characters backslash and n in the table come out as a real line break.
    EXPECT_EQ(Lang::get("LINES"), "one\ntwo");
    // A broken placeholder in Japanese falls back to English formatted with the same arguments.
    EXPECT_EQ(Lang::format("BROKEN", 7), "x7");
    EXPECT_EQ(LangBase::GetTranslationLanguageType(), "ja");
}

// English is its own fallback: its one table is read once, and a text missing or empty in it is its key.
TEST(Lang, EnglishReadsItsTableOnce) {
    setUp();
    // The language has to be saved before the first lookup, because it is read once together with
    // the tables.
    uiHost().setLocalString("Lang", "EN");
    auto noted = std::make_shared<std::vector<std::string>>();
    LangBase::setTableReader([noted](const std::string& table) -> LangBase::Rows {
        noted->push_back(table);
        return {{"OK", "OK"}, {"EMPTY", ""}, {"LINES", "one\\ntwo"}};
    });
    EXPECT_EQ(Lang::get("OK"), "OK");
    // An empty text counts as missing, so the key is shown rather than nothing.
    EXPECT_EQ(Lang::get("EMPTY"), "EMPTY");
    EXPECT_EQ(Lang::get("LINES"), "one\ntwo");
    EXPECT_EQ(Lang::get("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(*noted, (std::vector<std::string>{"cfg/lang/cfg_lang_en"}));
}

// The texts come from the reader set last: the tables and the language the earlier one gave are read again.
TEST(Lang, ALaterReaderIsReadAfresh) {
    setUp({{"HELLO", "Hello"}});
    uiHost().setLocalString("Lang", "EN");
    EXPECT_EQ(Lang::get("HELLO"), "Hello");
    auto reader = [](const std::string& table) -> LangBase::Rows {
        if (table.ends_with("_jp")) return {{"HELLO", "こんにちは"}};
        return {{"HELLO", "Hi"}};
    };
    LangBase::setTableReader(reader);
    EXPECT_EQ(Lang::get("HELLO"), "Hi");
    uiHost().setLocalString("Lang", "JP");
    EXPECT_EQ(Lang::get("HELLO"), "Hi") << "the language is read with the tables, not at each text";
    // Setting a reader drops the loaded tables and the language even when it is the same reader,
    // so the next lookup sees the saved "JP".
    LangBase::setTableReader(reader);
    EXPECT_EQ(Lang::get("HELLO"), "こんにちは");
}

TEST(Lang, FormatKeysAndPlaceholders) {
    setUp(english());
    uiHost().setLocalString("Lang", "EN");
    // A key starting with # carries its arguments after commas, and an argument starting with %0
    // may itself be a key. In the last row %1 stands for a comma inside the nested key, so
    // "#TWO,1,2" becomes "a1b2" first, and then "a{0}b{1}" with "a1b2" and "z" gives "aa1b2bz". An
    // unknown key such as #NOPE comes back whole, arguments included.
    struct Case {
        std::string key, expected;
    };
    for (auto& c : std::vector<Case>{
             {"#TWO,5,%0#MISSING", "a5b#MISSING"},
             {"#TWO,5,%0#BOB", "a5bBob"},
             {"#TWO,5,#B", "a5b#B"},  // short arguments are used unchanged
             {"#NOPE,1", "#NOPE,1"},
             {"#TWO,%0#TWO%11%12,z", "aa1b2bz"},  // an encoded nested format key with its own arguments
         })
        EXPECT_EQ(Lang::get(c.key), c.expected) << c.key;
    // Here the arguments are pairs of a placeholder and its value. The last name has no value
    // after it, so its placeholder stays in the text.
    EXPECT_EQ(Lang::get("PAIR", {"{cur}", "3", "{total}"}), "3/{total}");
    // A key that no table holds is its own text, placeholders filled; one they cannot fill stays as it is.
    for (auto& c : std::vector<Case>{
             {Lang::format("第{0}/{1}日", 3, 7), "第3/7日"},
             {Lang::format("{0}强开始于", "8"), "8强开始于"},
             {Lang::format("NO_SUCH_KEY", 1), "NO_SUCH_KEY"},
             {Lang::format("x{2}", 1), "x{2}"},
             {Lang::format("y{0", 1), "y{0"},
             {Lang::format("TWO", 5, 6), "a5b6"},
         })
        EXPECT_EQ(c.key, c.expected);
    // Doubled braces are an escape for single ones and are not filled. An index beyond the
    // arguments or a brace with no partner gives no result at all, which lets the caller fall
    // back.
    EXPECT_EQ(LangBase::formatNumbered("{{0}} {0}", {"x"}), "{0} x");
    EXPECT_EQ(LangBase::formatNumbered("{1}", {"x"}), std::nullopt);
    EXPECT_EQ(LangBase::formatNumbered("a}", {}), std::nullopt);
    // Upper and lower case codes are both accepted.
    EXPECT_EQ(LangBase::checkLanguageType("en"), LanguageType::EN);
    EXPECT_EQ(LangBase::checkLanguageType("FR"), LanguageType::FR);
}

TEST(Lang, TheDevicesLanguageIsNamedAsThePlatformNamesIt) {
    setUp(english());
    // A plain host takes the place of the recording one from setUp, so the answers come from the
    // default behaviour and the engine's device.
    setUIHost(std::make_unique<UIHost>());
    // The device is shared by the whole process, so its language is put back at the end for the
    // tests that follow.
    const std::string kept = engine::device().systemLanguage;
    struct Case {
        std::string code, name;
    };
    // A region may follow a hyphen or an underscore. Chinese without a region counts as
    // simplified, and a code that is not known gives "Unknown" rather than an empty name.
    for (auto& c : std::vector<Case>{{"en", "English"},
                                     {"fr", "French"},
                                     {"zh", "ChineseSimplified"},
                                     {"zh_TW", "ChineseTraditional"},
                                     {"pt-BR", "Portuguese"},
                                     {"xx", "Unknown"}}) {
        engine::device().systemLanguage = c.code;
        EXPECT_EQ(LangBase::getLocalLang(), c.name) << c.code;
    }
    // Relies on the loop's last row: the device still reports "xx" at this point.
    EXPECT_FALSE(LangBase::ifLocalLuanguageInDefineLanguage()) << "nothing saved and a language the client lacks";
    engine::device().systemLanguage = kept;
}

TEST(Lang, ALanguageChangeRestartsThroughTheHostAsAnAccountChangeDoes) {
    setUp(english());
    setUIHost(std::make_unique<UIHost>());
    int restarts = 0;
    GameHelper::setRestartHandler([&] { ++restarts; });
    uiHost().restartApplication();
    // The handler refers to a local counter, so it is removed before the test ends.
    GameHelper::setRestartHandler({});
    EXPECT_EQ(restarts, 1);
}

TEST(Lang, CsvRowsKeepFileOrderAndQuotes) {
    // Inside quotes a comma belongs to the value and a doubled quote stands for one, so the first
    // value reads x, "y". The third row has no name but is kept, so row positions still match the
    // file.
    auto rows = LangBase::readCsvRows("id,name,value\n1,A,\"x, \"\"y\"\"\"\n2,A,z\n3,,empty\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].second, "x, \"y\"");
    EXPECT_EQ(rows[2].first, "");
    EXPECT_EQ(LangBase::readCsvRows("name\nK\n")[0].second, "") << "a missing column reads as empty";
}

TEST(Binder, LanguageFontKeepsTheTextInsideItsRectangle) {
    setUp(english());
    LangBase::SetLangFont(LanguageType::JP);
    UIBinder::ignorFonts = {"damagefont"};
    struct Case {
        std::string font;
        int size;
        std::string wantFont;
        int wantSize;
    };
    // A size of 40 in a box 50 high comes down to 35, and a text already at 35 stays there, so it
    // does not shrink again. A font on the ignore list keeps both its name and its size, even in
    // the same box.
    for (auto& c : std::vector<Case>{
             {"Default", 40, "LangFont", 35}, {"Default", 35, "LangFont", 35}, {"damagefont", 40, "damagefont", 40}}) {
        engine::Node* n = engine::Node::create("t");
        n->setSizeDelta({100, 50});
        auto* text = n->addComponent<FakeText>();
        text->setFont(c.font);
        text->setFontSize(c.size);
        UIBinder::resetFont(text);
        EXPECT_EQ(text->font(), c.wantFont);
        EXPECT_EQ(text->fontSize(), c.wantSize);
    }
    // White space around the text is dropped, and the line break inside becomes backslash and n,
    // the form in which the tables hold it.
    EXPECT_EQ(UIBinder::textKey(" \tone\ntwo\r\t "), "one\\ntwo");
}

// A nested layout's texts are translated once, by its own binder, however deep it sits: a translation that
// reads as another key is shown as it is.
TEST(Binder, NestedLayoutTextsAreTranslatedOnce) {
    // INNER translates to "SECOND", which is a key itself. If an outer binder went over a nested
    // text again, it would show "translated twice", so a second pass cannot go unnoticed.
    setUp({{"OUTER", "Outer"}, {"INNER", "SECOND"}, {"SECOND", "translated twice"}});
    // The binder has to be installed before the layout is loaded, since loading is what attaches
    // it to the roots.
    UIBinder::installAsLayoutBinder();
    // Only the two nested layouts come from here; the outer one is passed as text below. Together
    // they nest three deep: Outer holds RowTpl, which holds CellTpl.
    engine::layout::setSource([](std::string_view name) -> std::optional<engine::layout::Source> {
        if (name == "CellTpl")
            return engine::layout::Source{R"(<Template name="CellTpl"><Text key="label" text="INNER"/></Template>)",
                                          "CellTpl.xml"};
        if (name == "RowTpl")
            return engine::layout::Source{
                R"(<Template name="RowTpl"><Text key="label" text="INNER"/><Include layout="CellTpl" key="cell"/></Template>)",
                "RowTpl.xml"};
        return std::nullopt;
    });
    engine::Node* root = engine::layout::loadText(
        R"(<Template name="Outer"><Text key="title" text="OUTER"/><Include layout="RowTpl" key="row"/></Template>)",
        "Outer.xml", LayerManager::instance().getLayer(LayerType::UI));
    ASSERT_TRUE(root);
    uitest::frames(1);
    auto* outer = root->getComponent<UIBinder>().get();
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->GetUIComponent<engine::Text>("title")->text(), "Outer");
    // An included layout is reached through its own binder, bound in the parent under the key of
    // the Include.
    auto* row = outer->GetUIComponent<UIBinder>("row");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetUIComponent<engine::Text>("label")->text(), "SECOND");
    auto* cell = row->GetUIComponent<UIBinder>("cell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetUIComponent<engine::Text>("label")->text(), "SECOND");
}

struct LanguagePage : UIScene {};
const ScreenClass<LanguagePage> kPage{"Test/Page"};

class Language : public ::testing::Test {
  protected:
    // The page is pushed before leftover pop-ups are cleared, so each test starts with a scene on
    // the stack and nothing waiting on top. The host from setUp is kept because it records the
    // saved language and the restarts.
    void SetUp() override {
        host = setUp(english());
        UIManager::instance().Initialize(3);
        std::vector<Child> keys{{"Button_close"}, {"Button_confirm"}, {"Text_Confirm"}, {"Text_title"}};
        // The template needs one child for each toggle, so the keys come from the dialog's own
        // list and follow it when a language is added.
        for (auto [key, value] : LanguageUIDialog::kToggles) keys.push_back({std::string(key)});
        addTemplate("CharacterSetting/LanguageUIDialog", keys);
        addPromptTemplates();
        addTemplate("Test/Page", {});
        SceneManager::instance().pushScene<LanguagePage>();
        // A question an earlier case left open or queued would keep this one waiting behind it.
        PopUpManager::instance().RemoveAllPopUp();
        ScenePopUpManager::instance().clear();
    }
    LanguageUIDialog* open() {
        PopUpManager::instance().AddPopUp<LanguageUIDialog>();
        return UIManager::instance().GetUI<LanguageUIDialog>();
    }
    RecordingHost* host = nullptr;
};

TEST_F(Language, SameChoiceToastsAndANewOneIsSavedAndRestarts) {
    auto* dialog = open();
    ASSERT_TRUE(dialog);
    // The system toggle stands for having no saved language. Confirming it unchanged therefore
    // counts as the same choice.
    EXPECT_TRUE(childOf<FakeToggle>(dialog, "Toggle_system")->isOn()) << "nothing saved";
    childOf<FakeButton>(dialog, "Button_confirm")->press();
    ASSERT_EQ(Prompt::getInstance().flows().size(), 1u);
    auto* toast = Prompt::getInstance().flows().front().get();
    EXPECT_EQ(childOf<FakeText>(toast, "Text_msg")->text(), "This language is already in use");
    // At sixty frames a second 80 frames are about 1.33 s, just past the toast's 1.2 s.
    frames(80);
    EXPECT_TRUE(Prompt::getInstance().flows().empty()) << "the toast is gone after 1.2 s";

    childOf<FakeToggle>(dialog, "Toggle_EN")->setIsOn(true);
    childOf<FakeButton>(dialog, "Button_confirm")->press();
    auto* confirm = UIManager::instance().GetUI<ConfirmDialog>();
    ASSERT_TRUE(confirm && confirm->IsShow());
    // The {0} in LANG_CONFIRM is filled with the translated name of the language, not with its
    // code.
    EXPECT_EQ(childOf<FakeText>(confirm, "Text_content")->text(), "Switch to English? The game restarts.");
    EXPECT_TRUE(dialog->IsShow()) << "the choice stays open under the question";
    // Only this answer saves the language and asks for the restart; pressing confirm in the dialog
    // itself just raised the question.
    childOf<FakeButton>(confirm, "Button_confirm")->press();
    EXPECT_EQ(host->localString("Lang"), "EN");
    EXPECT_EQ(host->restarts, 1);
}

TEST(ShieldWords, RefusesBannedWordsOfTheLanguage) {
    setUp(english());
    uiHost().setLocalString("Lang", "EN");
    // An entry may be a key or the word itself: BAD_WORD is looked up and bans "darn", while "ab"
    // and "abc" have no text and stand for themselves.
    ShieldWordManager::setSource([] { return std::vector<std::string>{"BAD_WORD", "ab", "abc"}; });
    auto& words = ShieldWordManager::getInstance();
    struct Case {
        std::string text;
        bool valid;
    };
    // The match is case-sensitive, so "Darn" passes. A text containing btn_chat_biaoqing is
    // accepted even with a banned word in it.
    for (auto& c : std::vector<Case>{
             {"", true}, {"oh darn it", false}, {"oh Darn it", true}, {"darn btn_chat_biaoqing", true}, {"xyz", true}})
        EXPECT_EQ(words.CheckStringValid(c.text), c.valid) << c.text;
    // The shorter word wins, and a whole match becomes one mark: "ab" turns into "*" and "cd" is
    // left, although "abc" is banned as well.
    EXPECT_EQ(words.replaceSensitive("abcd", "*"), "*cd");
    // A byte that is not valid UTF-8 becomes the replacement character, three bytes long. The
    // literals are split because a hex escape takes in all hex digits that follow, and "b" is one.
    EXPECT_EQ(ShieldWordManager::GetUTF8String("a\xFF"
                                               "b"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(ShieldWords, TheBannedWordsComeFromTheirConfigTable) {
    namespace fs = std::filesystem;
    setUp(english());
    uiHost().setLocalString("Lang", "EN");
    const fs::path root = fs::temp_directory_path() / ("corvala_shield_words_" + std::to_string(::getpid()));
    fs::create_directories(root / "Assets/GameRes/Dat/cfg");
    // The temporary stream closes the file at the end of this statement, before the asset loader
    // is pointed at the folder.
    std::ofstream(root / "Assets/GameRes/Dat/cfg/cfg_shield_word.csv") << "id,name\n1,BAD_WORD\n2,heck\n";
    EditorAssetLoadManager::Instance().setRoot(root);
    AssetsLoadManager::Instance().Initialize(AssetMode::ASSET_DATABASE);
    // An empty source clears the list an earlier test may have set, so the words are read from the
    // config table again.
    ShieldWordManager::setSource({});
    auto& words = ShieldWordManager::getInstance();
    EXPECT_FALSE(words.CheckStringValid("oh darn it")) << "a row's key shows as the player's language has it";
    EXPECT_FALSE(words.CheckStringValid("what the heck")) << "a row may hold the word itself";
    EXPECT_TRUE(words.CheckStringValid("fine words"));
    fs::remove_all(root);
}

TEST(NoticeBar, ScrollsInOrderWaitsWhileHiddenAndCanBeSwitchedOff) {
    RecordingHost* host = setUp();
    addTemplate("Common/NoticeBarUIFlow", {{"Text_content"}});
    // The bar finds its template through this path, so it must be set before Instance() builds the
    // bar.
    UIManager::ResetUIObjectTemplateFullPath("NoticeBarUIFlow", UIManager::fullTemplatePath("Common/NoticeBarUIFlow"));
    NoticeBarUIFlow* bar = NoticeBarUIFlow::Instance();
    ASSERT_TRUE(bar);

    bar->addNotice({1, "first"});  // not allowed yet: waits
    bar->addNotice({2, "second"});
    EXPECT_EQ(bar->playing(), 0);
    // Showing both allows notices to play and starts the first one waiting. A playing number of 0
    // means that none is running.
    bar->showNotice();
    EXPECT_EQ(bar->playing(), 1);
    EXPECT_TRUE(bar->IsShow());
    frames(1);
    auto* text = childOf<FakeText>(bar, "Text_content");
    EXPECT_EQ(text->text(), "first");
    // (200 text width + 360 start, half the bar) x 0.01 s per unit = 5.6 s per notice.
    frames(340);
    EXPECT_EQ(bar->playing(), 2);
    EXPECT_EQ(text->text(), "second");
    bar->hideNotice();
    EXPECT_FALSE(bar->IsShow());
    // The second notice runs out while the bar is hidden. Its number stays as the playing one, and
    // only the next showing moves the queue on.
    frames(340);
    EXPECT_EQ(bar->playing(), 2) << "finished while hidden: waits for the next showing";
    bar->showNotice();
    EXPECT_EQ(bar->playing(), 0);
    EXPECT_FALSE(bar->IsShow()) << "nothing left: the bar hides";

    // Cleared halfway through a notice with another waiting: neither comes back at the next showing.
    bar->addNotice({4, "fourth"});
    bar->addNotice({5, "fifth"});
    // Stops well inside the fourth notice: 100 frames are about 1.7 s of its 5.6 s.
    frames(100);
    bar->hideNotice();
    bar->clear();
    // Long enough for the cleared notice to have reached its end, so a leftover finish step would
    // have run by now and started the fifth.
    frames(400);
    bar->showNotice();
    EXPECT_EQ(bar->playing(), 0);
    EXPECT_EQ(bar->waiting(), 0u);
    EXPECT_FALSE(bar->IsShow());
    bar->addNotice({6, "sixth"});
    // clear() leaves the bar allowed to show, so no new showNotice() is needed.
    EXPECT_EQ(bar->playing(), 6) << "the next notice plays at once";
    frames(1);
    EXPECT_EQ(text->text(), "sixth");
    EXPECT_FLOAT_EQ(bar->textX(), 360) << "from the right";
    bar->clear();

    // With this setting at "1" a new notice is dropped: it neither plays nor joins the queue.
    host->setLocalString("_pao_ma_deng", "1");
    bar->addNotice({3, "third"});
    EXPECT_EQ(bar->playing(), 0);
    EXPECT_EQ(bar->waiting(), 0u);
}

TEST_F(Language, TheToastObserverIsToldWhatShows) {
    std::vector<std::string> told;
    Prompt::observeToasts([&](const std::string& text) { told.push_back(text); });
    Prompt::autoAlert("Saved");
    // The observer writes to a local list, so it is taken off before the test ends. The second
    // toast goes unreported but is still shown, which is why two flows are counted.
    Prompt::observeToasts(nullptr);
    Prompt::autoAlert("Unheard");
    EXPECT_EQ(told, std::vector<std::string>{"Saved"});
    EXPECT_EQ(Prompt::getInstance().flows().size(), 2u);
    // The toasts live in a shared object, and another test expects to find exactly one there, so
    // both are given time to finish.
    frames(80);  // the toasts rise and go
}

}  // namespace
