#pragma once
// Builders of screen templates by asset path, for templates made in code (the framework's own alerts and
// tests) and as the fallback of the default host. A builder returns a new root scene object, or null.

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace Tavrel::UITemplateSource {

using Builder = std::function<engine::Node*()>;

// By the template's full path (UIManager::fullTemplatePath).
void add(const std::string& path, Builder builder);
bool has(const std::string& path);
// The built object, named after the template's file name plus "(Clone)"; null when nothing is registered.
engine::Node* build(const std::string& path);
// The name of a template's instance root: its file name without extension, plus "(Clone)".
std::string cloneName(const std::string& path);

}  // namespace Tavrel::UITemplateSource
