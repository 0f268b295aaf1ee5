/*
 * Keeps, for each path, the rules read from folders, the rules set at run time and the calls
 * counted for each caller, and picks the rule that answers a call. Loading takes two passes: the
 * shared blocks of all the roots, then each root's tables and reply files. answer counts a call
 * before it matches rules, while peek matches a given number and counts nothing. The methods that
 * touch the entries lock mutex_ themselves, and it is not recursive, so they must not be called
 * with it held.
 */
#include "ReplyBook.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace standin {

namespace fs = std::filesystem;

constexpr std::string_view kReplyExtension = ".txtpb";
constexpr std::string_view kSharedExtension = ".rules";
constexpr std::string_view kTableExtension = ".csv";

// "/a/b" and "//a/b" both become the key "a/b".
std::string ReplyBook::normalise(std::string_view path) {
    while (path.starts_with('/')) path.remove_prefix(1);
    return std::string(path);
}

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The input stream is tested and not text: inserting an empty file sets the fail bit on text,
    // yet such a file is read correctly as an empty text.
    if (!in) throw ReplyError(file.string() + ": cannot read");
    return text.str();
}

}  // namespace

void ReplyBook::loadFolder(const fs::path& root) { loadFolders({root}); }

void ReplyBook::loadFolders(const std::vector<fs::path>& roots) {
    std::vector<std::vector<fs::path>> files(roots.size());
    std::vector<std::vector<fs::path>> tables(roots.size());
    // Parsing works on a copy without holding the lock, and a throw on the way leaves shared_ as
    // it was.
    SharedBlocks shared = sharedBlocks();
    for (size_t k = 0; k < roots.size(); ++k) {
        if (!fs::is_directory(roots[k])) throw ReplyError(roots[k].string() + ": no such reply folder");
        std::vector<fs::path> sharedFiles;
        for (const auto& entry : fs::recursive_directory_iterator(roots[k])) {
            if (!entry.is_regular_file()) continue;
            if (entry.path().extension() == kReplyExtension) files[k].push_back(entry.path());
            if (entry.path().extension() == kSharedExtension) sharedFiles.push_back(entry.path());
            if (entry.path().extension() == kTableExtension) tables[k].push_back(entry.path());
        }
        std::sort(tables[k].begin(), tables[k].end());
        // Sorted, so that two files naming the same path are tried in a fixed order.
        std::sort(files[k].begin(), files[k].end());
        std::sort(sharedFiles.begin(), sharedFiles.end());
        // A block defined again by a later file replaces the earlier one, so the last root has the
        // last word.
        for (const auto& file : sharedFiles) parseSharedFile(readFile(file), file.string(), shared);
    }
    for (size_t k = 0; k < roots.size(); ++k) {
        // A folder's tables start the accounts' values before its reply files' own starts, which may change them.
        for (const auto& file : tables[k]) {
            auto starts = parseTableFile(readFile(file), file.string(), file.stem().string());
            std::lock_guard lock(mutex_);
            starts_.insert(starts_.end(), starts.begin(), starts.end());
        }
        for (const auto& file : files[k]) {
            RuleFile parsed = parseRuleFile(readFile(file), file.string(), &shared);
            // generic_string writes '/' on every platform, as the call paths do.
            std::string path =
                parsed.path ? *parsed.path : fs::relative(file, roots[k]).replace_extension().generic_string();
            addRules(path, std::move(parsed.rules), parsed.action);
            // Taken only after addRules has returned, because addRules locks the same mutex.
            std::lock_guard lock(mutex_);
            starts_.insert(starts_.end(), parsed.starts.begin(), parsed.starts.end());
        }
    }
    std::lock_guard lock(mutex_);
    shared_ = std::move(shared);
}

SharedBlocks ReplyBook::sharedBlocks() const {
    std::lock_guard lock(mutex_);
    return shared_;
}

void ReplyBook::addRules(std::string path, std::vector<ReplyRule> rules, bool action) {
    std::lock_guard lock(mutex_);
    Entry& entry = entries_[normalise(path)];
    // One file is enough to mark the path; files read later cannot take the mark back.
    entry.action = entry.action || action;
    auto& files = entry.files;
    // The rules go in front as one block: a file with rules 1, 2 followed by a file with rules 3,
    // 4 leaves 3, 4, 1, 2.
    files.insert(files.begin(), std::make_move_iterator(rules.begin()), std::make_move_iterator(rules.end()));
}

void ReplyBook::setRule(std::string_view path, ReplyRule rule) {
    std::lock_guard lock(mutex_);
    Entry& entry = entries_[normalise(path)];
    rule.runtime = true;
    // The counts are copied at this moment and answer subtracts them: a caller who has made 5
    // calls meets the rule's call 1 on the sixth.
    entry.runtime.insert(entry.runtime.begin(), TimedRule{std::move(rule), entry.calls});
}

void ReplyBook::clearRules(std::string_view path) {
    std::lock_guard lock(mutex_);
    if (path.empty()) {
        // The call counts stay, so the file rules go on from where each caller stood.
        for (auto& [name, entry] : entries_) entry.runtime.clear();
        return;
    }
    if (auto found = entries_.find(normalise(path)); found != entries_.end()) found->second.runtime.clear();
}

void ReplyBook::reset() {
    std::lock_guard lock(mutex_);
    for (auto& [name, entry] : entries_) {
        entry.runtime.clear();
        entry.calls.clear();
    }
}

std::string ReplyBook::caller(const FormFields& fields) {
    // The first field with a value wins: a call with both uid=7 and pid=2001 is counted for
    // "uid=7".
    for (const char* name : {"uid", "pid", "passport"}) {
        std::optional<std::string> value = fieldValue(fields, name);
        if (value && !value->empty()) return std::string(name) + "=" + *value;
    }
    return {};
}

ReplyBook::CallCounts ReplyBook::callCounts() const {
    std::lock_guard lock(mutex_);
    CallCounts out;
    // The entries hold callers under paths and the result holds paths under callers, so each count
    // is filed the other way round.
    for (const auto& [name, entry] : entries_)
        for (const auto& [who, calls] : entry.calls)
            if (calls > 0) out[who].emplace(name, calls);
    return out;
}

void ReplyBook::restoreCallCounts(const CallCounts& counts) {
    std::lock_guard lock(mutex_);
    for (auto& [name, entry] : entries_) entry.calls.clear();
    // Counts of a path that has no entry here are left out; no entry is made for them.
    for (const auto& [who, paths] : counts)
        for (const auto& [name, calls] : paths)
            if (auto found = entries_.find(name); found != entries_.end()) found->second.calls[who] = calls;
}

std::optional<ReplyRule> ReplyBook::answer(std::string_view path, const FormFields& fields,
                                           const AccountLookup& account, int64_t nowSeconds) {
    const std::string who = caller(fields);
    std::lock_guard lock(mutex_);
    // An unknown path gets an entry too, so its calls are already counted if a rule is set for it
    // later.
    Entry& entry = entries_[normalise(path)];
    int call = ++entry.calls[who];
    for (const auto& timed : entry.runtime) {
        // A caller who is not in callsBefore had made no call when the rule was set, so nothing is
        // subtracted for them.
        auto before = timed.callsBefore.find(who);
        if (timed.rule.matches(call - (before == timed.callsBefore.end() ? 0 : before->second), fields, account,
                               nowSeconds))
            return timed.rule;
    }
    for (const auto& rule : entry.files) {
        // File rules see the full count, not the one reduced for run-time rules.
        if (rule.matches(call, fields, account, nowSeconds)) return rule;
    }
    return std::nullopt;
}

std::optional<ReplyRule> ReplyBook::peek(std::string_view path, int call, const FormFields& fields) const {
    std::lock_guard lock(mutex_);
    // find and not [], so that asking about an unknown path creates no entry.
    auto found = entries_.find(normalise(path));
    if (found == entries_.end()) return std::nullopt;
    for (const auto& timed : found->second.runtime)
        if (timed.rule.matches(call, fields)) return timed.rule;
    for (const auto& rule : found->second.files)
        if (rule.matches(call, fields)) return rule;
    return std::nullopt;
}

std::vector<std::string> ReplyBook::selectedFields(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    auto found = entries_.find(normalise(path));
    if (found == entries_.end()) return names;
    for (const auto& rule : found->second.files)
        for (std::string& name : rule.selectedFields())
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    return names;
}

bool ReplyBook::actionPath(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(normalise(path));
    return found != entries_.end() && found->second.action;
}

std::vector<StartSpec> ReplyBook::starts() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

int ReplyBook::fileRuleCount() const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& [name, entry] : entries_) count += static_cast<int>(entry.files.size());
    return count;
}

}  // namespace standin
