#pragma once
// Collects what is wrong with the input, each with its file and line, so one run reports every mistake.

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

class Problems {
  public:
    void add(const std::filesystem::path& file, int line, const std::string& message);
    void add(const std::filesystem::path& file, const std::string& message) { add(file, 0, message); }
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

// The 1-based line of a byte offset in a text.
int lineAt(const std::string& text, std::size_t offset);
std::string readFile(const std::filesystem::path& file, bool& ok);

}  // namespace pack
