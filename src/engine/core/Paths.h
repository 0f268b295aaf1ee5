#pragma once
// Where the process keeps its files: the persistent data folder (writable, per user) and the shipped-content
// folder (read-only packages). The app sets both at start from its options.

#include <string>

namespace engine::paths {

void setPersistent(std::string dir);
void setContent(std::string dir);
// No trailing slash.
const std::string& persistent();
const std::string& content();

}  // namespace engine::paths
