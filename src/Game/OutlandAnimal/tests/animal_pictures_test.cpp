// The companions' drawn pictures: a favour item, named for its companion's fur, wears that companion's face.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(CORVALA_SOURCE_DIR) / "src/Game/OutlandAnimal/content";

// The glyph of each picture line, by the picture's file name.
std::map<std::string, std::string> glyphsByFile() {
    std::ifstream in(kContent / "pictures.txt");
    std::map<std::string, std::string> glyphs;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t glyph = line.find(" glyph ");
        if (glyph == std::string::npos) continue;
        const std::string path = line.substr(0, line.find(' '));
        glyphs[fs::path(path).filename().string()] = line.substr(glyph + 7);
    }
    return glyphs;
}

TEST(AnimalPictures, EachFavourItemWearsTheFaceOfTheCompanionItWins) {
    const auto glyphs = glyphsByFile();
    std::ifstream table(kContent / "tables/cfg/outland/cfg_outland_animal_favorability.csv");
    std::string line;
    std::getline(table, line);  // the header
    int rows = 0;
    while (std::getline(table, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        ASSERT_GE(cells.size(), 7u) << line;
        // The favour item of animal n has id n; its picture is the seventh column.
        const std::string& id = cells[0];
        const std::string& icon = cells[6];
        ASSERT_TRUE(glyphs.contains(icon)) << icon << " is not drawn";
        ASSERT_TRUE(glyphs.contains("animal_" + id + ".png")) << "animal " << id << " has no avatar";
        EXPECT_EQ(glyphs.at(icon), glyphs.at("animal_" + id + ".png"))
            << icon << " shows another face than animal " << id;
        ++rows;
    }
    EXPECT_EQ(rows, 5);
}

}  // namespace
