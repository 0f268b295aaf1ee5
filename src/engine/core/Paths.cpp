/*
 * Keeps two process-wide folder names, both "." until set, and strips trailing slashes as they are
 * stored.
 */
#include "engine/core/Paths.h"

namespace engine::paths {
namespace {
std::string& persistentDir() {
    static std::string dir = ".";
    return dir;
}
std::string& contentDir() {
    static std::string dir = ".";
    return dir;
}
// "/data//" becomes "/data", but "/" stays whole because the last remaining character is kept.
std::string trimmed(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}
}  // namespace

void setPersistent(std::string dir) { persistentDir() = trimmed(std::move(dir)); }
void setContent(std::string dir) { contentDir() = trimmed(std::move(dir)); }
const std::string& persistent() { return persistentDir(); }
const std::string& content() { return contentDir(); }

}  // namespace engine::paths
