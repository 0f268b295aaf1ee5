#pragma once
// Checks a layout against the schemas and the theme, and writes its binding base class.
//
// The generated <Class>Gen (namespace UICodeGenerate) derives from Tavrel::UIScene, UIDialog or UITemplate
// by the layout's root element, carries OBJECT_TEMPLATE_PATH and _ui_binder, one Ref field per key
// ("c_" + the key in lower case) grouped by type, an OnBind that fills them in case-insensitive key order
// and subscribes the events (it runs when the class is put on its template, shown or not), and one virtual
// handler per event of a bound widget.

#include <string>
#include <vector>

#include "Schema.h"
#include "engine/layout/LayoutDocument.h"

namespace bindgen {

struct Binding {
    std::string key;
    std::string type;
    std::string header;
    std::vector<EventSchema> events;
    int line = 0;
};

struct Checked {
    std::vector<Binding> bindings;  // in file order
    std::vector<engine::layout::Error> errors;
};

// Every fault of the document, each with its line.
Checked check(const engine::layout::Document& doc, const Schema& schema);

// The header text for a checked document.
std::string generate(const engine::layout::Document& doc, const std::vector<Binding>& bindings);

// Writes text to path unless the file already holds exactly that; returns false on a write failure.
bool writeIfChanged(const std::string& path, const std::string& text, bool* written = nullptr);

}  // namespace bindgen
