/*
 * Turns a stored text into a protobuf message and reports bad data by returning false instead of
 * throwing.
 */
#include "Game/GuildLeague/GuildASPLReports.h"

#include <exception>

#include <google/protobuf/message.h>

#include "engine/core/Log.h"
#include "framework/net/NetUtil.h"
#include "protocol/GameUtils.h"

bool GuildASPLReports::Decode(const std::string& text, google::protobuf::Message& message) {
    message.Clear();
    if (text.empty()) return false;
    try {
        Tavrel::NetUtil::parseFromHttpStr(ServerShared::GameUtils::DecompressString(text, kMaxText), message);
        return true;
    } catch (const std::exception& e) {
        engine::log::warn("league {} of {} bytes not read: {}", message.GetTypeName(), text.size(), e.what());
        // A parse that failed midway may have set some fields already, so they are dropped.
        message.Clear();
        return false;
    }
}
