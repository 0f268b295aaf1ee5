// Cuts by width, the gates in front of features, red points, and what a result code shows.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "CommonProtocol.pb.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Common/RedPointUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Common/VoiceClip.h"
#include "engine/util/Utf8.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/ServerShared.h"

namespace {
ProtoMessage::MsgResultCodeOnly codeOnly(uint32_t code) {
    ProtoMessage::MsgResultCodeOnly message;
    message.set_result_code(code);
    return message;
}
}  // namespace

// An ASCII letter is one wide and each UTF-16 unit of the other characters here two, so 72 holds
// 72 letters or 36 Chinese characters. The cut falls after the unit that reaches or crosses the
// limit.
TEST(SignatureCut, WidthsOverUtf16UnitsAndNoHalfCharacter) {
    struct Case {
        std::string text;
        std::string cut;
    };
    const std::string chinese36 = [] {
        std::string s;
        for (int i = 0; i < 36; ++i) s += "中";
        return s;
    }();
    // With 70 letters the emoji's first unit reaches 72 and the cut splits the pair, so the emoji
    // goes. With 69 letters that unit reaches 71, the second one is still taken, and the whole
    // emoji stays at a width of 73.
    std::vector<Case> cases = {
        {std::string(80, 'a'), std::string(72, 'a')},
        {chinese36 + "x", chinese36},
        {std::string(71, 'a') + "中文", std::string(71, 'a') + "中"},  // the unit that crosses is kept
        {std::string(70, 'a') + "😀b", std::string(70, 'a')},           // a cut inside a pair drops the half
        {std::string(69, 'a') + "😀b", std::string(69, 'a') + "😀"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string cut = Utils::GetSubStringByByteLength(c.text, 72);
        EXPECT_EQ(cut, c.cut) << c.text;
        // A lone half of a surrogate pair would not survive the trip to UTF-16 and back, so
        // equality shows that the cut left whole characters.
        EXPECT_EQ(engine::fromUtf16(engine::toUtf16(cut)), cut);
    }
    // "ab" is 2 wide, still under 3, so the next character is taken although it brings the width
    // to 4.
    EXPECT_EQ(Utils::GetSubStringByByteLength("ab中文", 3), "ab中");
    // The first unit already crosses a limit of 1, which would leave half a pair; the rule about
    // the first character wins over the rule about halves.
    EXPECT_EQ(Utils::GetSubStringByByteLength("😀b", 1), "😀") << "a non-empty text keeps its first character";
    EXPECT_EQ(Utils::GetSubStringByByteLength("x", 0), "x");
}

TEST(TextHelpers, VoiceClipsAndTheirNumberedVariants) {
    EXPECT_EQ(Utils::VoiceClipPath("HeroVoice", "hello", 1), "HeroVoice/hello.ogg");
    // Each row breaks one condition and keeps the other two valid, so a dropped check shows up by
    // itself.
    for (const auto& [folder, name, count] :
         {std::tuple{"", "hello", 1}, {"HeroVoice", "", 1}, {"HeroVoice", "hello", 0}})
        EXPECT_EQ(Utils::VoiceClipPath(folder, name, count), "") << folder << "/" << name << " " << count;
    std::set<std::string> heard;
    // With 200 draws from three variants, the chance of missing one is negligible. Comparing whole
    // sets also catches a number out of range, such as hello0 or hello4.
    for (int i = 0; i < 200; ++i) heard.insert(Utils::VoiceClipPath("HeroVoice", "hello", 3));
    EXPECT_EQ(heard, (std::set<std::string>{"HeroVoice/hello1.ogg", "HeroVoice/hello2.ogg", "HeroVoice/hello3.ogg"}));
}

TEST(Prompts, VipLimitKeys) {
    EXPECT_EQ(Utils::vipLimitKey(5), "FAST_FIGHT_BUY_COUNT_MAX");
    EXPECT_EQ(Utils::vipLimitKey(3), "COIN_BUY_TIMES_LIMIT");
    // Numbers without a limit text give an empty key, below the known ones as well as above them.
    EXPECT_EQ(Utils::vipLimitKey(0), "");
    EXPECT_EQ(Utils::vipLimitKey(9), "");
}

TEST(TextHelpers, DurationsRomanNumeralsAndNameLines) {
    // The reader ignores the table name it is given, so these rows answer for every language
    // table.
    LangBase::setTableReader([](const std::string&) {
        return LangBase::Rows{{"TIME_HOUR", "h"}, {"TIME_MINUTE", "m"}, {"TIME_SECOND", "s"}};
    });
    EXPECT_EQ(Utils::formatSecondsToHHNNSS(59, true), "59s");
    // 3907 seconds are 1 hour, 5 minutes and 7 seconds. The leading hour is not padded, the later
    // parts take two digits.
    EXPECT_EQ(Utils::formatSecondsToHHNNSS(3907, true), "1h05m07s");
    // Without units, colons replace the hour and minute texts, but the seconds keep theirs.
    EXPECT_EQ(Utils::formatSecondsToHHNNSS(3907, false), "1:05:07s");
    // The form without seconds pads the hour too and drops the 7 seconds left over.
    EXPECT_EQ(Utils::formatSecondsToHHNN(3907, false), "01:05");
    // With units, a zero hour is left out, while the minutes keep their two digits.
    EXPECT_EQ(Utils::formatSecondsToHHNN(300, true), "05m");
    // 30 seconds hold no whole minute, and with units a zero minute is left out as well, so
    // nothing remains.
    EXPECT_EQ(Utils::formatSecondsToHHNN(30, true), "");
    EXPECT_EQ(Utils::parseRoman(1994), "MCMXCIV");
    // No numeral stands above M, so thousands just repeat it.
    EXPECT_EQ(Utils::parseRoman(4000), "MMMM");
    EXPECT_EQ(Utils::parseRoman(0), "");
    EXPECT_EQ(Utils::GetUserNameText(3, "Ann", ""), "Lv.3 Ann");
    // The third text is added in smaller type within full-width brackets; when it is empty, the
    // brackets go too.
    EXPECT_EQ(Utils::GetUserNameText(3, "Ann", "S1"), "Lv.3 Ann<size=16>（S1）</size>");
    EXPECT_EQ(Utils::GetSubStringByByteLength("abc", 0), "a");
}

TEST(TextHelpers, ADayCountDownWritesTheWholeDaysAndTheRestOfTheDay) {
    LangBase::setTableReader([](const std::string&) { return LangBase::Rows{{"ENDS", "Ends in {0}d {1}"}}; });
    struct Case {
        int32_t seconds;
        Utils::DayRest rest;
        const char* colour;
        const char* shown;
    };
    // The first two rows share one duration and differ in how the rest of the day is written. The
    // colour wraps each two-digit field, leaving the colons and the day number plain. The last row
    // lies more than a day below zero, so a negative day or hour would show if the time were not
    // clamped to 0.
    const Case cases[] = {
        {5 * 86400 + 3 * 3600 + 9, Utils::DayRest::Units, "", "Ends in 5d 03h 00m 09s"},
        {5 * 86400 + 3 * 3600 + 9, Utils::DayRest::Clock, "", "Ends in 5d 03:00:09"},
        {59, Utils::DayRest::Clock, "#00FF00",
         "Ends in 0d <color=#00FF00>00</color>:<color=#00FF00>00</color>:<color=#00FF00>59</color>"},
        {0, Utils::DayRest::Units, "", "Ends in 0d 00h 00m 00s"},
        {-90000, Utils::DayRest::Clock, "", "Ends in 0d 00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::GetDayCountDownText("ENDS", c.seconds, c.rest, c.colour), c.shown) << c.seconds;
}

TEST(TextHelpers, QualityJobAndMoneyNamesAreTheTextsOfTheirMembers) {
    LangBase::setTableReader([](const std::string&) {
        // The rows are keyed by enum member names, which is how a number reaches its text: quality
        // 1 is WHITE, money 21 is ACTIVITY_HOLIDAY_COPY_COIN. The "20" row proves that a number
        // without a member is really looked up; 99 has no row and comes back as its own digits.
        return LangBase::Rows{
            {"WHITE", "White"},      {"PURPLE", "Purple"},     {"PINK", "Pink"},
            {"WU_JIANG", "Warrior"}, {"MOU_SHI", "Wizard"},    {"COIN", "Coins"},
            {"GOLD", "Gold"},        {"OUTLAND_SPAR", "Spar"}, {"ACTIVITY_HOLIDAY_COPY_COIN", "Festival tokens"},
            {"20", "twenty"}};
    });
    EXPECT_EQ(Utils::getStrQuality(1), "White");
    EXPECT_EQ(Utils::getStrQuality(4), "Purple");
    EXPECT_EQ(Utils::getStrQuality(7), "Pink");
    EXPECT_EQ(Utils::getStrJob(1), "Warrior");
    EXPECT_EQ(Utils::getStrJob(3), "Wizard");
    // Money names too; a number without a member is looked up by its digits.
    for (const auto& [type, name] : std::vector<std::pair<int32_t, std::string>>{
             {1, "Coins"}, {2, "Gold"}, {19, "Spar"}, {20, "twenty"}, {21, "Festival tokens"}, {99, "99"}})
        EXPECT_EQ(Utils::GetMoneyTypeLang(type), name) << type;
}

TEST(TextHelpers, PiecesKeepEmptyOnesBetweenSeparators) {
    using Pieces = std::vector<std::string_view>;
    // Two separators in a row enclose an empty piece, so the positions of later pieces stay right.
    EXPECT_EQ(Utils::splitPieces("1||2", '|'), (Pieces{"1", "", "2"}));
    EXPECT_EQ(Utils::splitPieces("7", '|'), (Pieces{"7"}));
    EXPECT_EQ(Utils::splitPieces("a:", ':'), (Pieces{"a", ""}));
    // An empty text gives no pieces at all, not one empty piece.
    EXPECT_TRUE(Utils::splitPieces("", '|').empty());
}

TEST(TextHelpers, SeveralLanguagesStopAtTheFirstBadPiece) {
    using L = LanguageType;
    using Map = std::map<L, std::string>;
    struct Case {
        const char* text;
        bool replace_n;
        Map expected;
    };
    // Pieces are split at "^", and a language met a second time counts as bad, so its first text
    // stays. Most rows put a good piece after the bad one to prove that reading stops there rather
    // than skipping. Line breaks inside a tag are ignored either way; inside the text they go only
    // when replace_n is set.
    const Case cases[] = {
        {"", false, {}},
        {"<CN>zh^<EN>en^<CN>again", false, {{L::CN, "zh"}, {L::EN, "en"}}},
        {"<EN>en^<XX>other", false, {{L::EN, "en"}}},  // an unknown tag is English, met twice
        {"<JP>ja^^<EN>en", false, {{L::JP, "ja"}}},    // an empty piece
        {"<JP>ja^plain^<EN>en", false, {{L::JP, "ja"}}},
        {"<JP>ja^<>x^<EN>en", false, {{L::JP, "ja"}}},  // an empty tag
        {"<JP>ja^a>b<c^<EN>en", false, {{L::JP, "ja"}}},
        {"<FR>fr^ <KOR>ko", false, {{L::FR, "fr"}, {L::KOR, "ko"}}},
        {"<E\nN>one\ntwo", false, {{L::EN, "one\ntwo"}}},
        {"<TC>a\nb^\n<DE>c", true, {{L::TC, "ab"}, {L::DE, "c"}}},
        // A language's text that starts with markup keeps it whole: the tag ends at the first ">".
        {"<EN><color=#ff0000>Hi</color>^<JP><b>ja</b>",
         false,
         {{L::EN, "<color=#ff0000>Hi</color>"}, {L::JP, "<b>ja</b>"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::SplitContents(c.text, c.replace_n), c.expected) << c.text;
    // Tags are matched by exact case, so "jp" falls back to English just as the unlisted TH and VN
    // do.
    for (auto [tag, type] : {std::pair{"KOR", L::KOR},
                             {"SP", L::SP},
                             {"RU", L::RU},
                             {"EN", L::EN},
                             {"TH", L::EN},
                             {"VN", L::EN},
                             {"jp", L::EN}})
        EXPECT_EQ(Utils::GetLanguageType(tag), type) << tag;
}

// The review build shows its own avatars where it has them, the ordinary ones elsewhere.
TEST(Pictures, TheReviewBuildTriesItsOwnAvatarsFirst) {
    uitest::setUp();
    auto owned = std::make_unique<uitest::PictureHost>();
    // The raw pointer is taken before ownership moves to the UI layer, so the test can still read
    // the requests and switch the review flag.
    uitest::PictureHost* host = owned.get();
    Tavrel::setUIHost(std::move(owned));
    const std::string faces = "Assets/Textures/UIResources/Common/~pictures/";
    // An empty face name falls back to a default picture, here 1000_HF1.png for the argument 5.
    EXPECT_TRUE(Utils::loadUserFace("", 5));
    EXPECT_EQ(host->asked, std::vector<std::string>{faces + "Icon/Face/1000_HF1.png"});
    host->review = true;
    // Clearing the list between loads makes each expectation cover the requests of one load, in
    // order.
    host->asked.clear();
    // The picture is found in the Teen folder, so the ordinary one is not asked for.
    EXPECT_TRUE(Utils::loadUserFace("7.png", 5));
    EXPECT_EQ(host->asked, std::vector<std::string>{faces + "Teen/Icon/Face/7.png"});
    host->asked.clear();
    // The first lookup fails and the second succeeds, so the load as a whole still reports
    // success.
    EXPECT_TRUE(Utils::loadUserFace("missing.png", 5));
    EXPECT_EQ(host->asked,
              (std::vector<std::string>{faces + "Teen/Icon/Face/missing.png", faces + "Icon/Face/missing.png"}));
}

// Every screen that shows a money kind's icon takes it from the one path rule.
TEST(Pictures, AMoneyIconIsItsKindInTheMoneyFolder) {
    const std::string money = "Assets/Textures/UIResources/Common/~pictures/Icon/Money/";
    EXPECT_EQ(Utils::GetMoneyIconFullName(2), money + "2.png");
    EXPECT_EQ(Utils::GetMoneyIconFullName(19), money + "19.png");
}

// Item backgrounds by quality, armour with its own set; hero frames by quality level; the quality-level badge.
TEST(Pictures, QualityBackgroundsFramesAndBadges) {
    using ServerShared::ThingType;
    const std::string quality = "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/";
    struct Case {
        ThingType type;
        int quality;
        const char* file;
    };
    // Both armour kinds take the armour set, the other three the item set; the quality becomes the
    // number in the file name.
    for (const auto& c :
         {Case{ThingType::Armor, 3, "img_armor_quality_bg3.png"},
          Case{ThingType::SpecialArmor, 6, "img_armor_quality_bg6.png"},
          Case{ThingType::Goods, 2, "img_item_quality_bg2.png"}, Case{ThingType::Relic, 5, "img_item_quality_bg5.png"},
          Case{ThingType::Dress, 7, "img_item_quality_bg7.png"}})
        EXPECT_EQ(Utils::getQualityBgPath(c.quality, static_cast<int32_t>(c.type)), quality + c.file)
            << static_cast<int>(c.type);

    // The index is the quality level. Levels 1 to 7 have a frame, and the empty names at 0 and 8
    // pin both ends of the range.
    const std::vector<std::string> frames = {"",
                                             "img_heroframe_N.png",
                                             "img_heroframe_r.png",
                                             "img_heroframe_r+.png",
                                             "img_heroframe_sr.png",
                                             "img_heroframe_sr+.png",
                                             "img_heroframe_ssr.png",
                                             "img_heroframe_ssr+.png",
                                             ""};
    for (int level = 0; level < static_cast<int>(frames.size()); ++level)
        EXPECT_EQ(Utils::GetHeroQualityImageName(level), frames[level]) << level;
    // A negative level must be refused before it is used as an index.
    EXPECT_EQ(Utils::GetHeroQualityImageName(-1), "");

    EXPECT_EQ(Utils::GetHeroQualityLevelFramePath(4),
              "Assets/Textures/UIResources/Common/~pictures/HeroQualityLevel/icon_quality_level_4.png");
}

// A widget's red point is its own child "ImageRP", never one further down; a widget without one is left alone.
TEST(RedPoints, OnlyTheDirectChildCountsAndItsOwnFlag) {
    uitest::setUp();
    engine::Node* button = engine::Node::create("Button_mail");
    // Setting the point on a widget that has none must neither crash nor create one, as the next
    // check shows.
    Utils::SetRedPointVisible(button, true);
    EXPECT_FALSE(Utils::RedPointVisible(button));
    engine::Node* deeper = engine::Node::create("ImageRP", engine::Node::create("Panel", button));
    // The deeper node starts hidden, so a search that went below the direct children would light
    // it and be caught further down.
    deeper->setActive(false);
    EXPECT_EQ(Utils::GetRedPoint(button), nullptr);
    engine::Node* dot = engine::Node::create("ImageRP", button);
    dot->setActive(false);
    Utils::SetRedPointVisible(button, true);
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_FALSE(deeper->activeSelf());
    // Hiding the button leaves the dot's own flag set, which tells that flag apart from visibility
    // in the hierarchy.
    button->setActive(false);
    EXPECT_TRUE(Utils::RedPointVisible(button)) << "the point's own flag, whatever its parents show";
    Utils::SetRedPointVisible(button, false);
    EXPECT_FALSE(Utils::RedPointVisible(button));
    // Null widgets are accepted by both calls and read as having no visible point.
    Utils::SetRedPointVisible(nullptr, true);
    EXPECT_FALSE(Utils::RedPointVisible(nullptr));
}

TEST(ResultCodes, SuccessGoesOnAFailureShowsItsTextAndAnUnreadablePushIsDropped) {
    uitest::setUp();
    uitest::addPromptTemplates();
    std::vector<std::string> toasts;
    // The observer holds a reference to the local list, so it has to be removed before the test
    // ends.
    Prompt::observeToasts([&toasts](const std::string& text) { toasts.push_back(text); });
    struct Case {
        std::string push;
        bool success;
        const char* toast;  // null: none
    } cases[] = {
        {Tavrel::NetUtil::parseToHttpStr(codeOnly(1)), true, nullptr},
        {Tavrel::NetUtil::parseToHttpStr(codeOnly(4)), false, "The server ran into an error. Please try again."},
        {"not base64 at all", false, nullptr},
    };
    // The rows cover a success, a failure with a known text, and a push that cannot be decoded,
    // which is refused without a toast.
    for (const Case& c : cases) {
        toasts.clear();
        ProtoMessage::MsgResultCodeOnly read;
        EXPECT_EQ(Utils::readPushOrAlert(c.push, read), c.success) << c.push;
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.push;
    }
    toasts.clear();
    // The list is not cleared between these two calls, so the single toast also proves that the
    // success showed none.
    EXPECT_TRUE(Utils::resultSuccess(1));
    EXPECT_FALSE(Utils::resultSuccess(2));
    EXPECT_EQ(toasts, std::vector<std::string>{"Your login has expired. Please log in again."});
    Prompt::observeToasts({});
}
