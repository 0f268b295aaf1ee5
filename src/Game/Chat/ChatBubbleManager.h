#pragma once
// The chat bubbles the player owns and the one in use, with the two bubble requests.

#include <cstdint>
#include <string>

#include "CommonProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/core/Singleton.h"
#include "framework/ui/text/LocalisedText.h"

struct ChatBubbleConfigManager;

struct ChatBubbleConfig : Tavrel::ConfigRow<ChatBubbleConfig, ChatBubbleConfigManager, int32_t> {
    int32_t id = 0;
    int32_t quality = 0;
    std::string icon_thing, icon_left, icon_right;
    const std::string& name() { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name;
};

struct ChatBubbleConfigManager : Tavrel::GameConfigManager<int32_t, ChatBubbleConfig> {
    ChatBubbleConfigManager() : GameConfigManager("cfg/cfg_chat_bubble") {}
};

struct ChatBubbleClient {
    static constexpr int32_t DEFAULT_ID = 1001;
    engine::Ptr<ChatBubbleConfig> config;
    ProtoMessage::MsgChatBubbleInfo msg_info;
    // The row's localised name; empty without a row.
    std::string name() const;
    engine::Shared<engine::Sprite> LoadBubble(int64_t owner_key) const;
};

class ChatBubbleManager : public Singleton<ChatBubbleManager>, public engine::Object {
  public:
    using Action = engine::Callback<void()>;
    engine::OrderedMap<int32_t, ChatBubbleClient> all_bubbles;
    int32_t using_id = 0;  // 0: none

    // Fetches the owned bubbles; the callback runs only after a successful reply.
    void RefreshBubbleList(Action callback = {});
    // Nothing is sent for a bubble not owned or already in use.
    void ChangeBubbleTo(int32_t bubble_id, Action callback);

  private:
    void onList(const ProtoMessage::MsgGetChatBubbleResult& result);
    Action _list_callback;
};
