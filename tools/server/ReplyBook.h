#pragma once
// The stand-in's answers, by call path: the rules read from reply folders and those set at run time.
// A call is answered by the first rule that matches it: run-time rules first, newest first, then the rules of
// the folders, the folder loaded last first, each file's rules in their order. A call that no rule matches gets
// an empty success. Calls are counted for each player apart (see `caller`), so that one player's calls never
// spend another's first answers. Safe to use from several threads.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ReplyRule.h"

namespace standin {

class ReplyBook {
  public:
    // Reads every *.txtpb under `root`. A file answers the path it names in "#! path", else its own path under
    // the root without the extension. The shared rule files (*.rules) under it are read first: their blocks
    // serve the reply files of this folder and of the folders loaded after it. Throws ReplyError naming file
    // and line.
    void loadFolder(const std::filesystem::path& root);
    // Reads the folders in order, the shared rule files of all of them before any reply file, so that a block a
    // later folder writes anew (a reply set's) serves the reply files of every folder.
    void loadFolders(const std::vector<std::filesystem::path>& roots);
    // The shared blocks read so far, for the rules given at run time.
    SharedBlocks sharedBlocks() const;
    // `action`: the file says that the path changes the account ("#! action").
    void addRules(std::string path, std::vector<ReplyRule> rules, bool action = false);

    // A run-time rule for `path`. Its call numbers count the calls that arrive after it was set.
    void setRule(std::string_view path, ReplyRule rule);
    // Forgets the run-time rules of `path`, or of every path when it is empty.
    void clearRules(std::string_view path);
    // Forgets the run-time rules and the call counts.
    void reset();

    // Whom a call is counted for: the player it names, as its account is chosen ("uid=7"), before that the
    // passport it logs in with ("pid=2001", "passport=..."), and "" for the calls that name no one.
    static std::string caller(const FormFields& fields);
    // How many times each caller has called each path, and putting those counts back (a caller or path not
    // named counts from 0 again), so that later calls are answered as they were after the counted ones.
    using PathCounts = std::map<std::string, int, std::less<>>;
    using CallCounts = std::map<std::string, PathCounts, std::less<>>;
    CallCounts callCounts() const;
    void restoreCallCounts(const CallCounts& counts);

    // Counts one call of `path` for its caller and returns the rule that answers it, if any; rules chosen by
    // call number ("@1") read that caller's count. `account` answers the rules' account selectors.
    std::optional<ReplyRule> answer(std::string_view path, const FormFields& fields, const AccountLookup& account = {},
                                    int64_t nowSeconds = 0);
    int fileRuleCount() const;
    // The form fields that the files' rules of `path` select on, in the order first found: what tells one call
    // of the path from another (a tier, an id).
    std::vector<std::string> selectedFields(std::string_view path) const;
    // Whether `path` changes the player's account (a claim, a buy, a move): a file of it, in any folder, says so
    // ("#! action"). A success that moves nothing answers such a call with nothing done.
    bool actionPath(std::string_view path) const;
    // The rule of the files that would answer the `call`-th call of `path` with these fields, without counting
    // it: how an account's start is read from the login replies.
    // The run-time rules are looked at first, as a call would find them.
    std::optional<ReplyRule> peek(std::string_view path, int call, const FormFields& fields) const;
    // The counters' starts that the files declare ("#! start"), in the order read.
    std::vector<StartSpec> starts() const;

  private:
    struct TimedRule {
        ReplyRule rule;
        PathCounts callsBefore;  // each caller's calls of the path when the rule was set
    };
    struct Entry {
        PathCounts calls;                // by caller
        std::vector<TimedRule> runtime;  // newest first
        std::vector<ReplyRule> files;
        bool action = false;  // the files' rules change the account
    };

    static std::string normalise(std::string_view path);

    mutable std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<StartSpec> starts_;
    SharedBlocks shared_;
};

}  // namespace standin
