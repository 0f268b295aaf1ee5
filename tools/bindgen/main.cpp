// corvala-bindgen --out FILE [--schema FILE]... [--theme FILE] LAYOUT.xml
// Checks the layout and writes its binding header when its content changed. Faults are printed as
// "file:line: message", one a line, and the exit code is 1.

#include <cstdio>
#include <string>
#include <vector>

#include "Bindgen.h"
#include "Schema.h"

namespace {

// Exit code 2 marks a wrong command line, apart from the 1 used for faults in the input or a
// failed write.
int usage() {
    std::fprintf(stderr, "usage: corvala-bindgen --out FILE [--schema FILE]... [--theme FILE] LAYOUT.xml\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, layoutPath;
    std::vector<std::string> schemas;
    std::string theme;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i forward, so the loop does not read an option's value as an argument of its own;
        // null when the option comes last.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--out" || a == "--schema" || a == "--theme") {
            // The nested choice below evaluates just the branch it takes, so emplace_back adds a
            // slot for --schema alone. A repeated --out or --theme overwrites the earlier value.
            const char* v = value();
            if (!v) return usage();
            (a == "--out" ? out : a == "--theme" ? theme : schemas.emplace_back()) = v;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else if (layoutPath.empty()) {
            layoutPath = a;
        } else {
            return usage();
        }
    }
    if (out.empty() || layoutPath.empty()) return usage();

    bindgen::Schema schema;
    // Files load in command-line order, and for a kind defined twice the later file wins. The
    // first one that fails ends the run.
    for (const std::string& s : schemas) {
        if (std::string err = bindgen::loadSchemaFile(schema, s); !err.empty()) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return 1;
        }
    }
    // Without a theme no style or "@" colour is known, so a layout that uses one is refused.
    if (!theme.empty()) {
        if (std::string err = bindgen::loadThemeFile(schema, theme); !err.empty()) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return 1;
        }
    }
    auto parsed = engine::layout::parseFile(layoutPath);
    if (!parsed) {
        std::fprintf(stderr, "%s\n", parsed.error.text().c_str());
        return 1;
    }
    bindgen::Checked checked = bindgen::check(*parsed.document, schema);
    // All faults are printed before leaving, and the output file is not touched when there are
    // some.
    for (const auto& e : checked.errors) std::fprintf(stderr, "%s\n", e.text().c_str());
    if (!checked.errors.empty()) return 1;
    if (!bindgen::writeIfChanged(out, bindgen::generate(*parsed.document, checked.bindings))) {
        std::fprintf(stderr, "%s: cannot write\n", out.c_str());
        return 1;
    }
    return 0;
}
