// What the guild reads from outside: guild names, announcements and mail texts that players type or the server
// sends back, and the guild records of replies and pushes. The cuts must stay valid UTF-8 within their limits,
// and any record must store and sort without harm. The sample content is mounted, so the guild's gates and red
// dots that a record moves read their tables.
#include <cstdlib>

#include <google/protobuf/stubs/logging.h>

#include "FuzzInput.h"
#include "Game/Common/TextUtils.h"
#include "Game/Guild/GuildProxy.h"
#include "SampleContent.h"
#include "engine/util/Utf8.h"
#include "framework/core/StringUtil.h"
#include "framework/net/NetUtil.h"

namespace {
void require(bool holds) {
    if (!holds) std::abort();
}

bool validUtf8(const std::string& text) { return engine::sanitizeUtf8(text) == text; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        // Protobuf's own line on every string field that is not UTF-8 only slows the run; the proxy takes such a
        // record as it takes any other.
        google::protobuf::SetLogHandler(nullptr);
        return true;
    }();
    (void)quiet;
    fuzz::mountSampleContent();
    const std::string input(fuzz::text(data, size));

    // A guild name as it is sent: its first 8 UTF-16 units, never half a pair.
    const std::string name = engine::utf16Cut(input, 8);
    require(engine::utf16Length(name) <= 8);
    require(validUtf8(name) || !validUtf8(input));

    // An announcement and a mail text: surrogates dropped, weighed, the mail cut at weight 100.
    const std::string filtered = Tavrel::StringUtil::Filter(input);
    require(engine::removeNonBmp(filtered) == filtered);
    const std::string mail = Utils::GetSubStringByByteLength(filtered, 100);
    require(Tavrel::StringUtil::GetStringLengthEN1OT2(mail) <= 101);
    require(validUtf8(mail) || !validUtf8(filtered));

    // The same bytes as a load reply, a member list and a position push.
    GuildProxy& guild = GuildProxy::getInstance();
    ProtoMessage::MsgMyGuildModelResult load;
    if (load.ParseFromString(input) && load.has_guild_model()) {
        guild.SetData(load);
        (void)guild.Logo();
        (void)guild.myGuildId();
    }
    ProtoMessage::MsgGuildMemberListResult list;
    if (list.ParseFromString(input)) {
        guild.SetMemmers({list.member_list().begin(), list.member_list().end()});
        for (const char* col : {"fight_value", "contribution", "status", ""})
            require(guild.GetMemberListSortBy(col, "desc").size() == static_cast<size_t>(list.member_list().size()));
    }
    guild.onMemberPostionChange(input);
    guild.onMemberPostionChange(Tavrel::base64Encode(std::vector<uint8_t>(input.begin(), input.end())));
    guild.Clear();
    return 0;
}
