#pragma once
// Asset path spelling: assets are named by project-relative paths with forward slashes, and a path names the same
// asset whatever its letter case.

#include <string>
#include <string_view>

namespace engine {

// Backslashes become slashes; nothing else changes.
std::string normaliseSlashes(std::string_view path);

// The comparison key of a path: slashes normalised, ASCII letters lower-cased.
std::string foldCase(std::string_view path);

// True when the path is relative and has no ".." segment, so that joining it to a folder can never leave that folder.
bool isContainedRelativePath(std::string_view path);

}  // namespace engine
