/*
 * Gathers content and layouts into one set of assets in memory, then writes them out as packages.
 * runPack feeds the content folders and then the layouts to a Gatherer, whose handlers turn their
 * input into Items and hand them to add, which refuses a second asset under a path already taken.
 * finish has to come after all input, because it checks text keys and red-dot parents across
 * features and builds tables, review copies and file lists from what was gathered. Problems pile
 * up along the way, and if there are any by then, runPack returns before it touches the output
 * folder.
 */
#include "Packer.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "Layouts.h"
#include "Pictures.h"
#include "Problems.h"
#include "Sounds.h"
#include "engine/assets/AssetCodec.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/PackageFormat.h"
#include "framework/assets/CSVService.h"
#include "framework/assets/FilePathHelper.h"

namespace pack {

namespace fs = std::filesystem;

namespace {

// What other tools keep in the top-level content folder: the stand-in server's replies, the layout theme (read
// by the binding generator) and sample settings. None of it is packed.
bool isOtherToolsContent(const fs::path& entry) {
    std::string name = entry.filename().string();
    // The suffix is 12 characters long, so a file called just ".sample.json", with nothing in
    // front, does not count as a sample.
    return name == "standin" || name == "theme" || name == "README.md" ||
           (name.size() > 12 && name.ends_with(".sample.json"));
}

// The closing slash matters for the prefix test in fonts(): without it a sibling such as
// /usr/share/fonts-old/ would match too.
constexpr const char* kSystemFonts = "/usr/share/fonts/";

// One asset ready for a package. The source is the input named in a message when the asset clashes
// with another or the package writer refuses it; for generated tables it is only a label such as
// "reddots.csv".
struct Item {
    std::string path;  // asset path as the client asks for it
    engine::AssetKind kind;
    std::string bytes;
    fs::path source;
    std::vector<std::string> references;  // field values that may name other assets
};

// The number is stored because dropped empty lines make the position in the list differ from the
// line in the file.
struct Line {
    int number;
    std::string text;
};

// Non-empty lines with their numbers, carriage returns removed.
std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> out;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++number;
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back({number, line});
        // On the last line end equals the text's size, so this steps past it and ends the loop.
        start = end + 1;
    }
    return out;
}

// A # counts only as the first visible character, so a colour such as #ff8000 further along the
// line does not turn it into a comment.
bool isBlankOrComment(const std::string& line) {
    auto first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

// The line is kept with the cells so that later checks, some of them made after the whole file is
// read, can still name it.
struct CsvRow {
    int line;
    std::vector<std::string> cells;
};

// Reads a CSV file the way the client will, refusing what the client would misread.
bool readCsv(const fs::path& file, std::vector<std::string>& header, std::vector<CsvRow>& rows, Problems& problems) {
    bool ok = false;
    std::string text = readFile(file, ok);
    if (!ok) return problems.add(file, "cannot read"), false;
    // linesOf would leave these three bytes at the front of the first line, ahead of the first
    // column's name.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) return problems.add(file, 1, "remove the byte-order mark"), false;
    bool good = true;
    bool first = true;
    for (const auto& [number, line] : linesOf(text)) {
        // A quote written inside a cell is doubled and so keeps the count even: "say ""hi""" holds
        // six. An odd count means a cell is still open at the line's end, and since the text is
        // split at each line feed, its rest could not be joined on.
        if (std::count(line.begin(), line.end(), '"') % 2 != 0) {
            problems.add(file, number, "a quoted cell does not end on its line");
            good = false;
            // Reading goes on after a bad line, so one run reports the broken quotes of the whole
            // table.
            continue;
        }
        auto cells = Tavrel::CSVService::parseLine(line);
        if (first) {
            header = cells;
            first = false;
            if (header.empty() || header[0].empty())
                problems.add(file, number, "the first line must name the columns"), good = false;
            continue;
        }
        rows.push_back({number, std::move(cells)});
    }
    // Still true when no line was accepted as the header, as in a file of empty lines. A header
    // without rows passes.
    if (first) problems.add(file, "empty table"), good = false;
    return good;
}

bool checkUniqueKeys(const fs::path& file, const std::vector<CsvRow>& rows, Problems& problems) {
    std::map<std::string, int> seen;
    bool good = true;
    for (const auto& row : rows) {
        if (row.cells.empty()) continue;
        auto [it, inserted] = seen.emplace(row.cells[0], row.line);
        if (!inserted) {
            problems.add(file, row.line,
                         "key \"" + row.cells[0] + "\" already used on line " + std::to_string(it->second));
            good = false;
        }
    }
    return good;
}

// An English text with the place that first defined it, which is named when another file gives the
// same key a different text.
struct EnglishText {
    std::string text;
    fs::path file;
    int line;
};

// One declared node of the red-dot tree. An empty parent marks a root. The parent may come from
// another feature's file, so it is looked up only in finish, where file and line are still needed
// for the message.
struct RedDot {
    std::string type, parent;
    fs::path file;
    int line;
};

// Holds everything read until runPack writes it. Call contentFolder and layout for all input
// first, then finish once, and only then use items and looseFiles. A second finish would make the
// generated tables again, and add would report them as duplicates.
class Gatherer {
  public:
    explicit Gatherer(Problems& problems) : problems_(problems) {}

    void contentFolder(const fs::path& folder) {
        for (const auto& entry : sortedEntries(folder)) {
            std::string name = entry.path().filename().string();
            // The three folder names count only for directories: a plain file named tables falls
            // through to the last branch. A misspelt name ends there too and is reported rather
            // than silently left out.
            if (entry.is_directory() && name == "tables")
                tables(entry.path());
            else if (entry.is_directory() && name == "assets")
                dropIns(entry.path());
            else if (entry.is_directory() && name == "resources")
                looseFiles(entry.path());
            else if (name == "texts.en.csv")
                texts(entry.path());
            else if (name == "pictures.txt")
                pictures(entry.path());
            else if (name == "heroes.txt")
                heroes(entry.path());
            else if (name == "sounds.txt")
                sounds(entry.path());
            else if (name == "fonts.txt")
                fonts(entry.path());
            else if (name == "reddots.csv")
                redDots(entry.path());
            else if (isOtherToolsContent(entry.path()))
                continue;
            else
                problems_.add(entry.path(), "not a content file (see docs/content.md)");
        }
    }

    // Reads a layout but does not pack it yet: an Include may name a layout that is read later, so
    // packLayouts needs the full set. Text keys wait for finish for the same reason, since their
    // English text can come from any feature.
    void layout(const fs::path& file) {
        Layout layout;
        if (!readLayout(file, layout, problems_)) return;
        for (const auto& use : layout.textKeys) keyUses_.push_back({use.key, file, use.line});
        layouts_.push_back(std::move(layout));
    }

    // The order of steps matters. The generated tables lie below kDataRoot and must exist before
    // reviewCopies looks for tables to copy. fileLists comes last, because layouts packed at the
    // start and pictures copied for review belong in its lists.
    void finish() {
        packLayouts();
        for (const auto& use : keyUses_)
            if (!english_.count(use.key))
                problems_.add(use.file, use.line,
                              "text key \"" + use.key + "\" has no English text in any texts.en.csv");
        std::string table = "name,value\n";
        // The map hands out keys in sorted order, so the table does not depend on which feature
        // brought a text first.
        for (const auto& [key, text] : english_) table += key + ",\"" + text.text + "\"\n";
        add({kEnglishTable, engine::AssetKind::Text, table, "texts.en.csv", {}});

        // The tree is written even when no feature declares a node yet, so the client finds an empty tree.
        {
            // All types are collected before any parent is checked, so a child may be declared
            // ahead of its parent or in a different file.
            std::set<std::string> types;
            for (const auto& dot : redDots_) types.insert(dot.type);
            std::string out = "type,parent\n";
            for (const auto& dot : redDots_) {
                if (!dot.parent.empty() && !types.count(dot.parent))
                    problems_.add(dot.file, dot.line, "parent \"" + dot.parent + "\" is not a declared red-dot type");
                out += dot.type + "," + dot.parent + "\n";
            }
            add({kRedDotTable, engine::AssetKind::Text, out, "reddots.csv", {}});
        }
        reviewCopies();
        fileLists();
    }

    std::vector<Item>& items() { return items_; }

    // Files the client reads from the content folder itself rather than from a package.
    struct LooseFile {
        // Starts with "Resources/", the folder that runPack clears before it writes these files.
        std::string path;  // below the output folder
        std::string bytes;
        fs::path source;
    };
    const std::vector<LooseFile>& looseFiles() const { return loose_; }

  private:
    // Directory iteration promises no order. Sorting makes equal input give the same item order
    // and the same messages on each run, and settles which of two clashing assets counts as the
    // first.
    static std::vector<fs::directory_entry> sortedEntries(const fs::path& folder) {
        std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    static std::vector<fs::path> filesBelow(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file()) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    // Takes every field value of the tree, plain texts and numbers included. Nothing is filtered
    // here; dependencies() later keeps the values that match the path of a packed asset.
    static void collectReferences(const engine::TemplateNode& node, std::vector<std::string>& refs) {
        for (const auto& c : node.components)
            for (const auto& [k, v] : c.fields) refs.push_back(v);
        for (const auto& child : node.children) collectReferences(child, refs);
    }

    // An Include names a layout by its class. Where the class's template is not the file of that name (a row
    // template kept in another screen's folder), the Include also carries the template's asset path, since the
    // client finds templates by file name.
    void packLayouts() {
        std::map<std::string, std::string> byClass;
        // emplace keeps the first entry, so when two layouts have the same root name, an Include
        // of that name leads to the one read first.
        for (const auto& l : layouts_) byClass.emplace(l.root.name, l.assetPath);
        std::function<void(engine::TemplateNode&)> resolve = [&](engine::TemplateNode& node) {
            for (auto& c : node.components) {
                if (c.type != "Include") continue;
                auto layout =
                    std::find_if(c.fields.begin(), c.fields.end(), [](const auto& f) { return f.first == "layout"; });
                if (layout == c.fields.end()) continue;
                auto found = byClass.find(layout->second);
                // If class "RankRow" has its template at ".../Rank/ListRow.objecttemplate", the
                // stem "ListRow" differs and the path is added; at
                // ".../Rank/RankRow.objecttemplate" the name is enough. The append may move the
                // fields, so the layout iterator must not be used after it.
                if (found != byClass.end() && fs::path(found->second).stem().string() != layout->second)
                    c.fields.emplace_back("path", found->second);
            }
            for (auto& child : node.children) resolve(child);
        };
        for (auto& l : layouts_) {
            // Resolving has to come before collecting: a path added to an Include is then among
            // the references and can make the included template's package a dependency. It must
            // also precede encoding, which fixes the fields in the bytes.
            resolve(l.root);
            std::vector<std::string> refs;
            collectReferences(l.root, refs);
            add({l.assetPath, engine::AssetKind::Template, engine::encodeTemplate(l.root), l.file, refs});
        }
        layouts_.clear();
    }

    // Every Item enters items_ through here. Paths are compared in folded form; the first asset
    // under a path stays, a later one is reported and dropped, so items_ and byPath_ keep one
    // entry each per asset.
    void add(Item item) {
        std::string key = engine::foldCase(item.path);
        auto [it, inserted] = byPath_.emplace(key, item.source);
        if (!inserted) {
            problems_.add(item.source, "asset " + item.path + " is also made by " + it->second.string());
            return;
        }
        items_.push_back(std::move(item));
    }

    // A client under review reads every config table from its "teentable/" copy and looks for the review forms
    // of hero figures, hero pictures and faces first; whatever brings no review form of its own ships there as it
    // is.
    void reviewCopies() {
        struct Pair {
            std::string normal, review, extension;
        };
        const std::string pictures = "Assets/Textures/UIResources/Common/~pictures/";
        const std::string figures = "Assets/GameRes/SpineObjectTemplates@/";
        const Pair pairs[] = {
            {kDataRoot, std::string(kDataRoot) + "teentable/", ".csv"},
            {figures + "High/", figures + "Teen/", ".objecttemplate"},
            {pictures + "Hero/", pictures + "Teen/Hero/", ".png"},
            {pictures + "Icon/Face/", pictures + "Teen/Icon/Face/", ".png"},
        };
        std::vector<Item> copies;
        for (const Item& item : items_) {
            for (const Pair& pair : pairs) {
                // The second test is needed because a review folder can lie inside the normal one:
                // "teentable/" is below kDataRoot, so a table already there would otherwise be
                // copied into "teentable/teentable/".
                const std::string& path = item.path;
                if (path.rfind(pair.normal, 0) != 0 || path.rfind(pair.review, 0) == 0 ||
                    !path.ends_with(pair.extension))
                    continue;
                Item copy = item;
                // "Assets/GameRes/Dat/cfg/a.csv" becomes "Assets/GameRes/Dat/teentable/cfg/a.csv":
                // the part after the normal prefix is kept, subfolders included.
                copy.path = pair.review + path.substr(pair.normal.size());
                // A review form that a feature brings itself wins, and no duplicate is reported
                // for it.
                if (!byPath_.count(engine::foldCase(copy.path))) copies.push_back(std::move(copy));
            }
        }
        // Added only after the loop, since add appends to items_ and could move the elements the
        // loop is still referring to.
        for (Item& copy : copies) add(std::move(copy));
    }

    void tables(const fs::path& folder) {
        for (const auto& file : filesBelow(folder)) {
            // Subfolders carry over: tables/cfg/a.csv is packed as "Assets/GameRes/Dat/cfg/a.csv".
            std::string rel = fs::relative(file, folder).generic_string();
            if (file.extension() != ".csv") {
                problems_.add(file, "tables/ holds only .csv files");
                continue;
            }
            std::vector<std::string> header;
            std::vector<CsvRow> rows;
            // Parsing serves only as a check. The asset gets the file's own bytes, not a table
            // rebuilt from the cells.
            if (!readCsv(file, header, rows, problems_) || !checkUniqueKeys(file, rows, problems_)) continue;
            bool ok = false;
            add({kDataRoot + rel, engine::AssetKind::Text, readFile(file, ok), file, {}});
        }
    }

    void texts(const fs::path& file) {
        std::vector<std::string> header;
        std::vector<CsvRow> rows;
        if (!readCsv(file, header, rows, problems_)) return;
        if (header != std::vector<std::string>{"key", "text"}) {
            problems_.add(file, 1, "the first line must be: key,text");
            return;
        }
        for (const auto& row : rows) {
            // An unquoted comma shows up here: greet,Hi, you splits into three cells.
            if (row.cells.size() != 2 || row.cells[0].empty()) {
                problems_.add(file, row.line, "expected a key and one text (quote a text that holds commas)");
                continue;
            }
            auto [it, inserted] = english_.emplace(row.cells[0], EnglishText{row.cells[1], file, row.line});
            // Features that share a text may each bring it; only two different texts under one key are a fault.
            if (!inserted && it->second.text != row.cells[1])
                problems_.add(file, row.line,
                              "text key \"" + row.cells[0] + "\" is already defined differently at " +
                                  it->second.file.string() + ":" + std::to_string(it->second.line));
        }
    }

    // The loop shared by lists that describe one asset per line: parse fills a Spec, whose path is
    // checked here, and make turns it into an asset. A bad line is reported and skipped, so the
    // lines after it are still checked.
    template <class Spec, class Parse, class Make>
    void lineList(const fs::path& file, Parse parse, Make make) {
        bool ok = false;
        std::string text = readFile(file, ok);
        for (const auto& [number, line] : linesOf(text)) {
            if (isBlankOrComment(line)) continue;
            // A new Spec for each line keeps optional settings, such as a frame, from carrying
            // over to the next picture.
            Spec spec;
            std::string error;
            if (!parse(line, spec, error)) {
                problems_.add(file, number, error);
                continue;
            }
            if (!checkAssetPath(file, number, spec.path)) continue;
            make(spec, file, number);
        }
    }

    bool checkAssetPath(const fs::path& file, int line, const std::string& path) {
        // "Assets/../x" has the right prefix, so the prefix alone is not enough and the path must
        // also stay contained.
        if (path.rfind("Assets/", 0) == 0 && engine::isContainedRelativePath(path)) return true;
        problems_.add(file, line, "asset path \"" + path + "\" must start with Assets/ and stay inside it");
        return false;
    }

    void pictures(const fs::path& file) {
        lineList<PictureSpec>(file, parsePictureLine, [&](const PictureSpec& spec, const fs::path& src, int line) {
            // The return only leaves the lambda after reporting; lineList then goes on with the
            // next line.
            if (engine::kindForPath(spec.path) != engine::AssetKind::Picture)
                return problems_.add(src, line, "a picture path must end in .png");
            std::string error;
            std::string png = drawPicture(spec, error);
            // An empty result is how drawPicture signals failure, with the reason in error.
            if (png.empty()) return problems_.add(src, line, error);
            add({spec.path, engine::AssetKind::Picture, std::move(png), src, {}});
        });
    }

    // One hero per line: its face, portrait and figure are all drawn from the one description.
    void heroes(const fs::path& file) {
        bool ok = false;
        std::string text = readFile(file, ok);
        for (const auto& [number, line] : linesOf(text)) {
            if (isBlankOrComment(line)) continue;
            HeroLook look;
            std::string error;
            if (!parseHeroLine(line, look, error)) {
                problems_.add(file, number, error);
                continue;
            }
            // The break below leaves only the inner loop, so this flag is what keeps the skeleton
            // and template of a hero with a failed picture from being added.
            bool drawn = true;
            for (const PictureSpec* spec : {&look.face, &look.portrait, &look.figure}) {
                std::string png = drawPicture(*spec, error);
                if (png.empty()) {
                    problems_.add(file, number, error);
                    drawn = false;
                    break;
                }
                add({spec->path, engine::AssetKind::Picture, std::move(png), file, {}});
            }
            if (!drawn) continue;
            add({kFigureFolder + look.name + ".json", engine::AssetKind::Text, heroFigureJson(), file, {}});
            engine::TemplateNode root;
            // The generated text goes through the same parser and encoder as a template dropped in
            // by hand, so both are packed in one form and their references are found the same way.
            if (!engine::parseTemplate(heroFigureTemplateJson(look.name), root, error)) {
                problems_.add(file, number, error);
                continue;
            }
            std::vector<std::string> refs;
            collectReferences(root, refs);
            add({kFigureTemplateFolder + std::string("Spine_") + look.name + ".objecttemplate",
                 engine::AssetKind::Template, engine::encodeTemplate(root), file, std::move(refs)});
        }
    }

    void sounds(const fs::path& file) {
        lineList<SoundSpec>(file, parseSoundLine, [&](const SoundSpec& spec, const fs::path& src, int line) {
            if (engine::kindForPath(spec.path) != engine::AssetKind::Audio)
                return problems_.add(src, line, "a sound path must end in .wav or .ogg");
            add({spec.path, engine::AssetKind::Audio, synthesiseWav(spec), src, {}});
        });
    }

    // "<asset path> <font file>": a font of the system, copied in at pack time so the repository holds none.
    void fonts(const fs::path& file) {
        bool ok = false;
        std::string text = readFile(file, ok);
        for (const auto& [number, line] : linesOf(text)) {
            if (isBlankOrComment(line)) continue;
            std::istringstream in(line);
            std::string path, source, extra;
            // Exactly two words are accepted. A third one is refused, which also rules out font
            // files with a space in their path.
            if (!(in >> path >> source) || (in >> extra)) {
                problems_.add(file, number, "expected: <asset path> <font file below /usr/share/fonts/>");
                continue;
            }
            if (!checkAssetPath(file, number, path)) continue;
            if (engine::kindForPath(path) != engine::AssetKind::Font) {
                problems_.add(file, number, "a font path must end in .ttf, .otf or .ttc");
                continue;
            }
            // The prefix test reads only the start of the path, so "/usr/share/fonts/../x" would
            // pass it; any ".." is therefore refused as well.
            if (source.rfind(kSystemFonts, 0) != 0 || source.find("..") != std::string::npos) {
                problems_.add(file, number, std::string("fonts come from ") + kSystemFonts);
                continue;
            }
            bool found = false;
            std::string bytes = readFile(source, found);
            if (!found) {
                problems_.add(file, number, "no such font: " + source + " (is its Debian package installed?)");
                continue;
            }
            add({path, engine::AssetKind::Font, std::move(bytes), file, {}});
        }
    }

    void redDots(const fs::path& file) {
        std::vector<std::string> header;
        std::vector<CsvRow> rows;
        if (!readCsv(file, header, rows, problems_)) return;
        if (header != std::vector<std::string>{"type", "parent"}) {
            problems_.add(file, 1, "the first line must be: type,parent");
            return;
        }
        for (const auto& row : rows) {
            // A row with one cell is accepted and treated as a root: "Mail" alone has the same
            // effect as "Mail,".
            if (row.cells.empty() || row.cells.size() > 2 || row.cells[0].empty()) {
                problems_.add(file, row.line, "expected a node type and its parent type (empty for a root)");
                continue;
            }
            redDots_.push_back({row.cells[0], row.cells.size() > 1 ? row.cells[1] : "", file, row.line});
        }
    }

    // These files do not become Items, so byPath_ knows nothing of them. Clashes between features
    // are looked for in loose_ itself, by exact path, and the first file stays.
    void looseFiles(const fs::path& folder) {
        for (const auto& file : filesBelow(folder)) {
            std::string path = "Resources/" + fs::relative(file, folder).generic_string();
            bool ok = false;
            std::string bytes = readFile(file, ok);
            if (!ok) {
                problems_.add(file, "cannot be read");
                continue;
            }
            auto same = std::find_if(loose_.begin(), loose_.end(), [&](const LooseFile& f) { return f.path == path; });
            if (same != loose_.end()) {
                problems_.add(file, path + " is already given by " + same->source.string());
                continue;
            }
            loose_.push_back({path, std::move(bytes), file});
        }
    }

    // Takes finished assets whose place below assets/ is their asset path. What happens to the
    // bytes depends on the kind the path stands for; kinds without a branch below are packed as
    // they are.
    void dropIns(const fs::path& folder) {
        for (const auto& file : filesBelow(folder)) {
            std::string path = "Assets/" + fs::relative(file, folder).generic_string();
            bool ok = false;
            std::string bytes = readFile(file, ok);
            engine::AssetKind kind = engine::kindForPath(path);
            std::vector<std::string> refs;
            if (kind == engine::AssetKind::Template) {
                engine::TemplateNode root;
                std::string error;
                if (!engine::parseTemplate(bytes, root, error)) {
                    problems_.add(file, error);
                    continue;
                }
                collectReferences(root, refs);
                // Packs the encoded form in place of the file's text, as for layouts. The
                // references must be taken from the tree parsed here.
                bytes = engine::encodeTemplate(root);
            } else if (kind == engine::AssetKind::List || kind == engine::AssetKind::Map) {
                // The decoded result is thrown away: decoding only shows that the file can be
                // read, and its own bytes are packed unchanged.
                auto decoded = engine::decodeAsset(kind, path, bytes);
                if (!decoded.asset) {
                    problems_.add(file, decoded.error);
                    continue;
                }
            } else if (kind == engine::AssetKind::Picture || kind == engine::AssetKind::Audio) {
                auto decoded = engine::decodeAsset(kind, path, bytes);
                if (!decoded.asset) {
                    problems_.add(file, decoded.error);
                    continue;
                }
            }
            add({path, kind, std::move(bytes), file, std::move(refs)});
        }
    }

    void fileLists() {
        std::vector<std::string> templates, lowSpines, pictures;
        // The names are gathered in full before the first add below, which may move the elements
        // of items_.
        for (const auto& item : items_) {
            if (item.kind == engine::AssetKind::Template && item.path.rfind(kTemplateRoot, 0) == 0)
                templates.push_back(item.path);
            // Low figures are listed by bare file name, whereas templates and pictures are listed
            // by full asset path.
            if (item.kind == engine::AssetKind::Template && item.path.rfind(kLowSpineFolder, 0) == 0)
                lowSpines.push_back(fs::path(item.path).filename().string());
            if (item.kind == engine::AssetKind::Picture) pictures.push_back(item.path);
        }
        // Takes its lines by value so that it can sort them. Each name ends in a line feed, and an
        // empty list gives an empty text that is still added.
        auto join = [](std::vector<std::string> lines) {
            std::sort(lines.begin(), lines.end());
            std::string out;
            for (const auto& l : lines) out += l + "\n";
            return out;
        };
        add({kTemplateFileList, engine::AssetKind::Text, join(templates), "file lists", {}});
        add({kSpineFileList, engine::AssetKind::Text, join(lowSpines), "file lists", {}});
        add({kPicturesFileList, engine::AssetKind::Text, join(pictures), "file lists", {}});
    }

    // A use of a text key, stored with its place because the check happens in finish, long after
    // the layout was read.
    struct KeyUse {
        std::string key;
        fs::path file;
        int line;
    };

    // Only referenced, so the Problems object must outlive the Gatherer; runPack declares it
    // first.
    Problems& problems_;
    std::vector<Item> items_;
    std::vector<Layout> layouts_;
    std::vector<LooseFile> loose_;
    // Folded asset path to the source that made it first. Filled only by add, and also asked by
    // reviewCopies.
    std::map<std::string, fs::path> byPath_;
    std::map<std::string, EnglishText> english_;
    std::vector<KeyUse> keyUses_;
    std::vector<RedDot> redDots_;
};

// Both places are optional, and one that does not exist simply adds no folders. The result is
// sorted so that the first of two clashing assets is the same one on each run.
std::vector<fs::path> contentFolders(const fs::path& root) {
    std::vector<fs::path> out;
    if (fs::is_directory(root / "content")) out.push_back(root / "content");
    if (fs::is_directory(root / "src"))
        for (const auto& e : fs::recursive_directory_iterator(root / "src"))
            if (e.is_directory() && e.path().filename() == "content") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Only files lying directly in a folder named ui count: ui/Shop.xml is taken, ui/parts/Row.xml is
// not.
std::vector<fs::path> layoutFiles(const fs::path& root) {
    std::vector<fs::path> out;
    if (!fs::is_directory(root / "src")) return out;
    for (const auto& e : fs::recursive_directory_iterator(root / "src"))
        if (e.is_regular_file() && e.path().extension() == ".xml" && e.path().parent_path().filename() == "ui")
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Package names each package needs, deepest first, itself excluded.
engine::ManifestAsset::Entries dependencies(const std::map<std::string, std::vector<const Item*>>& packages) {
    std::map<std::string, std::string> packageOf;  // folded asset path -> package
    for (const auto& [name, items] : packages)
        for (const Item* item : items) packageOf[engine::foldCase(item->path)] = name;
    std::map<std::string, std::set<std::string>> direct;
    for (const auto& [name, items] : packages)
        for (const Item* item : items)
            for (const auto& ref : item->references)
                if (auto it = packageOf.find(engine::foldCase(ref)); it != packageOf.end() && it->second != name)
                    direct[name].insert(it->second);
    engine::ManifestAsset::Entries out;
    // A package that needs no other still gets an entry, with an empty list.
    for (const auto& [name, items] : packages) {
        std::vector<std::string> order;
        // Starting with the package itself keeps it out of its own list. Since a name is entered
        // before it is visited, packages that refer to each other in a ring do not recurse
        // forever.
        std::set<std::string> seen{name};
        std::function<void(const std::string&)> visit = [&](const std::string& p) {
            // direct[p] creates an empty entry for a package without references. That is allowed
            // during the recursion, because inserting into a std::map leaves references to its
            // other entries valid.
            for (const auto& dep : direct[p]) {
                if (!seen.insert(dep).second) continue;
                // Visiting before appending puts the deepest first: if A needs B and B needs C,
                // the list for A is C, B.
                visit(dep);
                order.push_back(dep);
            }
        };
        visit(name);
        out.emplace_back(name, order);
    }
    return out;
}

}  // namespace

PackReport runPack(const PackOptions& options) {
    PackReport report;
    Problems problems;
    Gatherer gather(problems);
    for (const auto& folder : contentFolders(options.sourceRoot)) gather.contentFolder(folder);
    for (const auto& file : layoutFiles(options.sourceRoot)) gather.layout(file);
    gather.finish();
    if (!problems.empty()) {
        report.problems = problems.lines();
        return report;
    }

    // Holds pointers into the Gatherer's items, so nothing may be added to them from here on.
    std::map<std::string, std::vector<const Item*>> packages;
    for (const auto& item : gather.items()) packages[Tavrel::FilePathHelper::GetABName(item.path)].push_back(&item);

    std::error_code ec;
    // Old output is removed only now that the input has passed, so that packages no longer made do
    // not linger. A folder that does not exist yet is no error, hence the unread error code.
    fs::remove_all(options.out / "assets", ec);
    fs::remove(options.out / Tavrel::FilePathHelper::kManifestName, ec);
    std::string error;
    for (const auto& [name, items] : packages) {
        engine::PackageWriter writer;
        // Problems found from here on no longer stop the run; they go into the report at the end.
        for (const Item* item : items)
            if (!writer.add(item->path, item->kind, item->bytes, error)) problems.add(item->source, error);
        if (!writer.write(options.out / name, name, error)) problems.add(options.out / name, error);
        report.assets += static_cast<int>(items.size());
        ++report.packages;
    }
    fs::remove_all(options.out / "Resources", ec);
    for (const auto& file : gather.looseFiles()) {
        const fs::path target = options.out / file.path;
        fs::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary);
        out << file.bytes;
        // Also catches a folder that could not be created or a file that could not be opened,
        // since the stream has then failed already.
        if (!out) problems.add(target, "cannot be written");
    }
    // The manifest is a package of its own, with one asset that lists the dependencies of all the
    // others. It is not counted in the report.
    engine::PackageWriter manifest;
    manifest.add(std::string(engine::kManifestAssetName), engine::AssetKind::Manifest,
                 engine::encodeManifest(dependencies(packages)), error);
    if (!manifest.write(options.out / Tavrel::FilePathHelper::kManifestName, Tavrel::FilePathHelper::kManifestName,
                        error))
        problems.add(options.out, error);
    report.problems = problems.lines();
    return report;
}

}  // namespace pack
