#pragma once
// The chat channels' messages. Its own bus announces new messages (GET_CHAT_MESSAGE) and changed unread counts
// (UPDATE_CHAT_MESSAGE_COUNT).

#include "engine/core/NotBuiltYet.h"
#include "framework/core/Observer.h"

class ChatProxy {
  public:
    static ChatProxy& Instance() {
        static ChatProxy proxy;
        return proxy;
    }
    Observer& observer() { return _observer; }
    // Whether any channel holds unread messages.
    bool RedPoint() {
        NotBuiltYet("chat");
        return false;
    }

  private:
    Observer _observer;
};
