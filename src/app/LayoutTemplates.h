#pragma once
// Screen templates made from packed layouts: a packed layout keeps each element as a node with one stored
// component (the element's kind with its attributes); this turns it back into a layout and builds the widgets,
// with the screen binder on the root holding every key.

#include <string>

namespace engine {
class Node;
}

namespace app {

// Installs the binder hook of the layout runtime. Once per process.
void installLayoutTemplates();
// A new instance of the packed layout at that asset path; null when there is no such layout.
engine::Node* instantiateLayoutTemplate(const std::string& path);

}  // namespace app
