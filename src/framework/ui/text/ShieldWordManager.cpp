/*
 * Filters text through an index built on demand: the check and the replacement both call
 * initialize first, which takes the words from the installed source or, without one, from the
 * config table. A word is filed under its first character, so a text is compared only with words
 * filed under characters it contains. Setting a source clears the built flag, and the next call
 * rebuilds the index.
 */
#include "framework/ui/text/ShieldWordManager.h"

#include "engine/util/Utf8.h"
#include "framework/ui/text/Lang.h"

namespace Tavrel {

namespace {
ShieldWordManager::Source& source() {
    static ShieldWordManager::Source s;
    return s;
}

std::vector<std::string> readDefault() {
    std::vector<std::string> words;
    for (const auto& [id, row] : ShieldWordConfig::ConfigMap()) words.push_back(row->name());
    return words;
}

// The characters of a text as slices of it (a broken byte is a slice of its own).
std::vector<std::string_view> chars(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t start = at;
        engine::decodeUtf8(text, at);
        if (at <= start) at = start + 1;
        out.push_back(text.substr(start, at - start));
    }
    return out;
}

// The search resumes after the inserted text, so a replacement containing the searched word cannot
// loop: a to aa turns aba into aabaa and stops. An empty search word would match for ever, so the
// caller has to skip it.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}
}  // namespace

const std::string& ShieldWordConfig::name() {
    if (!_name_lang) {
        // _name holds the key before this and the text afterwards; without the flag a second read
        // would look up the text as if it were a key.
        _name_lang = true;
        _name = Lang::get(_name);
    }
    return _name;
}

void ShieldWordManager::setSource(Source s) {
    source() = std::move(s);
    getInstance()._init = false;
}

ShieldWordManager& ShieldWordManager::getInstance() {
    static ShieldWordManager* manager = new ShieldWordManager;
    return *manager;
}

void ShieldWordManager::initialize() {
    if (_init) return;
    _init = true;
    _dic_shield_word.clear();
    std::vector<std::string> words;
    if (source())
        for (const std::string& name : source()()) words.push_back(Lang::get(name));
    else
        words = readDefault();
    for (auto& word : words) {
        std::string first = word.empty() ? std::string(1, '\0') : std::string(chars(word).front());
        _dic_shield_word[first].push_back(word);
    }
}

bool ShieldWordManager::CheckStringValid(std::string_view content) {
    initialize();
    if (content.empty() || _dic_shield_word.empty()) return true;
    if (content.find(kEmojiTag) != std::string_view::npos) return true;
    for (std::string_view ch : chars(content)) {
        auto it = _dic_shield_word.find(ch);
        if (it == _dic_shield_word.end()) continue;
        for (auto& word : it->second)
            if (content.find(word) != std::string_view::npos) return false;
    }
    return true;
}

std::string ShieldWordManager::replaceSensitive(std::string_view content, std::string_view replace_str) {
    initialize();
    if (content.empty()) return {};
    std::string out(content);
    if (_dic_shield_word.empty()) return out;
    // The walk is over the caller's text, so its slices stay valid while out is rewritten. Words
    // of one group run in table order on the already changed text: with bad filed before badly,
    // replacing by * turns badly into *ly, and the longer word no longer matches.
    for (std::string_view ch : chars(content)) {
        auto it = _dic_shield_word.find(ch);
        if (it == _dic_shield_word.end()) continue;
        for (auto& word : it->second)
            if (!word.empty() && out.find(word) != std::string::npos) replaceAll(out, word, replace_str);
    }
    return out;
}

std::string ShieldWordManager::GetUTF8String(std::string_view text) { return engine::sanitizeUtf8(text); }

}  // namespace Tavrel

template class Tavrel::ConfigSingleton<Tavrel::ShieldWordConfigManager>;
