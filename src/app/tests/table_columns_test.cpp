// Rows read their columns by position. For every table the game reaches, the columns a row reads are compared
// with the header of the table's sample file: a row reads no column past the header (the tables whose last
// columns nothing reads are listed), and a field read with DataRow::read whose name the header has sits in that
// column.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/assets/CSVService.h"
#include "framework/assets/DataTable.h"
#include "framework/assets/TableColumnCheck.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCheckout = CORVALA_SOURCE_DIR;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sample table files by table path ("cfg/cfg_vip"), from every content folder.
std::map<std::string, fs::path> sampleTables() {
    std::map<std::string, fs::path> out;
    for (const fs::path& top : {kCheckout / "content", kCheckout / "src"}) {
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const fs::path& file = entry.path();
            if (file.extension() != ".csv" || file.string().find("/tests/") != std::string::npos) continue;
            const std::string text = file.generic_string();
            const auto at = text.find("/content/tables/");
            if (at == std::string::npos) continue;
            std::string path = text.substr(at + std::string("/content/tables/").size());
            out.emplace(path.substr(0, path.size() - 4), file);
        }
    }
    return out;
}

// The source of the game, outside tests, as one text per file.
const std::vector<std::string>& sources() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(kCheckout / "src")) {
            const fs::path& file = entry.path();
            if (file.string().find("/tests/") != std::string::npos) continue;
            if (file.extension() == ".h" || file.extension() == ".cpp") out.push_back(readFile(file));
        }
        return out;
    }();
    return texts;
}

std::string bodyFrom(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open, i - open + 1);
    }
    return {};
}

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where `word` stands on its own in text, from `from`; npos when nowhere.
std::size_t findWord(const std::string& text, const std::string& word, std::size_t from = 0) {
    for (auto at = text.find(word, from); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !identifierChar(text[at - 1]);
        const bool after = at + word.size() >= text.size() || !identifierChar(text[at + word.size()]);
        if (before && after) return at;
    }
    return std::string::npos;
}

// The body of the FromRow that follows `at` (its parameter list, then its opening brace).
std::string methodBodyAfter(const std::string& text, std::size_t at) {
    const auto open = text.find('{', at);
    const auto stop = text.find(';', at);
    if (open == std::string::npos || (stop != std::string::npos && stop < text.find(')', at))) return {};
    return bodyFrom(text, open);
}

// The body of the row class's FromRow, defined in its class or out of it.
std::string fromRowBody(const std::string& rowClass) {
    for (const std::string& text : sources()) {
        const auto outside = findWord(text, rowClass + "::FromRow");
        if (outside != std::string::npos) return methodBodyAfter(text, outside);
    }
    for (const std::string& text : sources()) {
        for (const char* kind : {"struct ", "class "}) {
            for (auto at = findWord(text, kind + rowClass); at != std::string::npos;
                 at = findWord(text, kind + rowClass, at + 1)) {
                const auto open = text.find('{', at);
                const auto stop = text.find(';', at);
                if (open == std::string::npos || (stop != std::string::npos && stop < open)) continue;
                const std::string classBody = bodyFrom(text, open);
                const auto method = findWord(classBody, "FromRow");
                if (method != std::string::npos) return methodBodyAfter(classBody, method);
            }
        }
    }
    return {};
}

// (column, field name) of every field read with row.read(first, fields...).
std::vector<std::pair<int, std::string>> namedReads(const std::string& body) {
    std::vector<std::pair<int, std::string>> out;
    const std::regex call("\\b\\w+\\.read\\(\\s*(\\d+)\\s*,([^;]*)\\);");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), call); it != std::sregex_iterator(); ++it) {
        int column = std::stoi((*it)[1]);
        std::stringstream names((*it)[2].str());
        for (std::string name; std::getline(names, name, ',');) {
            name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return std::isspace(c); }), name.end());
            while (!name.empty() && name.front() == '_') name.erase(0, 1);
            out.emplace_back(column++, name);
        }
    }
    return out;
}

std::string shortName(const std::string& mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 ? plain.get() : mangled;
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

TEST(TableColumns, EveryRowReadsTheColumnsOfItsTablesHeader) {
    const auto samples = sampleTables();
    ASSERT_FALSE(Tavrel::tableRowReaders().empty());
    std::string faults, unread;
    std::set<std::string> seen;
    int checked = 0;
    for (const auto& reader : Tavrel::tableRowReaders()) {
        const std::string path = reader.path();
        if (!seen.insert(path).second) continue;
        const auto sample = samples.find(path);
        if (sample == samples.end()) continue;  // a table the sample world does not ship
        Tavrel::DataTable table = Tavrel::CSVService::parse(readFile(sample->second), path);
        const auto& header = table.fields();
        Tavrel::DataRow row(0, path);
        row.setValues(table.getRowCount() > 0 ? table.getDataRow(0).values()
                                              : std::vector<std::string>(header.size(), "0"));
        std::vector<int> read;
        Tavrel::DataRow::recordColumnsInto(&read);
        try {
            reader.readRow(row);
        } catch (const std::exception&) {
            // A strict reader refusing a sample cell has still told which columns it reads.
        }
        Tavrel::DataRow::recordColumnsInto(nullptr);
        ++checked;
        const int columns = read.empty() ? 0 : *std::max_element(read.begin(), read.end()) + 1;
        const std::string where = "\n" + path + " (" + shortName(reader.rowType) + "): ";
        // A row may leave the last columns to the server; reading past the header reads cells that are not there.
        if (columns > static_cast<int>(header.size()))
            faults += where + "reads " + std::to_string(columns) + " columns, the header has " +
                      std::to_string(header.size());
        else if (columns < static_cast<int>(header.size()))
            unread += where + "columns " + std::to_string(columns) + " to " + std::to_string(header.size() - 1) +
                      " are not read";
        for (const auto& [column, name] : namedReads(fromRowBody(shortName(reader.rowType)))) {
            const auto at = std::find(header.begin(), header.end(), name);
            if (at == header.end()) continue;
            const int headerColumn = static_cast<int>(at - header.begin());
            if (headerColumn != column)
                faults += where + "reads " + name + " from column " + std::to_string(column) +
                          ", the header has it at " + std::to_string(headerColumn);
        }
    }
    EXPECT_GT(checked, 40);
    EXPECT_EQ(faults, "");
    if (!unread.empty()) std::cout << "Tables whose last columns no row reads:" << unread << "\n";
}

}  // namespace
