/*
 * Keeps one pack per config type in memory and on disk, and brings them up to date from the game
 * server. The first call to packs() loads the cached files; the public refresh, register and
 * lookup methods go through it, and the private steps that use _packs directly rely on that having
 * happened. A refresh sends "name:tag" pairs joined by "|". The reply runs through _OnGetConfig
 * and _ParseConfig, which store the new tag and message, hand the message to the registered
 * callback and write the pack back to its file.
 */
#include "framework/assets/DynamicConfigManager.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/util/Codec.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/AssetsLog.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/TimeUtil.h"

namespace Tavrel {

namespace fs = std::filesystem;

namespace {

// A record is these four bytes, the tag's length and text, the type, then the length and text of
// the Base64 message. Numbers take four bytes, lowest first.
constexpr char kRecordMagic[4] = {'D', 'C', 'P', '1'};
// Upper bound for one text in a record, 16 MiB, so a damaged length is refused before anything is
// copied.
constexpr std::size_t kMaxRecordText = 16u << 20;

// Writes by shifting, so the file does not depend on the machine's byte order: 258 becomes the
// bytes 2, 1, 0, 0.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Needs at to be no larger than the input size, or the unsigned subtraction would wrap. It moves
// at only on success, which keeps that true.
bool get32(const std::string& in, std::size_t& at, std::uint32_t& v) {
    if (in.size() - at < 4) return false;
    v = 0;
    // Without the unsigned char cast, bytes from 0x80 up could be sign-extended and spoil the
    // higher bits.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(in[at + i]);
    at += 4;
    return true;
}

bool getText(const std::string& in, std::size_t& at, std::string& out) {
    std::uint32_t size = 0;
    if (!get32(in, at, size) || size > kMaxRecordText || in.size() - at < size) return false;
    out = in.substr(at, size);
    at += size;
    return true;
}

std::string decodeMessageText(const std::string& text) {
    return text.empty() ? std::string() : engine::codec::base64Decode(text);
}

void noPack(std::int32_t type) {
    AssetsLog::error(fmt::format("pack doesn't have {} key, something is wrong",
                                 DynamicConfigEx::ToServerName(static_cast<DynamicConfigType>(type))));
}

}  // namespace

namespace DynamicConfigEx {

// These names go into both the request and the cache file names, so changing one also leaves its
// old file unread.
std::string ToServerName(DynamicConfigType type) {
    switch (type) {
        case DynamicConfigType::CountryWar:
            return "CountryWar";
        case DynamicConfigType::CustomGift:
            return "CustomGift";
        case DynamicConfigType::CustomGiftCopy:
            return "CustomGiftCopy";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string ToFileName(DynamicConfigType type) { return fmt::format("{}.dat", ToServerName(type)); }

// _Init measures a complete cache against this list. Adding a type here makes existing caches
// incomplete, so they are deleted once and all types start again without a tag.
const std::vector<DynamicConfigType>& AllTypes() {
    static const std::vector<DynamicConfigType> all = {DynamicConfigType::CountryWar, DynamicConfigType::CustomGift,
                                                       DynamicConfigType::CustomGiftCopy};
    return all;
}

}  // namespace DynamicConfigEx

// Replays the stored message, and does nothing while there is none. The stream reads directly from
// _message, so a callback must not keep it after returning.
void DynamicConfigManager::DynamicConfigPack::Invoke() {
    if (_message.empty() || !call_back) return;
    google::protobuf::io::CodedInputStream stream(reinterpret_cast<const std::uint8_t*>(_message.data()),
                                                  static_cast<int>(_message.size()));
    call_back(stream);
}

void DynamicConfigManager::DynamicConfigPack::ParseMessage(const std::string& new_guid, const std::string& message,
                                                           bool notify) {
    std::string bytes;
    try {
        bytes = decodeMessageText(message);
    } catch (const std::exception& e) {
        // The tag stays with the message it belongs to, so the server sends this config again.
        AssetsLog::error(fmt::format("dynamic config {} is not Base64: {}", ToServerName(), e.what()));
        return;
    }
    // Tag and message change together, and only once decoding has succeeded.
    guid = new_guid;
    _message = std::move(bytes);
    // Without a callback the message is still stored; a later RegisterCallBack with invoke_now can
    // deliver it.
    if (!notify || !call_back) return;
    google::protobuf::io::CodedInputStream stream(reinterpret_cast<const std::uint8_t*>(_message.data()),
                                                  static_cast<int>(_message.size()));
    engine::guarded("dynamic config callback", [&] { call_back(stream); });
}

// An empty tag is replaced by "0" in the pack itself, not just in the result, so a fresh
// CustomGift pack gives "CustomGift:0" and is later saved with that tag.
std::string DynamicConfigManager::DynamicConfigPack::ToServerName() {
    if (guid.empty()) guid = "0";
    return fmt::format("{}:{}", DynamicConfigEx::ToServerName(parse_type), guid);
}

std::string DynamicConfigManager::DynamicConfigPack::ToBytes() {
    // ParseMessage does not touch serialize_message, so it is rebuilt from the decoded bytes here.
    // With a one-character tag and eight characters of Base64 the record is 4 + 4 + 1 + 4 + 4 + 8
    // = 25 bytes.
    serialize_message = engine::codec::base64Encode(_message);
    std::string out(kRecordMagic, 4);
    put32(out, static_cast<std::uint32_t>(guid.size()));
    out += guid;
    put32(out, static_cast<std::uint32_t>(parse_type));
    put32(out, static_cast<std::uint32_t>(serialize_message.size()));
    out += serialize_message;
    return out;
}

// Accepts a record only if all parts are present, nothing follows them and the message decodes.
// The type is not checked against the known ones, and the result has no callback.
std::optional<DynamicConfigManager::DynamicConfigPack> DynamicConfigManager::DynamicConfigPack::FromBytes(
    const std::string& bytes) {
    if (bytes.size() < 4 || bytes.compare(0, 4, kRecordMagic, 4) != 0) return std::nullopt;
    std::size_t at = 4;
    DynamicConfigPack pack;
    std::uint32_t type = 0;
    if (!getText(bytes, at, pack.guid) || !get32(bytes, at, type) || !getText(bytes, at, pack.serialize_message) ||
        at != bytes.size())
        return std::nullopt;
    pack.parse_type = static_cast<DynamicConfigType>(static_cast<std::int32_t>(type));
    try {
        pack._message = decodeMessageText(pack.serialize_message);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return pack;
}

std::map<std::int32_t, DynamicConfigManager::DynamicConfigPack>& DynamicConfigManager::packs() {
    if (!_initialized) {
        // Set before loading, so a nested call to packs() gets the map instead of starting _Init
        // again.
        _initialized = true;
        _Init();
    }
    return _packs;
}

std::string DynamicConfigManager::filePath(DynamicConfigType type) const {
    return FilePathHelper::DYNAMIC_CONFIG_DIR() + "/" + DynamicConfigEx::ToFileName(type);
}

void DynamicConfigManager::_Init() {
    _packs.clear();
    for (auto type : DynamicConfigEx::AllTypes()) _LoadConfig(type);
    // Packs are keyed by type, so the count matches only if each file gave a different one. If two
    // of three load, the map holds 2, all three files are deleted and three empty packs take their
    // place.
    if (_packs.size() == DynamicConfigEx::AllTypes().size()) return;
    _packs.clear();
    for (auto type : DynamicConfigEx::AllTypes()) _DeleteConfig(type);
    for (auto type : DynamicConfigEx::AllTypes()) {
        DynamicConfigPack pack;
        pack.parse_type = type;
        _packs.emplace(static_cast<std::int32_t>(type), std::move(pack));
    }
}

// A missing, empty or malformed file simply adds no pack; _Init notices the gap by counting.
void DynamicConfigManager::_LoadConfig(DynamicConfigType type) {
    std::error_code ec;
    std::string path = filePath(type);
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (bytes.str().empty()) return;
    auto loaded = DynamicConfigPack::FromBytes(bytes.str());
    if (!loaded) return;
    // The key comes from the record, not from the file name.
    auto key = static_cast<std::int32_t>(loaded->parse_type);
    if (auto it = _packs.find(key); it != _packs.end() && it->second.call_back) {
        // The callback lives in the pack about to be replaced, so it is carried over or the
        // registration would be lost.
        loaded->call_back = it->second.call_back;
        loaded->Invoke();
    }
    _packs.insert_or_assign(key, std::move(*loaded));
}

void DynamicConfigManager::_SaveConfig(std::int32_t type) {
    auto it = _packs.find(type);
    if (it == _packs.end()) return noPack(type);
    std::error_code ec;
    // An error here is not checked, because opening the file below then fails and is logged.
    fs::create_directories(FilePathHelper::DYNAMIC_CONFIG_DIR(), ec);
    std::ofstream out(filePath(static_cast<DynamicConfigType>(type)), std::ios::binary | std::ios::trunc);
    out << it->second.ToBytes();
    if (!out) AssetsLog::error("cannot write " + filePath(static_cast<DynamicConfigType>(type)));
}

void DynamicConfigManager::_DeleteConfig(DynamicConfigType type) {
    // With an error code, remove does not throw, and a file that does not exist is no problem.
    std::error_code ec;
    fs::remove(filePath(type), ec);
}

// success runs only after a reply was parsed and its configs were stored. Without a connection, on
// a failed request or on an unreadable reply it is not called, so callers must not depend on it.
void DynamicConfigManager::_Request(const std::string& values, bool notify_all, std::function<void()> success) {
    IGameRequests* requests = AssetsHost::gameRequests();
    if (!requests) {
        AssetsLog::warning("dynamic configs: no game-server connection");
        return;
    }
    auto fields = AssetsHost::commonFormFields();
    fields.emplace_back("values", values);
    requests->post(
        kPath, fields,
        [this, success](const std::string& message) {
            ProtoMessage::MsgDynamicConfigs reply;
            if (!reply.ParseFromString(message)) return;
            _OnGetConfig(reply);
            if (success) success();
        },
        [] {});
}

void DynamicConfigManager::RefreshAllConfig() {
    std::int32_t now = TimeUtil::now();
    // With the last request at 100, a call at 159 is dropped and one at 160 goes out.
    if (now < _last_req_time + REQUEST_INTERVAL_SECONDS) return;
    // Stored before sending, so an attempt that fails also uses up the interval.
    _last_req_time = now;
    std::string values;
    // Follows the map's key order, for example "CountryWar:0|CustomGift:12|CustomGiftCopy:0".
    for (auto& [type, pack] : packs()) values += (values.empty() ? "" : "|") + pack.ToServerName();
    _Request(values, true, nullptr);
}

// Not held to the interval of RefreshAllConfig. A type without a pack sends nothing, and success
// is not called.
void DynamicConfigManager::RefreshConfig(DynamicConfigType type, std::function<void()> success) {
    auto it = packs().find(static_cast<std::int32_t>(type));
    if (it == _packs.end()) return;
    _Request(it->second.ToServerName(), false, std::move(success));
}

// No list means no request, whereas an empty list still sends one with empty values. Types without
// a pack are left out.
void DynamicConfigManager::RefreshConfigs(const std::optional<std::vector<DynamicConfigType>>& types,
                                          std::function<void()> success) {
    if (!types) return;
    std::string values;
    for (auto type : *types) {
        auto it = packs().find(static_cast<std::int32_t>(type));
        if (it != _packs.end()) values += (values.empty() ? "" : "|") + it->second.ToServerName();
    }
    _Request(values, false, std::move(success));
}

void DynamicConfigManager::_OnGetConfig(const ProtoMessage::MsgDynamicConfigs& configs) {
    for (const auto& config : configs.configs()) {
        // An entry not marked for refresh leaves the pack, its file and its callback alone.
        if (!config.need_refresh()) continue;
        _ParseConfig(config, true);
    }
}

void DynamicConfigManager::_ParseConfig(const ProtoMessage::MsgDynamicConfig& config, bool notify) {
    auto it = packs().find(config.parse_type());
    if (it == _packs.end())
        noPack(config.parse_type());
    else
        it->second.ParseMessage(config.guid(), config.config(), notify);
    // Saved after ParseMessage, so the file gets the new tag and message; if the text did not
    // decode, the old ones are written again.
    _SaveConfig(config.parse_type());
    AssetsLog::info(fmt::format("Download {}, value = {}", config.parse_type(), config.config()));
}

// Each type has one callback, and a new one replaces the old. With invoke_now it receives the
// cached message at once, if there is one.
void DynamicConfigManager::RegisterCallBack(DynamicConfigType type, DynamicConfigCallBack call_back, bool invoke_now) {
    auto it = packs().find(static_cast<std::int32_t>(type));
    if (it == _packs.end()) return noPack(static_cast<std::int32_t>(type));
    it->second.call_back = std::move(call_back);
    if (invoke_now) it->second.Invoke();
}

// The pointer refers to the pack in the map, so later replies change what it shows.
const DynamicConfigManager::DynamicConfigPack* DynamicConfigManager::pack(DynamicConfigType type) {
    auto it = packs().find(static_cast<std::int32_t>(type));
    return it == _packs.end() ? nullptr : &it->second;
}

}  // namespace Tavrel
