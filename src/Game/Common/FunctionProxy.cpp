/*
 * Keeps a table of function switches and answers from it whether a function is open or hidden for
 * this client. SetInfo clears the table and refills it through add, which cuts a model's lists at
 * '|' and its rules at ':'. Both queries go through governing, which finds the switch that
 * matters, and then test the server type and the version rules. Versions are compared as plain
 * integers at query time, so the client version may be set before or after the list.
 */
#include "Game/Common/FunctionProxy.h"

#include <stdexcept>

#include "VersionProtocol.pb.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/ui/text/Lang.h"
#include "update/VersionProxy.h"

namespace {

constexpr int kSmallPart = 10;
constexpr const char* kMissingFourthPart = "000000";
constexpr const char* kMissingPart = "00";
constexpr const char* kNotOpenKey = "function not open";

// The non-empty items of a text split at sep.
std::vector<std::string_view> items(std::string_view text, char sep) {
    // The views point into text, so its characters must outlive the result. "a||b|" gives a and b;
    // an empty text gives nothing.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(sep, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Every field, empty ones included.
std::vector<std::string_view> fields(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(sep, start);
        if (end == std::string_view::npos) {
            // What follows the last separator is a field even when empty, so the result holds at
            // least one: "" gives one empty field, "1." gives "1" and "".
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Parts from 0 to 99 fill exactly two digits, which keeps the columns of the joined number
// aligned: 7 becomes "07", 17 stays "17".
std::string twoDigits(std::string_view part) {
    auto value = engine::parseStrict<long long>(part);
    if (value < 0) throw std::invalid_argument("negative version part");
    std::string digits = std::to_string(value);
    return value < kSmallPart ? "0" + digits : digits;
}

}  // namespace

bool FunctionOperation::appliesTo(std::int64_t client_version) const {
    // Version 0 is what a text that does not convert yields; such a rule matches no client.
    if (version == 0) return false;
    switch (op) {
        case OP_LOWER:
            return client_version < version;
        case OP_HIGHER:
            return client_version > version;
        case OP_EQUAL:
            return client_version == version;
        default:
            return false;
    }
}

std::int64_t FunctionProxy::ConvertVersionStrToInt64(std::string_view text) {
    try {
        std::vector<std::string_view> parts = fields(text, '.');
        // This index needs no size check, as fields returns at least one item.
        std::string digits = twoDigits(parts[0]);
        digits += parts.size() > 1 ? twoDigits(parts[1]) : kMissingPart;
        digits += parts.size() > 2 ? twoDigits(parts[2]) : kMissingPart;
        if (parts.size() > 3) {
            if (parts[3].empty() || parts[3].find_first_not_of("0123456789") != std::string_view::npos)
                throw std::invalid_argument("fourth part");
            digits += parts[3];
        } else {
            digits += kMissingFourthPart;
        }
        return engine::parseStrict<std::int64_t>(digits);
    } catch (const std::exception&) {
        engine::log::warn("ConvertVersionStrToInt64 error:{}", text);
        return 0;
    }
}

// "1:2:1.0.17" becomes OP_LOWER, TYPE_HIDE and 10017000000, which closes and hides the function
// for clients below that number. A version that does not convert throws nothing; it becomes 0, a
// rule that matches nobody.
FunctionOperation FunctionProxy::PackFunctionOperation(std::string_view text) {
    std::vector<std::string_view> parts = fields(text, ':');
    if (parts.size() < 3) throw std::invalid_argument("too few fields");
    FunctionOperation operation;
    operation.op = engine::parseStrict<int>(parts[0]);
    operation.type = engine::parseStrict<int>(parts[1]);
    operation.version = ConvertVersionStrToInt64(parts[2]);
    engine::log::info("function control op:{} type:{} version:{}", operation.op, operation.type, operation.version);
    return operation;
}

void FunctionProxy::SetClientVersion(std::string_view version) {
    // A text that does not convert leaves 0 here, which turns off every switch.
    _client_version = ConvertVersionStrToInt64(version);
    engine::log::info("function control string format:{}", version);
    engine::log::info("function control client_version:{}", _client_version);
}

void FunctionProxy::add(const ProtoMessage::MsgFunctionControlModel& model) {
    engine::log::info("function control name:{} str:{}", model.name(), model.control_str());
    FunctionClose entry;
    entry.name = model.name();
    entry.lang_str = model.lang_str();
    for (std::string_view rule : items(model.control_str(), '|')) entry.op_list.push_back(PackFunctionOperation(rule));
    for (std::string_view type : items(model.server_type(), '|'))
        entry.hash_set_server_type.insert(engine::parseStrict<int>(type));
    for (std::string_view param : items(model.func_params(), '|')) entry.hash_set_param.emplace(param);
    // Stored only once all its texts are parsed, so an exception above leaves no half-filled
    // switch. A repeated name replaces the earlier switch.
    _function_op_maps[entry.name] = std::move(entry);
}

void FunctionProxy::SetInfo(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgFunctionControlModel>& list) {
    SetInfo(std::vector<ProtoMessage::MsgFunctionControlModel>(list.begin(), list.end()));
}

void FunctionProxy::SetInfo(const std::vector<ProtoMessage::MsgFunctionControlModel>& list) {
    // Cleared before reading, so an empty list opens every function.
    _function_op_maps.clear();
    try {
        for (const auto& model : list) add(model);
    } catch (const std::exception&) {
        engine::log::error("function control string format error");
    }
}

int FunctionProxy::currentServerType() {
    const auto& info = VersionProxy::Instance().version_info();
    return info ? info->include_server_type : 0;
}

const FunctionClose* FunctionProxy::governing(std::string_view name, std::string_view param) const {
    if (_client_version == 0) return nullptr;
    auto found = _function_op_maps.find(name);
    if (found == _function_op_maps.end()) return nullptr;
    // An empty param asks about the function as a whole and skips this test. With only "3" listed,
    // "3" and the empty param are governed, while "4" is open.
    if (!param.empty() && !found->second.hash_set_param.contains(param)) return nullptr;
    // Points into the map, so the pointer must not be kept across a SetInfo.
    return &found->second;
}

bool FunctionProxy::IsFunctionOpen(std::string_view name, std::string_view param) const {
    const FunctionClose* entry = governing(name, param);
    if (!entry) return true;
    // A listed server type closes the function whatever the client version. One match, here or
    // among the rules, is enough.
    if (entry->hash_set_server_type.contains(currentServerType())) return false;
    // The rule's type is not looked at, so a hiding rule closes the function too.
    for (const auto& rule : entry->op_list)
        if (rule.appliesTo(_client_version)) return false;
    return true;
}

bool FunctionProxy::IsFunctionHide(std::string_view name, std::string_view param) const {
    const FunctionClose* entry = governing(name, param);
    if (!entry) return false;
    if (entry->hash_set_server_type.contains(currentServerType())) return true;
    for (const auto& rule : entry->op_list)
        if (rule.type == FunctionOperation::TYPE_HIDE && rule.appliesTo(_client_version)) return true;
    return false;
}

std::string FunctionProxy::GetLang(std::string_view name) const {
    // Looked up by name alone, without governing, so the text comes back even while the function
    // is open.
    auto found = _function_op_maps.find(name);
    if (found == _function_op_maps.end()) return Lang::get(kNotOpenKey);
    return Lang::get(found->second.lang_str);
}
