/*
 * Checks that stored battle messages survive a round trip and that damaged text is refused. The
 * helper turns a message into stored text, and DecodeStoredReport must turn that text back into
 * the same fields. After a refusal the output message must be empty, even when it held a good
 * report before the call.
 */
#include <string>

#include <gtest/gtest.h>

#include "BattleProtocol.pb.h"
#include "Game/Battle/StoredReport.h"
#include "framework/net/NetUtil.h"
#include "protocol/GameUtils.h"

namespace {

// Builds stored text in the order the decoder undoes it: the message becomes text first, and that
// text is then compressed.
std::string stored(const google::protobuf::Message& message) {
    return ServerShared::GameUtils::CompressString(Tavrel::NetUtil::parseToHttpStr(message));
}

TEST(StoredReports, AKeptReportDecodesAndADamagedOneIsRefused) {
    ProtoMessage::MsgLobbyBattleReport report;
    report.mutable_report()->set_is_attack_win(true);
    report.add_entity_attack()->set_config_id(1001);
    const std::string kept = stored(report);
    ProtoMessage::MsgLobbyBattleReport decoded;
    ASSERT_TRUE(DecodeStoredReport(kept, decoded));
    EXPECT_TRUE(decoded.report().is_attack_win());
    EXPECT_EQ(decoded.entity_attack(0).config_id(), 1001);
    // The last one inflates to far more than any fight holds, and is refused at the bound.
    const std::string damaged[] = {"",
                                   "not base64!",
                                   kept.substr(0, kept.size() / 2),
                                   ServerShared::GameUtils::CompressString("@@ not a report @@"),
                                   Tavrel::NetUtil::parseToHttpStr(report),
                                   ServerShared::GameUtils::CompressString(std::string(4 * kMaxStoredReportText, 'A'))};
    // The first pass starts with the good report still in decoded, so the zero size proves that a
    // refusal clears the output. The fourth text is compressed but holds no message, and the fifth
    // holds a message that was never compressed.
    for (const std::string& text : damaged) {
        EXPECT_FALSE(DecodeStoredReport(text, decoded)) << text.substr(0, 40);
        EXPECT_EQ(decoded.ByteSizeLong(), 0u) << "a refused report leaves nothing to replay";
    }
}

// The guild fights keep other messages the same way: a team's several duels, read by the same rule.
TEST(StoredReports, OtherKindsOfMessageReadTheSameWay) {
    ProtoMessage::MsgTeamBattleReports reports;
    reports.add_reports()->set_user_id_attack("201");
    reports.add_reports()->set_user_id_attack("202");
    ProtoMessage::MsgTeamBattleReports decoded;
    ASSERT_TRUE(DecodeStoredReport(stored(reports), decoded));
    ASSERT_EQ(decoded.reports_size(), 2);
    EXPECT_EQ(decoded.reports(1).user_id_attack(), "202");
    // The two duels read above are still in decoded here, so this refusal has to clear them as
    // well.
    EXPECT_FALSE(DecodeStoredReport("not base64!", decoded));
    EXPECT_EQ(decoded.ByteSizeLong(), 0u);
}

}  // namespace
