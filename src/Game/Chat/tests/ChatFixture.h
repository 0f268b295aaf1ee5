#pragma once
// The chat tests' world: the profile tests' fixture (sample content, English texts, a loopback game server and
// the sample player's credentials) with the chat holders' history messages and push messages made in place.

#include <string>
#include <vector>

#include "CommonProtocol.pb.h"
#include "Game/Chat/ChatProxy.h"
#include "Game/Player/tests/PlayerFixture.h"
#include "engine/core/Paths.h"

namespace chattest {

using playertest::frames;

inline ProtoMessage::MsgChatMessageModel line(int32_t time, const std::string& text, const std::string& uid = "101",
                                              const std::string& name = "Aria") {
    ProtoMessage::MsgChatMessageModel m;
    m.set_send_time(time);
    m.set_message(text);
    m.mutable_user_info()->set_uid(uid);
    m.mutable_user_info()->set_name(name);
    m.mutable_user_info()->set_face("hero_1001.png");
    m.mutable_user_info()->set_zone(3);
    return m;
}

inline ProtoMessage::MsgGetChatMessageResult history(const std::vector<ProtoMessage::MsgChatMessageModel>& lines) {
    ProtoMessage::MsgGetChatMessageResult r;
    r.set_result_code(1);
    for (const auto& l : lines) *r.add_chats() = l;
    return r;
}

inline ProtoMessage::MsgChatMessageResult pushed(ChatType type, const std::string& text, const std::string& uid = "101",
                                                 int32_t time = 1000) {
    ProtoMessage::MsgChatMessageResult m;
    m.set_result_code(1);
    m.set_chat_type(static_cast<int32_t>(type));
    m.set_message(text);
    m.set_send_time(time);
    if (!uid.empty()) {
        m.mutable_user_info()->set_uid(uid);
        m.mutable_user_info()->set_name("Aria");
        m.mutable_user_info()->set_face("hero_1001.png");
    } else {
        m.set_is_system(true);
    }
    return m;
}

class ChatTest : public playertest::PlayerTest {
  protected:
    // Seen marks live in the device store: each test process gets a store of its own, and each case starts it
    // empty, since the cases before wrote theirs into the same file.
    void SetUp() override {
        auto dir = std::filesystem::temp_directory_path() / ("corvala_chat_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        static const testcontent::ProcessFolder cleanup{dir};
        engine::paths::setPersistent(dir.string());
        playertest::PlayerTest::SetUp();
        Tavrel::LocalData::getInstance().clearData();
    }
    // The messages of a holder, as text.
    static std::vector<std::string> texts(const std::vector<ChatInfoPtr>& list) {
        std::vector<std::string> out;
        for (const auto& info : list) out.push_back(info->message);
        return out;
    }
    // Records every event of a code on the chat bus.
    struct Events : engine::Object {
        std::vector<engine::Any> seen;
        void on(const engine::Any& a) { seen.push_back(a); }
    };
};

}  // namespace chattest
