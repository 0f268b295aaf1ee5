#pragma once
// Whole-file reading and writing for every file the update flow keeps, and the digest by which downloads are
// verified. Writes never leave a cut file behind: the bytes go to a temporary file beside the target, which is
// flushed and then renamed over it, so a reader (or the next start after a kill) sees the old file or the new
// one. Read and write errors become absent data, false or a log line; nothing is thrown.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavrel {

namespace FileUtil {
std::vector<uint8_t> loadFile(const std::string& path);
bool tryLoadFile(const std::string& path, std::vector<uint8_t>& out);
std::string loadUTF8String(const std::string& path);
std::optional<std::string> loadFileString(const std::string& path);
// The last count lines; a line feed that is the file's last byte does not count.
std::string LoadLastLine(const std::string& path, int count);
void deleteFile(const std::string& path);
// Replaces the file whole (temporary file and rename). Folders are not created. False when it failed.
bool saveFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool saveFileString(const std::string& path, const std::string& text);
// The text of a shipped file: its patched copy when the patch holds one, else the one the application carries.
std::string LoadStreamOrPatchTextAsset(const std::string& name);
// Writes into the extracted-files folder at a relative asset name; a name that would leave the folder is refused.
bool SaveFileToRWPath(const std::string& name, const std::vector<uint8_t>& bytes);
// Creates the folder and its parents; false when it cannot.
bool ensureDir(const std::string& path);
}  // namespace FileUtil

namespace Encryption {
// Upper-case hexadecimal MD5 digest.
std::string md5(const std::vector<uint8_t>& bytes);
std::string md5(const std::string& bytes);
bool sameDigest(const std::string& a, const std::string& b);
}  // namespace Encryption

// True for a relative "/"-separated name without empty, "." or ".." parts, backslashes or NULs: one that
// stays inside whatever folder it is joined to.
bool isSafeRelativeName(const std::string& name);

}  // namespace Tavrel
