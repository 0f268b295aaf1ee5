/*
 * Turns stored bytes into assets and writes the structured kinds back as JSON. decodeAsset wraps
 * text, fonts and materials as they are, checks the leading bytes of pictures and sounds, and
 * hands the rest to decodeStructured. Templates are first tried with TemplateReader, which either
 * reads the whole text or gives up; then, as for lists, maps and manifests, a JSON document is
 * built and checked. A failure comes back as a null asset with a message.
 */
#include "engine/assets/AssetCodec.h"

#include <nlohmann/json.hpp>

#include "engine/util/Utf8.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// A PNG opens with 8 signature bytes, a 4-byte chunk length and the 4-byte type IHDR, so the width
// starts at 16, the height at 20, and both end at 24.
constexpr std::size_t kPngSizeOffset = 16;
constexpr std::size_t kPngHeaderEnd = 24;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    // The cast to unsigned char comes first, since a plain char of 0x80 or more could be negative
    // and would spread its sign over the higher bytes. The bytes 00 00 01 00 give 256.
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Lines count from 1, and an offset past the end gives the last line.
int lineOfOffset(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

// Strings come without their quotes and other values as their JSON text: 3 becomes "3", true
// becomes "true". In lists and maps a nested object or array is kept as JSON text too.
std::string scalarText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// Members that hold their default (active, no components, no children) are left out; reading
// brings them back, because a new TemplateNode starts with the same defaults.
Json templateToJson(const TemplateNode& node) {
    Json out = Json::object();
    out["name"] = node.name;
    if (!node.active) out["active"] = false;
    if (!node.components.empty()) {
        Json comps = Json::array();
        for (const auto& c : node.components) {
            Json fields = Json::object();
            // An ordered object keeps the fields in stored order. A repeated key stays at its
            // first place with its last value.
            for (const auto& [k, v] : c.fields) fields[k] = v;
            comps.push_back(Json{{"type", c.type}, {"fields", fields}});
        }
        out["components"] = comps;
    }
    if (!node.children.empty()) {
        Json kids = Json::array();
        for (const auto& child : node.children) kids.push_back(templateToJson(child));
        out["children"] = kids;
    }
    return out;
}

// Fills the node from a JSON document, checking each member on the way. On failure the error names
// the node's path and the node may be partly filled. The comma in the returns sets the error and
// then yields false.
bool jsonToTemplate(const Json& j, TemplateNode& node, std::string& error, const std::string& parent) {
    const std::string where = parent.empty() ? "root" : parent;
    if (!j.is_object()) return error = where + ": a node must be an object", false;
    if (j.contains("name")) {
        if (!j["name"].is_string()) return error = where + ": \"name\" must be a string", false;
        node.name = j["name"].get<std::string>();
    }
    // The path grows with each level, so a child Glow of the root panel is reported as
    // /panel/Glow. Faults found before the name is known use the parent's path instead.
    std::string here = parent + "/" + node.name;
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return error = here + ": \"active\" must be true or false", false;
        node.active = j["active"].get<bool>();
    }
    // Refusing unknown members makes a misspelt one show up as an error instead of being dropped.
    for (const auto& [key, value] : j.items())
        if (key != "name" && key != "active" && key != "components" && key != "children")
            return error = here + ": unknown member \"" + key + "\"", false;
    if (j.contains("components")) {
        if (!j["components"].is_array()) return error = here + ": \"components\" must be a list", false;
        for (const auto& c : j["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return error = here + ": a component needs a \"type\" string", false;
            TemplateComponent comp{c["type"].get<std::string>(), {}};
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) return error = here + ": \"fields\" must be an object", false;
                for (const auto& [k, v] : c["fields"].items()) {
                    if (v.is_object() || v.is_array())
                        return error = here + ": field \"" + k + "\" must be a plain value", false;
                    comp.fields.emplace_back(k, scalarText(v));
                }
            }
            node.components.push_back(std::move(comp));
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) return error = here + ": \"children\" must be a list", false;
        for (const auto& c : j["children"]) {
            TemplateNode child;
            if (!jsonToTemplate(c, child, error, here)) return false;
            node.children.push_back(std::move(child));
        }
    }
    return true;
}

// Reads a template as the packer writes it, straight into its nodes, without building a JSON document first:
// the opening of a screen read its layout's document about three times as long as it took to make its nodes.
// It takes only what it can read exactly as the general road would (string fields, known members, each once,
// valid UTF-8) and gives up on anything else, which the general road then reads and names the fault of.
class TemplateReader {
  public:
    // Only a view is kept, so the text must outlive the reader.
    explicit TemplateReader(std::string_view text) : text_(text) {}

    bool read(TemplateNode& root) {
        if (!node(root)) return false;
        // White space may follow the root node; anything else there makes the read fail.
        space();
        return at_ == text_.size();
    }

  private:
    // Each level of nodes takes a recursive call, so this bounds the stack used here. The 201st
    // level gives up and goes to the general parser.
    static constexpr int kDeepest = 200;

    void space() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    // When the character is not there, only white space has been passed, so the caller can try
    // something else at the same place.
    bool take(char c) {
        space();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool peek(char c) {
        space();
        return at_ < text_.size() && text_[at_] == c;
    }
    bool word(std::string_view w) {
        space();
        // Nothing checks where the word ends, but "truex" still fails, because the caller then
        // expects a comma or a closing brace.
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    int hex4() {
        if (at_ + 4 > text_.size()) return -1;
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                return -1;
        }
        return v;
    }
    // The bytes of one UTF-8 character from at_ (its lead byte at or above 0x80), or 0 when it is not valid.
    std::size_t utf8Length() const {
        auto byte = [&](std::size_t i) {
            // Past the end this gives 0, which is no continuation byte, so a character cut off by
            // the end of the text is refused.
            return at_ + i < text_.size() ? static_cast<unsigned char>(text_[at_ + i]) : 0u;
        };
        auto cont = [](unsigned b, unsigned lo = 0x80, unsigned hi = 0xBF) { return b >= lo && b <= hi; };
        const unsigned b0 = byte(0);
        // The narrower ranges for some second bytes shut out what UTF-8 forbids: overlong forms
        // (after E0 and F0, and the lead bytes C0 and C1), surrogates (after ED) and values above
        // U+10FFFF (after F4). So E2 82 AC gives 3, while ED A0 80 gives 0.
        if (b0 >= 0xC2 && b0 <= 0xDF) return cont(byte(1)) ? 2 : 0;
        if (b0 == 0xE0) return cont(byte(1), 0xA0) && cont(byte(2)) ? 3 : 0;
        if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF) return cont(byte(1)) && cont(byte(2)) ? 3 : 0;
        if (b0 == 0xED) return cont(byte(1), 0x80, 0x9F) && cont(byte(2)) ? 3 : 0;
        if (b0 == 0xF0) return cont(byte(1), 0x90) && cont(byte(2)) && cont(byte(3)) ? 4 : 0;
        if (b0 >= 0xF1 && b0 <= 0xF3) return cont(byte(1)) && cont(byte(2)) && cont(byte(3)) ? 4 : 0;
        if (b0 == 0xF4) return cont(byte(1), 0x80, 0x8F) && cont(byte(2)) && cont(byte(3)) ? 4 : 0;
        return 0;
    }
    // Copies runs of plain ASCII in one go and stops only for the closing quote, an escape, a
    // control character or a multi-byte character. The target is cleared first, so a caller can
    // reuse it; after a failure it may hold part of the string.
    bool string(std::string& out) {
        if (!take('"')) return false;
        out.clear();
        for (;;) {
            const std::size_t from = at_;
            while (at_ < text_.size()) {
                const auto c = static_cast<unsigned char>(text_[at_]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++at_;
            }
            out.append(text_.substr(from, at_ - from));
            if (at_ >= text_.size()) return false;
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            // JSON does not allow raw control characters inside a string.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const std::size_t n = utf8Length();
                if (n == 0) return false;
                out.append(text_.substr(at_, n));
                at_ += n;
                continue;
            }
            // This steps over the backslash; a text that ends right after it is refused.
            if (++at_ >= text_.size()) return false;
            switch (text_[at_++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    int cp = hex4();
                    // A low surrogate cannot come first, so it is refused along with bad digits.
                    if (cp < 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (text_.substr(at_, 2) != "\\u") return false;
                        at_ += 2;
                        const int low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) return false;
                        // Each half of a pair carries ten bits. For D83D DE00 that is 0x10000 +
                        // (0x3D << 10) + 0x200 = 0x1F600. A failed hex4 gives -1, which the range
                        // check above also catches.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, static_cast<char32_t>(cp));
                    break;
                }
                default:
                    return false;
            }
        }
    }
    // Members of an object, each name once: `member` reads the value of each.
    template <class Member>
    bool object(Member&& member) {
        if (!take('{')) return false;
        std::vector<std::string> names;
        if (take('}')) return true;
        std::string name;
        do {
            if (!string(name) || !take(':')) return false;
            // A repeated name would append to the same lists twice, while a JSON document holds
            // one value for each name. Giving up here leaves the case to the general parser.
            if (std::find(names.begin(), names.end(), name) != names.end()) return false;
            names.push_back(name);
            if (!member(name)) return false;
        } while (take(','));
        return take('}');
    }
    template <class Item>
    bool array(Item&& item) {
        if (!take('[')) return false;
        if (take(']')) return true;
        do {
            if (!item()) return false;
        } while (take(','));
        return take(']');
    }
    // A list, each item read by `read` into a new element of `into`.
    template <class T, class Read>
    bool listInto(std::vector<T>& into, Read&& read) {
        return array([&] {
            // The element is built apart and added once it has been read in full.
            T item;
            if (!read(item)) return false;
            into.push_back(std::move(item));
            return true;
        });
    }
    bool component(TemplateComponent& comp) {
        // A component without a type has to fail here, as it does in jsonToTemplate.
        bool typed = false;
        const bool ok = object([&](const std::string& name) {
            if (name == "type") return typed = string(comp.type);
            // Any other member ends the quick read, although jsonToTemplate passes over extra
            // members of a component.
            if (name != "fields") return false;
            return object([&](const std::string& key) {
                std::string value;
                // A number or boolean as a field value is left to the general parser, which turns
                // it into text with scalarText.
                if (!peek('"') || !string(value)) return false;
                comp.fields.emplace_back(key, std::move(value));
                return true;
            });
        });
        return ok && typed;
    }
    bool node(TemplateNode& n) {
        // Giving up here skips the decrement below, which does no harm: the failure goes up
        // through every level and ends the whole read.
        if (++depth_ > kDeepest) return false;
        const bool ok = object([&](const std::string& name) {
            if (name == "name") return peek('"') && string(n.name);
            if (name == "active") {
                if (word("true")) return n.active = true, true;
                if (word("false")) return n.active = false, true;
                return false;
            }
            if (name == "components")
                return listInto(n.components, [this](TemplateComponent& comp) { return component(comp); });
            // Children come back into this method, which is what depth_ counts.
            if (name == "children") return listInto(n.children, [this](TemplateNode& child) { return node(child); });
            return false;
        });
        --depth_;
        return ok;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

bool readTemplateQuickly(std::string_view text, TemplateNode& root) {
    // Reading into a local node leaves the caller's root untouched when the quick read gives up
    // halfway.
    TemplateNode read;
    if (!TemplateReader(text).read(read)) return false;
    root = std::move(read);
    return true;
}

bool parseJson(std::string_view text, Json& out, std::string& error) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        // The parser reports a byte position; it is turned into a line number, which is easier to
        // find in a text file.
        error = "line " + std::to_string(lineOfOffset(text, e.byte)) + ": bad JSON: " + e.what();
        return false;
    }
}

DecodeResult fail(std::string error) { return {nullptr, std::move(error)}; }

DecodeResult decodeStructured(AssetKind kind, std::string name, const std::string& bytes) {
    if (kind == AssetKind::Template) {
        TemplateNode root;
        // When the quick read fails, the same bytes are parsed again below, which either accepts
        // them or says what is wrong.
        if (readTemplateQuickly(bytes, root))
            return {std::make_shared<TemplateAsset>(std::move(name), std::move(root)), {}};
    }
    Json j;
    std::string error;
    if (!parseJson(bytes, j, error)) return fail(error);
    switch (kind) {
        case AssetKind::List: {
            if (!j.is_array()) return fail("a list must be a JSON array");
            std::vector<std::string> items;
            for (const auto& v : j) items.push_back(scalarText(v));
            return {std::make_shared<ListAsset>(std::move(name), std::move(items)), {}};
        }
        case AssetKind::Map: {
            if (!j.is_object()) return fail("a map must be a JSON object");
            MapAsset::Entries entries;
            for (const auto& [k, v] : j.items()) entries.emplace_back(k, scalarText(v));
            return {std::make_shared<MapAsset>(std::move(name), std::move(entries)), {}};
        }
        case AssetKind::Manifest: {
            if (!j.is_object()) return fail("a manifest must be a JSON object");
            ManifestAsset::Entries entries;
            for (const auto& [k, v] : j.items()) {
                if (!v.is_array()) return fail("manifest entry " + k + " must be a list");
                std::vector<std::string> deps;
                for (const auto& d : v) {
                    if (!d.is_string()) return fail("manifest entry " + k + " holds a non-text name");
                    deps.push_back(d.get<std::string>());
                }
                entries.emplace_back(k, std::move(deps));
            }
            return {std::make_shared<ManifestAsset>(std::move(name), std::move(entries)), {}};
        }
        // Of the kinds that decodeAsset sends here, only Template is left for this case.
        default: {
            TemplateNode root;
            if (!jsonToTemplate(j, root, error, "")) return fail(error);
            return {std::make_shared<TemplateAsset>(std::move(name), std::move(root)), {}};
        }
    }
}

}  // namespace

// Checks the signature and the first chunk's type, not the picture data. A size of 0 is refused,
// and so is one of 2^31 or more, which turns negative in the cast. The outputs may be written even
// when the result is false.
bool readPngSize(std::string_view png, int& width, int& height) {
    if (png.size() < kPngHeaderEnd || png.substr(0, kPngSignature.size()) != kPngSignature) return false;
    if (png.substr(12, 4) != "IHDR") return false;
    width = static_cast<int>(bigEndian32(png, kPngSizeOffset));
    height = static_cast<int>(bigEndian32(png, kPngSizeOffset + 4));
    return width > 0 && height > 0;
}

DecodeResult decodeAsset(AssetKind kind, std::string name, std::string bytes) {
    switch (kind) {
        case AssetKind::Text:
            return {std::make_shared<TextAsset>(std::move(name), std::move(bytes)), {}};
        case AssetKind::Font:
            return {std::make_shared<FontAsset>(std::move(name), std::move(bytes)), {}};
        case AssetKind::Material:
            return {std::make_shared<MaterialAsset>(std::move(name), std::move(bytes)), {}};
        case AssetKind::Picture: {
            int w = 0, h = 0;
            // The size must be read before the bytes are moved into the asset on the next line.
            if (!readPngSize(bytes, w, h)) return fail("not a PNG picture");
            return {std::make_shared<PictureAsset>(std::move(name), std::move(bytes), w, h), {}};
        }
        case AssetKind::Audio: {
            // This is a view into bytes, so the comparisons have to come before the move below.
            // Taking the minimum lets an empty or very short input fail as an unknown sound.
            std::string_view head(bytes.data(), std::min<std::size_t>(bytes.size(), 4));
            AudioFormat format;
            if (head == "RIFF")
                format = AudioFormat::Wav;
            else if (head == "OggS")
                format = AudioFormat::Ogg;
            else
                return fail("not a WAV or Ogg sound");
            return {std::make_shared<AudioClipAsset>(std::move(name), std::move(bytes), format), {}};
        }
        case AssetKind::Template:
        case AssetKind::List:
        case AssetKind::Map:
        case AssetKind::Manifest:
            return decodeStructured(kind, std::move(name), bytes);
    }
    // Reached only for a value outside the kinds listed above.
    return fail("unknown asset kind");
}

bool parseTemplate(std::string_view json, TemplateNode& out, std::string& error) {
    if (readTemplateQuickly(json, out)) return true;
    Json j;
    if (!parseJson(json, j, error)) return false;
    // jsonToTemplate appends to the lists and leaves absent members as they were, so whatever the
    // caller's node held must be cleared first. Bad JSON returns earlier and leaves the node
    // unchanged.
    out = {};
    return jsonToTemplate(j, out, error, "");
}

// The output is compact and its field values are all strings, a form that the quick reader takes.
// As in the encoders below, dump throws on text that is not valid UTF-8.
std::string encodeTemplate(const TemplateNode& root) { return templateToJson(root).dump(); }

std::string encodeList(const std::vector<std::string>& items) { return Json(items).dump(); }

std::string encodeMap(const MapAsset::Entries& entries) {
    Json j = Json::object();
    // Entries keep their order; a key that occurs twice is written once, with its last value.
    for (const auto& [k, v] : entries) j[k] = v;
    return j.dump();
}

std::string encodeManifest(const ManifestAsset::Entries& entries) {
    Json j = Json::object();
    // Each list of names becomes a JSON array, the form that decodeStructured expects for a
    // manifest entry.
    for (const auto& [k, v] : entries) j[k] = v;
    return j.dump();
}

}  // namespace engine
