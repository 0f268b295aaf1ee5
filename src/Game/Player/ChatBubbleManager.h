#pragma once
// The chat bubbles the player owns and the one in use, with the two bubble requests.
//
//   ChatBubbleManager::getInstance().RefreshBubbleList({this, &Tab::onList});
//   ChatBubbleManager::getInstance().ChangeBubbleTo(1002, {this, &Tab::onChanged});
//
// A switch takes effect at once; when the server refuses it, the bubble used before comes back.

#include <cstdint>
#include <string>

#include "CommonProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/core/Singleton.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/text/LocalisedText.h"

struct ChatBubbleConfigManager;

struct ChatBubbleConfig : Tavrel::ConfigRow<ChatBubbleConfig, ChatBubbleConfigManager, int32_t> {
    static constexpr const char* kFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/ChatBubble/";
    int32_t id = 0;
    int32_t quality = 0;
    std::string icon_thing, icon_left, icon_right;
    const std::string& name() { return _name.get(); }
    const std::string& desc() { return _desc.get(); }
    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _name, _desc;
};

struct ChatBubbleConfigManager : Tavrel::GameConfigManager<int32_t, ChatBubbleConfig> {
    ChatBubbleConfigManager() : GameConfigManager("cfg/cfg_chat_bubble") {}
};

struct ChatBubbleClient {
    // The bubble that stands for none in use.
    static constexpr int32_t DEFAULT_ID = 1001;
    engine::Ptr<ChatBubbleConfig> config;
    ProtoMessage::MsgChatBubbleInfo msg_info;
    // The row's id; -1 without a row.
    int32_t id() const { return config ? config->id : -1; }
    // The row's localised name; empty without a row.
    std::string name() const;
    bool IsOn() const { return msg_info.is_on(); }
    engine::Shared<engine::Sprite> LoadBubble(int64_t owner_key) const;
};

class ChatBubbleManager : public Singleton<ChatBubbleManager>, public engine::Object {
  public:
    using Action = engine::Callback<void()>;
    engine::OrderedMap<int32_t, ChatBubbleClient> all_bubbles;

    // The bubble in use: DEFAULT_ID when none is, -1 when it has no table row.
    int32_t current_id() const;
    // The owned bubble's id in use, 0 when none is.
    int32_t using_id() const { return _current_using; }

    // Fetches the owned bubbles; the callback runs only after a successful reply.
    void RefreshBubbleList(Action callback = {});
    void Initialize() { RefreshBubbleList(); }
    // Nothing is sent for a bubble not owned or already in use.
    void ChangeBubbleTo(int32_t bubble_id, Action callback);

    void _OnUpdateGetBubble(const ProtoMessage::MsgGetChatBubbleResult& result);

  private:
    bool onSwitchRefused(int32_t chosen, ServerShared::ResultCode code, const std::string& msg);
    Action _list_callback;
    int32_t _current_using = 0;   // a key of all_bubbles, 0 for none
    int32_t _accepted_using = 0;  // the bubble the server last accepted (or the list named)
    bool _accepted_on = false;    // and whether it was marked on then
};

extern template class Tavrel::ConfigSingleton<ChatBubbleConfigManager>;
