/*
 * Tests the asset layer from end to end: packages, loose folders, path rules and the codec. The
 * package tests share a fixture that writes a small real package to a temporary folder, and then
 * open it whole, damaged or in the background. The codec tests need no files; they decode texts
 * and bytes held in memory and compare templates by their encoded form.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCodec.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BackgroundReads.h"
#include "engine/assets/LooseFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds just the start of a PNG: signature, the IHDR length of 13, width and height, and five
// zero bytes for the rest of that chunk's data. There are no pixels and no chunk checksum, so it
// serves only where the header alone is read. Sizes are big-endian: a width of 32 becomes 00 00 00
// 20.
std::string fakePng(int w, int h) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit length of 4 is needed because the literal starts with a zero byte, which would
    // otherwise end the string at once.
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (int v : {w, h})
        for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<char>((v >> shift) & 0xff));
    png += std::string(5, '\0');
    return png;
}

class PackageTest : public ::testing::Test {
  public:
    // Also called by hand in the damage test to get a fresh file, so it must work when the folder
    // and the package already exist.
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("corvala_pkg_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = dir / "assets/gameres/dat/cfg.ab";
        PackageWriter w;
        std::string err;
        TemplateNode root{"Root", true, {{"Image", {{"sprite", "Assets/A.png"}}}}, {{"Child", false, {}, {}}}};
        ASSERT_TRUE(w.add("Assets/GameRes/Dat/cfg/cfg_vip.csv", AssetKind::Text, "id,name\n1,a\n", err));
        ASSERT_TRUE(w.add("Assets/Pic/Icon.png", AssetKind::Picture, fakePng(32, 16), err));
        ASSERT_TRUE(w.add("Assets/T/Box.objecttemplate", AssetKind::Template, encodeTemplate(root), err));
        ASSERT_TRUE(w.add("Assets/L/names.list", AssetKind::List, encodeList({"b", "a"}), err));
        ASSERT_TRUE(w.add("Assets/S/ding.wav", AssetKind::Audio, "RIFF....WAVE", err));
        // The refused name must leave the writer as it was; a later test counts exactly five
        // assets.
        EXPECT_FALSE(w.add("assets/pic/ICON.png", AssetKind::Picture, "", err)) << "names differing in case only";
        ASSERT_TRUE(w.write(file, "assets/gameres/dat/cfg.ab", err)) << err;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Changes one byte of the package in place. XOR with a value other than zero always gives a
    // different byte, so the damage is real whatever was stored there.
    void corrupt(std::uint64_t at) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(static_cast<std::streamoff>(at));
        char c = 0;
        f.read(&c, 1);
        // The read moved the position on by one, and a file stream needs a seek between reading
        // and writing.
        f.seekp(static_cast<std::streamoff>(at));
        c = static_cast<char>(c ^ 0x5a);
        f.write(&c, 1);
    }

    fs::path dir, file;
};

TEST_F(PackageTest, LoadsNamedAssetsTypedOrNotWhateverTheCase) {
    auto opened = AssetPackage::open(file);
    ASSERT_TRUE(opened.package) << opened.error;
    auto& pkg = *opened.package;
    EXPECT_EQ(pkg.assetNames().size(), 5u);

    auto text = pkg.load<TextAsset>("assets/gamerES/dat/CFG/cfg_vip.csv", AssetKind::Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "id,name\n1,a\n");
    // Compares pointers, not contents: the second load, spelled in another case, must return the
    // very same object.
    EXPECT_EQ(pkg.load("Assets/GameRes/Dat/cfg/cfg_vip.csv"), text) << "one object per name";
    EXPECT_FALSE(pkg.load("Assets/GameRes/Dat/cfg/cfg_vip.csv", AssetKind::Picture)) << "wrong kind";
    EXPECT_FALSE(pkg.load("Assets/missing.csv"));

    auto pic = pkg.load<PictureAsset>("Assets/Pic/Icon.png", AssetKind::Picture);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), 32);
    EXPECT_EQ(pic->height(), 16);

    auto tpl = pkg.load<TemplateAsset>("Assets/T/Box.objecttemplate", AssetKind::Template);
    ASSERT_TRUE(tpl);
    EXPECT_EQ(tpl->root().name, "Root");
    ASSERT_EQ(tpl->root().components.size(), 1u);
    EXPECT_EQ(*tpl->root().components[0].field("sprite"), "Assets/A.png");
    ASSERT_EQ(tpl->root().children.size(), 1u);
    EXPECT_FALSE(tpl->root().children[0].active);

    auto list = pkg.load<ListAsset>("Assets/L/names.list", AssetKind::List);
    ASSERT_TRUE(list);
    // The items were written as b, a, so this also shows that a list is not sorted.
    EXPECT_EQ(list->items(), (std::vector<std::string>{"b", "a"}));

    // The test still holds text here, so what it sees afterwards is the destroyed object itself
    // and not a dangling pointer.
    pkg.close();
    EXPECT_TRUE(text->destroyed()) << "closing destroys what was loaded";
    EXPECT_TRUE(text->text().empty());
    EXPECT_FALSE(pkg.load("Assets/Pic/Icon.png"));
}

TEST_F(PackageTest, BackgroundOpenAndReadWithForcedFinish) {
    auto request = AssetPackage::openAsync(file);
    // Asks for the result at once, without polling, so finish() has to wait for the work if it is
    // still running.
    auto opened = request->finish();
    EXPECT_TRUE(request->isDone());
    ASSERT_TRUE(opened.package) << opened.error;

    auto read = opened.package->loadAsync("ASSETS/S/DING.WAV", AssetKind::Audio);
    auto clip = std::dynamic_pointer_cast<AudioClipAsset>(read->asset());
    ASSERT_TRUE(clip);
    EXPECT_TRUE(read->isDone());
    EXPECT_EQ(clip->format(), AudioFormat::Wav);
    // A background read and a direct load must end in one shared object for the name.
    EXPECT_EQ(opened.package->load("Assets/S/ding.wav"), clip);

    auto missing = opened.package->loadAsync("Assets/none");
    // A name that is not in the package has nothing to read, so its request is done from the
    // start.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());

    auto late = opened.package->loadAsync("Assets/L/names.list");
    // Closes the package while the read may still be under way; whichever ends first, the request
    // must not hand out an asset.
    opened.package->close();
    EXPECT_FALSE(late->asset()) << "a read that ends after closing yields none";
}

// A driver in stepped time sets finishWhenAsked: a request asked early waits for its thread instead of saying no,
// so what a frame finds loaded does not depend on how quick the thread was.
TEST_F(PackageTest, ARequestAskedEarlyWaitsForItsThreadWhenSetTo) {
    auto opened = AssetPackage::open(file);
    ASSERT_TRUE(opened.package) << opened.error;
    // This setting is shared by the whole process, so it is put back at the end, or the tests that
    // follow would run with it.
    assets::setFinishWhenAsked(true);
    // One round could pass by luck with a quick thread; fifty make a wrong early answer likely to
    // show.
    for (int round = 0; round < 50; ++round) {
        auto open = AssetPackage::openAsync(file);
        auto read = opened.package->loadAsync("Assets/L/names.list");
        EXPECT_TRUE(open->isDone()) << "round " << round;
        EXPECT_TRUE(read->isDone()) << "round " << round;
        EXPECT_TRUE(open->finish().package);
        EXPECT_TRUE(read->asset());
        // Closing and opening again drops the loaded list, so that the next round has to read it
        // anew.
        opened.package->close();
        opened = AssetPackage::open(file);
    }
    assets::setFinishWhenAsked(false);
}

TEST_F(PackageTest, DamagedPackagesAreRefusedWithAnError) {
    struct Case {
        const char* what;
        std::function<void(PackageTest&)> damage;
        // Tells where the damage must be noticed: false when opening fails, true when the package
        // opens and only the load of the asset fails.
        bool opens;
    };
    const std::uint64_t body = kPackageBodyOffset;
    // Offsets count from the body. Byte 20 + 3 follows the first entry's kind and name length, so
    // it is the first letter of a name. Byte 8 + 3 is the top byte of the entry count, which turns
    // 5 into 0x5a000005, far above the limit of 1 << 20. Cutting at 30 leaves the header and ten
    // bytes of index. The last byte of the file belongs to the asset added last.
    std::vector<Case> cases = {
        {"bad magic", [&](PackageTest& t) { t.corrupt(body); }, false},
        {"index checksum", [&](PackageTest& t) { t.corrupt(body + kPackageHeaderSize + 3); }, false},
        {"huge entry count", [&](PackageTest& t) { t.corrupt(body + 8 + 3); }, false},
        {"truncated", [&](PackageTest& t) { fs::resize_file(t.file, body + 30); }, false},
        {"shorter than the preamble", [&](PackageTest& t) { fs::resize_file(t.file, 100); }, false},
        {"asset bytes", [&](PackageTest& t) { t.corrupt(fs::file_size(t.file) - 1); }, true},
    };
    for (auto& c : cases) {
        // Writes the package again, since the case before left it damaged or cut short.
        SetUp();
        c.damage(*this);
        auto opened = AssetPackage::open(file);
        EXPECT_EQ(bool(opened.package), c.opens) << c.what;
        if (!c.opens) EXPECT_FALSE(opened.error.empty()) << c.what;
        if (c.opens) {
            // ding.wav was added last, so the changed final byte is its own and its checksum no
            // longer fits.
            EXPECT_FALSE(opened.package->load("Assets/S/ding.wav")) << c.what;
            EXPECT_NE(opened.package->lastError().find("damaged"), std::string::npos);
        }
    }
    EXPECT_FALSE(AssetPackage::open(dir / "nothing.ab").package);
    // The last case changed only asset bytes, which does not stop an open, so the refusal here
    // comes from the offset alone.
    EXPECT_FALSE(AssetPackage::open(file, 0).package) << "the body starts at 772, not at 0";
}

// Flips each byte of the body in turn and tries to open the package and load all it names. Nothing
// is asserted about the results, since either outcome is allowed; the test passes when the process
// survives.
TEST_F(PackageTest, NoSingleDamagedByteCrashesOpenOrLoad) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t at = kPackageBodyOffset; at < original.size(); ++at) {
        std::string damaged = original;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xff);
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the open below.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        auto opened = AssetPackage::open(file);
        if (!opened.package) continue;
        for (const auto& name : opened.package->assetNames()) opened.package->load(name);
    }
}

TEST(AssetPathTest, ContainedRelativePaths) {
    EXPECT_TRUE(isContainedRelativePath("Assets/a/b.png"));
    // Two dots inside a name are not a step to the parent folder; only a whole segment of them is.
    EXPECT_TRUE(isContainedRelativePath("Assets/a..b/c"));
    EXPECT_FALSE(isContainedRelativePath("/etc/passwd"));
    EXPECT_FALSE(isContainedRelativePath("Assets/../../x"));
    // Backslashes count as separators too, so the same climb is refused in either spelling.
    EXPECT_FALSE(isContainedRelativePath("Assets\\..\\x"));
    EXPECT_FALSE(isContainedRelativePath(""));
    EXPECT_EQ(foldCase("Assets\\GameRes/X.PNG"), "assets/gameres/x.png");
}

TEST(LooseFolderTest, FindsFilesWhateverTheCaseAndStaysInside) {
    fs::path root = fs::temp_directory_path() / ("corvala_loose_" + std::to_string(::getpid()));
    fs::create_directories(root / "Assets/GameRes/Dat");
    std::ofstream(root / "Assets/GameRes/Dat/Hello.csv") << "a,b\n";
    // The file outside really exists, so the refusal below cannot be put down to a missing file.
    std::ofstream(root.parent_path() / "outside.csv") << "secret";
    LooseFolder folder(root);
    auto text = std::dynamic_pointer_cast<TextAsset>(folder.load("assets/gameres/dat/hello.CSV"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "a,b\n");
    // The asset is already loaded as text, so this takes the path that checks the kind of the
    // loaded object.
    EXPECT_FALSE(folder.load("Assets/GameRes/Dat/Hello.csv", AssetKind::Picture));
    EXPECT_FALSE(folder.load("../outside.csv"));
    // Spelled in another case than the load above, to show that unload finds the asset by its
    // folded name.
    folder.unload("Assets/GameRes/Dat/Hello.csv");
    EXPECT_TRUE(text->destroyed());
    fs::remove_all(root);
    fs::remove(root.parent_path() / "outside.csv");
}

TEST(AssetCodecTest, BadStructuredDataGivesErrorsWithLines) {
    TemplateNode node;
    std::string error;
    EXPECT_FALSE(parseTemplate("{\n\"name\": \"a\",\n\"children\": [ }", node, error));
    // The list is closed by the wrong bracket on the third line, and the error must point there.
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_FALSE(parseTemplate(R"({"name":"a","colour":1})", node, error));
    EXPECT_NE(error.find("colour"), std::string::npos);
    EXPECT_FALSE(decodeAsset(AssetKind::Picture, "x", "not png").asset);
    EXPECT_FALSE(decodeAsset(AssetKind::Audio, "x", "MP3?").asset);
    EXPECT_FALSE(decodeAsset(AssetKind::Manifest, "x", "[1]").asset);
    auto manifest = std::dynamic_pointer_cast<ManifestAsset>(
        decodeAsset(AssetKind::Manifest, "m", encodeManifest({{"a.ab", {"c.ab", "b.ab"}}})).asset);
    ASSERT_TRUE(manifest);
    // The dependencies come back in the order the manifest gives, c before b, not sorted.
    EXPECT_EQ(manifest->allDependencies("a.ab"), (std::vector<std::string>{"c.ab", "b.ab"}));
    EXPECT_TRUE(manifest->allDependencies("z.ab").empty());
}

}  // namespace

// A template reads back as it was written, whatever its texts hold, and a hand-written one reads as the general
// JSON road reads it: escapes, spaces, plain values of other kinds, members a component does not use.
TEST(AssetCodecTest, TemplatesReadBackAsWrittenAndAsTheGeneralRoadReadsThem) {
    TemplateNode root{"Root", true, {{"Image", {{"sprite", "a/b.png"}, {"color", "#FFFFFF"}}}}, {}};
    // Mixes what an encoder must escape or pass through whole: accents, quotes, a backslash, line
    // breaks, a control character and a character beyond 16 bits.
    TemplateNode child{"Caf\u00e9 \"\u4e2d\" back\\slash\nline\ttab\x01 \U0001F600",
                       false,
                       {{"Text", {{"text", "</tag> & \u00a0"}, {"empty", ""}}}, {"Button", {}}},
                       {}};
    child.children.push_back({"Leaf", true, {}, {}});
    root.children.push_back(child);
    root.children.push_back({"", true, {}, {}});
    const std::string written = encodeTemplate(root);
    TemplateNode read;
    std::string error;
    ASSERT_TRUE(parseTemplate(written, read, error)) << error;
    // Encoding the tree that was read must give the same text again, so any field lost or changed
    // on the way shows up.
    EXPECT_EQ(encodeTemplate(read), written);
    auto asset = std::dynamic_pointer_cast<TemplateAsset>(decodeAsset(AssetKind::Template, "t", written).asset);
    ASSERT_TRUE(asset);
    EXPECT_EQ(encodeTemplate(asset->root()), written);

    struct Case {
        const char* text;
        TemplateNode expected;
    };
    // In the first case the pair d83d, de00 joins into the single character U+1F600. Next,
    // numbers, true and null are kept as their text, such as "1.5". Then a component member that
    // is not used is skipped, and of a repeated name the last one wins. A template without a name
    // or active flag gets an empty name and is active.
    const Case cases[] = {
        {" {\n \"name\" : \"\\u00e9\\ud83d\\ude00\\/\" , \"active\":false,\"children\":[ ] } \n",
         {"\u00e9\U0001F600/", false, {}, {}}},
        {R"({"components":[{"type":"T","fields":{"size":1.5,"on":true,"n":null,"k":"v"}}]})",
         {"", true, {{"T", {{"size", "1.5"}, {"on", "true"}, {"n", "null"}, {"k", "v"}}}}, {}}},
        {R"({"components":[{"note":[1,{"x":2}],"type":"T"}]})", {"", true, {{"T", {}}}, {}}},
        {R"({"name":"a","name":"b"})", {"b", true, {}, {}}},
    };
    for (const Case& c : cases) {
        TemplateNode node;
        ASSERT_TRUE(parseTemplate(c.text, node, error)) << c.text << ": " << error;
        EXPECT_EQ(encodeTemplate(node), encodeTemplate(c.expected)) << c.text;
    }
    // In order: a byte that is not valid UTF-8, half of a surrogate pair, text after the end, a
    // name that is a number, a component without a type, an empty text and a string that is never
    // closed.
    for (const char* bad : {"{\"name\":\"a\x80\"}", R"({"name":"\ud800"})", R"({"name":"a"} x)", R"({"name":1})",
                            R"({"components":[{"fields":{}}]})", "", R"({"name":"a)"}) {
        TemplateNode node;
        EXPECT_FALSE(parseTemplate(bad, node, error)) << bad;
    }
}
