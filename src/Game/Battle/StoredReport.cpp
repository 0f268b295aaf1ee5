/*
 * Unpacks a stored fight report and parses it into the caller's message; a std::exception thrown
 * on the way becomes a log line and false.
 */
#include "Game/Battle/StoredReport.h"

#include <exception>

#include <google/protobuf/message.h>

#include "engine/core/Log.h"
#include "framework/net/NetUtil.h"
#include "protocol/GameUtils.h"

bool DecodeStoredReport(const std::string& text, google::protobuf::Message& report) {
    report.Clear();
    if (text.empty()) return false;
    try {
        Tavrel::NetUtil::parseFromHttpStr(ServerShared::GameUtils::DecompressString(text, kMaxStoredReportText),
                                          report);
        return true;
    } catch (const std::exception& e) {
        engine::log::warn("stored {} of {} bytes not read: {}", report.GetTypeName(), text.size(), e.what());
        // The parse may have filled some fields before it threw.
        report.Clear();
        return false;
    }
}
