/*
 * Installs a staged patch in steps that can be repeated after a stop. beginStaging() clears the
 * ground, writeJournal() lists the staged files with their kinds, and commit() works through that
 * list until the version is stored and the journal removed. resume() takes the journal as the sign
 * of a complete staging: with one it commits, without one it discards the folder.
 */
#include "update/PatchInstall.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/assets/FilePathHelper.h"
#include "update/FileUtil.h"
#include "update/PatchFilesInfoManager.h"
#include "update/VersionSystem.h"

namespace fs = std::filesystem;

namespace Tavrel::PatchInstall {

namespace {
constexpr char kSep = '\t';

std::string persistent() { return engine::paths::persistent() + "/"; }

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        auto tab = line.find(kSep, start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}
}  // namespace

std::string stagingRoot() { return FilePathHelper::PATCH_ROOT_DIR() + "staging_install/"; }
std::string journalPath() { return FilePathHelper::PATCH_ROOT_DIR() + "install_journal.txt"; }

bool beginStaging() {
    std::error_code ec;
    // The journal must go first. If the folder went first and the run stopped there, resume()
    // would find a journal, and commit() would take the absent files for moved ones and store the
    // version.
    fs::remove(journalPath(), ec);
    fs::remove_all(stagingRoot(), ec);
    return FileUtil::ensureDir(stagingRoot());
}

bool writeJournal(const std::string& version, const std::vector<UnzippedEntry>& entries) {
    std::string text = version + "\n";
    for (auto& e : entries) {
        // Tabs and line feeds divide the journal, so a name holding either is refused before
        // anything is written.
        if (e.name.find_first_of("\t\n") != std::string::npos) return false;
        // The letter steers commit(): D and N files get an extra install step, F files are only
        // moved and indexed. D wins when both flags are set.
        text += (e.isDll           ? "D"
                 : e.isNativePatch ? "N"
                                   : "F") +
                std::string(1, kSep) + e.name + kSep + e.relative + "\n";
    }
    return FileUtil::saveFileString(journalPath(), text);
}

bool commit() {
    auto lines = recordLines(FileUtil::loadUTF8String(journalPath()));
    if (lines.empty()) return false;
    const std::string version = lines[0];
    std::vector<std::vector<std::string>> records;
    for (size_t i = 1; i < lines.size(); ++i) {
        auto parts = splitTabs(lines[i]);
        if (parts.size() != 3 || !isSafeRelativeName(parts[1]) || !isSafeRelativeName(parts[2])) {
            engine::log::error("install journal line {} is damaged", i + 1);
            return false;
        }
        records.push_back(parts);
    }
    std::error_code ec;
    for (auto& r : records) {
        fs::path staged = fs::path(stagingRoot()) / r[2];
        fs::path target = fs::path(persistent()) / r[2];
        if (!fs::exists(staged, ec)) continue;  // moved before an interruption
        fs::create_directories(target.parent_path(), ec);
        // Sets ec anew, so a folder that could not be created shows up here as a failed move.
        fs::rename(staged, target, ec);
        if (ec) {
            engine::log::error("cannot move {} into place: {}", r[2], ec.message());
            return false;
        }
    }
    // Code parts are installed from their final paths, so this has to wait until every move is
    // done.
    for (auto& r : records)
        if (r[0] == "N" && !VersionSystem::UpdateBit64PatchBin(persistent() + r[2], version)) return false;
    // Runs even when the patch has no D records, and before the loop that installs the new ones.
    if (!VersionSystem::ClearDynamicDll()) return false;
    for (auto& r : records)
        if (r[0] == "D" && !VersionSystem::UpdateDynamicDll(persistent() + r[2])) return false;
    auto& index = PatchFilesInfoManager::Instance();
    for (auto& r : records) index.Update(r[1], version);
    if (!index.Save()) return false;
    // Until this succeeds the old version stays stored, and the journal makes the next start
    // repeat the steps.
    if (!VersionSystem::SetLocalLastResVersion(version)) return false;
    // Journal before folder: a stop between the two leaves only a staging folder, which resume()
    // throws away.
    fs::remove(journalPath(), ec);
    fs::remove_all(stagingRoot(), ec);
    return true;
}

void resume() {
    std::error_code ec;
    if (fs::exists(journalPath(), ec)) {
        engine::log::info("finishing an interrupted patch install");
        if (!commit()) engine::log::error("the interrupted patch install could not be finished");
        // Returns after a failed commit too, so the staged files not yet moved are kept for
        // another try.
        return;
    }
    if (fs::exists(stagingRoot(), ec)) fs::remove_all(stagingRoot(), ec);
}

}  // namespace Tavrel::PatchInstall
