#include "framework/ui/text/EmojiText.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/QuadIndices.h"
#include "engine/text/RichText.h"
#include "framework/core/JsonUtils.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, EmojiText> kEmoji{"EmojiText"};

bool asciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

float decimal(const std::string& text) {
    try {
        return std::stof(text);
    } catch (const std::exception&) {
        return 0;
    }
}

std::string memberText(const nlohmann::json& v, const char* name) {
    auto it = v.find(name);
    if (it == v.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

EmojiText::EmojiText() { setMaterial(std::string(engine::material::kCells)); }

EmojiText::EmojiText(const EmojiText& other)
    : Cloneable(other),
      mReplaceString(other.mReplaceString),
      source_(other.source_),
      table_(other.table_),
      loaded_(other.loaded_),
      failed_(other.failed_) {}

std::string EmojiText::configPath() { return engine::paths::content() + "/Resources/Emoji/EmojiConfig.txt"; }

std::string EmojiText::atlasPath() { return engine::paths::content() + "/Resources/Emoji/EmojiAtlas.png"; }

const engine::Shared<engine::Texture>& EmojiText::atlas() {
    static const engine::Shared<engine::Texture> texture = engine::Texture::fromFile(atlasPath());
    return texture;
}

const engine::Texture* EmojiText::cellTexture() const { return loaded_ && !failed_ ? atlas().get() : nullptr; }

namespace {
// The table read from `path`, or null (logged) when it cannot be read. The last reading is kept with the file's
// size and time, and taken while they stay the same.
std::shared_ptr<const EmojiText::Table> sharedTable(const std::string& path) {
    struct Reading {
        std::string path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        std::shared_ptr<const EmojiText::Table> table;
    };
    static Reading last;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const auto time = error ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(path, error);
    if (!error && last.table && last.path == path && last.size == size && last.time == time) return last.table;
    auto json = JsonHelper::Reader(path);
    if (!json || !json->is_object()) {
        engine::log::error("emoji table {} cannot be read", path);
        return nullptr;
    }
    auto table = std::make_shared<EmojiText::Table>();
    for (auto& [tag, v] : json->items()) {
        if (!v.is_object()) continue;
        EmojiInfo info;
        info.mKey = memberText(v, "mKey");
        if (auto f = v.find("mFrame"); f != v.end() && f->is_number_integer()) info.mFrame = f->get<int>();
        info.mUV_X = memberText(v, "mUV_X");
        info.mUV_Y = memberText(v, "mUV_Y");
        table->emplace(tag, std::move(info));
    }
    if (!error) last = {path, size, time, table};
    return table;
}
}  // namespace

bool EmojiText::LoadConfig() {
    if (loaded_) return !failed_;
    loaded_ = true;
    table_ = sharedTable(configPath());
    failed_ = !table_;
    return !failed_;
}

const EmojiText::Table& EmojiText::emojiInfos() const {
    static const Table kNone;
    return table_ ? *table_ : kNone;
}

bool EmojiText::setLayoutAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        setEmojiText(std::string(value));
        return true;
    }
    if (name == "rich") {
        auto on = engine::layout::parseBool(value);
        if (on) setRichText(*on);
        return on.has_value();
    }
    if (name == "fontSize") {
        float size = engine::layout::parseNumber(value).value_or(-1);
        if (size <= 0) return false;
        setFontSize(static_cast<int>(size));
        return true;
    }
    return false;
}

void EmojiText::setEmojiText(std::string source) {
    source_ = std::move(source);
    LoadConfig();
    setText(displayText(source_, nullptr));
}

std::string EmojiText::displayText(const std::string& source, std::vector<Placed>* placed) const {
    std::string out;
    std::size_t copy = 0;
    std::vector<std::size_t> at;  // byte offsets of the placeholders in out
    std::vector<const EmojiInfo*> infos;
    // Tags are "[image=", one or more ASCII letters or digits, "]", found left to right in one pass (a pattern
    // search recursed once per character and overflowed the stack on a long one).
    static constexpr std::string_view kOpen = "[image=";
    for (std::size_t tag = source.find(kOpen); tag != std::string::npos; tag = source.find(kOpen, tag + 1)) {
        std::size_t last = tag + kOpen.size();
        while (last < source.size() && asciiLetterOrDigit(source[last])) ++last;
        if (last == tag + kOpen.size() || last >= source.size() || source[last] != ']') continue;
        auto found = emojiInfos().find(source.substr(tag, last - tag + 1));
        const std::size_t start = tag;
        tag = last;  // the next tag starts after this one, listed or not
        if (found == emojiInfos().end()) continue;
        out += source.substr(copy, start - copy);
        at.push_back(out.size());
        infos.push_back(&found->second);
        out += mReplaceString;
        copy = last + 1;
    }
    out += source.substr(copy);
    if (!placed) return out;
    // Markup draws nothing: a placeholder's quad is counted in visible units, as the whole text's markup reads.
    const std::vector<int> shown = engine::richtext::visibleUnitsAt(out, at, richText());
    for (std::size_t i = 0; i < at.size(); ++i) placed->push_back({shown[i], *infos[i]});
    return out;
}

void EmojiText::populateMesh(engine::Mesh& mesh) {
    if (!LoadConfig()) {
        engine::log::error("emoji text {} not drawn: no emoji table", node()->name());
        return;
    }
    if (!richText()) return;
    std::vector<Placed> placed;
    displayText(source_.empty() ? text() : source_, &placed);
    engine::Text::populateMesh(mesh);
    rebuild(mesh, placed);
}

void EmojiText::rebuild(engine::Mesh& mesh, const std::vector<Placed>& placed) const {
    std::map<int, const EmojiInfo*> at;
    for (const Placed& p : placed) at[p.index] = &p.info;
    // Every quad in place, in the text's order; the indices made again for plain quads, two triangles each.
    std::vector<engine::Vertex>& vertices = mesh.vertices;
    vertices.resize(vertices.size() / 4 * 4);
    for (std::size_t q = 0; q < vertices.size(); q += 4) {
        engine::Vertex* v = &vertices[q];
        auto found = at.find(static_cast<int>(q / 4));
        if (found == at.end()) {
            for (int k = 0; k < 4; ++k) v[k].uv1 = {0, 0};
            continue;
        }
        const EmojiInfo& info = *found->second;
        // A square standing on the placeholder's left edge, as tall as the line's glyph box.
        float height = v[1].position.y - v[2].position.y;
        v[1].position.x = v[2].position.x = v[0].position.x + height;
        glm::vec2 cell{decimal(info.mUV_X), decimal(info.mUV_Y)};
        glm::vec2 frames{static_cast<float>(info.mFrame), 0};
        v[3].uv1 = cell;
        v[2].uv1 = cell + glm::vec2{kCellSize, 0};
        v[1].uv1 = cell + glm::vec2{kCellSize, kCellSize};
        v[0].uv1 = cell + glm::vec2{0, kCellSize};
        // Pictures keep their own colours: only the text's alpha reaches them.
        for (int k = 0; k < 4; ++k) {
            v[k].uv = frames;
            v[k].color = engine::Color{1, 1, 1, v[k].color.a};
        }
        std::swap(v[0], v[3]);  // the cell's corners wound the other way round
        std::swap(v[1], v[2]);
    }
    const auto quads = static_cast<std::uint32_t>(vertices.size() / 4);
    mesh.indices.resize(std::size_t{quads} * 6);
    engine::writeQuadIndices(mesh.indices.data(), 0, quads);
}

}  // namespace Tavrel
