#pragma once
// The server's function switches: which features are closed, or closed and hidden, on which kinds of server and
// for which client versions. The list arrives with the server-status reply and is replaced whole by each later
// one. Every function is open while the client's own version is unknown (0).
//
//   if (!FunctionProxy::Instance().IsFunctionOpen(ServerShared::FunctionName::SHOP)) ...
//
// The version number is built from digit text: 1.0.17 is 10017000000, while a fourth part is appended raw, so
// 1.0.17.0 is 100170. Servers and stored rules rely on that number, so it is kept as it is.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace ProtoMessage {
class MsgFunctionControlModel;
}

// One version rule of a switch.
struct FunctionOperation {
    static constexpr int OP_LOWER = 1;
    static constexpr int OP_HIGHER = 2;
    static constexpr int OP_EQUAL = 3;
    static constexpr int TYPE_HIDE = 2;
    int op = 0;
    int type = 0;
    std::int64_t version = 0;
    bool appliesTo(std::int64_t client_version) const;
};

// The switch of one function.
struct FunctionClose {
    std::string name;
    std::string lang_str;
    std::vector<FunctionOperation> op_list;
    std::set<int> hash_set_server_type;
    std::set<std::string, std::less<>> hash_set_param;
};

class FunctionProxy : public Singleton<FunctionProxy> {
  public:
    void SetClientVersion(std::string_view version);
    std::int64_t clientVersion() const { return _client_version; }
    // Replaces the whole list. A malformed rule or server type ends the update there: the switches read before
    // it stay, that one and the rest are dropped.
    void SetInfo(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgFunctionControlModel>& list);
    void SetInfo(const std::vector<ProtoMessage::MsgFunctionControlModel>& list);

    bool IsFunctionOpen(std::string_view name, std::string_view param = {}) const;
    bool IsFunctionHide(std::string_view name, std::string_view param = {}) const;
    // The refusal text of the function, or the common "function not open" text when it has no switch.
    std::string GetLang(std::string_view name) const;

    // 0 (and an error logged) when the text does not convert.
    static std::int64_t ConvertVersionStrToInt64(std::string_view text);
    // Throws std::invalid_argument for a rule with too few fields or a kind or type that is not a number.
    static FunctionOperation PackFunctionOperation(std::string_view text);

    // The server type of the held version reply; 0 while there is none.
    static int currentServerType();

  private:
    // The switch that governs the query, or null when the function is open regardless.
    const FunctionClose* governing(std::string_view name, std::string_view param) const;
    void add(const ProtoMessage::MsgFunctionControlModel& model);

    std::int64_t _client_version = 0;
    std::map<std::string, FunctionClose, std::less<>> _function_op_maps;
};
