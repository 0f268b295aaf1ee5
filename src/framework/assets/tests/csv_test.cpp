/*
 * Pins down the CSV dialect and the cell readers that config tables depend on. The tests go from
 * single lines to whole files, then to reading cells by index, by consecutive typed columns and by
 * field name. Reading by index mostly logs a problem and returns a default, while named numbers
 * and arrays throw CsvConversionError on bad text. LogCatcher collects the messages, so that a
 * lenient result can be told from a clean read.
 */
#include <gtest/gtest.h>

#include "framework/assets/AssetsLog.h"
#include "framework/assets/CSVService.h"
#include "framework/ui/text/LocalisedText.h"

using namespace Tavrel;

namespace {

struct LogCatcher {
    std::vector<std::string> lines;
    LogCatcher() {
        AssetsLog::setSink([this](AssetsLogLevel, const std::string& m) { lines.push_back(m); });
    }
    ~LogCatcher() { AssetsLog::setSink({}); }
    bool saw(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

using Cells = std::vector<std::string>;

// Spaces at a cell's ends go even inside quotes, while tabs are dropped outside quotes and kept
// inside. Quotes may open in mid-cell and protect commas. A doubled quote is no escape: "x""y"
// reads as xy. A trailing comma adds an empty cell, but an empty line has no cells at all.
TEST(CsvTest, LineDialect) {
    struct Case {
        std::string line;
        Cells cells;
    };
    std::vector<Case> cases = {
        {"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}}, {",", {"", ""}},          {"  a  ,  b", {"a", "b"}},
        {"\" a \"", {"a"}},       {"a\tb", {"ab"}},  {"\"\ta\t\"", {"\ta\t"}}, {"ab\"c,d\"e", {"abc,de"}},
        {"\"x\"\"y\"", {"xy"}},   {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVService::parseLine(c.line), c.cells) << c.line;
    // A quoted run and a dropped tab next to a cell's end.
    EXPECT_EQ(CSVService::parseLine("\"a,b\"c\t,d"), (Cells{"a,bc", "d"}));
    EXPECT_EQ(CSVService::parseLine("x\t\"\"\ty"), (Cells{"xy"}));

    LogCatcher log;
    // An unclosed quote runs to the end of the line, so the second comma becomes text and the
    // error is logged.
    EXPECT_EQ(CSVService::parseLine("a,\"b,c"), (Cells{"a", "b,c"}));
    EXPECT_TRUE(log.saw("csv line format error"));
}

TEST(CsvTest, FileSplittingAndRowNumbers) {
    auto lf = CSVService::parse("id,name\n1,a\n\n2,b\n", "cfg/x");
    auto crlf = CSVService::parse("id,name\r\n1,a\r\n\r\n2,b\r\n", "cfg/x");
    EXPECT_EQ(lf.fields(), (Cells{"id", "name"}));
    ASSERT_EQ(lf.getRowCount(), 2);
    // row_idx counts data rows from 1, so index 1 here has row_idx 2.
    EXPECT_EQ(lf.getDataRow(1).row_idx, 2) << "a blank LF line does not count";
    // A blank CR LF line holds a carriage return, so it is a row with no cells.
    ASSERT_EQ(crlf.getRowCount(), 3);
    EXPECT_TRUE(crlf.getDataRow(1).values().empty());
    EXPECT_EQ(crlf.getDataRow(2).getString(1), "b");
    EXPECT_EQ(crlf.getDataRow(2).row_idx, 3);
    EXPECT_EQ(crlf.getDataRow(0).file_name, "cfg/x");

    // The first line is the header even when blank, so "id,name" becomes a data row and the count
    // is 2.
    auto blankHeader = CSVService::parse("  \nid,name\n1,a\n", "t");
    EXPECT_TRUE(blankHeader.fields().empty());
    EXPECT_EQ(blankHeader.getRowCount(), 2);
    EXPECT_EQ(CSVService::parse("", "t").getRowCount(), 0);
    EXPECT_EQ(&crlf.getDataRow(0).fields(), &crlf.getDataRow(2).fields()) << "rows share one header list";
}

TEST(CsvTest, ReadersByIndexAreLenient) {
    auto table = CSVService::parse("k,v\n, abc ,1.5,0x10,99999999999, 12,+12,0,true\n", "cfg/t");
    const DataRow& row = table.getDataRow(0);
    LogCatcher log;
    // In order: empty, letters, a fraction, hexadecimal, and a number too large for 32 bits. Each
    // reads as 0 with a message giving the row from 1 and the column from 0.
    for (int col : {0, 1, 2, 3, 4}) {
        log.lines.clear();
        EXPECT_EQ(row.getInt32(col), 0) << col;
        EXPECT_TRUE(log.saw("cfg/t, row:1, col:" + std::to_string(col) + " parse faild")) << col;
    }
    EXPECT_EQ(row.getInt32(5), 12);
    EXPECT_EQ(row.getInt32(6), 12);
    EXPECT_EQ(row.getInt64(4), 99999999999LL);

    log.lines.clear();
    // Beyond the nine cells only the index is reported; the missing text is not reported as a
    // failed parse as well.
    EXPECT_EQ(row.getInt32(20), 0);
    EXPECT_TRUE(log.saw("DataRow:getString index:20, _values:9"));
    EXPECT_FALSE(log.saw("parse faild"));

    EXPECT_FALSE(row.getBool(7));
    EXPECT_TRUE(row.getBool(8));
    EXPECT_TRUE(row.getBool(0)) << "an empty cell is true";
    EXPECT_TRUE(row.getBool(30)) << "a missing cell is true";
    EXPECT_FLOAT_EQ(row.getFloat32(2), 1.5f);
    EXPECT_THROW(row.getInt8(0), CsvConversionError) << "getInt8 by index is strict";
}

TEST(CsvTest, ReadFillsConsecutiveColumnsByTheFieldsTypes) {
    auto table = CSVService::parse("k\nskip,7,2.5,0.1,0,name,1|2|3,a|b\n", "cfg/t");
    std::int32_t whole = 0;
    float single = 0;
    double twice = 0;
    // Starts as true so that the false expected below proves the cell was read.
    bool flag = true;
    std::string text;
    std::vector<std::int32_t> numbers;
    std::vector<std::string> words;
    // Starts at column 1, past "skip"; the type of each argument picks the reader for the next
    // cell.
    table.getDataRow(0).read(1, whole, single, twice, flag, text, numbers, words);
    EXPECT_EQ(whole, 7);
    EXPECT_FLOAT_EQ(single, 2.5f);
    EXPECT_DOUBLE_EQ(twice, 0.1) << "a double column keeps double precision";
    EXPECT_FALSE(flag);
    EXPECT_EQ(text, "name");
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b"}));
}

TEST(CsvTest, ATextKeyColumnReadsAsItsKeyAndShowsItsTextFromFirstUse) {
    // The reader stays installed after the test; the lambda captures nothing, so it can outlive
    // this scope.
    LangBase::setTableReader([](const std::string& table) -> LangBase::Rows {
        if (table.ends_with("_en")) return {{"ARMOR_1", "Iron Helm"}, {"ARMOR_2", "Oak Shield"}};
        return {};
    });
    auto table = CSVService::parse("k\n1,ARMOR_1,5\n", "cfg/t");
    std::int32_t id = 0, level = 0;
    LocalisedText name;
    table.getDataRow(0).read(0, id, name, level);
    EXPECT_EQ(level, 5) << "the text column takes one cell like any other";
    EXPECT_EQ(name.get(), "Iron Helm");
    name.setKey("ARMOR_2");
    EXPECT_EQ(name.get(), "Oak Shield") << "a new key is looked up again";
}

TEST(CsvTest, ArraysAndNamedReadersAreStrict) {
    auto table = CSVService::parse("id,list,words,f,n\n1,1|2||3|,a;b,\"1,000.5\",x\n", "t");
    const DataRow& row = table.getDataRow(0);
    // Empty parts are skipped: "1|2||3|" gives three numbers, not five.
    EXPECT_EQ(row.getInt32Array(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(row.getStringArray(2, ";"), (Cells{"a", "b"}));
    // The default separator is "|", so text with only a semicolon stays in one piece.
    EXPECT_EQ(row.getStringArray(2), (Cells{"a;b"}));
    EXPECT_TRUE(row.getInt32Array(9).empty());
    EXPECT_THROW(row.getInt32Array(2, ";"), CsvConversionError);
    // The quotes keep "1,000.5" in one cell, and the comma is then accepted as a thousands
    // separator.
    EXPECT_FLOAT_EQ(row.getFloat32("f"), 1000.5f);
    EXPECT_THROW(row.getInt32("n"), CsvConversionError);
    EXPECT_EQ(row.getInt32("id"), 1);

    LogCatcher log;
    EXPECT_EQ(row.getString("nope", "d"), "d");
    EXPECT_TRUE(log.saw("can not find filed: nope"));
    // Unlike getBool by index, where a missing cell is true.
    EXPECT_FALSE(row.getBool("nope")) << "a missing field is false";

    auto shortRow = CSVService::parse("a,b,c\n1\n", "t");
    log.lines.clear();
    // The header knows "c" but the row stops after one cell; the default is returned and the log
    // names the index instead of the field.
    EXPECT_EQ(shortRow.getDataRow(0).getString("c", "dflt"), "dflt");
    EXPECT_TRUE(log.saw("DataRow:getString index:2, _values:1"));
}

TEST(CsvTest, GarbageNeverCrashesTheReader) {
    std::string noise;
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const char pool[] = "a1,\"\t \r\n|;-+.e\x80\xff";
        // Uses the higher bits because the low bits of such a generator repeat quickly; the minus
        // one leaves out the string's closing zero byte.
        noise.push_back(pool[(seed >> 16) % (sizeof(pool) - 1)]);
    }
    LogCatcher quiet;
    DataTable table = CSVService::parse(noise, "noise");
    for (const DataRow& row : table.rows()) {
        for (int col = 0; col < 4; ++col) {
            row.getInt32(col);
            row.getFloat32(col);
            row.getBool(col);
            row.getStringArray(col);
            // Only the array reader is strict here. Any other exception, or one from the readers
            // above, fails the test.
            try {
                row.getInt32Array(col);
            } catch (const CsvConversionError&) {
            }
        }
    }
    SUCCEED();
}

}  // namespace
