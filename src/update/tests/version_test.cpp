/*
 * Checks the small helpers of the update code, namely version comparison, the rule for entry names
 * and digests, and then the loading tips. The helper tests need no fixture, server or files. The
 * tips test builds a node of its own and moves time by hand, so nothing in it depends on the real
 * clock.
 */
#include <gtest/gtest.h>

#include "update/FileUtil.h"
#include "update/Version.h"

using Tavrel::Version;

TEST(Version, ComparesPartsAsNumbersAndKeepsItsText) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    for (auto c : std::initializer_list<Case>{{"1.16.0.0", "1.16", 0},
                                              {"1.19.0", "1.16.0.0", 1},
                                              {"1.9.0", "1.16.0", -1},
                                              {"2", "2.0.0.0", 0},
                                              {"1.2.3.4.5", "1.2.3.4", 0},
                                              {"", "0.0.0.0", 0}}) {
        Version a(c.a), b(c.b);
        EXPECT_EQ(a.compare(b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(a.isNewerThan(b), c.order > 0);
        EXPECT_EQ(a.isOlderThan(b), c.order < 0);
        EXPECT_EQ(a.ver_str(), c.a);
    }
    EXPECT_TRUE(Version("0.0.0.0").isEmpty());
    EXPECT_EQ(Version("1.2.3.4.5").v4(), 4);
}

TEST(SafeNames, OnlyNamesThatStayInsideTheirFolder) {
    for (auto name : {"ui/a.ab", "a", "Code/Logic.DLL", "dir/"}) EXPECT_TRUE(Tavrel::isSafeRelativeName(name)) << name;
    // Besides paths that climb out or start at the root, empty parts, a single dot and backslashes
    // are refused.
    for (auto name : {"../x", "/etc/passwd", "a/../../b", "a//b", "./a", "a\\b", "", ".."})
        EXPECT_FALSE(Tavrel::isSafeRelativeName(name)) << name;
}

TEST(Digest, UpperCaseMd5AndCaseFreeComparison) {
    EXPECT_EQ(Tavrel::Encryption::md5(std::vector<uint8_t>{}), "D495655882F9D46F63A4F23FEACB0C09");
    // Servers may send lower case digests while md5() gives upper case, so the comparison must
    // ignore case.
    EXPECT_TRUE(Tavrel::Encryption::sameDigest("d41d8cd98f00b204e9800998ecf8427e", "D495655882F9D46F63A4F23FEACB0C09"));
}

#include <memory>

#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/text/Lang.h"
#include "update/LoadingShuffling.h"

TEST(LoadingTips, TheGamesTipsTurnInARingEachFadingInAndOut) {
    // The texts must be loaded before begin(), or the list could not show real sentences in place
    // of their keys.
    shotkit::useEnglishTexts();
    engine::Node* node = engine::Node::create("txt_tips");
    auto* text = node->addComponent<engine::Text>();
    auto* tips = node->addComponent<Tavrel::LoadingShuffling>();
    tips->begin();
    ASSERT_EQ(tips->list().size(), 7u);
    EXPECT_EQ(tips->list()[0], Lang::get("LOADINGSHUFFING_TIP_1"));
    EXPECT_NE(tips->list()[0], "LOADINGSHUFFING_TIP_1") << "the tips are texts of the table";
    EXPECT_EQ(text->text(), tips->list()[0]);
    tips->step(1);
    EXPECT_FLOAT_EQ(text->color().a, 0.5f) << "the first tip fades out at once";
    tips->step(1);
    // tip_num counts from 1 and the list from 0, so tip 2 is entry 1.
    EXPECT_EQ(tips->tip_num, 2);
    EXPECT_EQ(text->text(), tips->list()[1]);
    tips->step(1);
    EXPECT_FLOAT_EQ(text->color().a, 0.5f) << "the next fades in";
    // A tip takes four steps and the text changes at steps 2, 6, 10 and so on. Three steps are
    // done and 23 follow, which makes 26, the seventh change, back to tip 1.
    for (int i = 0; i < 2 * 2 * 6 - 1; ++i) tips->step(1);
    EXPECT_EQ(tips->tip_num, 1) << "after the seventh the ring starts again";
    EXPECT_EQ(text->text(), tips->list()[0]);
    node->destroyImmediate();
}
