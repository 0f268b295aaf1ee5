// Every hero of the sample world shows one face: its face, portrait and figure, on every road a screen takes to
// them (the hero row, its default skin, the figure by awake, the summon reveal's config-id road), are its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Battle/SkillConfig.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/SpineHeroUtil.h"
#include "Game/Hero/tests/QualityColours.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "Game/Skin/tests/SkinTestKit.h"
#include "HeroProtocol.pb.h"
#include "engine/assets/Asset.h"
#include "engine/layout/Theme.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/StringUtil.h"

namespace {

constexpr const char* kFaces = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
constexpr const char* kPortraits = "Assets/Textures/UIResources/Common/~pictures/Hero/";
constexpr const char* kFigures = "Assets/GameRes/Figures/";

bool packed(const std::string& path) {
    if (path.ends_with(".objecttemplate"))
        return bool(
            Tavrel::AssetManager::Instance().LoadSync<engine::TemplateAsset>(path, Tavrel::AssetManager::kNoOwner));
    if (path.ends_with(".png"))
        return bool(
            Tavrel::AssetManager::Instance().LoadSync<engine::PictureAsset>(path, Tavrel::AssetManager::kNoOwner));
    return bool(Tavrel::AssetManager::Instance().LoadSync<engine::TextAsset>(path, Tavrel::AssetManager::kNoOwner));
}

}  // namespace

TEST(HeroLooks, EachSampleHeroHasOneFaceOnEveryRoad) {
    ASSERT_TRUE(playertest::mountSampleContent());
    std::map<std::string, int32_t> owner_of_look;
    for (const auto& [cid, row] : HeroConfig::ConfigMap()) {
        const std::string look = row->spine_name;
        SCOPED_TRACE("hero " + std::to_string(cid) + " " + look);
        EXPECT_EQ(row->avatar_path, look + ".png") << "the hero row names its own face";
        auto [seen, fresh] = owner_of_look.emplace(look, cid);
        EXPECT_TRUE(fresh) << "hero " << seen->second << " already looks like this";

        EXPECT_EQ(Heroes::avatar(cid, 0), row->avatar_path) << "icons, lineup cells and battle avatars";
        EXPECT_EQ(Heroes::avatar(cid, Heroes::defaultSkin(cid)), row->avatar_path);
        EXPECT_EQ(SpineHeroUtil::GetSpineNameByHeroCid(cid), look) << "the hero page's figure";
        EXPECT_EQ(SpineHeroUtil::getSpineNameByAwake(cid, 0), look) << "the summon reveal and compose success";
        for (const auto& [id, skin] : HeroSkinUnlockConfig::ConfigMap()) {
            if (!skin->is_default || skin->hero_cid.empty() || skin->hero_cid.front() != cid) continue;
            EXPECT_EQ(skin->spine_name, look) << "default skin " << id;
            EXPECT_EQ(skin->avatar_icon_small, row->avatar_path) << "default skin " << id;
            EXPECT_EQ(skin->avatar_icon_b, row->avatar_path) << "default skin " << id;
        }
        for (const std::string& asset :
             {kFaces + row->avatar_path, kPortraits + row->avatar_path, kFigures + look + ".png",
              kFigures + look + ".json", "Assets/GameRes/SpineObjectTemplates@/High/Spine_" + look + ".objecttemplate"})
            EXPECT_TRUE(packed(asset)) << asset;
    }
    EXPECT_GE(owner_of_look.size(), 13u);
}

// Each sample hero's skills, and those of its advanced form, are its own: a name that the skill buttons show whole
// (they cut a longer one short) and a description that no other hero's skill shares.
TEST(HeroLooks, EachSampleHerosSkillsHaveNamesAndDescriptionsOfTheirOwn) {
    ASSERT_TRUE(playertest::mountSampleContent());
    std::map<std::string, int32_t> names, infos;  // a text and the hero it was first met on
    auto check = [&](int32_t hero, const std::vector<int32_t>& skill_ids) {
        for (int32_t sid : skill_ids) {
            engine::Ptr<SkillConfig> skill = SkillConfigManager::getInstance().getConfig(sid);
            if (!skill) {
                ADD_FAILURE() << "hero " << hero << " lists skill " << sid << ", which the skill table has no row for";
                continue;
            }
            const std::string name = skill->name(), info = skill->info();
            SCOPED_TRACE(testing::Message() << "hero " << hero << ", skill " << sid << " " << name);
            EXPECT_EQ(Tavrel::StringUtil::LimitLength(name), name);
            EXPECT_FALSE(info.empty());
            for (auto* seen : {&names, &infos}) {
                const auto [first, fresh] = seen->emplace(seen == &names ? name : info, hero);
                EXPECT_TRUE(fresh || first->second == hero) << "also a skill of hero " << first->second;
            }
        }
    };
    for (const auto& [cid, row] : HeroConfig::ConfigMap()) check(cid, row->lst_skill_ids);
    for (const auto& [cid, god] : GodHeroConfigManager::getInstance().GetAllConfig()) check(cid, god->lst_skill_ids);
    EXPECT_GE(names.size(), 60u) << "the heroes' skills were read";
}

namespace {

// The glyph drawn on each skill picture of the hero pictures, by the picture's file name ("skill_10031.png").
std::map<std::string, std::string> skillGlyphs() {
    std::ifstream in(std::filesystem::path(CORVALA_SOURCE_DIR) / "src/Game/Hero/content/pictures.txt");
    static const std::regex line(R"(/Icon/Skill/(skill_\d+\.png) .* glyph (.+)$)");
    std::map<std::string, std::string> glyphs;
    std::smatch m;
    for (std::string text; std::getline(in, text);)
        if (std::regex_search(text, m, line)) glyphs[m[1]] = m[2];
    return glyphs;
}

}  // namespace

// Each sample hero's skill buttons wear pictures of its own: no skill wears another hero's picture, a hero's skills
// wear pictures apart from one another and from every other hero's row of them, and a skill that names what it
// strikes with (an arrow, a dagger, fire, ice, a wave...) wears that on its picture.
TEST(HeroLooks, EachSampleHerosSkillsWearPicturesOfWhatTheyStrikeWith) {
    ASSERT_TRUE(playertest::mountSampleContent());
    const auto glyphs = skillGlyphs();
    const struct {
        const char* words;
        std::set<std::string> shown;
    } lexicon[] = {
        {R"(\barrows?\b)", {"🏹", "🎯"}},
        {R"(\bswords?\b)", {"⚔️"}},
        {R"(\bdaggers?\b)", {"🗡️"}},
        {R"(\baxe\b)", {"🪓"}},
        {R"(\bhammer\b)", {"🔨"}},
        {R"(\bshields?\b)", {"🛡️"}},
        {R"(\bfist\b)", {"👊"}},
        {R"(\borb\b)", {"🔮"}},
        {R"(\bscroll\b)", {"📜"}},
        {R"(\bquill\b)", {"🪶"}},
        {R"(\bmeteor\b|\bcomet\b)", {"☄️"}},
        {R"(\b(fire|flames?|burn(s|ing)?|embers|blazing)\b)", {"🔥", "☄️", "🌋", "🐉"}},
        {R"(\b(dragon|dragon's)\b)", {"🐉", "🐲", "🔥"}},
        {R"(\b(ice|icy|frost|snow|blizzard|winter)\b)", {"❄️", "🧊", "🌨️", "☃️", "☄️"}},
        {R"(\bmoon(light|beam)?\b)", {"🌙"}},
        {R"(\b(waves?|tide|sea|seawater)\b)", {"🌊", "💧", "🌀", "🔱"}},
        {R"(\b(wind|gust)\b)", {"🌬️", "🍃", "💨"}},
    };
    std::map<std::string, std::string> owner_of_picture;  // a picture and the hero whose skill first wore it
    std::map<std::vector<std::string>, std::string> owner_of_row;
    auto check = [&](const std::string& hero, const std::vector<int32_t>& skill_ids) {
        std::vector<std::string> row;
        for (int32_t sid : skill_ids) {
            engine::Ptr<SkillConfig> skill = SkillConfigManager::getInstance().getConfig(sid);
            if (!skill) continue;  // the names test above names a missing row
            SCOPED_TRACE(testing::Message() << hero << ", skill " << sid << " " << skill->name());
            const auto [first, fresh] = owner_of_picture.emplace(skill->icon, hero);
            EXPECT_TRUE(fresh || first->second == hero) << skill->icon << " is a skill picture of " << first->second;
            const auto glyph = glyphs.find(skill->icon);
            if (glyph == glyphs.end()) {
                ADD_FAILURE() << "no picture " << skill->icon;
                continue;
            }
            EXPECT_EQ(std::count(row.begin(), row.end(), glyph->second), 0) << glyph->second << " twice";
            row.push_back(glyph->second);
            std::string text = skill->name() + " " + skill->info();
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::set<std::string> named;  // what the glyph may be, from the words the skill names
            for (const auto& entry : lexicon)
                if (std::regex_search(text, std::regex(entry.words)))
                    named.insert(entry.shown.begin(), entry.shown.end());
            EXPECT_TRUE(named.empty() || named.contains(glyph->second))
                << glyph->second << " for \"" << skill->info() << "\"";
        }
        const auto [first, fresh] = owner_of_row.emplace(row, hero);
        EXPECT_TRUE(fresh) << hero << " wears the skill pictures of " << first->second;
    };
    for (const auto& [cid, row] : HeroConfig::ConfigMap()) check("hero " + std::to_string(cid), row->lst_skill_ids);
    for (const auto& [cid, god] : GodHeroConfigManager::getInstance().GetAllConfig())
        check("hero " + std::to_string(cid), god->lst_skill_ids);
    EXPECT_GE(owner_of_picture.size(), 60u) << "the heroes' skills were read";
}

// A hero shows the skin it wears; one that wears none (a record the server sent without one) shows its default.
TEST(HeroLooks, AHeroShowsTheSkinItWearsOrElseItsDefault) {
    ASSERT_TRUE(playertest::mountSampleContent());
    const auto [worn_id, worn] = skintest::aWornSkin();
    ASSERT_TRUE(worn) << "the sample skins hold one that is not a default";
    const int32_t cid = worn->hero_cid.front();
    const int32_t default_skin = Heroes::defaultSkin(cid);
    ASSERT_NE(default_skin, worn_id);
    ProtoMessage::MsgHeroInfo msg;
    msg.set_hid("7000000001");
    msg.set_cid(cid);
    HeroRef hero = Heroes::record(msg);
    const struct {
        int32_t skin_cid, shown;
        std::string figure;
    } cases[] = {
        {0, default_skin, HeroConfig::Get(cid)->spine_name},
        {worn_id, worn_id, worn->spine_name},
    };
    for (const auto& c : cases) {
        hero->skin_cid = c.skin_cid;
        EXPECT_EQ(Heroes::wornSkin(*hero), c.shown) << c.skin_cid;
        EXPECT_EQ(SpineHeroUtil::GetSpineNameByHero(*hero), c.figure) << c.skin_cid;
    }
    EXPECT_NE(worn->spine_name, HeroConfig::Get(cid)->spine_name) << "the worn skin looks apart from the default";
}

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The quality level a mark stands for, from its key or its picture's name: "..._quality_level_<k>",
// "..._frame_<k>", "img_hero_quality_<k>" or the level's label ("Image_SR_Plus", "img_ur_plus3").
std::optional<int> markLevel(const std::string& name) {
    static const std::regex numbered(R"((?:quality_level|quality_level_frame|hero_frame|hero_quality)_(\d+)$)");
    std::smatch m;
    if (std::regex_search(name, m, numbered)) return std::stoi(m[1]);
    std::string label = name.substr(name.find('_') + 1);
    for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const char* labels[] = {"n",  "r",       "r_plus",   "sr",       "sr_plus",  "ssr",      "ssr_plus",
                                   "ur", "ur_plus", "ur_plus1", "ur_plus2", "ur_plus3", "ur_plus4", "ur_plus5"};
    for (int i = 0; i < 14; ++i)
        if (label == labels[i]) return i + 1;
    return std::nullopt;
}

bool sameRgb(const engine::Color& a, const engine::Color& b) {
    auto near = [](float x, float y) { return std::abs(x - y) < 1.f / 255.f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}

}  // namespace

// A hero of a quality level wears one colour on every screen: every quality-level badge, frame and label a
// screen shows, drawn or laid out, wears the colour of the level's base quality (an R hero is purple in the
// reveal, in her icon's frame, on compose success, the archive, the palace and the awaken screens alike).
TEST(HeroLooks, EveryQualityMarkWearsItsLevelsBaseQualityColour) {
    auto& theme = engine::layout::Theme::shared();
    const fs::path src = fs::path(CORVALA_SOURCE_DIR) / "src";
    static const std::regex markPicture(
        R"(^(Assets/\S*(?:HeroQualityLevel/icon_quality_level_\d+|Icon/Quality/img_hero_(?:frame|quality)_\d+|QualityLevel/img_[a-z_0-9]+)\.png)\s+\S+\s+\S+\s+(#[0-9a-fA-F]+)\S*(?:\s+frame\s+(#[0-9a-fA-F]+))?)");
    std::map<std::string, engine::Color> pictureColour;  // the colour a mark's picture shows
    int marks = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().filename() != "pictures.txt") continue;
        std::istringstream lines(readText(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, markPicture)) continue;
            auto fill = theme.parseColor(m[2].str());
            ASSERT_TRUE(fill) << line;
            // A frame drawn on a clear fill shows its frame's colour; a badge shows its fill's.
            auto shown = fill->a == 0 && m[3].matched ? theme.parseColor(m[3].str()) : fill;
            ASSERT_TRUE(shown) << line;
            pictureColour[m[1]] = *shown;
            auto level = markLevel(fs::path(m[1].str()).stem().string());
            ASSERT_TRUE(level) << line;
            EXPECT_TRUE(sameRgb(*shown, *theme.color(herolooks::baseColourName(*level))))
                << entry.path().lexically_relative(src) << ": " << m[1] << " is level " << *level << ", "
                << herolooks::baseColourName(*level);
            ++marks;
        }
    }
    static const std::regex image(R"(<Image\b[^>]*>)");
    static const std::regex attribute(R"re(\b(key|style|color|sprite)="([^"]*)")re");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".xml" || entry.path().parent_path().filename() != "ui") continue;
        const std::string text = readText(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), image); it != std::sregex_iterator(); ++it) {
            std::map<std::string, std::string> attrs;
            const std::string element = it->str();
            for (auto a = std::sregex_iterator(element.begin(), element.end(), attribute); a != std::sregex_iterator();
                 ++a)
                attrs[(*a)[1]] = (*a)[2];
            if (!attrs.contains("key") || !attrs["key"].starts_with("Image_")) continue;
            auto level = markLevel(attrs["key"]);
            if (!level || *level < 1) continue;  // level 0 is the empty slot
            std::optional<engine::Color> shown;
            if (attrs.contains("sprite")) {
                auto drawn = pictureColour.find(attrs["sprite"]);
                if (drawn == pictureColour.end()) continue;  // not a quality-level picture
                shown = drawn->second;
            } else if (attrs.contains("color")) {
                shown = theme.parseColor(attrs["color"]);
            } else if (attrs.contains("style")) {
                if (const auto* style = theme.style(attrs["style"]))
                    for (const auto& a : style->attributes)
                        if (a.name == "color") shown = theme.parseColor(a.value);
            }
            if (!shown || shown->a == 0) continue;  // a clear stand-in marks nothing
            EXPECT_TRUE(sameRgb(*shown, *theme.color(herolooks::baseColourName(*level))))
                << entry.path().lexically_relative(src) << ": " << attrs["key"] << " is level " << *level << ", "
                << herolooks::baseColourName(*level);
            ++marks;
        }
    }
    EXPECT_GT(marks, 100) << "the marks were found";
}
