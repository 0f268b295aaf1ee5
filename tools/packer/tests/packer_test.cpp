/*
 * Runs the packer on small source trees written to a temporary folder and checks the result from
 * the client's side, by loading the packages through the same asset and table services a client
 * uses. The fixture lays down a valid tree, and a test then adds or replaces files before it
 * packs. Bad input is checked by the reported text and by the absence of output. The picture tests
 * skip the packer: they parse one line, draw it, decode the PNG and measure its pixels, since the
 * exact bytes depend on fonts and encoder.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "Packer.h"
#include "Pictures.h"
#include "engine/assets/AssetPackage.h"
#include "engine/figure/FigureData.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CSVService.h"
#include "framework/assets/FilePathHelper.h"

namespace fs = std::filesystem;

namespace {

// Where a PNG holds pixels that are not see-through: its first and last such rows and columns (all -1 for none).
struct DrawnArea {
    int top = -1, bottom = -1, left = -1, right = -1;
};
// Decodes the PNG and scans its alpha. A PNG that cannot be decoded gives the same -1 values as a
// fully see-through one, so a caller who needs to tell them apart must check the bytes first.
DrawnArea drawnArea(const std::string& png) {
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!decoded) return {};
    // RGBA32 fixes the byte order in memory to red, green, blue, alpha on any platform, which is
    // why alpha can be read at byte 3 of a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    DrawnArea area;
    for (int y = 0; rgba && y < rgba->h; ++y) {
        // Rows are stepped by pitch, not by four times the width, because a surface may pad its
        // rows.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            // Rows come in order, so the first hit is the top and the latest one the bottom, while
            // columns need a minimum and maximum. Pixels 5 to 9 in row 3 and 2 to 6 in row 4 give
            // top 3, bottom 4, left 2, right 9.
            if (area.top < 0) area.top = y;
            area.bottom = y;
            if (area.left < 0 || x < area.left) area.left = x;
            area.right = std::max(area.right, x);
        }
    }
    SDL_FreeSurface(rgba);
    return area;
}

std::pair<int, int> drawnRows(const std::string& png) {
    DrawnArea area = drawnArea(png);
    return {area.top, area.bottom};
}

// How many pixels of a PNG are drawn, and how many of those are coloured (not white or grey-white).
struct Ink {
    int drawn = 0, coloured = 0;
};
// Counts only pixels that are at least half opaque, so the faint fringe of smoothed edges does not
// sway the share of colour.
Ink inkOf(const std::string& png) {
    Ink ink;
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!decoded) return ink;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    for (int y = 0; rgba && y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* px = row + x * 4;
            if (px[3] < 128) continue;
            ++ink.drawn;
            // The darkest channel decides: white (255, 255, 255) is plain, a gold such as (255,
            // 213, 74) is coloured. Black and dark grey count as coloured as well, so this tells
            // near-white from everything else, not grey from hue.
            if (std::min({px[0], px[1], px[2]}) < 200) ++ink.coloured;
        }
    }
    SDL_FreeSurface(rgba);
    return ink;
}

// Gives a test its own source tree with a little of several kinds of content, valid as it stands,
// so that a failure after a change to one file comes from that file.
class PackerTest : public ::testing::Test {
  protected:
    // The process id keeps test processes running side by side out of each other's trees. The
    // output lies inside the root, so removing the root clears both.
    fs::path root = fs::temp_directory_path() / ("corvala_pack_" + std::to_string(::getpid()));
    fs::path out = root / "out";

    void SetUp() override {
        // Clears whatever an earlier run or an earlier pass left behind; the bad-input test calls
        // this again for each of its cases and depends on it.
        fs::remove_all(root);
        write("content/tables/cfg/cfg_vip.csv", "id,name,cost\n1,bronze,10\n2,\"silver, shiny\",20\n");
        write("content/tables/cfg/cfg_shop.csv", "id,name\n1,all goods\n");
        // Only the shop table has a review copy of its own; the vip table has none, so the two
        // cover both ways a review table can come about.
        write("content/tables/teentable/cfg/cfg_shop.csv", "id,name\n1,review goods\n");
        write("content/texts.en.csv", "key,text\nMAIL,Mail\nMAIL_CLAIM_ALL,\"Claim, all\"\n");
        write(
            "content/pictures.txt",
            "# icons\nAssets/GameRes/Pictures/Icon/gold.png circle 64x64 #ffd54a..#c88a00 frame #7a4a00 3 glyph 🪙\n"
            "Assets/GameRes/Pictures/Icon/box.png round 40x20 #336699\n");
        write("content/sounds.txt", "Assets/GameRes/Audios/Sound/story/hi.ogg chirp 440 120 0.4\n");
        write("src/Game/Mail/content/reddots.csv", "type,parent\nMAIL,\nMAIL_ITEM,MAIL\n");
        // The text attributes are keys that the English texts above define, and the sprite is a
        // picture from the list above, which later gives this layout a dependency on another
        // package.
        write("src/Game/Mail/ui/MailUIDialog.xml",
              "<Dialog name=\"MailUIDialog\" path=\"Mail/MailUIDialog\">\n"
              "  <Text key=\"Text_title\" text=\"MAIL\"/>\n"
              "  <Image key=\"Img\" sprite=\"Assets/GameRes/Pictures/Icon/gold.png\"/>\n"
              "  <Button key=\"btn\" text=\"MAIL_CLAIM_ALL\"/>\n"
              "</Dialog>\n");
        write("content/assets/GameRes/SpineObjectTemplates@/Low/Spine_lxf0.objecttemplate",
              R"({"name":"lxf0","components":[{"type":"SpineHero","fields":{"skeleton":"lxf0"}}]})");
    }
    void TearDown() override { fs::remove_all(root); }

    // Creates the folders on the way and replaces a file that is already there. The stream is a
    // temporary, so the file is flushed and closed before the next statement can start the packer.
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    pack::PackReport run() { return pack::runPack({root, out}); }
};

TEST_F(PackerTest, PacksContentThatTheClientLoads) {
    auto report = run();
    // The message is built only when the assertion fails, so front() is not called on a good run.
    ASSERT_TRUE(report.ok()) << report.problems.front();
    EXPECT_TRUE(fs::exists(out / "AssetsBundle"));

    // The load manager is reached through a single instance that outlives a test, so the tests
    // that load point the folders at their own output before they initialise it.
    Tavrel::FilePathHelper::setFolders((root / "data").string(), out.string());
    auto& front = Tavrel::AssetsLoadManager::Instance();
    front.Initialize(Tavrel::AssetMode::ASSET_BUNDLE);

    auto vip = Tavrel::CSVService::getInstance().fetchRows("cfg/cfg_vip", "");
    // Data rows count from 0 without the header, so row 1 is the one with id 2. Its quoted name
    // must come back with the comma inside and the quotes gone.
    ASSERT_EQ(vip.getRowCount(), 2);
    EXPECT_EQ(vip.getDataRow(1).getString("name"), "silver, shiny");

    // Under review the tables are read from their review copies: the folder's own, else the table as it is.
    auto reviewVip = Tavrel::CSVService::getInstance().fetchRows("teentable/cfg/cfg_vip", "");
    ASSERT_EQ(reviewVip.getRowCount(), 2);
    EXPECT_EQ(reviewVip.getDataRow(1).getString("name"), "silver, shiny");
    EXPECT_EQ(Tavrel::CSVService::getInstance().fetchRows("teentable/cfg/cfg_shop", "").getDataRow(0).getString("name"),
              "review goods");
    EXPECT_EQ(Tavrel::CSVService::getInstance().fetchRows("cfg/cfg_shop", "").getDataRow(0).getString("name"),
              "all goods");

    // The texts list turns into a language table whose columns are called name and value instead
    // of key and text.
    auto english = Tavrel::CSVService::getInstance().fetchRows("cfg/lang/cfg_lang_en", "");
    ASSERT_EQ(english.getRowCount(), 2);
    EXPECT_EQ(english.getDataRow(1).getString("name"), "MAIL_CLAIM_ALL");
    EXPECT_EQ(english.getDataRow(1).getString("value"), "Claim, all");

    // Asks in a different letter case than the pictures list uses, so finding the picture shows
    // that asset paths are matched regardless of case.
    auto gold = front.LoadSync<engine::PictureAsset>("assets/gameres/pictures/icon/GOLD.png");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->width(), 64);
    auto sound = front.LoadSync<engine::AudioClipAsset>("Assets/GameRes/Audios/Sound/story/hi.ogg");
    ASSERT_TRUE(sound);
    // The path ends in .ogg but the bytes are a WAV, so the format has to come from the content,
    // not from the extension.
    EXPECT_EQ(sound->format(), engine::AudioFormat::Wav);

    auto layout =
        front.LoadSync<engine::TemplateAsset>("Assets/GameRes/UIObjectTemplates/Mail/MailUIDialog.objecttemplate");
    ASSERT_TRUE(layout);
    // Children keep the order of the XML, and the key attribute becomes the name. The text stays
    // the key "MAIL" rather than the English "Mail", leaving the translation to the client.
    ASSERT_EQ(layout->root().children.size(), 3u);
    EXPECT_EQ(layout->root().children[0].name, "Text_title");
    EXPECT_EQ(*layout->root().children[0].components[0].field("text"), "MAIL");

    auto list = front.LoadSync<engine::TextAsset>("Assets/GameRes/Dat/file/FileList.bytes");
    ASSERT_TRUE(list);
    // The whole text is compared, so an extra entry or a missing final newline fails. Layouts are
    // listed by full path, the spine templates below by file name alone.
    EXPECT_EQ(list->text(), "Assets/GameRes/UIObjectTemplates/Mail/MailUIDialog.objecttemplate\n");
    auto spines = front.LoadSync<engine::TextAsset>("Assets/GameRes/Dat/file/SpineFileList.bytes");
    EXPECT_EQ(spines->text(), "Spine_lxf0.objecttemplate\n");
    auto dots = Tavrel::CSVService::getInstance().fetchRows("cfg/cfg_red_dot_tree", "");
    EXPECT_EQ(dots.getRowCount(), 2);

    // The layout names a picture, so its package depends on the pictures package.
    auto manifest = engine::AssetPackage::open(out / "AssetsBundle");
    auto m = manifest.package->load<engine::ManifestAsset>(engine::kManifestAssetName, engine::AssetKind::Manifest);
    // Package names are the lower-cased folder plus ".ab". Comparing the whole list also shows
    // that the layout's package depends on nothing else.
    EXPECT_EQ(m->allDependencies("assets/gameres/uiobjecttemplates/mail.ab"),
              (std::vector<std::string>{"assets/gameres/pictures/icon.ab"}));
}

// Adds one hero line to the valid tree and follows it through to its results: pictures of fixed
// sizes, a parsable figure description, and the templates that join them by the hero's name.
TEST_F(PackerTest, AHeroLineGivesTheFacePortraitAndFigureOfTheHero) {
    write("src/Game/Hero/content/heroes.txt", "# heroes\nhero_7 #c0504d..#6e1f1d frame #202020 3 glyph 🗡️\n");
    auto report = run();
    ASSERT_TRUE(report.ok()) << report.problems.front();
    Tavrel::FilePathHelper::setFolders((root / "data").string(), out.string());
    auto& front = Tavrel::AssetsLoadManager::Instance();
    front.Initialize(Tavrel::AssetMode::ASSET_BUNDLE);

    struct Picture {
        std::string path;
        int width, height;
    };
    for (const auto& p :
         std::vector<Picture>{{"Assets/Textures/UIResources/Common/~pictures/Icon/Face/hero_7.png", 128, 128},
                              {"Assets/Textures/UIResources/Common/~pictures/Hero/hero_7.png", 160, 200},
                              {"Assets/GameRes/Figures/hero_7.png", 160, 200},
                              // the review forms, which a client under review looks for first
                              {"Assets/Textures/UIResources/Common/~pictures/Teen/Icon/Face/hero_7.png", 128, 128},
                              {"Assets/Textures/UIResources/Common/~pictures/Teen/Hero/hero_7.png", 160, 200}}) {
        auto picture = front.LoadSync<engine::PictureAsset>(p.path);
        ASSERT_TRUE(picture) << p.path;
        EXPECT_EQ(picture->width(), p.width) << p.path;
        EXPECT_EQ(picture->height(), p.height) << p.path;
    }
    // A figure's origin is its feet, so its picture's glyph stands on the bottom row; the portrait's is centred.
    auto standing = front.LoadSync<engine::PictureAsset>("Assets/GameRes/Figures/hero_7.png");
    auto portrait =
        front.LoadSync<engine::PictureAsset>("Assets/Textures/UIResources/Common/~pictures/Hero/hero_7.png");
    ASSERT_TRUE(standing && portrait);
    // Rows count from 0, so 199 is the last of the 200 and the glyph leaves no gap under the feet.
    EXPECT_EQ(drawnRows(standing->png()).second, 199);
    EXPECT_LT(drawnRows(standing->png()).first, 60) << "the figure fills its picture's width, not a share of it";
    auto [top, bottom] = drawnRows(portrait->png());
    EXPECT_GT(top, 10);
    // Compares the margin above with the margin below: a glyph on rows 40 to 165 leaves 40 and 34,
    // a difference of 6. The slack of 20 allows for glyphs whose ink is not centred in their own
    // box.
    EXPECT_NEAR(top, 199 - bottom, 20);
    auto figure = front.LoadSync<engine::TextAsset>("Assets/GameRes/Figures/hero_7.json");
    ASSERT_TRUE(figure);
    std::string error;
    auto data = engine::FigureData::parse(figure->text(), error);
    ASSERT_TRUE(data) << error;
    auto spine =
        front.LoadSync<engine::TemplateAsset>("Assets/GameRes/SpineObjectTemplates@/High/Spine_hero_7.objecttemplate");
    ASSERT_TRUE(spine);
    ASSERT_EQ(spine->root().components.size(), 1u);
    EXPECT_EQ(spine->root().components[0].type, "SpineHero");
    // The skeleton name is the link from the template to the figure, so it has to equal the file
    // name of the picture and description in the figure folder.
    EXPECT_EQ(*spine->root().components[0].field("skeleton"), "hero_7");
    auto review =
        front.LoadSync<engine::TemplateAsset>("Assets/GameRes/SpineObjectTemplates@/Teen/Spine_hero_7.objecttemplate");
    ASSERT_TRUE(review);
    EXPECT_EQ(*review->root().components[0].field("skeleton"), "hero_7");
}

// An include names a template by its name, but the packed file is called after the path. The row
// template has differing ones, ItemMailRowUITpl and PanelMailRowUITpl, and must carry its path;
// the icon template has the same in both and must not.
TEST_F(PackerTest, AnIncludeOfATemplateKeptUnderAnotherNameCarriesItsPath) {
    write("src/Game/Mail/ui/ItemMailRowUITpl.xml",
          "<Template name=\"ItemMailRowUITpl\" path=\"Mail/Tpl/PanelMailRowUITpl\"><Text key=\"t\"/></Template>\n");
    write("src/Game/Mail/ui/ItemMailIconUITpl.xml",
          "<Template name=\"ItemMailIconUITpl\" path=\"Mail/ItemMailIconUITpl\"/>\n");
    write("src/Game/Mail/ui/MailListUIDialog.xml",
          "<Dialog name=\"MailListUIDialog\" path=\"Mail/MailListUIDialog\">\n"
          "  <Include layout=\"ItemMailRowUITpl\" key=\"row\"/>\n"
          "  <Include layout=\"ItemMailIconUITpl\" key=\"icon\"/>\n"
          "</Dialog>\n");
    auto report = run();
    ASSERT_TRUE(report.ok()) << report.problems.front();
    Tavrel::FilePathHelper::setFolders((root / "data").string(), out.string());
    auto& front = Tavrel::AssetsLoadManager::Instance();
    front.Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    auto layout =
        front.LoadSync<engine::TemplateAsset>("Assets/GameRes/UIObjectTemplates/Mail/MailListUIDialog.objecttemplate");
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->root().children.size(), 2u);
    const auto& row = layout->root().children[0].components[0];
    // Stops here when the field is absent, because the next line dereferences it.
    ASSERT_TRUE(row.field("path"));
    EXPECT_EQ(*row.field("path"), "Assets/GameRes/UIObjectTemplates/Mail/Tpl/PanelMailRowUITpl.objecttemplate");
    EXPECT_FALSE(layout->root().children[1].components[0].field("path"));
}

// Puts one broken file at a time into the valid tree and expects a refusal that names the place,
// with no output folder created.
TEST_F(PackerTest, BadInputFailsWithFileAndLineAndWritesNothing) {
    struct Case {
        std::string file, text, expected;
    };
    std::vector<Case> cases = {
        {"content/pictures.txt", "Assets/a.png hexagon 4x4 #ffffff\n", "pictures.txt:1: unknown shape"},
        {"content/pictures.txt", "\nAssets/a.png rect 4by4 #ffffff\n", "pictures.txt:2: bad size"},
        {"content/pictures.txt", "Assets/a.png rect 4x4 #fffff\n", "pictures.txt:1: bad fill"},
        {"content/pictures.txt", "../a.png rect 4x4 #ffffff\n", "pictures.txt:1: asset path"},
        {"content/pictures.txt", "Assets/a.png rect 4x4 #ffffff side up glyph A\n", "pictures.txt:1: side is left"},
        {"content/sounds.txt", "Assets/a.wav beep 440 100\n", "sounds.txt:1: unknown wave"},
        {"content/sounds.txt", "Assets/a.wav sine 440 0\n", "sounds.txt:1: length out of range"},
        {"content/tables/cfg/cfg_x.csv", "id,a\n1,\"open\n2,b\n", "cfg_x.csv:2: a quoted cell"},
        {"content/tables/cfg/cfg_x.csv", "id,a\n1,a\n\n1,b\n", "cfg_x.csv:4: key \"1\" already used on line 2"},
        {"content/texts.en.csv", "key,text\nMAIL,Mail\nMAIL,Again\n", "texts.en.csv:3: text key \"MAIL\" is already"},
        {"src/Game/Mail/content/texts.en.csv", "key,text\nMAIL,Post\n", "texts.en.csv:2: text key \"MAIL\" is already"},
        {"content/texts.en.csv", "name,value\nMAIL,Mail\n", "texts.en.csv:1: the first line must be: key,text"},
        {"src/Game/Mail/ui/MailUIDialog.xml", "<Dialog path=\"Mail/M\">\n\n  <Text text=\"NOPE\"/>\n</Dialog>\n",
         "MailUIDialog.xml:3: text key \"NOPE\" has no English text"},
        {"src/Game/Mail/ui/MailUIDialog.xml", "<Dialog>\n<Text>\n</Dialog>\n", "MailUIDialog.xml:3:"},
        {"content/assets/GameRes/Fx/a.objecttemplate", "{\n\"name\": 1\n}", "a.objecttemplate: root: \"name\" must be"},
        {"content/assets/GameRes/Fx/b.png", "not a png", "b.png: not a PNG"},
        {"src/Game/Mail/content/reddots.csv", "type,parent\nMAIL_ITEM,MAILS\n", "reddots.csv:2: parent \"MAILS\""},
        {"content/notes.txt", "hello", "notes.txt: not a content file"},
        {"content/heroes.txt", "Hero-1 #ffffff glyph A\n", "heroes.txt:1: a hero name holds only"},
        {"content/heroes.txt", "hero_1 #ffffff\n", "heroes.txt:1: a hero needs a glyph"},
        {"content/heroes.txt", "hero_1 #ffffff glyph A\nhero_1 #000000 glyph B\n", "is also made by"},
        {"content/fonts.txt", "Assets/F/a.ttf /etc/passwd\n", "fonts.txt:1: fonts come from /usr/share/fonts/"},
        {"content/fonts.txt", "Assets/F/a.ttf /usr/share/fonts/none.ttf\n", "fonts.txt:1: no such font"},
    };
    for (const auto& c : cases) {
        // Rebuilds the tree by hand, since the framework does so only once per test; otherwise the
        // broken file of one case would still be there in the next.
        SetUp();
        write(c.file, c.text);
        auto report = run();
        ASSERT_FALSE(report.ok()) << c.file;
        bool found = false;
        // Looks through all the problems, as one broken file can cause several: with the text list
        // refused, for example, the keys that layouts use may be reported too.
        for (const auto& p : report.problems) found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.expected << "\n got: " << report.problems.front();
        // The output folder was removed with the root at the start of the case, so if it exists
        // now this run made it.
        EXPECT_FALSE(fs::exists(out)) << c.file;
    }
}

}  // namespace

namespace {

// Repeating a key is accepted as long as the text is equal too. The bad-input cases hold the
// counterpart, where a second file gives "MAIL" the text "Post" and is refused.
TEST_F(PackerTest, TwoFeaturesMayBringTheSameText) {
    write("src/Game/Mail/content/texts.en.csv", "key,text\nMAIL,Mail\n");
    auto report = run();
    EXPECT_TRUE(report.ok()) << (report.problems.empty() ? "" : report.problems.front());
}

// Loose files are read back from disk directly, not through the load manager, because they end up
// as plain files under Resources. The second half adds the same relative path from the shared
// content folder and expects exactly one complaint.
TEST_F(PackerTest, LooseResourcesAreCopiedBesideThePackagesOnceEach) {
    write("src/Game/Chat/content/resources/Emoji/EmojiConfig.txt", "{}");
    auto report = run();
    ASSERT_TRUE(report.ok()) << report.problems.front();
    std::ifstream in(out / "Resources/Emoji/EmojiConfig.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{}");

    write("content/resources/Emoji/EmojiConfig.txt", "{\"other\": 1}");
    report = run();
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems.front().find("Resources/Emoji/EmojiConfig.txt is already given by"), std::string::npos);
}

// A banner's art stands at the side it names, as far in from that side as from its top and bottom, and leaves
// the rest of the banner to its texts; without a side it is centred.
TEST(PicturesTest, AGlyphStandsAtTheSideItNames) {
    struct Case {
        const char* side;
        int firstFrom, firstTo, lastFrom, lastTo;  // where the drawn columns of a 300x100 banner begin and end
    };
    // The right-hand ranges mirror the left-hand ones across the 300 columns: 15 to 40 becomes 260
    // to 285, and 40 to 100 becomes 200 to 260. The centred glyph must straddle column 150. The
    // side texts end in a space because they are joined straight onto "glyph A".
    const std::vector<Case> cases{
        {"", 100, 150, 150, 200}, {"side left ", 15, 40, 40, 100}, {"side right ", 200, 260, 260, 285}};
    for (const auto& c : cases) {
        pack::PictureSpec spec;
        std::string error;
        // The fill has alpha 00, so only the glyph is measured; an opaque fill would make the
        // drawn area span the whole banner.
        ASSERT_TRUE(pack::parsePictureLine(std::string("Assets/b.png rect 300x100 #00000000 ") + c.side + "glyph A",
                                           spec, error))
            << error;
        std::string png = pack::drawPicture(spec, error);
        ASSERT_FALSE(png.empty()) << error;
        DrawnArea area = drawnArea(png);
        EXPECT_TRUE(area.left >= c.firstFrom && area.left <= c.firstTo) << c.side << "first column " << area.left;
        EXPECT_TRUE(area.right >= c.lastFrom && area.right <= c.lastTo) << c.side << "last column " << area.right;
    }
}

// Packs the real content of the checkout that the build names, writing to a temporary folder. Each
// problem becomes a failure of its own, so one run lists them all, and the folder is still removed
// afterwards.
TEST(SampleContentTest, TheCheckoutsOwnContentPacks) {
    fs::path out = fs::temp_directory_path() / ("corvala_sample_" + std::to_string(::getpid()));
    auto report = pack::runPack({CORVALA_SOURCE_DIR, out});
    for (const auto& p : report.problems) ADD_FAILURE() << p;
    EXPECT_GT(report.packages, 0);
    fs::remove_all(out);
}

}  // namespace

// An arrow on a see-through picture is drawn as a plain white symbol: the emoji font has pictures only for arrows
// in a grey square, which on a screen reads as an empty box between two numbers. An emoji stays in colour.
TEST(PackerPictures, SymbolsTheEmojiFontLacksAreDrawnPlainAndEmojiInColour) {
    struct Case {
        std::string glyph;
        bool coloured;
    };
    for (const auto& c : std::vector<Case>{{"→", false}, {"↑", false}, {"🪙", true}}) {
        pack::PictureSpec spec;
        std::string error;
        ASSERT_TRUE(pack::parsePictureLine("Assets/a.png round 40x40 #00000000 glyph " + c.glyph, spec, error))
            << error;
        auto png = pack::drawPicture(spec, error);
        ASSERT_FALSE(png.empty()) << error;
        auto ink = inkOf(png);
        // Asks for a minimum of ink first, so the shares below are not judged on a few stray
        // pixels. With 200 drawn pixels, an emoji needs more than 100 coloured ones and an arrow
        // fewer than 20.
        EXPECT_GT(ink.drawn, 20) << c.glyph;
        if (c.coloured)
            EXPECT_GT(ink.coloured, ink.drawn / 2) << c.glyph;
        else
            EXPECT_LT(ink.coloured, ink.drawn / 10) << c.glyph;
    }
}

// A glyph drawn far larger than the font's bitmap, a figure or a face as big as its stage, keeps smooth edges: its
// pixels blend into one another instead of repeating each bitmap pixel as a block, which reads as steps.
TEST(PackerPictures, AGlyphDrawnLargerThanItsBitmapHasNoSteps) {
    pack::PictureSpec spec;
    std::string error;
    ASSERT_TRUE(pack::parsePictureLine("Assets/GameRes/Figures/big.png round 600x600 #00000000 glyph 🐰", spec, error))
        << error;
    auto png = pack::drawPicture(spec, error);
    ASSERT_FALSE(png.empty()) << error;
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(decoded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(rgba, nullptr);
    // Along the glyph's edge, where its cover fades, count the pixels that are the very copy of their right-hand
    // neighbour: a block per bitmap pixel makes most of them so.
    int drawn = 0, copies = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // Stops one column early because each pixel is compared with the one to its right.
        for (int x = 0; x + 1 < rgba->w; ++x) {
            // Leaves out empty and fully opaque pixels: flat areas repeat their neighbour even in
            // a smooth picture and would hide what the edge does.
            if (row[x * 4 + 3] == 0 || row[x * 4 + 3] == 255) continue;
            ++drawn;
            if (std::equal(row + x * 4, row + x * 4 + 4, row + x * 4 + 4)) ++copies;
        }
    }
    SDL_FreeSurface(rgba);
    ASSERT_GT(drawn, 500);
    // Enlarging each bitmap pixel to a block 4 wide would make 3 of 4 pixels equal their
    // right-hand neighbour, well above the half allowed here.
    EXPECT_LT(copies, drawn / 2) << copies << " of " << drawn << " edge pixels repeat their neighbour";
}
