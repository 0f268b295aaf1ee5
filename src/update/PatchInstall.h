#pragma once
// The second step of a patch install: a journal of staged files, moved into place, code parts installed, index
// saved and the version stored last. Commit is idempotent, so a start that finds a journal runs it again.

#include <string>
#include <vector>

#include "update/FileUnzip.h"

namespace Tavrel::PatchInstall {

std::string stagingRoot();
std::string journalPath();
// Throws away any earlier staging and journal; the staging folder exists afterwards.
bool beginStaging();
bool writeJournal(const std::string& version, const std::vector<UnzippedEntry>& entries);
// Moves, installs, records; false when a step failed (the journal then stays for the next start).
bool commit();
// At start-up: finishes a journalled install, or discards a staging folder without a journal.
void resume();

}  // namespace Tavrel::PatchInstall
