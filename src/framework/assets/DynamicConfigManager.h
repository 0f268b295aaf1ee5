#pragma once
// Small server-sent configs that change without a patch. One pack per type holds the server's version tag and
// the message bytes; every pack is cached in "DynamicConfig/<Type>.dat" below the data folder. After login the
// client asks "dynamicconfig/getall" which types changed (at most once a minute of server time), stores what
// comes back and hands each new message to the one callback registered for its type. A cache that is not
// complete is thrown away as a whole. Request failures change nothing and show nothing.

#include <google/protobuf/io/coded_stream.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DynamicConfigProtocol.pb.h"
#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"

namespace Tavrel {

enum class DynamicConfigType : std::int32_t { CountryWar = 0, CustomGift = 3, CustomGiftCopy = 4 };

namespace DynamicConfigEx {
// The member name, or the number for a value that names no member.
std::string ToServerName(DynamicConfigType type);
std::string ToFileName(DynamicConfigType type);
const std::vector<DynamicConfigType>& AllTypes();
}  // namespace DynamicConfigEx

using DynamicConfigCallBack = engine::Callback<void(google::protobuf::io::CodedInputStream&)>;

class DynamicConfigManager : public Singleton<DynamicConfigManager> {
  public:
    static constexpr std::int32_t REQUEST_INTERVAL_SECONDS = 60;
    static constexpr const char* kPath = "dynamicconfig/getall";

    struct DynamicConfigPack {
        DynamicConfigCallBack call_back;
        std::string guid;
        DynamicConfigType parse_type = DynamicConfigType::CountryWar;
        std::string serialize_message;
        std::string _message;

        void Invoke();
        // Takes the tag and the Base64 text; text that is not Base64 keeps the old tag and message.
        void ParseMessage(const std::string& guid, const std::string& message, bool notify);
        std::string ToServerName();
        std::string ToFileName() const { return DynamicConfigEx::ToFileName(parse_type); }
        std::string ToBytes();
        static std::optional<DynamicConfigPack> FromBytes(const std::string& bytes);
        bool operator==(const DynamicConfigPack& other) const { return guid == other.guid; }
    };

    void RegisterCallBack(DynamicConfigType type, DynamicConfigCallBack call_back, bool invoke_now);
    void RefreshAllConfig();
    void RefreshConfig(DynamicConfigType type, std::function<void()> success = nullptr);
    void RefreshConfigs(const std::optional<std::vector<DynamicConfigType>>& types,
                        std::function<void()> success = nullptr);

    // For tests and diagnostics.
    const DynamicConfigPack* pack(DynamicConfigType type);
    std::string filePath(DynamicConfigType type) const;
    void _OnGetConfig(const ProtoMessage::MsgDynamicConfigs& configs);

  private:
    std::map<std::int32_t, DynamicConfigPack>& packs();
    void _Init();
    void _LoadConfig(DynamicConfigType type);
    void _SaveConfig(std::int32_t type);
    void _DeleteConfig(DynamicConfigType type);
    void _Request(const std::string& values, bool notify_all, std::function<void()> success);
    void _ParseConfig(const ProtoMessage::MsgDynamicConfig& config, bool notify);

    // Keyed by type value; ascending order is the order the types are listed in.
    std::map<std::int32_t, DynamicConfigPack> _packs;
    bool _initialized = false;
    std::int32_t _last_req_time = 0;
};

}  // namespace Tavrel
